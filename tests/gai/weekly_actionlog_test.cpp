// The GAI action log: its two modes, follow-up numbering, who may delete, the
// mail of a follow-up received by a listener, and the cause list.
#include "tests/gai/weekly_fixture.h"
#include "tests/mail/smtpreceiver.h"

#include "achievement/gai/TfrmGAI_AL_detail.h"
#include "achievement/gai/TfrmGAI_Reasons.h"
#include "achievement/gai/actionlogopen.h"
#include "achievement/ledger/ledgerwrite.h"
#include "app/appforms.h"
#include "app/mail/TfrmCAP_Mail.h"
#include "app/session/session.h"
#include "platform/data/adoconnection.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <iostream>

namespace {
using namespace weeklytest;

// The 850 day and 915 week of QN T098/1 of KB (action log on), causes 2.1/01
// (rseq 8), 2.1/03 (rseq 10) and 2.2/03 (rseq 15).
class ActionLogTest : public WeeklyTest {
protected:
    // Runs before each test. Order matters: the line, QN and day row come first, the two
    // procedures then create the cause rows of the 850 day and the 915 week, and the updates at
    // the end tick rows that must exist by then.
    void SetUp() override
    {
        WeeklyTest::SetUp();
        registerAppForms();
        line(QStringLiteral("T098"), QStringLiteral("KB"), QStringLiteral("K1"));
        qn("T098", 1, QStringLiteral("KB"));
        row(QStringLiteral("T098"), 1, {});
        alSwitch(QStringLiteral("KB"), QStringLiteral("1"));
        run("execute procedure sp_line_shjs_remarks_new_sp('T098', 1, :x1)", {kDay});
        run("execute procedure sp_merovan_e915gai_notepad('T098', 1, :x1, :x2)", {kWeek, kWeek.addDays(6)});
        // Two ticks give the 850 list two causes, 8 and 15. Cause 10 stays unticked so that the
        // cause list test can tick it and see the list grow to three.
        run("update line_shjs_remarks_new1 set chk=1 where pline='T098' and spe='SPE' and rseq in (8, 15)");
        // This date must survive the done tick on cause 8, and it returns as "03/10" in the mail's
        // first block.
        run("update line_shjs_remarks_new1 set target_cmpdt=:x1 where pline='T098' and spe='SPE' and rseq=15", {QDate(2026, 3, 10)});
        // One ticked cause in the week, so a 915 opening has cause 8 as its single row and tests
        // need not choose it.
        run("update tbl_e915_remarks1 set chk=1, dt1=:x1 where pline='T098' and rseq=8", {kDay});
    }
    // The mail form goes before the base class clears up; deleting a null pointer does nothing, so
    // tests that open no mail pass through here too. Flushing events lets pending deletions and
    // closings finish first.
    void TearDown() override
    {
        delete frmCAP_Mail.get();
        UiTestUtil::flushEvents();
        WeeklyTest::TearDown();
    }
    // A Monday. The week runs to kWeek plus 6, Sunday 8 March 2026, and kDay (3 March) lies within
    // it.
    static inline const QDate kWeek{2026, 3, 2};
    // Opens the log for one day and returns the global form pointer, read after the event flush.
    // An earlier form may be reused, so a pointer from a previous opening can be this same form,
    // now in another mode.
    TfrmGAI_Actionlog* open850()
    {
        OpenGaiActionLog({true, QStringLiteral("T098"), 1, kDay, QStringLiteral("KB"), QStringLiteral("K1"),
                          QStringLiteral("W1-C1-01")},
                         {});
        UiTestUtil::flushEvents();
        return frmGAI_Actionlog;
    }
    // Opens the log for the whole week instead of a day. The QN text differs from that of open850
    // ("QT098-1" against "W1-C1-01"), so a mail subject shows which opening it was built from.
    TfrmGAI_Actionlog* open915()
    {
        GaiActionLogWeek w;
        w.line = QStringLiteral("T098");
        w.seq = 1;
        w.first = kWeek;
        w.last = kWeek.addDays(6);
        w.plant = QStringLiteral("KB");
        w.workshop = QStringLiteral("K1");
        w.qn = QStringLiteral("QT098-1");
        OpenGaiActionLogWeek(w);
        UiTestUtil::flushEvents();
        return frmGAI_Actionlog;
    }
    // A follow-up of the current cause, typed and saved through the buttons.
    static void addFollowUp(TfrmGAI_Actionlog* f, const QString& text)
    {
        // The button puts Query5 into insert state. The helper fills in the text alone; numbers,
        // sender and time must come from the form.
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        // A failed ASSERT returns from this helper and not from the calling test, so the test goes
        // on and its later counts fail as well.
        ASSERT_EQ(f->Query5->State(), DataSetState::Insert);
        f->Query5->FieldByName("remarks")->setAsString(text);
        QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
    }
    static void chooseCause(DataGrid* g, ClientDataSet* q, int rseq)
    {
        // The dataset's row number is used directly as the grid's row, so the grid must show the
        // rows in dataset order. The click goes through the grid, so the form itself switches to
        // the follow-ups of that cause.
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->valueAt(r, q->FieldByName("rseq")->Index()).toInt() == rseq) {
                clickCell(g, r, "fl_e");
                return;
            }
        // A non-fatal failure: the test continues with whatever cause was current before.
        ADD_FAILURE() << "no cause " << rseq;
    }
    // Reads back every entry as {rseq, typ, a_seq, dseq} in dseq order. The type is stored as text
    // such as '850' and is cast so that the whole row compares as integers.
    static QList<QList<int>> entries()
    {
        QList<QList<int>> out;
        ClientDataSet q;
        q.OpenWith(QStringLiteral("select rseq, cast(typ as integer) as t, a_seq, dseq from tbl_gaiactionlog_detail order by dseq"));
        for (q.First(); !q.Eof(); q.Next())
            out << QList<int>{q.FieldByName("rseq")->AsInteger(), q.FieldByName("t")->AsInteger(), q.FieldByName("a_seq")->AsInteger(),
                              q.FieldByName("dseq")->AsInteger()};
        return out;
    }
};

