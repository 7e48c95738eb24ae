// The three send-mail dialogs, opened as their callers open them, filled,
// and sent to a real SMTP receiver on 127.0.0.1.
#include "tests/mail/smtpreceiver.h"

#include "app/mail/TfrmCAP_Mail.h"
#include "app/mail/TfrmDaduz_Mail.h"
#include "app/mail/Tfrmkesto_mail.h"
#include "tests/common/testdb.h"
#include "platform/data/adoconnection.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/messages.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace maildialog_tests {

// The full list of Message records is compared with this text, so a changed word or a second
// message fails those checks.
const QString kSent = QStringLiteral("Sent successfully, pls check your mail!");

// Fixture that puts settings, receiver and database link in place before a test opens a dialog.
// The dialogs sit in holders outside the fixture, such as frmCAP_Mail, so one left open would
// outlast its test if TearDown did not delete it. Outcomes are read from two sides: MessageService
// for what the user was told, rx for what the server received.
class MailDialogTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Records from an earlier test would otherwise be counted by recordsOf.
        MessageService::clear();
        // Has to exist before the settings below are written, because mail/port is read back from
        // the running receiver.
        rx = std::make_unique<SmtpReceiver>(opt);
        // The main window's ADO link (no SQL_CONN.udl: our maker database).
        ado = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
        AdoConnection::setDefaultConnection(ado.get());
        SiteSettings& s = SiteSettings::instance();
        s.setValue(QStringLiteral("mail/port"), rx->port());
        s.setValue(QStringLiteral("mail/cap_host"), QStringLiteral("127.0.0.1"));
        // The same opt configures the receiver, so by default each dialog logs in with an account
        // the receiver accepts. A test that wants a refusal changes the password box afterwards.
        s.setValue(QStringLiteral("mail/cap_password"), opt.password);
        s.setValue(QStringLiteral("mail/kesto_host"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("mail/kesto_from"), opt.user);
        s.setValue(QStringLiteral("mail/kesto_password"), opt.password);
        s.setValue(QStringLiteral("mail/daduz_host"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("mail/daduz_from"), opt.user);
        s.setValue(QStringLiteral("mail/daduz_password"), opt.password);
        // The receiver is a local relay without TLS.
        s.setValue(QStringLiteral("mail/allow_plain_login"), true);
    }
    void TearDown() override
    {
        // Frees dialogs the test left open. A holder whose dialog is already gone yields null, and
        // deleting null does nothing.
        for (QWidget* w : {static_cast<QWidget*>(frmCAP_Mail.get()), static_cast<QWidget*>(frmkesto_mail.get()),
                           static_cast<QWidget*>(frmDaduz_Mail.get())})
            delete w;
        // Dialogs closed during the test may still wait for deletion, so they are destroyed here
        // while the connection and receiver still exist.
        flushDeletes();
        // Cleared before ado is freed, so the default never points at a destroyed connection.
        AdoConnection::setDefaultConnection(nullptr);
        ado.reset();
        rx.reset();
        DbTest::TearDown();
    }
    // No event loop runs between the statements of a test, so a deleteLater() would stay pending.
    // Sending the DeferredDelete events by hand carries it out now; pointers to a closed dialog
    // are dangling afterwards.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Creates the file in the temporary folder and returns its full path. The QFile destructor
    // closes and flushes it on return, so the content is on disk before a dialog reads it.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString p = files.filePath(name);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return p;
    }
    // Texts of one kind of record, in the order they were recorded. Keeping kinds apart lets a
    // test demand one success message and no error, or the reverse.
    QStringList recordsOf(MessageRecord::Kind k)
    {
        QStringList out;
        for (const MessageRecord& r : MessageService::records())
            if (r.kind == k)
                out << r.text;
        return out;
    }

    // Left at its defaults here; user and password feed both the receiver and the settings.
    SmtpReceiver::Options opt;
    std::unique_ptr<SmtpReceiver> rx;
    std::unique_ptr<AdoConnection> ado;
    // The folder and its files are removed when the fixture is destroyed, which is after TearDown.
    QTemporaryDir files;
};

} // namespace maildialog_tests

using maildialog_tests::MailDialogTest;
using maildialog_tests::kSent;

