#include "app/capacity/capacityopen.h"

#include "app/capacity/capacityopen_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/groupedgrid.h"
#include "platform/ui/dbcontrols.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace capacityopen {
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

TForm* openPlain(const char* id, ShowAs show = ShowAs::Show)
{
    return AwaitedForms::open(QString::fromLatin1(id), plainShow(show));
}

TForm* openSet(const char* id, const std::function<void(TForm&)>& setUp)
{
    return AwaitedForms::open(QString::fromLatin1(id), plainShow(), setUp);
}

// Set-up by the old names of the targets' controls.
void setCombo(TForm& f, const char* name, const QString& text)
{
    auto& cb = Member<QComboBox>(f, QString::fromLatin1(name));
    if (cb.isEditable())
        cb.setEditText(text);
    else
        cb.setCurrentText(text);
}

void setSpin(TForm& f, const char* name, int value)
{
    Member<QSpinBox>(f, QString::fromLatin1(name)).setValue(value);
}

QAbstractButton& button(TForm& f, const char* name)
{
    return Member<QAbstractButton>(f, QString::fromLatin1(name));
}

void setShown(TForm& f, const char* name, bool shown) { button(f, name).setVisible(shown); }
void setEnabled(TForm& f, const char* name, bool enabled) { button(f, name).setEnabled(enabled); }

void setLabel(TForm& f, const char* name, const QString& text)
{
    Member<QLabel>(f, QString::fromLatin1(name)).setText(text);
}

int thisYear() { return QDate::currentDate().year(); }
int thisMonth() { return QDate::currentDate().month(); }

void slThisYear(TForm& f)
{
    setCombo(f, "ComboBox1", QStringLiteral("SL"));
    setSpin(f, "SpinEdit1", thisYear());
}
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
    return openSet("Tfrmnewcap_custt3day", [](TForm& f) { setCombo(f, "ComboBox1", QStringLiteral("CHINA")); });
}

TForm* OpenFactoryPlanned() { return openSet("Tfrmftydefault", slThisYear); }
TForm* OpenFactoryGsd() { return openSet("Tfrmftygsd", slThisYear); }
TForm* OpenSoSplit() { return openPlain("Tfrmsosplit"); }
TForm* OpenSoT3() { return openPlain("Tfrmsot3"); }

TForm* OpenHeadCount(HeadCountMode mode)
{
    if (mode == HeadCountMode::Plain)
        return openPlain("Tfrmnewcap_wf");
    return openSet("Tfrmnewcap_wf", [mode](TForm& f) {
        switch (mode) {
        case HeadCountMode::AssemblyLine: {
            f.setCaption(QStringLiteral("HDL - Control and Maintain"));
            setLabel(f, "Label4", QStringLiteral("LINE"));
            auto& grid = Member<DataGrid>(f, QStringLiteral("DBGridEh1"));
            for (const char* col : {"W1", "P1", "P3WF", "P3"})
                grid.column(QString::fromLatin1(col)).setVisible(true);
            grid.column(QStringLiteral("ONLINEWF")).setReadOnly(true);
            grid.column(QStringLiteral("W1")).setTitle(QStringLiteral("On-line WF (Captured from Talvex)|LB3"));
            grid.column(QStringLiteral("ONLINEWF")).setTitle(QStringLiteral("On-line WF (Captured from Talvex)|LB6"));
            grid.column(QStringLiteral("P1")).setTitle(QStringLiteral("% Diff|LB6 vs LB3"));
            grid.column(QStringLiteral("P2")).setTitle(QStringLiteral("% Diff|On-duty vs LB6"));
            setEnabled(f, "BitBtn2", true);
            break;
        }
        case HeadCountMode::BhdlLine:
            f.setCaption(QStringLiteral("BHDL of Assembly Line WF - Control and Maintain"));
            setLabel(f, "Label4", QStringLiteral("LINE"));
            setEnabled(f, "BitBtn2", true);
            break;
        case HeadCountMode::BhdlCoreTech:
            f.setCaption(QStringLiteral("BHDL of Core-tech WF - Control and Maintain"));
            setLabel(f, "Label4", QStringLiteral("CORE-TECH"));
            setEnabled(f, "BitBtn2", false);
            break;
        case HeadCountMode::Plain:
            break;
        }
    });
}

TForm* OpenHeadCountOfFactory(const QString& factory)
{
    return openSet("Tfrmnewcap_wf", [&factory](TForm& f) { setCombo(f, "ComboBox1", factory); });
}