// a_seq counts per cause and type; dseq over the whole table.
TEST_F(ActionLogTest, FollowUpsAreNumberedPerCauseAndTableWide)
{
    // Set before the form opens, because the saved entries are later counted by this sender.
    CurrentSession().userId = QStringLiteral("LEE");
    TfrmGAI_Actionlog* f = open850();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Query4->RecordCount(), 2);
    chooseCause(f->DBGridEh1, f->Query4, 8);
    addFollowUp(f, "A first");
    addFollowUp(f, "A second");
    chooseCause(f->DBGridEh1, f->Query4, 15);
    addFollowUp(f, "B first");
    TfrmGAI_Actionlog* w = open915();
    // The 915 opening must reuse the form that is already open, so f stays valid and is used for
    // both modes below.
    ASSERT_EQ(w, f);
    ASSERT_EQ(f->Query1->RecordCount(), 1);
    addFollowUp(f, "A as 915");
    // Causes 8, 8 and 15 in 850 mode take dseq 1, 2, 3, while a_seq runs 1, 2 and starts again at
    // 1 for cause 15. The 915 entry on cause 8 starts at a_seq 1 again because its type differs,
    // yet continues the table with dseq 4.
    EXPECT_EQ(entries(), (QList<QList<int>>{{8, 850, 1, 1}, {8, 850, 2, 2}, {15, 850, 1, 3}, {8, 915, 1, 4}}));
    EXPECT_EQ(count("select count(*) from tbl_gaiactionlog_detail where usr='LEE' and ddtm is not null"), 4);
    // an edit changes the text only
    const QVariant before = value("select ddtm from tbl_gaiactionlog_detail where dseq=4");
    // The entry just saved, dseq 4, is still current, so it is the one edited.
    f->Query5->Edit();
    f->Query5->FieldByName("remarks")->setAsString("A as 915, edited");
    QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
    EXPECT_EQ(value("select remarks from tbl_gaiactionlog_detail where dseq=4").toString(), "A as 915, edited");
    // Compared with the time read before the edit, so a save that stamped the entry anew would
    // fail here.
    EXPECT_EQ(value("select ddtm from tbl_gaiactionlog_detail where dseq=4"), before);
    EXPECT_EQ(count("select count(*) from tbl_gaiactionlog_detail"), 4);
    // an entry number taken meanwhile is refused, not doubled
    run("insert into tbl_gaiactionlog_detail (pline, seq, dt1, typ, rseq, dseq, a_seq, usr, remarks) "
        "values ('T099', 1, :x1, '850', 8, 5, 1, 'X', 'other')", {kDay});
    f->Query5->Append();
    // Forces the number 5 that the row of line T099 already holds. The clash is across lines,
    // which shows that dseq must be unique over the table and not per QN.
    f->Query5->FieldByName("dseq")->setValue(5);
    f->Query5->FieldByName("remarks")->setAsString("clash");
    // Emptied before the save, so the check at the end sees messages of this save alone.
    MessageService::clear();
    QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
    EXPECT_EQ(count("select count(*) from tbl_gaiactionlog_detail where dseq=5"), 1);
    EXPECT_EQ(value("select remarks from tbl_gaiactionlog_detail where dseq=5").toString(), "other");
    EXPECT_FALSE(MessageService::records().isEmpty());
}

