/*
 * Lets the user pick a notice by plant, year and week, and starts the reports on that choice. The
 * grid follows the filter fields through ComboBox1Change, while the caption of the bound notice
 * decides which customer group is listed. Each report stamps its rows with the current time, has
 * the server fill a work table under that stamp, and then reads the rows back by it. The
 * dashboards print through the separate form frmkestorpt5, which is created on first use, kept for
 * later runs and released when this form closes; the other two reports belong to this form.
 */
#include "delivery/dashboard/Tfrmselkesto.h"
#include "ui_Tfrmselkesto.h"

#include "app/main/plantweek.h"
#include "app/rights/rights.h"
#include "app/session/session.h"
#include "delivery/dashboard/Tfrmkestorpt5.h"
#include "delivery/dashboard/dashboard_sql.h"
#include "delivery/dashboard/daduzlayout.h"
#include "delivery/dashboard/manifestselectionopen.h"
#include "delivery/deadstock/Tfrmkesto_deadstock.h"
#include "delivery/manifestreport/manifestcolour.h"
#include "platform/xlsx/xlsxbook.h"
#include "delivery/logcost/Tfrmkestologcst.h"
#include "platform/data/clientdataset.h"
#include "platform/data/fbwork.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QFileInfo>
#include <QComboBox>
#include <QSpinBox>

FormVar<Tfrmselkesto> frmselkesto;

namespace {

// Translates the one list entry whose text differs from its plant code; other text passes through
// unchanged, including an empty one.
QString plantOf(const QString& text) { return text == QLatin1String("QuorinSL") ? QStringLiteral("SL") : text; }

// The title suffix of the summarized dashboard for the first weeks of 2008 and 2009.
QString weekSuffix(int week, int year)
{
    // Week 0 is treated like week 1 here. Apart from weeks up to 1 and week 53 of these two years,
    // the suffix is empty.
    if (week <= 1) {
        if (year == 2008)
            return QStringLiteral(" -  Week 1 of Yr 07-08 at 2008");
        if (year == 2009)
            return QStringLiteral(" -  Week 1 of Yr 08-09 at 2009");
    } else if (week == 53) {
        if (year == 2008)
            return QStringLiteral(" -  Sim Week 53 [which is same as Week 1 of Yr 07-08 at 2007]");
        if (year == 2009)
            return QStringLiteral(" -  Sim Week 53 [which is same as Week 1 of Yr 08-09 at 2008]");
    }
    return QString();
}

} // namespace