TEST_F(MailDialogTest, CapMailFilledByItsCallerReachesTheListener)
{
    // The caller: create, set the sender and show; fill the rest and show again.
    TfrmCAP_Mail* f = CreateForm(frmCAP_Mail, FormOwner::None);
    f->Edit1->setText(opt.user);
    f->Show();
    EXPECT_EQ(f->ListBox1->count(), 5);                       // the address book, empty mails left out
    EXPECT_FALSE(f->ListBox1->isVisible());
    // The trailing commas leave empty pieces, which must not turn into recipients: the envelope
    // below holds just ann, bob and cy.
    f->Edit3->setText(QStringLiteral("ann@merovan.test,bob@merovan.test,,"));
    f->Edit4->setText(QStringLiteral("cy@merovan.test"));
    f->Edit5->setText(QStringLiteral("產能計劃行動記錄 Action log"));
    // appendPlainText adds to what is there, so without clearing, any preset text would end up in
    // the body compared below.
    f->Memo1->clear();
    f->Memo1->appendPlainText(QStringLiteral("第一行"));
    f->Memo1->appendPlainText(QStringLiteral("second line"));
    f->Show();
    EXPECT_EQ(f->ListBox1->count(), 5);                       // showing again runs nothing
    // Several attachments share one box, separated by commas. The second name is non-ASCII to
    // check that it survives the mail headers.
    f->Edit6->setText(writeFile("a.pdf", "%PDF-1.4 a") + "," + writeFile("產量.xlsx", "xlsx bytes"));
    EXPECT_EQ(f->Edit2->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f->Edit2->text(), opt.password);                // from merovan.ini
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Send Email"));
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);

    // The click runs the whole send before it returns, so the records and the received mail can be
    // checked straight away.
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);

    EXPECT_EQ(recordsOf(MessageRecord::Message), QStringList{kSent});
    EXPECT_TRUE(recordsOf(MessageRecord::Error).isEmpty());
    // From here on f is dangling; the remaining checks use the holder and the receiver.
    flushDeletes();
    EXPECT_FALSE(frmCAP_Mail.isOpen());                       // closed and freed

    const auto mails = rx->mails();
    // Must stop the test on failure, since mails[0] is indexed next.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].authUser, opt.user);
    // To and CC addresses share one envelope, To first.
    EXPECT_EQ(mails[0].rcptTo, (QStringList{"ann@merovan.test", "bob@merovan.test", "cy@merovan.test"}));
    const ParsedMail p = parseMail(mails[0].data);
    EXPECT_EQ(p.subject, QStringLiteral("產能計劃行動記錄 Action log"));
    EXPECT_EQ(p.from, opt.user);
    // Part 0 is the text, followed by the attachments in the order of the box.
    ASSERT_EQ(p.parts.size(), 3u);
    // The memo lines are joined with CRLF, with none after the last line.
    EXPECT_EQ(QString::fromUtf8(p.parts[0].body), QStringLiteral("第一行\r\nsecond line"));
    EXPECT_EQ(p.parts[1].fileName, QStringLiteral("a.pdf"));
    EXPECT_EQ(p.parts[2].fileName, QStringLiteral("產量.xlsx"));
    EXPECT_EQ(p.parts[2].body, QByteArray("xlsx bytes"));
}

TEST_F(MailDialogTest, RefusedLoginSaysSoAndNeverReportsSuccess)
{
    TfrmCAP_Mail* f = CreateForm(frmCAP_Mail, FormOwner::None);
    f->Show();
    f->Edit1->setText(opt.user);
    // Typed after Show, so it replaces the configured password that the dialog loads.
    f->Edit2->setText(QStringLiteral("not-the-password"));
    f->Edit3->setText(QStringLiteral("ann@merovan.test"));
    EXPECT_FALSE(f->BitBtn1Click());
    EXPECT_TRUE(recordsOf(MessageRecord::Message).isEmpty());
    const QStringList errors = recordsOf(MessageRecord::Error);
    ASSERT_EQ(errors.size(), 1);
    // The error text is shown to the user, so it must not repeat the password.
    EXPECT_FALSE(errors[0].contains(QStringLiteral("not-the-password")));
    // Exactly one failure also shows that the login is not retried.
    EXPECT_EQ(rx->loginFailures(), 1);
    EXPECT_TRUE(rx->mails().empty());
    flushDeletes();
    EXPECT_FALSE(frmCAP_Mail.isOpen());                       // closes on failure too
}

