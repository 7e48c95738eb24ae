// The factory simulation sheet on screen: views and their region rows, month
// headings, cells, the last version, preview, export and the actions.
#include "tests/capacity/simulation_fixture.h"
#include "tests/common/xlsxreader.h"

#include "app/rights/rights.h"
#include "app/session/session.h"
#include "capacity/balancing/Tfrmnewcap_simfty_wk.h"
#include "capacity/simprint/Tfrmnewcap_cprpt_option.h"
#include "capacity/simulation/simulationheadings.h"
#include "platform/ui/datagrid.h"

#include <QDate>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using simulationtest::SimulationForms;
using SimulationForm = SimulationForms;

namespace {
// Drives the simulation form as a user would: rows are written to the database, a factory or
// region, year and month period are typed, and a button or shortcut loads a view. Results are then
// read from the form's query, its labels and headings, and the tables behind it. The key of the
// first loaded record tells which plant or region was read, and is empty if nothing was loaded.
// The fixture clears year 2030 before each test, so tests using other years clear those
// themselves. Dialogs and messages are found through shared handles and the message service, so
// they are closed or cleared before a later check relies on them.
QString sheetKey(Tfrmnewcap_ftysimulation* f)
{
    return f->Query1->IsEmpty() ? QString() : f->Query1->FieldByName(QStringLiteral("tplant"))->AsString().trimmed();
}
QString label(QWidget* f, const char* name) { return formCtl<QLabel>(f, name)->text(); }
// Asks for the columns M1 to M12 in calendar order, so the result can be compared directly with a
// period: 4 to 6 gives "4", "5", "6".
QStringList shownMonths(GroupedGrid* v)
{
    QStringList out;
    for (int m = 1; m <= 12; ++m)
        if (v->columnShown(QStringLiteral("M%1").arg(m)))
            out << QString::number(m);
    return out;
}
} // namespace

// Which rows each view reads: the region procedure's key, or the plant after
// the year's rename; the month period shows its months only.
TEST_F(SimulationForm, ViewsReadTheirRegionOrPlant)
{
    // The fixture clears 2030 alone; rows left in these two years could decide which key a view
    // shows.
    exec("delete from tbl_cap_ftyelements where yr in (2014, 2016)");
    exec("delete from tbl_cap_ftyelements_slfj where yr in (2014, 2016)");
    // Each plant's value sits in its own decimal place, so a sum reveals its members: GG 4000 + RX
    // 50000 + SL 100 is 54100, and FJ by mistake would make it 54120.
    const struct {
        const char* f;
        double e7;
    } plants[] = {{"SL", 100}, {"FJ", 20}, {"GG", 4000}, {"RX", 50000}};
    for (const auto& p : plants)
        element(QLatin1String(p.f), -666, 7, 3, p.e7);
    Tfrmnewcap_ftysimulation* f = openSimulation();
    GroupedGrid* v = formCtl<GroupedGrid>(f, "cxView1");
    EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox1")->currentText(), "SL");
    EXPECT_FALSE(f->Query1->Active());   // nothing loaded on opening

    struct Case {
        const char* text;
        int year;
        Qt::Key shortcut;   // Qt::Key_unknown: "OK"
        // The box's text after loading, which can differ from what was typed: for 2014 the GUANGXI
        // label becomes "GG", while for 2016 it stays and reads the region GG+RX.
        const char* combo;
        const char* key;
        const char* label;
    } cases[] = {
        {"GUANGXI (GG+RX)", 2016, Qt::Key_unknown, "GUANGXI (GG+RX)", "GG+RX", "Current Status"},
        {"GUANGXI (GG+RX)", 2014, Qt::Key_unknown, "GG", "GG", "Current Status"},
        {"CHINA", 2030, Qt::Key_F12, "CHINA", "GG+RX+SL", "CP - Budget"},
        {"CHINA (SL+CS+GG+RX)", 2014, Qt::Key_B, "CHINA (SL+GG/RX)", "SL+FJ", "Balancing 2"},
    };
    for (const Case& c : cases) {
        choose(f, QLatin1String(c.text), c.year, 4, 6);
        if (c.shortcut == Qt::Key_unknown)
            click(f, "BitBtn9");
        else
            shortcut(f, c.shortcut);
        EXPECT_EQ(formCtl<UpperComboBox>(f, "ComboBox1")->currentText(), QLatin1String(c.combo)) << c.text;
        // Also proves that rows were loaded, since the helper returns an empty key for an empty
        // query.
        EXPECT_EQ(sheetKey(f), QLatin1String(c.key)) << c.text << c.year;
        EXPECT_EQ(label(f, "Label11"), QLatin1String(c.label)) << c.text;
        EXPECT_EQ(shownMonths(v), QStringList({"4", "5", "6"}));
    }
    // The budget of CHINA: GG, RX and SL summed, FJ not a member.
    choose(f, QStringLiteral("CHINA"), 2030, 3, 3);
    shortcut(f, Qt::Key_F12);
    EXPECT_EQ(sheetKey(f), "GG+RX+SL");
    EXPECT_EQ(value("m3", "GG+RX+SL", -666, 7), 54100);
    // With the period 3 to 3 the periodic total covers March alone, so it equals m3.
    EXPECT_EQ(value("ttl1", "GG+RX+SL", -666, 7), 54100);
    // The plants were given element 7 only, yet the region sheet must hold a row for each
    // catalogue element except the numbers listed here.
    EXPECT_EQ(f->Query1->RecordCount(),
              scalar("select count(*) from tbl_cap_element where seq1 not in (3,19,10,20,25,36,37,80,23,64,67,68,65,162,"
                     "170,171,172)")
                  .toInt());
    // A period from 7 to 3 hides every month.
    choose(f, QStringLiteral("CHINA"), 2030, 7, 3);
    shortcut(f, Qt::Key_F12);
    EXPECT_EQ(shownMonths(v), QStringList());
}

