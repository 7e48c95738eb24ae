// The setup on four key elements: opening rebuilds the current setup, the
// months and their weeks, the month period, the edit buttons by row, the
// weekly breakdown's roll-up into the month and the option's recompute, the
// "SL+FJ" sums and the budget hub.
#include "tests/capacity/setup_fixture.h"

#include "capacity/compsum/Tfrmnewcap_newformats.h"
#include "platform/report/report.h"

#include <QTemporaryDir>

#include <QDateEdit>
#include <QLabel>

using namespace setuptest;

namespace {
constexpr int kJan = Tfrmnewcap_simfty::kFirstMonthColumn;

QStringList visibleMonths(DataGrid* g)
{
    QStringList out;
    for (int m = 1; m <= 12; ++m)
        if (g->column(kJan + m - 1).visible())
            out << QString::number(m);
    return out;
}
} // namespace

// Opening rebuilds option 1 of SL for this year before "OK" is pressed, with
// the period 1..12; SL without a selected reference period shows yesterday
// and no length. ZB's selected period shows after "OK" (its unselected one
// does not), and "KBT" rebuilds KB.
TEST_F(SetupForms, OpenRebuildsTheCurrentSetup)
{
    const int y = QDate::currentDate().year();
    run("delete from tbl_cap_date where tplant in ('SL', 'KB')");
    run(QStringLiteral("delete from tbl_cap_ftyelements where tplant = 'SL' and yr = %1").arg(y));
    // a derived row with a figure the rebuild replaces
    run(QStringLiteral("insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, m1) values ('SL', %1, 1, 80, 12345)").arg(y));
    Tfrmnewcap_simfty* f = openSetup();
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox1")->currentText(), "SL");
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->value(), y);
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit2")->value(), 1);
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit3")->value(), 12);
    EXPECT_TRUE(f->isMaximized());
    EXPECT_NE(value(QStringLiteral("select m1 from tbl_cap_ftyelements where tplant = 'SL' and yr = %1 and seq = 1 "
                                   "and seq1 = 80").arg(y)).toDouble(), 12345);
    EXPECT_EQ(value(QStringLiteral("select count(*) from tbl_cap_ftyelements where tplant = 'SL' and yr = %1 and seq = 1").arg(y))
                  .toInt(), 51);
    EXPECT_EQ(f->Query1->RecordCount(), 47);   // 3, 10, 19, 20 not shown
    EXPECT_EQ(formCtl<QDateEdit>(f, "DateEdit1")->date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(formCtl<QLineEdit>(f, "Edit1")->text(), "");

    run("insert into tbl_cap_date (tplant, stdt, m1, dt1, sel) values ('ZB', '2026-11-29', 6, '2026-05-29', 1)");
    run("insert into tbl_cap_date (tplant, stdt, m1, dt1, sel) values ('ZB', '2026-10-25', 3, '2026-07-25', 0)");
    load(f, QStringLiteral("ZB"));
    EXPECT_EQ(formCtl<QDateEdit>(f, "DateEdit1")->date(), QDate(2026, 11, 29));
    EXPECT_EQ(formCtl<QLineEdit>(f, "Edit1")->text(), "6");
    EXPECT_EQ(f->Query1->FieldByName(QStringLiteral("tplant"))->AsString(), "ZB");

    run("insert into tblline (pline, tplant, tshop, lactive) values ('T9K1', 'KB', 'KB1', 1)");
    load(f, QStringLiteral("KBT"));
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements where tplant = 'KB' and yr = 2027 and seq = 1").toInt(), 51);
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements where tplant = 'KBT'").toInt(), 0);
    EXPECT_EQ(f->Query1->FieldByName(QStringLiteral("tplant"))->AsString(), "KB");
    EXPECT_TRUE(MessageService::records().isEmpty());
}

