/*
 * Edits action items and the follow-up thread of the current item, and prepares a mail from them.
 * ADODataSet2 holds the items and ADODataSet1 the thread; opening, scrolling or posting the items
 * reads the thread again by the item's seq. ADOQuery1 is one helper shared by the number lookups,
 * the thread delete and the mail, so each user must finish with its rows before the next statement
 * runs on it. FormShow starts the chain by opening the items, after the constructor has set
 * connections, columns and events.
 */
#include "capacity/actionlog/TfrmDaduz_Requestaction.h"
#include "ui_TfrmDaduz_Requestaction.h"

#include "app/mail/TfrmCAP_Mail.h"
#include "app/rights/rights.h"
#include "capacity/actionlog/Tfrmcap_actionreason.h"
#include "capacity/actionlog/actionlog_sql.h"
#include "capacity/actionlog/actionmail.h"
#include "platform/data/adoconnection.h"
#include "platform/data/connection.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

FormVar<TfrmDaduz_Requestaction> frmDaduz_Requestaction;

namespace actionlogform {
QString str(ClientDataSet& ds, const char* f) { return ds.FieldByName(QString::fromLatin1(f))->AsString(); }
// A null field counts as false and any number other than 0 as true.
bool isTrue(ClientDataSet& ds, const char* f)
{
    Field* x = ds.FieldByName(QString::fromLatin1(f));
    return !x->IsNull() && x->AsInteger() != 0;
}
// The walk starts at the widget itself and climbs its parents, so a cell editor inside a grid
// counts as part of it. A null widget lies within nothing.
bool within(const QWidget* w, const QWidget* box)
{
    for (; w; w = w->parentWidget())
        if (w == box)
            return true;
    return false;
}
} // namespace actionlogform

using namespace actionlogform;

