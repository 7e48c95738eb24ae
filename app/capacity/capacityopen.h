#pragma once
// How other code opens the capacity-planning forms: typed openers by the form
// registry; until a form registers its opener says "<caption> - not built yet".
// Openers fill the set-up struct each form applies (capacitysetups.h); years and months
// are the client's date when the opener runs.
#include "platform/ui/awaitedforms.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <QString>
#include <QVariantList>
#include <optional>

class DataSource;
class TForm;

// The hubs, for the registration that awaits them.
inline constexpr AwaitedForm kCapacityHubs[] = {
    {"Tfrmnewcap", "Capacity Planning and Utilization"},
    {"Tfrmcap", "Capacity Planning and Utilization"},
};

// The forms the capacity-planning hub and its launchers open, each built by
// its own family (registered under these ids).
inline constexpr AwaitedForm kCapacityForms[] = {
    {"Tfrmnewcap_sales", "Sales Projection & Orders Fill up (based on del. dd)"},
    {"Tfrmnewcap_custt3day", "CP Standard Ahead Days - Customer dependent"},
    {"Tfrmftydefault", "Capacity Planning - Factory Planned"},
    {"Tfrmftygsd", "Capacity Planning - GSD (100% efficiency)"},
    {"Tfrmsosplit", "Capacity Planning - SO Split (based on RWO)"},
    {"Tfrmsot3", "Capacity Planning - Ex-fty date and T3 date"},
    {"Tfrmnewcap_wf", "HDL - Control and Maintain"},
    {"Tfrmnewcap_ref1", "Capture Factory Past Performance Data for FC Setup"},
    {"Tfrmnewcap_simfty", "Factory Capacity - Setup on 4 Key Elements"},
    {"Tfrmnewcap_simfty1", "Resources Setup (@month)"},
    {"Tfrmnewcap_1stchoice", "1st Choice Setup"},
    {"Tfrmnewcap_budget", "Capacity Planning - Budget"},
    {"Tfrmnewcap_ftysimulation", "Factory Capacity - Simulation"},
    {"Tfrmnewcap_ftyelements", "Elements for Factory Capacity Planning"},
    {"Tfrmnewcap_reports", "CP - Reports preview & print"},
    {"Tfrmnewcap_com", "Capacity Planning - Comparison Reports"},
    {"Tfrmnewcap_simpleversion", "Capacity Planning - Simple Version"},
    {"Tfrmnewcap_newformats", "Capacity Planning - Comparison between Planning SAH and Actual SAH"},
    {"Tfrmcustenq", "Order Enquiry / SO Issue"},
    {"Tfrmcap_wowithoutsah", "WO list without SAH"},
    {"TfrmCAP_SAHEnquery", "Cust Styles with SAH & Qty"},
    {"TfrmDaduz_Requestaction", "CP - Action logs"},
    {"Tfrmnewcap_notepad", "Capacity Planning - Action log"},
};

// The capacity-planning hub, captioned "Capacity Planning - Application", shown.
TForm* OpenCapacityPlanningHub();
// The launcher of the classic capacity-planning module, shown.
TForm* OpenClassicCapacityPlanning();

// The action log of capacity planning, nothing set.
TForm* OpenCapacityActionLog();
// The capacity-planning notepad, nothing set.
TForm* OpenCapacityNotepad();

// The sales sub-hub, nothing set.
TForm* OpenCapacitySales();
// The customer-dependent ahead days, factory "CHINA".
TForm* OpenCustomerAheadDays();
// Factory loading (planned / GSD view): factory "SL", the current year.
TForm* OpenFactoryPlanned();
TForm* OpenFactoryGsd();
// The sales-order split by RWO and the ex-factory / T3 dates, nothing set.
TForm* OpenSoSplit();
TForm* OpenSoT3();

// The head-count control form and the modes its openers give it.
enum class HeadCountMode {
    Plain,          // nothing set
    AssemblyLine,   // "HDL - Control and Maintain" with its LB3 / LB6 columns
    BhdlLine,       // "BHDL of Assembly Line WF - Control and Maintain", LINE, Detail on
    BhdlCoreTech,   // "BHDL of Core-tech WF - Control and Maintain", CORE-TECH, Detail off
};
TForm* OpenHeadCount(HeadCountMode mode);
// The head-count control with its factory box set to that text, nothing loaded.
TForm* OpenHeadCountOfFactory(const QString& factory);

