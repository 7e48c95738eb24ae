/*
 * Opens the capacity forms by class-name string, so no form's header is needed here. An opener
 * chooses the options (no owner, how to show, test mark) and packs the start values into a set-up
 * struct, which ApplySetUp hands to the form. Calls towards a form that is already there go the
 * other way: its area registers a function in a static slot, and a wrapper here calls it or falls
 * back to doing nothing. The openers return the form pointer from AwaitedForms::open, which some
 * test for null before a second step.
 */
#include "app/capacity/capacityopen.h"

#include "app/capacity/capacitysetups.h"

#include <QDate>
#include <QHash>

namespace capacityopen {
// Differs from plainShow() only in the test mark, so an opener moved from one to the other gains
// or loses just that.
OpenOptions shownMarked()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    o.testMark = true;
    return o;
}

// Created without owner when needed, set up, shown as it is.
OpenOptions plainShow(ShowAs show = ShowAs::Show)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = show;
    return o;
}

// Passes no set-up, so no start values reach the form from here.
TForm* openPlain(const char* id, ShowAs show = ShowAs::Show)
{
    return AwaitedForms::open(QString::fromLatin1(id), plainShow(show));
}

// Callers' lambdas often capture their parameters by reference. The set-up therefore has to run
// before open() returns and must not be stored for later.
TForm* openSet(const char* id, const std::function<void(TForm&)>& setUp)
{
    return AwaitedForms::open(QString::fromLatin1(id), plainShow(), setUp);
}

// The clock is read at each call, so a program left running over New Year gives the new year at
// its next opening.
int thisYear() { return QDate::currentDate().year(); }
int thisMonth() { return QDate::currentDate().month(); }

// Plant "SL" and the current year.
void slThisYear(TForm& f) { ApplySetUp(f, PlantYearSetUp{QStringLiteral("SL"), thisYear()}); }
} // namespace capacityopen

using namespace capacityopen;

TForm* OpenCapacityPlanningHub()
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap"), shownMarked(),
                              [](TForm& f) { f.setCaption(QStringLiteral("Capacity Planning - Application")); });
}

TForm* OpenClassicCapacityPlanning()
{
    return AwaitedForms::open(QStringLiteral("Tfrmcap"), shownMarked());
}

TForm* OpenCapacityActionLog() { return openPlain("TfrmDaduz_Requestaction", ShowAs::Maximized); }
TForm* OpenCapacityNotepad() { return openPlain("Tfrmnewcap_notepad", ShowAs::Maximized); }

TForm* OpenCapacitySales() { return openPlain("Tfrmnewcap_sales"); }

TForm* OpenCustomerAheadDays()
{
    return openSet("Tfrmnewcap_custt3day", [](TForm& f) { ApplySetUp(f, PlantSetUp{QStringLiteral("CHINA")}); });
}

TForm* OpenFactoryPlanned() { return openSet("Tfrmftydefault", slThisYear); }
TForm* OpenFactoryGsd() { return openSet("Tfrmftygsd", slThisYear); }
TForm* OpenSoSplit() { return openPlain("Tfrmsosplit"); }
TForm* OpenSoT3() { return openPlain("Tfrmsot3"); }

// Plain passes no set-up at all. The other modes travel in HeadCountSetUp with the factory left
// empty; OpenHeadCountOfFactory fills the factory and leaves the mode empty, so one struct serves
// both ways in.
TForm* OpenHeadCount(HeadCountMode mode)
{
    if (mode == HeadCountMode::Plain)
        return openPlain("Tfrmnewcap_wf");
    return openSet("Tfrmnewcap_wf", [mode](TForm& f) { ApplySetUp(f, HeadCountSetUp{mode, std::nullopt}); });
}

TForm* OpenHeadCountOfFactory(const QString& factory)
{
    return openSet("Tfrmnewcap_wf", [&factory](TForm& f) { ApplySetUp(f, HeadCountSetUp{std::nullopt, factory}); });
}

