/*
 * Shows and edits the workers of the line that is current on the Line Profile, with their skills
 * in a second dataset. FormShow binds the header, applies the user's right and reads the list
 * once; after that Query1 holds the workers and Query5 the skills of the worker whose skill button
 * was pressed. Each post passes through BeforePost, which notes whether the row is new, and
 * AfterPost, which saves it with md::twoStepSave. Skills and alterations open in shared dialogs
 * that work on these same datasets.
 */
#include "masterdata/pools/Tfrmswf_profile.h"
#include "ui_Tfrmswf_profile.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/pools/poolwrites.h"
#include "masterdata/common/mdkeys.h"
#include "masterdata/pools/poolcommon.h"
#include "masterdata/pools/Tfrmswfskill.h"
#include "masterdata/pools/Tfrmwfprocess.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "masterdata/pools/pools_sql.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmswf_profile> frmswf_profile;

Tfrmswf_profile::Tfrmswf_profile(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmswf_profile)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    Query5 = new ClientDataSet(this, QStringLiteral("Query5"));
    // Query2 to Query4 are work datasets. Query2 serves worker keys, deletes and saves, Query3
    // serves the worker save and the skill keys and saves, and Query4 the skill save.
    Query2 = new ClientDataSet(this, QStringLiteral("Query2"));
    Query3 = new ClientDataSet(this, QStringLiteral("Query3"));
    Query4 = new ClientDataSet(this, QStringLiteral("Query4"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource2 = new DataSource(this, QStringLiteral("DataSource2"));
    DataSource1->setDataSet(Query1);
    DataSource2->setDataSet(Query5);
    Query1->setIndexFieldNames(QStringLiteral("pline;swfid"));
    // With the change log on, posted edits are kept as pending changes, which is why openSkill
    // calls CancelUpdates before it loads another worker.
    Query1->LogChanges = true;
    Query5->LogChanges = true;

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setEnterMovesToNextCell(true);
    g->beginUpdate();
    g->addColumn(QStringLiteral("SWFID"), QStringLiteral("Workforce ID"), 80);
    g->addColumn(QStringLiteral("SWFNA"), QStringLiteral("Workforce Name"), 100);
    g->addColumn(QStringLiteral("SWFDT"), QStringLiteral("Join Quorin Date"), 80);
    g->addColumn(QStringLiteral("SWFDT1"), QStringLiteral("Join Line Date"), 80);
    g->addColumn(QStringLiteral("SWFAREA"), QStringLiteral("Region"), 80);
    GridColumn& skill = g->addColumn(QStringLiteral("SKL"), QStringLiteral("Skill"), 40);
    skill.setDisplayFormat(QStringLiteral("#0;-#0;;"));
    skill.setReadOnly(true);
    skill.setEditButton(true);
    // The cell is read-only; its button opens the skill window, and handled is set first so that
    // the grid does no handling of its own.
    skill.OnEditButtonClick = [this](GridColumn&, bool& handled) { handled = true; guarded(this, [&] { openSkill(); }); };
    g->addColumn(QStringLiteral("SWFCP"), QStringLiteral("Remarks"), 200);
    g->endUpdate();

    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->BeforePost = [this](ClientDataSet& q) {
        // The state has to be read here, because after the post the dataset is no longer in Insert
        // and Query1AfterPost could not tell a new row from a changed one.
        wasInsert_ = q.State() == DataSetState::Insert;
        for (const char* n : {"swfna", "swfarea", "swfcp", "swfid", "pline", "swfsta", "swfstt", "tshop"})
            if (Field* f = q.FindField(QLatin1String(n)); f && f->IsNull())
                f->setAsString(QStringLiteral(""));
        // lend is set to 0 on new rows only; an edit leaves the stored value alone.
        if (wasInsert_)
            q.FieldByName(QStringLiteral("lend"))->setValue(0);
    };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    Query5->OnNewRecord = [this](ClientDataSet&) { Query5NewRecord(); };
    // Skills keep their own flag, so posting a skill does not disturb the one kept for the worker
    // row.
    Query5->BeforePost = [this](ClientDataSet& q) { wasInsert5_ = q.State() == DataSetState::Insert; };
    Query5->AfterPost = [this](ClientDataSet&) { Query5AfterPost(); };

    connectClicks(this, {
        {ui->BitBtn1, &Tfrmswf_profile::BitBtn1Click},
        {ui->BitBtn2, &Tfrmswf_profile::BitBtn2Click},
        {ui->BitBtn3, &Tfrmswf_profile::BitBtn3Click},
        {ui->BitBtn4, &Tfrmswf_profile::BitBtn4Click},
        {ui->BitBtn5, &Tfrmswf_profile::BitBtn5Click},
        {ui->BitBtn6, &Tfrmswf_profile::BitBtn6Click},
        {ui->BitBtn8, &Tfrmswf_profile::BitBtn8Click}
    });
    connect(ui->BitBtn7, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmswf_profile::~Tfrmswf_profile() { delete ui; }

// The list is read at the first show only; the header follows the Line Profile.
void Tfrmswf_profile::FormShow()
{
    setMaximized();
    guarded(this, [&] {
        // The header is bound again at each show, before the loaded_ test, and again takes its
        // field names from the object names of the widgets.
        DataSource* src = md::lineProfileSource();
        for (DBText* t : {ui->PLINE, ui->THEAD, ui->WORKERT, ui->WORKERO}) {
            t->setDataSource(src);
            t->setDataField(t->objectName());
        }
        // The right is read at each show too, so the grid and the buttons follow a change made
        // while the window was hidden.
        canWrite_ = md::poolRight();
        ui->DBGridEh1->setReadOnly(!canWrite_);
        for (QPushButton* b : {ui->BitBtn1, ui->BitBtn2, ui->BitBtn3, ui->BitBtn5, ui->BitBtn6, ui->BitBtn8})
            b->setEnabled(canWrite_);
        if (loaded_)
            return;
        ClientDataSet* l = md::lineProfileData();
        // If the Line Profile is closed, missing or empty, line stays empty and the list is opened
        // with that empty value.
        const QString line = l && l->Active() && !l->IsEmpty() ? l->FieldByName(QStringLiteral("pline"))->AsString() : QString();
        Query1->Close();
        Query1->params().Clear();
        Query1->OpenWith(pools_sql::sql("workersOfLine"), {line});
        Query1->CanModify = canWrite_;
        Query5->CanModify = canWrite_;
        // Set last on purpose: if opening the list throws, the flag stays false and the next show
        // tries again.
        loaded_ = true;
    });
}

// The key is taken when the row is created, not when it is posted. Plant, workshop and line are
// copied from the Line Profile so that the worker belongs to the line on screen, and both join
// dates start as today.
void Tfrmswf_profile::Query1NewRecord()
{
    ClientDataSet& q = *Query1;
    q.FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(*Query2, pools_sql::sql("workerMaxSeq")));
    ClientDataSet* l = md::lineProfileData();
    // Without a current line the three place fields stay null; BeforePost then turns tshop and
    // pline into empty text.
    if (l && l->Active() && !l->IsEmpty())
        for (const char* n : {"tplant", "tshop", "pline"})
            q.FieldByName(QLatin1String(n))->setAsString(l->FieldByName(QLatin1String(n))->AsString());
    q.FieldByName(QStringLiteral("swfdt"))->setAsDate(QDate::currentDate());
    q.FieldByName(QStringLiteral("swfdt1"))->setAsDate(QDate::currentDate());
}

void Tfrmswf_profile::Query1AfterPost()
{
    // wasInsert_ tells the save whether the row was new; Query2 and Query3 are lent to it for its
    // work.
    md::twoStepSave(pools::lineWorkerSave(), Query1, wasInsert_, Query2, Query3);
}

// The new skill row is built from the current worker in Query1, so that cursor must still be on
// the worker the skills were opened for.
void Tfrmswf_profile::Query5NewRecord() { pools::newSkillRow(*Query5, *Query3, *Query1); }

void Tfrmswf_profile::Query5AfterPost()
{
    md::twoStepSave(pools::lineSkillSave(), Query5, wasInsert5_, Query3, Query4);
}

void Tfrmswf_profile::BitBtn1Click()
{
    if (!canWrite_ || !Query1->Active())
        return;
    FormKit::appendRow(*ui->DBGridEh1, *Query1);
}

void Tfrmswf_profile::BitBtn2Click()
{
    // The row is deleted by its seq in tblswfid, not by the workforce id, after the user confirms.
    if (canWrite_)
        md::confirmAndDeleteBySeq(*Query1, *Query2, "tblswfid", QStringLiteral("Want to delete this workforce?"));
}

void Tfrmswf_profile::BitBtn3Click()
{
    // Also runs as the callback of the alteration dialog, so changes made there are saved the same
    // way as a press of Save.
    FormKit::postRow(*Query1);
}

void Tfrmswf_profile::openSkill()
{
    // Skills hang on a worker, so a closed or empty list opens nothing.
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    Query5->Close();
    Query5->params().Clear();
    // Changes still pending for the previous worker are dropped here, so they cannot mix with the
    // rows opened next.
    Query5->CancelUpdates();
    Query5->CommandText = pools_sql::sql("workerSkills");
    // Skills are looked up by the worker's seq: for a worker with seq 57, x1 is 57, whatever the
    // workforce id reads.
    Query5->params().CreateParam(FieldType::Integer, QStringLiteral("x1")).setAsInteger(Query1->FieldByName(QStringLiteral("seq"))->AsInteger());
    Query5->Open();
    // The window gets the worker as its header source, the skills as its rows and this form's
    // write right.
    Tfrmswfskill::openFor(QStringLiteral("SWF_P"), DataSource1, DataSource2, Query3, canWrite_);
}

void Tfrmswf_profile::openAlteration(const QString& caption, bool transfer)
{
    // The dialog changes the current worker row, so it needs both the right to write and a row to
    // work on.
    if (!canWrite_ || !Query1->Active() || Query1->IsEmpty())
        return;
    // The dialog is told which columns hold the status, id and name, so it can serve datasets with
    // other field names; the last argument lets it post Query1 through this form.
    Tfrmwfprocess::openFor(QStringLiteral("SWF2"), caption, transfer, Query1, QStringLiteral("SWFSTA"),
                           QStringLiteral("SWFID"), QStringLiteral("SWFNA"), [this] { BitBtn3Click(); });
}

// Each button sets its own action, so a "Resign" left from the mobile pool
// never carries over to a stationed worker.
void Tfrmswf_profile::BitBtn5Click() { openAlteration(QStringLiteral("Alteration"), false); }
// The one button of the three that passes true for transfer; Alteration and Promotion differ only
// in their caption.
void Tfrmswf_profile::BitBtn6Click() { openAlteration(QStringLiteral("Transfer"), true); }
void Tfrmswf_profile::BitBtn8Click() { openAlteration(QStringLiteral("Promotion"), false); }

void Tfrmswf_profile::BitBtn4Click()
{
    // An open list without rows may still be printed; only a closed one stops here.
    if (!Query1->Active())
        return;
    printReport(printToFile);
}

// The form is freed on closing, so the next one starts with loaded_ false and reads the list for
// the line then current.
void Tfrmswf_profile::FormClose(CloseAction& action) { action = CloseAction::Free; }
