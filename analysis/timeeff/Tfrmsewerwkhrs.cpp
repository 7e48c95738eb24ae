/*
 * Lets a factory's daily on-duty sewing hours be typed against the SAH produced, keeps totals
 * under the grid and prints the result by day or by month. A change of factory or date runs the
 * generation SQL and then reloads Query1, which feeds both the grid and the report through
 * DataSource1. Typed hours recompute the row's efficiency, and posting the row sends it to the
 * database before the totals are read again. Query2 is shared by the generation, the grid footers
 * and the report callbacks, so each must take its values out before another one reopens it.
 */
#include "analysis/timeeff/Tfrmsewerwkhrs.h"
#include "ui_Tfrmsewerwkhrs.h"

#include "analysis/timeeff/timeeff_sql.h"
#include "analysis/timeeff/timeeffreport.h"
#include "analysis/timeeff/timeeffwrites.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QRadioButton>

FormVar<Tfrmsewerwkhrs> frmsewerwkhrs;

namespace {

QFont sewerFont(double pt, bool bold = false) { return TimeEffFont(QStringLiteral("Arial"), pt, bold); }

QString sewerTwo(double v) { return FormatFloat(QStringLiteral("#,0.00"), v); }

} // namespace

Tfrmsewerwkhrs::Tfrmsewerwkhrs(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmsewerwkhrs"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    // The index keeps the days in factory and date order, which the report relies on: its groups
    // break whenever TPLANT, YR or MN changes from one row to the next.
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("tplant;dt1"));
    Query1->setIndexName(QStringLiteral("idx1"));
    ui = new Ui::Tfrmsewerwkhrs;
    ui->setupUi(this);
    ui->ComboBox1->setCharCase(CharCase::UpperCase);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("FJ"), QStringLiteral("GG"), QStringLiteral("KB"), QStringLiteral("RX"),
                             QStringLiteral("CG")});
    // The start value is set before the signals are connected below, so building the window does
    // not run the generation.
    ui->ComboBox1->setEditText(QStringLiteral("SL"));
    buildGrid();
    buildReport();
    // The field is looked up once the data set is open, and again after each reload by
    // ComboBox1Change, so that typed hours keep reaching QueryDutyChange.
    Query1->AfterOpen = [this](ClientDataSet&) {
        Query1->FieldByName(QStringLiteral("ondutyhrs"))->OnChange = [this](Field& f) { QueryDutyChange(f); };
    };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    DataSource1->OnDataChange = [this](DataSource&, Field*) { guarded(this, [this] { DataSource1DataChange(); }); };
    auto change = [this] { guarded(this, [this] { ComboBox1Change(); }); };
    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, change);
    connect(ui->DateEdit1, &QDateEdit::dateChanged, this, change);
    connect(ui->DateEdit2, &QDateEdit::dateChanged, this, change);
    FormKit::wire(this, {{"BitBtn1", &Tfrmsewerwkhrs::BitBtn1Click}, {"BitBtn2", &Tfrmsewerwkhrs::BitBtn2Click}});
}

Tfrmsewerwkhrs::~Tfrmsewerwkhrs() { delete ui; }

void Tfrmsewerwkhrs::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->setShowFooter(true);
    g->beginUpdate();
    struct C { const char* field; const char* title; const char* format; bool edit; };
    const C cols[] = {{"TPLANT", "Factory", "", false},
                      {"DT1", "Date", "", false},
                      {"ONDUTYHRS", "On-duty Working Hrs", "#,0.00", true},
                      {"PRDHRS", "Produce SAH", "#,0.00", false},
                      {"EFF", "Eff %", "0.00", false}};
    for (const C& c : cols) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title), 110);
        col.setReadOnly(!c.edit);
        if (*c.format) col.setDisplayFormat(QString::fromLatin1(c.format));
        if (!c.edit && !*c.format) col.setAlignment(Qt::AlignCenter);
        col.setFooterType(FooterType::StaticText);
    }
    g->endUpdate();
}

QString Tfrmsewerwkhrs::factory() const
{
    const QString f = ui->ComboBox1->currentText().trimmed();
    return f.isEmpty() ? QStringLiteral("SL") : f;
}

