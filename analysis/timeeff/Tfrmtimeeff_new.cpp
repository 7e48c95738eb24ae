/*
 * Lists a factory's daily efficiency figures for a period, lets two kinds of on-duty hours be
 * typed and keeps the footers in step with the saved rows. OK generates the days through Query2
 * and loads them into Query1, the grid's source. Typed hours run a rule on the current row,
 * posting sends the row to the database, and the footers are then queried afresh with Query2, so
 * its results must be read before each reopening. Export and the printed analysis are handed to
 * helpers that receive this form.
 */
#include "analysis/timeeff/Tfrmtimeeff_new.h"
#include "ui_Tfrmtimeeff_new.h"

#include "analysis/timeeff/Tfrmtimeeff_notepad.h"
#include "analysis/timeeff/timeeff_sql.h"
#include "analysis/timeeff/timeeffprint.h"
#include "analysis/timeeff/timeeffrules.h"
#include "analysis/timeeff/timeeffwrites.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/gridtextexport.h"

#include <iterator>

FormVar<Tfrmtimeeff_new> frmtimeeff_new;

namespace {

struct TmeffDayCol {
    const char* field;
    const char* title;
    const char* format;
    bool editable;
    FooterType footer;   // Sum, StaticText (set by code) or None
};

// A format with three parts covers positive, negative and zero values, so a zero in TSAH1 or EFF1
// shows as - -. Sum footers are added up by the grid; a StaticText footer has to be set by code,
// so a new column of that kind also needs an entry in refreshFooters. DT1 is the exception, with
// its label set in buildGrid.
const TmeffDayCol kDayCols[] = {
    {"DT1", "Date", "", false, FooterType::StaticText},
    {"SAH", "W/A SAH", "0.0000", false, FooterType::StaticText},
    {"TQTY", "Ttl Output (pc)", "", false, FooterType::Sum},
    {"TSAH1", "Ttl Output Converted to SAH (Std Hr)|N.oT (n.a.)", "#0;-#0;'- -'", false, FooterType::None},
    {"TSAH", "Ttl Output Converted to SAH (Std Hr)|N.oT + CsT", "#0", false, FooterType::Sum},
    {"EFF1", "Line's Time Eff%|N.oT (n.a.)", "#0;-#0;'- -'", false, FooterType::None},
    {"EFF", "Line's Time Eff%|N.oT + CsT", "0.00", false, FooterType::StaticText},
    {"CU", "CU%", "0.00", false, FooterType::StaticText},
    {"SHRS", "On-duty Working Hrs|N.oT", "#0", true, FooterType::Sum},
    {"SHRS1", "On-duty Working Hrs|N.oT + CsT (for ref)", "#0", true, FooterType::Sum},
    {"TMEFF", "Labor's Time Eff%|N.oT", "0.00", false, FooterType::StaticText},
    {"TMEFF1", "Labor's Time Eff%|N.oT + CsT (for ref)", "0.00", false, FooterType::StaticText},
    {"DIFF", "Eff% Diff of Labor's Time & Line's Time", "0.00", false, FooterType::StaticText},
    {"PE1", "Productivity Eff%|A) based on Line's Time (N.oT + CsT)", "0.00", false, FooterType::StaticText},
    {"PE2", "Productivity Eff%|B) based on Labor's Time (N.oT only)", "0.00", false, FooterType::StaticText},
    {"PEDIFF", "Productivity Eff%|Diff (B - A)", "0.00", false, FooterType::StaticText},
    {"LB3WF", "Work Force|LB3", "0.0", false, FooterType::StaticText},
    {"LB6WF", "Work Force|LB6", "0.0", false, FooterType::StaticText},
};

double dayNum(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }

} // namespace

