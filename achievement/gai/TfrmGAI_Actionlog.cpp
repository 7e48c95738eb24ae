/*
 * Keeps the action log for the causes of a QN's GAI: it lists the ticked causes, takes their
 * target dates and done ticks, and holds numbered follow-up entries per cause that can be put into
 * a mail. Label9's text sets the mode, which decides the cause dataset, the page and the follow-up
 * grid in use. Moving to another cause reloads Query5, which both follow-up grids share. Edits
 * reach the database from the AfterPost handlers, so the Save buttons only have to post. Query2 is
 * shared work space: its result must be read before the next step reopens it.
 */
#include "achievement/gai/TfrmGAI_Actionlog.h"
#include "ui_TfrmGAI_Actionlog.h"

#include "achievement/gai/TfrmGAI_AL_detail.h"
#include "achievement/gai/TfrmGAI_Reasons.h"
#include "achievement/gai/gaialmail.h"
#include "achievement/gai/weekly_sql.h"
#include "achievement/gai/weeklywrites.h"
#include "app/mail/TfrmCAP_Mail.h"
#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/data/dberror.h"
#include "platform/data/rowsave.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

FormVar<TfrmGAI_Actionlog> frmGAI_Actionlog;

namespace {
const QString kLogCantSave = QStringLiteral("Can not save!");

// The field of the actual date differs between the lists, act_cmpdt for 850 and cmp_dt for 915, so
// the caller passes its name. That column is read-only because the date is not typed: a change of
// cmp1 goes to StampDone with the same field name.
void completionColumns(DataGrid* g, const char* actual)
{
    const QString t = QStringLiteral("Task Completion|");
    g->addColumn(QStringLiteral("target_cmpdt"), t + QString::fromUtf8("Target\ncmpl dd\n目標\n完成日期"), 60)
        .setDisplayFormat(QStringLiteral("mm/dd"));
    g->addColumn(QString::fromLatin1(actual), t + QString::fromUtf8("Act.\ncmpl dd\n實際\n完成日期"), 60)
        .setDisplayFormat(QStringLiteral("mm/dd"));
    g->column(QString::fromLatin1(actual)).setReadOnly(true);
    g->addColumn(QStringLiteral("cmp1"), t + QString::fromUtf8("Task done\n完成"), 45).setCheckBox(true);
}
} // namespace

