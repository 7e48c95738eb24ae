/*
 * Maintains weekly capacity rows in a grid and prints them in two page columns. Changing the
 * factory box loads Query1, and the grid, the buttons and the report all work on that one data
 * set. A posted row is written to the database by the AfterPost handler, while deletion runs its
 * own statement. Query2 is the helper for key lookups, saving and deleting. wasInsert_ carries the
 * kind of edit from BeforePost to AfterPost.
 */
#include "capacity/classic/Tfrmocpreq.h"
#include "ui_Tfrmocpreq.h"

#include "capacity/classic/classic_sql.h"
#include "capacity/classic/classicforms.h"
#include "capacity/classic/classicrows.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmocpreq> frmocpreq;

namespace {
// Combines the column description with its lookup, insert and update statements. The static is
// built on the first call and shared by every later save.
const WriteDescription& plantCapSave()
{
    static const WriteDescription d = classic::plantCapWrite().shaped(
        classic_sql::sql("plantCapLookup"), classic_sql::sql("plantCapInsert"), classic_sql::sql("plantCapUpdate"));
    return d;
}

// Offers 1 to 53, since a calendar year can run into a 53rd week.
QStringList weekList()
{
    QStringList l;
    for (int i = 1; i <= 53; ++i)
        l << QString::number(i);
    return l;
}
}

Tfrmocpreq::Tfrmocpreq(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmocpreq)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->LogChanges = true;
    // Keeps the rows sorted by factory, month, week and product. The report reads the same data
    // set and so follows this order.
    Query1->setIndexFieldNames(QStringLiteral("tplant;ny;wk;f6"));
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(QString());

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(QStringLiteral("TPLANT"), QStringLiteral("Factory"), 70).setPickList({"KB", "SL", "SLES"});
    g->addColumn(QStringLiteral("NY"), QStringLiteral("Month"), 80).setPickList(classic::monthList());
    g->addColumn(QStringLiteral("WK"), QStringLiteral("Week #"), 60).setPickList(weekList());
    g->addColumn(QStringLiteral("F6"), QStringLiteral("Product Code"), 90).setPickList({"B", "K", "U"});
    g->addColumn(QStringLiteral("QTY3"), QStringLiteral("QTY (dz/week)"), 100);
    g->endUpdate();

    // A new row gets its key and the factory chosen in the box before the user types anything; the
    // remaining columns are dealt with in BeforePost.
    Query1->OnNewRecord = [this](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("seq"))->setAsInteger(classic::nextKey(*Query2, classic_sql::sql("plantCapMax")));
        q.FieldByName(QStringLiteral("tplant"))->setAsString(ui->ComboBox1->currentText());
    };
    Query1->BeforePost = [this](ClientDataSet& q) {
        // Has to be noted here, because after the post the data set has left its insert state and
        // AfterPost could no longer tell a new row from a changed one.
        wasInsert_ = q.State() == DataSetState::Insert;
        classic::fillDefaults(q, {{"tplant", QStringLiteral("SL")},
                                  {"ny", classic::monthText(QDate::currentDate())},
                                  {"wk", 0},
                                  {"f6", QStringLiteral("B")},
                                  {"qty3", 0.0}});
    };
    Query1->AfterPost = [this](ClientDataSet& q) {
        // Writes the posted row using the flag set in BeforePost. The statement for the highest
        // seq is passed along as well, the same one OnNewRecord draws the key from.
        classic::saveRow(plantCapSave(), q, wasInsert_, {{"seq", classic_sql::sql("plantCapMax")}}, *Query2);
    };
    // Connected only after the box has been blanked above, so that blanking does not start a load.
    // Query1 stays closed until the text changes, which is why the button handlers test whether it
    // is active.
    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, [this] { guarded(this, [this] { ComboBox1Change(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmocpreq::BitBtn1Click},
                         {"BitBtn2", &Tfrmocpreq::BitBtn2Click},
                         {"BitBtn3", &Tfrmocpreq::BitBtn3Click},
                         {"BitBtn4", &Tfrmocpreq::BitBtn4Click}});
    FormKit::wireClose(this, "BitBtn6");
    buildReport();
}

Tfrmocpreq::~Tfrmocpreq() { delete ui; }

void Tfrmocpreq::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Reloads the grid on every change of the text, typed or picked. An empty box loads all factories;
// otherwise the text is bound as the factory to look for.
void Tfrmocpreq::ComboBox1Change()
{
    Query1->Close();
    const QString fty = ui->ComboBox1->currentText();
    if (fty.isEmpty())
        Query1->OpenWith(classic_sql::sql("plantCapAll"));
    else
        Query1->OpenWith(classic_sql::sql("plantCapOf"), {fty});
}

