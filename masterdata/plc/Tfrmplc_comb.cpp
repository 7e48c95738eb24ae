/*
 * Maintains two tables of standard curves on two tabs: section hours by factory (Query1,
 * tbl_plc_01) and efficiencies by product code (Query2, tbl_plc_02). The buttons act on the
 * dataset of the visible tab, except Save, which posts both. A new row gets its seq on creation,
 * and AfterPost sends the posted row to the database through saveRow with the write description of
 * its table. Query3 and Query4 are shared helpers for look-ups and for statements that change
 * data.
 */
#include "masterdata/plc/Tfrmplc_comb.h"
#include "ui_Tfrmplc_comb.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/common/mdkeys.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "masterdata/plc/plc_sql.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmplc_comb> frmplc_comb;

Tfrmplc_comb::Tfrmplc_comb(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmplc_comb)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    Query2 = new ClientDataSet(this, QStringLiteral("Query2"));
    Query3 = new ClientDataSet(this, QStringLiteral("Query3"));
    Query4 = new ClientDataSet(this, QStringLiteral("Query4"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource2 = new DataSource(this, QStringLiteral("DataSource2"));
    DataSource1->setDataSet(Query1);
    DataSource2->setDataSet(Query2);

    static const char* ord[10] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    ui->DBGridEh1->setDataSource(DataSource1);
    ui->DBGridEh1->addColumn(QStringLiteral("GRP"), QStringLiteral("Factory"), 80);
    for (int i = 1; i <= 10; ++i)
        ui->DBGridEh1->addColumn(QStringLiteral("LR%1").arg(i), QLatin1String(ord[i - 1]), 50);
    ui->DBGridEh2->setDataSource(DataSource2);
    ui->DBGridEh2->addColumn(QStringLiteral("GRP"), QStringLiteral("Prdt Code"), 80);
    for (int i = 1; i <= 10; ++i)
        ui->DBGridEh2->addColumn(QStringLiteral("LE%1").arg(i), QLatin1String(ord[i - 1]), 55).setDisplayFormat(QStringLiteral("0.00"));

    // The key is taken as soon as the row is created, so it is there for the save and for a later
    // delete.
    Query1->OnNewRecord = [this](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(*Query3, plc_sql::sql("phaseCombinationMaxSeq")));
    };
    Query2->OnNewRecord = [this](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(*Query3, plc_sql::sql("effCombinationMaxSeq")));
    };
    // The Insert state is over by the time AfterPost runs, so it is noted here, with one flag for
    // each tab's dataset.
    Query1->BeforePost = [this](ClientDataSet& q) { wasInsert1_ = q.State() == DataSetState::Insert; };
    Query2->BeforePost = [this](ClientDataSet& q) { wasInsert2_ = q.State() == DataSetState::Insert; };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    Query2->AfterPost = [this](ClientDataSet&) { Query2AfterPost(); };

    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { guarded(this, [&] { PageControl1Change(); }); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmplc_comb::BitBtn1Click},
                         {"BitBtn2", &Tfrmplc_comb::BitBtn2Click},
                         {"BitBtn3", &Tfrmplc_comb::BitBtn3Click}});
    FormKit::wireClose(this, "BitBtn4");
}

Tfrmplc_comb::~Tfrmplc_comb() { delete ui; }

// Opens q afresh with the given statement. Parameters left from earlier are dropped, and rows are
// read again from the database.
void Tfrmplc_comb::reload(ClientDataSet* q, const SqlText& sql)
{
    q->Close();
    q->params().Clear();
    q->CommandText = sql;
    q->Open();
}

void Tfrmplc_comb::FormShow()
{
    guarded(this, [&] {
        // Going back to the first tab would otherwise fire currentChanged and load Query1 a second
        // time.
        const QSignalBlocker b(ui->PageControl1);
        ui->PageControl1->setCurrentIndex(0);
        reload(Query1, plc_sql::sql("phaseCombinations"));
    });
}

void Tfrmplc_comb::PageControl1Change()
{
    if (ui->PageControl1->currentIndex() == 0)
        reload(Query1, plc_sql::sql("phaseCombinations"));
    else
        reload(Query2, plc_sql::sql("effCombinations"));
}

