// The check of SO issue against WO / RWO confirmation, opened from the
// comparison form's pop-up items and driven as a user does: customer typed,
// month and year typed and clicked; the lists read back with their footers.
#include "tests/capacity/compsum_fixture.h"

#include "capacity/comparison/TfrmchkSOvsWORWO.h"
#include "platform/ui/messages.h"

#include <QMenu>
#include <QSplitter>

class CompSumCheck : public ComparisonTest {
protected:
    void SetUp() override
    {
        ComparisonTest::SetUp();
        for (const char* t : {"tbl_erprwo", "tbl_erpsop_rwo", "tbl_erpstylecat", "tbl_cap_custgrp"})
            RunSql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        for (const auto& [jno, cust] : {std::pair{"ZQCU", "ZQCU"}, std::pair{"RVAA", "REVA"}, std::pair{"ZZAA", "ZZAA"}})
            RunSql("insert into tbl_cap_custgrp (j_no, cust, cdsc) values (:x1, :x2, :x2)", {QLatin1String(jno), QLatin1String(cust)});
        RunSql("insert into tbl_erpstylecat (artno, flag6) values ('ART1', 'B1')");
    }
    static void so(const char* sopno, const char* jno, const char* plant, const QDate& exfty, int qty = 100, const char* art = "ART1")
    {
        RunSql("insert into tbl_erpsop (sopno, ordline, j_no, customer, artno, acol, qty, tplant, ddt, exfty) "
               "values (:x1, 1, :x2, :x3, :x4, 'BLK', :x5, :x6, :x7, :x8)",
               {QLatin1String(sopno), QLatin1String(jno), QString::fromLatin1(jno).left(4), QLatin1String(art), qty,
                QLatin1String(plant), exfty.addDays(20), QDateTime(exfty, QTime(0, 0))});
    }
    static void wo(const char* sopno, const char* jno, const QDate& ddt, int qty = 100)
    {
        RunSql("insert into tbl_erpwo (sopno, ordline, j_no, acol, qty, ddt, j2_job) values (:x1, 1, :x2, 'BLK', :x3, :x4, :x5)",
               {QLatin1String(sopno), QLatin1String(jno), qty, ddt, QStringLiteral("W") + QLatin1String(sopno)});
    }
    static void rwo(const char* sopno, const char* jno, const char* no, const QDate& exfty, int qty,
                    const QDate& t3 = {}, const QDate& at3 = {})
    {
        RunSql("insert into tbl_erprwo (sopno, ordline, j2_job, rwo, j_no, exfty, acol, qty, tplant, t3, at3) "
               "values (:x1, 1, :x2, :x3, :x4, :x5, 'BLK', :x6, 'SL', :x7, :x8)",
               {QLatin1String(sopno), QStringLiteral("W") + QLatin1String(sopno), QLatin1String(no), QLatin1String(jno),
                QDateTime(exfty, QTime(0, 0)), qty, t3.isValid() ? QVariant(t3) : QVariant(QMetaType(QMetaType::QDate)),
                at3.isValid() ? QVariant(at3) : QVariant(QMetaType(QMetaType::QDate))});
    }
    static void split(const char* sopno, int seq, const QDate& ddt, int qty)
    {
        RunSql("insert into tbl_erpsop_rwo (sopno, ordline, j2_job, acol, seq, ddt, qty) values (:x1, 1, :x2, 'BLK', :x3, :x4, :x5)",
               {QLatin1String(sopno), QStringLiteral("W") + QLatin1String(sopno), seq, ddt, qty});
    }
    // The check opened from the comparison form's pop-up item (0 WO, 1 RWO, 2 aT3).
    TfrmchkSOvsWORWO* openCheck(int item)
    {
        auto* com = static_cast<Tfrmnewcap_com*>(OpenCapacityComparison());
        settle();
        com->PopupMenu1->actions().at(item)->trigger();
        settle();
        EXPECT_TRUE(frmchkSOvsWORWO.isOpen());
        return frmchkSOvsWORWO;
    }
    static void clickSpin(SpinEdit* s, int v)
    {
        s->setFocus();
        s->selectAll();
        QTest::keyClicks(s, QString::number(v));
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(5, s->height() / 2));
        settle();
    }
    static void month(TfrmchkSOvsWORWO* f, int y, int m)
    {
        clickSpin(formCtl<SpinEdit>(f, "SpinEdit1"), y);
        clickSpin(formCtl<SpinEdit>(f, "SpinEdit2"), m);
    }
    // The rows of a dataset as "col1|col2|..." for the given columns.
    static QStringList rowsOf(ClientDataSet* q, const std::vector<const char*>& cols)
    {
        QStringList out;
        if (!q->Active())
            return out;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList r;
            for (const char* c : cols)
                r << q->FieldByName(QLatin1String(c))->AsString();
            out << r.join(QLatin1Char('|'));
        }
        return out;
    }
    static QString footer(TfrmchkSOvsWORWO* f, const char* grid) { return formCtl<DataGrid>(f, grid)->column(6).footerText(); }
};

