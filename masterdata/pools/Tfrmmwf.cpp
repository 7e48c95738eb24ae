/*
 * Maintains pools, their members and the members' skills in three linked datasets: Query1 holds
 * the header, Query2 the members and Query3 the skills. A move in Query1 runs readMembers, which
 * ends in readSkills; a move in Query2 runs readSkills alone. Posting a row saves it at once,
 * through the AfterPost handlers. Query5 and Query6 are shared by look-ups, deletes and saves, so
 * a result in Query5 has to be taken before the next call that uses it.
 */
#include "masterdata/pools/Tfrmmwf.h"
#include "ui_Tfrmmwf.h"
#include "platform/ui/commandstrip.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/pools/poolwrites.h"
#include "masterdata/common/mdkeys.h"
#include "masterdata/pools/Tfrmmwfenq.h"
#include "masterdata/pools/Tfrmmwfskill.h"
#include "masterdata/pools/Tfrmwfprocess.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/connect.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "masterdata/pools/pools_sql.h"
#include "platform/ui/formkit.h"

#include <QKeyEvent>

FormVar<Tfrmmwf> frmmwf;

Tfrmmwf::Tfrmmwf(QWidget* parent) : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmmwf)
{
    ui->setupUi(this);
    // Small screens: the criteria and the command rows wrap.
    FormKit::commandStrip(ui->hl_2);
    FormKit::fitSmallScreens(ui->hl_4);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    Query2 = new ClientDataSet(this, QStringLiteral("Query2"));
    Query3 = new ClientDataSet(this, QStringLiteral("Query3"));
    Query4 = new ClientDataSet(this, QStringLiteral("Query4"));
    Query5 = new ClientDataSet(this, QStringLiteral("Query5"));
    Query6 = new ClientDataSet(this, QStringLiteral("Query6"));
    Query10 = new ClientDataSet(this, QStringLiteral("Query10"));
    Query11 = new ClientDataSet(this, QStringLiteral("Query11"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource2 = new DataSource(this, QStringLiteral("DataSource2"));
    DataSource3 = new DataSource(this, QStringLiteral("DataSource3"));
    DataSource4 = new DataSource(this, QStringLiteral("DataSource4"));
    DataSource1->setDataSet(Query1);
    DataSource2->setDataSet(Query2);
    DataSource3->setDataSet(Query3);
    DataSource4->setDataSet(Query10);
    Query2->setIndexFieldNames(QStringLiteral("mwfid"));
    for (ClientDataSet* q : {Query1, Query2, Query3})
        q->LogChanges = true;

    // The object name doubles as the field name, so renaming one of these edits in the form design
    // breaks its binding.
    for (DBEdit* e : {ui->TPLANT, ui->THEAD, ui->WORKERT, ui->WORKERO}) {
        e->setCharCase(e == ui->TPLANT ? CharCase::UpperCase : CharCase::Normal);
        e->setDataSource(DataSource1);
        e->setDataField(e->objectName());
    }
    ui->CRDT->setDataSource(DataSource1);
    ui->CRDT->setDataField(QStringLiteral("CRDT"));
    ui->WORKERT->setStyleSheet(QStringLiteral("background-color: rgb(236,239,203)"));

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource2);
    g->setEnterMovesToNextCell(true);
    g->beginUpdate();
    g->addColumn(QStringLiteral("MWFID"), QStringLiteral("Mobile WF|ID"), 70);
    g->addColumn(QStringLiteral("MWFNA"), QStringLiteral("Mobile WF|Name"), 100);
    g->addColumn(QStringLiteral("MWFDT"), QStringLiteral("Mobile WF|Join Quorin Date"), 90);
    g->addColumn(QStringLiteral("MWFDT1"), QStringLiteral("Mobile WF|Join Pool Date"), 90);
    g->addColumn(QStringLiteral("MWFAREA"), QStringLiteral("Mobile WF|Region"), 80);
    GridColumn& skill = g->addColumn(QStringLiteral("MWFSTT"), QStringLiteral("Skill"), 40);
    skill.setReadOnly(true);
    skill.setEditButton(true);
    skill.OnEditButtonClick = [this](GridColumn&, bool& handled) { handled = true; guarded(this, [&] { openSkill(); }); };
    g->addColumn(QStringLiteral("MWFCP"), QStringLiteral("Remarks"), 200);
    g->endUpdate();
    g->OnGetCellParams = [](DataGrid&, GridColumn& c, const GridRow&, CellParams& p) {
        // The match is on the column title, so a changed title would let the field's text show
        // beside the button.
        if (c.title() == QLatin1String("Skill"))
            p.text.clear();   // a button cell
    };

    // Header: a row without a pool id closes the header; otherwise the members follow.
    connect(Query1, &ClientDataSet::scrolled, this, [this] { guarded(this, [&] { readMembers(); }); });
    connect(Query1, &ClientDataSet::layoutChanged, this, [this] { guarded(this, [&] { readMembers(); }); });
    connect(Query2, &ClientDataSet::scrolled, this, [this] { guarded(this, [&] { readSkills(); }); });
    // No pool id is set here, and saveHeader does not store a header without one. The same plant,
    // date and zero are used when Edit1Exit creates a pool.
    Query1->OnNewRecord = [](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("crdt"))->setAsDate(QDate::currentDate());
        q.FieldByName(QStringLiteral("tplant"))->setAsString(QStringLiteral("SL"));
        q.FieldByName(QStringLiteral("workert"))->setAsInteger(0);
    };
    Query1->AfterPost = [this](ClientDataSet&) { saveHeader(); };
    // The new member takes its pool from the header row, so the header has to stand on the right
    // pool when a member is added.
    Query2->OnNewRecord = [this](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("pline"))->setAsString(Query1->FieldByName(QStringLiteral("pline"))->AsString());
        q.FieldByName(QStringLiteral("mwfdt"))->setAsDate(QDate::currentDate());
    };
    // The state is noted before the post because the dataset has left Insert by the time AfterPost
    // runs, and saveMember needs to know which it was.
    Query2->BeforePost = [this](ClientDataSet& q) { wasInsert2_ = q.State() == DataSetState::Insert; };
    Query2->AfterPost = [this](ClientDataSet&) { saveMember(); };
    Query3->OnNewRecord = [this](ClientDataSet& q) {
        // The key is fetched when the row is started, not when it is posted.
        q.FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(*Query5, pools_sql::sql("mobileSkillMaxSeq")));
        if (Query2->Active() && !Query2->IsEmpty()) {
            q.FieldByName(QStringLiteral("pline"))->setAsString(Query2->FieldByName(QStringLiteral("pline"))->AsString());
            q.FieldByName(QStringLiteral("mwfid"))->setAsString(Query2->FieldByName(QStringLiteral("mwfid"))->AsString());
        }
    };
    Query3->BeforePost = [this](ClientDataSet& q) { wasInsert3_ = q.State() == DataSetState::Insert; };
    Query3->AfterPost = [this](ClientDataSet&) { saveSkill(); };
    // Entering the member grid while the header is edited posts the header.
    g->installEventFilter(this);
    ui->Edit1->installEventFilter(this);

    connect(ui->Edit1, &QLineEdit::editingFinished, this, [this] { guarded(this, [&] { Edit1Exit(); }); });
    connectClicks(this, {
        {ui->BitBtn1, &Tfrmmwf::BitBtn1Click},
        {ui->BitBtn2, &Tfrmmwf::BitBtn2Click},
        {ui->BitBtn3, &Tfrmmwf::BitBtn3Click},
        {ui->BitBtn4, &Tfrmmwf::BitBtn4Click},
        {ui->BitBtn5, &Tfrmmwf::BitBtn5Click},
        {ui->BitBtn6, &Tfrmmwf::BitBtn6Click},
        {ui->BitBtn7, &Tfrmmwf::BitBtn7Click},
        {ui->BitBtn8, &Tfrmmwf::BitBtn8Click},
        {ui->BitBtn9, &Tfrmmwf::BitBtn9Click},
        {ui->SpeedButton1, &Tfrmmwf::SpeedButton1Click}
    });
    connect(ui->BitBtn10, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmmwf::~Tfrmmwf() { delete ui; }

// Posting the header on focus means its edits are saved before member work begins. The event still
// goes on to the base class, so the grid receives its focus as usual.
bool Tfrmmwf::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui->DBGridEh1 && e->type() == QEvent::FocusIn) {
        if (Query1->State() == DataSetState::Edit || Query1->State() == DataSetState::Insert)
            guarded(this, [&] { Query1->Post(); });
    }
    return TForm::eventFilter(o, e);
}