TfrmDaduz_Requestaction::TfrmDaduz_Requestaction(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::TfrmDaduz_Requestaction)
{
    ui->setupUi(this);
    ADODataSet2 = new AdoQuery(this, QStringLiteral("ADODataSet2"));
    ADODataSet1 = new AdoQuery(this, QStringLiteral("ADODataSet1"));
    ADOQuery1 = new AdoQuery(this, QStringLiteral("ADOQuery1"));
    // Must come before the first statement, as BitBtn5Click also takes its transaction from the
    // connection given here.
    for (AdoQuery* q : {ADODataSet2, ADODataSet1, ADOQuery1})
        useConnection(q);
    ADODataSet2->UpdateTableName = QStringLiteral("tbl_cp_mailhead");
    ADODataSet1->UpdateTableName = QStringLiteral("tbl_cp_mailcont");
    DataSource2 = FormKit::dataSource(this, "DataSource2", ADODataSet2);
    DataSource1 = FormKit::dataSource(this, "DataSource1", ADODataSet1);

    DataGrid* items = ui->DBGridEh2;
    items->setDataSource(DataSource2);
    GridColumn& log = items->addColumn(QStringLiteral("act_log"), QStringLiteral("Action Log#"), 80);
    log.setReadOnly(true);
    log.setColor(QColor(223, 252, 255));
    GridColumn& reason = items->addColumn(QStringLiteral("act_item"), QStringLiteral("Reason Cde"), 80);
    reason.setEditButton(true);
    reason.OnEditButtonClick = [this](GridColumn&, bool& handled) {
        handled = true;
        guarded(this, [this] { ReasonButtonClick(); });
    };
    items->addColumn(QStringLiteral("act_subject"), QStringLiteral("Action log Desc."), 260);
    items->addColumn(QStringLiteral("act_region"), QStringLiteral("Region"), 70)
        .setPickList({QStringLiteral("CN"), QStringLiteral("CL"), QStringLiteral("CN & CL")});
    // The field behind the "Urgent" tick is act_external; BitBtn8Click passes the same field to
    // the mail.
    items->addColumn(QStringLiteral("act_external"), QStringLiteral("Urgent"), 50).setCheckBox(true);
    GridColumn& start = items->addColumn(QStringLiteral("act_start"), QStringLiteral("Start date"), 70);
    start.setReadOnly(true);
    start.setDisplayFormat(QStringLiteral("mm/dd"));
    items->addColumn(QStringLiteral("act_cmpdt"), QStringLiteral("Target cmpl date"), 90)
        .setDisplayFormat(QStringLiteral("mm/dd"));
    GridColumn& done = items->addColumn(QStringLiteral("act_cmp"), QStringLiteral("Item completed"), 90);
    done.setCheckBox(true);
    // Only the issuer, anyone on an item without issuer, or ADMIN completes it.
    done.OnCheckClick = [this](GridColumn&, int) { return mayChange(str(*ADODataSet2, "act_issue")); };

    DataGrid* thread = ui->cxGrid1DBTableView1;
    thread->setDataSource(DataSource1);
    thread->addColumn(QStringLiteral("act_date"), QStringLiteral("Date & time"), 90).setDisplayFormat(QStringLiteral("mm/dd hh:nn"));
    thread->column(QStringLiteral("act_date")).setReadOnly(true);
    thread->addColumn(QStringLiteral("act_cnt"), QStringLiteral("Seq."), 40).setReadOnly(true);
    thread->addColumn(QStringLiteral("act_issue"), QStringLiteral("Sender"), 70).setReadOnly(true);
    // The only column of the thread that can be typed in; followUpNewRecord fills the other three.
    GridColumn& marks = thread->addColumn(QStringLiteral("act_marks"), QStringLiteral("Follow up content (in seq.)"), 560);
    marks.wordWrap = true;

    ADODataSet2->OnNewRecord = [this](ClientDataSet&) { itemNewRecord(); };
    ADODataSet2->BeforePost = [this](ClientDataSet&) { itemBeforePost(); };
    // AfterScroll covers a move to another item, AfterOpen the first load and AfterPost an item
    // just saved. Without the last one, ticking "Item completed" and posting would leave the
    // thread open for editing.
    ADODataSet2->AfterScroll = [this](ClientDataSet&) { reloadFollowUps(); };
    ADODataSet2->AfterOpen = [this](ClientDataSet&) { reloadFollowUps(); };
    ADODataSet2->AfterPost = [this](ClientDataSet&) { reloadFollowUps(); };
    ADODataSet1->OnNewRecord = [this](ClientDataSet&) { followUpNewRecord(); };
    // Leaving the item grid posts the item.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Moves between the grid and its own cell editors do not post. When the whole application
        // loses focus, the new widget is null and the item is posted as well. The visibility test
        // keeps a form that is being hidden from posting.
        if (within(old, ui->DBGridEh2) && !within(now, ui->DBGridEh2) && isVisible())
            guarded(this, [this] { FormKit::post(*ADODataSet2); });
    });

    // Buttons are named by text, so renaming one in the form needs the same change here.
    FormKit::wire(this, {{"BitBtn4", &TfrmDaduz_Requestaction::BitBtn4Click},
                         {"BitBtn5", &TfrmDaduz_Requestaction::BitBtn5Click},
                         {"BitBtn7", &TfrmDaduz_Requestaction::BitBtn7Click},
                         {"BitBtn1", &TfrmDaduz_Requestaction::BitBtn1Click},
                         {"BitBtn2", &TfrmDaduz_Requestaction::BitBtn2Click},
                         {"BitBtn3", &TfrmDaduz_Requestaction::BitBtn3Click},
                         {"BitBtn8", &TfrmDaduz_Requestaction::BitBtn8Click}});
    FormKit::wireClose(this, "BitBtn6");
}

TfrmDaduz_Requestaction::~TfrmDaduz_Requestaction() { delete ui; }

// A query that already has a connection keeps it. The others share one connection, created when
// first needed and owned by the form.
void TfrmDaduz_Requestaction::useConnection(AdoQuery* q)
{
    if (q->Connection())
        return;
    if (!ownAdo_)
        ownAdo_ = new AdoConnection(this, QStringLiteral("ADOConnection1"));
    q->setConnection(ownAdo_);
}

void TfrmDaduz_Requestaction::FormShow()
{
    // AfterOpen then loads the first thread, so nothing more is needed here.
    ADODataSet2->OpenWith(actionlog_sql::sql("items"));
}