QDate Tfrmsewerwkhrs::fromDate() const
{
    const QDate today = QDate::currentDate();
    return ui->DateEdit1->isEmpty() ? QDate(today.year(), today.month(), 1) : ui->DateEdit1->Date();
}

QDate Tfrmsewerwkhrs::toDate() const
{
    return ui->DateEdit2->isEmpty() ? QDate::currentDate().addDays(-2) : ui->DateEdit2->Date();
}

// The order factory, from, to is what the genSewing, sewingDays and sewingTotals texts are given
// as parameters; sewingMonth gets the same three with year and month appended.
QVariantList Tfrmsewerwkhrs::period() const { return {factory(), fromDate(), toDate()}; }

void Tfrmsewerwkhrs::ComboBox1Change()
{
    // A change signalled while the handler is still running is dropped, so generation and reload
    // do not nest.
    if (inChange_) return;
    inChange_ = true;
    // The destructor clears the flag on every way out, also when a query throws; otherwise later
    // changes of the criteria would be ignored for good.
    struct Reset { bool& b; ~Reset() { b = false; } } reset{inChange_};
    WaitCursor wait;
    // A row still being edited is posted before Query1 is closed, so its hours go out through
    // Query1AfterPost and are not lost with the old rows.
    FormKit::post(*Query1);
    const QVariantList values = period();
    // The generation must finish before sewingDays is opened, or the list would show the days as
    // they were before it.
    Query2->ExecuteWith(timeeff_sql::sql("genSewing"), values);
    Query1->Close();
    Query1->OpenWith(timeeff_sql::sql("sewingDays"), values);
    DataSource1DataChange();
}

// Efficiency is the produced SAH as a percentage of the on-duty hours: 60 SAH over 80 hours gives
// 75. Null, zero or negative hours give 0, which avoids the division. Only ondutyhrs carries this
// handler, so writing eff does not call it again.
void Tfrmsewerwkhrs::QueryDutyChange(Field&)
{
    const QVariant hv = Query1->FieldByName(QStringLiteral("ondutyhrs"))->Value();
    const double h = hv.isNull() ? 0.0 : hv.toDouble();
    const double sah = Query1->FieldByName(QStringLiteral("prdhrs"))->AsFloat();
    Query1->FieldByName(QStringLiteral("eff"))->setValue(h > 0 ? sah * 100 / h : 0.0);
}

void Tfrmsewerwkhrs::BitBtn1Click()
{
    if (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert) Query1->Post();
}

// The row is sent first because the totals are queried from the database, not summed from the
// grid; in the other order the footers would miss the hours just saved.
void Tfrmsewerwkhrs::Query1AfterPost()
{
    SendRowUpdate(SewingHrsWrite(), *Query1);
    DataSource1DataChange();
}

// The overall efficiency is total SAH over total hours, not the mean of the daily figures. Two
// days with 50 SAH in 100 hours and 50 SAH in 50 hours give 100 * 100 / 150 = 66.67, while the
// mean would be 75.
void Tfrmsewerwkhrs::DataSource1DataChange()
{
    if (!Query1->Active()) return;
    WaitCursor wait;
    DataGrid* g = ui->DBGridEh1;
    Query2->OpenWith(timeeff_sql::sql("sewingTotals"), period());
    const QVariant hrs = Query2->IsEmpty() ? QVariant() : Query2->FieldByName(QStringLiteral("x1"))->Value();
    g->beginUpdate();
    if (hrs.isNull()) {
        g->column(QStringLiteral("EFF")).setFooterValue(0, QStringLiteral("0.00"));
    } else {
        const double h = hrs.toDouble(), sah = Query2->FieldByName(QStringLiteral("x2"))->AsFloat();
        g->column(QStringLiteral("DT1")).setFooterValue(
            0, QStringLiteral("up-to: ") + Query2->FieldByName(QStringLiteral("dt"))->AsDate().toString(QStringLiteral("yyyy-MM-dd")));
        g->column(QStringLiteral("ONDUTYHRS")).setFooterValue(0, sewerTwo(h));
        g->column(QStringLiteral("PRDHRS")).setFooterValue(0, sewerTwo(sah));
        g->column(QStringLiteral("EFF")).setFooterValue(0, FormatFloat(QStringLiteral("0.00"), h > 0 ? sah * 100 / h : 0.0));
    }
    Query2->Close();
    g->endUpdate();
    g->refreshFooters();
}

