// The CWO detail option form: its defaults, the customer list, the five
// list options opening the detail list, the aT3 sheet read back from the
// PDF (rows, totals, shares) and December's bounds, all by keys and clicks.
#include "tests/capacity/cwodetail_fixture.h"

#include "capacity/cwodetail/Tfrmnewcap_rwodetail1.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace cwodetail_options_tests {
using namespace cwodetail;

// Drives the option form by keys and clicks, then checks either the list form it opens or the
// sheet it prints. The shared CWO rows are moved to a year the form accepts, and reports are
// redirected to a temporary folder so that ok() can read them back. A test opens the form once,
// then calls choose() and ok() in turn for each case.
class CwoOptions : public CwoDetailDb {
protected:
    // The base class runs first, because the update below works on the rows it inserts. Rows that
    // a test inserts later are not shifted, so they carry their 2030 dates directly.
    void SetUp() override
    {
        CwoDetailDb::SetUp();
        Report::setRedirectFolder(dir.path());
        Report::clearRedirectedFiles();
        // The year box ends at 2030: the fixture's March 2031 moves to March 2030.
        RunSql("update tbl_cap_erprwo set ddt = dateadd(-1 year to ddt), t3dt = dateadd(-1 year to t3dt), "
               "at3dt = dateadd(-1 year to at3dt), bt3dt = dateadd(-1 year to bt3dt), fwdt = dateadd(-1 year to fwdt)");
    }
    // The redirect ends before the base class closes the forms. The folder itself goes later, when
    // the fixture object and its dir member are destroyed.
    void TearDown() override
    {
        Report::setRedirectFolder(QString());
        CwoDetailDb::TearDown();
    }
    static Tfrmnewcap_rwodetail1* openOptions()
    {
        OpenCwoDetailByCustomer();
        UiTestUtil::flushEvents();
        return frmnewcap_rwodetail1;
    }
    // Types a text over the box's text.
    static void type(QWidget* w, const QString& text)
    {
        // A combo box is typed into through its line edit, so it must be editable; other boxes
        // take the click and keys themselves.
        QWidget* target = w;
        if (auto* cb = qobject_cast<QComboBox*>(w))
            target = cb->lineEdit();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        // Delete is what clears the box when the new text is empty, since keyClicks then sends no
        // key at all. The case of the empty factory depends on it.
        QTest::keyClick(target, Qt::Key_Delete);
        QTest::keyClicks(target, text);
        UiTestUtil::flushEvents();
    }
    // The factory is typed before the customer, because entering the customer box refills its
    // list. The option counts from 0: options 0 to 4 open the list kinds 1 to 5, and option 5
    // prints the aT3 sheet.
    static void choose(Tfrmnewcap_rwodetail1* f, const char* fty, int year, int month, const char* cust,
                       const char* cls, int option)
    {
        type(formCtl<UpperComboBox>(f, "ComboBox1"), QLatin1String(fty));
        type(formCtl<SpinEdit>(f, "SpinEdit1"), QString::number(year));
        type(formCtl<SpinEdit>(f, "SpinEdit2"), QString::number(month));
        type(formCtl<UpperComboBox>(f, "ComboBox2"), QLatin1String(cust));
        type(formCtl<UpperComboBox>(f, "ComboBox3"), QLatin1String(cls));
        // on the radio's mark: a short caption does not reach the middle of its cell
        QRadioButton* b = formCtl<RadioGroup>(f, "rg1")->button(option);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        UiTestUtil::flushEvents();
        // A failed ASSERT returns from this helper only; the calling test still goes on to its
        // next statement.
        ASSERT_EQ(formCtl<RadioGroup>(f, "rg1")->ItemIndex(), option);
    }
    // OK; the printed sheet's lines, none when nothing printed.
    static QStringList ok(Tfrmnewcap_rwodetail1* f) { return printedBy(f->findChild<QPushButton*>(QStringLiteral("BitBtn1"))); }
    static void customer(const char* plant, const char* pgrp, int act)
    {
        // The next seq is the highest one plus 1, or 1 in an empty table. The same value :x1 fills
        // both cust and pgrp.
        RunSql("insert into cust_exfty (seq, grp, cust, act, pgrp, lst2, tplant, pmth) values "
               "((select coalesce(max(seq), 0) + 1 from cust_exfty), 'ZG', :x1, :x2, :x1, 'L2', :x3, 'SEA')",
               {QLatin1String(pgrp), act, QLatin1String(plant)});
    }
    QTemporaryDir dir;
};

