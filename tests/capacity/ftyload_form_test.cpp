// Factory loading and its GSD view driven as a user does.
#include "tests/capacity/ftyload_fixture.h"

#include <QComboBox>

#include <QPushButton>

using FtyLoadForm = FtyLoadTest;

// The tree filters the grid by workshop, line or neither; choosing a line
// makes its weeks; a week range that runs backwards shows nothing.
TEST_F(FtyLoadForm, TreeNodesFilterTheRows)
{
    line();
    line(QStringLiteral("T902X"));
    Tfrmftydefault* f = openLoading();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle().left(35), "Capacity Planning - Factory Loading");
    EXPECT_EQ(f->SpinEdit1->maximum(), QDate::currentDate().year() + 1);
    ASSERT_TRUE(f->findNode(QStringLiteral("9Z")));
    EXPECT_EQ(f->findNode(QStringLiteral("9Z"))->childCount(), 2);
    EXPECT_FALSE(f->Query1->Active());   // no node chosen yet

    clickNode(f, QStringLiteral("T901X"));
    EXPECT_TRUE(f->Query1->CommandText.contains("pline=:x5"));
    const int weeks = f->Query1->RecordCount();
    EXPECT_GE(weeks, 52);
    clickNode(f, QStringLiteral("T902X"));
    clickNode(f, QStringLiteral("9Z"));
    EXPECT_TRUE(f->Query1->CommandText.contains("tshop=:x5"));
    EXPECT_EQ(f->Query1->RecordCount(), 2 * weeks);
    clickNode(f, QStringLiteral("SL"));
    EXPECT_FALSE(f->Query1->CommandText.contains("tshop="));
    EXPECT_FALSE(f->Query1->CommandText.contains("pline="));
    EXPECT_GE(f->Query1->RecordCount(), 2 * weeks);

    f->SpinEdit2->setValue(10);
    f->SpinEdit3->setValue(5);
    settle();
    EXPECT_EQ(f->Query1->RecordCount(), 0);
}

// The output capacity follows every parameter on the row (the client's rule),
// into the product column of the row's letter.
TEST_F(FtyLoadForm, CapacityFollowsTheRowsParameters)
{
    line();
    Tfrmftydefault* f = openLoading();
    clickNode(f, QStringLiteral("T901X"));
    ClientDataSet* q = f->Query1;
    ASSERT_GT(q->RecordCount(), 0);
    struct Case {
        const char* what;
        const char* flag6;
        QVariant plst, peff;
        int pcap, bqty, kqty, uqty;
    } cases[] = {
        {"Part case", "K", 97, 80, 489, 0, 489, 0},
        {"null plst and peff", "K", QVariant(), QVariant(), 630, 0, 630, 0},
        {"product B", "B", 97, 80, 489, 489, 0, 0},   // K zeroed by the re-read (SAH 0 on this line), B set
    };
    q->First();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        q->Edit();
        q->FieldByName("flag6")->setValue(QString::fromLatin1(c.flag6));   // adaptability 100, reference re-read
        for (auto [fld, v] : {std::pair{"sect", QVariant(21)}, {"wf", QVariant(30)}, {"adpt", QVariant(100)}})
            q->FieldByName(fld)->setValue(v);
        q->FieldByName("psah")->setValue(0.5);
        q->FieldByName("plst")->setValue(c.plst);
        q->FieldByName("peff")->setValue(c.peff);
        EXPECT_EQ(q->FieldByName("pcap")->AsInteger(), c.pcap);
        EXPECT_EQ(q->FieldByName("bqty")->AsInteger(), c.bqty);
        EXPECT_EQ(q->FieldByName("kqty")->AsInteger(), c.kqty);
        EXPECT_EQ(q->FieldByName("uqty")->AsInteger(), c.uqty);
        q->Post();
    }
    // SAH 0: the capacity and all three product columns 0, saved.
    q->Edit();
    q->FieldByName("psah")->setValue(0);
    q->Post();
    EXPECT_EQ(SqlValue("select pcap+bqty+kqty+uqty from tbl_cap_fty where seq=:x1", {q->FieldByName("seq")->AsInteger()}).toInt(), 0);
}

