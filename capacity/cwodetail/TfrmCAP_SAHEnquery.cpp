#include "capacity/cwodetail/TfrmCAP_SAHEnquery.h"
#include "ui_TfrmCAP_SAHEnquery.h"

#include "capacity/cwodetail/cwodetail_sql.h"
#include "capacity/cwodetail/cwodetailforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

#include <QLocale>

FormVar<TfrmCAP_SAHEnquery> frmCAP_SAHEnquery;

TfrmCAP_SAHEnquery::TfrmCAP_SAHEnquery(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::TfrmCAP_SAHEnquery)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataGrid* g = ui->cxGrid1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(QStringLiteral("TPLANT"), QStringLiteral("Fty"), 40);
    g->addColumn(QStringLiteral("CUST"), QStringLiteral("Cust"), 50);
    g->addColumn(QStringLiteral("CSTYLE"), QStringLiteral("Cust Style"), 120);
    g->addColumn(QStringLiteral("FLAG6"), QStringLiteral("Prod|Cat."), 40);
    g->addColumn(QStringLiteral("SAH"), QStringLiteral("SAH"), 60).setDisplayFormat(QStringLiteral("0.0000"));
    // Each month's T3 and aT3 quantities side by side under the month's name.
    for (int m = 1; m <= 12; ++m) {
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        const QString name = QLocale::c().monthName(m, QLocale::ShortFormat);
        g->addColumn(QStringLiteral("TW") + mm, name + QStringLiteral("|T3 Qty"), 60);
        g->addColumn(QStringLiteral("TSAH") + mm, name + QStringLiteral("|aT3 Qty"), 60);
    }
    g->endUpdate();
    g->setReadOnly(true);
    g->setExistingRowsOnly();
    FormKit::wire(this, {{"BitBtn1", &TfrmCAP_SAHEnquery::BitBtn1Click}, {"BitBtn13", &TfrmCAP_SAHEnquery::BitBtn13Click}});
    FormKit::wireClose(this, "BitBtn2");
}

TfrmCAP_SAHEnquery::~TfrmCAP_SAHEnquery() { delete ui; }

void TfrmCAP_SAHEnquery::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TfrmCAP_SAHEnquery::BitBtn1Click()
{
    Query1->Close();
    Query1->OpenWith(cwodetail_sql::sql("sahStyles"), {ui->se1->Value()});
}

void TfrmCAP_SAHEnquery::BitBtn13Click() { ExportCwoDetailGrid(this, ui->cxGrid1); }
