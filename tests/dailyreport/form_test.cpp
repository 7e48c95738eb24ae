// The selection form: a fresh form, its group boxes, the workshop and line
// look-ups, and the flow titles of the line reports.
#include "tests/dailyreport/dailyfixture.h"

#include "transit/lwo/flowstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QWindow>

namespace dailytest {
namespace {

// All 34 report boxes, without the six group boxes opt1 to opt6. A box missing here would go
// unnoticed by the counts below.
const QStringList kReportBoxes{"fo01", "fo02", "fo03", "fo04", "fo05", "fo06", "fo07", "fo08", "fo09", "wo01", "wo02",
                               "wo03", "wo04", "wo05", "wo06", "wo07", "wo08", "wo09", "lo01", "lo02", "lo03", "lo04",
                               "lo05", "of01", "of02", "of03", "of04", "of05", "of06", "ow01", "ow02", "mo01", "mo02",
                               "mo03"};

// The result follows the order of kReportBoxes and not the order of ticking, so it can be compared
// with a fixed list.
QStringList tickedBoxes(Tfrmdailyreport1* f)
{
    QStringList t;
    for (const QString& b : kReportBoxes)
        if (f->ticked(b)) t << b;
    return t;
}

TEST_F(DailyTest, FreshFormTicksThirtyOneReports)
{
    Tfrmdailyreport1* f = openForm();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->formStyle(), FormStyle::StayOnTop);
    EXPECT_FALSE(f->isMaximized());
    EXPECT_EQ(f->Caption(), "Daily Operation Report (Top Management)");
    for (const char* c : {"ComboBox1", "ComboBox2", "Edit1"}) EXPECT_EQ(formCtl<QComboBox>(f, c)->currentText(), "") << c;
    EXPECT_EQ(formCtl<DateEdit>(f, "DateEdit1")->Date(), QDate::currentDate().addDays(-2));
    QStringList off{"fo01", "fo03", "fo06"};
    // 34 boxes less the three that are off and disabled leave 31.
    EXPECT_EQ(tickedBoxes(f).size(), 31);
    for (const QString& b : off) {
        EXPECT_FALSE(f->ticked(b));
        EXPECT_FALSE(f->box(b)->isEnabled());
    }
    EXPECT_FALSE(formCtl<QLabel>(f, "Label5")->isVisible());   // beside fo02
    EXPECT_TRUE(formCtl<QLabel>(f, "Label4")->isVisible());
}

TEST_F(DailyTest, GroupBoxesTickTheirReports)
{
    Tfrmdailyreport1* f = openForm();
    QCheckBox* factory = f->box("opt1");
    // Clicks near the left edge, where the check mark is drawn, because a click further right may
    // miss the active part of a wide box.
    auto click = [](QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
    // The group starts out ticked, so the first click clears its reports and the second ticks them
    // again. The disabled fo01, fo03 and fo06 are left out of both checks.
    click(factory);
    for (const char* b : {"fo02", "fo04", "fo05", "fo07", "fo08", "fo09"}) EXPECT_FALSE(f->ticked(b)) << b;
    click(factory);
    for (const char* b : {"fo02", "fo04", "fo05", "fo07", "fo08", "fo09"}) EXPECT_TRUE(f->ticked(b)) << b;
    // the workshop group ticked again while one of its reports is ticked: the others stay off
    QCheckBox* workshop = f->box("opt2");
    // This click clears the group with its reports, wo05 is then ticked on its own, and the next
    // click ticks the group while one report is on.
    click(workshop);
    click(f->box("wo05"));
    click(workshop);
    EXPECT_TRUE(workshop->isChecked());
    QStringList ws;
    for (const QString& b : tickedBoxes(f))
        if (b.startsWith("wo")) ws << b;
    EXPECT_EQ(ws, QStringList{"wo05"});
    // a report box leaves its group box as it is
    click(f->box("mo01"));
    EXPECT_TRUE(f->box("opt6")->isChecked());
}

struct LookUpCase {
    const char* typed;
    const char* workshop;    // workshop and line texts afterwards
    const char* line;
};

TEST_F(DailyTest, FactoryLookUpsAndPresets)
{
    // two plants' lines; a line without workshop and one without code do not count
    const char* const lines[][3] = {{"ZS01", "SL", "ZS1"}, {"ZS02", "SL", "ZS2"}, {"ZK01", "KB", "ZK1"},
                                    {"ZK02", "KB", ""},    {"", "KB", "ZK9"},   {"ZR01", "RX", "ZR1"}};
    for (const auto& l : lines)
        RunSql("insert into tblline (pline, tplant, tshop, lactive) values (:x1, :x2, :x3, 1)",
               {QString::fromLatin1(l[0]), QString::fromLatin1(l[1]), QString::fromLatin1(l[2])});
    // Typing SL again replaces the chosen ZS1 by the preset 4B and T002U. The other two plants
    // have no such preset, so the texts stay although ZS1 is not in their lists.
    const LookUpCase cases[] = {
        {"SL", "4B", "T002U"},
        {"KBT", "ZS1", "ZS01"},   // kept from the workshop chosen before
        {"RX", "ZS1", "ZS01"},
    };
    for (const LookUpCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Tfrmdailyreport1* f = openForm();
        auto* plant = formCtl<QComboBox>(f, "ComboBox1");
        auto* shop = formCtl<QComboBox>(f, "ComboBox2");
        auto* line = formCtl<QComboBox>(f, "Edit1");
        // SL typed and one of its workshops chosen: the line list follows it
        plant->setFocus();
        // Keys arrive one at a time, so the form sees "S" and then "SL", and the workshop preset
        // must be right after the last one.
        QTest::keyClicks(plant->lineEdit(), "SL");
        EXPECT_EQ(shop->currentText(), "4B");
        shop->setFocus();
        // The preset text is selected first so that the typed workshop replaces it and is not
        // added to it.
        shop->lineEdit()->selectAll();
        QTest::keyClicks(shop->lineEdit(), "ZS1");
        EXPECT_EQ(line->currentText(), "ZS01");
        // then the factory of the case, typed ("KBT" at once, as picked)
        plant->setFocus();
        plant->lineEdit()->selectAll();
        // Typed key by key, the text would pass through "KB" on its way to "KBT"; setting it at
        // once shows what the whole value does by itself.
        if (QString::fromLatin1(c.typed) == "KBT")
            plant->setEditText("KBT");
        else
            QTest::keyClicks(plant->lineEdit(), c.typed);
        QStringList items;
        for (int i = 0; i < shop->count(); ++i) items << shop->itemText(i);
        // KBT is expected to list the workshops of plant KB, so the comparison with the inserted
        // rows uses KB.
        const QString p = QString::fromLatin1(c.typed) == "KBT" ? "KB" : QString::fromLatin1(c.typed);
        for (const auto& l : lines)
            if (QString::fromLatin1(l[0]) > "" && QString::fromLatin1(l[2]) > "") {
                // Checks both directions: for RX the list must hold ZR1 and must not hold ZS1, ZS2
                // or ZK1.
                EXPECT_EQ(items.contains(QString::fromLatin1(l[2])), QString::fromLatin1(l[1]) == p) << l[2];
            }
        EXPECT_FALSE(items.contains("ZK9"));
        EXPECT_EQ(shop->currentText(), c.workshop);
        EXPECT_EQ(line->currentText(), c.line);
        // The form is closed before the next case so that no workshop or line text carries over.
        UiTestUtil::closeAllForms();
        settle();
    }
}

TEST_F(DailyTest, LineBoxEnteredRefillsItsListOnly)
{
    RunSql("insert into tblline (pline, tplant, tshop, lactive) values ('ZS01', 'SL', 'ZS1', 1)");
    Tfrmdailyreport1* f = openForm();
    // T9 is not a line of ZS1. It stays because criteriaOf holds back the look-ups, and the test
    // then shows that entering the box renews the list but not the text.
    criteriaOf(f, "SL", "ZS1", "T9", QDate(2030, 3, 4));
    auto* line = formCtl<QComboBox>(f, "Edit1");
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(5, line->height() / 2));
    settle();
    EXPECT_EQ(line->count(), 1);
    EXPECT_EQ(line->itemText(0), "ZS01");
    EXPECT_EQ(line->currentText(), "T9");
    // a workshop without lines empties the line box
    auto* shop = formCtl<QComboBox>(f, "ComboBox2");
    shop->setFocus();
    shop->lineEdit()->selectAll();
    // No line has workshop X, so this time the look-up runs on the change and clears T9.
    QTest::keyClicks(shop->lineEdit(), "X");
    EXPECT_EQ(line->currentText(), "");
}

// One expected title ending for each of flows 1 to 4, in that order.
struct TitleCase {
    const char* code;   // flag4, null for none
    const char* flows[4];
};

// The letters do not stand at a fixed place per flow: in "aF" the second letter makes flow 2 WIP,
// while in "AHIN" it makes flow 2 Finished and the other three stay Planning.
TEST(DailyFlowTitles, ByStageCode)
{
    const TitleCase cases[] = {
        {"CGKm", {" - WIP", " - WIP", " - WIP", " - WIP"}},
        {"EHLM", {" - Finished", " - Finished", " - Finished", " - Finished"}},
        {nullptr, {" - Planning", " - Planning", " - Planning", " - Planning"}},
        {"CGKp", {" - WIP", " - WIP", " - WIP", " - Planning"}},
        {"aF", {" - Planning", " - WIP", " - Planning", " - Planning"}},
        {"AHIN", {" - Planning", " - Finished", " - Planning", " - Planning"}},
        {"dgkM", {" - WIP", " - WIP", " - WIP", " - Finished"}},
    };
    // A null code is passed as an empty string, for which all four flows must read Planning.
    for (const TitleCase& c : cases)
        for (int flow = 1; flow <= 4; ++flow)
            EXPECT_EQ(FlowStateWord(c.code ? QString::fromLatin1(c.code) : QString(), flow, Flow4Reading::CaseSensitive),
                      c.flows[flow - 1])
                << (c.code ? c.code : "null") << " flow " << flow;
    // the QN summary's own reading of flow 4 stays
    EXPECT_EQ(FlowStateWord("CGKM", 4), " - WIP");
    // The same code gives Planning for flow 4 under CaseSensitive and Finished under the default
    // reading, and a final M gives Finished and WIP. A caller that drops the third argument
    // therefore changes the printed title.
    EXPECT_EQ(FlowStateWord("CGKp", 4), " - Finished");
}

} // namespace
} // namespace dailytest