// The selected reference period of past performance (tbl_cap_date).
struct PastPeriod {
    QDate start;   // stdt
    int months;    // m1
};
// Past-performance capture: factory "SL", the period's date and months
// button when given, then its OK enabled exactly when okAllowed.
TForm* OpenPastPerformanceCapture(const std::optional<PastPeriod>& period, bool okAllowed);

// Setup on 4 key elements: "SL", the current year.
TForm* OpenFactorySetup();
// Resources setup: "SL", the current year and month.
TForm* OpenResourcesSetup();
// Resources setup with only its option name set (the rest as the dialog shows it).
TForm* OpenSimulationVersionSetup(const QString& name);

// The four modes of the 1st choice setup (caption = the mode's name).
enum class FirstChoiceMode { SetupAdjustment, ChooseConfirm, SetupConfirmation, MasterLock };
QString FirstChoiceCaption(FirstChoiceMode mode);
TForm* OpenFirstChoice(FirstChoiceMode mode);

// The dialog in the simulation's and the setup's way: only the option name set.
TForm* OpenResourcesSetupNamed(const QString& optionName);

// The detail views of a first-choice week or month, built by the worksheets
// family (registered under these ids).
inline constexpr AwaitedForm kFirstChoiceDetailForms[] = {
    {"Tfrmnewcap_1stchoice_dtl", "Capacity Planning - Balancing Option - Detail Worksheet"},
    {"Tfrmnewcap_fcdetailworksheet", "Factory Capacity Balance Option - Detail Worksheet"},
    {"Tfrmnewcap_subcontractor", "Sub-contractor"},
    {"Tfrmnewcap_1stchoice_dtlpast", "Past performance (for reference)"},
};
// The option a detail view opens on: the keys of the first-choice form's
// current row, its header and its week columns.
struct FirstChoiceOption {
    QString tplant;
    int yr = 0;
    int m1 = 0;
    int seq = 0;
    QString factory;          // the header's factory box
    int year = 0;             // the header's year
    int month = 0;            // the header's month
    QString optionName;       // the header's option box
    QStringList weekTitles;   // W1..W6 headings
    bool week5Shown = false;
    bool week6Shown = false;
};
// The worksheets family registers how each detail form takes the option
// (its datasets opened on the option, its labels set); week 0 = the month.
using FirstChoiceDetailSetUp = std::function<void(TForm&, const FirstChoiceOption&, int week)>;
void RegisterFirstChoiceDetailSetUp(const QString& id, FirstChoiceDetailSetUp setUp);
// Week n's line worksheet (Label2 factory, Label4 year, Label6 month, Label8
// the week's heading, Label9 option name, Label10 "n"), shown.
TForm* OpenFirstChoiceWeekDetail(const FirstChoiceOption& o, int week);
// The month's factory-capacity worksheet (week 1, Label14 option name) and the
// sub-contractor quantities. `prepare` runs the server's preparation only
// once the form is built; nothing runs before.
TForm* OpenFcDetailWorksheet(const FirstChoiceOption& o, const std::function<void()>& prepare);
TForm* OpenSubcontractor(const FirstChoiceOption& o, const std::function<void()>& prepare);
// A line's past performance (Label2 the line), shown.
TForm* OpenPastByLine(const QString& line);

TForm* OpenCapacityBudget();

// The factory simulation in the hub's confirmation mode or the launcher's review mode.
enum class SimulationMode { BalConfirmation, ReviewBalancing };
TForm* OpenFactorySimulation(SimulationMode mode);

// The forms the factory simulation opens, built by their own families.
inline constexpr AwaitedForm kSimulationTargets[] = {
    {"Tfrmnewcap_cprpt_option", "CP - Production Balancing Report Option"},
};
// The first-choice form in the simulation's three modes: caption "Choose",
// "Confirm by ZIDE with Factory" or "Lock"; BitBtn1 and BitBtn4 shown, BitBtn3
// hidden; BitBtn4 "Chosen and Save", "Confirmed and Save" or "Locked and
// Save"; the month of today; Label4 and ComboBox1 shown only to choose. Its
// factory and year stay as they are.
enum class SimulationChoiceMode { Choose, Confirm, Lock };
TForm* OpenFirstChoiceFromSimulation(SimulationChoiceMode mode);
// The balancing report option dialog of the simulation: Label1 "LAST" for the
// last version on screen, "CURRENT" otherwise; Label8 "SIMULATION"; shown.
TForm* OpenSimulationReportOption(bool lastVersion);
// The same dialog for a rolling print of the production-balancing form (Label8 "ROLLING").
TForm* OpenRollingReportOption();
// Closes the comparison form a preview drove without showing it (a shown one
// stays); nothing when the preview gave no form.
void ReleaseCapacityNewFormats(TForm* driven);

