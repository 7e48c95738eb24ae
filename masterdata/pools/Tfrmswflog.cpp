/*
 * Keeps a log of one worker, either operations and machines or transfers and leave, with a single
 * implementation for both windows. The kind given to the constructor picks the columns, the SQL,
 * the key and the table to delete from. A derived constructor builds its widgets and calls init,
 * and load then fixes the worker and opens the rows. The worker is kept in the two header labels,
 * from which queries and new rows read it back.
 */
#include "masterdata/pools/Tfrmswflog.h"
#include "ui_Tfrmswfleave.h"
#include "ui_Tfrmswfmc.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/pools/poolwrites.h"
#include "masterdata/common/mdkeys.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "masterdata/pools/pools_sql.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmswfmc> frmswfmc;
FormVar<Tfrmswfleave> frmswfleave;

// Only the datasets are made here, because the widgets do not exist until the derived constructor
// has run setupUi.
Tfrmswflog::Tfrmswflog(QWidget* parent, Kind kind) : TForm(parent), kind_(kind)
{
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    Query2 = new ClientDataSet(this, QStringLiteral("Query2"));
    Query3 = new ClientDataSet(this, QStringLiteral("Query3"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query1);
    Query1->LogChanges = true;
}

void Tfrmswflog::init()
{
    // Widgets are found by object name, so both layouts must use the same names. The grid and the
    // buttons are used without a null test, and a renamed one would crash here.
    idText_ = findChild<QLabel*>(QStringLiteral("DBText1"));
    nameText_ = findChild<QLabel*>(QStringLiteral("DBText2"));
    grid_ = findChild<DataGrid*>(QStringLiteral("DBGridEh1"));
    grid_->setDataSource(DataSource1);
    grid_->beginUpdate();
    grid_->addColumn(QStringLiteral("DT"), QStringLiteral("Date"), 80);
    if (kind_ == Operation) {
        // These four columns are added hidden and keep their raw field names as titles.
        for (const char* n : {"J_NO", "J2_JOB", "RWO", "FCCS"})
            grid_->addColumn(QLatin1String(n), QLatin1String(n), 60).setVisible(false);
        grid_->addColumn(QStringLiteral("SECT"), QStringLiteral("Sect Hr"), 60).setDisplayFormat(QStringLiteral("0.00"));
        grid_->addColumn(QStringLiteral("OPT"), QStringLiteral("Operation"), 180);
        grid_->addColumn(QStringLiteral("MC"), QStringLiteral("Mc ID"), 80);
    } else {
        grid_->addColumn(QStringLiteral("SECT"), QStringLiteral("Sect Hr"), 60).setDisplayFormat(QStringLiteral("0.00"));
        grid_->addColumn(QStringLiteral("TYP"), QStringLiteral("Event"), 150);
        grid_->addColumn(QStringLiteral("TOLINE"), QStringLiteral("Transfer to line"), 80);
    }
    grid_->endUpdate();
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->BeforePost = [this](ClientDataSet& q) {
        // Noted before the post because Query1AfterPost needs it once the Insert state is gone.
        wasInsert_ = q.State() == DataSetState::Insert;
        // Empty values as the save writes them: text empty, sect 0.
        for (const char* n : {"opt", "mc", "typ", "toline"})
            if (Field* f = q.FindField(QLatin1String(n)); f && f->IsNull())
                f->setAsString(QStringLiteral(""));
        // Only a null sect becomes 0; a value that was entered stays.
        if (Field* f = q.FindField(QStringLiteral("sect")); f && f->IsNull())
            f->setAsFloat(0);
    };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    auto btn = [this](const char* n) { return findChild<QPushButton*>(QLatin1String(n)); };
    connect(btn("BitBtn1"), &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn1Click(); }); });
    connect(btn("BitBtn2"), &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn2Click(); }); });
    connect(btn("BitBtn3"), &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn3Click(); }); });
    connect(btn("BitBtn4"), &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn4Click(); }); });
    connect(btn("BitBtn5"), &QPushButton::clicked, this, [this] { Close(); });
}

// The label is the only place the id is kept, so altering its text would change the worker used
// for the query and for new rows.
QString Tfrmswflog::workerId() const { return idText_ ? idText_->text() : QString(); }
QString Tfrmswflog::workerName() const { return nameText_ ? nameText_->text() : QString(); }