TfrmGAI_Actionlog::TfrmGAI_Actionlog(QWidget* parent) : TForm(parent, FormStyle::StayOnTop)
{
    ui = new Ui::TfrmGAI_Actionlog;
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmGAI_Actionlog"));
    DBGridEh1 = ui->DBGridEh1;
    DBGridEh2 = ui->DBGridEh2;
    DBGridEh3 = ui->DBGridEh3;
    DBGridEh4 = ui->DBGridEh4;
    pgc1 = ui->pgc1;
    ts1 = ui->ts1;
    ts2 = ui->ts2;
    Label9 = ui->Label9;
    Label10 = ui->Label10;
    lblfty = ui->lblfty;
    lblws = ui->lblws;
    lblline = ui->lblline;
    lblqn = ui->lblqn;
    lblcstyle = ui->lblcstyle;
    lblclr = ui->lblclr;
    lblqty = ui->lblqty;
    lblt3dt = ui->lblt3dt;
    DateEdit1 = ui->DateEdit1;
    sdt01 = ui->sdt01;
    sdt02 = ui->sdt02;
    BitBtn1 = ui->BitBtn1;
    BitBtn3 = ui->BitBtn3;
    BitBtn5 = ui->BitBtn5;
    BitBtn8 = ui->BitBtn8;
    DateEdit1->clear();
    Query1 = FormKit::dataSet(this, "Query1");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query4);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query1);
    DataSource5 = FormKit::dataSource(this, "DataSource5", Query5);
    Query4->setIndexFieldNames(QStringLiteral("yy_seq;rseq"));
    // The 915 list sorts by dt1 first, so causes with the same start day stay together; within a
    // day both lists run by yy_seq and then rseq.
    Query1->setIndexFieldNames(QStringLiteral("dt1;yy_seq;rseq"));
    Query5->setIndexFieldNames(QStringLiteral("a_seq"));

    // Formats and field handlers are attached on each open, because the picking list's OK reopens
    // this dataset with a different statement.
    Query4->AfterOpen = [this](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("dt1"))->DisplayFormat = QStringLiteral("mm/dd");
        q.FieldByName(QStringLiteral("cmp1"))->OnChange = [this](Field& f) { StampDone(*Query4, f, QStringLiteral("act_cmpdt")); };
        // Only the dataset of the current mode may call applyMode. A reopen from the picking list
        // thus brings the right page back with its buttons and columns set.
        if (!mode915()) applyMode();
    };
    Query1->AfterOpen = [this](ClientDataSet& q) {
        q.FieldByName(QStringLiteral("dt1"))->DisplayFormat = QStringLiteral("mm/dd");
        q.FieldByName(QStringLiteral("chk"))->OnChange = [this](Field& f) { StampWeekTick(*Query1, f, *DateEdit1); };
        q.FieldByName(QStringLiteral("cmp1"))->OnChange = [this](Field& f) { StampDone(*Query1, f, QStringLiteral("cmp_dt")); };
        if (mode915()) applyMode();
    };
    Query5->AfterOpen = [](ClientDataSet& q) { q.FieldByName(QStringLiteral("ddtm"))->DisplayFormat = QStringLiteral("mm/dd hh:nn"); };
    // A post changes the local row first; WriteBack then carries it to the database with Query2 as
    // its work dataset. The two lists need separate write descriptions because their causes are
    // kept in different tables.
    Query4->AfterPost = [this](ClientDataSet&) { WriteBack(*Query2, CauseRowWriteDated(), *Query4); };
    Query1->AfterPost = [this](ClientDataSet&) { WriteBack(*Query2, E915ReasonWrite(), *Query1); };
    Query5->OnNewRecord = [this](ClientDataSet&) { Query5NewRecord(); };
    // Whether the entry is new is noted here, while the state still tells an insert from an edit.
    // Query5AfterPost relies on it to choose between the two writes.
    Query5->BeforePost = [this](ClientDataSet& q) { newEntry_ = q.State() == DataSetState::Insert; };
    Query5->AfterPost = [this](ClientDataSet&) { Query5AfterPost(); };
    // A null field means the change is not tied to a single field, as on a move to another row.
    // Edits of one field, such as a target date or a done tick, therefore do not reload the
    // follow-ups.
    DataSource1->OnDataChange = [this](DataSource&, Field* f) {
        if (!f) openFollowUps(*Query4, QStringLiteral("850"));
    };
    DataSource2->OnDataChange = [this](DataSource&, Field* f) {
        if (!f) openFollowUps(*Query1, QStringLiteral("915"));
    };
    buildGrids();
    connect(pgc1, &QTabWidget::currentChanged, this, [this] { guarded(this, [this] { pgc1Change(); }); });
    FormKit::wire(this, {{"BitBtn1", &TfrmGAI_Actionlog::BitBtn1Click},
                         {"BitBtn3", &TfrmGAI_Actionlog::BitBtn3Click},
                         {"BitBtn5", &TfrmGAI_Actionlog::BitBtn5Click},
                         {"BitBtn2", &TfrmGAI_Actionlog::BitBtn2Click},
                         {"BitBtn4", &TfrmGAI_Actionlog::BitBtn4Click},
                         {"BitBtn8", &TfrmGAI_Actionlog::BitBtn8Click}});
    FormKit::wireClose(this, "BitBtn6");
}

TfrmGAI_Actionlog::~TfrmGAI_Actionlog() { delete ui; }