// A reused form shows its new mode's page alone, with its buttons and columns enabled.
TEST_F(ActionLogTest, EveryOpeningAppliesItsModesPage)
{
    // Starts in 915 mode on purpose: the 850 opening below then has to undo that mode's page,
    // which a fresh form would not show. Tab 0 belongs to 850 and tab 1 to 915.
    TfrmGAI_Actionlog* f = open915();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->pgc1->isTabVisible(1));
    EXPECT_FALSE(f->pgc1->isTabVisible(0));
    EXPECT_TRUE(f->BitBtn1->isEnabled());
    open850();
    EXPECT_EQ(f->Label9->text(), "850GAI");
    EXPECT_EQ(f->pgc1->currentWidget(), f->ts1);
    EXPECT_TRUE(f->pgc1->isTabVisible(0));
    EXPECT_FALSE(f->pgc1->isTabVisible(1));
    for (QPushButton* b : {f->BitBtn1, f->BitBtn3, f->BitBtn5, f->BitBtn8}) EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(f->DBGridEh1->column(QStringLiteral("target_cmpdt")).readOnly());
    EXPECT_FALSE(f->DBGridEh1->column(QStringLiteral("cmp1")).readOnly());
    // the 850 done tick stamps the actual completion date and is written back
    chooseCause(f->DBGridEh1, f->Query4, 8);
    // RecNo counts from 1 and grid rows from 0, hence the minus one: the first record is clicked
    // in row 0.
    clickCell(f->DBGridEh1, f->Query4->RecNo() - 1, "cmp1");
    QTest::mouseClick(f->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    EXPECT_EQ(value("select act_cmpdt from line_shjs_remarks_new1 where pline='T098' and spe='SPE' and rseq=8").toDate(),
              QDate::currentDate());
    // Cause 15 was not touched, so writing back the grid must leave its target date as SetUp
    // stored it.
    EXPECT_EQ(value("select target_cmpdt from line_shjs_remarks_new1 where pline='T098' and spe='SPE' and rseq=15").toDate(),
              QDate(2026, 3, 10));
}

// The action log's cause grid and another client on its own connection: a
// cause row that client saved after the log was loaded is refused with the
// ledger row's message and shown as that client left it, never overwritten.
TEST_F(ActionLogTest, ACauseRowAnotherUserSavedMeanwhileIsRefusedAndReloaded)
{
    // The form loads its causes here, before the other client writes. This order makes its copy of
    // row 8 out of date.
    TfrmGAI_Actionlog* f = open850();
    ASSERT_TRUE(f);
    chooseCause(f->DBGridEh1, f->Query4, 8);
    {
        // The handles live in a block of their own because Qt wants no QSqlDatabase or QSqlQuery
        // left on a connection when removeDatabase is called for it after the block.
        QSqlDatabase other = Databases::openExtra(Databases::schedulingConfig(), QStringLiteral("actionlog_other"));
        ASSERT_TRUE(other.isOpen());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("update line_shjs_remarks_new1 set oth = 'saved by A' "
                                          "where pline = 'T098' and spe = 'SPE' and rseq = 8")));
        // Committed before the form saves, so that the form's own connection meets the changed
        // row.
        other.commit();
        q.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("actionlog_other"));
    MessageService::clear();
    clickCell(f->DBGridEh1, f->Query4->RecNo() - 1, "cmp1");
    QTest::mouseClick(f->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    // One message for one refused row. The other client's text must still be stored, and cmp1 must
    // still be 0, so nothing of the refused tick got through.
    EXPECT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().text, LedgerChangedText());
    EXPECT_EQ(value("select oth from line_shjs_remarks_new1 where pline='T098' and spe='SPE' and rseq=8").toString(), "saved by A");
    EXPECT_EQ(value("select cmp1 from line_shjs_remarks_new1 where pline='T098' and spe='SPE' and rseq=8").toInt(), 0);
    // Finds the row again by its key, since the reload may have moved the current record.
    ASSERT_TRUE(f->Query4->Locate(QStringLiteral("rseq"), 8));
    EXPECT_EQ(f->Query4->FieldByName(QStringLiteral("oth"))->AsString(), "saved by A");
    // the row as reloaded saves
    clickCell(f->DBGridEh1, f->Query4->RecNo() - 1, "cmp1");
    // The form now holds the row as stored, including the other client's text, so the same tick is
    // accepted and that text is kept.
    QTest::mouseClick(f->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    EXPECT_EQ(value("select cmp1 from line_shjs_remarks_new1 where pline='T098' and spe='SPE' and rseq=8").toInt(), 1);
    EXPECT_EQ(value("select oth from line_shjs_remarks_new1 where pline='T098' and spe='SPE' and rseq=8").toString(), "saved by A");
}