TForm* OpenCapacityElements();
TForm* OpenCapacityReports();
TForm* OpenCapacityComparison();
// Simple version: from / to year the current year, from / to month the current month.
TForm* OpenCapacitySimpleVersion();
// Planning against actual SAH: the year, months 1-12, weeks 1-53 (spins
// disabled), the two further years, months 1 and 12, mode label "1".
TForm* OpenCapacityNewFormats();
// The same comparison, not shown: the given year in every year spin, months
// 1-12, weeks 1-53 (spins disabled), Label8 the option; then its "Preview".
TForm* PreviewCapacityNewFormats(int year, const QString& option);
// The same comparison, shown, on the given option (Label8).
TForm* OpenCapacityNewFormats(const QString& option);

// The forms the capacity report hub opens, built by their own families.
inline constexpr AwaitedForm kCapacityReportHubTargets[] = {
    {"Tfrmnewcap_rwodetail1", "Detail Info of CWOs"},
    {"Tfrmnewcap_custupdated", "Customer Sales Order Summary"},
    {"Tfrmnewcap_printbalancing", "CP - Production Balancing"},
    {"Tfrmnewcap_screport", "CP - analysis reports for SC meeting"},
};
// The production-balancing print: both years (ysp01, ysp02) the current year.
TForm* OpenProductionBalancingPrint();
// The analysis reports for the SC meeting, nothing set.
TForm* OpenScMeetingReports();
TForm* OpenOrderEnquiry();
// The classic module's own windows, plain: factory capacity, requisition and
// line capacity from its hub, the enquiry selection and the SO-line pick from
// the order enquiry.
TForm* OpenClassicPlantCapacity();
TForm* OpenClassicRequisition();
TForm* OpenClassicLineCapacity();
TForm* OpenEnquirySelection();
TForm* OpenSalesLineSelection();
// The comparison's customer sequence (Tfrmnewcap_cust), plain.
TForm* OpenComparisonCustomerSequence();

// The weekly reports of the classic capacity module, built by their own family.
inline constexpr AwaitedForm kClassicReports[] = {
    {"Tfrmcpreport", "Capacity Planning (CP_S001)"},
    {"Tfrmocprep", "Overall Capacity Planning (OCP_S001)"},
    {"Tfrmcpreport1", "Capacity Performance (CP_S003)"},
};
// The group capacity plan, the overall plant capacity plan and the group
// capacity performance, each shown as a plain window, nothing set.
TForm* OpenGroupCapacityPlan();
TForm* OpenPlantCapacityPlan();
TForm* OpenGroupCapacityPerformance();
TForm* OpenWoWithoutSah();
// Styles with SAH and quantity, maximised.
TForm* OpenSahEnquiry();

// The forms the sales sub-hub opens, for the registration that awaits them.
inline constexpr AwaitedForm kCapacitySalesTargets[] = {
    {"Tfrmnewcap_nostyle", "Sales Proj. - Setting | Adjustment"},
    {"Tfrmnewcap_style", "Sales Proj Vs Order fill-up, Level off & Prdn bal"},
    {"Tfrmnewcap_salesbal", "Final Step - Production Balancing | Process aT3"},
    {"Tfrmnewcap_cbooking", "Confirmed Booking by Customer"},
    {"Tfrmnewcap_ibooking", "Internal Booking"},
    {"Tfrmoaprojection", "Capacity Planning - Default Sales Projection"},
    {"Tfrmnewcap_salesbudget", "Sales Projection - Budget"},
    {"Tfrmnewcap_salesinterim", "Sales Projection - Budget Revision"},
};

// The monthly sales-projection setting, shown, nothing set.
TForm* OpenSalesProjectionSetting();
// The style-level projection of plant "SL" and the current year, shown.
TForm* OpenStyleProjection();
// The final production balancing of plant "SL" and the current year, shown.
TForm* OpenSalesBalancing();
// The confirmed bookings by customer of plant "SL" and the current year, shown.
TForm* OpenConfirmedBooking();
// The internal bookings of plant "SL" and the current year, shown.
TForm* OpenInternalBooking();
// The default sales projection of plant "SL" and the current year, shown.
TForm* OpenDefaultSalesProjection();
// The sales-projection budget, maximised.
TForm* OpenSalesBudget();
// The budget revision, maximised.
TForm* OpenSalesBudgetRevision();