// Builds the grid, the buttons and both reports once. The filter fields are connected last, when
// the datasets their handler needs exist.
Tfrmselkesto::Tfrmselkesto(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmselkesto)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    ROQuery1 = FormKit::dataSet(this, "ROQuery1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // Keeps next year selectable for good: the limit is 2050 until the current year is 2050, when
    // it becomes 2051.
    ui->yEdit1->setMaximum(std::max(2050, QDate::currentDate().year() + 1));
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->addColumn(QStringLiteral("tplant"), QStringLiteral("Factory")).key = true;
    g->addColumn(QStringLiteral("kesto"), QStringLiteral("Kesto")).key = true;
    g->addColumn(QStringLiteral("exfty"), QStringLiteral("Ex-fty Date")).key = true;
    g->addColumn(QStringLiteral("wk"), QStringLiteral("Week")).key = true;
    g->addColumn(QStringLiteral("stt"), QStringLiteral("Stage")).key = true;
    // A double click on a row does the same as BitBtn1: it shows the notice and closes this form.
    g->OnDblClick = [this](DataGrid&) { guarded(this, [this] { BitBtn1Click(); }); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmselkesto::BitBtn1Click},
                         {"BitBtn2", &Tfrmselkesto::BitBtn2Click},
                         {"BitBtn3", &Tfrmselkesto::BitBtn3Click},
                         {"BitBtn6", &Tfrmselkesto::BitBtn6Click},
                         {"BitBtn7", &Tfrmselkesto::BitBtn7Click}});
    FormKit::wireClose(this, "BitBtn5");
    FormKit::wire(this, {{"BitBtn4", &Tfrmselkesto::BitBtn4Click}});
    // The manifest reports come with their own forms.
    FormKit::wire(this, {{"BitBtn9", &Tfrmselkesto::BitBtn9Click}, {"BitBtn8", &Tfrmselkesto::BitBtn8Click}});
    Query5 = FormKit::dataSet(this, "Query5");
    Query9 = FormKit::dataSet(this, "Query9");
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    // The layout comes from the manifest report's own builder and reads Query5, so a change made
    // there shows here too.
    const ManifestColourLayout layout = BuildManifestColourLayout(ppReport1, Query5, true);
    // These parts of the borrowed layout are left out of this form's version, while the two named
    // below are shown.
    for (const char* n : {"ppLabel6", "ver001", "ppLabel25", "cls001", "ppLabel40", "ppMemo1", "ppLabel41", "ppMemo2"})
        ppReport1->Component<ReportComponent>(QLatin1String(n))->Visible = false;
    for (const char* n : {"ppLabel2", "ppLabel3"})
        ppReport1->Component<ReportComponent>(QLatin1String(n))->Visible = true;
    // The figures come from the manifest report's helpers, called with this form's report and
    // queries. The heading's helper is given Query9 as a second dataset.
    layout.manifest->Header()->BeforePrint = [this] { ManifestTransitMode(ppReport1, Query5, Query9); };
    ppReport1->Detail()->BeforePrint = [this] { ManifestRowFigures(ppReport1, Query5); };
    layout.manifest->Footer()->BeforePrint = [this] { ManifestTotals(ppReport1); };
    Query3 = FormKit::dataSet(this, "Query3");
    Query7 = FormKit::dataSet(this, "Query7");
    Query8 = FormKit::dataSet(this, "Query8");
    ppReport2 = new Report(this, QStringLiteral("ppReport2"));
    BuildDaduzLayout(ppReport2, Query3, Query7, Query8);
    ppReport2->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.setZoomPercent(100);
        p.showMaximized();
    };
    FormKit::wire(this, {{"BitBtn10", &Tfrmselkesto::BitBtn10Click}});
    // loading_ is tested at the moment of the signal, so FormShow can set several fields without a
    // query for each.
    auto reload = [this] {
        if (!loading_)
            guarded(this, [this] { ComboBox1Change(); });
    };
    // Fires on typing as well as on choosing from the list, so each keystroke in the plant field
    // reloads the grid.
    connect(ui->ComboBox1, &QComboBox::editTextChanged, this, reload);
    for (QSpinBox* s : {static_cast<QSpinBox*>(ui->yEdit1), static_cast<QSpinBox*>(ui->wEdit1),
                        static_cast<QSpinBox*>(ui->wEdit2)})
        connect(s, &QSpinBox::valueChanged, this, reload);
}

// Frees only the struct of pointers; the widgets are children of the form and go with it.
Tfrmselkesto::~Tfrmselkesto() { delete ui; }

// Opens the form on its own, without an owner, and sets it up for the given notice. The notice is
// bound first, because the customer group and the plant and week defaults are taken from it.
void OpenKestoSelection(NoticeContext& notice)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    OpenForm(frmselkesto, o, [&notice](Tfrmselkesto& f) {
        f.bindNotice(notice);
        const QString caption = notice.entryCaption();
        // The plain caption is set before a suffix is added, so opening the form again cannot pile
        // up suffixes. DADUZ is tested first and wins if both names occur.
        f.setCaption(QStringLiteral("Kesto Selection"));
        if (caption.contains(QLatin1String("DADUZ")))
            f.setCaption(f.Caption() + QStringLiteral(" - DADUZ"));
        else if (caption.contains(QLatin1String("RERA")))
            f.setCaption(f.Caption() + QStringLiteral(" - RERA"));
        // Logistics cost and dead stock share one right; without it both buttons are hidden.
        const bool logcst = HasRight(QStringLiteral("logcst"));
        f.ui->BitBtn6->setVisible(logcst);
        f.ui->BitBtn7->setVisible(logcst);
    });
}

// Without a bound notice the caption is empty, which the callers treat as the general group.
QString Tfrmselkesto::noticeCaption() const { return notice() ? notice()->entryCaption() : QString(); }

// Splits the customers into three groups that do not overlap: CT, then OC and ON, then the others.
// The text starts with "and" because it is appended to an existing condition. In SQL a row whose
// cust is null matches none of the three.
QString Tfrmselkesto::groupClause() const
{
    const QString c = noticeCaption();
    if (c.contains(QLatin1String("DADUZ")))
        return QStringLiteral(" and cust='CT'");
    if (c.contains(QLatin1String("RERA")))
        return QStringLiteral(" and ((cust='OC') or (cust='ON'))");
    return QStringLiteral(" and cust<>'CT' and cust<>'OC' and cust<>'ON'");
}