// Leaving the edit with an id that does not exist creates that pool at once, without asking, and
// then shows it. An existing id is just shown, and an empty one is ignored.
void Tfrmmwf::Edit1Exit()
{
    const QString id = ui->Edit1->text().trimmed();
    if (id.isEmpty())
        return;
    Query5->OpenWith(pools_sql::sql("pool"), {id});
    const bool found = !Query5->IsEmpty();
    // The answer is kept in found, so Query5 is free again before the insert and the reads that
    // follow.
    Query5->Close();
    if (!found)
        Query6->ExecuteWith(pools_sql::sql("newPool"),
                            {id, QStringLiteral("SL"), QDate::currentDate(), 0, QStringLiteral("")});
    showPool(id);
}

// Points the header at one pool. Changes still in the log belong to the rows shown before and are
// dropped, as is a header row begun with BitBtn1.
void Tfrmmwf::showPool(const QString& id)
{
    Query1->Close();
    Query1->params().Clear();
    Query1->CancelUpdates();
    Query1->CommandText = pools_sql::sql("pool");
    Query1->params().CreateParam(FieldType::String, QStringLiteral("x1")).setAsString(id);
    Query1->Open();
    readMembers();
}

// Reads the members of the current header row, or closes both lower lists if that row has no pool
// id. It is reached from signals as well as from direct calls, so it has to bear being called
// again while it runs.
void Tfrmmwf::readMembers()
{
    if (busy_)
        return;
    ++busy_;
    // The destructor lowers busy_ on each return and also when a query throws; otherwise one
    // failure would block all later reads.
    struct Done { int& b; ~Done() { --b; } } done{busy_};
    if (!Query1->Active())
        return;
    if (Query1->State() == DataSetState::Insert)
        return;   // a new pool is created from the pool-id edit
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("pline"))->IsNull()) {
        Query2->Close();
        Query3->Close();
        return;
    }
    const QString id = Query1->FieldByName(QStringLiteral("pline"))->AsString();
    // The parameter still held by Query2 tells which pool is loaded. If it is the same pool and a
    // member is being edited or inserted, the list is left alone, since reading it again would
    // throw that input away.
    const Param* cur = Query2->params().FindParam(QStringLiteral("x1"));
    if (Query2->Active() && cur && cur->Value().toString() == id && Query2->State() != DataSetState::Browse)
        return;
    Query2->Close();
    Query2->params().Clear();
    Query2->CancelUpdates();
    Query2->CommandText = pools_sql::sql("poolMembers");
    Query2->params().CreateParam(FieldType::String, QStringLiteral("x1")).setAsString(id);
    Query2->Open();
    readSkills();
}