void TfrmDaduz_Requestaction::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Returns the first column of the first row, or 0 for no row or a null, so that "max + 1" starts
// at 1 in an empty table. It opens and closes ADOQuery1 and must not be called while that query is
// still being read.
int TfrmDaduz_Requestaction::scalar(const QString& sql, const QVariantList& values)
{
    ADOQuery1->OpenWith(sql, values);
    const int v = ADOQuery1->IsEmpty() || ADOQuery1->Fields(0)->IsNull() ? 0 : ADOQuery1->Fields(0)->AsInteger();
    ADOQuery1->Close();
    return v;
}

// Guards three actions: ticking an item complete, deleting an item and deleting a follow-up. An
// issuer made only of spaces counts as none, which lets every user through.
bool TfrmDaduz_Requestaction::mayChange(const QString& issuer) const
{
    const QString user = CurrentUserId();
    return issuer.trimmed().isEmpty() || issuer == user || user == QLatin1String("ADMIN");
}

// Why the current user may not delete another user's row.
QString TfrmDaduz_Requestaction::notYours(const QString& what, const QString& issuer) const
{
    return QStringLiteral("This %1 is %2's: only %2 or ADMIN may delete it.").arg(what, issuer.trimmed());
}

// The thread of the current item, read again whenever the item changes.
void TfrmDaduz_Requestaction::reloadFollowUps()
{
    // Without a current item the query asks for seq 0. Numbers given by itemNewRecord start at 1,
    // so this serves as "no item" and still leaves the thread dataset open.
    const int seq = ADODataSet2->Active() && !ADODataSet2->IsEmpty()
                        ? ADODataSet2->FieldByName(QStringLiteral("seq"))->AsInteger()
                        : 0;
    ADODataSet1->OpenWith(actionlog_sql::sql("followUps"), {seq});
    followUpState();
}

// A completed item keeps its thread as it is.
void TfrmDaduz_Requestaction::followUpState()
{
    // No current item counts as open, which leaves both buttons enabled; BitBtn1Click and
    // BitBtn2Click therefore check for rows themselves.
    const bool open = !(ADODataSet2->Active() && !ADODataSet2->IsEmpty() && isTrue(*ADODataSet2, "act_cmp"));
    ui->BitBtn1->setEnabled(open);
    ui->BitBtn2->setEnabled(open);
    ui->cxGrid1DBTableView1->setReadOnly(!open);
}

// Fills the defaults as soon as the row is started, not when it is posted. The target date stays
// empty, and itemBeforePost refuses the row until it is set.
void TfrmDaduz_Requestaction::itemNewRecord()
{
    const QDate today = QDate::currentDate();
    ClientDataSet& d = *ADODataSet2;
    d.FieldByName(QStringLiteral("seq"))->setValue(scalar(actionlog_sql::sql("maxItem")) + 1);
    // The log counter runs within today's prefix: if the highest one found is 4 the new item gets
    // 5, and a prefix not used before starts at 1.
    const int counter = scalar(actionlog_sql::sql("maxLog"), {actionmail::logPrefix(today) + QStringLiteral("-%")}) + 1;
    d.FieldByName(QStringLiteral("act_log"))->setValue(actionmail::logNumber(today, counter));
    for (const char* f : {"act_internal", "act_external", "act_cmp"})
        d.FieldByName(QString::fromLatin1(f))->setValue(0);
    d.FieldByName(QStringLiteral("act_start"))->setValue(today);
    d.FieldByName(QStringLiteral("act_region"))->setValue(QStringLiteral("CN & CL"));
    // The issuer stored here is the one mayChange later compares with the current user.
    d.FieldByName(QStringLiteral("act_issue"))->setValue(CurrentUserId());
}

// Runs for every post of an item, including the one caused by leaving the grid and the one in
// saveFollowUps. The Abort exception stops the post, so the row is not written.
void TfrmDaduz_Requestaction::itemBeforePost()
{
    if (ADODataSet2->FieldByName(QStringLiteral("act_cmpdt"))->IsNull()) {
        ShowMessage(QStringLiteral("Target cmpl dd can not be blank!"));
        throw ClientDataSet::Abort{};
    }
}

void TfrmDaduz_Requestaction::BitBtn4Click() { FormKit::appendRow(*ui->DBGridEh2, *ADODataSet2, 1); }