TEST(CompSumCheckRange, MonthBounds)
{
    const struct {
        int y, m;
        QDate first, last;
    } cases[] = {{2032, 2, {2032, 2, 1}, {2032, 2, 29}}, {2012, 2, {2012, 2, 1}, {2012, 2, 29}},
                 {2013, 2, {2013, 2, 1}, {2013, 2, 28}}, {2100, 2, {2100, 2, 1}, {2100, 2, 28}},
                 {2031, 4, {2031, 4, 1}, {2031, 4, 30}}, {2031, 12, {2031, 12, 1}, {2031, 12, 31}}};
    for (const auto& c : cases) {
        const auto [first, last] = TfrmchkSOvsWORWO::monthRange(c.y, c.m);
        EXPECT_EQ(first, c.first) << c.y << "-" << c.m;
        EXPECT_EQ(last, c.last) << c.y << "-" << c.m;
    }
}

// WO mode, customer ZQCU, March: lines whose WO and SO ex-factory months
// disagree, either way; lines agreeing (in or out of the month), another
// factory and another customer are not listed.
TEST_F(CompSumCheck, WoMode)
{
    const int y = 2024;
    so("S1", "ZQCU001", "SL", {y, 3, 31});  wo("S1", "ZQCU001", {y, 4, 1});      // SO in, WO out
    so("S2", "ZQCU002", "SL", {y, 2, 29});  wo("S2", "ZQCU002", {y, 3, 1});      // WO in, SO out
    so("S3", "ZQCU003", "SL", {y, 3, 5});   wo("S3", "ZQCU003", {y, 3, 20});     // both in
    so("S4", "ZQCU004", "SL", {y, 1, 5});   wo("S4", "ZQCU004", {y, 5, 20});     // both out
    so("S5", "ZQCU005", "KB", {y, 2, 5});   wo("S5", "ZQCU005", {y, 3, 20});     // another factory
    so("S6", "ZZAA006", "SL", {y, 2, 5});   wo("S6", "ZZAA006", {y, 3, 20});     // another customer
    TfrmchkSOvsWORWO* f = openCheck(0);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Check SO Issue Vs WO cfmd Proccessing Performance Difference"));
    EXPECT_EQ(formCtl<QLabel>(f, "Label5")->text(), QStringLiteral("WO"));
    EXPECT_EQ(formCtl<QComboBox>(f, "ComboBox1")->currentText(), QStringLiteral("SL"));
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->Value(), QDate::currentDate().year());
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit2")->Value(), QDate::currentDate().month());
    EXPECT_TRUE(f->isMaximized());
    EXPECT_TRUE(formCtl<DataGrid>(f, "DBGridEh1")->isVisible());
    EXPECT_FALSE(formCtl<QWidget>(f, "Panel3")->isVisible());
    EXPECT_FALSE(f->Query1->Active());   // nothing loaded on showing
    month(f, y, 3);
    EXPECT_FALSE(f->Query1->Active());   // no customer: nothing reloaded
    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("ZQCU"));
    QStringList got = rowsOf(f->Query1, {"SOP #", "WO Qty"});
    got.sort();
    EXPECT_EQ(got, (QStringList{"S1|100", "S2|100"}));
    // the year spin runs to next year
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->maximum(), QDate::currentDate().year() + 1);
    UiTestUtil::screenshot(f, QStringLiteral("compsum_check_wo"));
}

// RWO mode: REVA shows the three split lists (SO lines not split, split
// lines of the month, RWO lines of the month) with their quantity sums; a
// split on 29 February counts in a leap year; any other customer shows the
// single RWO list.
TEST_F(CompSumCheck, RwoModeAndSplit)
{
    const int y = 2024;
    so("R1", "RVAA001", "SL", {y, 2, 10}, 500);                                   // not split
    so("R2", "RVAA002", "SL", {y, 2, 12}, 700);
    split("R2", 1, {y, 2, 29}, 300);
    split("R2", 2, {y, 3, 1}, 400);                                               // next month
    rwo("R2", "RVAA002", "RW1", {y, 2, 29}, 300);
    rwo("R2", "RVAA002", "RW2", {y, 3, 1}, 400);
    so("R3", "RVAA003", "KB", {y, 2, 12}, 900);                                   // another factory
    so("Z1", "ZQCU001", "SL", {y, 1, 20}, 250);
    rwo("Z1", "ZQCU001", "RW9", {y, 2, 3}, 250);                                  // RWO in Feb, SO in Jan
    TfrmchkSOvsWORWO* f = openCheck(1);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Check SO Issue Vs RWO cfmd Proccessing Performance Difference"));
    month(f, y, 2);
    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("REVA"));
    EXPECT_TRUE(formCtl<QSplitter>(f, "Panel3")->isVisible());
    EXPECT_FALSE(formCtl<DataGrid>(f, "DBGridEh1")->isVisible());
    EXPECT_EQ(rowsOf(f->Query1, {"SOP #", "SO Qty"}), QStringList{"R1|500"});
    EXPECT_EQ(rowsOf(f->Query3, {"SOP #", "Split Qty"}), QStringList{"R2|300"});
    EXPECT_EQ(rowsOf(f->Query4, {"SOP #", "RWO Qty"}), QStringList{"R2|300"});
    EXPECT_EQ(footer(f, "DBGridEh2"), QStringLiteral("500"));
    EXPECT_EQ(footer(f, "DBGridEh3"), QStringLiteral("300"));
    EXPECT_EQ(footer(f, "DBGridEh4"), QStringLiteral("300"));
    UiTestUtil::screenshot(f, QStringLiteral("compsum_check_split"));

    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("ZQCU"));
    EXPECT_TRUE(formCtl<DataGrid>(f, "DBGridEh1")->isVisible());
    EXPECT_FALSE(formCtl<QSplitter>(f, "Panel3")->isVisible());
    EXPECT_EQ(rowsOf(f->Query1, {"SOP #", "RWO #", "RWO Qty"}), QStringList{"Z1|RW9|250"});
}