// Delete: the sender, anyone on an entry without one, or ADMIN; others' entries stay silently.
TEST_F(ActionLogTest, DeleteKeepsThePartsRule)
{
    // Each case gives the sender of entry 2 and the user who tries to delete it. "CHEN" against
    // "LEE" is the one pairing that must fail; an empty sender leaves the entry open to LEE.
    const struct {
        const char* what;
        const char* sender;
        const char* me;
        bool deleted;
    } cases[] = {{"own", "LEE", "LEE", true}, {"another's", "CHEN", "LEE", false}, {"as ADMIN", "CHEN", "ADMIN", true},
                 {"no sender", "", "LEE", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database, so the entries of the previous case are cleared first.
        run("delete from tbl_gaiactionlog_detail");
        // Entries 1 and 3 belong to ZED, and just the middle one carries the sender of the case. A
        // delete that hit a neighbour would therefore change the counts below.
        for (int i = 1; i <= 3; ++i)
            run("insert into tbl_gaiactionlog_detail (pline, seq, dt1, typ, rseq, dseq, a_seq, usr, remarks, ddtm) "
                "values ('T098', 1, :x1, '850', 8, :x2, :x2, :x3, 'x', :x4)",
                {kDay, i, i == 2 ? QString::fromLatin1(c.sender) : QStringLiteral("ZED"), QDateTime(kDay, QTime(9, i))});
        // the same numbers on another day of the cause stay whatever happens
        run("insert into tbl_gaiactionlog_detail (pline, seq, dt1, typ, rseq, dseq, a_seq, usr) "
            "values ('T098', 1, :x1, '850', 8, 9, 2, 'ZED')", {kDay.addDays(1)});
        CurrentSession().userId = QString::fromLatin1(c.me);
        TfrmGAI_Actionlog* f = open850();
        ASSERT_TRUE(f);
        chooseCause(f->DBGridEh1, f->Query4, 8);
        // Three and not four: entry 9 lies on the next day and must not be listed under this one.
        ASSERT_EQ(f->Query5->RecordCount(), 3);
        // Grid rows count from 0, so row 1 is the entry with dseq 2.
        clickCell(f->DBGridEh3, 1, "remarks");
        MessageService::clear();
        // The answer must be queued before the click, because the delete asks for confirmation
        // while the click is being handled.
        MessageService::pushAnswer(mrOk);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        EXPECT_EQ(count("select count(*) from tbl_gaiactionlog_detail where dseq=2"), c.deleted ? 0 : 1);
        EXPECT_EQ(f->Query5->RecordCount(), c.deleted ? 2 : 3);
        // The confirmation is the one message recorded. Where deleting is not allowed there is not
        // even a question, so the count is 0.
        EXPECT_EQ(MessageService::records().size(), c.deleted ? 1 : 0);
        // Entries 1, 3 and 9 must remain. Entry 9 shares line, QN, type, cause and a_seq 2 with
        // the deleted one and differs in day and dseq, so a delete by cause and a_seq alone would
        // be caught.
        EXPECT_EQ(count("select count(*) from tbl_gaiactionlog_detail where dseq in (1, 3, 9) and a_seq in (1, 2, 3)"), 3);
        // Closes the log so that the next case opens a new one under its own user.
        UiTestUtil::closeAllForms();
        UiTestUtil::flushEvents();
    }
}

// The mail of the second follow-up of 2.2/03: subject, the current block with
// sender and time, the first block with cause and target; received by the listener.
TEST_F(ActionLogTest, SendMailOfTheSecondFollowUpReachesTheListener)
{
    SmtpReceiver::Options opt;
    SmtpReceiver rx(opt);
    AdoConnection ado(nullptr, QStringLiteral("ADOConnection1"));
    // The default connection points to a local object, so it is reset to null at the end of the
    // test, before ado goes out of scope.
    AdoConnection::setDefaultConnection(&ado);
    SiteSettings& s = SiteSettings::instance();
    // The settings send the form's mail to the local receiver: its port, and the user and password
    // it was set up with.
    s.setValue(QStringLiteral("mail/port"), rx.port());
    s.setValue(QStringLiteral("mail/cap_host"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("mail/cap_password"), opt.password);
    s.setValue(QStringLiteral("mail/allow_plain_login"), true);
    s.setValue(QStringLiteral("mail/gai_from"), opt.user);
    run("insert into tbl_gaiactionlog_detail (pline, seq, dt1, typ, rseq, dseq, a_seq, usr, remarks, ddtm) "
        "values ('T098', 1, :x1, '850', 15, 1, 1, 'CHEN', 'Two operators on leave.', :x2)",
        {kDay, QDateTime(kDay, QTime(9, 15))});
    run("insert into tbl_gaiactionlog_detail (pline, seq, dt1, typ, rseq, dseq, a_seq, usr, remarks, ddtm) "
        "values ('T098', 1, :x1, '850', 15, 2, 2, 'LEE', :x2, :x3)",
        {kDay, QString::fromUtf8("Floaters moved in.\n已安排浮員"), QDateTime(kDay.addDays(1), QTime(14, 5))});
    TfrmGAI_Actionlog* f = open850();
    ASSERT_TRUE(f);
    chooseCause(f->DBGridEh1, f->Query4, 15);
    ASSERT_EQ(f->Query5->RecordCount(), 2);
    // Selects the second entry, so the mail is built for it and the first follow-up is added below
    // as the origin.
    clickCell(f->DBGridEh3, 1, "remarks");
    QTest::mouseClick(f->BitBtn8, Qt::LeftButton);
    TfrmCAP_Mail* m = frmCAP_Mail;
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->Edit1->text(), opt.user);
    // Cause 2.2/03 is printed with its two parts joined, as 2.203. The QN text is the one open850
    // passed in.
    EXPECT_EQ(m->Edit5->text(), "850 GAI | KB T098 | QN#:W1-C1-01 | Style#:ST-1 | Clr cde:07 | Cause Cat.:2.203");
    // The current entry comes first, then the first follow-up, each closed by a rule of 50 equal
    // signs. Cause and target date stand in the first follow-up's block alone. LEE's time is kDay
    // plus one, 03/04; CHEN's is kDay, 03/03. A line break in the text gives a line of its own.
    const QStringList expected = {
        QString::fromUtf8("【Sender】:           LEE"),
        QString::fromUtf8("【dd/time】:             03/04 14:05"),
        QString::fromUtf8("【Follow up seq.#】:   2"),
        QString::fromUtf8("【Follow up content (in seq.)】: "),
        "Floaters moved in.",
        QString::fromUtf8("已安排浮員"),
        QString(50, '='),
        QString::fromUtf8("【Sender】:           CHEN"),
        QString::fromUtf8("【dd/time】:             03/03 09:15"),
        QString::fromUtf8("【Follow up seq.#】:   1"),
        QString::fromUtf8("【Cause Cat.】:   2.203 | On leave | 請假"),
        QString::fromUtf8("【Target cmpl date】: 03/10"),
        QString::fromUtf8("【Follow up content (in seq.)】: "),
        "Two operators on leave.",
        QString(50, '='),
    };
    EXPECT_EQ(m->Memo1->toPlainText().split('\n'), expected);
    m->Edit3->setText(QStringLiteral("kb.ie@merovan.test"));
    QTest::mouseClick(m->BitBtn1, Qt::LeftButton);
    // Read straight after the click, so the mail must have been delivered by the time the button's
    // handler returns.
    const auto mails = rx.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].rcptTo, QStringList{"kb.ie@merovan.test"});
    const QString data = QString::fromUtf8(mails[0].data);
    EXPECT_TRUE(data.contains(QStringLiteral("Subject: 850 GAI | KB T098 |")));
    // the body as sent, UTF-8
    const qsizetype at = mails[0].data.indexOf("base64\r\n\r\n");
    ASSERT_GE(at, 0);
    // The marker is 10 bytes long, 6 for "base64" and 4 for the two line ends, so the body starts
    // at at + 10 and runs to the next part boundary. With the marker at 500 and the boundary at
    // 900, this takes 390 bytes from 510.
    const QByteArray b64 = mails[0].data.mid(at + 10, mails[0].data.indexOf("\r\n--", at) - at - 10);
    // The encoded text is wrapped, so its line ends are removed before decoding. The decoded body
    // uses CRLF where the memo has plain line feeds, and must give the same lines.
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(QByteArray(b64).replace("\r\n", ""))).split(QStringLiteral("\r\n")), expected);
    std::cout << "[ subject ] " << m->Edit5->text().toStdString() << "\n[ received ]\n" << mails[0].data.left(1600).toStdString()
              << std::endl;
    AdoConnection::setDefaultConnection(nullptr);
}