void Tfrmsewerwkhrs::BitBtn2Click()
{
    // Posting first brings hours still being typed into the month and period totals, which the
    // report queries for itself.
    FormKit::post(*Query1);
    const bool summary = ui->xh1->isChecked();
    ppReport1->Component<ReportLabel>(QStringLiteral("title001"))->Caption =
        summary ? QStringLiteral("- Summary by month ") : QStringLiteral("- Detail by date ");
    // The two layouts share one report: the summary hides the day lines and shows the month
    // footers, the detail does the reverse. Groups().back() is the MN group, the last one added in
    // buildReport, so a group added after it would break this switch.
    ppReport1->Detail()->Visible = !summary;
    ppReport1->Groups().back()->Footer()->Visible = summary;
    const QString d1 = ui->DateEdit1->isEmpty() ? QString() : ui->DateEdit1->Date().toString(QStringLiteral("yyyy-MM-dd"));
    const QString d2 = ui->DateEdit2->isEmpty() ? QString() : ui->DateEdit2->Date().toString(QStringLiteral("yyyy-MM-dd"));
    ppReport1->Component<ReportLabel>(QStringLiteral("dt001"))->Caption = QStringLiteral("From ") + d1 + QStringLiteral("  to ") + d2;
    ppReport1->Print();
}

