/*
 * Edits weekly ratios for a factory and project code, adding and deleting rows as well as saving
 * them. openFor loads the rows, and Query1NewRecord fills the keys of a new one from the row
 * current in the customer form. Query2 serves as the work set for the key lookup, which leaves
 * Query1 free to hold the row being inserted.
 */
#include "masterdata/customer/Tfrmcust_qtyratio.h"
#include "ui_Tfrmcust_qtyratio.h"

#include "masterdata/common/mdkeys.h"
#include "masterdata/customer/Tfrmcustomer.h"
#include "masterdata/customer/customer_sql.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

#include <QDate>

FormVar<Tfrmcust_qtyratio> frmcust_qtyratio;

Tfrmcust_qtyratio::Tfrmcust_qtyratio(QWidget* parent) : CustSideForm(parent), ui(new Ui::Tfrmcust_qtyratio)
{
    ui->setupUi(this);
    Query1->setIndexFieldNames(QStringLiteral("tplant;cust"));
    Query1->OnNewRecord = [this](ClientDataSet& d) { Query1NewRecord(d); };
    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    // The year choices are fixed when the form is built, from the current date.
    g->addColumn(QStringLiteral("yr"), QStringLiteral("Year"), 60).setPickList(customer::bookingYears(QDate::currentDate().year()));
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << QString::number(m);
    g->addColumn(QStringLiteral("m1"), QStringLiteral("Month"), 50).setPickList(months);
    // Six columns, because a month can touch six calendar weeks.
    for (int w = 1; w <= 6; ++w)
        g->addColumn(QStringLiteral("w%1").arg(w), QStringLiteral("Ratio %|Week %1").arg(w), 60).setDisplayFormat(QStringLiteral("0.00"));
    g->endUpdate();
    setUp(g, {&customer::qtyRatioWrite(), true, true});
    FormKit::wire(this, {{"BitBtn1", &Tfrmcust_qtyratio::BitBtn1Click},
                         {"BitBtn2", &Tfrmcust_qtyratio::BitBtn2Click},
                         {"BitBtn3", &Tfrmcust_qtyratio::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmcust_qtyratio::~Tfrmcust_qtyratio() { delete ui; }

void Tfrmcust_qtyratio::openFor(const QString& plant, const QString& project)
{
    ui->Label2->setText(project);
    reload(customer_sql::sql("qtyRatios"), {plant, project});
}

void Tfrmcust_qtyratio::Query1NewRecord(ClientDataSet& ds)
{
    ds.FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(*Query2, customer_sql::sql("qtyRatioMaxSeq")));
    // Without an open customer form that has a current row, tplant and cust are not filled here.
    if (frmcustomer && frmcustomer->Query2->Active() && !frmcustomer->Query2->IsEmpty()) {
        ds.FieldByName(QStringLiteral("tplant"))->setValue(frmcustomer->Query2->FieldByName(QStringLiteral("tplant"))->Value());
        // The cust field takes the project code (pgrp), not the customer code, to match the
        // project that openFor filters by.
        ds.FieldByName(QStringLiteral("cust"))->setValue(frmcustomer->Query2->FieldByName(QStringLiteral("pgrp"))->Value());
    }
    // Zeroes rather than nulls in w1 to w6.
    for (int w = 1; w <= 6; ++w)
        ds.FieldByName(QStringLiteral("w%1").arg(w))->setAsFloat(0);
}

void Tfrmcust_qtyratio::BitBtn1Click() { appendClick(); }
void Tfrmcust_qtyratio::BitBtn2Click() { deleteClick("cust_exfty_qtyratio"); }
void Tfrmcust_qtyratio::BitBtn3Click() { saveClick(); }
