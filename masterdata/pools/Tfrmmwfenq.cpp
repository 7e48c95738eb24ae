/*
 * Lets the user search a list of pools and hands the chosen one back to the pool form. Typing in
 * Edit1 moves the cursor in Query1, and the button or a double-click puts the id on frmmwf, has it
 * show that pool and closes the enquiry. Both steps depend on Query1 being open and do nothing
 * otherwise.
 */
#include "masterdata/pools/Tfrmmwfenq.h"
#include "ui_Tfrmmwfenq.h"

#include "masterdata/pools/Tfrmmwf.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

#include "ui_Tfrmmwf.h"

FormVar<Tfrmmwfenq> frmmwfenq;

Tfrmmwfenq::Tfrmmwfenq(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmmwfenq)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query1);
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->addColumn(QStringLiteral("PLINE"), QStringLiteral("MWF Group"), 90);
    g->addColumn(QStringLiteral("TPLANT"), QStringLiteral("Factory"), 50);
    g->addColumn(QStringLiteral("THEAD"), QStringLiteral("Group Leader"), 100);
    g->addColumn(QStringLiteral("CRDT"), QStringLiteral("Creation Date"), 80);
    g->addColumn(QStringLiteral("WORKERT"), QStringLiteral("WF Qty"), 50);
    // A double-click takes the same path as BitBtn1, so the checks in BitBtn1Click cover both ways
    // of picking a row.
    g->OnDblClick = [this](DataGrid&) { guarded(this, [&] { BitBtn1Click(); }); };
    connect(ui->Edit1, &QLineEdit::textChanged, this, [this] { guarded(this, [&] { Edit1Change(); }); });
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn1Click(); }); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmmwfenq::~Tfrmmwfenq() { delete ui; }

void Tfrmmwfenq::Edit1Change()
{
    const QString t = ui->Edit1->text();
    if (t.isEmpty() || !Query1->Active())
        return;
    LocateOptions o;
    // With a partial key the typed text only has to match the start of the id, so "A1" can land on
    // "A12".
    o.partialKey = true;
    Query1->Locate(QStringLiteral("pline"), t, o);
}

void Tfrmmwfenq::BitBtn1Click()
{
    // A row whose pline is null gives no id to show, so the enquiry stays open.
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("pline"))->IsNull())
        return;
    if (!frmmwf)
        return;   // the pool form has been closed
    const QString id = Query1->FieldByName(QStringLiteral("pline"))->AsString();
    {
        // Edit1 sends no signals while the id is put in, so the pool is loaded by the showPool
        // call below and not by a text change.
        const QSignalBlocker b(frmmwf->ui->Edit1);
        frmmwf->ui->Edit1->setText(id);
    }
    // Close comes last: if showPool throws, the enquiry stays open with its row still selected.
    frmmwf->showPool(id);
    Close();
}

void Tfrmmwfenq::FormClose(CloseAction& action) { action = CloseAction::Free; }