void Tfrmplc_comb::BitBtn1Click()
{
    const bool p1 = ui->PageControl1->currentIndex() == 0;
    DataGrid* g = p1 ? ui->DBGridEh1 : ui->DBGridEh2;
    ClientDataSet* q = p1 ? Query1 : Query2;
    // Covers a tab whose dataset has not been loaded yet or was closed.
    if (!q->Active())
        reload(q, p1 ? plc_sql::sql("phaseCombinations") : plc_sql::sql("effCombinations"));
    FormKit::appendRow(*g, *q);
}

void Tfrmplc_comb::BitBtn2Click()
{
    const bool p1 = ui->PageControl1->currentIndex() == 0;
    ClientDataSet* q = p1 ? Query1 : Query2;
    // Without a seq there is no key to delete by, so such a row is left alone.
    if (!q->Active() || q->IsEmpty() || q->FieldByName(QStringLiteral("seq"))->IsNull())
        return;
    if (!FormKit::confirmDelete(*q, FormKit::Ask::OkCancelBox))
        return;
    // Runs before the local Delete, while the row and its seq can still be read.
    Query4->ExecuteWith(p1 ? plc_sql::sql("deletePhaseCombination") : plc_sql::sql("deleteEffCombination"),
                        {q->FieldByName(QStringLiteral("seq"))->AsInteger()});
    q->Delete();
}

void Tfrmplc_comb::BitBtn3Click()
{
    // Both datasets are posted, so an edit left open on the hidden tab is saved too.
    for (ClientDataSet* q : {Query1, Query2})
        FormKit::postRow(*q);
}

// How a standard row is written: grp, the ten phase values (empty: 0) and seq.
static WriteDescription plcStandardWrite(const QString& table, const QString& stem, WriteType type)
{
    WriteDescription w(table);
    WriteTextStyle style;
    style.lookupParams = {QStringLiteral("x1")};
    w.style(style);
    w.text(QStringLiteral("grp")).param(QStringLiteral("x1"));
    // The parameter number is one above the phase number, as x1 is taken by grp: phase 1 is x2 and
    // phase 10 is x11.
    auto phase = [&](int i, int param) { w.column(stem + QString::number(i), type, 0).param(QStringLiteral("x%1").arg(param)); };
    for (int i = 1; i <= 8; ++i)
        phase(i, i + 1);
    // The order of the calls sets the order of the columns; parameter names are the same in both
    // branches. For tbl_plc_01 it is grp, lr1 to lr8, seq, lr9, lr10, and for tbl_plc_02 seq comes
    // last.
    if (type == WriteType::Integer) {   // tbl_plc_01: seq before lr9, lr10
        w.key(QStringLiteral("seq"), WriteType::Integer).param(QStringLiteral("x0"));
        phase(9, 10);
        phase(10, 11);
    } else {
        phase(9, 10);
        phase(10, 11);
        w.key(QStringLiteral("seq"), WriteType::Integer).param(QStringLiteral("x0"));
    }
    return w;
}

const WriteDescription& plc01Write()
{
    // Built on the first call and then shared, so the returned reference stays valid while the
    // program runs.
    static const WriteDescription d = plcStandardWrite(QStringLiteral("tbl_plc_01"), QStringLiteral("lr"), WriteType::Integer);
    return d;
}

const WriteDescription& plc02Write()
{
    static const WriteDescription d = plcStandardWrite(QStringLiteral("tbl_plc_02"), QStringLiteral("le"), WriteType::Number);
    return d;
}

// Writes the current row of q as described by d. A row that was just inserted is written as new;
// an edited one is looked up first and then written.
void Tfrmplc_comb::saveRow(const WriteDescription& d, ClientDataSet* q, bool wasInsert)
{
    RowSave save(d);
    save.scratch = Query3;
    save.exec = Query4;
    save.data = q;
    // The save gets a bare pointer, so this owner must stay alive until saveCurrent has returned.
    auto service = CoQuorinService::Create(q->RemoteServer());
    save.service = service.get();
    save.saveCurrent(wasInsert ? SaveMode::InsertNew : SaveMode::LookupThenWrite);
}

void Tfrmplc_comb::Query1AfterPost()
{
    saveRow(plc01Write(), Query1, wasInsert1_);
}

void Tfrmplc_comb::Query2AfterPost()
{
    saveRow(plc02Write(), Query2, wasInsert2_);
}

void Tfrmplc_comb::FormClose(CloseAction& action) { action = CloseAction::Free; }