// A new week of a line with a calendar and past performance, the customer
// typed in the grid re-reading the reference, a typed adaptability kept when
// the line is chosen again, and the GSD view of the same row.
TEST_F(FtyLoadForm, TypedAdaptabilityKeptAndGsdCapacity)
{
    line();
    week10();
    referenceRows();
    Tfrmftydefault* f = openLoading();
    f->SpinEdit1->setValue(2027);
    clickNode(f, QStringLiteral("T901X"));
    ClientDataSet* q = f->Query1;
    const int r = rowOfWeek(q, 10);
    ASSERT_GE(r, 0);
    q->setRecNo(r + 1);
    EXPECT_EQ(q->FieldByName("pcap")->AsInteger(), 2112);
    EXPECT_EQ(q->FieldByName("sect")->AsFloat(), 100);
    // Red: SAH above 0 and not changed.
    EXPECT_EQ(f->DBGridEh1->cellParams(r, f->DBGridEh1->column("PLINE").index()).foreground, QColor(Qt::red));

    typeCell(f->DBGridEh1, r, QStringLiteral("ADPT"), QStringLiteral("90"));
    click(f, "BitBtn1");
    EXPECT_EQ(SqlValue("select adpt from tbl_cap_fty where pline='T901X' and yr=2027 and wk=10").toDouble(), 90);
    EXPECT_EQ(SqlValue("select pcap from tbl_cap_fty where pline='T901X' and yr=2027 and wk=10").toInt(), 1901);
    EXPECT_EQ(SqlValue("select plst from tbl_cap_fty where pline='T901X' and yr=2027 and wk=10").toDouble(), 97);

    clickNode(f, QStringLiteral("9Z"));
    clickNode(f, QStringLiteral("T901X"));
    EXPECT_EQ(SqlValue("select adpt from tbl_cap_fty where pline='T901X' and yr=2027 and wk=10").toDouble(), 90);

    Tfrmftygsd* g = openGsd();
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->findChild<QPushButton*>("BitBtn1")->isVisible());
    g->SpinEdit1->setValue(2027);
    clickNode(g, QStringLiteral("T901X"));
    const int gr = rowOfWeek(g->Query1, 10);
    ASSERT_GE(gr, 0);
    g->Query1->setRecNo(gr + 1);
    EXPECT_EQ(g->Query1->FieldByName("pcap0")->AsInteger(), 2263);
    EXPECT_EQ(g->DBGridEh1->cellText(gr, g->DBGridEh1->column("PCAP0").index()), "2263");
    EXPECT_TRUE(g->DBGridEh1->isReadOnly());
}

// The customer typed on a line without a learning curve: adaptability 100,
// the reference re-read over the default period; with a curve, its value.
TEST_F(FtyLoadForm, CustomerSetsAdaptabilityAndReference)
{
    line();
    referenceRows();
    RunSql("insert into tbl_linelearn (seq, pline, cust, ptyp, adpt) values (991, 'T901X', 'REVA', 'K', 85)");
    Tfrmftydefault* f = openLoading();
    clickNode(f, QStringLiteral("T901X"));
    ClientDataSet* q = f->Query1;
    q->First();
    struct Case {
        const char* cust;
        const char* flag6;
        double adpt, refsah;
    } cases[] = {{"ZODA", "K", 100, 0}, {"REVA", "K", 85, 0.54}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cust);
        q->Edit();
        q->FieldByName("plst")->setValue(50);
        q->FieldByName("flag6")->setValue(QString::fromLatin1(c.flag6));
        q->FieldByName("cust")->setValue(QString::fromLatin1(c.cust));
        EXPECT_EQ(q->FieldByName("adpt")->AsFloat(), c.adpt);
        EXPECT_NEAR(q->FieldByName("refsah")->AsFloat(), c.refsah, 0.00005);
        EXPECT_NEAR(q->FieldByName("psah")->AsFloat(), c.refsah, 0.00005);
        EXPECT_EQ(q->FieldByName("plst")->AsFloat(), 97);
        EXPECT_EQ(q->FieldByName("chgd")->AsInteger(), 0);
        EXPECT_FALSE(q->FieldByName("refsah")->IsNull());
        q->Post();
    }
}

// The reference dialog: the row's period chosen by hand; Confirm.
TEST_F(FtyLoadForm, ReferencePeriodByHandAndConfirm)
{
    line();
    referenceRows();
    Tfrmftydefault* f = openLoading();
    clickNode(f, QStringLiteral("T901X"));
    ClientDataSet* q = f->Query1;
    q->First();
    const int seq = q->FieldByName("seq")->AsInteger();
    const double psah = q->FieldByName("psah")->AsFloat();
    const QRect c = cell(f->DBGridEh1, 0, QStringLiteral("REFDT1"));
    QTest::mouseClick(f->DBGridEh1->viewport(), Qt::LeftButton, {}, c.center());
    QTest::mouseClick(f->DBGridEh1->viewport(), Qt::LeftButton, {}, QPoint(c.right() - 4, c.center().y()));
    settle();
    Tfrmftydefault_ref* d = frmftydefault_ref;
    ASSERT_TRUE(d);
    EXPECT_EQ(formCtl<QLabel>(d, "DBText1")->text(), "T901X");
    formCtl<QComboBox>(d, "ComboBox1")->setCurrentText("REVA");
    formCtl<QComboBox>(d, "ComboBox2")->setCurrentText("K");
    formCtl<DateEdit>(d, "DateEdit1")->setDate2(QDate(QDate::currentDate().year(), 6, 1));
    formCtl<DateEdit>(d, "DateEdit2")->setDate2(QDate(QDate::currentDate().year(), 6, 30));
    click(d, "BitBtn1");
    EXPECT_FALSE(frmftydefault_ref);
    EXPECT_NEAR(SqlValue("select refsah1 from tbl_cap_fty where seq=:x1", {seq}).toDouble(), 0.6471, 0.00005);
    EXPECT_EQ(SqlValue("select refdt1 from tbl_cap_fty where seq=:x1", {seq}).toDate(), QDate(QDate::currentDate().year(), 6, 1));
    EXPECT_NEAR(SqlValue("select psah from tbl_cap_fty where seq=:x1", {seq}).toDouble(), psah, 1e-9);   // not touched

    click(f, "BitBtn2");
    EXPECT_EQ(MessageService::last().text, "OK!");
    EXPECT_EQ(SqlValue("select ftydt from tbl_cap_loggdt").toDate(), QDate::currentDate());
}
