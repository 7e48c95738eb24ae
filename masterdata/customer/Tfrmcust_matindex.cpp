/*
 * Shows the index row of one factory and customer, with four value columns retitled for the year
 * passed to openFor. The base class does the loading and saving through reload and saveClick.
 */
#include "masterdata/customer/Tfrmcust_matindex.h"
#include "ui_Tfrmcust_matindex.h"

#include "masterdata/customer/customer_sql.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmcust_matindex> frmcust_matindex;

Tfrmcust_matindex::Tfrmcust_matindex(QWidget* parent) : CustSideForm(parent), ui(new Ui::Tfrmcust_matindex)
{
    ui->setupUi(this);
    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    g->addColumn(QStringLiteral("TPLANT"), QStringLiteral("Factory"), 60).setReadOnly(true);
    g->addColumn(QStringLiteral("CUST"), QStringLiteral("Transit Dest. Code"), 90).setReadOnly(true);
    // STD1 to STD4 land at positions 2 to 5, after the two key columns; openFor relies on that
    // when it sets the titles.
    for (int i = 1; i <= 4; ++i)
        g->addColumn(QStringLiteral("STD%1").arg(i), QString(), 110).setDisplayFormat(QStringLiteral("0.00"));
    g->endUpdate();
    setUp(g, {&customer::matIndexWrite(), false, true});
    FormKit::wire(this, {{"BitBtn1", &Tfrmcust_matindex::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmcust_matindex::~Tfrmcust_matindex() { delete ui; }

void Tfrmcust_matindex::openFor(const QString& plant, const QString& cust, int year)
{
    // The loop below indexes without a range check, so matIndexTitles must return at least four
    // titles.
    const QStringList titles = customer::matIndexTitles(year);
    for (int i = 0; i < 4; ++i)
        ui->DBGridEh1->column(2 + i).setTitle(titles[i]);
    reload(customer_sql::sql("matIndexes"), {plant, cust});
}

void Tfrmcust_matindex::BitBtn1Click() { saveClick(); }