// Loads the skills of the current member, found by pool and member id together.
void Tfrmmwf::readSkills()
{
    if (!Query2->Active() || Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("mwfid"))->IsNull())
        return;
    // A member row still being edited or inserted may have an id that is not final, so the read
    // waits until the row is posted.
    if (Query2->State() != DataSetState::Browse)
        return;
    Query3->Close();
    Query3->params().Clear();
    Query3->CancelUpdates();
    Query3->CommandText = pools_sql::sql("memberSkills");
    Query3->params().CreateParam(FieldType::String, QStringLiteral("x1")).setAsString(Query2->FieldByName(QStringLiteral("pline"))->AsString());
    Query3->params().CreateParam(FieldType::String, QStringLiteral("x2")).setAsString(Query2->FieldByName(QStringLiteral("mwfid"))->AsString());
    Query3->Open();
}

// False stands where the other saves pass their insert flag, because the pool row itself is
// created in Edit1Exit. The post made by countMembers also ends here.
void Tfrmmwf::saveHeader()
{
    if (Query1->FieldByName(QStringLiteral("pline"))->AsString().isEmpty()) {
        Query1->MergeChangeLog();   // a header without a pool id is never saved
        return;
    }
    md::twoStepSave(pools::poolSave(), Query1, false, Query5, Query6);
}