TEST_F(CwoOptions, DefaultsAndTheCustomerList)
{
    Tfrmnewcap_rwodetail1* f = openOptions();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Detail Info of CWOs");
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox1")->Text(), "SL");
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->Value(), QDate::currentDate().year());
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit2")->Value(), QDate::currentDate().month());
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox2")->Text(), "ETAA");
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox3")->Text(), "B");
    EXPECT_EQ(formCtl<RadioGroup>(f, "rg1")->ItemIndex(), 0);
    EXPECT_EQ(formCtl<RadioGroup>(f, "rg1")->button(0)->text(), "Del Qty");
    EXPECT_EQ(formCtl<RadioGroup>(f, "rg1")->button(5)->text(), "aT3 with negative figures");

    // These rows are added after the form was opened, so finding them in the box below shows that
    // its list is read again later.
    customer("ZQ", "ZQBK", 1);
    customer("ZR", "ZRAA", 1);
    customer("ZQ", "ZQXX", 0);   // not active
    // Reads the box anew at each call, so the checks after a second refill see the new list.
    auto items = [f] {
        QStringList l;
        for (int i = 0; i < formCtl<UpperComboBox>(f, "ComboBox2")->count(); ++i)
            l << formCtl<UpperComboBox>(f, "ComboBox2")->itemText(i);
        return l;
    };
    type(formCtl<UpperComboBox>(f, "ComboBox1"), QStringLiteral("ZQ"));
    type(formCtl<UpperComboBox>(f, "ComboBox2"), QStringLiteral("ZQBK"));   // entering the box refills it
    EXPECT_TRUE(items().contains("ZQBK"));
    EXPECT_FALSE(items().contains("ZRAA"));
    EXPECT_FALSE(items().contains("ZQXX"));
    // The refill happens on entering the box, before the keys arrive, and the typed customer has
    // to remain as the box's text.
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox2")->Text(), "ZQBK");
    // An empty factory lists the customers of every factory.
    type(formCtl<UpperComboBox>(f, "ComboBox1"), QString());
    type(formCtl<UpperComboBox>(f, "ComboBox2"), QStringLiteral("ZQBK"));
    EXPECT_TRUE(items().contains("ZQBK"));
    EXPECT_TRUE(items().contains("ZRAA"));
    EXPECT_FALSE(items().contains("ZQXX"));
}

TEST_F(CwoOptions, TheFiveListOptionsOpenTheDetailList)
{
    struct Case {
        int option;
        const char* cls;
        QStringList cwos;
        const char* caption;
    };
    // How the March lines fall: R1, R2, R4 and R5 are delivered in March. R5 alone has T3 equal to
    // aT3 within March, while R1 and R2 have an aT3 date that differs from T3. R4 is delivered on
    // March 10 but has its T3 in February. R3, the only K line, is delivered on April 5 with its
    // aT3 on March 2, so it comes from the future and is missing from K's delivery list.
    const Case cases[] = {
        {0, "B", {"R4", "R1", "R2", "R5"}, "Detail Info of CWOs - Del Qty "},
        {1, "B", {"R5"}, "Detail Info of CWOs - T3 Qty"},
        {2, "B", {"R1", "R2"}, "Detail Info of CWOs - aT3 Qty"},
        {3, "B", {"R4"}, "Detail Info of CWOs - T3/aT3 Qty go to previous months"},
        {4, "K", {"R3"}, "Detail Info of CWOs - T3/aT3 Qty come from future months"},
        // a class that selects nothing this month
        {0, "K", {}, "Detail Info of CWOs - Del Qty "},
    };
    Tfrmnewcap_rwodetail1* f = openOptions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        choose(f, "ZQ", 2030, 3, "ZQBK", c.cls, c.option);
        // A list option prints nothing, so the result of ok() must be empty and the outcome is
        // read from the list form instead.
        EXPECT_TRUE(ok(f).isEmpty());
        Tfrmnewcap_rwodetail* list = frmnewcap_rwodetail;
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Caption(), c.caption);
        EXPECT_EQ(column(list, "RWO"), c.cwos);
        // All the lines belong to project ZQBK0001, so the project count is 1 for any list that
        // has lines.
        EXPECT_EQ(grid(list)->column(QStringLiteral("J_NO")).footerText(),
                  c.cwos.isEmpty() ? QStringLiteral("Total: 0") : QStringLiteral("Total: 1"));
        EXPECT_EQ(grid(list)->column(QStringLiteral("AT3DT")).visible(), c.option != 1);
    }
    // The list stays open after the option form closes.
    f->close();
    UiTestUtil::flushEvents();
    EXPECT_NE(static_cast<Tfrmnewcap_rwodetail*>(frmnewcap_rwodetail), nullptr);
}

