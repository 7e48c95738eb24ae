/*
 * Drives the main window through sign-on and sign-off and checks what depends on them: menus,
 * rights, the session record, the usage log, captions, new users and the server address. Except
 * for the last test, which builds Tfrmmain directly, each test opens the window through the
 * fixture, and rows or files it needs at startup are prepared before that. Results are read from
 * three sides that must agree: the window's controls, the session and rights functions, and the
 * database tables. MessageService records the messages shown and hands out queued answers, so it
 * is cleared wherever a later count or prompt must not see earlier entries.
 */
#include "tests/main/mainwindow_fixture.h"

#include "app/md5/md5.h"
#include "app/rights/rights.h"
#include "app/session/session.h"
#include "app/usagelog/usagelog.h"
#include "app/language/silang.h"

#include <QClipboard>
#include <QLineEdit>
#include <QSpinBox>

TEST_F(MainWindowTest, StartsSignedOffWithUserListAndNoUsableMenus)
{
    openWindow();
    EXPECT_FALSE(w->signedOn());
    EXPECT_TRUE(w->GroupBox1->isVisible());
    EXPECT_FALSE(w->tbar1->isVisible());
    for (const char* m : {"N1", "N6", "N10", "DailyOperation1"})
        EXPECT_FALSE(menuShown(m)) << m;
    // findText compares whole texts with case by default, so this also proves that the ids are
    // listed in upper case, and that before anyone has signed on.
    EXPECT_GE(w->ComboBox1->findText(QStringLiteral("ADMIN")), 0);
    EXPECT_GE(w->ComboBox1->findText(QStringLiteral("GUEST")), 0);
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("English"));
    EXPECT_EQ(w->Memo2->toPlainText().trimmed(), QStringLiteral("/opt/quorin/platformhost"));
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Merovan")));
    // A message of any kind during startup fails the test; the texts are joined only to show which
    // one it was.
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(w->QuorinService != nullptr);
}