// The quantity, sales value, working hours and dWF report the capacity report
// hub opens (its hidden button), built by the budget family.
inline constexpr AwaitedForm kCapacityReportTargets[] = {
    {"Tfrmnewcap_salesvalue", "CP in Qty, Sales Value, Working Hrs & dWF Needed"},
};
// That report: the year of today, its report choice xh5 checked; shown.
TForm* OpenSalesValueReport();
// The customer sales order summary the report hub opens (its button
// "Customer Sales Order Summary"), built by the customer-summary family.
inline constexpr AwaitedForm kCustomerSummaryForms[] = {
    {"Tfrmnewcap_custupdated", "Customer Sales Order Summary"},
};
// That form, a plain window.
TForm* OpenCustomerSalesOrderSummary();
// The week view the style-level projection opens (the worksheet it opens is
// OpenProjectionWorksheet's).
inline constexpr AwaitedForm kCapacityStyleTargets[] = {
    {"Tfrmnewcap_style_wk", "Sale Projection by Week (based on delivery date)"},
    {"Tfrmnewcap_custstatus", "Progress Status Setup by Customer"},
};
// The progress statuses of the style view's factory and customer: the form's
// own selector hidden, its labels bound to the view's TPLANT and CUST; shown.
TForm* OpenProgressStatusSetup(DataSource* styleSource, const QString& tplant, const QString& cust);
// The week view of a style row's month: its Query1 the weekly rows of the
// selected progress statuses; shown.
TForm* OpenStyleWk(int seq, int month);
// The satellites of the head-count control, built by their own family.
inline constexpr AwaitedForm kHeadcountSatellites[] = {
    {"Tfrmnewcap_extractwf", "How to monitor plus on-duty WF"},
    {"Tfrmnewcap_recruit", "Recruit / Resign"},
    {"Tfrmnewcap_spwf", "Eff% for Ending Opt Ws"},
};

// "How to monitor plus on-duty WF" of one head-count record: its label wf001
// shows the plus on-duty WF, its Query1 the record's rows; shown.
TForm* OpenHeadcountPlusOnDutyWf(const QString& tplant, const QDate& dt, const QString& mode, double plusOnDuty);
// "Recruit / Resign" on its first page, shown.
TForm* OpenHeadcountRecruitResign();
// "Eff% for Ending Opt Ws" of a head-count record's factory and day: its
// Query1 the day's totals of the factory; maximised.
TForm* OpenHeadcountEndOptEff(const QString& tplant, const QDate& dt);

// The weekly sales-projection worksheet and its satellites, built by their own
// family (registered under these ids).
inline constexpr AwaitedForm kWorksheetForms[] = {
    {"Tfrmnewcap_nostyle_wk", "Sales Proj. - Setting | Adjustment - Worksheet - Customer Dependent (by week)"},
    {"Tfrmnewcap_nostyle_detail", "Sales Projection on Volume  - Tracking"},
    {"Tfrmnewcap_style_adj", "aT3 for Sales Projection on Volume"},
    {"Tfrmnewcap_ref", "Std Eff % and SAH for Reference"},
};

// How an opener shows the worksheet: the factory text put into ComboBox1, the
// plant, year and month of the rows loaded, the mode label Label9, whether the
// grid is made read-only (unset: left as it is), Label10 when not empty, and
// in the balancing mode the first "Exit" hidden, the aT3 button and the second
// "Exit" shown.
enum class WorksheetMode { Plain, Progress, Balancing };
struct WorksheetOpening {
    QString factory;
    QString plant;
    int year = 0;
    int month = 0;
    WorksheetMode mode = WorksheetMode::Plain;
    std::optional<bool> readOnly;
    QString label10;
};
TForm* OpenProjectionWorksheet(const WorksheetOpening& o);
// The worksheet's set-up, registered with the form by its family.
void RegisterWorksheetSetUp(std::function<void(TForm&, const WorksheetOpening&)> setUp);