TForm* OpenPastPerformanceCapture(const std::optional<PastPeriod>& period, bool okAllowed)
{
    TForm* f = openSet("Tfrmnewcap_ref1", [&period](TForm& f) {
        setCombo(f, "ComboBox1", QStringLiteral("SL"));
        if (!period)
            return;
        Member<DateEdit>(f, QStringLiteral("DateEdit1")).setDate2(period->start);
        static const std::pair<int, const char*> buttons[] = {{12, "xh1"}, {9, "xh2"}, {6, "xh3"}, {3, "xh4"}, {1, "xh5"}};
        for (const auto& [months, name] : buttons)
            if (period->months == months)
                button(f, name).setChecked(true);
    });
    // The OK button follows the right once the form is shown.
    if (f)
        setEnabled(*f, "BitBtn1", okAllowed);
    return f;
}

TForm* OpenFactorySetup()
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_simfty"), plainShow(ShowAs::Maximized), slThisYear);
}

TForm* OpenResourcesSetup()
{
    return openSet("Tfrmnewcap_simfty1", [](TForm& f) {
        setCombo(f, "ComboBox1", QStringLiteral("SL"));
        setSpin(f, "SpinEdit2", thisYear());
        setSpin(f, "SpinEdit1", thisMonth());
    });
}

TForm* OpenSimulationVersionSetup(const QString& name)
{
    return openSet("Tfrmnewcap_simfty1", [&name](TForm& f) { Member<QLineEdit>(f, QStringLiteral("Edit1")).setText(name); });
}

QString FirstChoiceCaption(FirstChoiceMode mode)
{
    switch (mode) {
    case FirstChoiceMode::SetupAdjustment: return QStringLiteral("Setup adjustment");
    case FirstChoiceMode::ChooseConfirm: return QStringLiteral("Choose Confirm");
    case FirstChoiceMode::SetupConfirmation: return QStringLiteral("Setup confirmation");
    case FirstChoiceMode::MasterLock: return QStringLiteral("Master Lock");
    }
    return {};
}

// In the launcher's order: caption, factory, year, buttons and their texts,
// then the month (its change preselects by the state button's text).
TForm* OpenFirstChoice(FirstChoiceMode mode)
{
    return openSet("Tfrmnewcap_1stchoice", [mode](TForm& f) {
        f.setCaption(FirstChoiceCaption(mode));
        setCombo(f, "ComboBox3", QStringLiteral("SL"));
        setSpin(f, "SpinEdit2", thisYear());
        const bool adjust = mode == FirstChoiceMode::SetupAdjustment;
        for (const char* b : {"BitBtn3", "BitBtn6", "BitBtn7", "BitBtn8"})
            setShown(f, b, adjust);
        for (const char* b : {"BitBtn1", "BitBtn4", "BitBtn5"})
            setShown(f, b, !adjust);
        const bool calendar = adjust || mode == FirstChoiceMode::ChooseConfirm;
        switch (mode) {
        case FirstChoiceMode::SetupAdjustment:
            break;
        case FirstChoiceMode::ChooseConfirm:
            button(f, "BitBtn4").setText(QStringLiteral("Confirm Chosen and Save"));
            button(f, "BitBtn1").setText(QStringLiteral("Un-chosen"));
            break;
        case FirstChoiceMode::SetupConfirmation:
            button(f, "BitBtn4").setText(QStringLiteral("Confirmed and Save"));
            button(f, "BitBtn1").setText(QStringLiteral("Release"));
            break;
        case FirstChoiceMode::MasterLock:
            button(f, "BitBtn4").setText(QStringLiteral("Master Locked and Save"));
            button(f, "BitBtn1").setText(QStringLiteral("Un-locked"));
            break;
        }
        setSpin(f, "SpinEdit1", thisMonth());
        Member<QLabel>(f, QStringLiteral("Label4")).setVisible(calendar);
        Member<QComboBox>(f, QStringLiteral("ComboBox1")).setVisible(calendar);
        Member<GroupedGrid>(f, QStringLiteral("cxView1")).setReadOnly(!adjust);
    });
}

TForm* OpenResourcesSetupNamed(const QString& optionName)
{
    return openSet("Tfrmnewcap_simfty1",
                   [optionName](TForm& f) { Member<QLineEdit>(f, QStringLiteral("Edit1")).setText(optionName); });
}

