/*
 * Prints the ticked reports of the daily report form one after another. execute() walks the table
 * from steps(), skips boxes without a tick, asks before each report but the first, and calls the
 * step's method. Set-ups from setUps() load a form that several steps share and leave it in gai_
 * or wkf_, from which those steps print; a null pointer there means the step prints nothing and
 * the run goes on. Criteria are read from the form at each use, whereas stamp_ is taken once and
 * stays the same for the whole run.
 */
#include "analysis/dailyreport/dailyreportrun.h"

#include "analysis/dailyreport/Tfrmdailyreport1.h"
#include "analysis/dailyreport/dailyreport_sql.h"
#include "analysis/dashboard/dashboardopen.h"
#include "app/analysis/analysisopen.h"
#include "app/board/ledgersheetopen.h"
#include "app/gai/gaiopen.h"
#include "board/worksheet/worksheetopen.h"
#include "delivery/dashboard/kestoselectionopen.h"
#include "masterdata/cuanalysis/cuanalysisopen.h"
#include "masterdata/linecalendar/linecalendaropen.h"
#include "masterdata/lineinfo/lineinfoopen.h"
#include "masterdata/profiles/profilesopen.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "transit/lwo/lwoopen.h"
#include "transit/setup/setupopen.h"
#include "ui_Tfrmdailyreport1.h"

#include <QCoreApplication>
#include <QDate>

// Ties a report box to the method that prints it; one method may serve two boxes, as
// wkfOnStandard() does for fo04 and wo04.
struct DailyReportRun::Step {
    const char* box;
    void (DailyReportRun::*report)();
};

// Ties a set of boxes to the loading they share. Which box stands first matters, since execute()
// treats it differently from the others.
struct DailyReportRun::SetUp {
    QStringList boxes;   // in run order; the first is the set's first box
    void (DailyReportRun::*run)();
};

// The order of the rows is the order of printing, not that of the box numbers: lo05 comes before
// lo01. The boxes of a set-up have to stay together, because a later load replaces the form held
// in wkf_ or gai_.
const std::vector<DailyReportRun::Step>& DailyReportRun::steps()
{
    static const std::vector<Step> s{
        {"fo02", &DailyReportRun::gaiOfFactory},
        {"fo04", &DailyReportRun::wkfOnStandard},
        {"fo05", &DailyReportRun::wkfOptPerf},
        {"fo07", &DailyReportRun::defaultCalendarByWorkshop},
        {"fo08", &DailyReportRun::currentCalendarByWorkshop},
        {"fo09", &DailyReportRun::factoryProfile},
        {"wo01", &DailyReportRun::styleImages},
        {"wo02", &DailyReportRun::gaiActual},
        {"wo03", &DailyReportRun::gaiAdjustedDefault},
        {"wo04", &DailyReportRun::wkfOnStandard},
        {"wo05", &DailyReportRun::wkfOptPerf},
        {"wo06", &DailyReportRun::deliveryDashboard},
        {"wo07", &DailyReportRun::defaultCalendarByLine},
        {"wo08", &DailyReportRun::currentCalendarByLine},
        {"wo09", &DailyReportRun::workshopProfile},
        {"lo05", &DailyReportRun::gaiOfLine},
        {"lo01", &DailyReportRun::ledgerSheets},
        {"lo02", &DailyReportRun::transitSummaries},
        {"lo03", &DailyReportRun::transitFlows},
        {"lo04", &DailyReportRun::lineProfile},
        {"of01", &DailyReportRun::lineEffOfFactory},
        {"of02", &DailyReportRun::capacityUseOfFactory},
        {"of03", &DailyReportRun::boardRearrange},
        {"of04", &DailyReportRun::boardSplit},
        {"of05", &DailyReportRun::boardSkuExchange},
        {"of06", &DailyReportRun::kestoSummary},
        {"ow01", &DailyReportRun::lineEffOfWorkshop},
        {"ow02", &DailyReportRun::capacityUseOfWorkshop},
        {"mo01", &DailyReportRun::flagSheets},
        {"mo02", &DailyReportRun::glossary},
        {"mo03", &DailyReportRun::aqlFlows},
    };
    return s;
}

