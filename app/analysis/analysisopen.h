#pragma once
// How other code opens the analysis reports hub and the department modules:
// typed openers by the form registry; until a form registers its opener says
// "<caption> - not built yet".
#include "platform/ui/awaitedforms.h"

#include <QString>
#include <QStringList>

class QDate;
class QDateTime;

class TForm;

// The forms, for the registration that awaits them.
inline constexpr AwaitedForm kAnalysisForms[] = {
    {"Tfrmanalysis", "Analysis Reports"},
    {"Tfrmaddreports", "Reports Enhancement (additional analysis reports)"},
    {"Tfrmmaintenance", "Module for Maintenance"},
    {"Tfrmoamodule", "Module for MM"},
    {"Tfrmpackplan", "Packing Plan"},
    {"Tfrmpackopt", "Operation for Packing"},
    {"Tfrmpmcmodule", "PMC Reports Module"},
    {"Tfrmlineleader", "Module for Line leader"},
    {"TfrmDanviraData", "Talvex data for Danvira"},
    {"Tfrmwkf", "LB(WF/Mc) Vs LE Dashboard"},
    {"Tfrm_outstandinggainotepad", "GAI below index - Event Incomplete"},
    {"Tfrmcmpgainotepad", "達標指針 - 已完成行動誌"},
    {"Tfrmgainotepadanalysis", "GAI Notepad Analysis"},
    {"Tfrmgainotepad", "Notepad of GAI Printing"},
    {"Tfrmlineeff", "Line's Time Eff%"},
    {"Tfrmordersummary_01", "Order Out Summary"},
    {"Tfrmordersummary1", "Order Out Summary (Repeat)"},
    {"Tfrmleff_ws", "Line Eff% by Ws"},
    {"Tfrmleff_cust", "Line Eff% by Customers"},
    {"Tfrmprod_ws", "Opt Perf Eff, CU and PE by Ws"},
    {"Tfrmprod_fty", "Productivity Eff% by Factory"},
    {"Tfrmprodc_ws", "Production Eff% by Ws"},
    {"Tfrmonhold_ws", "On-hold Time Analysis (by Ws)"},
    {"Tfrmordersummary_02", "Season Order Summary"},
    {"Tfrmordersummary_03", "Season Order Summary (Single Customer)"},
    {"Tfrmordersummary_0", "Season Order Summary (Paired Statuses)"},
    {"Tfrmordersummary", "Order Summary"},
    {"Tfrmordersummary2", "Overall Order Summary"},
    {"Tfrmtimeeff_new", "Labor's Time Efficiency"},
    {"Tfrmtimeeff", "Labor's Time Efficiency"},
    {"Tfrmsewerwkhrs", "Working Hours of Sewer"},
    {"Tfrmoutput_faesah", "Output & SAH (FAE) by Customer"},
    {"Tfrmgapercentage", "GAI% & Opt Perf Eff% Analaysis Report"},
    {"Tfrmline_opt_cmp", "Line Opt Performance comparison of same style(s) against factory group"},
    {"Tfrmpechart", "Productivity Efficiency Analysis Report"},
    {"Tfrmftyanalysis", "Factory Performance Analysis Report"},
    {"Tfrmplctracking", "PLC - Setup Change Tracking"},
    {"Tfrmoutput_ttl", "Total Output"},
    {"Tfrmoutput_smv", "Output Vs SMV"},
    {"Tfrmoutput_sect", "Total Output Vs Sect Hr"},
    {"Tfrmdailyoutput", "Daily Output by Line"},
    {"Tfrmonhold", "On-hold Time Analysis Report"},
    {"Tfrmanalysis_wm", "Weekly and Monthly Reports"},
    {"Tfrmtransitbalancing", "Transit Flow Balancing Report"},
    {"Tfrmcusttrans", "Tracking of Transit Flow Performance"},
    {"Tfrmcompletedprojectlist", "Check list for Completed Projects"},
    {"Tfrmt3at3_qtyamt", "Report of  Outstanding T3/aT3  Quantity and Amount"},
    {"Tfrmoutstandingsample", "Outstanding Sample Qty without Kesto"},
    {"Tfrmdailyreport1", "Daily Operation Report (Top Management)"},
    {"Tfrmotherqn", "PP - Front Phase Team"},
    {"Tfrmcoretech", "Talvex - Core Tech Ws"},
    {"Tfrmoareport1", "Delivery Dashboard (On-time/Lock Diff ) plus Kesto information - Workshop"},
    {"Tfrmoareport2", "WIP Style Image && Color Plate Illustration - Workshop"},
};