namespace {
QHash<QString, FirstChoiceDetailSetUp>& detailSetUps()
{
    static QHash<QString, FirstChoiceDetailSetUp> h;
    return h;
}

TForm* openDetail(const char* id, const FirstChoiceOption& o, int week, const std::function<void(TForm&)>& labels)
{
    return openSet(id, [&](TForm& f) {
        if (auto it = detailSetUps().constFind(QString::fromLatin1(id)); it != detailSetUps().constEnd() && *it)
            (*it)(f, o, week);
        labels(f);
    });
}
} // namespace

void RegisterFirstChoiceDetailSetUp(const QString& id, FirstChoiceDetailSetUp setUp)
{
    detailSetUps().insert(id, std::move(setUp));
}

TForm* OpenFirstChoiceWeekDetail(const FirstChoiceOption& o, int week)
{
    return openDetail("Tfrmnewcap_1stchoice_dtl", o, week, [&](TForm& f) {
        setLabel(f, "Label2", o.factory);
        setLabel(f, "Label4", QString::number(o.year));
        setLabel(f, "Label6", QString::number(o.month));
        setLabel(f, "Label8", week >= 1 && week <= o.weekTitles.size() ? o.weekTitles[week - 1] : QString());
        setLabel(f, "Label9", o.optionName);
        setLabel(f, "Label10", QString::number(week));
    });
}

TForm* OpenFcDetailWorksheet(const FirstChoiceOption& o, const std::function<void()>& prepare)
{
    if (!AwaitedForms::built(QStringLiteral("Tfrmnewcap_fcdetailworksheet")))
        return nullptr;
    if (prepare)
        prepare();
    return openDetail("Tfrmnewcap_fcdetailworksheet", o, 1,
                      [&](TForm& f) { setLabel(f, "Label14", o.optionName); });
}

TForm* OpenSubcontractor(const FirstChoiceOption& o, const std::function<void()>& prepare)
{
    if (!AwaitedForms::built(QStringLiteral("Tfrmnewcap_subcontractor")))
        return nullptr;
    if (prepare)
        prepare();
    return openDetail("Tfrmnewcap_subcontractor", o, 0, [&](TForm& f) {
        Member<QLineEdit>(f, QStringLiteral("Edit1")).setText(o.factory);
        Member<QLineEdit>(f, QStringLiteral("Edit2")).setText(o.optionName);
        setSpin(f, "SpinEdit1", o.month);
        setSpin(f, "SpinEdit2", o.year);
    });
}

TForm* OpenPastByLine(const QString& line)
{
    return openSet("Tfrmnewcap_1stchoice_dtlpast", [&](TForm& f) { setLabel(f, "Label2", line); });
}

TForm* OpenCapacityBudget() { return openPlain("Tfrmnewcap_budget"); }

TForm* OpenFactorySimulation(SimulationMode mode)
{
    return openSet("Tfrmnewcap_ftysimulation", [mode](TForm& f) {
        const bool confirm = mode == SimulationMode::BalConfirmation;
        f.setCaption(confirm ? QStringLiteral("Factory Capacity - BAL Confirmation")
                             : QStringLiteral("Capacity Planning - Review Balancing"));
        setEnabled(f, "BitBtn1", false);
        setShown(f, "BitBtn3", false);
        setShown(f, "BitBtn4", confirm);
        setShown(f, "BitBtn5", false);
        setShown(f, "BitBtn6", confirm);
        if (!confirm)
            setEnabled(f, "BitBtn5", false);
        slThisYear(f);
    });
}

TForm* OpenFirstChoiceFromSimulation(SimulationChoiceMode mode)
{
    static const char* const captions[3] = {"Choose", "Confirm by ZIDE with Factory", "Lock"};
    static const char* const saves[3] = {"Chosen and Save", "Confirmed and Save", "Locked and Save"};
    const int m = static_cast<int>(mode);
    return openSet("Tfrmnewcap_1stchoice", [m](TForm& f) {
        f.setCaption(QString::fromLatin1(captions[m]));
        setShown(f, "BitBtn1", true);
        setShown(f, "BitBtn4", true);
        setShown(f, "BitBtn3", false);
        button(f, "BitBtn4").setText(QString::fromLatin1(saves[m]));
        setSpin(f, "SpinEdit1", thisMonth());
        const bool choose = m == 0;
        Member<QLabel>(f, QStringLiteral("Label4")).setVisible(choose);
        Member<QComboBox>(f, QStringLiteral("ComboBox1")).setVisible(choose);
    });
}