// Sets the form up in two steps: plant "SL" and the period (possibly none) during the opening,
// then the OK right on the returned form. The second step has to stay after the opening, and is
// skipped when no form came back.
TForm* OpenPastPerformanceCapture(const std::optional<PastPeriod>& period, bool okAllowed)
{
    TForm* f = openSet("Tfrmnewcap_ref1",
                       [&period](TForm& f) { ApplySetUp(f, PastCaptureSetUp{QStringLiteral("SL"), period}); });
    // The OK button follows the right once the form is shown.
    if (f)
        ApplySetUp(*f, OkAllowedSetUp{okAllowed});
    return f;
}

TForm* OpenFactorySetup()
{
    // Calls AwaitedForms::open directly because openSet has no parameter for the show state and
    // this form opens maximised.
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_simfty"), plainShow(ShowAs::Maximized), slThisYear);
}

TForm* OpenResourcesSetup()
{
    // ResourcesSetUp is filled in one of two ways: plant, year and month without a name, as here,
    // or a name alone with no plant and zeros for year and month.
    return openSet("Tfrmnewcap_simfty1", [](TForm& f) {
        ApplySetUp(f, ResourcesSetUp{QStringLiteral("SL"), thisYear(), thisMonth(), std::nullopt});
    });
}

TForm* OpenSimulationVersionSetup(const QString& name)
{
    return openSet("Tfrmnewcap_simfty1", [&name](TForm& f) { ApplySetUp(f, ResourcesSetUp{std::nullopt, 0, 0, name}); });
}

QString FirstChoiceCaption(FirstChoiceMode mode)
{
    // There is no default branch, so a compiler that checks enum switches can point out a new mode
    // without a caption. A value outside the enum gives a null string.
    switch (mode) {
    case FirstChoiceMode::SetupAdjustment: return QStringLiteral("Setup adjustment");
    case FirstChoiceMode::ChooseConfirm: return QStringLiteral("Choose Confirm");
    case FirstChoiceMode::SetupConfirmation: return QStringLiteral("Setup confirmation");
    case FirstChoiceMode::MasterLock: return QStringLiteral("Master Lock");
    }
    return {};
}

TForm* OpenFirstChoice(FirstChoiceMode mode)
{
    // The first two members name the way in: here the first-choice mode is set and the simulation
    // mode is empty. OpenFirstChoiceFromSimulation does the reverse on the same form.
    return openSet("Tfrmnewcap_1stchoice", [mode](TForm& f) {
        ApplySetUp(f, FirstChoiceSetUp{mode, std::nullopt, QStringLiteral("SL"), thisYear(), thisMonth()});
    });
}

TForm* OpenResourcesSetupNamed(const QString& optionName)
{
    // Fills the same set-up as OpenSimulationVersionSetup, but the lambda holds its own copy of
    // the name instead of a reference to the caller's.
    return openSet("Tfrmnewcap_simfty1",
                   [optionName](TForm& f) { ApplySetUp(f, ResourcesSetUp{std::nullopt, 0, 0, optionName}); });
}

namespace {
// Keyed by form class name, one entry for each form. Being a static local, the table exists as
// soon as the first registration needs it.
QHash<QString, FirstChoiceDetailSetUp>& detailSetUps()
{
    static QHash<QString, FirstChoiceDetailSetUp> h;
    return h;
}

// Runs the set-up registered under this class name, if there is one, and then always applies
// OptionDetailSetUp. That order lets the general set-up rely on what the registered one prepared.
// The table is read at each opening, so a later registration takes effect the next time.
TForm* openDetail(const char* id, const FirstChoiceOption& o, int week)
{
    return openSet(id, [&](TForm& f) {
        if (auto it = detailSetUps().constFind(QString::fromLatin1(id)); it != detailSetUps().constEnd() && *it)
            (*it)(f, o, week);
        ApplySetUp(f, OptionDetailSetUp{o, week});
    });
}
} // namespace