// The count comes after the save so that a new member is already in the table when it is counted.
void Tfrmmwf::saveMember()
{
    md::twoStepSave(pools::memberSave(), Query2, wasInsert2_, Query5, Query6);   // a new member never overwrites one
    countMembers();
}

void Tfrmmwf::saveSkill()
{
    md::twoStepSave(pools::memberSkillSave(), Query3, wasInsert3_, Query5, Query6);
}

// Copies the member count from the database into the header's workert and posts it, which saves
// the header through saveHeader. If a fifth member has just been saved and memberCount returns 5,
// workert becomes 5 and is written. The members are then read again and the cursor is put back.
// Without an active header row or a count, nothing changes.
void Tfrmmwf::countMembers()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    const QString id = Query1->FieldByName(QStringLiteral("pline"))->AsString();
    Query4->OpenWith(pools_sql::sql("memberCount"), {id});
    // The value is copied out before Close, after which the field can no longer be read.
    const QVariant c = Query4->IsEmpty() ? QVariant() : Query4->Fields(0)->Value();
    Query4->Close();
    if (!c.isValid() || c.isNull())
        return;
    // A header already being edited is used as it is, so its pending input is posted together with
    // the count.
    if (Query1->State() == DataSetState::Browse)
        Query1->Edit();
    Query1->FieldByName(QStringLiteral("workert"))->setAsInteger(c.toInt());
    Query1->Post();
    // The header's change reads the member list again.
    const QString keep = Query2->Active() && !Query2->IsEmpty() ? Query2->FieldByName(QStringLiteral("mwfid"))->AsString() : QString();
    // Closing first defeats the check in readMembers that keeps an open list, so the members are
    // certain to be read again.
    Query2->Close();
    readMembers();
    if (!keep.isEmpty() && Query2->Active())
        Query2->Locate(QStringLiteral("mwfid"), keep);
}

// Starts a blank header and puts the cursor in the pool-id edit, where the pool is really created
// on leaving. Append needs an open dataset, so the first use opens one with the emptyPool text.
void Tfrmmwf::BitBtn1Click()
{
    if (!Query1->Active()) {
        Query1->CommandText = pools_sql::sql("emptyPool");
        Query1->params().Clear();
        Query1->Open();
    }
    ui->Edit1->clear();
    ui->Edit1->setFocus();
    Query1->Append();
}

// Deletes the pool only if it has no members. The check asks the database rather than trusting
// workert in the header, and it comes before the confirmation, so the user is not asked about a
// delete that would be refused.
void Tfrmmwf::BitBtn2Click()
{
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("pline"))->IsNull())
        return;
    const QString id = Query1->FieldByName(QStringLiteral("pline"))->AsString();
    Query5->OpenWith(pools_sql::sql("memberCount"), {id});
    const int n = Query5->IsEmpty() ? 0 : Query5->Fields(0)->AsInteger();
    Query5->Close();
    if (n > 0) {
        ShowMessage(QStringLiteral("There are some workforces in this unit, can not delete it!"));
        return;
    }
    if (MessageBox(QStringLiteral("Want to delete this unit?"), QStringLiteral("Confirmation"), MB_OKCANCEL) != IDOK)
        return;
    Query5->ExecuteWith(pools_sql::sql("deletePool"), {id});
    // The table row is already gone, so the dataset's copy is dropped and the two lower lists are
    // closed with it.
    md::dropLocalRow(*Query1);
    Query2->Close();
    Query3->Close();
}

void Tfrmmwf::BitBtn3Click()
{
    if (!Query2->Active())
        return;
    FormKit::appendRow(*ui->DBGridEh1, *Query2);
}