void Tfrmselkesto::FormShow()
{
    // Each field set below would otherwise start a reload with a half-filled filter.
    loading_ = true;
    QString plant = QStringLiteral("SL");
    // An empty plant choice, like a missing notice, leaves the default SL in place.
    if (notice() && !notice()->plantChoice().isEmpty())
        plant = notice()->plantChoice();
    ui->ComboBox1->setEditText(plant);
    ui->yEdit1->setValue(QDate::currentDate().year());
    // The notice's week goes first; with no notice, the plant week of today is used. Both week
    // fields get the same value, so the range starts as one week.
    const int week = notice() ? notice()->weekChoice() : PlantWeekNoOr(QDate::currentDate(), ui->wEdit1->value());
    ui->wEdit1->setValue(week);
    ui->wEdit2->setValue(week);
    const QString c = noticeCaption();
    // The eight-week report is offered to these two groups only.
    ui->BitBtn10->setVisible(c.contains(QLatin1String("DADUZ")) || c.contains(QLatin1String("RERA")));
    loading_ = false;
    // The first list: week from only, the plant as typed.
    Query1->OpenWith(dashboard_sql::sql("week").arg(QStringLiteral("and tplant=:x3") + groupClause()),
                     {week, ui->yEdit1->value(), plant});
}

// Rebuilds the grid's query from the filter fields. Conditions and values grow side by side, and a
// parameter's number must match its place in the list.
void Tfrmselkesto::ComboBox1Change()
{
    const int from = ui->wEdit1->value(), to = ui->wEdit2->value(), year = ui->yEdit1->value();
    QString sql;
    QVariantList values{from, to};
    // From week 1 on, the whole range lies within the chosen year.
    if (from >= 1) {
        sql = QStringLiteral(" and f_year(exfty)=:x3");
        values << year;
    } else {
        // A range from week 0 straddles the new year. For 2024 it takes the ex-factory dates of
        // December 2023 and January 2024, with x3 = 2023 and x4 = 2024.
        sql = QStringLiteral(" and ((f_month(exfty)=12 and f_year(exfty)=:x3) or (f_month(exfty)=1 and f_year(exfty)=:x4))");
        values << year - 1 << year;
    }
    sql += groupClause();
    const QString plant = plantOf(ui->ComboBox1->currentText());
    // GX stands for the two plants GG and RX together and needs no value of its own. An empty
    // plant field adds no condition, so all plants are listed.
    if (plant == QLatin1String("GX")) {
        sql += QStringLiteral(" and tplant in ('GG','RX')");
    } else if (!plant.isEmpty()) {
        // Added before the number is taken, so size() is the plant's own position: x4 in the usual
        // case, x5 when the range starts at week 0.
        values << plant;
        sql += QStringLiteral(" and tplant=:x%1").arg(values.size());
    }
    Query1->OpenWith(dashboard_sql::sql("weeks").arg(sql), values);
}

// Hands the chosen notice to the notice form and closes. With an empty grid, a row without a kesto
// number or no bound notice, it just closes.
void Tfrmselkesto::BitBtn1Click()
{
    if (Query1->Active() && !Query1->IsEmpty() && !Query1->FieldByName(QStringLiteral("kesto"))->AsString().isEmpty()
        && notice()) {
        WaitCursor wait;
        const int seq = Query1->FieldByName(QStringLiteral("seq"))->AsInteger();
        // Runs before the notice is shown, so the notice form opens after the update and not ahead
        // of it.
        ROQuery1->ExecuteWith(dashboard_sql::sql("updRwoSqty"), {seq});
        notice()->showNotice(seq, Query1->FieldByName(QStringLiteral("kesto"))->AsString(),
                             Query1->FieldByName(QStringLiteral("tplant"))->AsString());
    }
    Close();
}