void TfrmGAI_Actionlog::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Both cause grids offer the picking list in two ways, by the button in the yy_zb column and by a
// double-click, and both ways end in the same handler. The descriptions are read-only here because
// causes are chosen in that list, not typed.
void TfrmGAI_Actionlog::buildGrids()
{
    const QString group850 = QString::fromUtf8("Cause Group/ 成因組別|");
    const QString cat850 = QString::fromUtf8("Cause Cateory/ 成因類別|");
    DataGrid* g = DBGridEh1;
    g->setDataSource(DataSource1);
    g->setExistingRowsOnly();
    g->addColumn(QStringLiteral("dt1"), QString::fromUtf8("Start dd\n開始日期"), 50).setReadOnly(true);
    g->addColumn(QStringLiteral("chk"), QStringLiteral(" "), 30).setVisible(false);
    g->addColumn(QStringLiteral("fl"), group850 + QString::fromUtf8("CN/中"), 80).setReadOnly(true);
    g->addColumn(QStringLiteral("fl_e"), group850 + QString::fromUtf8("EN/英"), 80).setReadOnly(true);
    g->addColumn(QStringLiteral("fl_zb"), QString::fromUtf8("Group\n分類"), 45).setReadOnly(true);
    GridColumn& seq850 = g->addColumn(QStringLiteral("yy_zb"), QString::fromUtf8("Seq.\n序號"), 45);
    seq850.setReadOnly(true);
    seq850.setEditButton(true);
    seq850.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        handled = true;
        guarded(this, [this] { DBGridEh1DblClick(); });
    };
    g->addColumn(QStringLiteral("yy_desc"), cat850 + QString::fromUtf8("CN/中"), 180).setReadOnly(true);
    g->addColumn(QStringLiteral("yy_desc_e"), cat850 + QString::fromUtf8("EN/英"), 180).setReadOnly(true);
    g->addColumn(QStringLiteral("oth"), QString::fromUtf8("Reason Supplement\n原因補充"), 120).setVisible(false);
    const QString scope = QString::fromUtf8("上線人數和時間的影響范圍|");
    // Each entry gives a field, its title and its display format; an entry with no format text
    // leaves the column's default. All of these columns start hidden.
    const struct {
        const char* f;
        const char* t;
        const char* fmt;
    } hidden[] = {{"opt", "工序數目", ""}, {"rs", "人數", "#0"}, {"rsbl", "人數比率", "0.00"}, {"js", "節數", "0.0"}, {"jsbl", "節數比率", "0.00"}};
    for (const auto& h : hidden) {
        GridColumn& c = g->addColumn(QString::fromLatin1(h.f), scope + QString::fromUtf8(h.t), 50);
        if (*h.fmt) c.setDisplayFormat(QString::fromLatin1(h.fmt));
        c.setVisible(false);
    }
    g->column(QStringLiteral("rsbl")).setReadOnly(true);
    g->column(QStringLiteral("jsbl")).setReadOnly(true);
    g->addColumn(QStringLiteral("wip1"), QString::fromUtf8("進行中"), 40).setVisible(false);
    completionColumns(g, "act_cmpdt");
    g->OnDblClick = [this](DataGrid&) { guarded(this, [this] { DBGridEh1DblClick(); }); };

    const QString group = QString::fromUtf8("Cause Group/成因組別|");
    const QString cat = QString::fromUtf8("Cause Category/成因類別|");
    g = DBGridEh2;
    g->setDataSource(DataSource2);
    g->setExistingRowsOnly();
    g->setRowHeight(30);
    g->addColumn(QStringLiteral("chk"), QString::fromUtf8("WIP\n進行中"), 30).setVisible(false);
    g->addColumn(QStringLiteral("dt1"), QString::fromUtf8("Start dd\n開始日期"), 50).setReadOnly(true);
    g->addColumn(QStringLiteral("fl_zb"), group + QString::fromUtf8("Cde/代號"), 45).setReadOnly(true);
    g->addColumn(QStringLiteral("fl"), group + QString::fromUtf8("CN/中"), 80).setReadOnly(true);
    g->addColumn(QStringLiteral("fl_e"), group + QString::fromUtf8("EN/英"), 80).setReadOnly(true);
    GridColumn& seq915 = g->addColumn(QStringLiteral("yy_zb"), cat + QString::fromUtf8("Cde/代號"), 45);
    seq915.setReadOnly(true);
    seq915.setEditButton(true);
    seq915.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        handled = true;
        guarded(this, [this] { DBGridEh2DblClick(); });
    };
    GridColumn& d = g->addColumn(QStringLiteral("yy_desc"), cat + QString::fromUtf8("CN/中"), 180);
    d.setReadOnly(true);
    d.wordWrap = true;
    g->addColumn(QStringLiteral("yy_desc_e"), cat + QString::fromUtf8("EN/英"), 180).setReadOnly(true);
    g->addColumn(QStringLiteral("oth"), QString::fromUtf8("Reason Supplement\n原因補充"), 120).setVisible(false);
    g->addColumn(QStringLiteral("wip1"), QString::fromUtf8("進行中"), 40).setVisible(false);
    completionColumns(g, "cmp_dt");
    g->OnDblClick = [this](DataGrid&) { guarded(this, [this] { DBGridEh2DblClick(); }); };

    // Both follow-up grids get the same columns and the same data source, so they show the same
    // entries and the same current row whichever page is in front.
    for (DataGrid* f : {DBGridEh3, DBGridEh4}) {
        f->setDataSource(DataSource5);
        // Rows are not added or removed through the grid itself: BitBtn1Click and Query5NewRecord
        // supply the keys and numbers of a new entry, and BitBtn3Click checks the sender before a
        // delete.
        f->setAllowInsert(false);
        f->setAllowDelete(false);
        f->addColumn(QStringLiteral("ddtm"), QStringLiteral("Date & time"), 80).setReadOnly(true);
        f->addColumn(QStringLiteral("a_seq"), QStringLiteral("Seq."), 40).setReadOnly(true);
        f->addColumn(QStringLiteral("usr"), QStringLiteral("Sender"), 70).setReadOnly(true);
        GridColumn& r = f->addColumn(QStringLiteral("remarks"), QStringLiteral("Follow up content (in seq.)"), 400);
        r.setEditor(ColumnEditor::Memo);
        r.wordWrap = true;
        GridColumn& v = f->addColumn(QStringLiteral("dseq"), QStringLiteral("View details"), 70);
        v.setReadOnly(true);
        v.setEditButton(true);
        v.editButtonAlways = true;
        v.OnEditButtonClick = [this](GridColumn&, bool& handled) {
            handled = true;
            guarded(this, [this] { viewDetails(); });
        };
    }
}