Tfrmtimeeff_new::Tfrmtimeeff_new(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmtimeeff_new"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query3);
    Query1->AddIndex(QStringLiteral("idx1"), QStringLiteral("dt1"));
    Query1->setIndexName(QStringLiteral("idx1"));

    ui = new Ui::Tfrmtimeeff_new;
    ui->setupUi(this);
    // The day and footer queries take just the factory from ComboBox1; the other two boxes start
    // empty and play no part in them.
    for (UpperComboBox* c : {ui->ComboBox1, ui->ComboBox2, ui->ComboBox3}) c->setCharCase(CharCase::UpperCase);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("RX"), QStringLiteral("CL")});
    ui->ComboBox1->setEditText(QStringLiteral("SL"));
    ui->ComboBox2->addItems({QStringLiteral("2B"), QStringLiteral("3A"), QStringLiteral("3B"), QStringLiteral("3D"), QStringLiteral("4A"),
                             QStringLiteral("4B"), QStringLiteral("4C"), QStringLiteral("1H"), QStringLiteral("2H"), QStringLiteral("2R"),
                             QStringLiteral("3R"), QStringLiteral("PY1")});
    ui->ComboBox2->setEditText(QString());
    ui->ComboBox3->setEditText(QString());
    buildGrid();

    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    // the same handler serves the print's data source
    DataSource1->OnStateChange = [this](DataSource&) { guarded(this, [this] { DataSource1StateChange(); }); };
    DataSource2->OnStateChange = [this](DataSource&) { guarded(this, [this] { DataSource1StateChange(); }); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmtimeeff_new::BitBtn1Click},
                         {"BitBtn2", &Tfrmtimeeff_new::BitBtn2Click},
                         {"BitBtn3", &Tfrmtimeeff_new::BitBtn3Click},
                         {"BitBtn4", &Tfrmtimeeff_new::BitBtn4Click},
                         {"BitBtn5", &Tfrmtimeeff_new::BitBtn5Click}});
    FormKit::wireClose(this, "BitBtn6");
}

Tfrmtimeeff_new::~Tfrmtimeeff_new() { delete ui; }

void Tfrmtimeeff_new::buildGrid()
{
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->setShowFooter(true);
    g->beginUpdate();
    const QColor tint(242, 249, 162);
    for (const TmeffDayCol& c : kDayCols) {
        GridColumn& col = g->addColumn(QString::fromLatin1(c.field), QString::fromLatin1(c.title), 70);
        col.setReadOnly(!c.editable);
        if (*c.format) col.setDisplayFormat(QString::fromLatin1(c.format));
        // Tinted columns are read-only; SHRS and SHRS1 keep the normal background to show that
        // they can be typed in.
        col.setColor(c.editable ? palette().color(QPalette::Base) : tint);
        col.setFooterType(c.footer);
        if (c.footer == FooterType::Sum && *c.format) col.setFooterFormat(QString::fromLatin1(c.format));
    }
    g->column(0).setFooterValue(0, QStringLiteral("TTL / Ave:"));
    g->endUpdate();
}

QString Tfrmtimeeff_new::factory() const { return ui->ComboBox1->currentText(); }

// The period runs from the first of the month to two days ago, 1 to 13 May on 15 May. On the first
// two days of a month, two days ago lies in the month before, so the start is pulled back to the
// end: on 1 May both become 29 April.
void Tfrmtimeeff_new::FormShow()
{
    const QDate today = QDate::currentDate();
    ui->DateEdit1->setDate2(QDate(today.year(), today.month(), 1));
    ui->DateEdit2->setDate2(today.addDays(-2));
    if (ui->DateEdit1->Date() > ui->DateEdit2->Date()) ui->DateEdit1->setDate2(ui->DateEdit2->Date());
}

void Tfrmtimeeff_new::BitBtn3Click()
{
    WaitCursor wait;
    const QVariantList values{factory(), ui->DateEdit1->Date(), ui->DateEdit2->Date()};
    Query2->ExecuteWith(timeeff_sql::sql("genDays"), values);
    // The old rows go before the dates are checked, so a reversed period ends with the note and an
    // empty grid. The generation comes earlier still, as the list must be read after it.
    Query1->Close();
    if (ui->DateEdit1->Date() > ui->DateEdit2->Date()) {
        FormNote(this, ReversedPeriodNote(ui->DateEdit1->Date(), ui->DateEdit2->Date()));
        return;
    }
    Query1->OpenWith(timeeff_sql::sql("days"), values);
}

void Tfrmtimeeff_new::Query1AfterOpen()
{
    Query1->FieldByName(QStringLiteral("shrs"))->OnChange = [this](Field& f) { QuerySHRSChange(f); };
    Query1->FieldByName(QStringLiteral("shrs1"))->OnChange = [this](Field& f) { QuerySHRS1Change(f); };
}

// Passes true where the month window passes false to the same rule; SHRS1 has a rule of its own.
void Tfrmtimeeff_new::QuerySHRSChange(Field&) { LabourHoursRule(*Query1, true); }