// Here the refusal comes from the client: the account is valid, but the connection would carry it
// in clear.
TEST_F(MailDialogTest, WithoutTlsThePasswordIsNotSentUnlessClearTextIsAllowed)
{
    // Off by default: a server offering no STARTTLS never receives the login.
    SiteSettings::instance().setValue(QStringLiteral("mail/allow_plain_login"), false);
    TfrmCAP_Mail* f = CreateForm(frmCAP_Mail, FormOwner::None);
    f->Show();
    f->Edit1->setText(opt.user);
    f->Edit3->setText(QStringLiteral("ann@merovan.test"));
    EXPECT_FALSE(f->BitBtn1Click());
    EXPECT_TRUE(recordsOf(MessageRecord::Message).isEmpty());
    const QStringList errors = recordsOf(MessageRecord::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("STARTTLS"))) << errors[0].toStdString();
    // Counts logins tried, not just those refused, so zero means that none was started.
    EXPECT_EQ(rx->authAttempts(), 0);
    EXPECT_TRUE(rx->mails().empty());
}

TEST_F(MailDialogTest, CapMailMissingAttachmentFailsTheSend)
{
    TfrmCAP_Mail* f = CreateForm(frmCAP_Mail, FormOwner::None);
    f->Show();
    f->Edit1->setText(opt.user);
    f->Edit3->setText(QStringLiteral("ann@merovan.test"));
    // The folder exists but this file was never written. This dialog gives up the whole mail,
    // whereas the Kesto dialog sends without the file.
    f->Edit6->setText(files.filePath("gone.pdf"));
    EXPECT_FALSE(f->BitBtn1Click());
    EXPECT_EQ(recordsOf(MessageRecord::Error).size(), 1);
    EXPECT_TRUE(recordsOf(MessageRecord::Message).isEmpty());
    EXPECT_TRUE(rx->mails().empty());
}

TEST_F(MailDialogTest, CapMailTakesTheHostFromTheMailServerTable)
{
    // Names under .invalid do not resolve, so a delivered mail proves that the table row took
    // precedence over the setting.
    SiteSettings::instance().setValue(QStringLiteral("mail/cap_host"), QStringLiteral("host.invalid"));
    // Inserted before the dialog is shown, because the host is expected to be in place right after
    // Show.
    execMaker(QStringLiteral("insert into tbl_daduz_mailserver (id, smtphost) values (1, '127.0.0.1')"));
    TfrmCAP_Mail* f = CreateForm(frmCAP_Mail, FormOwner::None);
    f->Edit1->setText(opt.user);
    f->Show();
    EXPECT_EQ(f->IdSMTP1.Host, QStringLiteral("127.0.0.1"));
    f->Edit3->setText(QStringLiteral("ann@merovan.test"));
    EXPECT_TRUE(f->BitBtn1Click());
    EXPECT_EQ(rx->mails().size(), 1u);
}

