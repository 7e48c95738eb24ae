// User administration: Change Password, Create New User, the re-hash and
// Rights Management, against the demo users.
#include "tests/admin/admin_fixture.h"

#include "app/admin/Tfrmmm.h"
#include "app/admin/Tfrmqxgl.h"
#include "app/admin/usersadmin.h"
#include "app/md5/md5.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace users_tests {

// Drives the password, user and rights administration through its real forms and functions and
// judges the outcome by reading tbluser back. A test signs on first, since the rights of the
// signed-on user decide what is allowed, then queues answers in MessageService or fills in a form,
// and finally compares the recorded messages and the stored columns. MessageService, SiteSettings
// and the form pointers frmmm and frmqxgl are shared state, so messages are cleared between steps
// and a form is closed and flushed before the next one is expected.
class UsersTest : public AdminTest {
protected:
    // The id is pasted into the SQL text, so pass plain upper-case ids without an apostrophe. This
    // column holds the digest.
    QString pwd(const QString& usr) { return scalar("select pwd from tbluser where usr='" + usr + "'").toString(); }
    // This column holds the plain-text password. A null reads as an empty text here, so comparing
    // with QString() accepts both null and ''.
    QString passwrd(const QString& usr) { return scalar("select passwrd from tbluser where usr='" + usr + "'").toString(); }
    // OpenForm fills the global frmmm as well as returning the form. The returned pointer must not
    // be used once the form has been closed and the events flushed; test frmmm instead.
    Tfrmmm* openChangePassword()
    {
        return OpenForm(frmmm, {FormOwner::Application, ShowAs::Normal, QRect(0, 0, 273, 260), true});
    }
};

} // namespace users_tests
using namespace users_tests;