// Month titles: weeks, the plants' calendars and states by the view's family;
// total titles by the period.
TEST_F(SimulationForm, HeadingsByFamily)
{
    // Each year needs its own weeks, calendar and states, because the headings are looked up by
    // year; leftovers would change the expected texts.
    for (int y : {2012, 2015, 2030}) {
        exec(QStringLiteral("delete from tbl_cap_wkno_new where yr = %1").arg(y));
        // Together with the next row this gives January the weeks 1 and 5, shown as "wk1-5". No
        // other month gets weeks, which is why February keeps its plain title.
        exec(QStringLiteral("insert into tbl_cap_wkno_new (yr, m1, wkno) values (%1, 1, 1)").arg(y));
        exec(QStringLiteral("insert into tbl_cap_wkno_new (yr, m1, wkno) values (%1, 1, 5)").arg(y));
        exec(QStringLiteral("delete from tbl_cap_sb where yr = %1").arg(y));
        exec(QStringLiteral("delete from tbl_cap_optc_new where yr = %1").arg(y));
        exec(QStringLiteral("delete from tbl_cap_optc where yr = %1").arg(y));
        exec(QStringLiteral("delete from tbl_cap_ftyelements where yr = %1").arg(y));
        exec(QStringLiteral("delete from tbl_cap_ftyelements_slfj where yr = %1").arg(y));
        sheet("SL", -666, y);
    }
    // The descriptions turn a calendar's option code into hours: SL's code 2 finds "60 hours" and
    // the heading shows "T 60".
    exec("delete from tplant_wk52_des where tplant in ('SL', 'KB', 'ZQ')");
    exec("insert into tplant_wk52_des (tplant, optc, des) values ('SL', 2, '60 hours')");
    exec("insert into tplant_wk52_des (tplant, optc, des) values ('KB', 3, '48 hours')");
    exec("insert into tplant_wk52_des (tplant, optc, des) values ('ZQ', 2, '55 hours')");
    // Code 2 for January leads through SL's description to the 60 in both CHINA headings.
    for (int y : {2012, 2015})
        exec(QStringLiteral("insert into tbl_cap_optc_new (tplant, yr, m1, seq, opt_c) values ('SL', %1, 1, 999, 2)").arg(y));
    // The state is split at the dash: "Cfm" appears in capitals on one line and "005" on the next.
    // GG's 001 in the row below does not show up in the 2012 CHINA heading, which expects
    // "005+NA".
    exec("insert into tbl_cap_sb (tplant, yr, sb1) values ('SL', 2012, 'Cfm-005')");
    exec("insert into tbl_cap_sb (tplant, yr, sb1) values ('GG', 2012, 'Cfm-001')");
    exec("insert into tbl_cap_sb (tplant, yr, sb1) values ('SL', 2015, 'Cfm-007')");
    // THAI: KB's state leads, KBC's code as it stands, then KB's calendar.
    sheet("KB", -666);
    exec("insert into tbl_cap_sb (tplant, yr, sb1) values ('KB', 2030, 'lck-003')");
    exec("insert into tbl_cap_sb (tplant, yr, sb1) values ('KBC', 2030, 'Setup')");
    // THAI's hours come from this older calendar table, not from tbl_cap_optc_new: code 3 of KB
    // finds "48 hours" and gives "T 48".
    exec("insert into tbl_cap_optc (tplant, yr, m1, opt_c) values ('KB', 2030, 1, 3)");
    // One plant: only the current balancing's calendar row counts.
    sheet("ZQ", 999);
    // Code 1 has no description for ZQ, so the expected heading says "T 0". If the row with
    // current_bal 0 below were used, code 2 would give "T 55".
    exec("insert into tbl_cap_optc_new (tplant, yr, m1, seq, opt_c, current_bal) values ('ZQ', 2030, 1, 3, 1, 1)");
    exec("insert into tbl_cap_optc_new (tplant, yr, m1, seq, opt_c, current_bal) values ('ZQ', 2030, 1, 4, 2, 0)");
    exec("insert into tbl_cap_sb (tplant, yr, sb1) values ('ZQ', 2030, 'Cfm-004')");

    Tfrmnewcap_ftysimulation* f = openSimulation();
    GroupedGrid* v = formCtl<GroupedGrid>(f, "cxView1");
    struct Case {
        const char* text;
        int year;
        Qt::Key shortcut;
        // The full January title, with its line breaks and the blanks before them; the comparison
        // is exact.
        const char* jan;
    } cases[] = {
        {"CHINA", 2012, Qt::Key_F12, "Jan (wk1-5) \n T 60\nCFM\n005+NA"},
        {"CHINA (SL+GG+RX)", 2015, Qt::Key_F12, "Jan (wk1-5) \n T 60\nCFM+CFM+CFM+CFM\n007"},
        {"THAI (KBT+KBC)", 2030, Qt::Key_F12, "Jan (wk1-5) \nLCK\n003+Setup\n T 48"},
        {"ZQ", 2030, Qt::Key_unknown, "Jan (wk1-5) \n T 0\nCFM 004"},
    };
    for (const Case& c : cases) {
        // The period 1 to 3 sets the "(3 months)" of the periodic title, while the yearly title
        // stays at 12 months.
        choose(f, QLatin1String(c.text), c.year, 1, 3);
        if (c.shortcut == Qt::Key_unknown)
            click(f, "BitBtn9");
        else
            shortcut(f, c.shortcut);
        EXPECT_EQ(v->columnTitle(QStringLiteral("M1")), QLatin1String(c.jan)) << c.text;
        EXPECT_EQ(v->columnTitle(QStringLiteral("M2")), "Feb") << c.text;   // no weeks: the title stays
        EXPECT_EQ(v->columnTitle(QStringLiteral("TTL")), "Yearly Total\n(12 months)");
        EXPECT_EQ(v->columnTitle(QStringLiteral("TTL1")), "Periodic Total\n(3 months)");
    }
    EXPECT_EQ(f->sbcode(QStringLiteral("Chn")), "CHO");
    // A code without a description gives "0" rather than an empty text; code 2 finds "55 hours"
    // and keeps the number only.
    EXPECT_EQ(f->wrkhrs(QStringLiteral("ZQ"), 9), "0");
    EXPECT_EQ(f->wrkhrs(QStringLiteral("ZQ"), 2), "55");
    // The headings of a CHINA view on screen.
    choose(f, QStringLiteral("CHINA (SL+GG+RX)"), 2015, 1, 3);
    shortcut(f, Qt::Key_F12);
    f->resize(1400, 700);
    UiTestUtil::screenshot(f, QStringLiteral("simulation_china_headings"));
}

