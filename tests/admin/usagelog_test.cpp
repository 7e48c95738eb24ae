// The usage log: sessions, lines, end stamps and authority records.
#include "tests/admin/admin_fixture.h"

#include "app/session/session.h"
#include "app/usagelog/usagelog.h"
#include "masterdata/masterdataforms.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace usagelog_tests {

// Two forms that log their use the way the forms of other subsystems do.
class TfrmLoggedProfile : public TForm {
public:
    explicit TfrmLoggedProfile(QWidget* parent = nullptr) : TForm(parent, FormStyle::MDIChild)
    {
        setWindowTitle(QStringLiteral("Customer Profile"));
        // The text given here goes to two places: the usage line keeps only what follows " - ",
        // here "Customer Profile", and the authority record keeps it whole. NoEndStamp leaves the
        // end time empty when the form closes.
        UsageLog::attach(this, QStringLiteral("Talvex - Customer Profile"), UsageLog::NoEndStamp);
    }
};
class TfrmLoggedHub : public TForm {
public:
    explicit TfrmLoggedHub(QWidget* parent = nullptr) : TForm(parent, FormStyle::Normal)
    {
        setWindowTitle(QStringLiteral("Capacity Planning - Application"));
        // Differs from the window title on purpose of the check: the log must show "Capacity
        // Planning (New)", the text passed to attach, and not the caption. Without NoEndStamp the
        // line gets its end time when the form is destroyed.
        UsageLog::attach(this, QStringLiteral("Talvex - Capacity Planning (New)"));
    }
};
// These variables read as null again once their form is destroyed, and the tests use that to see
// that a close has really finished.
FormVar<TfrmLoggedProfile> frmloggedprofile;
FormVar<TfrmLoggedHub> frmloggedhub;

// One row of the usage log. An end time that is null in the table arrives as an invalid QDateTime,
// and ttltm stays a QVariant so that null can be told from 0.
struct LogLine {
    int seq, dseq;
    QString ip, usr, frmid;
    QDateTime strdt, enddt;
    QVariant ttltm;
};

// The log is spread over two databases: usage lines are read through sched() and authority records
// through maker(). Tests that count sessions or rows empty both tables first.
class UsageLogTest : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        registerMasterdataForms();   // the simulated factory logs like any form
    }
    // Sorted by session and line number, so a test can address the rows by index in the order they
    // were numbered.
    QList<LogLine> lines()
    {
        QList<LogLine> out;
        QSqlQuery q(sched());
        EXPECT_TRUE(q.exec("select seq, dseq, ip, usr, frmid, strdt, enddt, ttltm from tbl_logging order by seq, dseq"));
        while (q.next())
            out.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString(),
                        q.value(4).toString(), q.value(5).toDateTime(),
                        q.value(6).isNull() ? QDateTime() : q.value(6).toDateTime(), q.value(7)});
        return out;
    }
    QList<QStringList> authority()
    {
        QList<QStringList> out;
        QSqlQuery q(maker());
        EXPECT_TRUE(q.exec("select menuid, userid, starttime from sysuseinfo order by starttime, menuid"));
        while (q.next())
            out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toDateTime().toString(Qt::ISODate)});
        return out;
    }
    // With no lines left, the next sign-on gets session 1, the number that several tests expect.
    void emptyLogs()
    {
        exec("delete from tbl_logging");
        execMaker("delete from sysuseinfo");
    }
};

} // namespace usagelog_tests
using namespace usagelog_tests;

