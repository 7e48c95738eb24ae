// The run of the daily operation report: its order, questions and shared
// set-ups over stand-ins of the target forms, the criteria each target gets,
// the board dashboards on the real board, and the forms forgotten on close.
#include "tests/dailyreport/dailyfixture.h"

#include "analysis/dailyreport/dailyreportrun.h"
#include "app/gai/gaiopen.h"

#include <iostream>

namespace dailytest {
namespace {

const QStringList kTargets{"Tfrmachieving", "Tfrmwkf",      "Tfrmcalendar", "Tfrmcurrcal",      "Tfrmfprofile",
                           "Tfrmwprofile",  "Tfrmqnsum",    "Tfrmzktd",     "Tfrmlineinfo",     "Tfrmlineeff",
                           "Tfrmcalendarchart", "Tfrmselkesto", "Tfrmglossary", "Tfrmaqlflow"};

struct OrderCase {
    const char* name;
    QStringList ticked;
    QList<int> answers;     // answers to the questions, Yes after them
    QStringList expected;   // calls, each with the number of boxes shown before it
    int questions;
};

TEST_F(DailyTest, RunOrderQuestionsAndSharedSetUps)
{
    const OrderCase cases[] = {
        {"nothing", {}, {}, {}, 0},
        {"one", {"fo05"}, {}, {"Tfrmwkf.BitBtn1Click#0", "Tfrmwkf.BitBtn3Click#0"}, 0},
        {"shared set", {"fo04", "fo05"}, {}, {"Tfrmwkf.BitBtn1Click#0", "Tfrmwkf.BitBtn2Click#0", "Tfrmwkf.BitBtn3Click#1"}, 1},
        {"No", {"fo02", "fo04"}, {mrNo}, {"Tfrmachieving.BitBtn8Click#0", "Tfrmachieving.BitBtn2Click#0"}, 1},
        {"workshop set",
         {"fo07", "wo02", "wo03"},
         {},
         {"Tfrmcalendar.SpeedButton2Click#0", "Tfrmcalendar.pre_bywks_dtl#0", "Tfrmachieving.BitBtn8Click#0",
          "Tfrmachieving.BitBtn2Click#1", "Tfrmachieving.BitBtn4Click#2"},
         2},
        // the set's first box ticked: its question comes before the set-up
        {"first of a set",
         {"fo09", "wo01", "wo03"},
         {},
         {"Tfrmfprofile.SpeedButton1Click#0", "Tfrmachieving.BitBtn8Click#1", "Tfrmachieving.BitBtn5Click#1",
          "Tfrmachieving.BitBtn4Click#2"},
         2},
        {"No before a set", {"fo09", "wo04", "wo05"}, {mrNo}, {"Tfrmfprofile.SpeedButton1Click#0"}, 1},
        {"others and misc",
         {"of02", "of06", "ow01", "mo01", "mo02", "mo03"},
         {},
         {"Tfrmcalendarchart.BitBtn1Click#0", "Tfrmselkesto.BitBtn2Click#1", "Tfrmlineeff.BitBtn2Click#2", "Tfrmachieving.BitBtn8Click#3", "Tfrmachieving.temp_flag#3",
          "Tfrmglossary.BitBtn4Click#4", "Tfrmaqlflow.BitBtn2Click#5"},
         5},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        standIns(kTargets);
        Tfrmdailyreport1* f = openForm();
        criteriaOf(f, "SL", "3A", "", QDate(2030, 3, 4));
        untickAll(f);
        tick(f, c.ticked);
        calls.clear();
        MessageService::clear();
        MessageService::setDefaultAnswer(mrYes);
        for (int a : c.answers) MessageService::pushAnswer(a);
        preview(f);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(MessageService::count(), c.questions) << MessageService::texts().join('|').toStdString();
        for (const MessageRecord& r : MessageService::records()) {
            EXPECT_EQ(r.text, "Continue?");
            EXPECT_EQ(r.caption, "Confirmation");
            EXPECT_EQ(r.icon, "question");
        }
        EXPECT_EQ(WaitCursor::depth(), 0);
        EXPECT_TRUE(formCtl<QPushButton>(f, "BitBtn1")->isEnabled());
        UiTestUtil::closeAllForms();
        settle();
    }
}

// The criteria each target gets, for one real workshop of the demo plant,
// every box but the QN loops ticked; the workshop reports after a line
// report cover the whole workshop.
TEST_F(DailyTest, CallLogOfAWorkshop)
{
    standIns(kTargets);
    Tfrmdailyreport1* f = openForm();
    criteriaOf(f, "SL", "3A", "T001U", QDate(2030, 3, 4));
    tick(f, {"lo01", "lo02", "lo03"});   // off: they walk QNs
    preview(f);
    for (const QString& c : criteria) std::cout << c.toStdString() << "\n";
    const QStringList expectedIds{"Tfrmachieving", "Tfrmwkf", "Tfrmcalendar", "Tfrmcurrcal", "Tfrmfprofile",
                                  "Tfrmachieving", "Tfrmwkf", "Tfrmqnsum", "Tfrmcalendar", "Tfrmcurrcal",
                                  "Tfrmwprofile", "Tfrmachieving", "Tfrmlineinfo", "Tfrmlineeff", "Tfrmcalendarchart",
                                  "Tfrmselkesto", "Tfrmlineeff", "Tfrmcalendarchart", "Tfrmachieving", "Tfrmglossary",
                                  "Tfrmaqlflow"};
    QStringList ids;
    for (const QString& c : calls) {
        const QString id = c.section('.', 0, 0);
        if (ids.isEmpty() || ids.last() != id) ids << id;
    }
    EXPECT_EQ(ids, expectedIds);
    auto of = [](const char* call) {
        QStringList found;
        for (const QString& c : criteria)
            if (c.startsWith(QLatin1String(call) + ' ')) found << c.section(' ', 1);
        return found;
    };
    // factory GAI, workshop GAI (line box emptied), line GAI, flags
    EXPECT_EQ(of("Tfrmachieving.BitBtn8Click"),
              (QStringList{"SL|||2030-03-04", "SL|3A||2030-03-04", "SL|3A|T001U|2030-03-04", "SL|3A|T001U|2030-03-04"}));
    EXPECT_EQ(of("Tfrmwkf.BitBtn1Click"), (QStringList{"SL|||2030-03-04", "SL|3A||2030-03-04"}));
    EXPECT_EQ(of("Tfrmcalendar.pre_bywks_dtl"), QStringList{"SL|||2030-03-04"});
    EXPECT_EQ(of("Tfrmcalendar.pre_byline_dtl"), QStringList{"SL|3A||2030-03-04"});
    EXPECT_EQ(of("Tfrmqnsum.printWorkshopDay"), QStringList{"SL|3A||2030-03-04"});
    EXPECT_EQ(of("Tfrmlineeff.BitBtn2Click"), (QStringList{"SL|||2030-03-04", "SL|3A||2030-03-04"}));
    EXPECT_EQ(of("Tfrmselkesto.BitBtn2Click"), QStringList{"SL|||"});
    StandIn* kesto = standInOf("Tfrmselkesto");
    EXPECT_EQ(kesto->findChild<QSpinBox*>("yEdit1")->value(), 2030);
    EXPECT_EQ(kesto->findChild<QSpinBox*>("wEdit1")->value(), 10);
    EXPECT_EQ(kesto->Query1->CommandText, "select * from tbl_kesto_m where tplant=:x1 and wk=:x2 and f_year(exfty)=:x3 "
                                          "order by wk,cust,exfty,tplant");
    StandIn* fprofile = standInOf("Tfrmfprofile");
    EXPECT_EQ(fprofile->Query1->RecordCount(), 1);
    EXPECT_EQ(fprofile->Query1->FieldByName("tplant")->AsString(), "SL");
    StandIn* lineinfo = standInOf("Tfrmlineinfo");
    EXPECT_EQ(lineinfo->findChild<QTabWidget*>("PageControl1")->currentIndex(), 1);
    // every ticked report after the first asks
    EXPECT_EQ(MessageService::count(), 27);
    // no target was shown
    for (const QString& id : kTargets)
        if (StandIn* s = standInOf(id)) {
            EXPECT_FALSE(s->isVisible()) << id.toStdString();
        }
}

// A GAI form the user had open is taken over: hidden, plain, and after the
// selection form closes, forgotten but alive.
TEST_F(DailyTest, PreparedFormsAreHiddenAndForgottenOnClose)
{
    standIns(kTargets);
    TForm* open = OpenGoalAchievement(false);
    ASSERT_TRUE(open && open->isVisible());
    Tfrmdailyreport1* f = openForm();
    criteriaOf(f, "SL", "3A", "", QDate(2030, 3, 4));
    untickAll(f);
    tick(f, {"fo02", "mo02"});
    preview(f);
    QPointer<TForm> gai = FormRegistry::current("Tfrmachieving");
    QPointer<TForm> glossary = FormRegistry::current("Tfrmglossary");
    EXPECT_EQ(gai.data(), open);
    EXPECT_FALSE(open->isVisible());
    f->Close();
    settle();
    EXPECT_FALSE(frmdailyreport1);
    EXPECT_EQ(FormRegistry::current("Tfrmachieving"), nullptr);
    EXPECT_EQ(FormRegistry::current("Tfrmglossary"), nullptr);
    EXPECT_TRUE(gai && glossary);
    EXPECT_FALSE(gai->isVisible());
    delete gai.data();
    delete glossary.data();
}

// A target not built says so and the run goes on.
TEST_F(DailyTest, ATargetNotBuiltIsSaidAndTheRunGoesOn)
{
    standIns(kTargets);
    AwaitedForms::takeBack({"Tfrmqnsum", "Workshop Delivery Dashboard (On-time / Lock Diff)"});
    Tfrmdailyreport1* f = openForm();
    criteriaOf(f, "SL", "3A", "", QDate(2030, 3, 4));
    untickAll(f);
    tick(f, {"wo06", "wo09"});
    preview(f);
    EXPECT_EQ(MessageService::texts(),
              (QStringList{"Workshop Delivery Dashboard (On-time / Lock Diff) - not built yet", "Continue?"}));
    EXPECT_EQ(calls, QStringList{"Tfrmwprofile.SpeedButton1Click#2"});
}

// The board: the dashboard box ticked reloads the board; a second run with
// the box still ticked changes nothing (here the empty factory's message
// shows the reload).
TEST_F(DailyTest, BoardReloadsOnlyWhenItsBoxChanges)
{
    Tfrmdailyreport1* f = openForm();
    criteriaOf(f, "", "", "", QDate(2030, 3, 4));
    untickAll(f);
    tick(f, {"of03"});
    preview(f);
    EXPECT_EQ(MessageService::texts(), QStringList{"Please choose factory!"});
    TForm* board = FormRegistry::current("Tworksheet1");
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->isVisible());
    EXPECT_TRUE(formCtl<QCheckBox>(board, "chk1")->isChecked());
    preview(f);
    EXPECT_EQ(MessageService::count(), 1);
    // of04 then switches the filter: chk2 ticked, chk1 unticked, reloaded
    tick(f, {"of03", "of04"});
    preview(f);
    EXPECT_EQ(MessageService::texts(), (QStringList{"Please choose factory!", "Please choose factory!"}));
    EXPECT_TRUE(formCtl<QCheckBox>(board, "chk2")->isChecked());
    EXPECT_FALSE(formCtl<QCheckBox>(board, "chk1")->isChecked());
}

TEST_F(DailyTest, RunOrderHoldsTheThirtyOneBoxes)
{
    EXPECT_EQ(DailyReportRun::runOrder(),
              (QStringList{"fo02", "fo04", "fo05", "fo07", "fo08", "fo09", "wo01", "wo02", "wo03", "wo04", "wo05",
                           "wo06", "wo07", "wo08", "wo09", "lo05", "lo01", "lo02", "lo03", "lo04", "of01", "of02",
                           "of03", "of04", "of05", "of06", "ow01", "ow02", "mo01", "mo02", "mo03"}));
}

} // namespace
} // namespace dailytest

