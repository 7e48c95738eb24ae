/*
 * Two grids carry the same four decision columns ahead of the shared QN columns, and each is
 * served by one button. Both buttons take the same path through action(): the grid's dataset is
 * checked, the user is asked, and a message answers.
 */
#include "board/qnside/Tfrmapprovalprocessing.h"
#include "ui_Tfrmapprovalprocessing.h"

#include "board/qnside/qnside.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmapprovalprocessing> frmapprovalprocessing;

Tfrmapprovalprocessing::Tfrmapprovalprocessing(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmapprovalprocessing)
{
    ui->setupUi(this);
    for (DataGrid* g : {ui->DBGridEh1, ui->DBGridEh2}) {
        // The four titles get an empty field name, so they stand for no dataset field; added
        // first, they lie left of the QN columns.
        for (const char* title : {"Confirm", "Hold", "Reject", "Cancel"}) g->addColumn(QString(), QString::fromLatin1(title));
        qnside::addQnColumns(*g);
        g->setReadOnly(true);
    }
    FormKit::wire(this, {{"BitBtn2", &Tfrmapprovalprocessing::BitBtn2Click},
                         {"BitBtn4", &Tfrmapprovalprocessing::BitBtn4Click}});
}

Tfrmapprovalprocessing::~Tfrmapprovalprocessing() { delete ui; }

void Tfrmapprovalprocessing::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmapprovalprocessing::BitBtn2Click() { action(*ui->DBGridEh1, QStringLiteral("QN Confirm")); }

void Tfrmapprovalprocessing::BitBtn4Click() { action(*ui->DBGridEh2, QStringLiteral("QN PII Confirm")); }

void Tfrmapprovalprocessing::action(DataGrid& grid, const QString& question)
{
    ClientDataSet* ds = grid.dataSet();
    // The tests run left to right, so Fields(0) is read only once FieldCount is known not to be
    // zero. A null first field counts as no row.
    if (!ds || !ds->Active() || ds->IsEmpty() || ds->FieldCount() == 0 || ds->Fields(0)->IsNull()) return;
    if (MessageBox(question, QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
    ShowMessage(QStringLiteral("Confirmed successfully!"));
}
