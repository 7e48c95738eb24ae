/*
 * Grid window on cust_projeff in which lb63 is the one editable column. openFor binds the factory,
 * and the customer if given, and loads Query1 through CustSideForm::reload. A save click only
 * posts the current row; the base form's AfterPost hook then writes it by projEffWrite.
 */
#include "masterdata/customer/Tfrmprojeff_cust.h"
#include "ui_Tfrmprojeff_cust.h"

#include "masterdata/customer/customer_sql.h"
#include "platform/data/sqltext.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

#include <QColor>

#include <tuple>

FormVar<Tfrmprojeff_cust> frmprojeff_cust;

Tfrmprojeff_cust::Tfrmprojeff_cust(QWidget* parent) : CustSideForm(parent), ui(new Ui::Tfrmprojeff_cust)
{
    ui->setupUi(this);
    // The projEffs text has no order by, so the brand and category order of the grid comes from
    // here.
    Query1->setIndexFieldNames(QStringLiteral("sdiv35;flag6"));
    DataGrid* g = ui->DBGridEh1;
    g->beginUpdate();
    const QColor shade(0xFF, 0xFF, 0xE0);
    for (const auto& [field, title, width] : {std::tuple{"tplant", "Factory", 50}, std::tuple{"cusn40", "Cust", 70},
                                              std::tuple{"sdiv35", "Brand|Code", 50}, std::tuple{"prmd15", "Brand|Name", 150},
                                              std::tuple{"flag6", "Product Category", 70}}) {
        GridColumn& c = g->addColumn(QLatin1String(field), QLatin1String(title), width);
        c.setReadOnly(true);
        c.setColor(shade);
    }
    g->addColumn(QStringLiteral("lb63"), QStringLiteral("Proj Eff%"), 80).setDisplayFormat(QStringLiteral("#,0.00;-#,0.00;' '"));
    g->endUpdate();
    // With rowsAdded false the grid takes existing rows only, and saveRow gets updateOnly, so a
    // row is never inserted.
    setUp(g, {&customer::projEffWrite(), false, false});
    FormKit::wire(this, {{"BitBtn1", &Tfrmprojeff_cust::BitBtn1Click}, {"BitBtn2", &Tfrmprojeff_cust::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
}

Tfrmprojeff_cust::~Tfrmprojeff_cust() { delete ui; }

void Tfrmprojeff_cust::openFor(const QString& plant, const QString& cust)
{
    // Numbering starts at 2 because :x1 is already the factory. A customer adds " and cusn40=:x2"
    // with its value second in the list; an empty one leaves the text and the list at the factory
    // alone.
    SqlCriteria c(2);
    if (!cust.isEmpty())
        c.add(QStringLiteral("cusn40="), cust);
    reload(customer_sql::sql("projEffs").arg(c.text()), QVariantList{plant} + c.values());
}

void Tfrmprojeff_cust::BitBtn1Click() { saveClick(); }
void Tfrmprojeff_cust::BitBtn2Click() {}