void RegisterFirstChoiceDetailSetUp(const QString& id, FirstChoiceDetailSetUp setUp)
{
    // A second registration for the same id replaces the first. An empty function counts as none,
    // because openDetail tests it before the call.
    detailSetUps().insert(id, std::move(setUp));
}

TForm* OpenFirstChoiceWeekDetail(const FirstChoiceOption& o, int week)
{
    return openDetail("Tfrmnewcap_1stchoice_dtl", o, week);
}

TForm* OpenFcDetailWorksheet(const FirstChoiceOption& o, const std::function<void()>& prepare)
{
    // The check comes before prepare(), so the caller's preparation does not run for a form that
    // cannot open. When it does run, it finishes before the form is opened and set up. The week
    // passed on is fixed at 1.
    if (!AwaitedForms::built(QStringLiteral("Tfrmnewcap_fcdetailworksheet")))
        return nullptr;
    if (prepare)
        prepare();
    return openDetail("Tfrmnewcap_fcdetailworksheet", o, 1);
}

TForm* OpenSubcontractor(const FirstChoiceOption& o, const std::function<void()>& prepare)
{
    // Same order as in OpenFcDetailWorksheet: built check, preparation, opening. The week passed
    // on is 0 here.
    if (!AwaitedForms::built(QStringLiteral("Tfrmnewcap_subcontractor")))
        return nullptr;
    if (prepare)
        prepare();
    return openDetail("Tfrmnewcap_subcontractor", o, 0);
}

TForm* OpenPastByLine(const QString& line)
{
    return openSet("Tfrmnewcap_1stchoice_dtlpast", [&](TForm& f) { ApplySetUp(f, PastByLineSetUp{line}); });
}

TForm* OpenCapacityBudget() { return openPlain("Tfrmnewcap_budget"); }

TForm* OpenFactorySimulation(SimulationMode mode)
{
    return openSet("Tfrmnewcap_ftysimulation",
                   [mode](TForm& f) { ApplySetUp(f, SimulationSetUp{mode, QStringLiteral("SL"), thisYear()}); });
}

TForm* OpenFirstChoiceFromSimulation(SimulationChoiceMode mode)
{
    return openSet("Tfrmnewcap_1stchoice", [mode](TForm& f) {
        // Plant is empty and year is 0, so the current month is the only date value handed over.
        ApplySetUp(f, FirstChoiceSetUp{std::nullopt, mode, QString(), 0, thisMonth()});
    });
}

TForm* OpenSimulationReportOption(bool lastVersion)
{
    return openSet("Tfrmnewcap_cprpt_option", [lastVersion](TForm& f) {
        ApplySetUp(f, ReportOptionSetUp{lastVersion, QStringLiteral("SIMULATION")});
    });
}

TForm* OpenRollingReportOption()
{
    // The same option form serves the simulation and rolling reports. The version flag is left
    // empty here, which the set-up can tell apart from a false given by
    // OpenSimulationReportOption.
    return openSet("Tfrmnewcap_cprpt_option", [](TForm& f) { ApplySetUp(f, ReportOptionSetUp{std::nullopt, QStringLiteral("ROLLING")}); });
}

void ReleaseCapacityNewFormats(TForm* driven)
{
    // Only a form that is still hidden is closed; one the user has on screen stays open. A null
    // pointer is accepted, so the result of a failed preview can be passed straight in.
    if (driven && !driven->isVisible())
        driven->Close();
}

TForm* OpenCapacityElements() { return openPlain("Tfrmnewcap_ftyelements"); }
TForm* OpenCapacityReports() { return openPlain("Tfrmnewcap_reports"); }
TForm* OpenCapacityComparison() { return openPlain("Tfrmnewcap_com"); }

TForm* OpenCustomerSalesOrderSummary() { return openPlain("Tfrmnewcap_custupdated"); }

