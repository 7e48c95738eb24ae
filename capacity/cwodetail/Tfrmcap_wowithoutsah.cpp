/*
 * Shows a fixed list of work orders that needs no input from the user. The constructor passes the
 * grid, its columns, Query1 and DataSource1 to SetUpCwoList, FormShow loads the rows, and
 * BitBtn13Click exports the grid. The set-up has to precede FormShow, which uses Query1 straight
 * away.
 */
#include "capacity/cwodetail/Tfrmcap_wowithoutsah.h"
#include "ui_Tfrmcap_wowithoutsah.h"

#include "capacity/cwodetail/cwodetail_sql.h"
#include "capacity/cwodetail/cwodetailforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmcap_wowithoutsah> frmcap_wowithoutsah;

Tfrmcap_wowithoutsah::Tfrmcap_wowithoutsah(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcap_wowithoutsah)
{
    ui->setupUi(this);
    SetUpCwoList(this, ui->cxGrid1,
                 {{"TPLANT", QStringLiteral("Fty"), 40},
                  {"J_NO", QStringLiteral("Proj#"), 90},
                  {"J2_JOB", QStringLiteral("WO#"), 70},
                  {"CSTYLE", QStringLiteral("Cust Style#"), 130},
                  {"ARTNO", QStringLiteral("Quorin Style#"), 100},
                  {"QTY1", QStringLiteral("Qty"), 60},
                  {"AT3DT", QStringLiteral("T3 dd"), 80},
                  {"SAH", QStringLiteral("SAH"), 60, QStringLiteral("0.0000")}},
                 Query1, DataSource1);
    FormKit::wire(this, {{"BitBtn13", &Tfrmcap_wowithoutsah::BitBtn13Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmcap_wowithoutsah::~Tfrmcap_wowithoutsah() { delete ui; }

// The query takes no parameters, so it can run as soon as the form shows; closing it first makes a
// later show read the rows afresh.
void Tfrmcap_wowithoutsah::FormShow()
{
    Query1->Close();
    Query1->OpenWith(cwodetail_sql::sql("woWithoutSah"), {});
}

void Tfrmcap_wowithoutsah::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmcap_wowithoutsah::BitBtn13Click() { ExportCwoDetailGrid(this, ui->cxGrid1); }
