/*
 * Lists workers by plant, workshop, line, work type and pool group, and edits them in the grid. A
 * change of a filter runs ComboBox1Change, which rebuilds the criteria and reopens Query1; Edit2
 * looks up a single id instead. Each open attaches field handlers that keep workshop, seniority
 * and pool code in step with what is typed. A post fills empty fields first and is then saved by
 * md::twoStepSave. Buttons inside the grid cells lead to the skills and to the two logs of the
 * current worker, and all of this shares the right read by applyRight.
 */
#include "masterdata/pools/Tfrmswfpool.h"
#include "ui_Tfrmswfpool.h"

#include "masterdata/common/mdcommon.h"
#include "masterdata/pools/poolwrites.h"
#include "masterdata/common/mdkeys.h"
#include "masterdata/pools/poolcommon.h"
#include "masterdata/pools/Tfrmswflog.h"
#include "masterdata/pools/Tfrmswfskill.h"
#include "masterdata/pools/Tfrmwfprocess.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "masterdata/pools/pools_sql.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmswfpool> frmswfpool;

Tfrmswfpool::Tfrmswfpool(QWidget* parent) : TForm(parent), ui(new Ui::Tfrmswfpool)
{
    ui->setupUi(this);
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    query5 = new ClientDataSet(this, QStringLiteral("query5"));
    // Query2 is the general helper for pick lists, look-ups, keys and deletes, so its contents do
    // not survive the next call; Query3 and Query4 support the saves and the skill keys.
    Query2 = new ClientDataSet(this, QStringLiteral("Query2"));
    Query3 = new ClientDataSet(this, QStringLiteral("Query3"));
    Query4 = new ClientDataSet(this, QStringLiteral("Query4"));
    Query6 = new ClientDataSet(this, QStringLiteral("Query6"));
    Query7 = new ClientDataSet(this, QStringLiteral("Query7"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource2 = new DataSource(this, QStringLiteral("DataSource2"));
    DataSource6 = new DataSource(this, QStringLiteral("DataSource6"));
    DataSource7 = new DataSource(this, QStringLiteral("DataSource7"));
    DataSource1->setDataSet(Query1);
    DataSource2->setDataSet(query5);
    DataSource6->setDataSet(Query6);
    DataSource7->setDataSet(Query7);
    // Rows are ordered by place first and by workforce id last, so workers of one line stand
    // together.
    Query1->setIndexFieldNames(QStringLiteral("tplant;tshop;pline;xh;swfid"));
    Query1->LogChanges = true;
    query5->LogChanges = true;

    ui->ComboBox1->addItems({QStringLiteral("SL"), QStringLiteral("KB")});
    // No plant is preselected; while the box is blank, the plant puts no criterion into the list.
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(QString());
    ui->ComboBox3->setCharCase(CharCase::Normal);
    ui->rg1->setItems({QStringLiteral("Stationed"), QStringLiteral("Mobile"), QStringLiteral("Floater"),
                       QStringLiteral("Other"), QStringLiteral("All")}, 3);
    {
        const QSignalBlocker b(ui->rg1);
        ui->rg1->setItemIndex(0);
    }

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->beginUpdate();
    // Workshop, line and current line get their choices in Query1AfterOpen, since these depend on
    // the plant.
    g->addColumn(QStringLiteral("TSHOP"), QStringLiteral("Workshop"), 60).setEditor(ColumnEditor::PickList);
    g->addColumn(QStringLiteral("PLINE"), QStringLiteral("Line|Stationed"), 60).setEditor(ColumnEditor::PickList);
    GridColumn& cline = g->addColumn(QStringLiteral("CLINE"), QStringLiteral("Line|Current"), 60);
    cline.setEditor(ColumnEditor::PickList);
    cline.setEditButton(true);
    // The current-line button opens the transfer and leave log of the worker.
    cline.OnEditButtonClick = [this](GridColumn&, bool& handled) { handled = true; guarded(this, [&] { openLeave(); }); };
    GridColumn& id = g->addColumn(QStringLiteral("SWFID"), QStringLiteral("Workforce ID"), 70);
    id.setEditButton(true);
    // The id button opens the operation and machine log instead.
    id.OnEditButtonClick = [this](GridColumn&, bool& handled) { handled = true; guarded(this, [&] { openOperation(); }); };
    g->addColumn(QStringLiteral("SWFNA"), QStringLiteral("Workforce Name"), 90);
    g->addColumn(QStringLiteral("SMF_STATUS"), QStringLiteral("SWF / MWF / FWF"), 60)
        .setPickList({QStringLiteral("SWF"), QStringLiteral("MWF"), QStringLiteral("FWF")});
    g->addColumn(QStringLiteral("IDPOOL"), QStringLiteral("IDc Pool"), 50)
        .setPickList({QStringLiteral("dWF"), QStringLiteral("bWF"), QStringLiteral("osWF"), QStringLiteral("eWF"), QStringLiteral("ssWF")});
    g->addColumn(QStringLiteral("SWFDT"), QStringLiteral("Join Quorin Date"), 80);
    g->addColumn(QStringLiteral("DT1CHK"), QStringLiteral("Join Line Date|Accuracy"), 50).setCheckBox(true);
    g->addColumn(QStringLiteral("SWFDT1"), QStringLiteral("Join Line Date"), 80);
    GridColumn& sen = g->addColumn(QStringLiteral("SENIORITY"), QStringLiteral("Seniority"), 50);
    // Read-only because the value is worked out from the join date by the handler in
    // Query1AfterOpen.
    sen.setReadOnly(true);
    sen.setDisplayFormat(QStringLiteral("0.0"));
    sen.setColor(QColor(236, 239, 203));
    GridColumn& skl = g->addColumn(QStringLiteral("SKL"), QStringLiteral("Skill"), 45);
    skl.setReadOnly(true);
    skl.setDisplayFormat(QStringLiteral("#0;-#0;;"));
    skl.setEditButton(true);
    skl.OnEditButtonClick = [this](GridColumn&, bool& handled) { handled = true; guarded(this, [&] { openSkill(); }); };
    g->addColumn(QStringLiteral("SWFAREA"), QStringLiteral("Region"), 70);
    g->addColumn(QStringLiteral("SWFTYP"), QStringLiteral("Work Type"), 100).setEditor(ColumnEditor::PickList);
    g->addColumn(QStringLiteral("SEX"), QStringLiteral("Sex"), 50).setPickList({QStringLiteral("Female"), QStringLiteral("Male")});
    g->addColumn(QStringLiteral("DIRECT"), QStringLiteral("dWF"), 40).setCheckBox(true);
    g->addColumn(QStringLiteral("INACT"), QStringLiteral("Inactive"), 40).setCheckBox(true);
    g->addColumn(QStringLiteral("RES_DT"), QStringLiteral("Resignation Effective Date"), 80);
    g->addColumn(QStringLiteral("SWFCP"), QStringLiteral("Remarks"), 150);
    g->endUpdate();

    // Field handlers are attached after the open because they belong to the fields of the opened
    // dataset.
    Query1->AfterOpen = [this](ClientDataSet&) { Query1AfterOpen(); };
    Query1->OnNewRecord = [this](ClientDataSet&) { Query1NewRecord(); };
    Query1->BeforePost = [this](ClientDataSet& q) {
        // Read before the defaults are filled and before the post ends the Insert state;
        // Query1AfterPost depends on it.
        wasInsert_ = q.State() == DataSetState::Insert;
        fillDefaults();
    };
    Query1->AfterPost = [this](ClientDataSet&) { Query1AfterPost(); };
    query5->OnNewRecord = [this](ClientDataSet&) { query5NewRecord(); };
    query5->BeforePost = [this](ClientDataSet& q) { wasInsert5_ = q.State() == DataSetState::Insert; };
    query5->AfterPost = [this](ClientDataSet&) { query5AfterPost(); };

    // Five controls share this reload. The text signals fire on each change, so typing a line of
    // four characters reopens the list four times.
    auto reload = [this] { guarded(this, [&] { ComboBox1Change(); }); };
    connect(ui->ComboBox1, &QComboBox::editTextChanged, this, reload);
    connect(ui->ComboBox2, &QComboBox::editTextChanged, this, reload);
    connect(ui->ComboBox3, &QComboBox::editTextChanged, this, reload);
    connect(ui->Edit1, &QLineEdit::textChanged, this, reload);
    connect(ui->rg1, &RadioGroup::itemIndexChanged, this, reload);
    // Kept apart from reload, because the search by id uses other SQL and fewer criteria.
    connect(ui->Edit2, &QLineEdit::textChanged, this, [this] { guarded(this, [&] { Edit2Change(); }); });
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn1Click(); }); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn2Click(); }); });
    connect(ui->BitBtn3, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn3Click(); }); });
    connect(ui->BitBtn4, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn4Click(); }); });
    connect(ui->BitBtn5, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn5Click(); }); });
    connect(ui->BitBtn8, &QPushButton::clicked, this, [this] { guarded(this, [&] { BitBtn8Click(); }); });
    connect(ui->BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
    connect(ui->BitBtn7, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrmswfpool::~Tfrmswfpool() { delete ui; }

// The right is set on the datasets as well as on the grid and buttons, so changes that do not come
// through the grid are covered too.
void Tfrmswfpool::applyRight()
{
    canWrite_ = md::poolRight();
    ui->DBGridEh1->setReadOnly(!canWrite_);
    Query1->CanModify = canWrite_;
    query5->CanModify = canWrite_;
    for (QPushButton* b : {ui->BitBtn1, ui->BitBtn2, ui->BitBtn3, ui->BitBtn5})
        b->setEnabled(canWrite_);
}

void Tfrmswfpool::FormShow()
{
    setMaximized();
    guarded(this, [&] {
        applyRight();
        // Clearing and refilling the boxes would otherwise fire the reload several times, with
        // half-built filters; the blockers hold until the lambda ends.
        const QSignalBlocker b2(ui->ComboBox2);
        const QSignalBlocker b3(ui->ComboBox3);
        // The typed texts are saved before clear wipes them and put back afterwards, so the filter
        // on screen survives a new show.
        const QString ws = ui->ComboBox2->currentText();
        const QString wt = ui->ComboBox3->currentText();
        ui->ComboBox2->clear();
        ui->ComboBox2->addItems(md::readList(*Query2, pools_sql::sql("workshops")));
        ui->ComboBox2->setEditText(ws);
        const QStringList types = md::readList(*Query2, pools_sql::sql("workTypes"));
        ui->ComboBox3->clear();
        ui->ComboBox3->addItems(types);
        ui->ComboBox3->setEditText(wt);
        // The grid column offers the same work types as the filter, from a single read.
        ui->DBGridEh1->column(QStringLiteral("SWFTYP")).setPickList(types);
    });
}

// Gives the smf code that belongs to the chosen group. The codes do not follow the button order:
// Floater is index 2 but code 5, and Other is index 3 with code 3. All gives empty text, which
// listFilter takes as no criterion.
QString Tfrmswfpool::poolCode() const
{
    switch (ui->rg1->ItemIndex()) {
    case 0: return QStringLiteral("1");
    case 1: return QStringLiteral("2");
    case 2: return QStringLiteral("5");
    case 3: return QStringLiteral("3");
    default: return QString();
    }
}

// Builds the plant, workshop and line criteria alone. The prefix goes before the column name, so
// "a." gives "a.tplant="; firstParam is the number of the first placeholder, for statements that
// already use some themselves.
SqlCriteria Tfrmswfpool::placeFilter(const QString& prefix, int firstParam) const
{
    SqlCriteria c(firstParam);
    const QString fty = ui->ComboBox1->currentText().trimmed();
    const QString ws = ui->ComboBox2->currentText().trimmed();
    const QString line = ui->Edit1->text().trimmed();
    if (!fty.isEmpty()) c.add(prefix + QStringLiteral("tplant="), fty);
    if (!ws.isEmpty()) c.add(prefix + QStringLiteral("tshop="), ws);
    if (!line.isEmpty()) c.add(prefix + QStringLiteral("pline="), line);
    return c;
}

// Values are kept apart from the text and bound as parameters. With plant SL, the group Stationed
// and the rest blank, the criteria are tplant= with SL and smf= with 1; a blank box adds nothing.
SqlCriteria Tfrmswfpool::listFilter() const
{
    SqlCriteria c;
    const QString fty = ui->ComboBox1->currentText().trimmed();
    const QString ws = ui->ComboBox2->currentText().trimmed();
    const QString wt = ui->ComboBox3->currentText().trimmed();
    const QString line = ui->Edit1->text().trimmed();
    if (!fty.isEmpty()) c.add(QStringLiteral("tplant="), fty);
    if (!ws.isEmpty()) c.add(QStringLiteral("tshop="), ws);
    if (!wt.isEmpty()) c.add(QStringLiteral("swftyp="), wt);
    if (!line.isEmpty()) c.add(QStringLiteral("pline="), line);
    const QString p = poolCode();
    // Under All the pool code is left out, so workers of any group are listed.
    if (!p.isEmpty()) c.add(QStringLiteral("smf="), p);
    return c;
}

void Tfrmswfpool::ComboBox1Change()
{
    // This statement runs on Query2 before the list is opened, at each reload.
    Query2->ExecuteWith(pools_sql::sql("workTypeOrder"));
    Query1->Close();
    // Changes still pending from the old list are discarded before other rows are read.
    Query1->CancelUpdates();
    const SqlCriteria c = listFilter();
    // The criteria text and its values come from the same object, which keeps placeholders and
    // values in the same order and number.
    Query1->OpenWith(pools_sql::sql("workers").arg(c.text()), c.values());
}

void Tfrmswfpool::Edit2Change()
{
    const QString id = ui->Edit2->text().trimmed();
    // Clearing the id leaves the list as it is; the full list comes back with the next filter
    // change.
    if (id.isEmpty())
        return;
    // The id takes parameter 1, so the place criteria start at 2: with plant SL the values are the
    // id, then SL. Work type and pool group do not narrow this search, so a worker is found in
    // whichever group he is.
    const SqlCriteria c = placeFilter(QString(), 2);
    Query1->OpenWith(pools_sql::sql("workerById").arg(c.text()), QVariantList{id} + c.values());
}

void Tfrmswfpool::Query1AfterOpen()
{
    if (Field* f = Query1->FindField(QStringLiteral("pline")))
        f->OnChange = [this](Field& fld) {
            // Choosing a line sets its workshop. An empty line returns early and leaves the
            // workshop alone, while a line that is not found clears it.
            const QString line = fld.AsString();
            if (line.isEmpty())
                return;
            Query2->OpenWith(pools_sql::sql("workshopOfLine"), {line});
            // The value is copied before Query2 is closed, as the helper is free for other uses
            // afterwards.
            const QString ws = Query2->IsEmpty() ? QString() : Query2->Fields(0)->AsString();
            Query2->Close();
            Query1->FieldByName(QStringLiteral("tshop"))->setAsString(ws);
        };
    if (Field* f = Query1->FindField(QStringLiteral("swfdt")))
        f->OnChange = [this](Field& fld) {
            const QDate d = fld.AsDate();
            // Only the calendar years are subtracted: a join date anywhere in 2019 gives 5
            // throughout 2024. A date that is not valid gives 0.
            Query1->FieldByName(QStringLiteral("seniority"))->setAsFloat(d.isValid() ? QDate::currentDate().year() - d.year() : 0);
        };
    if (Field* f = Query1->FindField(QStringLiteral("smf_status")))
        f->OnChange = [this](Field& fld) {
            const QString s = fld.AsString();
            // An empty status leaves the code as it was.
            if (s.isEmpty())
                return;
            // Turns the status shown in the grid into the code that the filter compares, the
            // reverse of poolCode: MWF becomes 2, FWF becomes 5, and text other than the three
            // known ones becomes 3.
            const QString code = s == QLatin1String("SWF") ? QStringLiteral("1") : s == QLatin1String("MWF") ? QStringLiteral("2")
                               : s == QLatin1String("FWF") ? QStringLiteral("5") : QStringLiteral("3");
            Query1->FieldByName(QStringLiteral("smf"))->setAsString(code);
        };
    // The choices are read for the plant in the filter box, not for the plant of each row; with a
    // blank box the look-up runs with empty text.
    const QString fty = ui->ComboBox1->currentText().trimmed();
    const QStringList lines = md::readList(*Query2, pools_sql::sql("linesOfPlant"), {fty});
    ui->DBGridEh1->column(QStringLiteral("PLINE")).setPickList(lines);
    // Stationed and current line offer the same lines, so one read serves both columns.
    ui->DBGridEh1->column(QStringLiteral("CLINE")).setPickList(lines);
    ui->DBGridEh1->column(QStringLiteral("TSHOP")).setPickList(
        md::readList(*Query2, pools_sql::sql("workshopsOfPlant"), {fty}));
}

// Starts a worker from the current filters, so that the new row belongs to the place the user is
// looking at. The key is fetched when the row is created, and both join dates start as today.
void Tfrmswfpool::Query1NewRecord()
{
    ClientDataSet& q = *Query1;
    q.FieldByName(QStringLiteral("seq"))->setAsInteger(md::nextKey(*Query2, pools_sql::sql("workerMaxSeq")));
    q.FieldByName(QStringLiteral("tplant"))->setAsString(ui->ComboBox1->currentText().trimmed());
    q.FieldByName(QStringLiteral("swfdt"))->setAsDate(QDate::currentDate());
    q.FieldByName(QStringLiteral("swfdt1"))->setAsDate(QDate::currentDate());
    q.FieldByName(QStringLiteral("tshop"))->setAsString(ui->ComboBox2->currentText().trimmed());
    q.FieldByName(QStringLiteral("pline"))->setAsString(ui->Edit1->text().trimmed());
    // Status and code are parallel tables indexed by the group buttons and have to stay in step
    // with each other and with the handler on smf_status. Other and All start a worker as SWF with
    // code 1.
    static const char* const st[] = {"SWF", "MWF", "FWF", "SWF", "SWF"};
    static const char* const code[] = {"1", "2", "5", "1", "1"};
    // The index is held within 0 to 4, so a group without a selection (-1) falls back to the first
    // entry, SWF.
    const int i = qBound(0, ui->rg1->ItemIndex(), 4);
    q.FieldByName(QStringLiteral("smf"))->setAsString(QLatin1String(code[i]));
    q.FieldByName(QStringLiteral("smf_status"))->setAsString(QLatin1String(st[i]));
}

// Empty values as the save writes them, so that the provider and the form's own
// statements leave the same row.
void Tfrmswfpool::fillDefaults()
{
    ClientDataSet& q = *Query1;
    auto setIfEmpty = [&](const char* n, const QVariant& v) {
        // Null and empty text both count as empty, but a stored 0 reads as "0" and is kept. A
        // field missing from the dataset is skipped.
        Field* f = q.FindField(QLatin1String(n));
        if (f && (f->IsNull() || f->AsString().isEmpty()))
            f->setValue(v);
    };
    // These columns are given empty text so that no nulls reach the save.
    for (const char* n : {"swfna", "swfarea", "swfcp", "swfid", "pline", "swfsta", "swfstt", "cline", "tshop", "swftyp"})
        setIfEmpty(n, QStringLiteral(""));
    setIfEmpty("sex", QStringLiteral("Female"));
    // Status and code are defaulted separately, each to its value for a stationed worker.
    setIfEmpty("smf_status", QStringLiteral("SWF"));
    setIfEmpty("smf", QStringLiteral("1"));
    setIfEmpty("idpool", QStringLiteral("dWF"));
    setIfEmpty("seniority", 0.0);
    setIfEmpty("dt1chk", 0);
    setIfEmpty("inact", 0);
    // Here the default is 1: a worker counts as direct unless the row already says otherwise.
    setIfEmpty("direct", 1);
    // Only new rows get lend 0 and a plant default; on an edit, lend has to keep its value.
    if (q.State() == DataSetState::Insert) {
        q.FieldByName(QStringLiteral("lend"))->setValue(0);
        setIfEmpty("tplant", QStringLiteral(""));
    }
}

void Tfrmswfpool::Query1AfterPost()
{
    // The save gets the flag noted in BeforePost and the two helpers for its statements; Query2 is
    // therefore busy until it returns.
    md::twoStepSave(pools::poolWorkerSave(), Query1, wasInsert_, Query2, Query3);
}

// The new row takes its worker from Query1, so the list must still stand on the worker whose
// skills are shown.
void Tfrmswfpool::query5NewRecord() { pools::newSkillRow(*query5, *Query3, *Query1); }

void Tfrmswfpool::query5AfterPost()
{
    // Skills are saved with Query3 and Query4, which leaves Query2 out of it.
    md::twoStepSave(pools::poolSkillSave(), query5, wasInsert5_, Query3, Query4);
}

void Tfrmswfpool::BitBtn1Click()
{
    if (!canWrite_)
        return;
    // A row can only be appended to an open dataset, so the first press loads the list with the
    // current filters.
    if (!Query1->Active())
        ComboBox1Change();
    FormKit::appendRow(*ui->DBGridEh1, *Query1);
}

void Tfrmswfpool::BitBtn2Click()
{
    // Removes the worker by seq from tblswfid once the user has confirmed.
    if (canWrite_)
        md::confirmAndDeleteBySeq(*Query1, *Query2, "tblswfid", QStringLiteral("Want to delete this workforce?"));
}

void Tfrmswfpool::BitBtn3Click()
{
    // Shared by the Save button and the alteration dialog, so both go through the same defaults
    // and save.
    FormKit::postRow(*Query1);
}

void Tfrmswfpool::BitBtn5Click()
{
    // The dialog works on the current row, so it is opened only with a row and the right to write.
    // Of the two callbacks, the first posts the row and the second reads the list again with the
    // current filters.
    if (!canWrite_ || !Query1->Active() || Query1->IsEmpty())
        return;
    // The dialog takes its own action here, so a "Resign" left from the mobile
    // pool never carries over to a stationed worker.
    Tfrmwfprocess::openFor(QStringLiteral("SWF1"), QStringLiteral("Alteration"), false, Query1,
                           QStringLiteral("SWFSTA"), QStringLiteral("SWFID"), QStringLiteral("SWFNA"),
                           [this] { BitBtn3Click(); }, [this] { ComboBox1Change(); });
}

void Tfrmswfpool::BitBtn9Click() {}

void Tfrmswfpool::openLeave()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    // The log copies the worker's id and name when it is loaded, so moving on in this list does
    // not affect it. It also takes over the write right held at this moment.
    Tfrmswflog::openLog(frmswfleave, Tfrmswflog::Leave, Query1, canWrite_);
}

void Tfrmswfpool::openOperation()
{
    // The log needs a current worker for its header, so a closed or empty list opens nothing.
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    Tfrmswflog::openLog(frmswfmc, Tfrmswflog::Operation, Query1, canWrite_);
}

// Reads the skills of the current worker into query5 and opens the shared skill window on them.
// Users without the write right may open it too; the right is passed on.
void Tfrmswfpool::openSkill()
{
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    query5->Close();
    query5->params().Clear();
    // Skill changes pending for the worker opened before are thrown away, so they cannot be saved
    // with this one.
    query5->CancelUpdates();
    query5->CommandText = pools_sql::sql("workerSkills");
    // The look-up uses the row's seq, so correcting a workforce id does not cut a worker off from
    // his skills.
    query5->params().CreateParam(FieldType::Integer, QStringLiteral("x1")).setAsInteger(Query1->FieldByName(QStringLiteral("seq"))->AsInteger());
    query5->Open();
    Tfrmswfskill::openFor(QStringLiteral("SWF"), DataSource1, DataSource2, Query3, canWrite_);
}

void Tfrmswfpool::BitBtn4Click()
{
    // The list report needs Query1 open, though it may be empty.
    if (!Query1->Active())
        return;
    printPoolList(printToFile);
}

void Tfrmswfpool::BitBtn8Click()
{
    // The summary does not ask for an open list, unlike the pool list report.
    printIdcSummary(printToFile);
}

// Closing frees the form together with its datasets, so filters and unsaved edits do not carry
// over to the next one.
void Tfrmswfpool::FormClose(CloseAction& action) { action = CloseAction::Free; }