TEST_F(UsersTest, ChangePasswordStoresOnlyTheDigest)
{
    signOn("PLANNER", "PLAN");
    ASSERT_TRUE(w->signedOn());
    Tfrmmm* f = openChangePassword();
    ASSERT_TRUE(f->subWindow());
    // The masked value is zero only if both flags are missing, so one button left on the window is
    // enough to fail.
    EXPECT_FALSE(f->subWindow()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(f->subWindow()->isVisible());
    // Typed in lower case: the edits turn it to upper case.
    QTest::keyClicks(ctl<UpperEdit>(f, "Edit1"), "plan");
    // Only the letters change in the edit: n3w'pw becomes N3W'PW, and that upper-case text is what
    // must be digested.
    QTest::keyClicks(ctl<UpperEdit>(f, "Edit2"), "n3w'pw");
    QTest::keyClicks(ctl<UpperEdit>(f, "Edit3"), "n3w'pw");
    EXPECT_EQ(ctl<UpperEdit>(f, "Edit1")->text(), QStringLiteral("PLAN"));
    f->BitBtn1Click();
    flush();
    // This stops the test if no message was recorded, because last() below needs one.
    ASSERT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Change succeed!"));
    EXPECT_EQ(MessageService::last().caption, QStringLiteral("Information"));
    EXPECT_EQ(pwd("PLANNER"), PasswordDigest("N3W'PW"));
    // The plain-text column must stay empty; filling it would undo the point of storing a digest.
    EXPECT_EQ(passwrd("PLANNER"), QString());
    EXPECT_FALSE(frmmm);   // closed after the change
    // Only PLANNER changed.
    EXPECT_EQ(pwd("ADMIN"), PasswordDigest("ADMIN"));
}

TEST_F(UsersTest, ChangePasswordRefusals)
{
    signOn("PLANNER", "PLAN");
    ASSERT_TRUE(w->signedOn());
    const QString before = pwd("PLANNER");
    // Precondition of the second case below: PLXY and PLAN share their first half, PL, and so
    // their digest. If the digest ever covers the whole text, this line fails before the case
    // loses its meaning.
    ASSERT_EQ(PasswordDigest("PLXY"), PasswordDigest("PLAN"));
    struct Case { const char* old; const char* pw; const char* again; const char* message; };
    // Each case breaks one rule only. The first two repeat the new password correctly, so just the
    // old one can be refused; the third has the right old password and differs in the repetition.
    const Case cases[] = {
        {"WRONG", "NEW1", "NEW1", "Old password is wrong!"},
        // Same stored digest as PLAN (only the first half is digested): still wrong.
        {"PLXY", "NEW1", "NEW1", "Old password is wrong!"},
        {"PLAN", "NEW1", "NEW2", "New password is not as same as confirmation!"},
    };
    for (const Case& c : cases) {
        // Without this the count of 1 below would include the message of the previous case.
        MessageService::clear();
        Tfrmmm* f = openChangePassword();
        ctl<UpperEdit>(f, "Edit1")->setText(c.old);
        ctl<UpperEdit>(f, "Edit2")->setText(c.pw);
        ctl<UpperEdit>(f, "Edit3")->setText(c.again);
        f->BitBtn1Click();
        ASSERT_EQ(MessageService::count(), 1);
        EXPECT_EQ(MessageService::last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(MessageService::last().caption, QStringLiteral("Warning"));
        EXPECT_TRUE(frmmm);   // stays open
        EXPECT_EQ(pwd("PLANNER"), before);
        // A refusal leaves the form open, so it is closed by hand; the next pass then starts with
        // a new form and empty edits.
        f->Close();
        flush();
    }
}

TEST_F(UsersTest, CreateNewUserWithTheDefaultPasswordSetting)
{
    signOn("ADMIN", "ADMIN");
    ASSERT_TRUE(w->signedOn());
    // Answers are taken in the order they were queued: first the id, then the department. The id
    // is trimmed and turned to upper case, so "  newbie " is stored as NEWBIE.
    MessageService::pushText(QStringLiteral("  newbie "));
    MessageService::pushText(QStringLiteral("QA"));
    CreateNewUser();
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Created new user, default password is \"846\"!"));
    EXPECT_EQ(pwd("NEWBIE"), PasswordDigest("846"));
    EXPECT_EQ(passwrd("NEWBIE"), QString());
    EXPECT_EQ(scalar("select dept from tbluser where usr='NEWBIE'").toString(), QStringLiteral("QA"));

    // Another site default; the new user signs on with it.
    SiteSettings::instance().setValue(QStringLiteral("users/default_password"), QStringLiteral("START9"));
    MessageService::clear();
    MessageService::pushText(QStringLiteral("second"));
    MessageService::pushText(std::nullopt);   // cancelled: empty department
    CreateNewUser();
    // The message quotes the setting and the next check compares the digest, so together they show
    // that the announced password is the stored one.
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Created new user, default password is \"START9\"!"));
    EXPECT_EQ(pwd("SECOND"), PasswordDigest("START9"));

    // An id that exists: the server refuses, no success message.
    MessageService::clear();
    MessageService::pushText(QStringLiteral("newbie"));
    MessageService::pushText(QStringLiteral("X"));
    // "newbie" becomes NEWBIE, which exists since the first call. The error reaches the caller as
    // an exception, and the department must still be QA, not X.
    EXPECT_THROW(CreateNewUser(), DataError);
    EXPECT_EQ(scalar("select count(*) from tbluser where usr='NEWBIE'").toInt(), 1);
    EXPECT_EQ(scalar("select dept from tbluser where usr='NEWBIE'").toString(), QStringLiteral("QA"));

    // Empty id: nothing happens.
    MessageService::clear();
    // Counted here, after NEWBIE and SECOND were added, so the comparison concerns the empty id
    // alone.
    const int users = scalar("select count(*) from tbluser").toInt();
    MessageService::pushText(QStringLiteral("   "));
    CreateNewUser();
    EXPECT_EQ(scalar("select count(*) from tbluser").toInt(), users);
}

TEST_F(UsersTest, CreateNewUserAndRehashNeedRightsManagement)
{
    const int users = scalar("select count(*) from tbluser").toInt();
    // Not signed on.
    openWindow();
    // The id is queued although a refusal is expected: if the check of the right were lost, the
    // user would be created and the count at the end would rise.
    MessageService::pushText(QStringLiteral("intruder"));
    CreateNewUser();
    // Signed on without r13.
    signOn("PLANNER", "PLAN");
    ASSERT_TRUE(w->signedOn());
    MessageService::clear();
    MessageService::pushText(QStringLiteral("intruder"));
    CreateNewUser();
    EXPECT_EQ(MessageService::last().text, QStringLiteral("You have no right!"));
    // Gives the re-hash something to do. SECRET still being there at the end proves that the
    // refusal came before any row was touched.
    exec("update tbluser set passwrd='SECRET' where usr='GUEST'");
    ClientDataSet ds;
    EXPECT_EQ(RehashAllUsers(ds), 0);
    EXPECT_EQ(MessageService::last().text, QStringLiteral("You have no right!"));
    EXPECT_EQ(scalar("select count(*) from tbluser").toInt(), users);
    EXPECT_EQ(passwrd("GUEST"), QStringLiteral("SECRET"));
}

