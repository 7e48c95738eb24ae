/*
 * Builds two customs forms and the functions that open them. The first reads advices within an
 * ex-fty date range into a read-only grid and exports that grid to a file. The second edits the
 * FOB percentage of each customer directly in its grid, through a query that writes back to the
 * percentage table. Both constructors create the widgets first, then tie the buttons to their
 * handlers by object name, and FormShow supplies the starting dates or rows.
 */
#include "shipping/customs/customsforms.h"

#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"
#include "shipping/advice/adviceservice.h"
#include "shipping/customs/customs_sql.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FormVar<TfrmShp_Export> frmShp_Export;
FormVar<Tfrmexport_percent> frmexport_percent;

namespace {

// The object name given here is the one later passed to FormKit::wire or wireClose, so the two
// must stay equal and the button must be made before the wiring. The form is the button's Qt
// parent and deletes it.
QPushButton* customsButton(QWidget* form, QBoxLayout* row, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, form);
    b->setObjectName(QLatin1String(name));
    row->addWidget(b);
    return b;
}

} // namespace

TfrmShp_Export::TfrmShp_Export(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("導出貨期資料"));
    resize(700, 480);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* v = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral("Ex-fty date"), this);
    auto* range = new QHBoxLayout(box);
    range->addWidget(new QLabel(QStringLiteral("From"), box));
    DateEdit1 = new DateEdit(box);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    range->addWidget(DateEdit1);
    range->addWidget(new QLabel(QStringLiteral("to"), box));
    DateEdit2 = new DateEdit(box);
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    range->addWidget(DateEdit2);
    v->addWidget(box);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    // The grid is a view of the result for export, not a place to edit advices.
    DBGridEh1->setReadOnly(true);
    // The field names must match the columns selected by shipmentDates.
    DBGridEh1->addColumn(QStringLiteral("exfty"), QStringLiteral("出貨期"));
    DBGridEh1->addColumn(QStringLiteral("shpno"), QStringLiteral("貨期號"));
    DBGridEh1->addColumn(QStringLiteral("car_text"), QStringLiteral("車牌"));
    DBGridEh1->addColumn(QStringLiteral("declaration_no"), QStringLiteral("報關單號"));
    DBGridEh1->addColumn(QStringLiteral("tplant"), QStringLiteral("工廠"));
    v->addWidget(DBGridEh1, 1);
    auto* buttons = new QHBoxLayout;
    customsButton(this, buttons, "BitBtn1", QStringLiteral("導出"));
    customsButton(this, buttons, "BitBtn2", QStringLiteral("退出"));
    buttons->addStretch();
    v->addLayout(buttons);
    FormKit::wire(this, {{"BitBtn1", &TfrmShp_Export::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

void TfrmShp_Export::FormShow()
{
    const QDate today = QDate::currentDate();
    // The range starts as the current month to date: opened on 14 March it shows 1 March to 14
    // March, and on the first of a month both dates are the same.
    DateEdit1->setDate2(QDate(today.year(), today.month(), 1));
    DateEdit2->setDate2(today);
}

void TfrmShp_Export::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The enquiry's plant narrows the list while the enquiry is open.
void TfrmShp_Export::BitBtn1Click()
{
    WaitCursor wait;
    // Numbering starts at 3 because the two dates take :x1 and :x2. With a plant the added
    // condition uses :x3; with none the text stays empty and all plants are listed.
    SqlCriteria c(3);
    if (const QString plant = AdviceEnquiryPlant(); !plant.isEmpty())
        c.add(QStringLiteral("tplant="), plant);
    // Values are bound by position, so the dates come first, from before to, and the plant
    // follows.
    QVariantList values{DateEdit1->Date(), DateEdit2->Date()};
    values << c.values();
    // The query is opened before the export because the exported grid shows its rows; each click
    // reads afresh with the dates now in the boxes.
    Query1->OpenWith(customs_sql::sql("shipmentDates").arg(c.text()), values);
    ExportDataGrid(this, DBGridEh1, QStringLiteral("Save"), QStringLiteral("Excel File (*.xls)|*.xls|Any file (*.*)|*.*"),
                   QStringLiteral("xls"));
}

Tfrmexport_percent::Tfrmexport_percent(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("設定每個客戶FOB單價%"));
    ADOQuery1 = new AdoQuery(this, QStringLiteral("ADOQuery1"));
    // Tells the query which table receives the edits and that cust identifies a row there, so cust
    // needs to be unique per customer.
    ADOQuery1->UpdateTableName = QStringLiteral("tbl_export_percent_new");
    ADOQuery1->KeyFields = {QStringLiteral("cust")};
    // A new customer starts at 100 percent and not in force. The effectivePercents statement
    // selects efft=1, so the row has no effect there until it is ticked and saved.
    ADOQuery1->OnNewRecord = [](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("pcent"))->setAsFloat(100);
        q.FieldByName(QStringLiteral("efft"))->setAsInteger(0);
    };
    DataSource1 = FormKit::dataSource(this, "DataSource1", ADOQuery1);
    auto* v = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->addColumn(QStringLiteral("cust"), QStringLiteral("客戶"));
    DBGridEh1->addColumn(QStringLiteral("pcent"), QStringLiteral("FOB單價%")).setDisplayFormat(QStringLiteral("0.00"));
    // The check box edits the 0 or 1 kept in efft.
    DBGridEh1->addColumn(QStringLiteral("efft"), QStringLiteral("生效")).setEditor(ColumnEditor::CheckBox);
    v->addWidget(DBGridEh1, 1);
    auto* buttons = new QHBoxLayout;
    customsButton(this, buttons, "BitBtn1", QStringLiteral("AddNew"));
    customsButton(this, buttons, "BitBtn2", QStringLiteral("Delete"));
    customsButton(this, buttons, "BitBtn3", QStringLiteral("Save"));
    customsButton(this, buttons, "BitBtn4", QStringLiteral("Close"));
    buttons->addStretch();
    v->addLayout(buttons);
    FormKit::wire(this, {{"BitBtn1", &Tfrmexport_percent::BitBtn1Click},
                         {"BitBtn2", &Tfrmexport_percent::BitBtn2Click},
                         {"BitBtn3", &Tfrmexport_percent::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

// Loads all customers, in force or not, so that a percentage can be switched on again.
void Tfrmexport_percent::FormShow() { ADOQuery1->OpenWith(customs_sql::sql("percents")); }

void Tfrmexport_percent::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmexport_percent::BitBtn1Click() { FormKit::appendRow(*DBGridEh1, *ADOQuery1); }

void Tfrmexport_percent::BitBtn2Click()
{
    // Nothing is deleted unless the user confirms.
    if (FormKit::confirmDelete(*ADOQuery1, FormKit::Ask::OkCancelBox))
        ADOQuery1->Delete();
}

void Tfrmexport_percent::BitBtn3Click() { FormKit::postRow(*ADOQuery1); }

// Opened without an owner form, as is the shipment export; this one fills the screen while the
// export keeps the size set in its constructor.
TForm* OpenExportPercentage()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Maximized;
    return OpenForm(frmexport_percent, o);
}

TForm* OpenShipmentExport()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return OpenForm(frmShp_Export, o);
}
