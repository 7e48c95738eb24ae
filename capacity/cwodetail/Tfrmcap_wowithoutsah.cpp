#include "capacity/cwodetail/Tfrmcap_wowithoutsah.h"
#include "ui_Tfrmcap_wowithoutsah.h"

#include "capacity/cwodetail/cwodetail_sql.h"
#include "capacity/cwodetail/cwodetailforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmcap_wowithoutsah> frmcap_wowithoutsah;

Tfrmcap_wowithoutsah::Tfrmcap_wowithoutsah(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmcap_wowithoutsah)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataGrid* g = ui->cxGrid1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(QStringLiteral("TPLANT"), QStringLiteral("Fty"), 40);
    g->addColumn(QStringLiteral("J_NO"), QStringLiteral("Proj#"), 90);
    g->addColumn(QStringLiteral("J2_JOB"), QStringLiteral("WO#"), 70);
    g->addColumn(QStringLiteral("CSTYLE"), QStringLiteral("Cust Style#"), 130);
    g->addColumn(QStringLiteral("ARTNO"), QStringLiteral("Quorin Style#"), 100);
    g->addColumn(QStringLiteral("QTY1"), QStringLiteral("Qty"), 60);
    g->addColumn(QStringLiteral("AT3DT"), QStringLiteral("T3 dd"), 80);
    g->addColumn(QStringLiteral("SAH"), QStringLiteral("SAH"), 60).setDisplayFormat(QStringLiteral("0.0000"));
    g->endUpdate();
    g->setReadOnly(true);
    g->setExistingRowsOnly();
    FormKit::wire(this, {{"BitBtn13", &Tfrmcap_wowithoutsah::BitBtn13Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmcap_wowithoutsah::~Tfrmcap_wowithoutsah() { delete ui; }

void Tfrmcap_wowithoutsah::FormShow()
{
    Query1->Close();
    Query1->OpenWith(cwodetail_sql::sql("woWithoutSah"), {});
}

void Tfrmcap_wowithoutsah::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmcap_wowithoutsah::BitBtn13Click() { ExportCwoDetailGrid(this, ui->cxGrid1); }
