/*
 * Keeps the brand/model records in a grid and hands the chosen name to the current machine of the
 * pool. BeforePost checks the right and notes whether the row is new, and AfterPost writes it
 * through mcpool::saveMcRow. The pool form is reached through frmallmc for the plant of a new
 * record and for the machine to change, so each use first tests that it exists, is open and has
 * rows.
 */
#include "ie/mcpool/Tfrmmbrand.h"
#include "ui_Tfrmmbrand.h"

#include "ie/mcpool/Tfrmallmc.h"
#include "ie/mcpool/Tfrmmcimg.h"
#include "ie/mcpool/Tfrmmcinfo.h"
#include "ie/mcpool/mcpool_sql.h"
#include "ie/mcpool/mcpoolwrite.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmmbrand> frmmbrand;

Tfrmmbrand::Tfrmmbrand(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmmbrand)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1", mcpool_sql::sql("allBrands"));
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    Query1->LogChanges = true;
    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    GridColumn& name = g->addColumn(QStringLiteral("MBRAND"), QStringLiteral("Brand / Model"), 220);
    name.setEditButton(true);
    // The form opened here has no rows of its own; it binds its controls to DataSource1 of this
    // form and so follows the current record.
    name.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        handled = true;
        guarded(this, [&] {
            OpenOptions o;
            o.owner = FormOwner::None;
            o.show = ShowAs::Show;
            OpenForm(frmmcinfo, o);
        });
    };
    GridColumn& img = g->addColumn(QStringLiteral("MCIMG"), QStringLiteral("Description"), 200);
    img.setVisible(false);
    img.setEditButton(true);
    img.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        handled = true;
        guarded(this, [&] {
            OpenOptions o;
            o.owner = FormOwner::None;
            o.show = ShowAs::Maximized;
            // Without an open dataset or a current row the path stays empty, and the image form is
            // not asked to show a file.
            const QString path = Query1->Active() && !Query1->IsEmpty()
                                     ? Query1->FieldByName(QStringLiteral("mcimg"))->AsString() : QString();
            OpenForm(frmmcimg, o, [&](Tfrmmcimg& f) {
                f.setMode(QStringLiteral("brand"));
                if (!path.isEmpty())
                    f.navigate(path);
            });
        });
    };
    g->endUpdate();

    Query1->OnNewRecord = [this](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("seq"))->setAsInteger(mcpool::nextSeq(*Query2, mcpool_sql::sql("brandMaxSeq")));
        // A new record takes the plant of the pool's current machine. Without one, tplant is left
        // unset here.
        if (frmallmc && frmallmc->Query1->Active() && !frmallmc->Query1->IsEmpty())
            q.FieldByName(QStringLiteral("tplant"))->setAsString(frmallmc->Query1->FieldByName(QStringLiteral("tplant"))->AsString());
    };
    Query1->BeforePost = [this](ClientDataSet& q) {
        // The state is read before the check, because Cancel ends the insert. Cancel drops the
        // user's changes and the exception stops the post, so AfterPost does not write the refused
        // row.
        wasInsert_ = q.State() == DataSetState::Insert;
        if (!mcpool::poolRight()) {
            ShowMessage(QStringLiteral("You have no right!"));
            q.Cancel();
            throw ClientDataSet::Abort();
        }
    };
    Query1->AfterPost = [this](ClientDataSet&) {
        mcpool::saveMcRow(mcpool::brandWrite(), *Query1, wasInsert_, mcpool_sql::sql("brandMaxSeq"), *Query2, *Query3,
                          QStringLiteral("Brand/Model"));
    };
    connectClicks(this, {
        {ui->BitBtn1, &Tfrmmbrand::BitBtn1Click},
        {ui->BitBtn3, &Tfrmmbrand::BitBtn3Click},
        {ui->BitBtn4, &Tfrmmbrand::BitBtn4Click},
    });
    connect(ui->BitBtn5, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmmbrand::~Tfrmmbrand() { delete ui; }

void Tfrmmbrand::BitBtn1Click()
{
    if (!Query1->Active())
        return;
    FormKit::appendRow(*ui->DBGridEh1, *Query1, 0);
}

void Tfrmmbrand::BitBtn3Click()
{
    FormKit::postRow(*Query1);
}

void Tfrmmbrand::BitBtn4Click()
{
    // Saves a pending edit first, so the name handed over is the one stored in the brand record.
    BitBtn3Click();
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    const QString name = Query1->FieldByName(QStringLiteral("mbrand"))->AsString();
    if (name.isEmpty())
        return;
    Tfrmallmc* pool = frmallmc.get();
    if (!pool || !pool->Query1->Active() || pool->Query1->IsEmpty())
        return;
    if (mcpool::refuseWithoutPoolRight())
        return;
    // An open edit in the pool is posted before the update, because the reload below closes the
    // pool's dataset.
    FormKit::postRow(*pool->Query1);
    // The number is kept in a local variable, since the reload replaces the rows and their cursor;
    // it serves both the update and finding the machine again.
    const int seq = pool->Query1->FieldByName(QStringLiteral("seq"))->AsInteger();
    Query2->ExecuteWith(mcpool_sql::sql("setName"), {seq, name});
    // The statement changes only the database, so the pool is read again with its present filters
    // and then put back on the same machine.
    pool->ComboBox1Change();
    pool->Query1->Locate(QStringLiteral("seq"), seq);
    Close();
}