// The mode is read from the label at each call and not cached, so a reused form follows a change
// of the text at once. Any text other than "915GAI" counts as the 850 mode.
bool TfrmGAI_Actionlog::mode915() const { return Label9->text() == QLatin1String("915GAI"); }

// Text that is not a whole number gives 0, as toInt does on failure.
int TfrmGAI_Actionlog::qnSeq() const { return Label10->text().toInt(); }

// Goes by the mode and not by the page in front, so adding, numbering and mailing all take their
// cause from the same dataset.
ClientDataSet* TfrmGAI_Actionlog::causes() const { return mode915() ? Query1 : Query4; }

DataGrid* TfrmGAI_Actionlog::followUpGrid() const { return mode915() ? DBGridEh4 : DBGridEh3; }

void TfrmGAI_Actionlog::FormShow() { applyMode(); }

// Every opening shows the mode's page alone (also on a form reused from the other mode).
void TfrmGAI_Actionlog::applyMode()
{
    // Changing the page below fires pgc1Change, which may open a dataset whose AfterOpen calls
    // this method again. The flag stops that inner call while the tabs are half switched.
    if (applying_) return;
    applying_ = true;
    const bool w = mode915();
    // The wanted page is made visible and current before the other one is hidden, so the tab
    // control never has to pick a current page by itself.
    pgc1->setTabVisible(pgc1->indexOf(w ? ts2 : ts1), true);
    pgc1->setCurrentWidget(w ? ts2 : ts1);
    pgc1->setTabVisible(pgc1->indexOf(w ? ts1 : ts2), false);
    applying_ = false;
    // Called directly because currentChanged does not fire when the wanted page was already
    // current, and the datasets and buttons still have to be brought in line.
    pgc1Change();
}