TForm* OpenSimulationReportOption(bool lastVersion)
{
    return openSet("Tfrmnewcap_cprpt_option", [lastVersion](TForm& f) {
        setLabel(f, "Label1", lastVersion ? QStringLiteral("LAST") : QStringLiteral("CURRENT"));
        setLabel(f, "Label8", QStringLiteral("SIMULATION"));
    });
}

TForm* OpenRollingReportOption()
{
    return openSet("Tfrmnewcap_cprpt_option", [](TForm& f) { setLabel(f, "Label8", QStringLiteral("ROLLING")); });
}

void ReleaseCapacityNewFormats(TForm* driven)
{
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
        setSpin(f, "sEdit1", thisYear());
        setSpin(f, "sEdit3", thisYear());
        setSpin(f, "sEdit2", thisMonth());
        setSpin(f, "sEdit4", thisMonth());
    });
}

namespace {
// The comparison's year spins, its fixed month and week ranges (disabled) and its option label.
void setNewFormats(TForm& f, int year, const QString& option)
{
    setSpin(f, "SpinEdit1", year);
    const std::pair<const char*, int> range[] = {{"SpinEdit2", 1}, {"SpinEdit3", 12}, {"SpinEdit4", 1}, {"SpinEdit5", 53}};
    for (const auto& [name, v] : range) {
        setSpin(f, name, v);
        Member<QSpinBox>(f, QString::fromLatin1(name)).setEnabled(false);
    }
    setSpin(f, "SpinEdit6", year);
    setSpin(f, "SpinEdit8", year);
    setSpin(f, "SpinEdit7", 1);
    setSpin(f, "SpinEdit9", 12);
    setLabel(f, "Label8", option);
}
} // namespace

TForm* OpenCapacityNewFormats() { return OpenCapacityNewFormats(QStringLiteral("1")); }

TForm* PreviewCapacityNewFormats(int year, const QString& option)
{
    TForm* f = AwaitedForms::open(QStringLiteral("Tfrmnewcap_newformats"), plainShow(ShowAs::None),
                                  [&](TForm& f) { setNewFormats(f, year, option); });
    if (f)
        button(*f, "BitBtn1").click();
    return f;
}

TForm* OpenCapacityNewFormats(const QString& option)
{
    return openSet("Tfrmnewcap_newformats", [&option](TForm& f) { setNewFormats(f, thisYear(), option); });
}

TForm* OpenProductionBalancingPrint()
{
    return openSet("Tfrmnewcap_printbalancing", [](TForm& f) {
        setSpin(f, "ysp01", thisYear());
        setSpin(f, "ysp02", thisYear());
    });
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
OpenOptions salesOptions(ShowAs show)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = show;
    return o;
}

// Plant "SL" and the current year in the form's ComboBox1 and SpinEdit1.
void plantAndYear(TForm& f)
{
    auto& cb = Member<QComboBox>(f, QStringLiteral("ComboBox1"));
    if (cb.isEditable())
        cb.setEditText(QStringLiteral("SL"));
    else
        cb.setCurrentText(QStringLiteral("SL"));
    Member<SpinEdit>(f, QStringLiteral("SpinEdit1")).setValue2(QDate::currentDate().year());
}

TForm* openWithPlantAndYear(const char* id)
{
    return AwaitedForms::open(QString::fromLatin1(id), salesOptions(ShowAs::Show), plantAndYear);
}
} // namespace

TForm* OpenSalesProjectionSetting()
{
    OpenOptions o = salesOptions(ShowAs::Show);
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
        Member<SpinEdit>(f, QStringLiteral("SpinEdit1")).setValue2(QDate::currentDate().year());
        Member<QRadioButton>(f, QStringLiteral("xh5")).setChecked(true);
    });
}

TForm* OpenHeadcountPlusOnDutyWf(const QString& tplant, const QDate& dt, const QString& mode, double plusOnDuty)
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_extractwf"), shownMarked(), [&](TForm& f) {
        Member<QLabel>(f, QStringLiteral("wf001")).setText(FormatFloat(QStringLiteral("#0"), plusOnDuty));
        Member<ClientDataSet>(f, QStringLiteral("Query1"))
            .OpenWith(capacityopen_sql::sql("plusOnDutyRows"), {tplant, dt, mode});
    });
}