// The style-level view's aT3 dialog: year, month of the grid column (0: the
// month label left as it is); "Adjust
// T3" sets the caption "Sales Projection in Progress Adjust T3"; WriteOff
// opens it with the quantity disabled and the level-off quantity enabled.
enum class StyleAdjustKind { AdjustT3, Adjust, WriteOff };
TForm* OpenStyleAdjust(int year, int month, StyleAdjustKind kind);
// The reference dialog in style mode, its labels bound to the style view's
// data source (CUST, CSTYLE, TOSTYLE), period today - 183 to today - 1.
TForm* OpenStyleReference(DataSource* styleSource);

// What the worksheet and its dialogs read of the style-level view
// (Tfrmnewcap_style) and the final balancing form (Tfrmnewcap_salesbal):
// their families register these when they are built. Unregistered, or the
// form closed: nothing (the reader skips the step).
struct StyleViewRow {
    QString tplant;
    int yr = 0;
    QString cust;
    QString flag6;
};
struct StyleViewHooks {
    std::function<std::optional<QString>()> selectedNode;     // TreeView1's selected node
    std::function<std::optional<StyleViewRow>()> currentRow;  // Query1's current row
    std::function<bool(double sah, double eff)> setSahEff;    // Query1: edit, sah and e01, post
    std::function<void()> refresh;                             // SpinEdit2Change
};
void RegisterStyleViewHooks(StyleViewHooks hooks);
std::optional<QString> StyleViewSelectedNode();
std::optional<StyleViewRow> StyleViewCurrentRow();
bool StyleViewSetSahEff(double sah, double eff);
void StyleViewRefresh();

// The level-off by week of a style-projection month, built by its own family.
inline constexpr AwaitedForm kLevelOffForms[] = {
    {"Tfrmnewcap_leveloff", "Level off Del Qty of Sale Proj by Week"},
};
// The level-off of a plant, year and month, after the caller has run
// sp_cap_gen_leveloff_wk: ComboBox1, SpinEdit1 and lblmn01 set, its rows
// loaded for the style form's scope (its slot loadRows), shown, not modal.
TForm* OpenLevelOff(const QString& plant, int year, int month);

// The CWO detail list that the style-level projection's drill-downs fill,
// built by its own family.
inline constexpr AwaitedForm kCwoDetailForms[] = {
    {"Tfrmnewcap_rwodetail", "Detail Info of CWOs"},
    {"Tfrmnewcap_rwodetail1", "Detail Info of CWOs"},
};
// The CWO detail by product and customer (the report hub's button), nothing set.
TForm* OpenCwoDetailByCustomer();
// A drill-down's filling: the list (Query1) and count (Query2) texts with
// their bound values, the "Cust Style", "aT3 Date" and "T3 Window" columns
// shown or hidden, the title of "Qty", the caption and the caption of xh1,
// the hidden labels (month, year, customer, product code).
struct CwoDetailOpening {
    QString listText;
    QString countText;
    QVariantList values;
    bool styleShown = true;
    bool at3Shown = true;
    QString qtyTitle;
    QString caption;
    QString sortCaption;
    int month = 0;
    int year = 0;
    QString cust;
    QString flag6;
};
// Fills the open detail form (or a new one) and brings it to the front:
// lines sorted by xh1Click, footers "Total: " + projects, styles, work
// orders and colours from the count row.
TForm* OpenCwoDetail(const CwoDetailOpening& o);

void RegisterSalesBalancingNodeReader(std::function<std::optional<QString>()> reader);
std::optional<QString> SalesBalancingSelectedNode();

// The factory simulation's option change (its ComboBox2Change), registered by
// its family; the registered routine does nothing while that form is closed.
// Unregistered: nothing.
void RegisterFactorySimulationRefresh(std::function<void()> refresh);
void FactorySimulationRefresh();
// The forms the comparison reports form opens or releases, built by their own
// family (registered under these ids).
inline constexpr AwaitedForm kComparisonTargets[] = {
    {"TfrmchkSOvsWORWO", "Check SO Issue Vs WO cfmd Proccessing Performance Difference"},
};
// The SO-issue checks of the comparison form's pop-up menu: caption, factory
// "SL", the current year and month, the mode label Label5 ("WO", "RWO",
// "aT3"); shown.
enum class SoIssueCheckMode { Wo, Rwo, At3 };
TForm* OpenSoIssueCheck(SoIssueCheckMode mode);
// Clears the variable of the team-dependent summary form (Tfrmnewcap_sum),
// so that the next team-dependent print makes a new one; its family
// registers the release. Unregistered: nothing.
void RegisterTeamSummaryRelease(std::function<void()> release);
void ReleaseTeamSummaryForm();