// The analysis reports hub, shown.
TForm* OpenAnalysisReports();
// The reports enhancement hub (the analysis reports hub), shown.
TForm* OpenReportsEnhancement();
// The maintenance module, front, normal state.
TForm* OpenMaintenanceModule();
// The MM module: plant "SL", team "C", customer "RAZI", both dates today - 2
// days; front, maximised.
TForm* OpenMmModule();
// A front-phase team's schedules: the team caption in the disabled team box
// and the caption, the list closed; front, maximised.
TForm* OpenFrontPhaseTeam(const QString& caption);
// The core-tech daily records, front, maximised.
TForm* OpenCoreTech();
// The packing plan, front, maximised.
TForm* OpenPackingPlan();
// The packing operations on the page of the basic operations, front, maximised.
TForm* OpenPackingOperations();
// The PMC reports module, front, maximised.
TForm* OpenPmcModule();
// The line-leader module, shown.
TForm* OpenLineLeaderModule();
// The output data for Danvira, shown.
TForm* OpenDanviraData();
// The LB(WF/Mc) Vs LE dashboard, maximised (the analysis reports hub).
TForm* OpenWkfDashboard();
// The dashboard driven hidden (the daily operation report): plant, workshop
// (empty for all), By Date from `day` to `day`, loaded by its "OK".
TForm* LoadWkfDashboard(const QString& plant, const QString& shop, const QDate& day);
// One dashboard of the loaded day: on-standard (its hidden BitBtn2) or
// operation performance (BitBtn3).
enum class WkfDayDashboard { OnStandard, OptPerf };
void PrintWkfDashboard(TForm& dashboard, WkfDayDashboard which);
// The daily operation report (top management): a plain window that stays on
// top (no owner when new), factory, workshop and line emptied, the as-at date
// today - 2 days; shown.
TForm* OpenDailyOperationReport();
// The GAI below-index events of a scheme ("850" or "915"), open or completed:
// the scheme label and the caption ("850 GAI below index - Event Incomplete"
// …) set, shown; the open list loads at each showing.
TForm* OpenGaiEventsIncomplete(const QString& scheme);
TForm* OpenGaiEventsCompleted(const QString& scheme);
// The GAI notepad analysis, both dates today.
TForm* OpenGaiNotepadAnalysis();
// The GAI notepad printing.
TForm* OpenGaiNotepadPrinting();
// Line's Time Eff%, shown, not maximised (the analysis reports hub).
TForm* OpenLineEff();
// The form driven hidden (the daily top-management report): plant, workshop
// (empty for all), By Date from `day` to `day`, then its "Analysis Chart".
TForm* LoadLineEffChart(const QString& plant, const QString& shop, const QDate& day);

// The order-out summary layouts: repeat and flow statuses in pairs
// (Tfrmordersummary_01), or the seven statuses apart (Tfrmordersummary1).
enum class OrderOutLayout { Paired, Seven };
// Prints the order-out summary of the run `tm` (tbl_tmp_ordsummary) of a
// customer and season on the hidden report form of the layout; false when the
// run has no rows or the form is not built (nothing printed).
bool PrintOrderOut(OrderOutLayout layout, const QDateTime& tm, const QString& cust, const QString& season);

