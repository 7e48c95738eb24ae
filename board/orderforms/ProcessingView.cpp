/*
 * Two read-only grids over the order-processing data share a base form that creates the data set,
 * the data source and the close button. The static open methods are the way in: OpenForm supplies
 * the form, and its callback loads the rows for one project through openRows. Feltor has a fixed
 * statement and fixed columns, while the other view is given its statement by the caller.
 */
#include "board/orderforms/ProcessingView.h"
#include "ui_ProcessingView.h"

#include "board/orderforms/orderforms.h"
#include "board/orderforms/orderforms_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmfeltor> frmfeltor;
FormVar<Tfrmgavrin> frmgavrin;

ProcessingView::ProcessingView(QWidget* parent, const QString& caption, const char* dataSetName)
    : TForm(parent), ui(new Ui::ProcessingView)
{
    ui->setupUi(this);
    setCaption(caption);
    // Created under the name the subclass passes; each subclass then publishes this same data set
    // under its own member, so both pointers mean one object.
    rows_ = orderforms::quoringDataSet(this, dataSetName);
    DataSource1 = FormKit::dataSource(this, "DataSource1", rows_);
    ui->DBGridEh1->setReadOnly(true);
    FormKit::wireClose(this, "BitBtn1");
}

ProcessingView::~ProcessingView() { delete ui; }

void ProcessingView::FormClose(CloseAction& action) { action = CloseAction::Free; }

void ProcessingView::openRows(const QString& statement, const QString& project)
{
    rows_->Close();
    rows_->OpenWith(statement, {project});
}

Tfrmfeltor::Tfrmfeltor(QWidget* parent) : ProcessingView(parent, QStringLiteral("Feltor"), "tblfeltor")
{
    tblfeltor = rows_;
    const std::pair<const char*, const char*> cols[] = {
        {"Supp", "Supplier"}, {"Pono", "PO"}, {"Line1", "Line"}, {"Podt", "Issued Date"}, {"Jobno", "Project"},
        {"Sku", "ITEM"}, {"VCAT03", "Supplier Reference"}, {"Ddt", "Due Date"}, {"Lc", "LC"}, {"Hdl", "Handle"},
        {"Clrs", "Color Shade"}, {"Swatch", "Swatch"}, {"Lab", "Lab"}, {"CFDMETD", "CFDM ETD"}, {"ETASL", "ETASL"},
        {"DIPRJ", "DIPRJ"}, {"DIPOK", "DIPOK"}, {"SUBMRJ", "SUBMRJ"}, {"SUBMOK", "SUBMOK"},
        {"plnn", "Purchase Officer"}, {"ShipMode", "Ship Mode"}, {"Qty", "Order Qty"}, {"Osqty", "O/S Qty"},
        {"Unit", "Unit"}, {"Dtdr", "EX-FTY"}, {"Px", "Unit Price"}, {"Rate", "Rate"}};
    for (auto [f, t] : cols)
        ui->DBGridEh1->addColumn(QString::fromLatin1(f), QString::fromLatin1(t));
    // The grid is bound after its columns are defined; the base constructor leaves this step to
    // the subclass.
    ui->DBGridEh1->setDataSource(DataSource1);
}

Tfrmfeltor* Tfrmfeltor::open(const QString& project)
{
    // The callback holds project by reference, so it relies on being run before OpenForm returns.
    return OpenForm<Tfrmfeltor>(frmfeltor, OpenOptions{FormOwner::Application, ShowAs::Show},
                                [&](Tfrmfeltor& f) { f.openRows(orderforms_sql::sql("poPanel"), project); });
}

Tfrmgavrin::Tfrmgavrin(QWidget* parent)
    : ProcessingView(parent, QStringLiteral("Order Processing Control"), "Query1")
{
    Query1 = rows_;
    // No columns are named here, since the fields depend on the statement passed to open.
    ui->DBGridEh1->setDataSource(DataSource1);
}

Tfrmgavrin* Tfrmgavrin::open(const QString& statement, const QString& project)
{
    return OpenForm<Tfrmgavrin>(frmgavrin, OpenOptions{FormOwner::Application, ShowAs::Show},
                                [&](Tfrmgavrin& f) { f.openRows(statement, project); });
}
