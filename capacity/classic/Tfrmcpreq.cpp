/*
 * Lists capacity requisitions in an editable grid and saves them row by row. Query1 holds the
 * listed rows, and Query2 serves the key look-ups, the customer list and the deletions. A search
 * opens Query1, which refills the customer pick list. A new row gets its key in OnNewRecord, its
 * defaults and insert flag in BeforePost, and is written to the database in AfterPost.
 */
#include "capacity/classic/Tfrmcpreq.h"
#include "ui_Tfrmcpreq.h"

#include "capacity/classic/classic_sql.h"
#include "capacity/classic/classicrows.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

#include <QCoreApplication>

FormVar<Tfrmcpreq> frmcpreq;

namespace {
// Built on the first save and then kept, since saveRow is handed the same description for each
// row.
const WriteDescription& custPlanSave()
{
    static const WriteDescription d = classic::custPlanWrite().shaped(
        classic_sql::sql("reqLookup"), classic_sql::sql("reqInsert"), classic_sql::sql("reqUpdate"));
    return d;
}
}

Tfrmcpreq::Tfrmcpreq(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcpreq)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->LogChanges = true;
    // Keeps the rows sorted by factory, team, customer, month, week and product code.
    Query1->setIndexFieldNames(QStringLiteral("tplant;grp;cust;ny;wk;f6"));
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(QString());

    // The list runs to 53 because some ISO years have 53 weeks.
    QStringList weeks;
    for (int i = 1; i <= 53; ++i)
        weeks << QString::number(i);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(QStringLiteral("TPLANT"), QStringLiteral("Factory"), 70).setPickList({"KB", "SL", "SLES"});
    g->addColumn(QStringLiteral("GRP"), QStringLiteral("Team"), 50).setPickList({"A", "B", "C", "D"});
    // The list is empty for now; Query1AfterOpen fills it. It finds this column by position 2, so
    // a column added before it would receive the customers instead.
    g->addColumn(QStringLiteral("CUST"), QStringLiteral("Customer"), 80).setPickList({});
    g->addColumn(QStringLiteral("NY"), QStringLiteral("Month"), 80).setPickList(classic::monthList());
    g->addColumn(QStringLiteral("WK"), QStringLiteral("Week #"), 60).setPickList(weeks);
    g->addColumn(QStringLiteral("F6"), QStringLiteral("Product Code"), 90).setPickList({"B", "K", "U"});
    g->addColumn(QStringLiteral("QTY"), QStringLiteral("Req QTY (dz/week)"), 120);
    g->addColumn(QStringLiteral("QTY1"), QStringLiteral("Booking Qty (dz/week)"), 130);
    g->addColumn(QStringLiteral("CFM"), QStringLiteral("Confirmed"), 70).setCheckBox(true);
    g->endUpdate();

    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    // The key is provisional: another user may take the same number before this row is posted, so
    // AfterPost hands the same reqMax statement to saveRow.
    Query1->OnNewRecord = [this](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("seq"))->setAsInteger(classic::nextKey(*Query2, classic_sql::sql("reqMax")));
    };
    // The insert flag must be taken here, because by AfterPost the data set has left the Insert
    // state and a new row looks like a changed one.
    Query1->BeforePost = [this](ClientDataSet& q) {
        wasInsert_ = q.State() == DataSetState::Insert;
        classic::fillDefaults(q, {{"tplant", QStringLiteral("SL")},
                                  {"grp", QStringLiteral("C")},
                                  {"cust", QStringLiteral("RAZI")},
                                  {"ny", classic::monthText(QDate::currentDate())},
                                  {"f6", QStringLiteral("B")},
                                  {"qty", 0.0},
                                  {"wk", 0},
                                  {"cfm", 0},
                                  {"qty1", 0.0}});
    };
    Query1->AfterPost = [this](ClientDataSet& q) {
        classic::saveRow(custPlanSave(), q, wasInsert_, {{"seq", classic_sql::sql("reqMax")}}, *Query2);
    };
    FormKit::wire(this, {{"BitBtn5", &Tfrmcpreq::BitBtn5Click},
                         {"BitBtn1", &Tfrmcpreq::BitBtn1Click},
                         {"BitBtn2", &Tfrmcpreq::BitBtn2Click},
                         {"BitBtn3", &Tfrmcpreq::BitBtn3Click}});
    // "Confirm" and "Preview" carry no action.
    FormKit::wireClose(this, "BitBtn7");
}

Tfrmcpreq::~Tfrmcpreq() { delete ui; }

void Tfrmcpreq::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Blank boxes add no condition, so with both empty the list is not narrowed by team or customer.
// The criteria text goes into the statement, while the typed values are bound as parameters.
void Tfrmcpreq::BitBtn5Click()
{
    Query1->Close();
    SqlCriteria c;
    if (!ui->ComboBox1->currentText().isEmpty())
        c.add(QStringLiteral("grp="), ui->ComboBox1->currentText());
    if (!ui->Edit1->text().isEmpty())
        c.add(QStringLiteral("cust="), ui->Edit1->text());
    Query1->OpenWith(classic_sql::sql("reqList").arg(c.text()), c.values());
}

void Tfrmcpreq::Query1AfterOpen()
{
    QStringList custs;
    Query2->OpenWith(classic_sql::sql("reqCustomers"));
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        custs << Query2->Fields(0)->AsString();
        // Handles pending events between rows, so the window keeps repainting during a long list.
        QCoreApplication::processEvents();
    }
    Query2->Close();
    ui->DBGridEh1->column(2).setPickList(custs);
}

void Tfrmcpreq::BitBtn1Click()
{
    if (!Query1->Active())
        throw DataError(QStringLiteral("Query1: Cannot perform this operation on a closed dataset"));
    FormKit::appendRow(*ui->DBGridEh1, *Query1);
}

void Tfrmcpreq::BitBtn2Click()
{
    // The open check comes first, so the user is not asked about a list that is closed.
    if (!Query1->Active() || !FormKit::confirmDelete(*Query1, FormKit::Ask::OkCancelBox))
        return;
    // The database row goes first. If that statement throws, the row stays in the grid and still
    // matches the database.
    Query2->ExecuteWith(classic_sql::sql("reqDelete"), {Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    DropLocalRow(*Query1);
}

void Tfrmcpreq::BitBtn3Click() { FormKit::post(*Query1); }