TEST_F(MainWindowTest, AdministratorSignsOnTypedInLowerCase)
{
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("ADMIN"));
    // Id and password are typed as "admin" but must match as "ADMIN": both are turned to upper
    // case before they are compared, which is why the digest below is that of the upper-case text.
    ASSERT_TRUE(w->signedOn()) << MessageService::texts().join(QStringLiteral(" | ")).toStdString();
    // The password is kept only as digests, in no edit of the window.
    EXPECT_EQ(w->SignOnDigest(), PasswordDigest(QStringLiteral("ADMIN")));
    // The search goes through all levels, so the line edits inside combo and spin boxes are
    // covered as well.
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
        if (e != w->ComboBox1->lineEdit()) {  // the user id, here the same text
            EXPECT_FALSE(e->text().contains(QStringLiteral("ADMIN"), Qt::CaseInsensitive)) << e->objectName().toStdString();
        }
    }
    EXPECT_TRUE(w->IsSignOnPassword(QStringLiteral("ADMIN")));
    EXPECT_FALSE(w->IsSignOnPassword(QStringLiteral("ADMXX")));
    EXPECT_FALSE(w->GroupBox1->isVisible());
    EXPECT_TRUE(w->tbar1->isVisible());
    for (const char* m : {"N1", "N6", "N10"}) {
        EXPECT_TRUE(menuShown(m)) << m;
        EXPECT_TRUE(menuEnabled(m)) << m;
    }
    // These three stay hidden even for an administrator who is signed on, unlike the menus above.
    EXPECT_FALSE(menuShown("DailyOperation1"));
    EXPECT_FALSE(act("tbn01")->isVisible());
    EXPECT_FALSE(act("tbn03")->isVisible());
    // Index 0 goes with reports that are not in Chinese; the user "chen" further down gets index
    // 1.
    EXPECT_EQ(w->eng_chn01->ItemIndex(), 0);
    // Session 1 on an empty log, its sign-on line and the authority record.
    EXPECT_EQ(w->SpinEdit1->value(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tbl_logging where seq=1 and usr='ADMIN'")).toInt(), 1);
    EXPECT_EQ(scalarMaker(QStringLiteral("select count(*) from sysuseinfo where menuid='Merovan - Sign On' and userid='ADMIN'")).toInt(), 1);
    // The signed-on user's row stays in ClientDataSet1.
    EXPECT_EQ(w->ClientDataSet1->FieldByName(QStringLiteral("usr"))->AsString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(CurrentUserId(), QStringLiteral("ADMIN"));
    EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(MainWindowTest, WrongPasswordUnknownUserAndLowerCaseRowAreRefused)
{
    // A row whose id holds lower-case letters can never sign on.
    exec(QStringLiteral("insert into tbluser(usr,passwrd,pwd) values('lower','','%1')").arg(PasswordDigest(QStringLiteral("LOW"))));
    openWindow();
    struct Case { const char* user; const char* password; };
    // A known user with a wrong password, an unknown user, and a row that cannot be reached:
    // "lower" is looked up as "LOWER", which the stored id does not equal. All three get the same
    // message, so it does not tell which part was wrong.
    for (const Case& c : {Case{"admin", "wrong"}, Case{"nobody", "admin"}, Case{"lower", "low"}}) {
        // Drops the message of the previous case, since exactly one is expected for each.
        MessageService::clear();
        signOn(QString::fromLatin1(c.user), QString::fromLatin1(c.password));
        EXPECT_FALSE(w->signedOn()) << c.user;
        ASSERT_EQ(MessageService::count(), 1) << c.user;
        EXPECT_EQ(MessageService::last().text, QStringLiteral("Wrong User!"));
        EXPECT_EQ(MessageService::last().caption, QStringLiteral("Warning"));
        EXPECT_EQ(MessageService::last().icon, QStringLiteral("warning"));
        EXPECT_TRUE(w->GroupBox1->isVisible());
        EXPECT_FALSE(menuShown("N1"));
    }
    // Counts the whole table: a refused attempt must leave no sign-on record under any id.
    EXPECT_EQ(scalarMaker(QStringLiteral("select count(*) from sysuseinfo")).toInt(), 0);
}

TEST_F(MainWindowTest, EmptyUserIdDoesNothing)
{
    openWindow();
    // Only the password is typed. With no user id the button does nothing at all, not even show
    // the "Wrong User!" message.
    QTest::keyClicks(w->Edit1, QStringLiteral("admin"));
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(w->signedOn());
    EXPECT_EQ(MessageService::count(), 0);
}

TEST_F(MainWindowTest, EnterInPasswordSignsOnOnce)
{
    openWindow();
    QTest::keyClicks(w->ComboBox1, QStringLiteral("admin"));
    QTest::keyClicks(w->Edit1, QStringLiteral("admin"));
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_TRUE(w->signedOn());
    // The second Return reaches the same edit after sign-on has succeeded. It must not run sign-on
    // again, which would write a second row to both tables counted below.
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(scalarMaker(QStringLiteral("select count(*) from sysuseinfo")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tbl_logging")).toInt(), 1);
}

TEST_F(MainWindowTest, CtrlCInPasswordIsRefused)
{
    openWindow();
    // A known text is put on the clipboard first, so that a copy that went through would be
    // noticed.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    QTest::keyClicks(w->Edit1, QStringLiteral("secret"));
    w->Edit1->selectAll();
    QTest::keyClick(w->Edit1, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Not allow to copy!"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("untouched"));
    // The refused key leaves the selected text in place; it reads in upper case because the edit
    // converts what is typed.
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("SECRET"));
}

TEST_F(MainWindowTest, RestrictedUserThenUnrestrictedUser)
{
    openWindow();
    signOn(QStringLiteral("guest"), QStringLiteral("guest"));
    ASSERT_TRUE(w->signedOn());
    EXPECT_FALSE(menuEnabled("N1"));
    // "System Admin" stays open for "Sign Off" and "Exit" only.
    EXPECT_TRUE(menuEnabled("N10"));
    for (const char* a : {"N11", "N17"})
        EXPECT_FALSE(act(a)->isEnabled()) << a;
    EXPECT_TRUE(act("N14")->isEnabled());
    EXPECT_TRUE(act("N13")->isEnabled());
    EXPECT_FALSE(menuEnabled("N7"));
    for (const char* a : {"N24", "TalvexGoachievement1", "TalvexQuorinDispatchNote1", "AnalysisReports1", "tbn2",
                          "ToolbarButton974", "tbn18", "tbn3", "tbn30", "tbn5", "tbncart1", "tbn21", "tbn05",
                          "tbn06", "tbn08", "tbn09", "ToolbarButton973"})
        EXPECT_FALSE(act(a)->isEnabled()) << a;
    // The restriction is not a blanket one: this menu stays enabled for the guest.
    EXPECT_TRUE(menuEnabled("N6"));

    // Signing off must clear the id, the password edit and the digest together, so that nothing is
    // left for the next user to sign on with.
    w->N14Click();
    EXPECT_FALSE(w->signedOn());
    EXPECT_TRUE(w->ComboBox1->currentText().isEmpty());
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_TRUE(w->SignOnDigest().isEmpty());
    // With the digest empty no password may match, not even the one that was right a moment ago.
    EXPECT_FALSE(w->IsSignOnPassword(QStringLiteral("GUEST")));
    EXPECT_FALSE(menuShown("N1"));
    EXPECT_FALSE(w->tbar1->isVisible());

    // The same window is used for the second user, which shows that the items disabled for the
    // guest do not stay disabled.
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(w->signedOn());
    EXPECT_TRUE(menuEnabled("N1"));
    EXPECT_TRUE(menuEnabled("N10"));
    // Every item is enabled again, except those whose form this program lacks.
    for (const char* a : {"N24", "TalvexGoachievement1", "TalvexQuorinDispatchNote1", "AnalysisReports1", "tbn2",
                          "ToolbarButton974", "tbn18", "tbn3", "tbn30", "tbn5", "tbncart1", "tbn21", "tbn05",
                          "tbn06", "tbn08", "tbn09", "ToolbarButton973"})
        EXPECT_EQ(act(a)->isEnabled(), w->itemAvailable(QString::fromLatin1(a))) << a;
    EXPECT_EQ(menuEnabled("N7"), w->itemAvailable(QStringLiteral("N7")));
}

// Two users in turn on one window: the report language follows the user, from index 1 back to 0,
// while the session number goes on counting from 1 to 2 across the sign-off.
TEST_F(MainWindowTest, ChineseReportLabelsResetForNextUserAndSessionsCount)
{
    openWindow();
    signOn(QStringLiteral("chen"), QStringLiteral("chen"));
    ASSERT_TRUE(w->signedOn());
    EXPECT_EQ(w->eng_chn01->ItemIndex(), 1);
    EXPECT_EQ(w->SpinEdit1->value(), 1);
    w->N14Click();
    signOn(QStringLiteral("planner"), QStringLiteral("plan"));
    ASSERT_TRUE(w->signedOn());
    EXPECT_EQ(w->eng_chn01->ItemIndex(), 0);
    EXPECT_EQ(w->SpinEdit1->value(), 2);
}

// The session the other forms read: written at sign-on and sign-off, the
// language as the combo reads now; the main window's controls agree with it.
TEST_F(MainWindowTest, SessionFollowsSignOnSignOffAndTheLanguageCombo)
{
    openWindow();
    // Held by reference, so the checks below see each later change without fetching the session
    // again.
    const Session& s = CurrentSession();
    EXPECT_TRUE(s.shell);
    EXPECT_FALSE(s.signedOn);
    EXPECT_TRUE(s.userId.isEmpty());
    EXPECT_EQ(s.service, w->QuorinService);
    // Typing on the panel is not signing on: no user, no right.
    QTest::keyClicks(w->ComboBox1, QStringLiteral("admin"));
    EXPECT_TRUE(CurrentUserId().isEmpty());
    // Rights are looked up for the signed-on user; as long as there is none, the answer is no,
    // whatever the combo box shows.
    EXPECT_FALSE(HasRight(QStringLiteral("r1")));

    w->ComboBox2->setCurrentText(QStringLiteral("Traditional Chinese"));
    // The language reaches the session as soon as the combo changes, before anyone signs on.
    EXPECT_EQ(s.interfaceLanguage, QStringLiteral("Traditional Chinese"));
    signOn(QStringLiteral("chen"), QStringLiteral("chen"));
    ASSERT_TRUE(w->signedOn());
    EXPECT_TRUE(s.signedOn);
    EXPECT_EQ(s.userId, QStringLiteral("CHEN"));
    EXPECT_EQ(CurrentUserId(), QStringLiteral("CHEN"));
    EXPECT_EQ(UsageLog::user(), QStringLiteral("CHEN"));
    EXPECT_TRUE(s.chineseReports());
    EXPECT_EQ(s.usageSession, 1);
    // The usage log and the spin box must show the same number as the session; a mismatch would
    // file log lines under another session.
    EXPECT_EQ(UsageLog::session(), w->SpinEdit1->value());
    // A form created now takes the combo's language; after an activation the
    // combo reads "English" again, and so does the session.
    QWidget form;
    // Declared after the form, so it is destroyed first, while the form it was given still exists.
    TsiLang lang(&form);
    lang.followMainWindow();
    EXPECT_EQ(lang.language(), QStringLiteral("Traditional Chinese"));
    // Activation changes the session's language through the combo.
    w->FormActivate();
    EXPECT_EQ(s.interfaceLanguage, QStringLiteral("English"));

    // Sign-off: no user; the session number and the report language stay.
    w->N14Click();
    EXPECT_FALSE(s.signedOn);
    EXPECT_TRUE(s.userId.isEmpty());
    EXPECT_EQ(s.usageSession, 1);
    EXPECT_TRUE(s.chineseReports());
    signOn(QStringLiteral("planner"), QStringLiteral("plan"));
    ASSERT_TRUE(w->signedOn());
    EXPECT_EQ(s.userId, QStringLiteral("PLANNER"));
    EXPECT_FALSE(s.chineseReports());
    // The number is raised at sign-on and not at sign-off: it was still 1 after the sign-off
    // above.
    EXPECT_EQ(s.usageSession, 2);

    // Closing the main window ends the session.
    closeWindow();
    // Closing without a sign-off first must still drop the user, the shell flag and the service
    // pointer.
    EXPECT_FALSE(CurrentSession().shell);
    EXPECT_TRUE(CurrentSession().userId.isEmpty());
    EXPECT_EQ(CurrentSession().service, nullptr);
}

TEST_F(MainWindowTest, RightsManagementFollowsR13)
{
    openWindow();
    signOn(QStringLiteral("planner"), QStringLiteral("plan"));
    ASSERT_TRUE(w->signedOn());
    // The planner lacks the right, so both items are off whether or not their forms exist.
    EXPECT_FALSE(w->itemEnabled(QStringLiteral("N12")));
    EXPECT_FALSE(w->itemEnabled(QStringLiteral("tbn14")));
    EXPECT_FALSE(act("N12")->isVisible());
    w->N14Click();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(w->signedOn()) << MessageService::texts().join(QStringLiteral(" | ")).toStdString();
    // With the right held, the outcome depends on the form alone: enabled if it is available,
    // otherwise not.
    EXPECT_EQ(w->itemEnabled(QStringLiteral("N12")), w->itemAvailable(QStringLiteral("N12")));
    EXPECT_EQ(w->itemEnabled(QStringLiteral("tbn14")), w->itemAvailable(QStringLiteral("tbn14")));
    // This toolbar item stays hidden even when it is enabled, so its visibility says nothing about
    // the right.
    EXPECT_FALSE(act("tbn14")->isVisible());
}

TEST_F(MainWindowTest, LanguageSwitchesCaptionsAndActivationResetsCombo)
{
    openWindow();
    w->ComboBox2->setCurrentText(QStringLiteral("Traditional Chinese"));
    EXPECT_EQ(act("N3")->text(), QStringLiteral("生產線資料"));
    EXPECT_EQ(w->BitBtn1->text(), QStringLiteral("登入"));
    w->ComboBox2->setCurrentText(QStringLiteral("Bengali"));
    EXPECT_EQ(w->menu(QStringLiteral("N10"))->title(), QStringLiteral("সিস্টেম প্রশাসন"));
    w->ComboBox2->setCurrentText(QStringLiteral("Traditional Chinese"));
    // Activation sets only the combo back to "English". The captions already applied stay Chinese,
    // so the combo and the captions differ on purpose from here on.
    w->FormActivate();
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("English"));
    EXPECT_EQ(act("N3")->text(), QStringLiteral("生產線資料"));
}

TEST_F(MainWindowTest, RightLookUpBindsTheUserAndChecksTheColumn)
{
    // The doubled quote is SQL's way of writing one, so the stored id is O'BRIEN. r1 is granted
    // and r2 is null, which gives one row for both outcomes.
    exec(QStringLiteral("insert into tbluser(usr,pwd,r1,r2) values('O''BRIEN','x',1,null)"));
    openWindow();
    signOn(QStringLiteral("guest"), QStringLiteral("guest"));
    EXPECT_FALSE(HasRight(QStringLiteral("r13")));
    w->N14Click();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    EXPECT_TRUE(HasRight(QStringLiteral("r13")));
    // Column names are accepted in either case.
    EXPECT_TRUE(HasRight(QStringLiteral("R58")));
    // A column name cannot be bound as a parameter, so its form is checked instead. Pasted into
    // the query, this text would turn the rest of the statement, with its condition on the user,
    // into a comment. A name starting with a digit and an empty one are refused too.
    EXPECT_FALSE(HasRight(QStringLiteral("r1 from tbluser --")));
    EXPECT_FALSE(HasRight(QStringLiteral("1r")));
    EXPECT_FALSE(HasRight(QString()));
    EXPECT_TRUE(HasRightFor(QStringLiteral("O'BRIEN"), QStringLiteral("r1")));
    EXPECT_FALSE(HasRightFor(QStringLiteral("O'BRIEN"), QStringLiteral("r2")));   // null denies
    // The id is compared as one value and no user has it. Pasted between quotes it would read
    // usr='O' OR '1'='1', which is true for every row.
    EXPECT_FALSE(HasRightFor(QStringLiteral("O' OR '1'='1"), QStringLiteral("r1")));
}

TEST_F(MainWindowTest, CreateNewUserOnlyAfterSignOnAndKeepsOnlyTheDigest)
{
    openWindow();
    // An answer is queued although no prompt is expected: if the command ran while signed off, it
    // would get this id and the row count below would show it.
    MessageService::pushText(QStringLiteral("early"));
    w->CreateNewUser1Click();
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tbluser where usr='EARLY'")).toInt(), 0);
    // Also keeps "early" from answering the first prompt of the next attempt.
    MessageService::clear();

    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    // Answers are used in the order they are queued: first the id, then the department. The blanks
    // around the id are cut and it is stored as "NEWBIE".
    MessageService::pushText(QStringLiteral("  newbie "));
    MessageService::pushText(QStringLiteral("IE"));
    w->setFocus();
    w->CreateNewUser1Click();
    EXPECT_EQ(MessageService::last().text, QStringLiteral("Created new user, default password is \"846\"!"));
    EXPECT_EQ(scalar(QStringLiteral("select pwd from tbluser where usr='NEWBIE'")).toString(), PasswordDigest(QStringLiteral("846")));
    // Null and empty count alike here; what matters is that the plain column holds no password.
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(passwrd,'') from tbluser where usr='NEWBIE'")).toString(), QString());
    EXPECT_EQ(scalar(QStringLiteral("select dept from tbluser where usr='NEWBIE'")).toString(), QStringLiteral("IE"));

    // The same id again: the key refuses it, no success message.
    MessageService::clear();
    MessageService::pushText(QStringLiteral("newbie"));
    MessageService::pushText(QString());
    w->CreateNewUser1Click();
    // At least one, since the test does not fix how many messages a failed insert shows; only the
    // last one must be an error.
    ASSERT_GE(MessageService::count(), 1);
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    EXPECT_FALSE(MessageService::texts().join(QLatin1Char('|')).contains(QStringLiteral("Created new user")));

    // The new user signs on with the default password.
    w->N14Click();
    signOn(QStringLiteral("newbie"), QStringLiteral("846"));
    EXPECT_TRUE(w->signedOn());
}

TEST_F(MainWindowTest, MissingConfigurationFileShowsErrorAndKeepsMenusHidden)
{
    // Both file names are removed, so that neither can supply an address, and this must happen
    // before the window is opened.
    QFile::remove(exeDir.path() + QStringLiteral("/conip_test.ini"));
    QFile::remove(exeDir.path() + QStringLiteral("/conip.ini"));
    openWindow();
    ASSERT_GE(MessageService::count(), 1);
    EXPECT_EQ(MessageService::records().first().kind, MessageRecord::Error);
    EXPECT_TRUE(MessageService::records().first().text.contains(QStringLiteral("conip")));
    EXPECT_FALSE(menuShown("N1"));
    EXPECT_FALSE(w->tbar1->isVisible());
    // Without a file the connection falls back to the embedded database, although the menus stay
    // hidden.
    EXPECT_EQ(w->SocketConnection1->Host(), QStringLiteral("embedded"));
}

TEST_F(MainWindowTest, ServerAddressFromFirstLineUpToBlank)
{
    // Makes this one address known to the program; an address in the file is used only if it
    // equals a known one.
    SiteSettings::instance().setValue(QStringLiteral("server/address2"), QStringLiteral("10.0.0.7/3050:merovan"));
    struct Case { const char* line; const char* host; };
    // The first line is cut at its first blank, so the trailing words drop off and the known
    // address is accepted. A different address, and the known one with one more letter, fall back
    // to "embedded": the whole text must match. In the last case the first line is empty and the
    // second is not used as an address.
    for (const Case& c : {Case{"10.0.0.7/3050:merovan  second server", "10.0.0.7/3050:merovan"},
                          Case{"10.0.0.8/3050:merovan", "embedded"},
                          Case{"10.0.0.7/3050:merovanX", "embedded"},
                          Case{"\nembedded", "embedded"}}) {
        // Both names get the same text, so the result does not depend on which of them is read.
        writeFile(QStringLiteral("conip.ini"), QString::fromLatin1(c.line));
        writeFile(QStringLiteral("conip_test.ini"), QString::fromLatin1(c.line));
        // A new window for each case, because the file is read while the window is constructed.
        Tfrmmain probe;
        EXPECT_EQ(probe.SocketConnection1->Host(), QString::fromLatin1(c.host)) << c.line;
        // The memo keeps the first line whole, including the words after the blank that are not
        // part of the address.
        EXPECT_EQ(probe.Memo1->document()->firstBlock().text(), QString::fromLatin1(c.line).section(QLatin1Char('\n'), 0, 0));
    }
    // The settings object is shared by the whole program, so the address has to be cleared or
    // later tests would still accept it.
    SiteSettings::instance().setValue(QStringLiteral("server/address2"), QString());
}