namespace dailytest {
namespace {

// A line report leaves its line in the GAI form; the next run's workshop
// reports still cover the whole workshop.
TEST_F(DailyTest, WorkshopReportsAfterALineReportCoverTheWorkshop)
{
    standIns(kTargets);
    Tfrmdailyreport1* f = openForm();
    criteriaOf(f, "SL", "3A", "T001U", QDate(2030, 3, 4));
    untickAll(f);
    tick(f, {"lo05"});
    preview(f);
    tick(f, {"lo05", "wo02"});
    criteria.clear();
    preview(f);
    EXPECT_EQ(criteria, (QStringList{"Tfrmachieving.BitBtn8Click SL|3A||2030-03-04",
                                     "Tfrmachieving.BitBtn2Click SL|3A||2030-03-04"}));
}

// Criteria with a quote reach the look-ups and the QN list as values.
TEST_F(DailyTest, QuotedCriteriaAreValues)
{
    standIns(kTargets);
    Tfrmdailyreport1* f = openForm();
    auto* plant = formCtl<QComboBox>(f, "ComboBox1");
    plant->setFocus();
    QTest::keyClicks(plant->lineEdit(), "S'L");
    auto* shop = formCtl<QComboBox>(f, "ComboBox2");
    shop->setFocus();
    QTest::keyClicks(shop->lineEdit(), "3'A");
    criteriaOf(f, "S'L", "3'A", "T'1", QDate(2030, 3, 4));
    untickAll(f);
    tick(f, {"lo01", "wo09"});
    preview(f);
    EXPECT_EQ(MessageService::texts(), QStringList{"Continue?"});
    EXPECT_EQ(calls, QStringList{"Tfrmwprofile.SpeedButton1Click#0"});
    EXPECT_EQ(standInOf("Tfrmwprofile")->Query1->RecordCount(), 0);
}

} // namespace
} // namespace dailytest

namespace dailytest {
namespace {

// Every report on the real forms of the demo plant (the delivery dashboard,
// not built here, on its stand-in): each target is reached by its members'
// names and prints; only the questions are asked.
TEST_F(DailyTest, RealTargetsPrintEveryReport)
{
    standIn("Tfrmqnsum");
    Tfrmdailyreport1* f = openForm();
    criteriaOf(f, "SL", "3A", "T001U", QDate::currentDate().addDays(-2));
    preview(f);
    QStringList others;
    for (const QString& t : MessageService::texts())
        if (t != "Continue?") others << t;
    EXPECT_EQ(others, QStringList{}) << others.join('\n').toStdString();
    EXPECT_EQ(MessageService::count() - others.size(), 30);
    std::cout << Report::redirectedFiles().size() << " PDFs\n";
    EXPECT_GE(Report::redirectedFiles().size(), 15);
    for (const char* id : {"Tfrmachieving", "Tfrmcalendar", "Tfrmcurrcal", "Tfrmlineinfo", "Tworksheet1", "Tfrmzktd"})
        if (TForm* t = FormRegistry::current(QString::fromLatin1(id))) {
            EXPECT_FALSE(t->isVisible()) << id;
        }
}

} // namespace
} // namespace dailytest
