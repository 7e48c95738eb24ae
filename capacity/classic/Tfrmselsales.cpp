/*
 * Shows the SO lines of one run in a read-only grid and hands the chosen row to the open enquiry
 * form. A caller first uses load, which opens the dataset for the run's stamp and keeps the
 * enquiry line; a double click or BitBtn1 then passes that line and the current row to takeSoLine.
 * Closing frees the form, so a new opening needs its own load.
 */
#include "capacity/classic/Tfrmselsales.h"
#include "ui_Tfrmselsales.h"

#include "capacity/classic/Tfrmcustenq.h"
#include "capacity/classic/classic_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/writedescription.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmselsales> frmselsales;

Tfrmselsales::Tfrmselsales(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmselsales)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    g->addColumn(QStringLiteral("SOPNO"), QStringLiteral("Sales Order"), 110);
    g->addColumn(QStringLiteral("ORDLINE"), QStringLiteral("Sales Order Line"), 100);
    g->addColumn(QStringLiteral("ARTNO"), QStringLiteral("Quorin Style"), 110);
    g->addColumn(QStringLiteral("CSTYLE"), QStringLiteral("Cust Style"), 130);
    g->addColumn(QStringLiteral("J2_JOB"), QStringLiteral("Work Order"), 90);
    g->addColumn(QStringLiteral("QTY"), QStringLiteral("Order Qty"), 80);
    g->addColumn(QStringLiteral("STAT"), QStringLiteral("Status"), 60);
    g->addColumn(QStringLiteral("DDT"), QStringLiteral("Due Date"), 100);
    g->endUpdate();
    g->setReadOnly(true);
    g->OnDblClick = [this](DataGrid&) { guarded(this, [this] { BitBtn1Click(); }); };
    FormKit::wire(this, {{"BitBtn1", &Tfrmselsales::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmselsales::~Tfrmselsales() { delete ui; }

void Tfrmselsales::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmselsales::load(const QDateTime& stamp, int eqseq)
{
    // Kept until the pick, so the chosen row goes to the enquiry line the list was opened for.
    eqseq_ = eqseq;
    Query1->OpenWith(classic_sql::sql("enqSoList"), {stamp});
}

void Tfrmselsales::BitBtn1Click()
{
    // With no open list, no row or no order number there is nothing to hand over; the click is
    // ignored and the form stays open.
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("sopno"))->AsString().isEmpty())
        return;
    // The enquiry form closed meanwhile: nothing to write into.
    if (!frmcustenq.isOpen()) {
        Close();
        return;
    }
    frmcustenq->takeSoLine(eqseq_, RowOf(*Query1));
}
