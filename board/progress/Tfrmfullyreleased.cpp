/*
 * Runs a server procedure under a time stamp, then shows the rows carrying that stamp in a grid
 * with distinct counts in its footer. BitBtn1Click takes the stamp, and both the row query and
 * FooterCounts select by it, so grid and footer describe the same run. Posting an edited row on
 * Query1 leads to Query1AfterPost, which records the date first through Query2 and then over a
 * separate maker connection. Query2 is a work dataset shared by the run, the counts and the
 * recording, so nothing may rely on its contents between calls.
 */
#include "board/progress/Tfrmfullyreleased.h"
#include "ui_Tfrmfullyreleased.h"

#include "board/progress/progress_sql.h"
#include "board/worksheet/worksheetclauses.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDate>

FormVar<Tfrmfullyreleased> frmfullyreleased;

namespace {

struct ReleasedCol {
    const char* field;
    const char* title;
    int width;
    FooterType footer;
};

// The bar splits a title into header levels, which puts the neighbouring quantity columns under
// one "Qty" heading. The three StaticText footers are the ones FooterCounts fills; a new one stays
// blank until a count is written for it there.
const ReleasedCol kReleasedColumns[] = {
    {"fty", "Fty", 45, FooterType::None},
    {"j_no", "Proj#", 110, FooterType::StaticText},
    {"j2_job", "WO Ttl", 50, FooterType::Sum},
    {"artno", "ERP Sty#", 130, FooterType::StaticText},
    {"scqty", "Qty|WO Qty", 70, FooterType::Sum},
    {"shpqty", "Qty|Shipped", 70, FooterType::Sum},
    {"DEDUCTQTY", "Qty|Short shipped", 70, FooterType::Sum},
    {"BALQTY", "Qty|Shpt Bal", 70, FooterType::Sum},
    {"yqlcrq", "Ex-fty dd|Def/Adj", 80, FooterType::None},
    {"kesto_a", "Ex-fty dd|Latest Act", 80, FooterType::None},
    {"cmpl", "Sty Status", 70, FooterType::None},
    {"fullyreleased", "Fully Released dd", 95, FooterType::StaticText},
};

} // namespace