TForm* OpenHeadcountRecruitResign()
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_recruit"), shownMarked(), [](TForm& f) {
        if (auto* pages = f.findChild<QTabWidget*>(QStringLiteral("PageControl1")))
            pages->setCurrentIndex(0);
    });
}

TForm* OpenHeadcountEndOptEff(const QString& tplant, const QDate& dt)
{
    OpenOptions o = shownMarked();
    o.show = ShowAs::Maximized;
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_spwf"), o, [&](TForm& f) {
        Member<ClientDataSet>(f, QStringLiteral("Query1")).OpenWith(capacityopen_sql::sql("endOptRows"), {tplant, dt});
    });
}

TForm* OpenStyleWk(int seq, int month)
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_style_wk"), capacityopen::plainShow(), [&](TForm& f) {
        Member<ClientDataSet>(f, QStringLiteral("Query1"))
            .OpenWith(capacityopen_sql::sql("styleWeekRows"), {seq, month});
    });
}

TForm* OpenProgressStatusSetup(DataSource* styleSource, const QString& tplant, const QString& cust)
{
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_custstatus"), capacityopen::plainShow(), [&](TForm& f) {
        Member<QWidget>(f, QStringLiteral("ComboBox1")).setVisible(false);
        Member<QWidget>(f, QStringLiteral("ComboBox2")).setVisible(false);
        const char* fields[] = {"TPLANT", "CUST"};
        for (int i = 0; i < 2; ++i) {
            auto& t = Member<DBText>(f, QStringLiteral("DBText%1").arg(i + 1));
            t.setDataSource(styleSource);
            t.setDataField(QString::fromLatin1(fields[i]));
            t.setVisible(true);
        }
        Member<ClientDataSet>(f, QStringLiteral("Query1"))
            .OpenWith(capacityopen_sql::sql("progressStatuses"), {tplant, cust});
    });
}

namespace {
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
    return AwaitedForms::open(QStringLiteral("Tfrmnewcap_nostyle_wk"), plainShow(ShowAs::Maximized), [&o](TForm& f) {
        if (worksheetSetUp())
            worksheetSetUp()(f, o);
    });
}

TForm* OpenStyleAdjust(int year, int month, StyleAdjustKind kind)
{
    return openSet("Tfrmnewcap_style_adj", [=](TForm& f) {
        setSpin(f, "SpinEdit1", year);
        if (month > 0)
            setLabel(f, "Label4", QString::number(month));
        if (kind == StyleAdjustKind::AdjustT3)
            f.setCaption(QStringLiteral("Sales Projection in Progress Adjust T3"));
        const bool qty = kind != StyleAdjustKind::WriteOff;
        Member<QWidget>(f, QStringLiteral("cEdit1")).setEnabled(qty);
        Member<QWidget>(f, QStringLiteral("SpinEdit1")).setEnabled(qty);
        Member<QWidget>(f, QStringLiteral("SpinEdit2")).setEnabled(qty);
        Member<QWidget>(f, QStringLiteral("cEdit2")).setEnabled(!qty);
    });
}

TForm* OpenStyleReference(DataSource* styleSource)
{
    return openSet("Tfrmnewcap_ref", [styleSource](TForm& f) {
        const char* fields[] = {"CUST", "CSTYLE", "TOSTYLE"};
        for (int i = 0; i < 3; ++i) {
            auto& t = Member<DBText>(f, QStringLiteral("DBText%1").arg(i + 1));
            t.setDataSource(styleSource);
            t.setDataField(QString::fromLatin1(fields[i]));
        }
        Member<QLabel>(f, QStringLiteral("Label2")).setVisible(true);
        ClientDataSet* ds = styleSource ? styleSource->DataSet() : nullptr;
        Field* to = ds && ds->Active() ? ds->FindField(QStringLiteral("TOSTYLE")) : nullptr;
        const bool own = !to || to->AsString().isEmpty();
        Member<DBText>(f, QStringLiteral("DBText2")).setVisible(own);
        Member<DBText>(f, QStringLiteral("DBText3")).setVisible(!own);
        const QDate today = QDate::currentDate();
        Member<DateEdit>(f, QStringLiteral("DateEdit1")).setDate2(today.addDays(-183));
        Member<DateEdit>(f, QStringLiteral("DateEdit2")).setDate2(today.addDays(-1));
    });
}

