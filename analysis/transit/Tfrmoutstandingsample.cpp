/*
 * Shows sample quantities in a read-only grid and exports that grid to a workbook. Each showing
 * takes a new run stamp, lets a stored procedure fill a work table under it and then reads back
 * the rows with that stamp. The export takes the grid as the last showing filled it and runs no
 * query of its own.
 */
#include "analysis/transit/Tfrmoutstandingsample.h"
#include "ui_Tfrmoutstandingsample.h"

#include "analysis/transit/transitlists_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"

FormVar<Tfrmoutstandingsample> frmoutstandingsample;

Tfrmoutstandingsample::Tfrmoutstandingsample(QWidget* parent)
    : TForm(parent, FormStyle::StayOnTop), ui(new Ui::Tfrmoutstandingsample)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->setExistingRowsOnly();
    g->beginUpdate();
    for (auto [f, t] : {std::pair{"pline", "Assembly Line"}, {"j_no", "Project No."}, {"j2_job", "WO No."},
                        {"cstyle", "Cust Style No."}, {"rwo", "RWO No."}, {"acol", "Clr Code"}, {"psiz", "Size"},
                        {"sp", "Sample Qty"}, {"sp_dt", "Date"}})
        g->addColumn(QString::fromLatin1(f), QString::fromLatin1(t));
    g->endUpdate();
    FormKit::wire(this, {{"BitBtn1", &Tfrmoutstandingsample::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmoutstandingsample::~Tfrmoutstandingsample() { delete ui; }

void Tfrmoutstandingsample::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmoutstandingsample::FormShow()
{
    WaitCursor wait(CursorKind::SQLWait);
    // One stamp serves both statements: the procedure marks its rows with it and the select finds
    // them by it. The procedure has to run first, or the select would find no rows.
    const QDateTime tm = NewRunStamp();
    // A separate dataset runs the procedure, so Query1 and the grid bound to it only receive the
    // result rows.
    ClientDataSet q;
    q.ExecuteWith(transitlists_sql::sql("sampleRun"), {tm});
    Query1->OpenWith(transitlists_sql::sql("sampleRows"), {tm});
}

void Tfrmoutstandingsample::BitBtn1Click()
{
    ExportDataGrid(this, ui->DBGridEh1, QString(), QStringLiteral("*.xlsx|*.xlsx"), QStringLiteral("xlsx"));
}