// A box belongs to at most one set here. Boxes not listed load what they need in their own step.
const std::vector<DailyReportRun::SetUp>& DailyReportRun::setUps()
{
    static const std::vector<SetUp> s{
        {{"fo04", "fo05"}, &DailyReportRun::wkfOfFactory},
        {{"wo01", "wo02", "wo03"}, &DailyReportRun::gaiOfWorkshop},
        {{"wo04", "wo05"}, &DailyReportRun::wkfOfWorkshop},
        {{"of03", "of04", "of05"}, &DailyReportRun::boardOfFactory},
    };
    return s;
}

QStringList DailyReportRun::runOrder()
{
    QStringList boxes;
    for (const Step& s : steps()) boxes << QString::fromLatin1(s.box);
    return boxes;
}

// Only a reference to the form is kept, so the form has to outlive the run.
DailyReportRun::DailyReportRun(Tfrmdailyreport1& form) : form_(form) {}

bool DailyReportRun::ask()
{
    return MessageBox(QStringLiteral("Continue?"), QStringLiteral("Confirmation"), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void DailyReportRun::execute()
{
    WaitCursor wait(CursorKind::SQLWait);
    // Taken once before the first step, so the delivery dashboard and the transit flows of one run
    // carry the same stamp.
    stamp_ = QDateTime::currentDateTime();
    // One flag for each set-up, local to this call, so a new run loads everything afresh.
    std::vector<bool> setUpDone(setUps().size(), false);
    // Runs the set-up of a box if it has not run yet and if the box's place in its set, first or
    // not, agrees with the argument. A box without a set-up matches nothing.
    auto runSetUp = [&](const QString& box, bool first) {
        for (std::size_t i = 0; i < setUps().size(); ++i)
            if (!setUpDone[i] && setUps()[i].boxes.contains(box) && (setUps()[i].boxes.first() == box) == first) {
                // Marked before the call, so a set-up that loads nothing is not tried again for
                // the next box of its set.
                setUpDone[i] = true;
                (this->*setUps()[i].run)();
            }
    };
    bool earlier = false;
    for (const Step& s : steps()) {
        const QString box = QString::fromLatin1(s.box);
        if (!form_.ticked(box)) continue;
        // With fo04 and fo05 ticked, this call passes over fo04 as the first of its set, and the
        // call after the question loads the dashboard. With fo05 alone, this call loads it, so the
        // loading is done even if the answer is No.
        runSetUp(box, false);
        // No ends the whole run, not just this report; what was printed before stays.
        if (earlier && !ask()) return;
        runSetUp(box, true);
        earlier = true;
        (this->*s.report)();
    }
}

// ---- criteria and the QN list ----------------------------------------------------------

QString DailyReportRun::factory() const { return form_.factory(); }
QString DailyReportRun::workshop() const { return form_.workshop(); }
QString DailyReportRun::line() const { return form_.line(); }
QDate DailyReportRun::day() const { return form_.ui->DateEdit1->Date(); }

// Reads the QNs into a vector, so callers loop over their own copy and not over Query1. An empty
// result gives an empty vector.
std::vector<std::pair<QString, int>> DailyReportRun::qnList()
{
    ClientDataSet& q = *form_.Query1;
    q.Close();
    q.params().Clear();
    const bool oneLine = !line().isEmpty();
    // The values follow the parameter numbers x1 to x5, not their order in the SQL text. The day
    // is given twice, as the upper limit for cfksrq and the lower limit for cfwcrq, so both limits
    // include the day itself.
    QVariantList values{day(), day(), factory(), workshop()};
    if (oneLine) values << line();
    // The extra condition and the fifth value go together: with a line, %1 becomes the test on x5;
    // without one, it becomes empty text and four values are bound.
    q.OpenWith(dailyreport_sql::sql("qnList").arg(oneLine ? QStringLiteral(" and pline=:x5") : QString()), values);
    std::vector<std::pair<QString, int>> qns;
    for (q.First(); !q.Eof(); q.Next())
        qns.emplace_back(q.FieldByName(QStringLiteral("pline"))->AsString(), q.FieldByName(QStringLiteral("seq"))->AsInteger());
    return qns;
}

// ---- factory -----------------------------------------------------------------------------

void DailyReportRun::gaiOfFactory()
{
    // The form is held in a local pointer, so gai_ stays reserved for the workshop set.
    if (TForm* gai = LoadGoalAchievementForReport(factory(), QString(), std::nullopt, day()))
        PrintGoalAchievement(*gai, GaiPrint::DailyReport);
}

void DailyReportRun::wkfOfFactory() { wkf_ = LoadWkfDashboard(factory(), QString(), day()); }
// Replaces the factory dashboard in wkf_. This is in time because fo04 and fo05 stand before wo04
// and wo05 in the step table.
void DailyReportRun::wkfOfWorkshop() { wkf_ = LoadWkfDashboard(factory(), workshop(), day()); }

void DailyReportRun::wkfOnStandard()
{
    // Prints whichever dashboard was loaded last: the factory's for fo04, the workshop's for wo04.
    if (wkf_) PrintWkfDashboard(*wkf_, WkfDayDashboard::OnStandard);
}

void DailyReportRun::wkfOptPerf()
{
    if (wkf_) PrintWkfDashboard(*wkf_, WkfDayDashboard::OptPerf);
}

void DailyReportRun::defaultCalendarByWorkshop()
{
    PrintLineCalendar(LineCalendarKind::Default, factory(), QString(), day(), LineCalendarPrint::ByWorkshop);
}

void DailyReportRun::currentCalendarByWorkshop()
{
    PrintLineCalendar(LineCalendarKind::Current, factory(), QString(), day(), LineCalendarPrint::ByWorkshop);
}

void DailyReportRun::factoryProfile() { PrintFactoryProfile(factory()); }

// ---- workshop ----------------------------------------------------------------------------

// The line box is emptied: a line left there by an earlier line report would
// narrow the workshop's reports to that line.
void DailyReportRun::gaiOfWorkshop() { gai_ = LoadGoalAchievementForReport(factory(), workshop(), QString(), day()); }

void DailyReportRun::styleImages()
{
    // wo01, wo02 and wo03 follow one another in the step table, so no other step loads a goal
    // achievement form between them.
    if (gai_) PrintGoalAchievement(*gai_, GaiPrint::StyleImage);
}

void DailyReportRun::gaiActual()
{
    if (gai_) PrintGoalAchievement(*gai_, GaiPrint::DailyReport);
}

void DailyReportRun::gaiAdjustedDefault()
{
    if (gai_) PrintGoalAchievement(*gai_, GaiPrint::AdjustedDefault);
}

void DailyReportRun::deliveryDashboard() { PrintWorkshopDeliveryDashboard(stamp_, factory(), workshop(), day()); }

void DailyReportRun::defaultCalendarByLine()
{
    PrintLineCalendar(LineCalendarKind::Default, factory(), workshop(), day(), LineCalendarPrint::ByLine);
}

void DailyReportRun::currentCalendarByLine()
{
    PrintLineCalendar(LineCalendarKind::Current, factory(), workshop(), day(), LineCalendarPrint::ByLine);
}

void DailyReportRun::workshopProfile() { PrintWorkshopProfile(workshop()); }

// ---- line --------------------------------------------------------------------------------

void DailyReportRun::gaiOfLine()
{
    // Loads anew with the chosen line, since the form of the workshop set was loaded with an empty
    // one.
    if (TForm* gai = LoadGoalAchievementForReport(factory(), workshop(), line(), day()))
        PrintGoalAchievement(*gai, GaiPrint::DailyReport);
}

void DailyReportRun::ledgerSheets()
{
    for (const auto& [pline, seq] : qnList()) {
        PrintQnLedgerSheet(pline, seq);
        // Lets the windows repaint between sheets. It also lets clicks through, which is why
        // Preview stays disabled during a run.
        QCoreApplication::processEvents();
    }
}

void DailyReportRun::transitSummaries() { PrintQnTransitSummaries(qnList()); }

// Each QN's four flows are computed under the run stamp and printed right
// after their own computation.
void DailyReportRun::transitFlows()
{
    // Looks up what the flow printing needs to know of one QN. If no row is found, the code is
    // empty and the flag false.
    const auto state = [this](const QString& pline, int seq) {
        ClientDataSet& q2 = *form_.Query2;
        q2.Close();
        q2.params().Clear();
        q2.OpenWith(dailyreport_sql::sql("qnStage"), {pline, seq});
        // Only the first four characters of flag4 count; a shorter text is taken whole.
        const QString code = q2.IsEmpty() ? QString() : q2.FieldByName(QStringLiteral("flag4"))->AsString().left(4);
        const QString job = q2.IsEmpty() ? QString() : q2.FieldByName(QStringLiteral("j_no"))->AsString();
        const QString plant = q2.IsEmpty() ? QString() : q2.FieldByName(QStringLiteral("tplant"))->AsString();
        // Both conditions must hold: a j_no with RAZI anywhere in it, in capitals, and the plant
        // SL. The same j_no in plant KB gives false.
        return QnFlowState{code, job.contains(QLatin1String("RAZI")) && plant == QLatin1String("SL")};
    };
    // Computes one flow of one QN. Query3 is used here and Query2 in the look-up above, so neither
    // closes the other's data.
    const auto calc = [this](const QString& pline, int seq, const char* typ, bool aql) {
        ClientDataSet& q3 = *form_.Query3;
        q3.Close();
        q3.params().Clear();
        // The procedure gets the same stamp_ that is handed to the printing below; a fresh time
        // here would part the computed flow from the stamp it is printed under.
        q3.ExecuteWith(aql ? dailyreport_sql::sql("calcTransAql") : dailyreport_sql::sql("calcTrans"),
                       {pline, seq, QString::fromLatin1(typ), stamp_});
    };
    PrintQnTransitFlows(qnList(), stamp_, state, calc);
}

void DailyReportRun::lineProfile() { PrintLineProfileOf(line()); }

// ---- others and misc ---------------------------------------------------------------------

void DailyReportRun::lineEffOfFactory() { LoadLineEffChart(factory(), QString(), day()); }
void DailyReportRun::lineEffOfWorkshop() { LoadLineEffChart(factory(), workshop(), day()); }
// The factory variants pass an empty workshop to the same routine that the workshop variants use.
void DailyReportRun::capacityUseOfFactory() { PrintDailyCapacityUse(factory(), QString(), day()); }
void DailyReportRun::capacityUseOfWorkshop() { PrintDailyCapacityUse(factory(), workshop(), day()); }
// The set-up passes an empty name; the three reports after it pass chk1, chk2 and chk4 for the
// same factory.
void DailyReportRun::boardOfFactory() { LoadPlanningBoardForDailyReport(factory(), QString()); }
void DailyReportRun::boardRearrange() { LoadPlanningBoardForDailyReport(factory(), QStringLiteral("chk1")); }
void DailyReportRun::boardSplit() { LoadPlanningBoardForDailyReport(factory(), QStringLiteral("chk2")); }
void DailyReportRun::boardSkuExchange() { LoadPlanningBoardForDailyReport(factory(), QStringLiteral("chk4")); }
void DailyReportRun::kestoSummary() { PrintWeeklyKestoSummary(factory(), day()); }

void DailyReportRun::flagSheets()
{
    // Passes no line at all, unlike gaiOfWorkshop(), which passes an empty one.
    if (TForm* gai = LoadGoalAchievementForReport(factory(), workshop(), std::nullopt, day()))
        PrintGoalAchievement(*gai, GaiPrint::FlagSheets);
}

void DailyReportRun::glossary() { PrintGlossary(); }
void DailyReportRun::aqlFlows() { PrintAqlFlows(); }