TForm* OpenLevelOff(const QString& plant, int year, int month)
{
    return openSet("Tfrmnewcap_leveloff", [&](TForm& f) {
        setCombo(f, "ComboBox1", plant);
        setSpin(f, "SpinEdit1", year);
        setLabel(f, "lblmn01", QString::number(month));
        QMetaObject::invokeMethod(&f, "loadRows", Qt::DirectConnection);
    });
}

TForm* OpenCwoDetail(const CwoDetailOpening& o)
{
    TForm* f = AwaitedForms::open(QStringLiteral("Tfrmnewcap_rwodetail"), plainShow(), [&o](TForm& f) {
        auto& list = Member<ClientDataSet>(f, QStringLiteral("Query1"));
        list.OpenWith(o.listText, o.values);
        auto& grid = Member<DataGrid>(f, QStringLiteral("DBGridEh1"));
        grid.column(QStringLiteral("CSTYLE")).setVisible(o.styleShown);
        grid.column(QStringLiteral("AT3DT")).setVisible(o.at3Shown);
        grid.column(QStringLiteral("DIFF")).setVisible(o.at3Shown);
        auto& xh1 = Member<QAbstractButton>(f, QStringLiteral("xh1"));
        xh1.setChecked(true);
        grid.column(QStringLiteral("QTY")).setTitle(o.qtyTitle);
        f.setCaption(o.caption);
        xh1.setText(o.sortCaption);
        QMetaObject::invokeMethod(&f, "xh1Click", Qt::DirectConnection);
        auto& count = Member<ClientDataSet>(f, QStringLiteral("Query2"));
        count.OpenWith(o.countText, o.values);
        auto n = [&count](const char* x) { return QString::number(count.FieldByName(QString::fromLatin1(x))->AsInteger()); };
        grid.column(QStringLiteral("J_NO")).setFooterValue(QStringLiteral("Total: ") + n("x1"));
        grid.column(QStringLiteral("CSTYLE")).setFooterValue(n("x2"));
        grid.column(QStringLiteral("J2_JOB")).setFooterValue(n("x3"));
        grid.column(QStringLiteral("ACOL")).setFooterValue(n("x4"));
        grid.refreshFooters();
        setLabel(f, "Label1", QString::number(o.month));
        setLabel(f, "Label3", QString::number(o.year));
        setLabel(f, "Label4", o.cust);
        setLabel(f, "Label5", o.flag6);
    });
    if (f) {
        f->raise();
        f->activateWindow();
    }
    return f;
}

void RegisterStyleViewHooks(StyleViewHooks hooks) { styleViewHooks() = std::move(hooks); }

std::optional<QString> StyleViewSelectedNode()
{
    return styleViewHooks().selectedNode ? styleViewHooks().selectedNode() : std::nullopt;
}

std::optional<StyleViewRow> StyleViewCurrentRow()
{
    return styleViewHooks().currentRow ? styleViewHooks().currentRow() : std::nullopt;
}

bool StyleViewSetSahEff(double sah, double eff)
{
    return styleViewHooks().setSahEff ? styleViewHooks().setSahEff(sah, eff) : false;
}

void StyleViewRefresh()
{
    if (styleViewHooks().refresh)
        styleViewHooks().refresh();
}

void RegisterSalesBalancingNodeReader(std::function<std::optional<QString>()> reader)
{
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
    static const char* const captions[3] = {"Check SO Issue Vs WO cfmd Proccessing Performance Difference",
                                            "Check SO Issue Vs RWO cfmd Proccessing Performance Difference",
                                            "Check aT3(-) and aT3(+)"};
    static const char* const labels[3] = {"WO", "RWO", "aT3"};
    const int m = static_cast<int>(mode);
    return AwaitedForms::open(QStringLiteral("TfrmchkSOvsWORWO"), plainShow(ShowAs::Maximized), [m](TForm& f) {
        f.setWindowTitle(QString::fromLatin1(captions[m]));
        setCombo(f, "ComboBox1", QStringLiteral("SL"));
        setSpin(f, "SpinEdit1", QDate::currentDate().year());
        setSpin(f, "SpinEdit2", QDate::currentDate().month());
        setLabel(f, "Label5", QString::fromLatin1(labels[m]));
    });
}

void RegisterTeamSummaryRelease(std::function<void()> release) { teamSummaryRelease() = std::move(release); }

void ReleaseTeamSummaryForm()
{
    if (teamSummaryRelease())
        teamSummaryRelease()();
}