// The window keeps the worker it was opened for: moving the pool's list
// afterwards changes neither its header nor the worker of a new row.
void Tfrmswflog::load(ClientDataSet* worker, bool canWrite)
{
    // A closed or empty worker list gives a blank header, and the log is then opened with an empty
    // id.
    const bool ok = worker && worker->Active() && !worker->IsEmpty();
    idText_->setText(ok ? worker->FieldByName(QStringLiteral("swfid"))->AsString() : QString());
    nameText_->setText(ok ? worker->FieldByName(QStringLiteral("swfna"))->AsString() : QString());
    canWrite_ = canWrite;
    grid_->setReadOnly(!canWrite);
    for (const char* n : {"BitBtn1", "BitBtn2", "BitBtn3"})
        findChild<QPushButton*>(QLatin1String(n))->setEnabled(canWrite);
    Query1->Close();
    Query1->params().Clear();
    // A reused window may still hold changes for the worker shown before; they are dropped before
    // the new rows are read.
    Query1->CancelUpdates();
    // Writing is enabled while the dataset is reopened; the caller's right is applied only after
    // Open.
    Query1->CanModify = true;
    Query1->CommandText = kind_ == Operation ? pools_sql::sql("operationLog") : pools_sql::sql("transfers");
    // The header labels have to be filled before this line, since workerId reads its value from
    // them.
    Query1->params().CreateParam(FieldType::String, QStringLiteral("x1")).setAsString(workerId());
    Query1->Open();
    Query1->CanModify = canWrite;
}

// Each kind numbers its rows from its own table, so the same seq may occur in both logs.
void Tfrmswflog::Query1NewRecord()
{
    Query1->FieldByName(QStringLiteral("seq"))->setAsInteger(
        md::nextKey(*Query2, kind_ == Operation ? pools_sql::sql("operationLogMaxSeq") : pools_sql::sql("transferMaxSeq")));
    // With no worker in the header the id and name stay unset instead of being written as empty
    // text.
    if (!workerId().isEmpty()) {
        Query1->FieldByName(QStringLiteral("swfid"))->setAsString(workerId());
        Query1->FieldByName(QStringLiteral("swfna"))->setAsString(workerName());
    }
}

void Tfrmswflog::Query1AfterPost()
{
    // The save definition follows the kind; wasInsert_ tells it whether the row is new.
    md::twoStepSave(kind_ == Operation ? pools::operationLogSave() : pools::transferSave(), Query1, wasInsert_, Query2,
                    Query3);
}

void Tfrmswflog::BitBtn1Click()
{
    if (!canWrite_)
        return;
    // Focus moves to the grid's first column before the append, so the user starts typing in the
    // date of the new row.
    grid_->setFocus();
    grid_->setCurrentColumn(0);
    Query1->Append();
}

void Tfrmswflog::BitBtn2Click()
{
    // The table must match the one the rows were read from: seq 12 in tblswf_log2 is a different
    // record from seq 12 in tblswf_log1.
    if (canWrite_)
        md::confirmAndDeleteBySeq(*Query1, *Query2, kind_ == Operation ? md::SeqTable("tblswf_log2") : md::SeqTable("tblswf_log1"), QStringLiteral("Want to delete this record?"));
}

void Tfrmswflog::BitBtn3Click()
{
    FormKit::postRow(*Query1);
}

void Tfrmswflog::BitBtn4Click()
{
    // An open edit is posted before the emptiness test, so a first row still being entered counts
    // and is printed.
    BitBtn3Click();
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    printReport(printToFile);
}

void Tfrmswflog::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The order matters: setupUi creates the widgets that init looks up, so init cannot move into the
// base constructor.
Tfrmswfmc::Tfrmswfmc(QWidget* parent) : Tfrmswflog(parent, Operation), ui(new Ui::Tfrmswfmc)
{
    ui->setupUi(this);
    init();
}
Tfrmswfmc::~Tfrmswfmc() { delete ui; }

// Same steps as the operation window, with the kind that gives the event and transfer columns.
Tfrmswfleave::Tfrmswfleave(QWidget* parent) : Tfrmswflog(parent, Leave), ui(new Ui::Tfrmswfleave)
{
    ui->setupUi(this);
    init();
}
Tfrmswfleave::~Tfrmswfleave() { delete ui; }