void Tfrmocpreq::BitBtn1Click()
{
    // Before the first load there is no open data set to append to, so the user gets an error
    // instead of a new row.
    if (!Query1->Active())
        throw DataError(QStringLiteral("Query1: Cannot perform this operation on a closed dataset"));
    FormKit::appendRow(*ui->DBGridEh1, *Query1);
}

void Tfrmocpreq::BitBtn2Click()
{
    // The question is asked only when the data set is open, and a refusal leaves everything as it
    // was.
    if (!Query1->Active() || !FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox))
        return;
    // The database row goes first. If this statement throws, the next line is not reached and the
    // row stays visible in the grid.
    Query2->ExecuteWith(classic_sql::sql("plantCapDelete"), {Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    DropLocalRow(*Query1);
}

void Tfrmocpreq::BitBtn3Click() { FormKit::post(*Query1); }

// Prints the rows now loaded in Query1 with the text of the factory box in the header, which is
// blank when all factories are listed.
void Tfrmocpreq::BitBtn4Click()
{
    if (!Query1->Active())
        return;
    ppReport1->Component<ReportLabel>(QStringLiteral("lblfty"))->Caption = ui->ComboBox1->currentText();
    ppReport1->Print();
}

void Tfrmocpreq::buildReport()
{
    using classic::label;
    ppReport1 = classic::newReport(this, QStringLiteral("ppReport1"), QPageLayout::Portrait);
    Report* r = ppReport1;
    r->Columns = 2;
    // The gap enters the column width below: with a content width of 200, each column would be
    // (200 - 6) / 2 = 97 wide and the second would start at 103.
    r->ColumnSpacing = 6;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    pipe->setDataSet(Query1);
    r->setPipeline(pipe);
    ReportBand* h = r->Header();
    h->Height = 30;
    ReportLabel* title = label(h, QStringLiteral("ppLabel1"), QStringLiteral("Factory Capacity  "), 0, 0, 80, true);
    title->Font.setPointSize(14);
    title->Height = 7;
    label(h, QStringLiteral("ppLabel2"), QStringLiteral("Factory: "), 0, 10, 16);
    label(h, QStringLiteral("lblfty"), QString(), 16, 10, 30);
    classic::printedOnAndPage(h, 10);
    // Column heads over both page columns.
    const double colW = (r->contentWidth() - r->ColumnSpacing) / 2;
    // Left edges within one page column, used by headings and detail alike. The last field is 22
    // wide and ends at 90, so a page column must be at least that wide.
    const double x[] = {0, 16, 36, 52, 68};
    for (int c = 0; c < 2; ++c) {
        const double o = c * (colW + r->ColumnSpacing);
        // The column number ends each heading's name, which keeps the names of the two sets apart.
        const QString s = QString::number(c);
        label(h, QStringLiteral("ppHeadF") + s, QStringLiteral("Factory "), o + x[0], 20, 16, true);
        label(h, QStringLiteral("ppHeadM") + s, QStringLiteral("Month  "), o + x[1], 20, 20, true);
        label(h, QStringLiteral("ppHeadW") + s, QStringLiteral("Week #  "), o + x[2], 20, 16, true, TextAlign::Right);
        label(h, QStringLiteral("ppHeadP") + s, QStringLiteral("Product  "), o + x[3], 20, 16, true);
        label(h, QStringLiteral("ppHeadC") + s, QStringLiteral("Code "), o + x[3], 24.5, 16, true);
        label(h, QStringLiteral("ppHeadQ") + s, QStringLiteral("Quantity   "), o + x[4], 20, 22, true, TextAlign::Right);
        label(h, QStringLiteral("ppHeadD") + s, QStringLiteral("(dz/week)  "), o + x[4], 24.5, 22, true, TextAlign::Right);
    }
    // The fields are placed once, for the first page column; the report repeats the detail band in
    // the second. The header spans the page, so its headings had to be laid out twice.
    r->Detail()->Height = 5;
    classic::text(r->Detail(), QStringLiteral("ppDBText1"), QStringLiteral("TPLANT"), x[0], 0, 16);
    classic::text(r->Detail(), QStringLiteral("ppDBText2"), QStringLiteral("NY"), x[1], 0, 20);
    classic::text(r->Detail(), QStringLiteral("ppDBText3"), QStringLiteral("WK"), x[2], 0, 16, TextAlign::Right);
    // Moved in by 4 under its heading and narrowed to 12, so it still ends at 68, where the
    // quantity begins.
    classic::text(r->Detail(), QStringLiteral("ppDBText4"), QStringLiteral("F6"), x[3] + 4, 0, 12);
    classic::text(r->Detail(), QStringLiteral("ppDBText5"), QStringLiteral("QTY3"), x[4], 0, 22, TextAlign::Right,
                  QStringLiteral("#,0.##"));
}