// Both keys are copied first, since the current row changes once the local one is dropped. Skills
// go before the member so that none is left behind without its owner, and the header count is then
// brought up to date.
void Tfrmmwf::BitBtn4Click()
{
    if (!Query2->Active() || Query2->IsEmpty())
        return;
    if (MessageBox(QStringLiteral("Want to delete this workforce?"), QStringLiteral("Confirmation"), MB_OKCANCEL) != IDOK)
        return;
    const QString pl = Query2->FieldByName(QStringLiteral("pline"))->AsString();
    const QString id = Query2->FieldByName(QStringLiteral("mwfid"))->AsString();
    Query5->ExecuteWith(pools_sql::sql("deleteMemberSkills"), {pl, id});
    Query5->ExecuteWith(pools_sql::sql("deleteMember"), {pl, id});
    md::dropLocalRow(*Query2);
    countMembers();
}

// Posts from the top down, header before members and members before skills; each post runs the
// save of its own dataset.
void Tfrmmwf::BitBtn5Click()
{
    for (ClientDataSet* q : {Query1, Query2, Query3})
        FormKit::postRow(*q);
}

// Pending input is posted first so that the report does not miss it.
void Tfrmmwf::BitBtn6Click()
{
    BitBtn5Click();
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    printReport(printToFile);
}

// Shared by the Resign, Transfer and Promotion buttons, which differ in caption and in the
// transfer flag. The callback lets the opened form post what is still pending here, so this form
// has to exist when it is called.
void Tfrmmwf::openAlteration(const QString& caption, bool transfer)
{
    if (!Query2->Active() || Query2->IsEmpty())
        return;
    Tfrmwfprocess::openFor(QStringLiteral("MWF"), caption, transfer, Query2, QStringLiteral("MWFSTA"),
                           QStringLiteral("MWFID"), QStringLiteral("MWFNA"), [this] { BitBtn5Click(); });
}

void Tfrmmwf::BitBtn7Click() { openAlteration(QStringLiteral("Resign"), false); }
void Tfrmmwf::BitBtn8Click() { openAlteration(QStringLiteral("Transfer"), true); }
void Tfrmmwf::BitBtn9Click() { openAlteration(QStringLiteral("Promotion"), false); }

void Tfrmmwf::openSkill()
{
    if (!Query2->Active() || Query2->IsEmpty() || Query2->FieldByName(QStringLiteral("mwfid"))->IsNull())
        return;
    // readSkills does nothing unless Query2 is in Browse, so a pending member edit has to be ended
    // before the skills are read.
    Query2->CheckBrowseMode();
    Tfrmmwfskill* f = CreateForm(frmmwfskill, FormOwner::None);
    readSkills();
    f->bind();
    f->Show();
}

void Tfrmmwf::SpeedButton1Click()
{
    Tfrmmwfenq* f = CreateForm(frmmwfenq, FormOwner::None);
    // The list is closed before its text and parameters are replaced, and it is filled before the
    // form appears.
    f->Query1->Close();
    f->Query1->params().Clear();
    f->Query1->CommandText = pools_sql::sql("pools");
    f->Query1->Open();
    f->Show();
}

// Takes three figures for the plant from plantWorkforce and adds the caller's projected and
// current values unchanged. Query11 is used for nothing else in these methods, so the call does
// not disturb the datasets on screen.
Tfrmmwf::Summary Tfrmmwf::summary(const QString& plant, double projected, double current)
{
    Summary s;
    Query11->OpenWith(pools_sql::sql("plantWorkforce"), {plant});
    s.s1 = Query11->FieldByName(QStringLiteral("s1"))->AsFloat();
    s.s2 = Query11->FieldByName(QStringLiteral("s2"))->AsFloat();
    s.s3 = Query11->FieldByName(QStringLiteral("s3"))->AsFloat();
    Query11->Close();
    s.p = projected;
    s.c = current;
    return s;
}

// Gives num as a percentage of den with two decimals: 45 of 60 is 4500 / 60, shown as "75.00 %". A
// zero or negative den gives "0.00 %" instead of a division by zero.
QString Tfrmmwf::ratioText(double num, double den)
{
    if (den <= 0)
        return QStringLiteral("0.00 %");
    return QString::number(num * 100 / den, 'f', 2) + QStringLiteral(" %");
}

void Tfrmmwf::FormClose(CloseAction& action) { action = CloseAction::Free; }
