/*
 * Loads the rows of one factory between two dates into a read-only grid and exports that grid. The
 * constructor links the grid to the data source and the data source to the query, so opening
 * Query1 is enough to fill the grid, and the export works from the grid itself.
 */
#include "analysis/transit/TfrmDanviraData.h"
#include "ui_TfrmDanviraData.h"

#include "analysis/transit/transitlists_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/xlsx/datagridexport.h"

#include <QDateTime>

FormVar<TfrmDanviraData> frmDanviraData;

TfrmDanviraData::TfrmDanviraData(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::TfrmDanviraData)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("GG"), QStringLiteral("RX"), QStringLiteral("CL")});
    ui->ComboBox1->setEditText(QStringLiteral("SL"));
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->beginUpdate();
    for (auto [f, t] : {std::pair{"J_NO", "Project #"}, {"CUST", "Customer"}, {"J2_JOB", "WO #"}, {"FLAG6", "Prod Code"},
                        {"CSTYLE", "Cust Style #"}, {"ACOL", "Color"}, {"QTY", "Output"}, {"LINE", "Line"}})
        g->addColumn(QString::fromLatin1(f), QString::fromLatin1(t));
    g->endUpdate();
    FormKit::wire(this, {{"BitBtn2", &TfrmDanviraData::BitBtn2Click}, {"BitBtn13", &TfrmDanviraData::BitBtn13Click}});
    FormKit::wireClose(this, "BitBtn1");
}

TfrmDanviraData::~TfrmDanviraData() { delete ui; }

// Closing frees the form instead of hiding it, so its rows and entries are not kept.
void TfrmDanviraData::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TfrmDanviraData::BitBtn2Click()
{
    // Both dates are required; with either one empty the click does nothing and the rows already
    // shown stay.
    if (ui->DateEdit1->isEmpty() || ui->DateEdit2->isEmpty())
        return;
    // An emptied factory box counts as SL.
    const QString fty = ui->ComboBox1->currentText().isEmpty() ? QStringLiteral("SL") : ui->ComboBox1->currentText();
    // The values are matched by position, so their order must follow the parameters of the
    // statement.
    Query1->OpenWith(transitlists_sql::sql("danvira"),
                     {QDateTime::currentDateTime(), fty, ui->DateEdit1->Date(), ui->DateEdit2->Date()});
}

void TfrmDanviraData::BitBtn13Click()
{
    ExportDataGrid(this, ui->DBGridEh1, QString(), QStringLiteral("*.xlsx|*.xlsx"), QStringLiteral("xlsx"));
}