void TfrmGAI_Actionlog::pgc1Change()
{
    const bool on850 = pgc1->currentWidget() == ts1;
    // A dataset is opened only once, so coming back to a page keeps its loaded rows. The line in
    // lblline and the number in Label10 must be set by then, since they are not read again while
    // the dataset stays open.
    if (on850 && !Query4->Active()) Query4->OpenWith(weekly_sql::sql("qnTicked850"), {lblline->text(), qnSeq()});
    if (!on850 && !Query1->Active()) Query1->OpenWith(weekly_sql::sql("qnTicked915"), {lblline->text(), qnSeq()});
    // True when the page in front belongs to the mode. Page 850 in the 850 mode gives true !=
    // false, so true; page 915 in the 850 mode gives false != false, so false, and its buttons and
    // editable columns are locked.
    const bool own = on850 != mode915();
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn5, BitBtn8}) b->setEnabled(own);
    DataGrid* g = on850 ? DBGridEh1 : DBGridEh2;
    g->column(QStringLiteral("target_cmpdt")).setReadOnly(!own);
    g->column(QStringLiteral("cmp1")).setReadOnly(!own);
}

// Loads the entries of the cause row the dataset stands on, keyed by line, QN number, start day,
// rseq and type. The type is part of the key because both kinds of cause share one follow-up
// table.
void TfrmGAI_Actionlog::openFollowUps(ClientDataSet& c, const QString& typ)
{
    if (!c.Active() || c.IsEmpty() || c.FieldByName(QStringLiteral("dt1"))->IsNull()) return;
    // An entry still being typed must not be lost, so the list is not reloaded until that entry is
    // posted or cancelled.
    if (Query5->State() == DataSetState::Insert || Query5->State() == DataSetState::Edit) return;
    Query5->OpenWith(weekly_sql::sql("followUps"),
                     {c.FieldByName(QStringLiteral("pline"))->AsString(), c.FieldByName(QStringLiteral("seq"))->AsInteger(),
                      c.FieldByName(QStringLiteral("dt1"))->AsDate(), c.FieldByName(QStringLiteral("rseq"))->AsInteger(), typ});
}

// A new entry needs a cause to hang on, so nothing happens while the cause list is closed or empty
// or its row has no start day.
void TfrmGAI_Actionlog::BitBtn1Click()
{
    ClientDataSet* c = causes();
    if (!c->Active() || c->IsEmpty() || c->FieldByName(QStringLiteral("dt1"))->IsNull()) return;
    // Append needs an open dataset, so the list is loaded here if no move in the cause grid has
    // done it yet.
    if (!Query5->Active()) openFollowUps(*c, mode915() ? QStringLiteral("915") : QStringLiteral("850"));
    followUpGrid()->setFocus();
    Query5->Append();
}

// Fills the key and the defaults of an appended entry from the current cause, so the user only
// types the text. It runs from OnNewRecord, during the Append in BitBtn1Click.
void TfrmGAI_Actionlog::Query5NewRecord()
{
    ClientDataSet* c = causes();
    const QString typ = mode915() ? QStringLiteral("915") : QStringLiteral("850");
    auto set = [this](const char* f, const QVariant& v) { Query5->FieldByName(QString::fromLatin1(f))->setValue(v); };
    // dseq is one more than the highest number found: 41 gives 42, and a null result, with no
    // entry yet, gives 1. The number is only read here, not reserved.
    Query2->OpenWith(weekly_sql::sql("maxDseq"));
    set("dseq", Query2->FieldByName(QStringLiteral("dq"))->IsNull() ? 1 : Query2->FieldByName(QStringLiteral("dq"))->AsInteger() + 1);
    // The cause's key is taken once and used twice, for the new entry's own fields and for finding
    // the last a_seq under that same cause.
    const QVariant line = c->FieldByName(QStringLiteral("pline"))->Value();
    const QVariant seq = c->FieldByName(QStringLiteral("seq"))->Value();
    const QVariant dt1 = c->FieldByName(QStringLiteral("dt1"))->Value();
    const QVariant rseq = c->FieldByName(QStringLiteral("rseq"))->Value();
    set("pline", line);
    set("seq", seq);
    set("dt1", dt1);
    set("rseq", rseq);
    // a_seq counts within one cause and type. A cause whose last entry is 3 gets 4, and its first
    // entry gets 1.
    Query2->OpenWith(weekly_sql::sql("maxAseq"), {line, seq, dt1, rseq, typ});
    set("a_seq", Query2->FieldByName(QStringLiteral("aq"))->IsNull() ? 1 : Query2->FieldByName(QStringLiteral("aq"))->AsInteger() + 1);
    Query2->Close();
    set("typ", typ);
    set("ddtm", QDateTime::currentDateTime());
    set("usr", CurrentSession().userId);
}