// The item goes with its whole thread, or nothing goes.
void TfrmDaduz_Requestaction::BitBtn5Click()
{
    ClientDataSet& d = *ADODataSet2;
    if (!d.Active() || d.IsEmpty())
        return;
    if (!mayChange(str(d, "act_issue"))) {
        FormNote(this, notYours(QStringLiteral("action item"), str(d, "act_issue")));
        return;
    }
    if (!FormKit::confirmDelete(d, FormKit::Ask::OkCancelBox))
        return;
    // A new item has no stored row yet and no follow-ups either, since BitBtn1Click posts the item
    // before it adds one; cancelling is enough.
    if (d.State() == DataSetState::Insert) {
        d.Cancel();
        return;
    }
    const int seq = d.FieldByName(QStringLiteral("seq"))->AsInteger();
    // Drops a follow-up still being edited, which would otherwise belong to an item about to go.
    if (ADODataSet1->State() != DataSetState::Browse)
        ADODataSet1->Cancel();
    {
        // Follow-ups go first, then the item. An exception in either step skips commit(). The
        // block ends the transaction before the thread is read again, and both deletes fall under
        // it only while the two queries share a connection.
        DbTransaction tr(ADOQuery1->Connection()->database());
        ADOQuery1->ExecuteWith(actionlog_sql::sql("deleteFollowUps"), {seq});
        d.Delete();
        tr.commit();
    }
    reloadFollowUps();
}

void TfrmDaduz_Requestaction::BitBtn7Click()
{
    FormKit::post(*ADODataSet2);
    // Posting may have changed act_cmp, which decides whether the thread can be edited.
    followUpState();
}

// seq1 numbers follow-ups across all items, act_cnt within this item only. With a highest seq1 of
// 120 and two follow-ups counted 1 and 2 here, the new row gets 121 and 3.
void TfrmDaduz_Requestaction::followUpNewRecord()
{
    ClientDataSet& c = *ADODataSet1;
    const int seq = ADODataSet2->FieldByName(QStringLiteral("seq"))->AsInteger();
    c.FieldByName(QStringLiteral("seq1"))->setValue(scalar(actionlog_sql::sql("maxFollowUp")) + 1);
    c.FieldByName(QStringLiteral("act_cnt"))->setValue(scalar(actionlog_sql::sql("maxCount"), {seq}) + 1);
    c.FieldByName(QStringLiteral("seq"))->setValue(seq);
    c.FieldByName(QStringLiteral("act_date"))->setValue(QDateTime::currentDateTime());
    c.FieldByName(QStringLiteral("act_issue"))->setValue(CurrentUserId());
}

void TfrmDaduz_Requestaction::BitBtn1Click()
{
    if (!ADODataSet2->Active() || ADODataSet2->IsEmpty())
        return;
    // The item must be stored before a follow-up can refer to its seq; if posting it fails, for
    // example for want of a target date, no follow-up is started.
    if (ADODataSet2->State() != DataSetState::Browse && !FormKit::post(*ADODataSet2))
        return;
    FormKit::appendRow(*ui->cxGrid1DBTableView1, *ADODataSet1, 3);
}

void TfrmDaduz_Requestaction::BitBtn2Click()
{
    ClientDataSet& c = *ADODataSet1;
    if (!c.Active() || c.IsEmpty())
        return;
    if (!mayChange(str(c, "act_issue"))) {
        FormNote(this, notYours(QStringLiteral("follow-up"), str(c, "act_issue")));
        return;
    }
    if (!FormKit::confirmDelete(c, FormKit::Ask::OkCancelBox))
        return;
    // A row not yet posted is only dropped; a stored one is deleted from the data.
    if (c.State() == DataSetState::Insert)
        c.Cancel();
    else
        c.Delete();
}

