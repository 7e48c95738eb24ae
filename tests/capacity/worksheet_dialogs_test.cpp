// The worksheet's satellites: the aT3 of one week slot (opened from the
// balancing mode's button on a week column) and the reference SAH and Eff%
// from the daily line ledger written into the worksheet row.
#include "tests/capacity/worksheet_fixture.h"

#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include <QLabel>
#include <QPushButton>

namespace worksheettest {

namespace {
Tfrmnewcap_style_adj* adj() { return frmnewcap_style_adj.get(); }
Tfrmnewcap_ref* ref() { return frmnewcap_ref.get(); }
} // namespace

// Column 11 (week 3's quantity) gives slot 3: 40 pieces to week 11 of March
// are written with their target, shown again on the next opening, refused
// without a target week (the form stays open), and cleared by 0.
TEST_F(WorksheetTest, At3OfOneWeekSlot)
{
    customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
    seed({"ZQAA", "B", "A", 1, 300, {100, 100, 100, 0, 0, 0}, 0.5, 0});
    Tfrmnewcap_nostyle_wk* f = openSheet(3, WorksheetMode::Balancing);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(formCtl<QPushButton>(f, "BitBtn4")->isVisible());
    EXPECT_TRUE(formCtl<QPushButton>(f, "BitBtn6")->isVisible());
    EXPECT_TRUE(formCtl<DataGrid>(f, "DBGridEh1")->isReadOnly());
    const int r = rowOf(f->Query1, QStringLiteral("ZQAA"), QStringLiteral("B"));
    // a column that is no week quantity opens nothing
    clickCell(formCtl<DataGrid>(f, "DBGridEh1"), r, QStringLiteral("WR3"));
    click(f, "BitBtn6");
    EXPECT_EQ(adj(), nullptr);
    clickCell(formCtl<DataGrid>(f, "DBGridEh1"), r, QStringLiteral("W3"));
    EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->currentColumn(), 11);
    click(f, "BitBtn6");
    ASSERT_NE(adj(), nullptr);
    EXPECT_EQ(formCtl<QLabel>(adj(), "Label5")->text(), QStringLiteral("3"));
    EXPECT_EQ(formCtl<QLabel>(adj(), "Label4")->text(), QStringLiteral("3"));
    EXPECT_FALSE(formCtl<NumberEdit>(adj(), "cEdit2")->isEnabled());

    // a quantity without a target week: refused, the input kept
    formCtl<NumberEdit>(adj(), "cEdit1")->setFocus();
    QTest::keyClicks(formCtl<NumberEdit>(adj(), "cEdit1"), QStringLiteral("40"));
    formCtl<SpinEdit>(adj(), "SpinEdit2")->setValue(3);
    click(adj(), "BitBtn1");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Can not save!"));
    ASSERT_NE(adj(), nullptr);
    EXPECT_EQ(rows("select a03, ay03, am03, aw03 from tbl_cap_oa_proj where yr = 2027"), QStringList{"|||"});

    // the week list offers the weeks of March only
    formCtl<UpperComboBox>(adj(), "SpinEdit3")->showPopup();
    QStringList weeks;
    for (int i = 0; i < formCtl<UpperComboBox>(adj(), "SpinEdit3")->count(); ++i)
        weeks << formCtl<UpperComboBox>(adj(), "SpinEdit3")->itemText(i);
    formCtl<UpperComboBox>(adj(), "SpinEdit3")->hidePopup();
    EXPECT_EQ(weeks, (QStringList{"10", "11", "12", "13", "14"}));
    formCtl<UpperComboBox>(adj(), "SpinEdit3")->setCurrentIndex(1);
    const int version = value("select upd_no from tbl_cap_oa_proj where yr = 2027").toInt();
    click(adj(), "BitBtn1");
    EXPECT_EQ(adj(), nullptr);
    EXPECT_EQ(rows("select a03, ay03, am03, aw03 from tbl_cap_oa_proj where yr = 2027"), QStringList{"40|2027|3|11"});
    EXPECT_EQ(value("select upd_no from tbl_cap_oa_proj where yr = 2027").toInt(), version);

    click(f, "BitBtn6");
    ASSERT_NE(adj(), nullptr);
    EXPECT_EQ(formCtl<NumberEdit>(adj(), "cEdit1")->Value(), 40);
    EXPECT_EQ(formCtl<UpperComboBox>(adj(), "SpinEdit3")->currentText(), QStringLiteral("11"));
    formCtl<NumberEdit>(adj(), "cEdit1")->setValue(0);
    click(adj(), "BitBtn1");
    EXPECT_EQ(rows("select a03, ay03, am03, aw03 from tbl_cap_oa_proj where yr = 2027"), QStringList{"0|||"});
}