// Posts only a pending edit or insert, so the mail button and the detail box can call it at any
// time; with nothing pending it does nothing.
void TfrmGAI_Actionlog::BitBtn5Click()
{
    if (Query5->State() == DataSetState::Edit || Query5->State() == DataSetState::Insert) Query5->Post();
}

void TfrmGAI_Actionlog::BitBtn2Click()
{
    if (Query4->State() == DataSetState::Edit) Query4->Post();
}

void TfrmGAI_Actionlog::BitBtn4Click()
{
    if (Query1->State() == DataSetState::Edit) Query1->Post();
}

// A saved entry changes only its text. A new one is inserted: its number is
// guarded by the table, so a number another user took meanwhile is refused
// rather than taken for that user's entry.
void TfrmGAI_Actionlog::Query5AfterPost()
{
    const QVariantMap row = RowOf(*Query5);
    if (newEntry_) {
        // Cleared before the save, so an error on the way out cannot leave the flag standing for a
        // later post.
        newEntry_ = false;
        RowSave save(FollowUpWrite());
        save.data = Query5;
        save.save(row, SaveMode::InsertNew);
        return;
    }
    // An edited entry may have been deleted by another user since it was loaded. It is looked up
    // by dseq first, and if it is gone nothing is written and it is not created again.
    Query2->OpenWith(weekly_sql::sql("followUpFound"), {row.value(QStringLiteral("dseq"))});
    const bool found = !Query2->IsEmpty();
    Query2->Close();
    if (!found) return;
    try {
        Query2->ExecuteWith(FollowUpWrite().updateText(row));
    } catch (const DataError&) {
        ShowMessage(kLogCantSave);
    }
}

// Drops an unsaved entry at once without asking, since it is not in the database yet; a saved one
// needs the right sender and a confirmation.
void TfrmGAI_Actionlog::BitBtn3Click()
{
    if (!Query5->Active() || Query5->IsEmpty()) return;
    if (Query5->State() == DataSetState::Insert) {
        Query5->Cancel();
        return;
    }
    const QString sender = Query5->FieldByName(QStringLiteral("usr"))->AsString();
    const QString me = CurrentSession().userId;
    // An entry may be deleted by its sender or by ADMIN, and by anyone if it names no sender. For
    // other users the button does nothing and shows no message.
    if (!sender.isEmpty() && sender != me && me != QLatin1String("ADMIN")) return;
    if (MessageDlgCaption(QStringLiteral("Confirmation"), QStringLiteral("Delete this record?"), MsgDlgType::Confirmation,
                          mbOKCancel) != mrOk)
        return;
    // The database row goes first and the local row after it. If the statement throws, the entry
    // stays in the list, so the screen does not show a delete that did not happen.
    Query2->ExecuteWith(weekly_sql::sql("deleteFollowUp"),
                        {Query5->FieldByName(QStringLiteral("pline"))->Value(), Query5->FieldByName(QStringLiteral("seq"))->Value(),
                         Query5->FieldByName(QStringLiteral("dt1"))->Value(), Query5->FieldByName(QStringLiteral("dseq"))->Value()});
    Query5->Delete();
}

// The detail box gets DataSource5 itself, so it shows the grid's current entry, and text typed
// there is pending in Query5 until BitBtn5Click posts it.
void TfrmGAI_Actionlog::viewDetails()
{
    if (!Query5->Active()) return;
    OpenForm(frmGAI_AL_detail, {FormOwner::None, ShowAs::Show}, [this](TfrmGAI_AL_detail& d) {
        d.setFollowUps(DataSource5);
    });
}

// Opens the picking list with the cause rows of the day in DateEdit1. It does nothing in the 915
// mode, where the page of this grid is not the one worked on.
void TfrmGAI_Actionlog::DBGridEh1DblClick()
{
    if (mode915()) return;
    OpenForm(frmGAI_Reasons, {FormOwner::None, ShowAs::Show}, [this](TfrmGAI_Reasons& r) {
        r.Query4->OpenWith(weekly_sql::sql("dayCauses"), {lblline->text(), qnSeq(), DateEdit1->Date()});
        r.DBGridEh1->setDataSource(r.DataSource1);
        // Must come before loadStatus, which reads this label to decide whether the day's class is
        // shown; BitBtn1Click of the list reads it again on OK.
        r.Label1->setText(QStringLiteral("850GAI"));
        r.loadStatus();
    });
}