void Tfrmselkesto::fillRun(const QList<int>& seqs, bool minusShipped, const QDateTime& tm, const QString& runKey)
{
    // The run's notices go to the server as lists of numbers, a few hundred
    // a call, all in one unit of work: a notice with manifests gets a row per
    // manifest, one without a row of its own.
    constexpr int kNoticesPerCall = 500;
    ClientDataSet fill;
    // The same statement is sent for each block with a new list of numbers, so its preparation is
    // worth keeping.
    fill.KeepPrepared = true;
    FbWork unit(fill.database());
    // With 1200 notices there are three calls, for 500, 500 and 200. An empty list makes no call
    // at all.
    for (qsizetype from = 0; from < seqs.size(); from += kNoticesPerCall) {
        QStringList numbers;
        for (qsizetype i = from; i < qMin(from + kNoticesPerCall, seqs.size()); ++i)
            numbers << QString::number(seqs[i]);
        fill.ExecuteWith(dashboard_sql::sql("fillRun"),
                         {tm, numbers.join(QLatin1Char(',')), runKey, minusShipped ? 1 : 0});
    }
    // Reached only when each block has gone through; an error thrown on the way leaves the unit
    // uncommitted.
    unit.commit();
}

// Common path of both dashboards: fill the run, make sure the report form exists, set its headings
// and rows, and print. The flag chooses between the week's summary with legend and the sheet of a
// single notice.
void Tfrmselkesto::dashboard(const QList<int>& seqs, bool summarized)
{
    WaitCursor wait;
    const QDateTime tm = QDateTime::currentDateTime();
    // The key goes down to the millisecond: 5 March 2024 at 14:25:30.123 gives "20240305
    // 142530123". The fill, the rows, the dates and the report's own lookups all use it to find
    // this run.
    runKey_ = tm.toString(QStringLiteral("yyyyMMdd hhmmsszzz"));
    fillRun(seqs, ui->chk1->isChecked(), tm, runKey_);
    // The form is created once without being shown and reused, so whatever an earlier run changed
    // on it has to be set again below.
    if (!frmkestorpt5) {
        OpenOptions o;
        o.owner = FormOwner::None;
        o.show = ShowAs::None;
        OpenForm(frmkestorpt5, o);
    }
    Tfrmkestorpt5* r = frmkestorpt5;
    // Must be set before Print, since the report's handlers query by it.
    r->runKey = runKey_;
    auto label = [r](const char* n) { return r->ppReport1->Component<ReportLabel>(QLatin1String(n)); };
    // Borrows the report form's scratch dataset; both dates are copied into labels before the
    // print uses it for something else.
    r->Query2->OpenWith(dashboard_sql::sql("runDates"), {runKey_});
    for (const char* f : {"d1", "d2"}) {
        const QDate d = r->Query2->FieldByName(QLatin1String(f))->AsDate();
        label(qstrcmp(f, "d1") == 0 ? "exfty001" : "exfty002")->Caption =
            d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QString();
    }
    const int week = ui->wEdit1->value(), year = ui->yEdit1->value();
    // For week 0 or 1 the rows are narrowed to January, which keeps out the December dates a first
    // week can include.
    if (summarized)
        r->Query1->OpenWith(dashboard_sql::sql("runRows").arg(week <= 1 ? QStringLiteral("and f_month(exfty)=1 ") : QString()),
                            {runKey_});
    else
        r->Query1->OpenWith(dashboard_sql::sql("noticeRows"), {runKey_});
    // A first row without tm counts as no data, and nothing is printed.
    if (r->Query1->IsEmpty() || r->Query1->FieldByName(QStringLiteral("tm"))->IsNull())
        return;
    const QString plant = ui->ComboBox1->currentText();
    label("fty001")->Caption = plant;
    label("week01")->Caption = QString::number(week);
    const QString c = noticeCaption();
    if (summarized) {
        label("title001")->Caption = c.contains(QLatin1String("DADUZ")) ? QStringLiteral("Kesto Summarized Dashboard - CWO - DADUZ ")
                                     : c.contains(QLatin1String("RERA")) ? QStringLiteral("Kesto Summarized Dashboard - CWO - RERA ")
                                                                         : QStringLiteral("Kesto Summarized Dashboard - CWO  ");
        label("title002")->Caption = weekSuffix(week, year);
    } else {
        // The customer is read from this form's own grid row, not from the report form's Query1
        // opened above.
        label("title001")->Caption = QStringLiteral("Kesto Dashboard - CWO  ");
        label("title002")->Caption = QStringLiteral(" -  ") + Query1->FieldByName(QStringLiteral("customer"))->AsString();
    }
    const bool cl = plant == QLatin1String("CL");
    if (week > 1)
        r->setSiteColumns(cl);
    else
        for (const char* n : {"ppLabel105", "ppLabel110"})
            label(n)->Caption = cl ? QStringLiteral("CL") : QStringLiteral("SL");
    // Set on each run, as the same report form serves both kinds of dashboard.
    r->setLegendShown(summarized);
    r->ppReport1->Print();
}

