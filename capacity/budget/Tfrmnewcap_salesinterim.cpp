/*
 * Shows and edits the latest amendment of a year's budget, rows of kind "I". OK generates the
 * rows, locks the grid and reads the latest number into Edit1, and amendment() reads it back from
 * there, so that box decides which rows a node shows. New Revision has the server make another
 * version, rereads the number and reloads "ALL" with the grid unlocked; Save posts and locks
 * again.
 */
#include "capacity/budget/Tfrmnewcap_salesinterim.h"
#include "ui_Tfrmnewcap_salesinterim.h"

#include "capacity/budget/Tfrmnewcap_interimnotepad.h"
#include "capacity/budget/budget_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QTreeWidget>

FormVar<Tfrmnewcap_salesinterim> frmnewcap_salesinterim;

Tfrmnewcap_salesinterim::Tfrmnewcap_salesinterim(QWidget* parent)
    : SalesBudgetView(parent), ui(new Ui::Tfrmnewcap_salesinterim)
{
    ui->setupUi(this);
    bindTop(ui->ComboBox1, ui->SpinEdit1, ui->TreeView1, ui->DBGridEh1);
    ui->DateEdit1->clear();
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_salesinterim::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_salesinterim::BitBtn2Click},
                         {"BitBtn3", &Tfrmnewcap_salesinterim::BitBtn3Click},
                         {"BitBtn4", &Tfrmnewcap_salesinterim::BitBtn4Click},
                         {"BitBtn5", &Tfrmnewcap_salesinterim::BitBtn5Click}});
    FormKit::wireClose(this, "BitBtn6");
}

Tfrmnewcap_salesinterim::~Tfrmnewcap_salesinterim() { delete ui; }

void Tfrmnewcap_salesinterim::generate()
{
    Query2->ExecuteWith(budget_sql::sql("genInterim"), {factory(), year()});
}

void Tfrmnewcap_salesinterim::afterGenerate()
{
    DBGridEh1->setReadOnly(true);
    // BitBtn1Click builds the tree after this, and selecting its root opens the rows by the number
    // read here.
    readLatest();
}

// The latest amendment's number and date, from the note table.
void Tfrmnewcap_salesinterim::readLatest()
{
    Query2->OpenWith(budget_sql::sql("latest"), {factory(), year()});
    const Field* n = Query2->FieldByName(QStringLiteral("x1"));
    const Field* d = Query2->FieldByName(QStringLiteral("x2"));
    // The query takes max() without grouping, so it returns one row even when there are no notes;
    // the empty case shows as nulls, not as Eof.
    ui->Edit1->setText(n->IsNull() ? QString() : n->AsString());
    ui->DateEdit1->setDate2(d->IsNull() ? QDate() : d->AsDate());
    Query2->Close();
}

QVariant Tfrmnewcap_salesinterim::amendment() const
{
    // Only the latest amendment is shown; none read yet matches no row.
    bool ok = false;
    const int v = ui->Edit1->text().toInt(&ok);
    // The -1 is still a valid QVariant, so the ver condition stays in the query. An invalid one
    // would drop it and list the rows of all amendments together.
    return ok ? QVariant(v) : QVariant(-1);
}

void Tfrmnewcap_salesinterim::afterOpen()
{
    // Called after each open of Query1, but the number belongs to the factory and year, not to a
    // group, so it is read at "ALL" alone.
    if (nodeLevel() != 0)
        return;
    Query2->OpenWith(budget_sql::sql("maxAmendment"), {ComboBox1->currentText(), year()});
    const Field* x = Query2->FieldByName(QStringLiteral("x1"));
    ui->lblinterim->setText(x->IsNull() ? QStringLiteral("0") : x->AsString());
    Query2->Close();
}

void Tfrmnewcap_salesinterim::BitBtn2Click()
{
    if (!Query1->Active())
        return;
    if (MessageBox(QStringLiteral("Create a new interim?"), QStringLiteral("Confirmation"),
                   MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    Query2->ExecuteWith(budget_sql::sql("newVersion"), {ComboBox1->currentText(), year()});
    // Has to precede the reload below, which filters by the number in Edit1.
    readLatest();
    TreeView1->setFocus();
    TreeView1->expandAll();
    // Making the current item current again emits no currentItemChanged, so with "ALL" already
    // selected the rows are reloaded directly. From another node the selection change does it.
    if (TreeView1->currentItem() == TreeView1->topLevelItem(0))
        TreeView1Change();
    else
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    // Comes last, so the new amendment is open for typing without a press of Edit.
    DBGridEh1->setReadOnly(false);
}

void Tfrmnewcap_salesinterim::BitBtn3Click() { DBGridEh1->setReadOnly(false); }

void Tfrmnewcap_salesinterim::BitBtn4Click()
{
    if (Query1->Active())
        FormKit::post(*Query1);
    DBGridEh1->setReadOnly(true);
}

void Tfrmnewcap_salesinterim::BitBtn5Click()
{
    if (!Query1->Active())
        return;
    OpenForm(frmnewcap_interimnotepad, {FormOwner::None, ShowAs::Show}, [this](Tfrmnewcap_interimnotepad& f) {
        f.setUp(ComboBox1->currentText(), year(), ui->Edit1->text(), ui->DateEdit1->Date());
    });
}