// The weekly twin of DBGridEh1DblClick: the rows come from the range sdt01 to sdt02 instead of one
// day, and go into the list's Query1 with DataSource2.
void TfrmGAI_Actionlog::DBGridEh2DblClick()
{
    if (!mode915()) return;
    OpenForm(frmGAI_Reasons, {FormOwner::None, ShowAs::Show}, [this](TfrmGAI_Reasons& r) {
        r.Query1->OpenWith(weekly_sql::sql("weekCauses"), {lblline->text(), qnSeq(), sdt01->Date(), sdt02->Date()});
        r.DBGridEh1->setDataSource(r.DataSource2);
        r.Label1->setText(QStringLiteral("915GAI"));
        r.loadStatus();
    });
}

// Prepares a mail on the current follow-up entry and shows it in the mail form; nothing is sent
// from here.
void TfrmGAI_Actionlog::BitBtn8Click()
{
    // Posts the entry being typed first, so that the mail is built from saved text.
    BitBtn5Click();
    if (!Query5->Active() || Query5->IsEmpty()) return;
    ClientDataSet* c = causes();
    if (!c->Active() || c->IsEmpty()) return;
    TfrmCAP_Mail* m = OpenRegistered<TfrmCAP_Mail>(QStringLiteral("TfrmCAP_Mail"));
    if (!m) return;
    m->Edit1->setText(SiteSettings::instance().text(QStringLiteral("mail/gai_from"), QString()));
    auto s = [c](const char* f) { return c->FieldByName(QString::fromLatin1(f))->AsString(); };
    GaiMailCause cause;
    cause.kind = mode915() ? QStringLiteral("915 GAI") : QStringLiteral("850 GAI");
    // Group and sequence are joined without a gap: group "B" and sequence "7" give "B7", and the
    // text then reads "B7 | English description | Chinese description".
    cause.code = s("fl_zb") + s("yy_zb");
    cause.text = cause.code + QStringLiteral(" | ") + s("yy_desc_e") + QStringLiteral(" | ") + s("yy_desc");
    cause.target = c->FieldByName(QStringLiteral("target_cmpdt"))->AsDate();
    m->Edit5->setText(GaiMailSubject(cause, {lblfty->text(), lblline->text(), lblqn->text(), lblcstyle->text(), lblclr->text()}));
    // Works on any dataset with these four fields, so the current entry in Query5 and the earlier
    // ones in Query2 are turned into mail blocks by the same code.
    auto entry = [](ClientDataSet& q) {
        return GaiMailEntry{q.FieldByName(QStringLiteral("usr"))->AsString(), q.FieldByName(QStringLiteral("ddtm"))->AsDateTime(),
                            q.FieldByName(QStringLiteral("a_seq"))->AsInteger(), q.FieldByName(QStringLiteral("remarks"))->AsString()};
    };
    // The current entry comes first and the earlier ones of the same cause follow; the last
    // argument tells GaiMailBlock which of the two it is formatting.
    QStringList body = GaiMailBlock(cause, entry(*Query5), true);
    Query2->OpenWith(weekly_sql::sql("earlierFollowUps"),
                     {Query5->FieldByName(QStringLiteral("pline"))->AsString(), Query5->FieldByName(QStringLiteral("seq"))->AsInteger(),
                      Query5->FieldByName(QStringLiteral("dt1"))->AsDate(), Query5->FieldByName(QStringLiteral("typ"))->AsString(),
                      Query5->FieldByName(QStringLiteral("rseq"))->AsInteger(), Query5->FieldByName(QStringLiteral("a_seq"))->AsInteger()});
    for (Query2->First(); !Query2->Eof(); Query2->Next()) body << GaiMailBlock(cause, entry(*Query2), false);
    Query2->Close();
    m->Memo1->clear();
    for (const QString& line : body) m->Memo1->appendPlainText(line);
    m->Show();
    m->BringToFront();
}