// May 2027 has six week slots: working days and hours per slot and their
// month sums, the month titles with their weeks, the weekly form's titles.
TEST_F(SetupForms, MonthsAndWeeksOfMay)
{
    Tfrmnewcap_simfty* f = openZb();
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    struct Case {
        int element;
        const char* month;
        QList<double> weeks;
    };
    const Case cases[] = {
        {8, "26.00", {1, 6, 6, 6, 6, 1}},
        {9, "260.00", {10, 60, 60, 60, 60, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        EXPECT_EQ(g->cellText(rowOf(f->Query1, c.element), kJan + 4), QLatin1String(c.month));
        EXPECT_EQ(weeks(1, c.element, 5), c.weeks);
    }
    EXPECT_EQ(g->column(kJan + 4).title(), "May   (wk18-23)");
    EXPECT_EQ(g->column(kJan + 2).title(), " Mar    (wk10-14)");
    EXPECT_EQ(g->column(kJan).title(), "   Jan    (wk1-6)");
    // a zero shows empty
    EXPECT_EQ(g->cellText(rowOf(f->Query1, 21), kJan + 4), "");

    Tfrmnewcap_simfty_wk* w = breakDown(f, 5);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "FC - Setup on 5 Elements by week");
    EXPECT_EQ(formCtl<QLabel>(w, "Label4")->text(), "(wk18-23)");
    EXPECT_EQ(formCtl<QLabel>(w, "DBText1")->text(), "5");
    EXPECT_EQ(w->slotCount(), 6);
    DataGrid* wg = formCtl<DataGrid>(w, "DBGridEh1");
    EXPECT_EQ(wg->column(QStringLiteral("W1")).title(), "Week 18  (05/01-05/01)");
    EXPECT_EQ(wg->column(QStringLiteral("W6")).title(), "Week 23  (05/30-05/31)");
    EXPECT_TRUE(wg->column(QStringLiteral("W6")).visible());
    EXPECT_EQ(wg->cellText(rowOf(w->Query1, 9), wg->column(QStringLiteral("W2")).index()), "60.0000");
    EXPECT_EQ(w->Query1->RecordCount(), 47);
    UiTestUtil::screenshot(f, QStringLiteral("setup_zb_2027"));
    UiTestUtil::screenshot(w, QStringLiteral("setup_weeks_may_2027"));

    // March: five weeks, the sixth column hidden
    click(w, "BitBtn4");
    w = breakDown(f, 3);
    EXPECT_EQ(w->slotCount(), 5);
    EXPECT_FALSE(formCtl<DataGrid>(w, "DBGridEh1")->column(QStringLiteral("W6")).visible());
    EXPECT_TRUE(formCtl<DataGrid>(w, "DBGridEh1")->column(QStringLiteral("W5")).visible());
}

// Typed weeks: the weekly row written, the month by the roll-up of the
// month's slots (written by the form, then kept or refreshed by the
// recompute), the derived rows recomputed, the weekly total unchanged until
// the form is reopened; on close the setup shows the month. Rows that must
// not count: the same element in option 3, in April, and element 69.
TEST_F(SetupForms, TypedWeeksRollUpIntoTheMonth)
{
    run("create table t_monthlog (id integer generated by default as identity, seq1 integer, mv double precision)");
    run("create trigger t_monthlog_au for tbl_cap_ftyelements after update as begin "
        "if (new.tplant = 'ZB' and new.yr = 2027 and new.seq = 1 and (new.m5 is distinct from old.m5 "
        "or new.m3 is distinct from old.m3)) then insert into t_monthlog (seq1, mv) values (new.seq1, "
        "iif(new.m5 is distinct from old.m5, new.m5, new.m3)); end");
    Tfrmnewcap_simfty* f = openZb();
    recompute(3, QStringLiteral("Other"));
    struct Case {
        int element, month;
        QStringList fields, values;
        double written;   // the form's month figure
        double kept;      // after the recompute
        const char* total;   // the weekly row's total shown
        const char* shown;   // the setup's month after close
    };
    const Case cases[] = {
        {4, 5, {"W6"}, {"330"}, 1930.0 / 6, 1930.0 / 6, "320.0000", "321.67"},
        {9, 5, {"W6"}, {"0"}, 250, 260, "260.0000", "260.00"},
        {87, 3, {"W1", "W2", "W3", "W4", "W5"}, {"70", "70", "72", "68", "70"}, 70, 70, "", "70.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("e%1 m%2").arg(c.element).arg(c.month).toStdString());
        run("delete from t_monthlog");
        const double other = month(3, c.element, c.month), april = month(1, c.element, 4), e69 = month(1, 69, c.month);
        Tfrmnewcap_simfty_wk* w = breakDown(f, c.month);
        ASSERT_NE(w, nullptr);
        DataGrid* wg = formCtl<DataGrid>(w, "DBGridEh1");
        const int r = rowOf(w->Query1, c.element);
        for (int i = 0; i < c.fields.size(); ++i)
            typeCell(wg, r, c.fields[i], c.values[i]);
        click(w, "BitBtn2");
        EXPECT_NEAR(value(QStringLiteral("select first 1 mv from t_monthlog where seq1 = %1 order by id").arg(c.element))
                        .toDouble(), c.written, 1e-9);
        EXPECT_NEAR(month(1, c.element, c.month), c.kept, 1e-9);
        if (*c.total) {
            EXPECT_EQ(wg->cellText(r, wg->column(QStringLiteral("TTL")).index()), QLatin1String(c.total));
        }
        EXPECT_EQ(month(3, c.element, c.month), other);
        EXPECT_EQ(month(1, c.element, 4), april);
        EXPECT_EQ(month(1, 69, c.month), e69);
        click(w, "BitBtn4");
        EXPECT_FALSE(frmnewcap_simfty_wk.isOpen());
        EXPECT_EQ(formCtl<DataGrid>(f, "DBGridEh1")->cellText(rowOf(f->Query1, c.element), kJan + c.month - 1),
                  QLatin1String(c.shown));
    }
    // e4 kept its typed weeks; e9 went back to the calendar's; e80 = e9 x e4
    EXPECT_EQ(weeks(1, 4, 5), (QList<double>{320, 320, 320, 320, 320, 330}));
    EXPECT_EQ(weeks(1, 9, 5), (QList<double>{10, 60, 60, 60, 60, 10}));
    EXPECT_NEAR(month(1, 80, 5), 260 * 1930.0 / 6, 1e-6);
    EXPECT_TRUE(MessageService::records().isEmpty());
}

// The month period: only its months shown and its total in ttl1; From later
// than To shows no month and a total of 0. The period also reaches the
// procedure while the form is not reloaded by "OK".
TEST_F(SetupForms, MonthPeriodShowsAndTotals)
{
    Tfrmnewcap_simfty* f = openZb();
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    struct Case {
        int from, to;
        QStringList months;
        double ttl1;
        const char* shown;
    };
    const Case cases[] = {
        {5, 5, {"5"}, 260, "260.00"},
        {6, 5, {}, 0, "0.00"},
        {3, 5, {"3", "4", "5"}, 270 + 260 + 260, "790.00"},
        {1, 12, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, 3130, "3,130.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.from).arg(c.to).toStdString());
        typeSpin(f, "SpinEdit3", c.to);
        typeSpin(f, "SpinEdit2", c.from);
        EXPECT_EQ(visibleMonths(g), c.months);
        EXPECT_NEAR(value("select ttl1 from tbl_cap_ftyelements where tplant = 'ZB' and yr = 2027 and seq = 1 and seq1 = 9")
                        .toDouble(), c.ttl1, 1e-9);
        EXPECT_EQ(g->cellText(rowOf(f->Query1, 9), 4), QLatin1String(c.shown));
    }
}

// Edit buttons: every month of element 1, January of element 69 (the
// head-count form of the plant), none elsewhere and none in "SL+FJ"; the
// week buttons with the focus before the months do nothing.
TEST_F(SetupForms, EditButtonsByRow)
{
    Tfrmnewcap_simfty* f = openZb();
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    auto buttons = [&](int element) {
        QStringList out;
        const int r = rowOf(f->Query1, element);
        clickCell(g, r, 1);   // the button shows on the current row
        for (int m = 1; m <= 12; ++m)
            if (g->editButtonShown(r, kJan + m - 1))
                out << QString::number(m);
        return out;
    };
    struct Case {
        int element;
        QStringList months;
    };
    const Case cases[] = {
        {1, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
        {69, {"1"}},
        {4, {}},
        {9, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buttons(c.element), c.months) << c.element;

    clickButton(g, rowOf(f->Query1, 69), kJan);
    EXPECT_FALSE(frmnewcap_simfty_wk.isOpen());
    TForm* wf = FormRegistry::current(QStringLiteral("Tfrmnewcap_wf"));
    ASSERT_NE(wf, nullptr);
    EXPECT_EQ(formCtl<QComboBox>(wf, "ComboBox1")->currentText(), "ZB");
    wf->Close();
    settle();

    // focus on "Item(s)": Create, Review and Edit do nothing
    clickCell(g, rowOf(f->Query1, 1), 1);
    for (const char* b : {"BitBtn4", "BitBtn5", "BitBtn6"}) {
        click(f, b);
        EXPECT_FALSE(frmnewcap_simfty_wk.isOpen()) << b;
    }
    // focus on June: Review read-only, Edit editable
    clickCell(g, rowOf(f->Query1, 4), kJan + 5);
    click(f, "BitBtn5");
    ASSERT_TRUE(frmnewcap_simfty_wk.isOpen());
    EXPECT_EQ(frmnewcap_simfty_wk->Query1->FieldByName(QStringLiteral("m1"))->AsInteger(), 6);
    EXPECT_TRUE(formCtl<DataGrid>(frmnewcap_simfty_wk, "DBGridEh1")->isReadOnly());
    click(f, "BitBtn6");
    EXPECT_FALSE(formCtl<DataGrid>(frmnewcap_simfty_wk, "DBGridEh1")->isReadOnly());

    run("execute procedure sp_cap_updftyelements_new('SL', 2027, 1, 'Curr')");
    load(f, QStringLiteral("SL+FJ"));
    ASSERT_GT(f->Query1->RecordCount(), 0);
    for (int r = 0; r < f->Query1->RecordCount(); ++r) {
        clickCell(g, r, 1);
        for (int m = 1; m <= 12; ++m)
            EXPECT_FALSE(g->editButtonShown(r, kJan + m - 1)) << r;
    }
    // "Create" still asks for the weekly rows of "SL+FJ": an empty sheet
    click(frmnewcap_simfty_wk, "BitBtn4");
    clickCell(g, rowOf(f->Query1, 9), kJan + 2);
    const auto messages = MessageService::records().size();
    click(f, "BitBtn4");
    ASSERT_TRUE(frmnewcap_simfty_wk.isOpen());
    EXPECT_EQ(frmnewcap_simfty_wk->Query1->RecordCount(), 0);
    EXPECT_EQ(formCtl<UpperComboBox>(frmnewcap_simfty_wk, "ComboBox1")->currentText(), "SL+FJ");
    EXPECT_EQ(MessageService::records().size(), messages);
}

// "SL+FJ": the listed elements of SL and FJ summed per month, nothing rebuilt.
// Rows that must not count: another option, another plant, another year and
// an element not listed.
TEST_F(SetupForms, SlFjSumsBothPlants)
{
    const char* rows[] = {
        "'SL', 2027, 1, 7, 40000, 41000", "'FJ', 2027, 1, 7, 10000, 12000", "'SL', 2027, 1, 4, 300, 310",
        "'FJ', 2027, 1, 4, 100, 90",
        // must not count
        "'SL', 2027, 3, 7, 99999, 99999", "'KB', 2027, 1, 7, 88888, 88888", "'SL', 2028, 1, 7, 77777, 77777",
        "'SL', 2027, 1, 87, 70, 70",
    };
    for (const char* r : rows)
        run(QStringLiteral("insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, m1, m2) values (%1)").arg(QLatin1String(r)));
    Tfrmnewcap_simfty* f = openSetup();
    load(f, QStringLiteral("SL+FJ"));
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    struct Case {
        int element;
        const char* jan;
        const char* feb;
    };
    const Case cases[] = {{7, "50,000.00", "53,000.00"}, {4, "400.00", "400.00"}};
    for (const Case& c : cases) {
        const int r = rowOf(f->Query1, c.element);
        ASSERT_GE(r, 0) << c.element;
        EXPECT_EQ(g->cellText(r, kJan), QLatin1String(c.jan)) << c.element;
        EXPECT_EQ(g->cellText(r, kJan + 1), QLatin1String(c.feb)) << c.element;
    }
    EXPECT_EQ(rowOf(f->Query1, 87), -1);
    EXPECT_EQ(f->Query1->RecordCount(), 2);
    EXPECT_EQ(value("select count(*) from tbl_cap_ftyelements where tplant in ('SL', 'FJ') and yr = 2027").toInt(), 6);
    EXPECT_EQ(month(1, 7, 1, QStringLiteral("SL")), 40000);
    EXPECT_EQ(month(1, 7, 2, QStringLiteral("FJ")), 12000);
}

// The budget hub opens the setup (SL, this year; an open setup is switched
// back and brought forward without a reload); its two other buttons do nothing.
TEST_F(SetupForms, BudgetHubOpensTheSetup)
{
    auto* b = qobject_cast<Tfrmnewcap_budget*>(OpenCapacityBudget());
    ASSERT_NE(b, nullptr);
    settle();
    EXPECT_EQ(b->Caption(), "Capacity Planning - Budget");
    for (const char* dead : {"BitBtn2", "BitBtn3"}) {
        click(b, dead);
        EXPECT_FALSE(frmnewcap_simfty.isOpen()) << dead;
    }
    click(b, "BitBtn1");
    ASSERT_TRUE(frmnewcap_simfty.isOpen());
    Tfrmnewcap_simfty* f = frmnewcap_simfty.get();
    EXPECT_EQ(f->Caption(), "Factory Capacity - Setup on 4 Key Elements");
    load(f, QStringLiteral("ZB"));
    click(b, "BitBtn1");
    EXPECT_EQ(frmnewcap_simfty.get(), f);
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox1")->currentText(), "SL");
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->value(), QDate::currentDate().year());
    EXPECT_EQ(f->Query1->FieldByName(QStringLiteral("tplant"))->AsString(), "ZB");
    click(b, "BitBtn4");
    EXPECT_FALSE(frmnewcap_budget.isOpen());
    EXPECT_TRUE(MessageService::records().isEmpty());
}

// The hidden commands: the option names listed on entry, "Create Simulation
// Version" and the comparison of planning and actual SAH. A weekly form whose setup
// was closed first closes without reloading anything.
TEST_F(SetupForms, HiddenCommandsAndAClosedOpener)
{
    Tfrmnewcap_simfty* f = openZb();
    recompute(3, QStringLiteral("Other"));
    f->ComboBox2Enter();
    QStringList names;
    for (int i = 0; i < formCtl<QComboBox>(f, "ComboBox2")->count(); ++i)
        names << formCtl<QComboBox>(f, "ComboBox2")->itemText(i);
    names.sort();
    EXPECT_EQ(names, (QStringList{"Curr", "Other"}));
    formCtl<QPushButton>(f, "BitBtn1")->click();
    settle();
    // the new-option dialog opens with the next simulation name
    QWidget* dlg = FormRegistry::current(QStringLiteral("Tfrmnewcap_simfty1"));
    ASSERT_NE(dlg, nullptr);
    const QString name = formCtl<QLineEdit>(dlg, "Edit1")->text();
    EXPECT_TRUE(name.startsWith(QLatin1String("Simulation "))) << name.toStdString();
    // the comparison between planning and actual SAH previews hidden, for the current option
    QTemporaryDir pdfs;
    Report::setRedirectFolder(pdfs.path());
    Report::clearRedirectedFiles();
    formCtl<QPushButton>(f, "BitBtn3")->click();
    settle();
    ASSERT_TRUE(frmnewcap_newformats.isOpen());
    EXPECT_FALSE(frmnewcap_newformats->isVisible());
    bool numeric = false;
    formCtl<QLabel>(frmnewcap_newformats, "Label8")->text().toInt(&numeric);
    EXPECT_TRUE(numeric);
    EXPECT_EQ(Report::redirectedFiles().size(), 1);
    Report::setRedirectFolder(QString());
    frmnewcap_newformats->close();
    settle();

    Tfrmnewcap_simfty_wk* w = breakDown(f, 2);
    ASSERT_NE(w, nullptr);
    click(f, "BitBtn8");
    EXPECT_FALSE(frmnewcap_simfty.isOpen());
    click(w, "BitBtn4");
    EXPECT_FALSE(frmnewcap_simfty_wk.isOpen());
}