// The efficiency and on-hold analyses (the reports enhancement hub): the
// factory box emptied, both dates today, or both years the current year and
// both months the current month; shown as a plain window. A workshop chosen
// before stays.
TForm* OpenLineEffByWs();
TForm* OpenLineEffByCustomer();
TForm* OpenOptPerfCuPeByWs();
TForm* OpenProductivityByFactory();
TForm* OpenProductionEffByWs();
TForm* OpenOnHoldByWs();
// The season order-summary generators, driven hidden: Tfrmordersummary_02
// (customers SALL and AFGH), Tfrmordersummary_03 (the other customers) and
// Tfrmordersummary_0 (the customer text "SALL1", handed on by _03).
enum class OrderSummaryGenerator { SallAfgh, Single, Sall1 };
struct OrderSummaryOptions {
    QString season;
    QString cust;
    QString plant;
    int source = 0;   // item of "Talvex", "Ornix"
    int kind = 0;     // item of "Summary", "Out Summary"
};
// Creates the generator with no owner when its variable is empty, copies the
// options into its controls and runs its Preview (the summary's or the
// order-out report, not shown otherwise).
TForm* RunOrderSummary(OrderSummaryGenerator generator, const OrderSummaryOptions& options);
// The Order Summary hub, created with no owner, shown (the analysis reports
// hub and the MM module).
TForm* OpenOrderSummary();
// The overall order summary of a customer (the hub: "SALL"; the MM module: its
// customer), created with no owner: the customer and the first and last codes
// of the season list set, the season lists left as they are; shown.
TForm* OpenOverallOrderSummary(const QString& cust);
// Labor's Time Efficiency by day, maximised (the analysis reports hub).
TForm* OpenTimeEfficiency();
// Labor's Time Efficiency by month, shown (the hub's Ctrl+Alt+L).
TForm* OpenTimeEfficiencyByMonth();
// Working Hours of Sewer: factory "SL", From the first day of the current
// month, To today - 2 days, the period listed; shown (the reports
// enhancement hub).
TForm* OpenSewerWorkingHours();
// Output & SAH (FAE) by Customer, maximised (the analysis reports hub).
TForm* OpenOutputFaeSah();
// GAI% & Opt Perf Eff% analysis, both dates today, shown (not maximised).
TForm* OpenGaPercentage();
// The same-style line comparison of SL, KB and FJ, shown (not maximised).
TForm* OpenLineOptComparison();
// The productivity efficiency analysis, shown.
TForm* OpenPeChart();
// The factory performance analysis, shown.
TForm* OpenFactoryAnalysis();
// PLC - Setup Change Tracking, shown.
TForm* OpenPlcTracking();
// The output reports (the reports enhancement hub): the factory box emptied,
// the year boxes the current year; shown as a plain window.
TForm* OpenTotalOutput();
TForm* OpenOutputVsSmv();
TForm* OpenOutputVsSect();
// Daily Output by Line and the weekly and monthly reports, shown as they are.
TForm* OpenDailyOutput();
TForm* OpenWeeklyMonthlyReports();
// The on-hold time analysis report (the analysis reports hub), shown.
TForm* OpenOnHoldAnalysis();
// Transit Flow Balancing Report, maximised (the analysis reports hub).
TForm* OpenTransitBalancing();
// Tracking of Transit Flow Performance: "Pass Performance", the period from
// 1 January 2012 to today, both report boxes ticked; shown (the hub).
TForm* OpenTransitPerformance();
// The completed-projects check list, maximised (the maintenance module).
TForm* OpenCompletedProjects();
// Outstanding T3/aT3 and the outstanding samples, shown (the hub).
TForm* OpenT3aT3Outstanding();
TForm* OpenOutstandingSamples();

// The MM module's pages, plain windows shown non-modally: the delivery
// dashboard page (Tfrmoareport1) with the launcher's caption, its customer
// list, the as-at and to dates and the customer style; the style image page
// (Tfrmoareport2) with the launcher's caption and date.
TForm* OpenDeliveryDashboardPage(const QString& caption, const QStringList& customers, const QDate& asAt, const QDate& to,
                                 const QString& style);
TForm* OpenStyleImagePage(const QString& caption, const QDate& day);
// The MM module's customer (its ComboBox3); empty when the module is not open.
QString MmModuleCustomer();
