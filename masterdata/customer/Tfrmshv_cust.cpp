/*
 * Editable grid of the cust_exfty_shv rows that belong to one cycle-time row of the customer
 * profile. openFor loads the rows by four bound values, and the base form's post hooks write each
 * posted row by shvWrite. The header labels and the keys of new rows come instead from the live
 * current row of frmcustomer, so the caller should pass that same row's values to openFor.
 */
#include "masterdata/customer/Tfrmshv_cust.h"
#include "ui_Tfrmshv_cust.h"

#include "masterdata/common/mdkeys.h"
#include "masterdata/customer/Tfrmcustomer.h"
#include "masterdata/customer/customer_sql.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmshv_cust> frmshv_cust;

Tfrmshv_cust::Tfrmshv_cust(QWidget* parent) : CustSideForm(parent), ui(new Ui::Tfrmshv_cust)
{
    ui->setupUi(this);
    Query1->OnNewRecord = [this](ClientDataSet& d) { Query1NewRecord(d); };
    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    g->addColumn(QStringLiteral("FLAG6"), QStringLiteral("Product Category"), 120).setPickList(customer::productCategories());
    g->addColumn(QStringLiteral("SHV"), QStringLiteral("Default SHV"), 120).setDisplayFormat(QStringLiteral("0.0000"));
    g->setAlwaysShowEditor(true);
    g->setDropUntouchedInsertOnExit(true);
    g->endUpdate();
    setUp(g, {&customer::shvWrite(), true, false});
    // The header follows the Customer Profile's current cycle-time row.
    if (frmcustomer) {
        // Without an open profile form the labels stay unbound and the list still works.
        const std::pair<DBText*, const char*> header[] = {
            {ui->DBText1, "CUST"}, {ui->DBText2, "LST2"}, {ui->DBText3, "LST2D"}, {ui->DBText4, "TPLANT"}};
        for (const auto& [t, field] : header) {
            t->setDataSource(frmcustomer->DataSource2);
            t->setDataField(QLatin1String(field));
        }
    }
    FormKit::wire(this, {{"BitBtn1", &Tfrmshv_cust::BitBtn1Click},
                         {"BitBtn2", &Tfrmshv_cust::BitBtn2Click},
                         {"BitBtn3", &Tfrmshv_cust::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmshv_cust::~Tfrmshv_cust() { delete ui; }

void Tfrmshv_cust::openFor(const QString& cust, const QString& lst2, const QString& plant, const QString& lst2d)
{
    // The values are bound by position: :x1 to :x4 in shvList are cust, lst2, tplant and lst2d, so
    // the factory comes before lst2d.
    reload(customer_sql::sql("shvList"), {cust, lst2, plant, lst2d});
}

void Tfrmshv_cust::Query1NewRecord(ClientDataSet& ds)
{
    // This Query2 is the window's own scratch dataset, which saving and deleting use too; the
    // Query2 below belongs to the profile form and holds the cycle times. The key is chosen when
    // the row is started, not when it is saved.
    ds.FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(*Query2, customer_sql::sql("shvMaxSeq")));
    if (frmcustomer && frmcustomer->Query2->Active() && !frmcustomer->Query2->IsEmpty())
        for (const char* f : {"cust", "lst2", "lst2d", "tplant"})
            ds.FieldByName(QLatin1String(f))->setValue(frmcustomer->Query2->FieldByName(QLatin1String(f))->Value());
    // The same defaults as shvWrite gives for nulls, B1 and 0, so the user sees before saving what
    // would be stored.
    ds.FieldByName(QStringLiteral("flag6"))->setAsString(QStringLiteral("B1"));
    ds.FieldByName(QStringLiteral("shv"))->setAsFloat(0);
}

void Tfrmshv_cust::BitBtn1Click() { appendClick(); }
void Tfrmshv_cust::BitBtn2Click() { deleteClick("cust_exfty_shv"); }
void Tfrmshv_cust::BitBtn3Click() { saveClick(); }
