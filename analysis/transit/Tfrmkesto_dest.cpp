/*
 * Binds an editable grid to an ADO dataset of destination codes, with buttons to add, delete and
 * save rows. The constructor sets up the connection, the dataset and the grid but opens nothing,
 * so adding and deleting have no effect until the opener has loaded the list.
 */
#include "analysis/transit/Tfrmkesto_dest.h"
#include "ui_Tfrmkesto_dest.h"

#include "platform/data/adoconnection.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmkesto_dest> frmkesto_dest;

Tfrmkesto_dest::Tfrmkesto_dest(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmkesto_dest)
{
    ui->setupUi(this);
    ADODataSet1 = new AdoQuery(this, QStringLiteral("ADODataSet1"));
    // the main window's link when there is one, else a link of the form's own
    if (!ADODataSet1->Connection())
        ADODataSet1->setConnection(new AdoConnection(this));
    DataSource1 = FormKit::dataSource(this, "DataSource1", ADODataSet1);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->beginUpdate();
    g->addColumn(QStringLiteral("c_code"), QString::fromUtf8("代號"), 90);
    // The part before the bar is a heading shared by neighbouring columns, so 名稱 stands once over
    // both 中文 and 英文.
    g->addColumn(QStringLiteral("c_name"), QString::fromUtf8("名稱|中文"), 200);
    g->addColumn(QStringLiteral("c_name_e"), QString::fromUtf8("名稱|英文"), 220);
    g->endUpdate();
    FormKit::wire(this, {{"BitBtn1", &Tfrmkesto_dest::BitBtn1Click},
                         {"BitBtn2", &Tfrmkesto_dest::BitBtn2Click},
                         {"BitBtn3", &Tfrmkesto_dest::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmkesto_dest::~Tfrmkesto_dest() { delete ui; }

void Tfrmkesto_dest::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmkesto_dest::BitBtn1Click()
{
    if (ADODataSet1->Active())
        FormKit::appendRow(*ui->DBGridEh1, *ADODataSet1);
}

void Tfrmkesto_dest::BitBtn2Click()
{
    // A closed or empty list has no current row, so the user is not even asked.
    if (!ADODataSet1->Active() || ADODataSet1->IsEmpty())
        return;
    if (!FormKit::confirmDelete(*ADODataSet1, FormKit::Ask::OkCancelBox))
        return;
    // Reached only after the user confirms; the dataset itself removes the row from the table.
    ADODataSet1->Delete();
}

void Tfrmkesto_dest::BitBtn3Click() { FormKit::post(*ADODataSet1); }
