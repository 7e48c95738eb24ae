/*
 * Opens the analysis and module forms by registered name through AwaitedForms::open. The openers
 * differ mainly in form name, owner and show mode; where a form needs starting values, a callback
 * hands it a set-up struct through ApplySetUp or calls one of its methods by name. Form and method
 * names are plain strings, so a mistyped one still compiles and shows only at run time.
 * ShowAs::None serves the functions that load, run or print a form without asking for it to be
 * shown. Helpers in unnamed namespaces carry the set-up that several openers share.
 */
#include "app/analysis/analysisopen.h"
#include "app/analysis/analysissetups.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QMetaObject>

namespace {
// Sets the two choices that vary between the openers; whatever else OpenOptions holds keeps its
// default.
OpenOptions options(FormOwner owner, ShowAs show)
{
    OpenOptions o;
    o.owner = owner;
    o.show = show;
    return o;
}
} // namespace

TForm* OpenAnalysisReports()
{
    return AwaitedForms::open(QStringLiteral("Tfrmanalysis"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenReportsEnhancement()
{
    return AwaitedForms::open(QStringLiteral("Tfrmaddreports"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenMaintenanceModule()
{
    // The one opener that asks for ShowAs::Normal; the other forms owned by the application open
    // maximized.
    return AwaitedForms::open(QStringLiteral("Tfrmmaintenance"), options(FormOwner::Application, ShowAs::Normal));
}

TForm* OpenMmModule()
{
    return AwaitedForms::open(QStringLiteral("Tfrmoamodule"), options(FormOwner::Application, ShowAs::Maximized),
                              [](TForm& f) {
                                  // The three texts are fixed starting values, while the date is
                                  // worked out on each call as two days back: on 1 March 2023 it
                                  // is 27 February.
                                  ApplySetUp(f, MmModuleSetUp{QStringLiteral("SL"), QStringLiteral("C"), QStringLiteral("RAZI"),
                                                              QDate::currentDate().addDays(-2)});
                              });
}

TForm* OpenFrontPhaseTeam(const QString& caption)
{
    // setTeam must be a slot or invokable method of the form that takes one QString, since it is
    // found by name. With no connection type given, Qt calls it directly when the form lives in
    // the calling thread.
    return AwaitedForms::open(QStringLiteral("Tfrmotherqn"), options(FormOwner::Application, ShowAs::Maximized),
                              [&caption](TForm& f) { QMetaObject::invokeMethod(&f, "setTeam", Q_ARG(QString, caption)); });
}

TForm* OpenCoreTech()
{
    return AwaitedForms::open(QStringLiteral("Tfrmcoretech"), options(FormOwner::Application, ShowAs::Maximized));
}

TForm* OpenPackingPlan()
{
    return AwaitedForms::open(QStringLiteral("Tfrmpackplan"), options(FormOwner::Application, ShowAs::Maximized));
}

TForm* OpenPackingOperations()
{
    return AwaitedForms::open(QStringLiteral("Tfrmpackopt"), options(FormOwner::Application, ShowAs::Maximized),
                              [](TForm& f) { ApplySetUp(f, PageSetUp{0}); });
}

TForm* OpenPmcModule()
{
    return AwaitedForms::open(QStringLiteral("Tfrmpmcmodule"), options(FormOwner::Application, ShowAs::Maximized));
}

TForm* OpenLineLeaderModule()
{
    return AwaitedForms::open(QStringLiteral("Tfrmlineleader"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenDanviraData()
{
    return AwaitedForms::open(QStringLiteral("TfrmDanviraData"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenWkfDashboard()
{
    return AwaitedForms::open(QStringLiteral("Tfrmwkf"), options(FormOwner::None, ShowAs::Maximized));
}

TForm* LoadWkfDashboard(const QString& plant, const QString& shop, const QDate& day)
{
    // The same form as in OpenWkfDashboard, here given its plant, shop and day and not shown. The
    // lambda refers to the arguments by reference, so it is valid only while this call is running
    // and must not be kept for later.
    return AwaitedForms::open(QStringLiteral("Tfrmwkf"), options(FormOwner::None, ShowAs::None), [&](TForm& f) { ApplySetUp(f, DayLoadSetUp{plant, shop, day}); });
}

void PrintWkfDashboard(TForm& dashboard, WkfDayDashboard which)
{
    // Printing runs the form's own button handler by name: OnStandard takes BitBtn2Click, and any
    // other value takes BitBtn3Click. The dashboard passed in must therefore be a Tfrmwkf, such as
    // LoadWkfDashboard opens, because these generic handler names may do something else on another
    // form.
    RunHandler(dashboard, which == WkfDayDashboard::OnStandard ? QStringLiteral("BitBtn2Click") : QStringLiteral("BitBtn3Click"));
}

TForm* OpenDailyOperationReport()
{
    // The report day starts two days back, as in OpenMmModule: opened on the 15th, it is set to
    // the 13th.
    return AwaitedForms::open(QStringLiteral("Tfrmdailyreport1"), options(FormOwner::None, ShowAs::Show), [](TForm& f) { ApplySetUp(f, DailyReportSetUp{QDate::currentDate().addDays(-2)}); });
}

namespace {
// Shared by the two openers below, which differ in form, kind text and reload flag: the incomplete
// events pass true and the completed ones false. The id and kind are plain ASCII literals, which
// fromLatin1 converts unchanged.
TForm* openGaiEvents(const char* id, const QString& scheme, const char* kind, bool reload)
{
    return AwaitedForms::open(QString::fromLatin1(id), options(FormOwner::None, ShowAs::Show), [&](TForm& f) { ApplySetUp(f, GaiEventsSetUp{scheme, QString::fromLatin1(kind), reload}); });
}
} // namespace

TForm* OpenGaiEventsIncomplete(const QString& scheme)
{
    return openGaiEvents("Tfrm_outstandinggainotepad", scheme, "Incomplete", true);
}

TForm* OpenGaiEventsCompleted(const QString& scheme)
{
    return openGaiEvents("Tfrmcmpgainotepad", scheme, "Completed", false);
}

TForm* OpenGaiNotepadAnalysis()
{
    // Both ends of the range are the current day, so the form starts with a span of one day.
    return AwaitedForms::open(QStringLiteral("Tfrmgainotepadanalysis"), options(FormOwner::None, ShowAs::Show),
                              [](TForm& f) { ApplySetUp(f, DateRangeSetUp{QDate::currentDate(), QDate::currentDate()}); });
}

TForm* OpenGaiNotepadPrinting()
{
    return AwaitedForms::open(QStringLiteral("Tfrmgainotepad"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenLineEff()
{
    return AwaitedForms::open(QStringLiteral("Tfrmlineeff"), options(FormOwner::None, ShowAs::Show));
}

TForm* LoadLineEffChart(const QString& plant, const QString& shop, const QDate& day)
{
    // Takes the same set-up struct as LoadWkfDashboard, so a change to DayLoadSetUp concerns both
    // forms.
    return AwaitedForms::open(QStringLiteral("Tfrmlineeff"), options(FormOwner::None, ShowAs::None), [&](TForm& f) { ApplySetUp(f, DayLoadSetUp{plant, shop, day}); });
}

bool PrintOrderOut(OrderOutLayout layout, const QDateTime& tm, const QString& cust, const QString& season)
{
    // Stays false unless printRun reports otherwise, so a form on which printRun cannot be called
    // counts as not printed.
    bool printed = false;
    AwaitedForms::open(layout == OrderOutLayout::Paired ? QStringLiteral("Tfrmordersummary_01") : QStringLiteral("Tfrmordersummary1"),
                       options(FormOwner::None, ShowAs::None), [&](TForm& f) {
                           // The direct connection is required: Qt can hand back a return value
                           // only from a direct call, not from a queued one. The result is written
                           // into a local of this function, so the callback has to run before open
                           // returns. The argument types and their order must match printRun
                           // exactly, since they are checked only when the call is made.
                           QMetaObject::invokeMethod(&f, "printRun", Qt::DirectConnection, Q_RETURN_ARG(bool, printed),
                                                     Q_ARG(QDateTime, tm), Q_ARG(QString, cust), Q_ARG(QString, season));
                       });
    return printed;
}

namespace {
enum class AnalysisRange { Dates, Months };
// Opens a chart with a range that starts and ends now, in the unit its form expects. On 15 May
// 2024, Dates gives 15 May to 15 May, and Months gives year 2024, month 5 at both ends.
TForm* openAnalysisChart(const char* id, AnalysisRange range)
{
    return AwaitedForms::open(QString::fromLatin1(id), options(FormOwner::None, ShowAs::Show), [range](TForm& f) {
        // Read once, so that the two ends agree even if midnight passes while the set-up is being
        // built.
        const QDate today = QDate::currentDate();
        if (range == AnalysisRange::Dates)
            ApplySetUp(f, ChartDatesSetUp{QString(), today, today});
        else
            ApplySetUp(f, ChartMonthsSetUp{QString(), today.year(), today.month(), today.year(), today.month()});
    });
}
} // namespace

TForm* OpenLineEffByWs() { return openAnalysisChart("Tfrmleff_ws", AnalysisRange::Dates); }
TForm* OpenLineEffByCustomer() { return openAnalysisChart("Tfrmleff_cust", AnalysisRange::Dates); }
TForm* OpenOptPerfCuPeByWs() { return openAnalysisChart("Tfrmprod_ws", AnalysisRange::Dates); }
// This chart and OpenProductionEffByWs work in months, the other four in dates. The range decides
// which struct the form receives, so it can change only together with the form's own set-up.
TForm* OpenProductivityByFactory() { return openAnalysisChart("Tfrmprod_fty", AnalysisRange::Months); }
TForm* OpenProductionEffByWs() { return openAnalysisChart("Tfrmprodc_ws", AnalysisRange::Months); }
TForm* OpenOnHoldByWs() { return openAnalysisChart("Tfrmonhold_ws", AnalysisRange::Dates); }

TForm* RunOrderSummary(OrderSummaryGenerator generator, const OrderSummaryOptions& o)
{
    // SallAfgh and Single have forms of their own, and any other value falls through to
    // Tfrmordersummary_0. A generator added to the enum would open that form as well until it gets
    // a branch here.
    const char* id = generator == OrderSummaryGenerator::SallAfgh ? "Tfrmordersummary_02"
                     : generator == OrderSummaryGenerator::Single ? "Tfrmordersummary_03"
                                                                   : "Tfrmordersummary_0";
    return AwaitedForms::open(QString::fromLatin1(id), options(FormOwner::None, ShowAs::None), [&](TForm& f) { ApplySetUp(f, OrderSummaryRunSetUp{o}); });
}

TForm* OpenOrderSummary()
{
    return AwaitedForms::open(QStringLiteral("Tfrmordersummary"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenOverallOrderSummary(const QString& cust)
{
    return AwaitedForms::open(QStringLiteral("Tfrmordersummary2"), options(FormOwner::None, ShowAs::Show), [&](TForm& f) {
        // A direct connection runs preset to its end inside the callback, not later from the event
        // loop, so the customer is in place when the callback returns.
        QMetaObject::invokeMethod(&f, "preset", Qt::DirectConnection, Q_ARG(QString, cust));
    });
}

TForm* OpenTimeEfficiency()
{
    return AwaitedForms::open(QStringLiteral("Tfrmtimeeff_new"), options(FormOwner::None, ShowAs::Maximized));
}

TForm* OpenTimeEfficiencyByMonth()
{
    return AwaitedForms::open(QStringLiteral("Tfrmtimeeff"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenSewerWorkingHours()
{
    return AwaitedForms::open(QStringLiteral("Tfrmsewerwkhrs"), options(FormOwner::None, ShowAs::Show), [](TForm& f) {
        const QDate today = QDate::currentDate();
        ApplySetUp(f, SewerHoursSetUp{QStringLiteral("SL"), QDate(today.year(), today.month(), 1), today.addDays(-2)});
    });
}

TForm* OpenOutputFaeSah()
{
    return AwaitedForms::open(QStringLiteral("Tfrmoutput_faesah"), options(FormOwner::None, ShowAs::Maximized));
}

TForm* OpenGaPercentage()
{
    return AwaitedForms::open(QStringLiteral("Tfrmgapercentage"), options(FormOwner::None, ShowAs::Show), [](TForm& f) { ApplySetUp(f, DateRangeSetUp{QDate::currentDate(), QDate::currentDate()}); });
}

TForm* OpenLineOptComparison()
{
    return AwaitedForms::open(QStringLiteral("Tfrmline_opt_cmp"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenPeChart()
{
    return AwaitedForms::open(QStringLiteral("Tfrmpechart"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenFactoryAnalysis()
{
    return AwaitedForms::open(QStringLiteral("Tfrmftyanalysis"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenPlcTracking()
{
    return AwaitedForms::open(QStringLiteral("Tfrmplctracking"), options(FormOwner::None, ShowAs::Show));
}

namespace {
// The factory box emptied and the year boxes set to the current year.
TForm* openOutputReport(const char* id)
{
    return AwaitedForms::open(QString::fromLatin1(id), options(FormOwner::None, ShowAs::Show), [](TForm& f) {
        ApplySetUp(f, OutputYearSetUp{QString(), QDate::currentDate().year()});
    });
}
} // namespace

// These three go through openOutputReport, so each of their forms has to accept OutputYearSetUp; a
// form with other starting values needs an opener of its own.
TForm* OpenTotalOutput() { return openOutputReport("Tfrmoutput_ttl"); }
TForm* OpenOutputVsSmv() { return openOutputReport("Tfrmoutput_smv"); }
TForm* OpenOutputVsSect() { return openOutputReport("Tfrmoutput_sect"); }

TForm* OpenDailyOutput()
{
    return AwaitedForms::open(QStringLiteral("Tfrmdailyoutput"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenWeeklyMonthlyReports()
{
    return AwaitedForms::open(QStringLiteral("Tfrmanalysis_wm"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenOnHoldAnalysis()
{
    return AwaitedForms::open(QStringLiteral("Tfrmonhold"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenTransitBalancing()
{
    return AwaitedForms::open(QStringLiteral("Tfrmtransitbalancing"), options(FormOwner::None, ShowAs::Maximized));
}

TForm* OpenTransitPerformance()
{
    // The start is fixed at 1 January 2012 and the end is the current day, so the span grows with
    // time.
    return AwaitedForms::open(QStringLiteral("Tfrmcusttrans"), options(FormOwner::None, ShowAs::Show), [](TForm& f) { ApplySetUp(f, DateRangeSetUp{QDate(2012, 1, 1), QDate::currentDate()}); });
}

TForm* OpenCompletedProjects()
{
    return AwaitedForms::open(QStringLiteral("Tfrmcompletedprojectlist"), options(FormOwner::None, ShowAs::Maximized));
}

TForm* OpenT3aT3Outstanding()
{
    return AwaitedForms::open(QStringLiteral("Tfrmt3at3_qtyamt"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenOutstandingSamples()
{
    return AwaitedForms::open(QStringLiteral("Tfrmoutstandingsample"), options(FormOwner::None, ShowAs::Show));
}

TForm* OpenDeliveryDashboardPage(const QString& caption, const QStringList& customers, const QDate& asAt, const QDate& to,
                                 const QString& style)
{
    // The struct is filled by position. asAt and to are both dates, and caption and style both
    // texts, so swapping either pair would still compile.
    return AwaitedForms::open(QStringLiteral("Tfrmoareport1"), options(FormOwner::None, ShowAs::Show), [&](TForm& f) { ApplySetUp(f, DashboardPageSetUp{caption, customers, asAt, to, style}); });
}

TForm* OpenStyleImagePage(const QString& caption, const QDate& day)
{
    return AwaitedForms::open(QStringLiteral("Tfrmoareport2"), options(FormOwner::None, ShowAs::Show), [&](TForm& f) { ApplySetUp(f, StyleImageSetUp{caption, day}); });
}

QString MmModuleCustomer()
{
    // Reads the box from the form registered under this name and does not open one; the name has
    // to stay the same as in OpenMmModule. An empty result means either that ComboBox3 was not
    // found or that it holds only blanks, and the caller cannot tell the two apart.
    QComboBox* cb = FindControl<QComboBox>(FormRegistry::current(QStringLiteral("Tfrmoamodule")), QStringLiteral("ComboBox3"));
    return cb ? cb->currentText().trimmed() : QString();
}