TForm* OpenCapacitySimpleVersion()
{
    return openSet("Tfrmnewcap_simpleversion", [](TForm& f) {
        // The current year and month are given twice, so a form opened in May gets month 5 in both
        // pairs.
        ApplySetUp(f, SimpleVersionSetUp{thisYear(), thisMonth(), thisYear(), thisMonth()});
    });
}

TForm* OpenCapacityNewFormats() { return OpenCapacityNewFormats(QStringLiteral("1")); }

TForm* PreviewCapacityNewFormats(int year, const QString& option)
{
    // The form is opened without being shown, given its year and option, and only then told to
    // preview, because the preview needs those values in place. The form is still open on return;
    // ReleaseCapacityNewFormats closes it if it is still hidden.
    TForm* f = AwaitedForms::open(QStringLiteral("Tfrmnewcap_newformats"), plainShow(ShowAs::None),
                                  [&](TForm& f) { ApplySetUp(f, NewFormatsSetUp{year, option}); });
    if (f)
        ApplySetUp(*f, NewFormatsPreview{});
    return f;
}

TForm* OpenCapacityNewFormats(const QString& option)
{
    return openSet("Tfrmnewcap_newformats", [&option](TForm& f) { ApplySetUp(f, NewFormatsSetUp{thisYear(), option}); });
}

TForm* OpenProductionBalancingPrint()
{
    return openSet("Tfrmnewcap_printbalancing",
                   [](TForm& f) { ApplySetUp(f, PrintBalancingSetUp{thisYear(), thisYear()}); });
}

TForm* OpenScMeetingReports() { return openPlain("Tfrmnewcap_screport"); }

TForm* OpenOrderEnquiry() { return openPlain("Tfrmcustenq", ShowAs::Maximized); }
TForm* OpenClassicPlantCapacity() { return openPlain("Tfrmocpreq"); }
TForm* OpenClassicRequisition() { return openPlain("Tfrmcpreq"); }
TForm* OpenClassicLineCapacity() { return openPlain("Tfrmlinecap"); }
TForm* OpenEnquirySelection() { return openPlain("Tfrmselenq"); }
TForm* OpenSalesLineSelection() { return openPlain("Tfrmselsales"); }
TForm* OpenComparisonCustomerSequence() { return openPlain("Tfrmnewcap_cust"); }
TForm* OpenGroupCapacityPlan() { return openPlain("Tfrmcpreport"); }
TForm* OpenPlantCapacityPlan() { return openPlain("Tfrmocprep"); }
TForm* OpenGroupCapacityPerformance() { return openPlain("Tfrmcpreport1"); }
TForm* OpenWoWithoutSah() { return openPlain("Tfrmcap_wowithoutsah"); }
TForm* OpenCwoDetailByCustomer() { return openPlain("Tfrmnewcap_rwodetail1"); }
TForm* OpenSahEnquiry() { return openPlain("TfrmCAP_SAHEnquery", ShowAs::Maximized); }

namespace {
// Gives the same options as plainShow(). Each call returns a fresh object, so an opener may change
// its own copy freely.
OpenOptions salesOptions(ShowAs show)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = show;
    return o;
}

// Plant "SL" and the current year.
void plantAndYear(TForm& f) { ApplySetUp(f, PlantYearSetUp{QStringLiteral("SL"), QDate::currentDate().year()}); }

TForm* openWithPlantAndYear(const char* id)
{
    return AwaitedForms::open(QString::fromLatin1(id), salesOptions(ShowAs::Show), plantAndYear);
}
} // namespace

TForm* OpenSalesProjectionSetting()
{
    OpenOptions o = salesOptions(ShowAs::Show);
    // The flag is set on this opener's own copy of the options, so the other sales forms open
    // without it.
    o.waitCursor = true;
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_nostyle"), o);
}