// A first block without target date prints the label alone; no current entry: no mail.
TEST_F(ActionLogTest, FirstBlockWithoutTargetAndNoEntryMeansNoMail)
{
    // Cause 8 is the week's single ticked cause, so this entry is current as soon as the 915 log
    // opens.
    run("insert into tbl_gaiactionlog_detail (pline, seq, dt1, typ, rseq, dseq, a_seq, usr, remarks, ddtm) "
        "values ('T098', 1, :x1, '915', 8, 1, 1, 'LEE', 'x', :x2)", {kDay, QDateTime(kDay, QTime(8, 0))});
    AdoConnection ado(nullptr, QStringLiteral("ADOConnection1"));
    AdoConnection::setDefaultConnection(&ado);
    TfrmGAI_Actionlog* f = open915();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Query5->RecordCount(), 1);
    QTest::mouseClick(f->BitBtn8, Qt::LeftButton);
    ASSERT_TRUE(frmCAP_Mail);
    EXPECT_TRUE(frmCAP_Mail->Edit5->text().startsWith("915 GAI | KB T098 | QN#:QT098-1"));
    // SetUp sets no target date on the week's causes, so the label must stand alone with its
    // trailing blank.
    EXPECT_TRUE(frmCAP_Mail->Memo1->toPlainText().split('\n').contains(QString::fromUtf8("【Target cmpl date】: ")));
    // Removed here so that the last check can tell whether the second click opened a new mail
    // form.
    delete frmCAP_Mail.get();
    UiTestUtil::flushEvents();
    // a cause without entries
    run("update tbl_e915_remarks1 set chk=1, dt1=:x1 where pline='T098' and rseq=9", {kDay});
    // Opened again so that the list takes in cause 9, ticked just before in the table.
    open915();
    chooseCause(f->DBGridEh2, f->Query1, 9);
    EXPECT_EQ(f->Query5->RecordCount(), 0);
    QTest::mouseClick(f->BitBtn8, Qt::LeftButton);
    EXPECT_FALSE(frmCAP_Mail.isOpen());
    AdoConnection::setDefaultConnection(nullptr);
}