// Month texts: element 95's dates, two decimals, zero and null blank.
TEST(SimulationCells, MonthText)
{
    // For element 95 the number is read as two digits each of year, month and day: 270315 becomes
    // 2027/03/15. 55 makes no such date and falls back to two decimals, as for the other elements.
    const struct {
        int e;
        // A default QVariant stands for a null field, which must come out blank just like zero.
        QVariant m;
        const char* text;
    } cases[] = {
        {95, 270315, "2027/03/15"}, {95, 0, ""}, {95, 55, "55.00"}, {7, -1234.5, "-1,234.50"},
        {7, 0, ""},                 {7, QVariant(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tfrmnewcap_ftysimulation::monthText(c.e, c.m), QLatin1String(c.text)) << c.e << " " << c.m.toString().toStdString();
}

// Cell colours: rows by element, element 7 by the next month, 34/35/75 by
// the sign of the reference row of the same option.
TEST_F(SimulationForm, CellsColouredByElementAndReference)
{
    sheet("ZQ", -666);
    // Element 7 compares each month with the one after it: 10 before 12 is green, 12 before 12 is
    // black, 12 before 5 is red. December has no following month and gets no colour.
    exec("update tbl_cap_ftyelements set m1 = 10, m2 = 12, m3 = 12, m4 = 5 where tplant = 'ZQ' and seq1 = 7");
    // Here the sign decides: -2 is red, 3 is green, the untouched zero in M5 is black, and the
    // total of 1 is green.
    exec("update tbl_cap_ftyelements set m1 = -2, m2 = 3, ttl = 1 where tplant = 'ZQ' and seq1 = 35");
    // the same element of another option and plant must not count
    sheet("ZQ", 999);
    // Signs opposite to those of the budget rows: if this option were taken as the reference, M1
    // would turn green and M2 red.
    exec("update tbl_cap_ftyelements set m1 = 5, m2 = -5 where tplant = 'ZQ' and seq = 999 and seq1 = 35");
    // Same option but another plant, with a positive January, so a reference lookup that ignored
    // the plant could turn M1 green.
    sheet("ZR", -666);
    exec("update tbl_cap_ftyelements set m1 = 5 where tplant = 'ZR' and seq1 = 35");
    Tfrmnewcap_ftysimulation* f = openSimulation();
    choose(f, QStringLiteral("ZQ"), 2030);
    shortcut(f, Qt::Key_F12);
    GroupedGrid* v = formCtl<GroupedGrid>(f, "cxView1");
    const QColor green(0, 128, 0), red(255, 0, 0), black(0, 0, 0);
    // An invalid QColor as the expected value means that the cell supplies no foreground colour at
    // all.
    struct Case {
        int e;
        const char* field;
        QColor fg;
    } cases[] = {
        {7, "M1", green}, {7, "M2", black}, {7, "M3", red}, {7, "M12", QColor()},
        {35, "M1", red},  {35, "M2", green}, {35, "M5", black}, {35, "TTL", green},
    };
    for (const Case& c : cases) {
        // The rows lie below group levels, so the cell is searched by element number; an invalid
        // index means the element is not in the view, and the test stops before reading from it.
        const QModelIndex i = cellOf(v, c.e, QLatin1String(c.field));
        ASSERT_TRUE(i.isValid()) << c.e;
        EXPECT_EQ(i.data(Qt::ForegroundRole).value<QColor>(), c.fg) << c.e << c.field;
    }
    EXPECT_EQ(cellOf(v, 7, "M1").data().toString(), "10.00");
    // May of element 7 was left at zero, and zero is shown as a blank cell, not as "0.00".
    EXPECT_EQ(cellOf(v, 7, "M5").data().toString(), "");
    EXPECT_EQ(cellOf(v, 7, "SDESC1").data(Qt::BackgroundRole).value<QColor>(), QColor(251, 252, 205));
    EXPECT_EQ(cellOf(v, 35, "SDESC1").data(Qt::BackgroundRole).value<QColor>(), QColor(242, 219, 239));
    EXPECT_TRUE(cellOf(v, 35, "M1").data(Qt::FontRole).value<QFont>().bold());
}

// Saving copies the current status under the label's key; viewing reads it
// back with who saved it.
TEST_F(SimulationForm, LastVersionSavedAndViewedUnderTheKey)
{
    // The sheet supplies all the elements at zero, and the next call overwrites the one for
    // element 7, because it updates on a matching plant, year, option and element.
    sheet("SL", 999);
    element("SL", 999, 7, 3, 41000);
    // Region sheets live in their own table, with the members joined by plus signs as the key. The
    // value is set directly and is not the sum of the plants here, so the copy can be recognised.
    sheet("SL+FJ+KB", 999, 2030, "tbl_cap_ftyelements_slfj");
    exec("update tbl_cap_ftyelements_slfj set m3 = 41705 where tplant = 'SL+FJ+KB' and seq1 = 7");
    sheet("KB", 999);
    exec("update tbl_cap_ftyelements set m3 = 700 where tplant = 'KB' and seq = 999 and seq1 = 7");
    // Set before the form opens, so that the saving, the last-version record and the expected text
    // below all use the same user.
    CurrentSession().userId = QStringLiteral("TSIM");
    Tfrmnewcap_ftysimulation* f = openSimulation();
    // The time is part of the expected text but is always zero, so the label depends on user and
    // date only.
    const QString saved = QStringLiteral("Saved by: %1  at: %2 00:00:00")
                              .arg(CurrentUserId(), QDate::currentDate().toString(QStringLiteral("yy/MM/dd")));
    struct Case {
        const char* text;
        // What the label stands for in the tables: GROUP is kept as SL+FJ+KB, while THAI is kept
        // as the single plant KB, and therefore in the plants' table.
        const char* key;
        const char* table;
        double e7;
        const char* shot;
    } cases[] = {
        {"SL", "SL", "tbl_cap_ftyelements", 41000, ""},
        {"GROUP", "SL+FJ+KB", "tbl_cap_ftyelements_slfj", 41705, "simulation_last_version_group"},
        {"THAI (KBT+KBC)", "KB", "tbl_cap_ftyelements", 700, "simulation_last_version_thai"},
    };
    for (const Case& c : cases) {
        choose(f, QLatin1String(c.text), 2030, 1, 12);
        click(f, "BitBtn13");
        EXPECT_EQ(MessageService::last().text, "Last version saved!");
        // Saving copies option 999 to option -1 in the same table and under the same key, so March
        // of element 7 must carry over unchanged.
        EXPECT_EQ(value("m3", QLatin1String(c.key), -1, 7, 2030, QLatin1String(c.table)), c.e7) << c.text;
        // Exactly one record per key, holding option -1 and the user who saved.
        EXPECT_EQ(rows(QStringLiteral("select tplant, seq, usr from tbl_cap_lastversion where yr = 2030 and tplant = '%1'")
                           .arg(QLatin1String(c.key))),
                  QStringList({QStringLiteral("%1|-1|%2").arg(QLatin1String(c.key), CurrentUserId())}));
        // The view must load option -1, not the current status it was copied from; key and values
        // are the same in both, so the option number is checked too.
        click(f, "BitBtn14");
        EXPECT_EQ(sheetKey(f), QLatin1String(c.key)) << c.text;
        EXPECT_EQ(f->Query1->FieldByName(QStringLiteral("seq"))->AsInteger(), -1);
        EXPECT_EQ(label(f, "Label11"), "Last Version");
        EXPECT_TRUE(formCtl<QLabel>(f, "lbluser")->isVisible());
        EXPECT_EQ(label(f, "lbluser"), saved);
        // The period runs from 1 to 12 and March is the sole month with a value, so the periodic
        // total equals it.
        EXPECT_EQ(value("ttl1", QLatin1String(c.key), -1, 7, 2030, QLatin1String(c.table)), c.e7) << c.text;
        // An empty name means no screenshot for this case.
        if (*c.shot) {
            f->resize(1400, 700);
            formCtl<QPushButton>(f, "BitBtn10")->click();
            UiTestUtil::screenshot(f, QLatin1String(c.shot));
        }
    }
    // A label without a current status saves nothing and says so.
    choose(f, QStringLiteral("OFF-SHORE (CG)"), 2030);
    click(f, "BitBtn13");
    EXPECT_EQ(MessageService::last().text, "Can not save!");
    // Refusing to save must also leave no last-version record behind, or viewing it later would
    // find a version without rows.
    EXPECT_EQ(rows("select count(*) from tbl_cap_lastversion where tplant = 'CG'"), QStringList({"0"}));
    // "OK" hides the saved line again; a version never saved says so.
    click(f, "BitBtn9");
    EXPECT_FALSE(formCtl<QLabel>(f, "lbluser")->isVisible());
    choose(f, QStringLiteral("OFF-SHORE (CG)"), 2030);
    // A failed view leaves the form as "OK" left it: the saved line stays hidden and the label
    // still says "Current Status".
    click(f, "BitBtn14");
    EXPECT_EQ(MessageService::last().text, "There is not record for last version!");
    EXPECT_FALSE(formCtl<QLabel>(f, "lbluser")->isVisible());
    EXPECT_EQ(label(f, "Label11"), "Current Status");
}

// Preview refuses more than nine months and otherwise asks for the report
// option dialog; export writes the grouped rows with the groups collapsed.
TEST_F(SimulationForm, PreviewAndExport)
{
    sheet("ZQ", -666);
    exec("update tbl_cap_ftyelements set m4 = 1234.5 where tplant = 'ZQ' and seq1 = 7");
    Tfrmnewcap_ftysimulation* f = openSimulation();
    // The click comes before any view is loaded and must pass silently, without a message.
    click(f, "BitBtn18");   // nothing loaded: nothing
    EXPECT_EQ(MessageService::count(), 0);
    // March to December is 12 - 3 + 1 = 10 months, one more than the report takes. April to
    // December below is nine and goes through.
    choose(f, QStringLiteral("ZQ"), 2030, 3, 12);
    shortcut(f, Qt::Key_F12);
    click(f, "BitBtn18");
    EXPECT_EQ(MessageService::last().text, "Report can not show data more than 9 months!");
    choose(f, QStringLiteral("ZQ"), 2030, 4, 12);
    // The view is loaded again after the new period is typed, so that the preview works on the
    // nine months.
    shortcut(f, Qt::Key_F12);
    click(f, "BitBtn18");
    // Stops the test if the dialog did not open, since the next lines read labels on it.
    ASSERT_TRUE(frmnewcap_cprpt_option.isOpen());
    EXPECT_EQ(formCtl<QLabel>(frmnewcap_cprpt_option, "Label8")->text(), "SIMULATION");
    EXPECT_EQ(formCtl<QLabel>(frmnewcap_cprpt_option, "Label1")->text(), "CURRENT");
    frmnewcap_cprpt_option->Close();
    settle();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sim.xls"));
    // The name is given with .xls, but the file is written as .xlsx, hence the extra "x" when it
    // is read back.
    ASSERT_TRUE(f->exportTo(path));
    XlsxReadBack x;
    ASSERT_TRUE(x.load(path + QLatin1Char('x')));
    EXPECT_EQ(x.text("A1"), "Item(s) Description");
    EXPECT_TRUE(x.text("A2").startsWith(QLatin1String("Group : "))) << x.text("A2").toStdString();
    // Every record once, below its three group levels, hidden.
    const int records = f->Query1->RecordCount();
    // Group rows sit on the outline levels above, so counting level 3 in the sheet's XML counts
    // the records; a lost or repeated record would change the number.
    EXPECT_EQ(x.sheetXml.count(QLatin1String("outlineLevel=\"3\"")), records);
    EXPECT_TRUE(x.sheetXml.contains(QLatin1String("hidden=\"1\"")));
    bool found = false;
    // The cell's position depends on the grouping, so all cells are searched. The text is the
    // plain number 1234.5, not the "1,234.50" of the screen.
    for (auto it = x.cells.cbegin(); it != x.cells.cend(); ++it)
        found = found || it.value().text == QLatin1String("1234.5");
    EXPECT_TRUE(found);
}

// The first-choice modes, the weekly breakdown of element 1's months, the
// next balancing name and the review opening.
TEST_F(SimulationForm, Actions)
{
    exec("insert into tblline (pline, tplant, tshop, lactive) values ('T9Q1', 'ZQ', 'ZQ1', 1)");
    Tfrmnewcap_ftysimulation* f = openSimulation();
    EXPECT_TRUE(formCtl<QPushButton>(f, "BitBtn4")->isVisible());
    EXPECT_TRUE(formCtl<QPushButton>(f, "BitBtn6")->isVisible());
    // Since the button is disabled, the next balancing further down is started by calling its
    // handler.
    EXPECT_FALSE(formCtl<QPushButton>(f, "BitBtn1")->isEnabled());
    EXPECT_EQ(f->Caption(), "Factory Capacity - BAL Confirmation");
    // No sheet was written for ZQ, yet the view must come up with rows: the search for element 1
    // below fails otherwise.
    choose(f, QStringLiteral("ZQ"), 2030);
    click(f, "BitBtn9");

    // Element 1's March button: the week rows of option 999, the weekly form.
    DataGrid* g = formCtl<DataGrid>(f, "DBGridEh1");
    const int c = f->Query1->FieldByName(QStringLiteral("seq1"))->Index();
    int r1 = -1, r4 = -1;
    for (int r = 0; r < f->Query1->RecordCount(); ++r) {
        if (f->Query1->valueAt(r, c).toInt() == 1)
            r1 = r;
        if (f->Query1->valueAt(r, c).toInt() == 4)
            r4 = r;
    }
    ASSERT_GE(r1, 0);
    // Months are counted from January at offset 0, so March is offset 2.
    const int mar = Tfrmnewcap_ftysimulation::kFirstMonthColumn + 2;
    // Element 1 offers an edit button in all twelve months; element 4 stands for a row without
    // them.
    for (int m = 0; m < 12; ++m) {
        EXPECT_TRUE(g->editButtonShown(r1, Tfrmnewcap_ftysimulation::kFirstMonthColumn + m));
        EXPECT_FALSE(g->editButtonShown(r4, Tfrmnewcap_ftysimulation::kFirstMonthColumn + m));
    }
    // The row is scrolled into view first, as its rectangle would otherwise lie outside the
    // visible area and the click would miss.
    auto cell = [&](int row, int col) {
        g->scrollTo(g->model()->index(row, col));
        return g->visualRect(g->model()->index(row, col));
    };
    // Takes two clicks, the first on the cell itself and the second on its edit button. The
    // rectangle is worked out anew for the second, because the first may scroll the grid.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell(r1, mar).center());
    settle();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->editButtonRect(cell(r1, mar)).center());
    settle();
    ASSERT_TRUE(frmnewcap_simfty_wk.isOpen());
    EXPECT_EQ(frmnewcap_simfty_wk->Caption(), "Factory Capacity - BAL Confirmation by week");
    EXPECT_EQ(formCtl<QLabel>(frmnewcap_simfty_wk.get(), "Label5")->text(), "Simulation");
    // In the weekly table m1 holds the month number, unlike in the yearly sheet where it is
    // January's value; m1 = 3 therefore selects the weeks of March.
    EXPECT_GT(scalar("select count(*) from tbl_cap_ftyelements_wk where tplant = 'ZQ' and yr = 2030 and seq = 999 and m1 = 3")
                  .toInt(),
              0);
    frmnewcap_simfty_wk->Close();
    settle();
    EXPECT_EQ(sheetKey(f), "ZQ");   // reloaded: every option of the plant and year

    // First-choice modes; nothing for the summed codes.
    struct Mode {
        const char* button;
        const char* caption;
        const char* save;
        // Whether Label4 is expected to be visible; both modes here hide it.
        bool options;
    } modes[] = {
        {"BitBtn4", "Confirm by ZIDE with Factory", "Confirmed and Save", false},
        {"BitBtn6", "Lock", "Locked and Save", false},
    };
    for (const Mode& m : modes) {
        click(f, m.button);
        TForm* fc = FormRegistry::current(QStringLiteral("Tfrmnewcap_1stchoice"));
        ASSERT_NE(fc, nullptr);
        EXPECT_EQ(fc->Caption(), QLatin1String(m.caption));
        EXPECT_EQ(formCtl<QPushButton>(fc, "BitBtn4")->text(), QLatin1String(m.save));
        EXPECT_EQ(formCtl<QLabel>(fc, "Label4")->isVisible(), m.options);
        // The dialog starts with the current month, whatever period the sheet shows.
        EXPECT_EQ(formCtl<SpinEdit>(fc, "SpinEdit1")->value(), QDate::currentDate().month());
        // Each dialog is closed before the next step, as the registry is asked again for the same
        // class and a dialog left open would be found instead.
        fc->Close();
        settle();
    }
    // SL+FJ is a sum of plants, for which there is no first choice to make, so the button must
    // open nothing.
    typeOver(formCtl<UpperComboBox>(f, "ComboBox1"), QStringLiteral("SL+FJ"));
    click(f, "BitBtn6");
    EXPECT_EQ(FormRegistry::current(QStringLiteral("Tfrmnewcap_1stchoice")), nullptr);

    // "Create Balancing" (hidden by both openers): the highest option below 999.
    struct Next {
        const char* plant;
        // ZQ has the options 3 and 7 and gets "Balancing 7", the highest number itself and not the
        // one after it. ZR has no options and starts at 1.
        const char* name;
    } next[] = {{"ZQ", "Balancing 7"}, {"ZR", "Balancing 1"}};
    sheet("ZQ", 3);
    sheet("ZQ", 7);
    for (const Next& n : next) {
        typeOver(formCtl<UpperComboBox>(f, "ComboBox1"), QLatin1String(n.plant));
        // The handler is called directly because a mouse click on a disabled button has no effect.
        f->BitBtn1Click();
        settle();
        TForm* s1 = FormRegistry::current(QStringLiteral("Tfrmnewcap_simfty1"));
        ASSERT_NE(s1, nullptr);
        EXPECT_EQ(formCtl<QLineEdit>(s1, "Edit1")->text(), QLatin1String(n.name));
    }
}

// The launcher's review opening: caption and buttons.
TEST_F(SimulationForm, ReviewOpening)
{
    Tfrmnewcap_ftysimulation* f = openSimulation(SimulationMode::ReviewBalancing);
    EXPECT_EQ(f->Caption(), "Capacity Planning - Review Balancing");
    // The review is for looking only at the balancing, so the four buttons are hidden; BitBtn5 is
    // also expected to be disabled.
    for (const char* b : {"BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"})
        EXPECT_FALSE(formCtl<QPushButton>(f, b)->isVisible()) << b;
    EXPECT_FALSE(formCtl<QPushButton>(f, "BitBtn5")->isEnabled());
    // The review starts on the whole current year, months 1 to 12.
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit1")->value(), QDate::currentDate().year());
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit2")->value(), 1);
    EXPECT_EQ(formCtl<SpinEdit>(f, "SpinEdit3")->value(), 12);
}

// After weekly edits: the option of the hidden option box (none: every
// option of the plant and year), the region codes through the selection
// routine; the option list; Balancing 3 and the GUANGDONG views.
TEST_F(SimulationForm, RefreshOptionListAndMoreViews)
{
    // The sheets get the descriptions S1, S3 and S999. Option 3 is renamed below, and option 1 is
    // listed as "Default" and not as S1.
    for (int s : {1, 3, 999})
        sheet("ZQ", s);
    exec("update tbl_cap_ftyelements set sdesc = 'Balancing 3' where tplant = 'ZQ' and seq = 3");
    Tfrmnewcap_ftysimulation* f = openSimulation();
    choose(f, QStringLiteral("ZQ"), 2030);
    click(f, "BitBtn9");
    // Fills the option list, which is otherwise filled on entering the box.
    f->ComboBox2Enter();
    auto* cb2 = formCtl<UpperComboBox>(f, "ComboBox2");
    QStringList items;
    for (int i = 0; i < cb2->count(); ++i)
        items << cb2->itemText(i);
    // Sorted because the test fixes which entries the list has, not their order.
    items.sort();
    EXPECT_EQ(items, QStringList({"Balancing 3", "Default", "S999"}));
    // Collects each option number once from the loaded records, in text order, to show which
    // options a reload brought in.
    auto options = [&] {
        QStringList out;
        const int c = f->Query1->FieldByName(QStringLiteral("seq"))->Index();
        for (int r = 0; r < f->Query1->RecordCount(); ++r)
            if (!out.contains(f->Query1->valueAt(r, c).toString()))
                out << f->Query1->valueAt(r, c).toString();
        out.sort();
        return out;
    };
    const struct {
        const char* option;
        QStringList seqs;
    } cases[] = {{"Balancing 3", {"3"}}, {"Default", {"1"}}, {"", {"1", "3", "999"}}};
    for (const auto& c : cases) {
        // Setting the text is enough to reload. "Balancing 3" leads back to option 3 and "Default"
        // to option 1, while an empty text drops the filter and brings all three.
        cb2->setText(QLatin1String(c.option));
        settle();
        EXPECT_EQ(options(), c.seqs) << c.option;
    }
    // Ends the filter of the option box: of the options 1, 3 and 999 just the current status
    // remains loaded.
    f->ComboBox1Change();   // a plant: its current status
    EXPECT_EQ(options(), QStringList({"999"}));

    // Balancing 3 of the plant, the GUANGDONG budget.
    choose(f, QStringLiteral("ZQ"), 2030);
    shortcut(f, Qt::Key_C);
    EXPECT_EQ(label(f, "Label11"), "Balancing 3");
    // With the next row this gives the region a February of 30 + 12 = 42 for element 7.
    element("SL", -666, 7, 2, 30);
    element("CS", -666, 7, 2, 12);
    choose(f, QStringLiteral("GUANGDONG (SL+CS)"), 2030);
    shortcut(f, Qt::Key_F12);
    EXPECT_EQ(sheetKey(f), "SL+CS");
    EXPECT_EQ(value("m2", "SL+CS", -666, 7), 42);
    // The summed codes reload through the selection routine: SL+FJ's rows.
    typeOver(formCtl<UpperComboBox>(f, "ComboBox1"), QStringLiteral("SL+FJ"));
    // "X" names no option, yet the rows still load: for a summed code the text triggers the reload
    // but does not filter it.
    cb2->setText(QStringLiteral("X"));
    settle();
    EXPECT_EQ(sheetKey(f), "SL+FJ");
    EXPECT_EQ(f->shownKey(), "SL+FJ");
    choose(f, QStringLiteral("GUANGDONG (SL+CS)"), 2030);
    // The same label as before, now through "OK": the key stays SL+CS and the view changes from
    // the budget to the current status.
    click(f, "BitBtn9");
    EXPECT_EQ(sheetKey(f), "SL+CS");
    EXPECT_EQ(label(f, "Label11"), "Current Status");
}

// The label box holds the longest region label (20 characters); a label
// reaches the plant arguments (ten characters) only when it names a plant:
// a region's option list and a longer typed label load without error.
TEST_F(SimulationForm, LabelReachesPlantArgumentsAsAPlant)
{
    sheet("ZQ", 999);
    Tfrmnewcap_ftysimulation* f = openSimulation();
    auto* cb = formCtl<UpperComboBox>(f, "ComboBox1");
    auto* cb2 = formCtl<UpperComboBox>(f, "ComboBox2");
    const struct {
        const char* typed;
        // The box cuts the text at 20 characters: the third case types 21 and loses the last one.
        const char* kept;
        QStringList options;   // the option list on entering the option box
        // Works as a switch, not as an exact count: 1 expects some rows, 0 expects none and -1
        // leaves it unchecked.
        int rows;              // rows of the loaded current status
    } cases[] = {
        {"ZQ", "ZQ", {"Default", "S999"}, 1},
        {"CHINA (SL+GG+RX)", "CHINA (SL+GG+RX)", {"Default"}, -1},
        {"ZQ3456789012345678901", "ZQ345678901234567890", {"Default"}, 0},
        {"ZQ34567890", "ZQ34567890", {"Default"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        choose(f, QLatin1String(c.typed), 2030);
        EXPECT_EQ(cb->currentText(), QLatin1String(c.kept));
        // Clears what typing may have left, so the two counts below cover loading and the option
        // list alone.
        MessageService::clear();
        click(f, "BitBtn9");
        EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
        if (c.rows == 0) {
            EXPECT_TRUE(f->Query1->IsEmpty());
        } else if (c.rows > 0) {
            EXPECT_FALSE(f->Query1->IsEmpty());
        }
        guarded(f, [&] { f->ComboBox2Enter(); });   // entering the option box
        QStringList items;
        for (int i = 0; i < cb2->count(); ++i)
            items << cb2->itemText(i);
        items.sort();
        // "Default" is offered even where no rows exist. S999 appears for ZQ only, the one label
        // here that names a plant with a sheet; the ten-character label fits the argument but
        // finds nothing.
        EXPECT_EQ(items, c.options);
        EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
    }
}