// Collects the notices of the plant and of the first week field; the second week field plays no
// part here. The grid's rows are not used, so the selection in it does not matter.
void Tfrmselkesto::BitBtn2Click()
{
    const QString plant = ui->ComboBox1->currentText();
    QString where = plant == QLatin1String("GX") ? QStringLiteral(" and tplant in ('GG','RX')") : QStringLiteral(" and tplant=:x3");
    // Week and year are x1 and x2, and the plant follows as x3. For GX the condition has no x3, so
    // no third value may be passed.
    QVariantList values{ui->wEdit1->value(), ui->yEdit1->value()};
    if (plant != QLatin1String("GX"))
        values << plant;
    Query2->OpenWith(dashboard_sql::sql("weekSeqs").arg(where + groupClause()), values);
    QList<int> seqs;
    for (Query2->First(); !Query2->Eof(); Query2->Next())
        seqs << Query2->FieldByName(QStringLiteral("seq"))->AsInteger();
    dashboard(seqs, true);
}

// Runs the dashboard for the one notice the grid stands on, and does nothing when the grid is
// empty.
void Tfrmselkesto::BitBtn3Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    dashboard({Query1->FieldByName(QStringLiteral("seq"))->AsInteger()}, false);
}

// The manifest selection of the shipping area, in its new mode.
void Tfrmselkesto::BitBtn4Click()
{
    OpenHubManifestSelection(plantOf(ui->ComboBox1->currentText()), ui->yEdit1->value(), ui->wEdit1->value());
}

// Passes on the chosen notice and whether its plant is FJ, taken from the row itself rather than
// from the plant field.
void Tfrmselkesto::BitBtn6Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    OpenLogisticsCost(Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                      Query1->FieldByName(QStringLiteral("tplant"))->AsString() == QLatin1String("FJ"));
}

void Tfrmselkesto::BitBtn7Click()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    OpenDeadStock(Query1->FieldByName(QStringLiteral("seq"))->AsInteger());
}

// Has the server prepare the manifest detail for the plant, year and first week, and returns the
// time stamp that marks those rows. The caller must read with exactly this value. The check box
// selects the fill that ends in Minus.
QDateTime Tfrmselkesto::fillDetail()
{
    const QDateTime tm = QDateTime::currentDateTime();
    ROQuery1->ExecuteWith(ui->chk1->isChecked() ? dashboard_sql::sql("detailFillMinus") : dashboard_sql::sql("detailFill"),
                          {tm, plantOf(ui->ComboBox1->currentText()), ui->yEdit1->value(), ui->wEdit1->value()});
    return tm;
}

// The manifest detail of the plant and week, restricted by the group's project prefix.
void Tfrmselkesto::BitBtn9Click()
{
    WaitCursor wait;
    const QDateTime tm = fillDetail();
    const QString c = noticeCaption();
    // This report knows two groups by project prefix: CRTE, and everything else. The workbook
    // below separates RERA as a third.
    const bool daduz = c.contains(QLatin1String("DADUZ"));
    Query5->OpenWith(dashboard_sql::sql("detailRows")
                         .arg(daduz ? QStringLiteral("and j_no like 'CRTE%' ") : QStringLiteral("and j_no not like 'CRTE%' ")),
                     {tm});
    if (Query5->IsEmpty() || Query5->FieldByName(QStringLiteral("tm"))->IsNull())
        return;
    auto label = [this](const char* n) { return ppReport1->Component<ReportLabel>(QLatin1String(n)); };
    label("title001")->Caption = daduz ? QStringLiteral("Kesto Manifest - RWO (by Color) - DADUZ ")
                                       : QStringLiteral("Kesto Manifest - RWO (by Color) ");
    label("fty001")->Caption = plantOf(ui->ComboBox1->currentText());
    label("week01")->Caption = QString::number(ui->wEdit1->value());
    // The dates are copied into the labels before printing, because the report's heading handler
    // is given Query9 as well.
    Query9->OpenWith(dashboard_sql::sql("detailDates"), {tm});
    for (const char* f : {"x1", "x2"}) {
        const QDate d = Query9->FieldByName(QLatin1String(f))->AsDate();
        label(qstrcmp(f, "x1") == 0 ? "exfty001" : "exfty002")->Caption =
            d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    }
    ppReport1->Print();
}