// The cause list of the 850 day: A and C ticked and OK write the class of the
// action log's day and reload its causes; of the 915 week: the tick takes the log's date.
TEST_F(ActionLogTest, CauseListWritesTheClassOfTheListedDay)
{
    // another day's checklist of the QN must keep its class
    run("insert into line_shjs_remarks1_sp (pline, seq, dt1, b03) values ('T098', 1, :x1, 1)", {kDay.addDays(-1)});
    TfrmGAI_Actionlog* f = open850();
    ASSERT_TRUE(f);
    chooseCause(f->DBGridEh1, f->Query4, 15);
    dblClickCell(f->DBGridEh1, f->Query4->RecNo() - 1, "fl_e");
    TfrmGAI_Reasons* r = frmGAI_Reasons;
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->pnlStatus->isVisible());
    EXPECT_EQ(r->Query4->RecordCount(), 31);
    // Clicks 6 pixels from the left edge, on the box itself. The middle of a wide check box can
    // lie beyond its text, where Qt ignores the click.
    QTest::mouseClick(r->chkb01, Qt::LeftButton, {}, QPoint(6, r->chkb01->height() / 2));
    QTest::mouseClick(r->chkb02, Qt::LeftButton, {}, QPoint(6, r->chkb02->height() / 2));
    // tick cause rseq 10 (row 2) and OK
    clickCell(r->DBGridEh1, 2, "chk");
    QTest::mouseClick(r->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmGAI_Reasons.isOpen());
    // Reads the four class flags of one day, so the listed day and the day before can be compared
    // in the same way.
    auto cls = [](const QDate& d) {
        ClientDataSet q;
        q.OpenWith(QStringLiteral("select b01, b02, b03, b04 from line_shjs_remarks1_sp where pline='T098' and seq=1 and dt1=:x1"), {d});
        return QList<int>{q.FieldByName("b01")->AsInteger(), q.FieldByName("b02")->AsInteger(), q.FieldByName("b03")->AsInteger(),
                          q.FieldByName("b04")->AsInteger()};
    };
    EXPECT_EQ(cls(kDay), (QList<int>{1, 1, 0, 0}));
    // A write keyed by line and QN without the day would have changed this row too.
    EXPECT_EQ(cls(kDay.addDays(-1)), (QList<int>{0, 0, 1, 0}));
    EXPECT_EQ(f->Query4->RecordCount(), 3);   // reloaded with the new tick
    std::cout << "[ cause list ] day " << kDay.toString(Qt::ISODate).toStdString() << " b01..b04 1 1 0 0; previous day 0 0 1 0"
              << std::endl;

    // 915: a tick takes the action log's date
    TfrmGAI_Actionlog* w = open915();
    // Differs from kDay, so the date stamped by the tick can only have come from this box.
    w->DateEdit1->setDate2(QDate(2026, 3, 4));
    dblClickCell(w->DBGridEh2, 0, "fl_e");
    r = frmGAI_Reasons;
    ASSERT_TRUE(r);
    // The class boxes belong to the 850 day and are hidden for a week.
    EXPECT_FALSE(r->pnlStatus->isVisible());
    // Row r holds rseq 8 + r here, so row 3 is rseq 11, just as row 2 was rseq 10 above.
    clickCell(r->DBGridEh1, 3, "chk");   // rseq 11
    QTest::mouseClick(r->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(value("select dt1 from tbl_e915_remarks1 where pline='T098' and rseq=11").toDate(), QDate(2026, 3, 4));
    // Cause 8 from SetUp and the newly ticked cause 11.
    EXPECT_EQ(w->Query1->RecordCount(), 2);
}