// The style view's opening gives no slot: OK writes nothing.
TEST_F(WorksheetTest, At3WithoutSlotWritesNothing)
{
    customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
    seed({"ZQAA", "B", "A", 1, 300, {100, 100, 100, 0, 0, 0}, 0.5, 0});
    openSheet();
    const QStringList before = rows("select * from tbl_cap_oa_proj where yr = 2027");
    ASSERT_NE(OpenStyleAdjust(2027, 3, StyleAdjustKind::AdjustT3), nullptr);
    EXPECT_EQ(adj()->Caption().left(38), QStringLiteral("Sales Projection in Progress Adjust T3"));
    formCtl<NumberEdit>(adj(), "cEdit1")->setValue(40);
    click(adj(), "BitBtn1");
    EXPECT_EQ(adj(), nullptr);
    EXPECT_EQ(rows("select * from tbl_cap_oa_proj where yr = 2027"), before);
}

// The ledger rows of the past SAH/eff case (and rows that must not count)
// give SAH 0.5400 and Eff 84.00; OK before a date change writes nothing; a
// row without pieces (xjs 0) adds SAH 0 with its weight.
TEST_F(WorksheetTest, ReferenceSahAndEfficiency)
{
    customer(QStringLiteral("ZQAA"), QStringLiteral("A"));
    seed({"ZQAA", "B", "A", 1, 300, {100, 100, 100, 0, 0, 0}, 0.5, 0});
    const QDate d = QDate::currentDate().addDays(-10);
    struct Line { const char* jno; const char* flag6; const char* flag; int ago; double csect, ceot, lstr, xjs, eff2; };
    const Line lines[] = {
        {"ZQAA-01", "B1", "0", 10, 10, 2, 20, 20, 80},   // the case
        {"ZQAA-01", "B2", "0", 11, 8, 0, 30, 25, 90},
        {"ZQAA-01", "B1", "1", 10, 50, 0, 30, 10, 10},   // flag 1
        {"ZQAA-01", "K1", "0", 10, 50, 0, 30, 10, 10},   // another product
        {"ZQAB-01", "B1", "0", 10, 50, 0, 30, 10, 10},   // another customer
        {"ZQAA-01", "B1", "0", 400, 50, 0, 30, 10, 10},  // before the period
        {"ZQAA-01", "B1", "0", 10, 0, 0, 30, 10, 10},    // no sections
    };
    int seq = 0;
    for (const Line& l : lines)
        RunSql("insert into line_shjs (pline, seq, dseq, flag, tplant, j_no, flag6, dt1, csect, ceot, lstr, xjs, eff2) "
               "values ('T901', 9901, :x1, :x2, 'SL', :x3, :x4, :x5, :x6, :x7, :x8, :x9, :x10)",
               {++seq, QString::fromLatin1(l.flag), QString::fromLatin1(l.jno), QString::fromLatin1(l.flag6),
                QDate::currentDate().addDays(-l.ago), l.csect, l.ceot, l.lstr, l.xjs, l.eff2});
    Q_UNUSED(d);
    Tfrmnewcap_nostyle_wk* f = openSheet();
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    const int r = rowOf(f->Query1, QStringLiteral("ZQAA"), QStringLiteral("B"));
    clickCell(g, r, QStringLiteral("SAHP"));
    g->pressEditButton(r, g->column(QStringLiteral("SAHP")).index());
    settle();
    ASSERT_NE(ref(), nullptr);
    EXPECT_FALSE(ref()->styleMode());
    EXPECT_EQ(formCtl<DBText>(ref(), "DBText1")->text(), QStringLiteral("ZQAA"));
    EXPECT_EQ(formCtl<DateEdit>(ref(), "DateEdit1")->Date(), QDate::currentDate().addDays(-183));
    const QStringList before = rows("select sah, eff, upd_no from tbl_cap_oa_proj where yr = 2027");
    click(ref(), "BitBtn1");
    EXPECT_EQ(ref(), nullptr);
    EXPECT_EQ(rows("select sah, eff, upd_no from tbl_cap_oa_proj where yr = 2027"), before);

    g->pressEditButton(r, g->column(QStringLiteral("EFFP")).index());
    settle();
    ASSERT_NE(ref(), nullptr);
    formCtl<DateEdit>(ref(), "DateEdit1")->setDate2(QDate::currentDate().addDays(-100));
    settle();
    EXPECT_EQ(formCtl<QLabel>(ref(), "sah001")->text(), QStringLiteral("0.5400"));
    EXPECT_EQ(formCtl<QLabel>(ref(), "eff001")->text(), QStringLiteral("84.00"));
    MessageService::pushAnswer(mrOk);
    click(ref(), "BitBtn1");
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Update the SAH & Eff% for this customer?"));
    EXPECT_EQ(rows("select round(sah, 4), round(eff, 2) from tbl_cap_oa_proj where yr = 2027"), QStringList{"0.54|84"});

    // a ledger row without pieces adds SAH 0 with its weight
    RunSql("update line_shjs set xjs = 0 where pline = 'T901' and seq = 9901 and dseq = 2");
    g->pressEditButton(r, g->column(QStringLiteral("SAHP")).index());
    settle();
    ASSERT_NE(ref(), nullptr);
    formCtl<DateEdit>(ref(), "DateEdit2")->setDate2(QDate::currentDate());
    settle();
    EXPECT_EQ(formCtl<QLabel>(ref(), "sah001")->text(), QStringLiteral("0.3000"));
    EXPECT_EQ(formCtl<QLabel>(ref(), "eff001")->text(), QStringLiteral("84.00"));
}

} // namespace worksheettest