TEST_F(UsageLogTest, SignOnAndTwoFormsLeaveExactlyTheDescribedRows)
{
    emptyLogs();
    // A second of slack on either side. The authority times are read back through Qt::ISODate,
    // which drops the fraction: a start at 10:00:00.7 comes back as 10:00:00 and would fall before
    // an exact t0.
    const QDateTime t0 = QDateTime::currentDateTime().addSecs(-1);
    signOn("ADMIN", "ADMIN");
    ASSERT_TRUE(w->signedOn()) << MessageService::texts().join("|").toStdString();
    EXPECT_EQ(w->SpinEdit1->value(), 1);

    OpenForm(frmloggedprofile, {FormOwner::Application, ShowAs::Maximized});
    OpenForm(frmloggedhub, {FormOwner::None, ShowAs::Show});
    EXPECT_EQ(UsageLog::lineOf(frmloggedprofile), 2);
    EXPECT_EQ(UsageLog::lineOf(frmloggedhub), 3);
    frmloggedprofile->Close();
    frmloggedhub->Close();
    // The form variables and the end stamp are checked only after this, since the stamp is written
    // when the form is destroyed.
    flush();
    EXPECT_FALSE(frmloggedprofile);
    EXPECT_FALSE(frmloggedhub);
    const QDateTime t1 = QDateTime::currentDateTime().addSecs(1);

    const QList<LogLine> l = lines();
    // ASSERT rather than EXPECT, because the loop below indexes three rows.
    ASSERT_EQ(l.size(), 3);
    const struct { int dseq; const char* frmid; bool ended; } expected[] = {
        {1, "Sign On", false},
        {2, "Customer Profile", false},           // no end stamp for this form
        {3, "Capacity Planning (New)", true},     // stamped when destroyed
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].seq, 1);
        EXPECT_EQ(l[i].dseq, expected[i].dseq);
        EXPECT_EQ(l[i].usr, QStringLiteral("ADMIN"));
        EXPECT_EQ(l[i].frmid, QString::fromUtf8(expected[i].frmid));
        EXPECT_FALSE(l[i].ip.isEmpty());
        EXPECT_GE(l[i].strdt, t0);
        EXPECT_LE(l[i].strdt, t1);
        EXPECT_EQ(l[i].enddt.isValid(), expected[i].ended);
        if (expected[i].ended) {
            EXPECT_GE(l[i].enddt, l[i].strdt);
            EXPECT_LE(l[i].enddt, t1);
            EXPECT_FALSE(l[i].ttltm.isNull());
            // The total is in minutes, so this says that the form was open for less than one.
            EXPECT_LT(l[i].ttltm.toDouble(), 1.0);
        }
    }

    const QList<QStringList> a = authority();
    ASSERT_EQ(a.size(), 3);
    EXPECT_EQ(a[0][0], QStringLiteral("Merovan - Sign On"));
    EXPECT_EQ(a[1][0], QStringLiteral("Talvex - Customer Profile"));
    EXPECT_EQ(a[2][0], QStringLiteral("Talvex - Capacity Planning (New)"));
    for (const QStringList& r : a) {
        EXPECT_EQ(r[1], QStringLiteral("ADMIN"));
        const QDateTime st = QDateTime::fromString(r[2], Qt::ISODate);
        EXPECT_GE(st, t0);
        EXPECT_LE(st, t1);
    }
}

TEST_F(UsageLogTest, LineNumbersFollowTheSession)
{
    emptyLogs();
    signOn("ADMIN", "ADMIN");
    ASSERT_TRUE(w->signedOn());
    // Empty log: session 1; the first logged form takes line 2.
    OpenForm(frmloggedprofile, {FormOwner::Application, ShowAs::Maximized});
    EXPECT_EQ(UsageLog::lineOf(frmloggedprofile), 2);
    frmloggedprofile->Close();
    flush();
    // Opened again in the same session: a new line.
    OpenForm(frmloggedprofile, {FormOwner::Application, ShowAs::Maximized});
    EXPECT_EQ(UsageLog::lineOf(frmloggedprofile), 3);
    frmloggedprofile->Close();
    flush();

    // A session whose lines are 1 and 2 gives line 3; a session without lines gives 2.
    exec("insert into tbl_logging (seq, dseq, usr, frmid, strdt) values (7, 1, 'X', 'Sign On', current_timestamp)");
    exec("insert into tbl_logging (seq, dseq, usr, frmid, strdt) values (7, 2, 'X', 'GAI', current_timestamp)");
    CurrentSession().usageSession = 7;
    OpenForm(frmloggedprofile, {FormOwner::Application, ShowAs::Maximized});
    EXPECT_EQ(UsageLog::lineOf(frmloggedprofile), 3);
    frmloggedprofile->Close();
    flush();
    CurrentSession().usageSession = 8;
    OpenForm(frmloggedprofile, {FormOwner::Application, ShowAs::Maximized});
    EXPECT_EQ(UsageLog::lineOf(frmloggedprofile), 2);
    frmloggedprofile->Close();
    flush();
    // The next sign-on opens the session after the highest one.
    EXPECT_EQ(UsageLog::nextSession(), 9);
}

