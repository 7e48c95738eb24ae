/*
 * Shows the budget rows of one factory and customer in a grid whose columns are built once, while
 * the year titles are set on each openFor. Loading and saving go through the base class: openFor
 * calls reload, and the Save button calls saveClick. The cost columns are found by position, so
 * their order in the constructor and the arithmetic in openFor must change together.
 */
#include "masterdata/customer/Tfrmcust_budge.h"
#include "ui_Tfrmcust_budge.h"

#include "masterdata/customer/customer_sql.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmcust_budge> frmcust_budge;

Tfrmcust_budge::Tfrmcust_budge(QWidget* parent) : CustSideForm(parent), ui(new Ui::Tfrmcust_budge)
{
    ui->setupUi(this);
    Query1->setIndexFieldNames(QStringLiteral("tplant;cust;prod"));
    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    g->addColumn(QStringLiteral("TPLANT"), QStringLiteral("Factory"), 60).setReadOnly(true);
    g->addColumn(QStringLiteral("CUST"), QStringLiteral("Transit Dest. Code"), 90).setReadOnly(true);
    g->addColumn(QStringLiteral("PROD"), QStringLiteral("Product Code"), 60).setReadOnly(true);
    g->addColumn(QStringLiteral("DEFSHPM"), QStringLiteral("Default Transit Mode"), 90)
        .setPickList({QStringLiteral("AIR CC"), QStringLiteral("OCEAN"), QStringLiteral("LAND")});
    // Four pairs, one per budget year, at positions 4 to 11. Titles stay empty until openFor knows
    // the years.
    for (const char* f : {"BUDGE", "b0", "BUDGE1", "b1", "BUDGE2", "b2", "BUDGE3", "b3"})
        g->addColumn(QLatin1String(f), QString(), 80).setDisplayFormat(QStringLiteral("0.00"));
    g->endUpdate();
    setUp(g, {&customer::budgetWrite(), false, true});
    FormKit::wire(this, {{"BitBtn1", &Tfrmcust_budge::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmcust_budge::~Tfrmcust_budge() { delete ui; }

void Tfrmcust_budge::openFor(const QString& plant, const QString& cust, const QStringList& years)
{
    for (int n = 0; n < 4; ++n) {
        // value() gives an empty string when fewer than four years are passed, where [] would need
        // a valid index.
        const QString year = years.value(n);
        // Year n has columns 4 + 2n and 5 + 2n: the third year (n = 2) gets 8 and 9.
        ui->DBGridEh1->column(4 + 2 * n).setTitle(QStringLiteral("Budgeted Logistic Cost|") + year + QStringLiteral("| "));
        ui->DBGridEh1->column(5 + 2 * n).setTitle(QStringLiteral("Budgeted Logistic Cost|") + year + QStringLiteral("|Extra Inland Cost"));
    }
    reload(customer_sql::sql("budgets"), {plant, cust});
}

void Tfrmcust_budge::BitBtn1Click() { saveClick(); }