TForm* OpenStyleProjection() { return openWithPlantAndYear("Tfrmnewcap_style"); }
TForm* OpenSalesBalancing() { return openWithPlantAndYear("Tfrmnewcap_salesbal"); }
// The bookings show maximised.
TForm* OpenConfirmedBooking()
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_cbooking"), salesOptions(ShowAs::Maximized), plantAndYear);
}
TForm* OpenInternalBooking()
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_ibooking"), salesOptions(ShowAs::Maximized), plantAndYear);
}
TForm* OpenDefaultSalesProjection() { return openWithPlantAndYear("Tfrmoaprojection"); }

TForm* OpenSalesBudget()
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_salesbudget"), salesOptions(ShowAs::Maximized));
}

TForm* OpenSalesBudgetRevision()
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_salesinterim"), salesOptions(ShowAs::Maximized));
}

TForm* OpenSalesValueReport()
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_salesvalue"), salesOptions(ShowAs::Show), [](TForm& f) {
        ApplySetUp(f, SalesValueSetUp{QDate::currentDate().year()});
    });
}

TForm* OpenHeadcountPlusOnDutyWf(const QString& tplant, const QDate& dt, const QString& mode, double plusOnDuty)
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_extractwf"), shownMarked(), [&](TForm& f) {
        ApplySetUp(f, PlusOnDutySetUp{tplant, dt, mode, plusOnDuty});
    });
}

TForm* OpenHeadcountRecruitResign()
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_recruit"), shownMarked(), [](TForm& f) { ApplySetUp(f, RecruitSetUp{0}); });
}

TForm* OpenHeadcountEndOptEff(const QString& tplant, const QDate& dt)
{
    OpenOptions o = shownMarked();
    // Overwrites only the show state; the missing owner and the test mark from shownMarked() stay.
    o.show = ShowAs::Maximized;
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_spwf"), o, [&](TForm& f) { ApplySetUp(f, EndOptEffSetUp{tplant, dt}); });
}

TForm* OpenStyleWk(int seq, int month)
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_style_wk"), capacityopen::plainShow(), [&](TForm& f) { ApplySetUp(f, StyleWeekSetUp{seq, month}); });
}

TForm* OpenProgressStatusSetup(DataSource* styleSource, const QString& tplant, const QString& cust)
{
    // Only the pointer to the caller's data source is passed on. Nothing here copies it or takes
    // ownership.
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_custstatus"), capacityopen::plainShow(), [&](TForm& f) {
        ApplySetUp(f, ProgressStatusSetUp{styleSource, tplant, cust});
    });
}

namespace {
// Holds one function for the whole program; it is empty until RegisterWorksheetSetUp is called, so
// callers test it first.
std::function<void(TForm&, const WorksheetOpening&)>& worksheetSetUp()
{
    static std::function<void(TForm&, const WorksheetOpening&)> f;
    return f;
}
StyleViewHooks& styleViewHooks()
{
    static StyleViewHooks h;
    return h;
}
std::function<std::optional<QString>()>& balancingNodeReader()
{
    static std::function<std::optional<QString>()> f;
    return f;
}
} // namespace

void RegisterWorksheetSetUp(std::function<void(TForm&, const WorksheetOpening&)> setUp)
{
    worksheetSetUp() = std::move(setUp);
}

TForm* OpenProjectionWorksheet(const WorksheetOpening& o)
{
    // Without a registered set-up the worksheet still opens, but the values in o do not reach it.
    // The registered function gets o by reference, so it should copy whatever it wants to keep
    // after the opening.
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_nostyle_wk"), plainShow(ShowAs::Maximized), [&o](TForm& f) {
        if (worksheetSetUp())
            worksheetSetUp()(f, o);
    });
}

TForm* OpenStyleAdjust(int year, int month, StyleAdjustKind kind)
{
    return openSet("Tfrmnewcap_style_adj", [=](TForm& f) { ApplySetUp(f, StyleAdjustSetUp{year, month, kind}); });
}

TForm* OpenStyleReference(DataSource* styleSource)
{
    return openSet("Tfrmnewcap_ref", [styleSource](TForm& f) {
        ApplySetUp(f, StyleReferenceSetUp{styleSource, QDate::currentDate()});
    });
}