void Tfrmtimeeff_new::QuerySHRS1Change(Field&) { LabourHoursWithChaseRule(*Query1); }

void Tfrmtimeeff_new::BitBtn1Click()
{
    if (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert) Query1->Post();
}

// The row written back; the footers then count the saved row.
void Tfrmtimeeff_new::Query1AfterPost()
{
    SendRowUpdate(TmeffNewWrite(), *Query1);
    refreshFooters();
}

// Serves both data sources but looks at Query1 alone. Footers are refreshed only in Browse, as
// after opening, posting or cancelling, and not while a row is being typed in.
void Tfrmtimeeff_new::DataSource1StateChange()
{
    if (Query1->Active() && Query1->State() == DataSetState::Browse) refreshFooters();
}

// One query gives the averages as a row of named columns, two more give one ratio each; all take
// factory, from and to in that order.
void Tfrmtimeeff_new::refreshFooters()
{
    DataGrid* g = ui->DBGridEh1;
    const QVariantList values{factory(), ui->DateEdit1->Date(), ui->DateEdit2->Date()};
    auto foot = [g](const char* field, const QString& text) { g->column(QString::fromLatin1(field)).setFooterValue(0, text); };
    auto fmt = [](const char* pattern, const QVariant& v) { return FormatFloat(QString::fromLatin1(pattern), dayNum(v)); };
    g->beginUpdate();
    Query2->OpenWith(timeeff_sql::sql("footAverages"), values);
    // no rows: the empty-case texts; rows without output: W/A SAH "0.0000"
    const bool none = Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("eff"))->IsNull();
    const QVariant sah = Query2->IsEmpty() ? QVariant() : Query2->FieldByName(QStringLiteral("sah"))->Value();
    foot("SAH", sah.isNull() ? QStringLiteral("0.0000") : fmt("0.0000", sah));
    // The names serve twice, as columns of the query and as columns of the grid, so both must stay
    // alike.
    for (const char* f : {"EFF", "CU", "DIFF", "PE1", "PE2", "PEDIFF"})
        foot(f, none ? QStringLiteral("0.00") : fmt("0.00", Query2->FieldByName(QString::fromLatin1(f))->Value()));
    for (const char* f : {"LB3WF", "LB6WF"})
        foot(f, none ? QStringLiteral("0.0") : fmt("0.0", Query2->FieldByName(QString::fromLatin1(f))->Value()));
    const std::pair<const SqlText*, const char*> ratios[] = {{&timeeff_sql::sql("footTmeff"), "TMEFF"},
                                                             {&timeeff_sql::sql("footTmeff1"), "TMEFF1"}};
    for (const auto& [text, field] : ratios) {
        Query2->OpenWith(*text, values);
        const QVariant r = Query2->IsEmpty() ? QVariant() : Query2->Fields(0)->Value();
        // The query returns a fraction, so 0.873 becomes 87.30; no row or a null ratio shows 0.00.
        foot(field, r.isNull() ? QStringLiteral("0.00") : FormatFloat(QStringLiteral("0.00"), r.toDouble() * 100));
    }
    Query2->Close();
    g->endUpdate();
    g->refreshFooters();
}

void Tfrmtimeeff_new::BitBtn4Click() { ExportDataGridFiveFormats(this, ui->DBGridEh1); }

void Tfrmtimeeff_new::BitBtn5Click()
{
    OpenRegistered<Tfrmtimeeff_notepad>(QStringLiteral("Tfrmtimeeff_notepad"), std::nullopt,
                                        [](Tfrmtimeeff_notepad& n) { n.openText(); });
}

void Tfrmtimeeff_new::BitBtn2Click()
{
    // The report is built at the first print and kept in ppReport2 for later ones; the dates are
    // passed at each print, so a kept report can follow the current period.
    if (!ppReport2) ppReport2 = BuildTimeEffAnalysis(*this);
    PrintTimeEffAnalysis(*this, ui->DateEdit1->Date(), ui->DateEdit2->Date());
}

void Tfrmtimeeff_new::FormClose(CloseAction& action)
{
    // A row still in edit is posted before the base class closes the window, so Query1AfterPost
    // can send it and the typed hours are kept.
    guarded(this, [&] { FormKit::post(*Query1); });
    TForm::FormClose(action);
}