TEST_F(MailDialogTest, CapMailPicksAndCompletesAddresses)
{
    TfrmCAP_Mail* f = CreateForm(frmCAP_Mail, FormOwner::None);
    f->Show();
    // SpeedButton2 makes CC the target of the next picks and opens the list; Label7 tells the user
    // which box is being filled.
    QTest::mouseClick(f->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(f->Label7->text(), QStringLiteral("CC"));
    EXPECT_TRUE(f->ListBox1->isVisible());
    const auto items = f->ListBox1->findItems(QStringLiteral("pmc@merovan.example"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    f->ListBox1->setCurrentItem(items[0]);
    // Selecting the item does not fill the box; the click handler copies the current item into it.
    f->ListBox1Click();
    EXPECT_EQ(f->Edit4->text(), QStringLiteral("pmc@merovan.example,"));
    f->ListBox1Click();                                        // already there: unchanged
    EXPECT_EQ(f->Edit4->text(), QStringLiteral("pmc@merovan.example,"));

    struct Case { QString typed, expected; };
    const QList<Case> cases = {
        {"ann@merovan.test,pla", "ann@merovan.test,planner@merovan.example,"},
        {"chen", "chen.li@merovan.example,"},
        {"ann@merovan.test, nobody", "ann@merovan.test, nobody,"},
        {"o'brien%", "o'brien%,"},                              // a quote is only ever a value
        {"", ""},
    };
    for (const Case& c : cases) {
        f->Edit3->setText(c.typed);
        f->Edit3->setFocus();
        QTest::keyClick(f->Edit3, Qt::Key_Return);
        EXPECT_EQ(f->Edit3->text(), c.expected) << c.typed.toStdString();
    }
    // Had the quote reached the SQL as syntax, the lookup would have reported an error here.
    EXPECT_TRUE(recordsOf(MessageRecord::Error).isEmpty());
    // Completion just reads the address table; its six rows are still there after the quoted
    // input.
    EXPECT_EQ(scalarMaker(QStringLiteral("select count(*) from tbl_daduz_user")).toInt(), 6);
}

TEST_F(MailDialogTest, CapMailFileButtonAppendsPaths)
{
    TfrmCAP_Mail* f = CreateForm(frmCAP_Mail, FormOwner::None);
    f->Show();
    EXPECT_FALSE(f->Edit6->isVisible());                      // the attachment row is hidden here
    // Queues the answers for the file dialogs, used up one per call in this order; nullopt stands
    // for Cancel.
    MessageService::pushText(QStringLiteral("/tmp/a.pdf"));
    MessageService::pushText(QStringLiteral("/tmp/b.xlsx"));
    MessageService::pushText(std::nullopt);
    f->SpeedButton3Click();
    f->SpeedButton3Click();
    f->SpeedButton3Click();                                     // cancelled: unchanged
    // Joined with a comma between the paths and none at the end.
    EXPECT_EQ(f->Edit6->text(), QStringLiteral("/tmp/a.pdf,/tmp/b.xlsx"));
    // The filter is a chain of label and pattern pairs, all separated by bars.
    EXPECT_EQ(MessageService::records().first().filter,
              QStringLiteral("PDF files (*.pdf)|*.pdf|Excel files (*.xls)|*.xls|Excel files (*.xlsx)|*.xlsx|All files|*.*"));
}

TEST_F(MailDialogTest, KestoMailUsesItsAddressBookLimitsAndOneExistingFile)
{
    Tfrmkesto_mail* f = CreateForm(frmkesto_mail, FormOwner::None);
    // Filled before the first Show, so this also checks that opening the dialog keeps what the
    // caller entered.
    f->Edit5->setText(QStringLiteral("Kesto notepad K2026-001"));
    f->Memo1->setPlainText(QStringLiteral("備註"));
    f->Show();
    EXPECT_EQ(f->Edit1->text(), opt.user);                   // preset by the dialog
    EXPECT_EQ(f->ListBox1->count(), 3);
    // Makes the To box, Edit3, the target of the pick.
    f->SpeedButton1Click();
    f->ListBox1->setCurrentRow(0);
    const QString first = f->ListBox1->item(0)->text();
    f->ListBox1Click();
    EXPECT_EQ(f->Edit3->text(), first);                       // empty box: the address alone
    QString to = f->Edit3->text();
    // With the picked address this makes 13. The limit of 10 keeps the pick and u1 to u9; u10 to
    // u12 are dropped without an error.
    for (int i = 1; i <= 12; ++i)
        to += QStringLiteral(",u%1@merovan.test").arg(i);
    f->Edit3->setText(to);
    f->Edit6->setText(files.filePath("gone.pdf"));             // no longer there: sent without it
    EXPECT_TRUE(f->BitBtn1Click());
    ASSERT_EQ(rx->mails().size(), 1u);
    const ReceivedMail m = rx->mails()[0];
    EXPECT_EQ(m.rcptTo.size(), 10);                            // the 11th To address is dropped
    EXPECT_EQ(m.rcptTo.first(), first);
    const ParsedMail p = parseMail(m.data);
    // Just the text part: the missing file was skipped and success is still reported.
    EXPECT_EQ(p.parts.size(), 1u);
    EXPECT_EQ(recordsOf(MessageRecord::Message), QStringList{kSent});
}

TEST_F(MailDialogTest, KestoMailAttachesAnExistingFileAndJoinsPicks)
{
    Tfrmkesto_mail* f = CreateForm(frmkesto_mail, FormOwner::None);
    f->Show();
    f->Edit3->setText(QStringLiteral("boss@merovan.test"));
    f->SpeedButton2Click();
    f->ListBox1->setCurrentRow(1);
    f->Edit4->setText(QStringLiteral("x@merovan.test"));
    f->ListBox1Click();
    // The comma goes between the addresses and none follows, unlike the CAP dialog, which ends
    // each pick with one.
    EXPECT_EQ(f->Edit4->text(), QStringLiteral("x@merovan.test,") + f->ListBox1->item(1)->text());
    MessageService::pushText(writeFile("notice.pdf", "%PDF notice"));
    MessageService::pushText(writeFile("other.pdf", "%PDF other"));
    f->SpeedButton3Click();
    f->SpeedButton3Click();                                     // replaces the path
    // This dialog holds a single attachment, so the second choice overwrites the first instead of
    // being appended.
    EXPECT_TRUE(f->Edit6->text().endsWith(QLatin1String("other.pdf")));
    EXPECT_TRUE(f->BitBtn1Click());
    const ParsedMail p = parseMail(rx->mails().at(0).data);
    ASSERT_EQ(p.parts.size(), 2u);
    EXPECT_EQ(p.parts[1].fileName, QStringLiteral("other.pdf"));
    EXPECT_EQ(p.parts[1].body, QByteArray("%PDF other"));
}

TEST_F(MailDialogTest, DaduzMailPresetsItsAccountAndSendsTheCallersBoxes)
{
    TfrmDaduz_Mail* f = CreateForm(frmDaduz_Mail, FormOwner::None);
    // These members stay null in this dialog, so code working on its controls has to allow for
    // that.
    EXPECT_EQ(f->ListBox1, nullptr);                           // no address book
    EXPECT_EQ(f->SpeedButton1, nullptr);
    QString cc;
    // Two more than the 25 CC addresses this dialog takes, so c26 and c27 are dropped. The
    // trailing comma adds no recipient.
    for (int i = 1; i <= 27; ++i)
        cc += QStringLiteral("c%1@merovan.test,").arg(i);
    f->Edit3->setText(QStringLiteral("approver@merovan.test"));
    f->Edit4->setText(cc);
    f->Edit5->setText(QStringLiteral("空運申請 AF-0001 待批"));
    f->Memo1->setPlainText(QStringLiteral("請批核"));
    f->Show();
    // Sender, password and subject are fixed for the user; the test sets the subject as the caller
    // does, through setText.
    EXPECT_TRUE(f->Edit1->isReadOnly());
    EXPECT_TRUE(f->Edit2->isReadOnly());
    EXPECT_TRUE(f->Edit5->isReadOnly());
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("Comment: - "));
    EXPECT_EQ(f->width(), 717);
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(rx->mails().size(), 1u);
    EXPECT_EQ(rx->mails()[0].rcptTo.size(), 26);               // 1 To + 25 CC
    EXPECT_EQ(parseMail(rx->mails()[0].data).subject, QStringLiteral("空運申請 AF-0001 待批"));
    EXPECT_EQ(recordsOf(MessageRecord::Message), QStringList{kSent});
}

TEST_F(MailDialogTest, ExitClosesAndFreesTheDialog)
{
    TfrmCAP_Mail* f = CreateForm(frmCAP_Mail, FormOwner::None);
    f->Show();
    // BitBtn2 leaves without sending, but the dialog is freed just as after a send.
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    flushDeletes();
    EXPECT_FALSE(frmCAP_Mail.isOpen());
    EXPECT_TRUE(rx->mails().empty());
}

TEST_F(MailDialogTest, AddressBookFailureIsShownAndTheDialogStillOpens)
{
    // Must come before the dialog is opened, as the address book is loaded during Show.
    AdoConnection::setDefaultConnection(nullptr);             // no ADO link at all
    TfrmCAP_Mail* f = CreateForm(frmCAP_Mail, FormOwner::None);
    f->Show();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->ListBox1->count(), 0);
    // The failed load is reported once and leaves the list empty instead of stopping the dialog.
    EXPECT_EQ(recordsOf(MessageRecord::Error).size(), 1);
    // A failed completion leaves the box as typed.
    f->Edit3->setText(QStringLiteral("ann@merovan.test,pla"));
    QChar enter(13);
    f->Edit3KeyPress(enter);
    // Not even the closing comma is added, unlike a lookup that runs and finds nothing.
    EXPECT_EQ(f->Edit3->text(), QStringLiteral("ann@merovan.test,pla"));
    EXPECT_EQ(recordsOf(MessageRecord::Error).size(), 2);
    // Keys other than Enter do nothing.
    QChar a('a');
    f->Edit3KeyPress(a);
    EXPECT_EQ(recordsOf(MessageRecord::Error).size(), 2);
}