// Posts the follow-up; an item without start takes it from its first follow-up.
void TfrmDaduz_Requestaction::saveFollowUps()
{
    FormKit::post(*ADODataSet1);
    ClientDataSet& d = *ADODataSet2;
    // Items made by itemNewRecord already have a start date and normally leave here; the rest
    // concerns items stored without one.
    if (!d.Active() || d.IsEmpty() || !d.FieldByName(QStringLiteral("act_start"))->IsNull())
        return;
    ADOQuery1->OpenWith(actionlog_sql::sql("firstFollowUp"), {d.FieldByName(QStringLiteral("seq"))->AsInteger()});
    if (ADOQuery1->IsEmpty()) {
        ADOQuery1->Close();
        return;
    }
    // Date and issuer are copied out before the query is closed. The issuer of the first follow-up
    // also replaces the item's own, and with it who may complete or delete the item.
    const QDate start = ADOQuery1->FieldByName(QStringLiteral("x1"))->AsDateTime().date();
    const QString issuer = ADOQuery1->FieldByName(QStringLiteral("x2"))->AsString();
    ADOQuery1->Close();
    // The item may already be in edit, in which case its other changes are posted together with
    // the start date.
    if (d.State() == DataSetState::Browse)
        d.Edit();
    d.FieldByName(QStringLiteral("act_start"))->setValue(start);
    d.FieldByName(QStringLiteral("act_issue"))->setValue(issuer);
    d.Post();
}

void TfrmDaduz_Requestaction::BitBtn3Click() { saveFollowUps(); }

// Builds the mail for the follow-up the thread stands on and shows it in the mail form; nothing is
// sent from here. Pending edits are posted first, and without a follow-up there is no mail.
void TfrmDaduz_Requestaction::BitBtn8Click()
{
    ClientDataSet& d = *ADODataSet2;
    ClientDataSet& c = *ADODataSet1;
    if (!d.Active() || d.IsEmpty())
        return;
    if (d.State() == DataSetState::Edit)
        d.Post();
    saveFollowUps();
    if (!c.Active() || c.IsEmpty())
        return;

    TfrmCAP_Mail* m = OpenRegistered<TfrmCAP_Mail>(QStringLiteral("TfrmCAP_Mail"));
    if (!m)
        return;
    // The text already in the field serves as the fallback when the site has no such setting.
    m->Edit1->setText(SiteSettings::instance().text(QStringLiteral("mail/cap_from"), m->Edit1->text()));

    const int seq = c.FieldByName(QStringLiteral("seq"))->AsInteger();
    const int seq1 = c.FieldByName(QStringLiteral("seq1"))->AsInteger();
    ADOQuery1->OpenWith(actionlog_sql::sql("recipients"), {seq, seq1});
    // With no recipients found, both address fields keep what the mail form holds.
    if (!ADOQuery1->IsEmpty()) {
        m->Edit3->setText(str(*ADOQuery1, "act_tolist"));
        m->Edit4->setText(str(*ADOQuery1, "act_cclist"));
    }

    // Taken once, since the subject and each block of the body repeat the same item data.
    actionmail::Item item{str(d, "act_log"), str(d, "act_item"), str(d, "act_subject"), str(d, "act_region"),
                          d.FieldByName(QStringLiteral("act_external"))->Value(),
                          d.FieldByName(QStringLiteral("act_cmpdt"))->AsDate()};
    // Reads either the thread or ADOQuery1, so the "earlier" statement must return the same four
    // columns as the thread.
    auto followUp = [](ClientDataSet& q) {
        return actionmail::FollowUp{str(q, "act_issue"), q.FieldByName(QStringLiteral("act_date"))->AsDateTime(),
                                    q.FieldByName(QStringLiteral("act_cnt"))->AsInteger(), str(q, "act_marks")};
    };
    const actionmail::FollowUp current = followUp(c);
    m->Edit5->setText(actionmail::subject(item, current));
    // The current follow-up comes first, then the earlier ones in the order their query returns
    // them.
    QStringList body = actionmail::block(item, current);
    ADOQuery1->OpenWith(actionlog_sql::sql("earlier"), {seq, seq1});
    for (ADOQuery1->First(); !ADOQuery1->Eof(); ADOQuery1->Next())
        body << actionmail::block(item, followUp(*ADOQuery1));
    ADOQuery1->Close();
    // Cleared first, as the lines below are appended and would otherwise follow any text already
    // there.
    m->Memo1->clear();
    for (const QString& line : body)
        m->Memo1->appendPlainText(line);
    m->Show();
    m->BringToFront();
}

void TfrmDaduz_Requestaction::ReasonButtonClick() { OpenActionReasons(*ADODataSet2); }