// aT3 mode: a line with T3 in March and aT3 in February leaves March
// (negated) and enters February; no customer lists the whole factory, a
// customer narrows it; a line whose aT3 stays in its month is not listed.
TEST_F(CompSumCheck, At3Mode)
{
    const int y = 2024;
    so("A1", "ZQCU001", "SL", {y, 3, 20});
    rwo("A1", "ZQCU001", "RA1", {y, 3, 20}, 100, {y, 3, 15}, {y, 2, 20});
    so("A2", "ZZAA002", "SL", {y, 3, 20});
    rwo("A2", "ZZAA002", "RA2", {y, 3, 20}, 40, {y, 3, 10}, {y, 2, 28});
    so("A3", "ZQCU003", "SL", {y, 3, 20});
    rwo("A3", "ZQCU003", "RA3", {y, 3, 20}, 70, {y, 3, 25}, {y, 3, 2});        // same month
    so("A4", "ZQCU004", "KB", {y, 3, 20});
    rwo("A4", "ZQCU004", "RA4", {y, 3, 20}, 90, {y, 3, 25}, {y, 2, 2});        // another factory
    TfrmchkSOvsWORWO* f = openCheck(2);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Check aT3(-) and aT3(+)"));
    EXPECT_TRUE(formCtl<QSplitter>(f, "Panel4")->isVisible());
    EXPECT_FALSE(formCtl<DataGrid>(f, "DBGridEh1")->isVisible());
    EXPECT_FALSE(f->Query1->Active());
    month(f, y, 3);
    EXPECT_EQ(rowsOf(f->Query1, {"Cust", "SOP #", "Quantity"}), (QStringList{"ZQCU|A1|-100", "ZZAA|A2|-40"}));
    EXPECT_TRUE(rowsOf(f->Query3, {"Cust"}).isEmpty());
    EXPECT_EQ(footer(f, "DBGridEh5"), QStringLiteral("-140"));
    typeInto(formCtl<QComboBox>(f, "ComboBox2"), QStringLiteral("ZQCU"));
    EXPECT_EQ(rowsOf(f->Query1, {"Cust", "SOP #", "Quantity"}), QStringList{"ZQCU|A1|-100"});
    month(f, y, 2);
    EXPECT_EQ(rowsOf(f->Query3, {"Cust", "SOP #", "Quantity"}), QStringList{"ZQCU|A1|100"});
    ASSERT_FALSE(f->Query3->IsEmpty());
    EXPECT_EQ(f->Query3->FieldByName(QStringLiteral("T3 date"))->AsDate(), QDate(y, 3, 15));
    EXPECT_EQ(f->Query3->FieldByName(QStringLiteral("aT3 date"))->AsDate(), QDate(y, 2, 20));
    EXPECT_EQ(footer(f, "DBGridEh6"), QStringLiteral("100"));
}

// The customer list: the active customer groups of the factory, filled when
// the combo gets the focus; a second menu click reuses the form without
// reloading.
TEST_F(CompSumCheck, CustomerListAndReuse)
{
    TfrmchkSOvsWORWO* f = openCheck(0);
    QComboBox* cb = formCtl<QComboBox>(f, "ComboBox2");
    QTest::mouseClick(cb->lineEdit(), Qt::LeftButton);
    settle();
    QStringList expected;
    ClientDataSet q;
    q.OpenWith(QStringLiteral("select distinct pgrp from cust_exfty where tplant='SL' and act=1"));
    for (q.First(); !q.Eof(); q.Next())
        expected << q.Fields(0)->AsString();
    QStringList got;
    for (int i = 0; i < cb->count(); ++i)
        got << cb->itemText(i);
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(got, expected);

    auto* com = static_cast<Tfrmnewcap_com*>(frmnewcap_com.get());
    ASSERT_NE(com, nullptr);
    com->PopupMenu1->actions().at(2)->trigger();
    settle();
    EXPECT_EQ(frmchkSOvsWORWO.get(), f);
    EXPECT_EQ(formCtl<QLabel>(f, "Label5")->text(), QStringLiteral("aT3"));
    EXPECT_FALSE(f->Query1->Active());
}