// The manifest detail workbook: the plant in B3, one row per detail row from
// row 8, columns A to AJ, under the name the save dialog gives.
void Tfrmselkesto::BitBtn8Click()
{
    WaitCursor wait;
    const QDateTime tm = fillDetail();
    const QString c = noticeCaption();
    // Unlike the printed report, RERA has its own prefix here and is excluded from the general
    // group.
    const QString prefix = c.contains(QLatin1String("DADUZ")) ? QStringLiteral("and j_no like 'CRTE%' ")
                           : c.contains(QLatin1String("RERA")) ? QStringLiteral("and j_no like 'RERA%' ")
                                                               : QStringLiteral("and j_no not like 'CRTE%' and j_no not like 'RERA%' ");
    Query5->OpenWith(dashboard_sql::sql("detailSheetRows").arg(prefix), {tm});
    if (Query5->IsEmpty() || Query5->FieldByName(QStringLiteral("tm"))->IsNull())
        return;
    QString path = SaveFileDialog(this, QStringLiteral("Save"), QStringLiteral("Excel File (*.xls)|*.xls"), QString(),
                                  QStringLiteral("xls"));
    // An empty path means the dialog was cancelled; no file is created, though the detail rows
    // have been filled by then.
    if (path.isEmpty())
        return;
    // The workbook is written as xlsx whatever the dialog offers: "week12" first becomes
    // "week12.xls" and then "week12.xlsx", and "week12.xls" gets the final x too. A name already
    // ending in .xlsx is left alone.
    if (!QFileInfo(path).fileName().toUpper().contains(QLatin1String("XLS")))
        path += QStringLiteral(".xls");
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        path += QLatin1Char('x');
    XlsxWorkbook book(path);
    XlsxSheet* sh = book.addSheet(QStringLiteral("Sheet1"));
    XlsxStyle base;
    base.fontName = QStringLiteral("Arial");
    base.fontSize = 7;
    XlsxStyle text = base;
    // The @ format marks a cell as text in Excel; it is used for codes such as RWO, style and
    // customer PO.
    text.numFormat = QStringLiteral("@");
    XlsxStyle head = base;
    head.bold = true;
    head.wrap = true;
    XlsxStyle title = head;
    title.fontSize = 11;
    // Rows and columns count from 0 in these calls, so row 2 is sheet row 3 and row 6, the
    // headings, is sheet row 7.
    sh->writeString(0, 0, QStringLiteral("Kesto Manifest Detail"), title);
    sh->writeString(2, 0, QStringLiteral("Factory"), head);
    static const char* const captions[] = {
        "Kesto", "Manifest", "Transit Mode", "Ex-fty Date/Time", "Project #", "WO #", "RWO", "Cust Style", "Style Color Code",
        "WO Qty (by color)", "Kesto Ttl Qty", "RWO Qty", "Picked Qty", "T1 Qty", "Sewn SL+GG", "Sewn SC", "RWO Flow Ttl",
        "T2 SL", "T2 GG", "T2 SC", "T2 Ttl", "T3 Qty", "Pass Qty", "Ex-fty Qty", "Cust PO#", "BDC #", "Shipped Qty",
        "Smpl", "Defect", "Lost", "Short Ttl", "Outstanding Shpt", "Kesto GA vs Ex-fty Qty", "(%)", "Final QC Date",
        "Planned T2 Date"};
    // The 36 captions fill A to AJ; their order must match the column numbers used in the row
    // loop.
    for (int i = 0; i < 36; ++i)
        sh->writeString(6, i, QLatin1String(captions[i]), head);
    auto f = [this](const char* n) { return Query5->FieldByName(QLatin1String(n)); };
    // A null field leaves its cell empty instead of showing a 0.
    auto number = [&](int row, int col, const char* n) {
        if (!f(n)->IsNull())
            sh->writeNumber(row, col, f(n)->AsFloat(), base);
    };
    auto date = [&](int row, int col, const char* n) {
        const QDate d = f(n)->AsDate();
        if (d.isValid())
            sh->writeString(row, col, d.toString(QStringLiteral("yyyy-MM-dd")), base);
    };
    auto str = [&](int row, int col, const char* n, const XlsxStyle& st) {
        if (!f(n)->IsNull())
            sh->writeString(row, col, f(n)->AsString(), st);
    };
    int row = 7;
    for (Query5->First(); !Query5->Eof(); Query5->Next(), ++row) {
        // The plant is taken from the first detail row and written once, next to the Factory
        // caption.
        if (row == 7)
            sh->writeString(2, 1, f("tplant")->AsString(), base);
        str(row, 0, "kesto", base);
        str(row, 1, "voyn", text);
        str(row, 2, "shpm", base);
        // Date and time share one cell, as in 2024-03-05/14:30. Without a time just the date is
        // written, and without a date the cell stays empty.
        const QDate ex = f("exfty")->AsDate();
        if (ex.isValid())
            sh->writeString(row, 3, ex.toString(QStringLiteral("yyyy-MM-dd"))
                                        + (f("extm")->IsNull() ? QString()
                                                               : QStringLiteral("/") + f("extm")->AsDateTime().time().toString(QStringLiteral("hh:mm"))),
                            base);
        str(row, 4, "j_no", base);
        str(row, 5, "j2_job", base);
        str(row, 6, "rwo", text);
        str(row, 7, "cstyle", text);
        str(row, 8, "acol", base);
        number(row, 9, "qty");
        number(row, 10, "sqty");
        number(row, 11, "qty");
        // The twelve fields take columns 12 to 23, M to X, so the next fixed column is 24. Adding
        // a field here shifts into it.
        int col = 12;
        for (const char* n : {"pqty", "t1qty", "sqtysl", "sqtysc", "tsqty", "t2qtysl", "t2qtygg", "t2qtysc", "tt2qty",
                              "t3qty", "aqqty", "t4qty"})
            number(row, col++, n);
        str(row, 24, "custpo", text);
        str(row, 25, "bdc", text);
        number(row, 26, "shpqty");
        number(row, 27, "spqty");
        number(row, 28, "writeoff");
        number(row, 29, "lstqty");
        // The short total is computed here and written directly, so this cell is filled on each
        // row, unlike the three parts before it.
        sh->writeNumber(row, 30, f("spqty")->AsFloat() + f("writeoff")->AsFloat() + f("lstqty")->AsFloat(), base);
        number(row, 31, "bal");
        number(row, 32, "diff");
        // Written as text with two decimals: a difference of -25 on 1000 gives -2.50. A quantity
        // of 0 or less gives 0.00 and avoids the division.
        const double sq = f("sqty")->AsFloat();
        sh->writeString(row, 33, QString::number(sq > 0 ? f("diff")->AsFloat() * 100 / sq : 0.0, 'f', 2), base);
        date(row, 34, "fqcdt");
        date(row, 35, "pt2dt");
        // Lets the window repaint during a long export; it also means other user actions can be
        // handled between two rows.
        QApplication::processEvents();
    }
    // Writing can still fail when the book is closed, so a false result is raised as an error with
    // the book's own message.
    if (!book.Close())
        throw DataError(book.errorString());
}

// The DADUZ report of the eight weeks before this one, whatever the filters.
void Tfrmselkesto::BitBtn10Click()
{
    WaitCursor wait;
    const QDateTime tm = QDateTime::currentDateTime();
    // Passes today's date; plant, year and week fields are not read. The three datasets below pick
    // up the rows by the same time stamp.
    ROQuery1->ExecuteWith(dashboard_sql::sql("daduzFill"), {tm, QDate::currentDate()});
    Query3->OpenWith(dashboard_sql::sql("daduzRows"), {tm});
    Query7->OpenWith(dashboard_sql::sql("daduzRows1"), {tm});
    Query8->OpenWith(dashboard_sql::sql("daduzOpen"), {tm});
    // The main rows alone decide whether there is a report; the other two datasets may be empty.
    if (Query3->IsEmpty())
        return;
    ppReport2->Print();
}

// Frees this form and the hidden dashboard form, which was opened without an owner and would
// otherwise stay behind.
void Tfrmselkesto::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    if (Tfrmkestorpt5* r = frmkestorpt5)
        r->deleteLater();
    // Cleared at once, although deleteLater destroys the form only when control returns to the
    // event loop. The next dashboard run then sees no form and creates a new one.
    frmkestorpt5 = nullptr;
}