// Built once by the constructor. Labels such as title001, dt001 and duty001 start empty and are
// found by name later, so their names must match those used in BitBtn2Click and the BeforePrint
// callbacks.
void Tfrmsewerwkhrs::buildReport()
{
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report* r = ppReport1;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    pipe->setDataSource(DataSource1);
    r->setPipeline(pipe);
    TimeEffPreviewFullSize(r);
    auto lab = [](ReportBand* b, const QString& name, const QString& text, double l, double t, double w, double pt, bool bold,
                  TextAlign a = TextAlign::Left) { return TimeEffLabel(b, name, text, l, t, w, sewerFont(pt, bold), a); };
    const double cols[] = {0, 50, 95, 140};
    const double cw = 45;
    ReportGroup* gf = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("TPLANT"));
    gf->NewPage = true;
    ReportBand* h = gf->Header();
    h->Height = 26;
    lab(h, QStringLiteral("ppLabel1"), QStringLiteral("Efficiency Calculation Table "), 0, 0, 90, 12, true);
    lab(h, QStringLiteral("title001"), QString(), 90, 0, 70, 12, true);
    lab(h, QStringLiteral("ppLabel2"), QStringLiteral("Factory "), 0, 8, 18, 9, false);
    auto* fty = h->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("TPLANT"), 18, 8, 20, 5);
    fty->Font = sewerFont(9, true);
    lab(h, QStringLiteral("ppLabel3"), QStringLiteral("Period "), 50, 8, 16, 9, false);
    lab(h, QStringLiteral("dt001"), QString(), 66, 8, 80, 9, true);
    const char* const heads[] = {"Period ", "Total On-duty Working Hrs ", "Total Production SAH ", "Eff % "};
    for (int i = 0; i < 4; ++i)
        lab(h, QStringLiteral("ppLabel%1").arg(4 + i), QString::fromLatin1(heads[i]), cols[i], 18, cw, 8, true,
            i ? TextAlign::Right : TextAlign::Left);
    ReportGroup* gy = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("YR"));
    gy->Header()->Height = 0;
    gy->Footer()->Height = 0;
    ReportGroup* gm = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("MN"));
    gm->Header()->Height = 0;
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    ReportBand* d = r->Detail();
    d->Height = 5;
    const char* const fields[] = {"DT1", "ONDUTYHRS", "PRDHRS", "EFF"};
    const char* const formats[] = {"yyyy-MM-dd", "#,0.00", "#,0.00", "0.00"};
    for (int i = 0; i < 4; ++i) {
        auto* t = d->addDBText(QStringLiteral("d_%1").arg(QLatin1String(fields[i])), QString::fromLatin1(fields[i]), cols[i], 0.5, cw, 4,
                               QString::fromLatin1(formats[i]));
        t->Font = sewerFont(8);
        t->Alignment = i ? TextAlign::Right : TextAlign::Left;
    }
    // the month line of the summary layout
    ReportBand* mf = gm->Footer();
    mf->Height = 5;
    auto* yr = mf->addDBText(QStringLiteral("m_yr"), QStringLiteral("YR"), 0, 0.5, 10, 4);
    yr->Font = sewerFont(8);
    lab(mf, QStringLiteral("m_dash"), QStringLiteral("- "), 10, 0.5, 4, 8, false);
    auto* mn = mf->addDBText(QStringLiteral("m_mn"), QStringLiteral("MN"), 14, 0.5, 8, 4);
    mn->Font = sewerFont(8);
    lab(mf, QStringLiteral("duty001"), QString(), cols[1], 0.5, cw, 8, false, TextAlign::Right);
    lab(mf, QStringLiteral("prd001"), QString(), cols[2], 0.5, cw, 8, false, TextAlign::Right);
    lab(mf, QStringLiteral("eff001"), QString(), cols[3], 0.5, cw, 8, false, TextAlign::Right);
    // Runs before each month line and asks the database for that month's totals. For February
    // within SL, 1 January to 31 March 2024, the query gets those three values followed by 2024
    // and 2.
    mf->BeforePrint = [this, r] {
        ReportPipeline* p = r->Pipeline();
        QVariantList values = period();
        values << p->Value(QStringLiteral("YR")).toInt() << p->Value(QStringLiteral("MN")).toInt();
        Query2->OpenWith(timeeff_sql::sql("sewingMonth"), values);
        const QVariant h = Query2->IsEmpty() ? QVariant() : Query2->FieldByName(QStringLiteral("x1"))->Value();
        const QVariant s = Query2->IsEmpty() ? QVariant() : Query2->FieldByName(QStringLiteral("x2"))->Value();
        Query2->Close();
        // Null totals leave hours and SAH blank, but the efficiency still prints 0.00; a null SAH
        // counts as 0 when there are hours.
        r->Component<ReportLabel>(QStringLiteral("duty001"))->Caption = h.isNull() ? QString() : sewerTwo(h.toDouble());
        r->Component<ReportLabel>(QStringLiteral("prd001"))->Caption = s.isNull() ? QString() : sewerTwo(s.toDouble());
        r->Component<ReportLabel>(QStringLiteral("eff001"))->Caption =
            FormatFloat(QStringLiteral("0.00"), !h.isNull() && h.toDouble() > 0 ? s.toDouble() * 100 / h.toDouble() : 0.0);
    };
    ReportBand* s = r->Summary();
    s->Height = 7;
    lab(s, QStringLiteral("dt002"), QString(), 0, 1.5, 45, 8, true);
    lab(s, QStringLiteral("ppLabel8"), QStringLiteral("Average"), cols[2], 1.5, cw, 8, true, TextAlign::Right);
    lab(s, QStringLiteral("eff002"), QString(), cols[3], 1.5, cw, 8, true, TextAlign::Right);
    // The closing Average divides the period's total SAH by its total hours, the same way as the
    // grid footer, so it need not equal the mean of the lines above.
    s->BeforePrint = [this, r] {
        Query2->OpenWith(timeeff_sql::sql("sewingTotals"), period());
        const bool none = Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("x1"))->IsNull();
        const double h = none ? 0 : Query2->FieldByName(QStringLiteral("x1"))->AsFloat();
        const double sah = none ? 0 : Query2->FieldByName(QStringLiteral("x2"))->AsFloat();
        r->Component<ReportLabel>(QStringLiteral("dt002"))->Caption =
            none ? QString()
                 : QStringLiteral("Up-to: ") + Query2->FieldByName(QStringLiteral("dt"))->AsDate().toString(QStringLiteral("yyyy-MM-dd"));
        r->Component<ReportLabel>(QStringLiteral("eff002"))->Caption = FormatFloat(QStringLiteral("0.00"), !none && h > 0 ? sah * 100 / h : 0.0);
        Query2->Close();
    };
}

// Only the controls are set here; the reload is left to their change signals and ComboBox1Change.
void Tfrmsewerwkhrs::applySetUp(const SewerHoursSetUp& s)
{
    SetBoxText(*ui->ComboBox1, s.plant);
    ui->DateEdit1->setDate2(s.from);
    ui->DateEdit2->setDate2(s.to);
}