TEST_F(UsersTest, RehashRepairsUsersWithAPlainTextPasswordAndClearsIt)
{
    signOn("ADMIN", "ADMIN");
    ASSERT_TRUE(w->signedOn());
    // Digests of two users without a plain-text password, kept to show that the re-hash passes
    // them by.
    const QString admin = pwd("ADMIN"), chen = pwd("CHEN");
    // The digest is spoilt as well, so the result can only come from passwrd. The lower-case
    // guest2 must be digested as GUEST2.
    exec("update tbluser set passwrd='guest2', pwd='written-otherwise' where usr='GUEST'");
    // The doubled apostrophe is SQL quoting; the stored text is PL'AN, which the re-hash has to
    // carry through unharmed.
    exec("update tbluser set passwrd='PL''AN' where usr='PLANNER'");
    Tfrmmm* f = openChangePassword();
    f->MD51->trigger();
    EXPECT_EQ(pwd("GUEST"), PasswordDigest("GUEST2"));
    EXPECT_EQ(pwd("PLANNER"), PasswordDigest("PL'AN"));
    // A comparison with null is not true in SQL, so a column cleared to null passes here just like
    // one cleared to ''.
    EXPECT_EQ(scalar("select count(*) from tbluser where passwrd<>''").toInt(), 0);
    // Users without a plain-text password keep their digest.
    EXPECT_EQ(pwd("ADMIN"), admin);
    EXPECT_EQ(pwd("CHEN"), chen);
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(UsersTest, RightsManagementEditsTheChosenUsersRights)
{
    signOn("ADMIN", "ADMIN");
    ASSERT_TRUE(w->signedOn());
    Tfrmqxgl* f = OpenForm(frmqxgl, {FormOwner::Application, ShowAs::Normal, QRect(0, 0, 449, 372), true});
    // The tests use four demo users: ADMIN, PLANNER, GUEST and CHEN.
    ASSERT_GE(ctl<QComboBox>(f, "ComboBox1")->count(), 4);
    EXPECT_TRUE(ctl<QComboBox>(f, "ComboBox1")->currentText().isEmpty());
    EXPECT_FALSE(f->Query1->Active());

    // The user typed in lower case.
    QTest::keyClicks(ctl<QComboBox>(f, "ComboBox1"), "planner");
    // Typing the id is enough to open the query; no button is pressed.
    ASSERT_TRUE(f->Query1->Active());
    EXPECT_EQ(f->Query1->FieldByName("usr")->AsString(), QStringLiteral("PLANNER"));
    // The starting state matters, because the clicks below toggle: r1 must be on and r13 off for
    // one right to be withdrawn and the other granted.
    EXPECT_TRUE(ctl<DBCheckBox>(f, "DBCheckBox1")->isChecked());
    EXPECT_FALSE(ctl<DBCheckBox>(f, "DBCheckBox13")->isChecked());

    ctl<DBCheckBox>(f, "DBCheckBox13")->click();
    ctl<DBCheckBox>(f, "DBCheckBox1")->click();
    f->BitBtn1Click();
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();
    EXPECT_EQ(scalar("select r13 from tbluser where usr='PLANNER'").toInt(), 1);
    EXPECT_EQ(scalar("select r1 from tbluser where usr='PLANNER'").toInt(), 0);
    // GUEST keeps 0, so the update was limited to the chosen user.
    EXPECT_EQ(scalar("select r13 from tbluser where usr='GUEST'").toInt(), 0);
    f->BitBtn2Click();
    flush();
    EXPECT_FALSE(frmqxgl);
}

TEST_F(UsersTest, RightsManagementFallsBackToItsOwnUpdateWhenTheProviderFails)
{
    signOn("ADMIN", "ADMIN");
    ASSERT_TRUE(w->signedOn());
    Tfrmqxgl* f = OpenForm(frmqxgl, {FormOwner::Application, ShowAs::Normal, QRect(0, 0, 449, 372), true});
    QTest::keyClicks(ctl<QComboBox>(f, "ComboBox1"), "CHEN");
    ASSERT_TRUE(f->Query1->Active());
    // Changed after the query was opened, so reading has already worked and only the writing
    // fails.
    f->Query1->UpdateTableName = QStringLiteral("no_such_table");   // the provider refuses every change
    ctl<DBCheckBox>(f, "DBCheckBox5")->click();
    f->BitBtn1Click();
    // The fall-back is silent: the user sees no trace of the provider's refusal.
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join("|").toStdString();
    EXPECT_EQ(scalar("select r5 from tbluser where usr='CHEN'").toInt(), 1);

    // A null right cannot be written by the fall-back: the error box, nothing written.
    exec("update tbluser set r14=null, r6=0 where usr='GUEST'");
    // Key clicks add to the text already there; without clearing, the box would hold CHENGUEST.
    ctl<QComboBox>(f, "ComboBox1")->lineEdit()->clear();
    QTest::keyClicks(ctl<QComboBox>(f, "ComboBox1"), "GUEST");
    // Set again after the query was opened for GUEST, so the case does not depend on the name
    // surviving the change of user.
    f->Query1->UpdateTableName = QStringLiteral("no_such_table");
    ctl<DBCheckBox>(f, "DBCheckBox6")->click();
    f->BitBtn1Click();
    ASSERT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    // The click turned r6 from 0 to 1 on the form. Still 0 in the table means that no part of the
    // row was written.
    EXPECT_EQ(scalar("select r6 from tbluser where usr='GUEST'").toInt(), 0);
}

TEST_F(UsersTest, HiddenKeysOfTheChangePasswordForm)
{
    signOn("ADMIN", "ADMIN");
    ASSERT_TRUE(w->signedOn());
    exec("update tbluser set passwrd='GUEST3' where usr='GUEST'");
    Tfrmmm* f = openChangePassword();
    UpperEdit* e = ctl<UpperEdit>(f, "Edit1");
    e->setFocus();
    // Ctrl+Alt+U on this form does nothing: no "Create New User" question.
    QTest::keyClick(e, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(MessageService::count(), 0);
    // Ctrl+Alt+M runs the re-hash.
    QTest::keyClick(e, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(pwd("GUEST"), PasswordDigest("GUEST3"));
    // Enter in the old-password edit moves to the new one.
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_TRUE(ctl<UpperEdit>(f, "Edit2")->hasFocus());
}

TEST_F(UsersTest, MainWindowItemsOpenTheAdministrationForms)
{
    signOn("ADMIN", "ADMIN");
    ASSERT_TRUE(w->signedOn());
    struct Item { const char* action; const char* form; const char* caption; };
    // The captions are compared as beginnings, so a title may go on after them. Two actions lead
    // to the same Tfrmlogging.
    const Item items[] = {
        {"N11", "Tfrmmm", "Change Password"},
        {"N12", "Tfrmqxgl", "Rights Management"},
        {"Logging1", "Tfrmlogging", "Logging Enquiry"},
        {"ViewLogging1", "Tfrmlogging", "Logging Enquiry"},
        {"N17", "Tfrmhelp", "Manual"},
        {"ENGCHNVERSION1", "Tfrmver_engchn", "Eng_Chn Mapping"},
    };
    for (const Item& it : items) {
        SCOPED_TRACE(it.action);
        QAction* a = w->action(QString::fromLatin1(it.action));
        ASSERT_TRUE(a);
        w->setFocus();
        a->trigger();
        TForm* form = FormRegistry::current(QString::fromLatin1(it.form));
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->windowTitle().startsWith(QString::fromUtf8(it.caption)));
        // Closing and flushing empties the registry entry. Otherwise ViewLogging1 would find the
        // form left by Logging1 and pass without opening anything.
        form->Close();
        flush();
        EXPECT_FALSE(FormRegistry::current(QString::fromLatin1(it.form)));
    }
}