// "View details": the entry's text in the memo form; its Save saves the entry and closes.
TEST_F(ActionLogTest, ViewDetailsEditsTheEntrysText)
{
    run("insert into tbl_gaiactionlog_detail (pline, seq, dt1, typ, rseq, dseq, a_seq, usr, remarks, ddtm) "
        "values ('T098', 1, :x1, '850', 8, 1, 1, 'LEE', 'short', :x2)", {kDay, QDateTime(kDay, QTime(8, 0))});
    TfrmGAI_Actionlog* f = open850();
    ASSERT_TRUE(f);
    chooseCause(f->DBGridEh1, f->Query4, 8);
    ASSERT_EQ(f->Query5->RecordCount(), 1);
    // Presses the button inside the dseq cell of the first entry, which opens the memo form on
    // that entry.
    f->DBGridEh3->pressEditButton(0, colOf(f->DBGridEh3, "dseq"));
    UiTestUtil::flushEvents();
    ASSERT_TRUE(frmGAI_AL_detail);
    QPlainTextEdit* memo = frmGAI_AL_detail->findChild<QPlainTextEdit*>("DBMemo1");
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->toPlainText(), "short");
    memo->setFocus();
    // Ctrl+End moves the cursor behind the existing text; without it the typed words could land in
    // front of "short".
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, QStringLiteral(", then longer"));
    QTest::mouseClick(frmGAI_AL_detail->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    EXPECT_FALSE(frmGAI_AL_detail.isOpen());
    EXPECT_EQ(value("select remarks from tbl_gaiactionlog_detail where dseq=1").toString(), "short, then longer");
    // Editing the text must leave the entry's sender as it was.
    EXPECT_EQ(value("select usr from tbl_gaiactionlog_detail where dseq=1").toString(), "LEE");
}

} // namespace