TEST_F(CwoOptions, At3SheetPrintsRowsTotalsAndShares)
{
    Tfrmnewcap_rwodetail1* f = openOptions();
    // customer and class boxes do not take part
    choose(f, "ZQ", 2030, 3, "ZZZZ", "U", 5);
    const QStringList lines = ok(f);
    // Whole lines are compared where the figures matter; the joined text serves for headings that
    // may share a line with other text.
    const QString all = lines.join(QLatin1Char('\n'));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(all.contains(QStringLiteral("Detail Information of RWOs")));
    EXPECT_TRUE(all.contains(QStringLiteral("Supplement Sheet")));
    EXPECT_TRUE(all.contains(QStringLiteral("Country origin: ZQ")));
    EXPECT_TRUE(all.contains(QStringLiteral("Month: 2030 - 3")));
    EXPECT_TRUE(all.contains(QStringLiteral("aT3 Quantity (excl. manually aT3) with time frame")));
    // The figures are five time frames, their total and the negative aT3. R1's aT3 is 5 days
    // before T3 (100, first frame), R3's 28 days before (80, fourth frame), and R2's 5 days after
    // (-50). R5 has equal dates and appears nowhere. Shares are taken of the positive total: 100 /
    // 180 = 55.56%, 80 / 180 = 44.44%.
    for (const char* w : {"ZQBK B 100 0 0 0 0 100 -50", "ZQBK K 0 0 0 80 0 80 0", "Total: 100 0 0 80 0 180 -50",
                          "(55.56%) (0.00%) (0.00%) (44.44%) (0.00%)"})
        EXPECT_TRUE(lines.contains(QLatin1String(w))) << w << "\n" << all.toStdString();
    // The sheet is printed without opening the list form, so the list's global pointer is still
    // null here.
    EXPECT_EQ(static_cast<Tfrmnewcap_rwodetail*>(frmnewcap_rwodetail), nullptr);

    // Shares 10, 30, 0, 0, 0 of 40; a total of 0 (only negative aT3).
    RunSql("insert into tbl_cap_erprwo (tplant, j_no, flag6, qty, t3dt, at3dt) values "
           "('ZS', 'ZSAA0001', 'B1', 10, date '2030-05-10', date '2030-05-07')");
    // This aT3 is 10 days ahead and falls in the second frame; the line before is 3 days ahead and
    // falls in the first. No customer is inserted, yet the row prints ZSAA, the first four
    // characters of j_no.
    RunSql("insert into tbl_cap_erprwo (tplant, j_no, flag6, qty, t3dt, at3dt) values "
           "('ZS', 'ZSAA0001', 'B1', 30, date '2030-05-20', date '2030-05-10')");
    // An aT3 18 days after T3 counts only as negative. The total stays 0, and the shares must
    // still print as 0.00% although there is nothing to divide by.
    RunSql("insert into tbl_cap_erprwo (tplant, j_no, flag6, qty, t3dt, at3dt) values "
           "('ZT', 'ZTAA0001', 'B1', 1200, date '2030-05-02', date '2030-05-20')");
    struct Case {
        const char* fty;
        const char* row;
        const char* shares;
    };
    for (const Case& c : {Case{"ZS", "ZSAA B 10 30 0 0 0 40 0", "(25.00%) (75.00%) (0.00%) (0.00%) (0.00%)"},
                          Case{"ZT", "ZTAA B 0 0 0 0 0 0 -1,200", "(0.00%) (0.00%) (0.00%) (0.00%) (0.00%)"}}) {
        SCOPED_TRACE(c.fty);
        choose(f, c.fty, 2030, 5, "ZQBK", "B", 5);
        const QStringList l = ok(f);
        EXPECT_TRUE(l.contains(QLatin1String(c.row))) << l.join('\n').toStdString();
        EXPECT_TRUE(l.contains(QLatin1String(c.shares))) << l.join('\n').toStdString();
    }
    // No rows: nothing printed, nothing said.
    MessageService::clear();
    choose(f, "ZQ", 2030, 7, "ZQBK", "B", 5);
    EXPECT_TRUE(ok(f).isEmpty());
    EXPECT_TRUE(MessageService::records().isEmpty());
    const QString shot = UiTestUtil::screenshot(f, QStringLiteral("cwodetail_options"));
    EXPECT_FALSE(shot.isEmpty());
}

TEST_F(CwoOptions, DecemberRunsToTheLastDayAndTheSheetToTheFirstOfJanuary)
{
    // Delivered and aT3 (advance 2) on December 1 and 31, and on January 1.
    int n = 0;
    // The quantities are 1, 2 and 3, so a sum tells which days were counted. The braced list is
    // evaluated from left to right, so ++n takes effect before the name is built and quantity 1
    // belongs to D1.
    for (const char* d : {"2030-12-01", "2030-12-31", "2031-01-01"}) {
        const QDate at3 = QDate::fromString(QLatin1String(d), Qt::ISODate);
        RunSql("insert into tbl_cap_erprwo (tplant, j_no, flag6, qty, ddt, t3dt, at3dt, bt3dt, rwo) values "
               "('ZD', 'ZDAA0001', 'B1', :x1, :x2, :x3, :x2, :x2, :x4)",
               {++n, at3, at3.addDays(2), QStringLiteral("D%1").arg(n)});
    }
    Tfrmnewcap_rwodetail1* f = openOptions();
    choose(f, "ZD", 2030, 12, "ZDAA", "B", 0);
    ok(f);
    EXPECT_EQ(column(frmnewcap_rwodetail, "RWO"), QStringList({"D1", "D2"}));
    choose(f, "ZD", 2030, 12, "ZDAA", "B", 5);
    const QStringList l = ok(f);
    // 1 + 2 = 3 shows that January 1 is left out; with it the sum would be 6. The line of December
    // 31 has its T3 on January 2 and still counts, so the sheet selects by the aT3 date.
    EXPECT_TRUE(l.contains(QStringLiteral("ZDAA B 3 0 0 0 0 3 0"))) << l.join('\n').toStdString();
}

} // namespace cwodetail_options_tests