TForm* OpenLevelOff(const QString& plant, int year, int month)
{
    return openSet("Tfrmnewcap_leveloff", [&](TForm& f) { ApplySetUp(f, LevelOffSetUp{plant, year, month}); });
}

TForm* OpenCwoDetail(const CwoDetailOpening& o)
{
    // CwoDetailOpening serves as the set-up struct itself, so a field added for callers reaches
    // the form without a change here.
    TForm* f = AwaitedForms::open(QStringLiteral("Tfrmnewcap_rwodetail"), plainShow(), [&o](TForm& f) {
        ApplySetUp(f, o);
    });
    if (f) {
        // The form may already be open behind other windows, so it is brought to the front and
        // given the focus after the opening.
        f->raise();
        f->activateWindow();
    }
    return f;
}

// Replaces the whole set at once, so a hook left empty in the new struct is no longer available.
// Registering a default struct clears the hooks.
void RegisterStyleViewHooks(StyleViewHooks hooks) { styleViewHooks() = std::move(hooks); }

std::optional<QString> StyleViewSelectedNode()
{
    // Each hook is tested by itself, since a set may be filled only in part. A caller cannot tell
    // a missing hook from one that returned nothing: both give nullopt.
    return styleViewHooks().selectedNode ? styleViewHooks().selectedNode() : std::nullopt;
}

std::optional<StyleViewRow> StyleViewCurrentRow()
{
    return styleViewHooks().currentRow ? styleViewHooks().currentRow() : std::nullopt;
}

bool StyleViewSetSahEff(double sah, double eff)
{
    // False covers a missing hook as well as a hook that reported false.
    return styleViewHooks().setSahEff ? styleViewHooks().setSahEff(sah, eff) : false;
}

void StyleViewRefresh()
{
    if (styleViewHooks().refresh)
        styleViewHooks().refresh();
}

void RegisterSalesBalancingNodeReader(std::function<std::optional<QString>()> reader)
{
    // One reader is kept, and the latest registration wins. An empty function takes the reader
    // away, and SalesBalancingSelectedNode then returns nullopt.
    balancingNodeReader() = std::move(reader);
}

std::optional<QString> SalesBalancingSelectedNode()
{
    return balancingNodeReader() ? balancingNodeReader()() : std::nullopt;
}

namespace {
std::function<void()>& simulationRefresh()
{
    static std::function<void()> refresh;
    return refresh;
}
} // namespace

// A function that captures a form must be replaced by an empty one before that form is destroyed,
// because the slot keeps it and the next refresh would call it.
void RegisterFactorySimulationRefresh(std::function<void()> refresh) { simulationRefresh() = std::move(refresh); }

void FactorySimulationRefresh()
{
    if (simulationRefresh())
        simulationRefresh()();
}

namespace {
std::function<void()>& teamSummaryRelease()
{
    static std::function<void()> f;
    return f;
}
} // namespace

TForm* OpenSoIssueCheck(SoIssueCheckMode mode)
{
    return AwaitedForms::open(QStringLiteral("TfrmchkSOvsWORWO"), plainShow(ShowAs::Maximized), [mode](TForm& f) {
        // The date is read once, so year and month come from the same day even when the opening
        // falls on midnight at a month's end.
        const QDate today = QDate::currentDate();
        ApplySetUp(f, SoIssueCheckSetUp{mode, QStringLiteral("SL"), today.year(), today.month()});
    });
}

void RegisterTeamSummaryRelease(std::function<void()> release) { teamSummaryRelease() = std::move(release); }

void ReleaseTeamSummaryForm()
{
    // With nothing registered this does nothing, so callers need not know whether the team summary
    // form was ever created. The registered function stays in its slot after the call and runs
    // again on the next release.
    if (teamSummaryRelease())
        teamSummaryRelease()();
}