Tfrmfullyreleased::Tfrmfullyreleased(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmfullyreleased)
{
    ui->setupUi(this);
    // The datasets come before buildGrid, because the data source wraps Query1 and the grid is
    // attached to that source.
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ADOQuery1 = new AdoQuery(this, QStringLiteral("ADOQuery1"));
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("GX"), QStringLiteral("CN"), QStringLiteral("CL"),
                             QStringLiteral("ALL")});
    ui->ComboBox1->setCurrentIndex(4);
    ui->ComboBox2->addItems({QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    ui->ComboBox2->setCurrentIndex(0);
    buildGrid();
    // Recording hangs on the post itself, so BitBtn2Click has nothing more to do than post the
    // row.
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmfullyreleased::BitBtn1Click}, {"BitBtn2", &Tfrmfullyreleased::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
}

Tfrmfullyreleased::~Tfrmfullyreleased() { delete ui; }

void Tfrmfullyreleased::buildGrid()
{
    DataGrid* g = ui->cxGrid1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    for (const ReleasedCol& c : kReleasedColumns) {
        GridColumn& col = g->addColumn(QLatin1String(c.field), QLatin1String(c.title), c.width);
        col.setReadOnly(true);
        col.setFooterType(c.footer);
    }
    // Editable only when the opener grants r3.
    g->column(QStringLiteral("fullyreleased")).setEditor(ColumnEditor::Date);
    g->endUpdate();
    g->setExistingRowsOnly();
    g->setShowFooter(true);
    g->setColumnFilterEnabled(true);
    // A changed column filter alters which rows count, so the footer is queried again for the same
    // stamp.
    g->OnFilterChanged = [this](DataGrid&) { guarded(this, [&] { FooterCounts(); }); };
}

void Tfrmfullyreleased::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmfullyreleased::BitBtn1Click()
{
    WaitCursor wait;
    tm_ = QDateTime::currentDateTime();
    const QDate today = QDate::currentDate();
    // An empty start date means 90 days back and an empty end date means today. On 31 March of a
    // common year the default period starts on 31 December.
    const QDate from = ui->DateEdit1->isEmpty() ? today.addDays(-90) : ui->DateEdit1->Date();
    const QDate to = ui->DateEdit2->isEmpty() ? today : ui->DateEdit2->Date();
    // The values bind to x1 to x7 in this order, the stamp first; the procedure gets the same tm_
    // that frRows selects by afterwards.
    Query2->ExecuteWith(progress_sql::sql("frRun"),
                        {tm_, ui->ComboBox1->currentText().trimmed(), ui->ComboBox2->currentText().trimmed(),
                         ui->Edit1->text().trimmed(), ui->Edit2->text().trimmed(), from, to});
    Query1->OpenWith(progress_sql::sql("frRows"), {tm_});
    FooterCounts();
}

void Tfrmfullyreleased::FooterCounts()
{
    // Filtering can call this before the first run, when there is no stamp to count under.
    if (!tm_.isValid())
        return;
    DataGrid* g = ui->cxGrid1;
    // The grid's column filters, every value bound after the stamp.
    const WorksheetCriteria none;
    // Numbering starts at 2 because x1 is the stamp. A filter on fty becomes " and (fty = :x2)",
    // and its value must then stand second in the list, right after tm_.
    WorksheetClauses filter(none, 2);
    filter.gridFilter(g->filterConditions());
    QVariantList values{tm_};
    values << filter.values();
    Query2->OpenWith(progress_sql::sql("frCounts").arg(filter.text()), values);
    g->column(QStringLiteral("j_no")).setFooterValue(Query2->FieldByName(QStringLiteral("c1"))->AsString());
    g->column(QStringLiteral("artno")).setFooterValue(Query2->FieldByName(QStringLiteral("c2"))->AsString());
    // The same filter and values serve a second query, since frDates also drops rows without a
    // date, which would lower the project and style counts if done in frCounts.
    Query2->OpenWith(progress_sql::sql("frDates").arg(filter.text()), values);
    g->column(QStringLiteral("fullyreleased")).setFooterValue(Query2->FieldByName(QStringLiteral("c1"))->AsString());
    Query2->Close();
}

void Tfrmfullyreleased::BitBtn2Click()
{
    FormKit::postRow(*Query1);
}

AdoQuery& Tfrmfullyreleased::makerQuery()
{
    // A connection that is already set is kept; otherwise one is created on first use, owned by
    // the form and reused by later posts.
    if (!ADOQuery1->Connection()) {
        if (!ownAdo_)
            ownAdo_ = new AdoConnection(this, QStringLiteral("ADOConnection1"));
        ADOQuery1->setConnection(ownAdo_);
    }
    return *ADOQuery1;
}

// The date of the posted row is recorded here and in the maker's table; the
// maker's delete and insert commit together, so a refused insert keeps the
// earlier row.
void Tfrmfullyreleased::Query1AfterPost()
{
    // A post without a valid date, such as one that clears the field, is recorded in neither
    // place.
    const QDate released = Query1->FieldByName(QStringLiteral("fullyreleased"))->AsDate();
    if (!released.isValid())
        return;
    const QString project = Query1->FieldByName(QStringLiteral("j_no"))->AsString();
    const QString style = Query1->FieldByName(QStringLiteral("artno"))->AsString();
    Query2->ExecuteWith(progress_sql::sql("frRecord"), {project, style, released});
    AdoQuery& maker = makerQuery();
    // The transaction is opened on the maker's database, so makerQuery must have supplied the
    // connection first. It spans the delete and insert below, not frRecord, which has already run
    // through Query2.
    DbTransaction tr(maker.Connection()->database());
    maker.SQL.Clear();
    maker.ExecuteWith(progress_sql::sql("frMakerDelete"), {project, style});
    maker.ExecuteWith(progress_sql::sql("frMakerInsert"), {project, style, released});
    tr.commit();
}