TEST_F(UsageLogTest, SessionTakenByAnotherClientMovesToTheNextNumber)
{
    emptyLogs();
    exec("insert into tbl_logging (seq, dseq, usr, frmid, strdt) values (1, 1, 'OTHER', 'Sign On', current_timestamp)");
    // Both clients read the same highest number; the second one gets the next.
    EXPECT_EQ(UsageLog::openSession(1, QStringLiteral("ADMIN")), 2);
    EXPECT_EQ(scalar("select usr from tbl_logging where seq=2 and dseq=1").toString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(scalar("select usr from tbl_logging where seq=1 and dseq=1").toString(), QStringLiteral("OTHER"));
}

// Sign-off closes plain windows too: the window's line of the first session is
// stamped then, and the next user's session with the same line number is not.
TEST_F(UsageLogTest, PlainWindowClosedBySignOffStampsItsOwnSession)
{
    emptyLogs();
    signOn("ADMIN", "ADMIN");
    ASSERT_TRUE(w->signedOn());
    OpenForm(frmloggedhub, {FormOwner::None, ShowAs::Show});
    ASSERT_EQ(UsageLog::lineOf(frmloggedhub), 2);
    w->N14Click();
    flush();
    EXPECT_FALSE(frmloggedhub);
    EXPECT_FALSE(scalar("select enddt from tbl_logging where seq=1 and dseq=2").isNull());
    signOn("PLANNER", "PLAN");
    ASSERT_EQ(w->SpinEdit1->value(), 2);
    // Stands for a window of the second user. A stamp that used the line number with whatever
    // session is current would land on this row at the next sign-off.
    exec("insert into tbl_logging (seq, dseq, usr, frmid, strdt) values (2, 2, 'PLANNER', 'GAI', current_timestamp)");
    w->N14Click();
    flush();
    EXPECT_TRUE(scalar("select enddt from tbl_logging where seq=2 and dseq=2").isNull());
}

TEST_F(UsageLogTest, NothingIsLoggedBeforeSignOnAndAMissingLineIsNoError)
{
    emptyLogs();
    openWindow();
    OpenForm(frmloggedprofile, {FormOwner::Application, ShowAs::Maximized});
    EXPECT_EQ(UsageLog::lineOf(frmloggedprofile), 0);
    frmloggedprofile->Close();
    flush();
    EXPECT_EQ(scalar("select count(*) from tbl_logging").toInt(), 0);
    EXPECT_EQ(scalarMaker("select count(*) from sysuseinfo").toInt(), 0);

    // No such session or line exists. The call must neither show a message nor create the row.
    UsageLog::stampEnd(42, 9);
    EXPECT_EQ(MessageService::count(), 0);
    EXPECT_EQ(scalar("select count(*) from tbl_logging").toInt(), 0);
}

TEST_F(UsageLogTest, TotalMinutesComeFromTheServer)
{
    emptyLogs();
    exec("insert into tbl_logging (seq, dseq, usr, frmid, strdt) values (1, 2, 'A', 'GAI', '2026-01-05 10:00:00')");
    exec("insert into tbl_logging (seq, dseq, usr, frmid, strdt, enddt) values (1, 3, 'A', 'GAI', '2026-01-05 10:00:00', '2026-01-05 10:01:30')");
    // Closes the line that was still open; the other one was inserted with its end time.
    exec("update tbl_logging set enddt='2026-01-05 12:15:00' where seq=1 and dseq=2");
    // The stored procedure fills in the minutes: 10:00 to 12:15 gives 135, and 90 seconds give
    // 1.5, so fractions of a minute are kept.
    exec("execute procedure sp_updlogging");
    EXPECT_DOUBLE_EQ(scalar("select ttltm from tbl_logging where dseq=2").toDouble(), 135.0);
    EXPECT_DOUBLE_EQ(scalar("select ttltm from tbl_logging where dseq=3").toDouble(), 1.5);
}

// The simulated factory takes its line number and stamps that line's end,
// but writes no line of its own.
TEST_F(UsageLogTest, SimulatedFactoryWritesNoStartLine)
{
    emptyLogs();
    signOn("ADMIN", "ADMIN");
    ASSERT_TRUE(w->signedOn());
    // Opened by its class name through the registry, which works because SetUp registered the
    // master data forms.
    TForm* f = FormRegistry::open(QStringLiteral("Tfrmsimfactory"), {FormOwner::None, ShowAs::Show});
    ASSERT_NE(f, nullptr);
    flush();
    EXPECT_EQ(UsageLog::lineOf(f), 2);
    EXPECT_EQ(lines().size(), 1);   // the sign-on line only
    f->Close();
    flush();
    const QList<LogLine> l = lines();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].frmid, QStringLiteral("Sign On"));
    EXPECT_FALSE(l[0].enddt.isValid());
}
