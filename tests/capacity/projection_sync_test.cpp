// The sales sub-hub: its buttons, and the CWO synchronisation run from it as
// a planner runs it (right, busy flag, confirmation, copy, server completion),
// with its failures rolled back whole and two clients starting together.
#include "app/capacity/capacityopen.h"
#include "tests/capacity/projection_fixture.h"

#include "capacity/projection/Tfrmnewcap_sales.h"
#include "capacity/projection/cwosync.h"
#include "platform/data/adoconnection.h"

#include "platform/data/sitesettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <cstdio>
#include <functional>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace projection_sync_tests {
using namespace projectiontest;

// Runs the CWO synchronisation against a test database, through the sales hub's buttons or through
// CwoSync directly, and compares tbl_cap_erprwo and the flag table tbl_cap_syn with what should
// remain. Tests put lines into the source and, where old data matters, rows into the copy, then
// run and read both tables back. Answers to dialogs are queued before the click that raises them,
// because the click returns after the whole run. The same fixture serves the hub's launcher
// buttons and a test that kills a second process in the middle of a copy.
class CwoSyncTest : public ProjectionDb {
protected:
    const QDate today = QDate::currentDate();

    Tfrmnewcap_sales* openHub()
    {
        auto* f = static_cast<Tfrmnewcap_sales*>(OpenCapacitySales());
        UiTestUtil::flushEvents();
        return f;
    }
    // A line per project code, delivered in a month, T3 two weeks before.
    SourceLine line(const QString& project, int days = 30)
    {
        // All dates hang on the delivery date, so one argument moves the whole line. With the
        // default of 30 days, T3 falls on today + 16, the LCL ex-factory date on today + 23, the
        // factory start on today - 10 and the line start on today.
        SourceLine l;
        l.projectno = project;
        l.customer = project.left(4);
        l.workorderno = QStringLiteral("W") + project.right(2);
        l.deliverydate = today.addDays(days);
        l.t3date = today.addDays(days - 14);
        l.lclexftydate = today.addDays(days - 7);
        l.factoryworkstartdate = today.addDays(days - 40);
        l.lineworkstartdate = today.addDays(days - 30);
        return l;
    }
    // Quantities of the copy per plant and confirmation: the table a run moves.
    QStringList copySums() { return rows("select tplant, rwo_cfm, sum(qty), count(*) from tbl_cap_erprwo group by 1, 2 order by 1, 2"); }
    // The fixed order makes two snapshots comparable as lists; without it the server could return
    // the same rows in another sequence and the comparison would fail.
    QStringList wholeCopy() { return rows("select * from tbl_cap_erprwo order by j_no, j2_job, acol, rwo, ordline, qty"); }
    QStringList flags() { return rows("select usr from tbl_cap_syn"); }
};

TEST_F(CwoSyncTest, EachSourceLineIsCopiedWithItsFallbacks)
{
    // One source line and one check: change alters the standard line before it is stored, and
    // column is an SQL expression read from the copied row, so several columns can be checked as
    // one string.
    struct Case {
        const char* project;
        std::function<void(SourceLine&)> change;
        const char* column;
        QString expected;
    };
    const QString d = today.toString(Qt::ISODate);
    const QString t3 = today.addDays(16).toString(Qt::ISODate);
    // Pairs of cases show which source field wins. ZQAA0004 has no LCL date and nothing in its
    // place, so exdt stays null; ZQAA0005 has no LCL date but an FCL one, so exdt becomes today +
    // 25. ZQAA0006 keeps the T3 date of today + 16, while the adjusted date of ZQAA0007 replaces
    // it with today + 9. In ZQAA0012 the sample quantity is added to the bulk: 100 + 5 = 105.
    const Case cases[] = {
        {"ZQAA0001", [](SourceLine& l) { l.customerstyleno.clear(); }, "cstyle || '/' || artno",
         "ZQ100-B---1-----01/ZQ100-B---1-----01"},
        {"ZQAA0002", [](SourceLine&) {}, "cstyle || '/' || artno", "ZQ-CS-1/ZQ100-B---1-----01"},
        {"ZQAA0003", [](SourceLine& l) { l.category.clear(); }, "flag6", "B1"},
        {"ZQAA0004", [](SourceLine& l) { l.lclexftydate = {}; }, "iif(exdt is null, 'none', 'set')", "none"},
        {"ZQAA0005", [this](SourceLine& l) { l.lclexftydate = {}; l.fclexftyshipcompleted = today.addDays(25); },
         "exdt", today.addDays(25).toString(Qt::ISODate)},
        {"ZQAA0006", [](SourceLine&) {}, "at3dt", t3},
        {"ZQAA0007", [this](SourceLine& l) { l.ajustt3date = today.addDays(9); }, "at3dt",
         today.addDays(9).toString(Qt::ISODate)},
        {"ZQAA0008", [](SourceLine& l) { l.factoryworkstartdate = {}; l.lineworkstartdate = {}; }, "fwdt || '/' || lwdt",
         d + QLatin1Char('/') + d},
        {"ZQAA0009", [](SourceLine& l) { l.workorderno.clear(); l.colorcode.clear(); l.woc.clear(); l.rwo.clear();
                                         // In SQL a null in a concatenation makes the whole result
                                         // null, so the expected "[]" proves that all five columns
                                         // hold empty strings and not nulls.
                                         l.shipmode.clear(); },
         "'[' || j2_job || acol || woc || rwo || shpm || ']'", "[]"},
        {"ZQAA0010", [](SourceLine& l) { l.fwwindow.clear(); l.lwwindow.clear(); l.sah.clear(); },
         "dfw || '/' || dlw || '/' || cast(sah * 100 as integer)", "0/0/0"},
        {"ZQAA0011", [](SourceLine& l) { l.assignfactory = QStringLiteral("KBT"); }, "tplant", "KB"},
        {"ZQAA0012", [](SourceLine& l) { l.confirmed = false; l.sampleqty = 5; }, "rwo_cfm || '/' || qty", "0/105"},
    };
    for (const Case& c : cases) {
        SourceLine l = line(QString::fromLatin1(c.project));
        c.change(l);
        source(l);
    }
    // Not copied: no T3 date; delivered before the cut-off (its old copy row stays).
    SourceLine noT3 = line("ZQAA0020");
    noT3.t3date = {};
    source(noT3);
    // Its source quantity is 100 while the old copy row below holds 70; finding 70 after the run
    // shows that the row was neither replaced nor added to.
    source(line("ZQAA0021", -211));
    copyRow("SL", "ZQAA0021", "B1", 70, today.addDays(-211), today.addDays(-220), today.addDays(-220), 0.4);
    // Delivered ten days ago, so inside the period the run rebuilds, but without a source line:
    // this row has to vanish.
    copyRow("SL", "ZQAA0022", "B1", 80, today.addDays(-10), today.addDays(-20), today.addDays(-20), 0.4);

    ASSERT_TRUE(CwoSync::run(QStringLiteral("TPROJ"), today));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        // Each case has its own project code, so j_no finds a single row. If a line were not
        // copied, the value would be empty and differ from the expected text.
        EXPECT_EQ(value(QStringLiteral("select %1 from tbl_cap_erprwo where j_no = '%2'")
                            .arg(QLatin1String(c.column), QLatin1String(c.project)))
                      .toString(),
                  c.expected);
    }
    EXPECT_EQ(value("select count(*) from tbl_cap_erprwo where j_no = 'ZQAA0020'").toInt(), 0);
    EXPECT_EQ(rows("select j_no, qty from tbl_cap_erprwo where j_no in ('ZQAA0021', 'ZQAA0022')"),
              QStringList({"ZQAA0021|70"}));
    // Every copied row is complete and the flag is gone.
    EXPECT_EQ(value("select count(*) from tbl_cap_erprwo where ddt >= :x1 and (bt3dt is null or dtwks is null)",
                    {CwoSync::cutOff(today)}).toInt(), 0);
    EXPECT_TRUE(flags().isEmpty());
}

TEST_F(CwoSyncTest, APlannerRunsItFromTheHub)
{
    signOnWith({"rwo_syn"});
    source(line("ZQAB0001"));
    // Differs from the first line in both quantity and confirmation, so the two land in separate
    // groups of copySums and a mix-up of either would show.
    SourceLine second = line("ZQAB0002", 60);
    second.bulkqty = 250;
    second.confirmed = false;
    source(second);
    Tfrmnewcap_sales* f = openHub();
    ASSERT_TRUE(f);
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn10");
    EXPECT_EQ(MessageService::texts(),
              QStringList({"Re-access CWO data? It will take more than 30 mins", "Finished!"}));
    EXPECT_EQ(MessageService::records().first().caption, "Confirmation");
    EXPECT_EQ(MessageService::records().first().icon, "question");
    // Source against copy, per plant and confirmation: nothing lost, nothing twice.
    EXPECT_EQ(copySums(), QStringList({"SL|0|250|1", "SL|1|100|1"}));
    EXPECT_TRUE(flags().isEmpty());
    EXPECT_EQ(formCtl<QLabel>(f, "Label1")->text().size(), 9);
    EXPECT_EQ(formCtl<QLabel>(f, "Label2")->text().size(), 9);
    // The texts are compared character by character, which gives a meaningful order because both
    // have the same length. Equal texts are accepted too.
    EXPECT_GE(formCtl<QLabel>(f, "Label2")->text(), formCtl<QLabel>(f, "Label1")->text());
}

TEST_F(CwoSyncTest, RefusalsBeforeAnythingIsWritten)
{
    source(line("ZQAB0001"));
    // This row has no source line and the source line has no copy, so a run that started in spite
    // of a refusal would change the copy in both directions.
    copyRow("SL", "ZQAB0009", "B1", 40, today.addDays(5), today, today, 0.4);
    // The flags that may stand: set by a live attachment, by one that is gone
    // (a killed run: removed, then the run goes on), by a client that names
    // no attachment.
    const char* live = "insert into tbl_cap_syn (tm, usr, att, dbusr) values (current_timestamp, 'OTHER', "
                       "current_connection, current_user)";
    // Adding a million to the current attachment number gives one that no open attachment is
    // expected to have, which is how a flag left by a dead client looks.
    const char* gone = "insert into tbl_cap_syn (tm, usr, att, dbusr) values (current_timestamp, 'OTHER', "
                       "current_connection + 1000000, current_user)";
    // Leaves att null. Such a flag cannot be shown to be stale, so it has to count as busy.
    const char* unnamed = "insert into tbl_cap_syn (tm, usr) values (current_timestamp, 'OTHER')";
    struct Case {
        const char* name;
        QStringList rights;
        const char* flag;
        int answer;
        QStringList texts;
        bool flagStays;
    };
    const QString busy = QStringLiteral("CWO data synchronization is not finished, pls wait!");
    const QString ask = QStringLiteral("Re-access CWO data? It will take more than 30 mins");
    // The cases also fix the order of the checks. "no right while busy" gets the message about the
    // right, so the right is tested before the flag. "flag of a gone attachment" is cancelled and
    // still loses its flag, so the stale flag is removed before the question is asked.
    const Case cases[] = {
        {"no right", {}, nullptr, mrOk, {"You have not right!"}, false},
        {"no right while busy", {}, live, mrOk, {"You have not right!"}, true},
        {"busy", {"rwo_syn"}, live, mrOk, {busy}, true},
        {"busy, flag naming no attachment", {"rwo_syn"}, unnamed, mrOk, {busy}, true},
        {"flag of a gone attachment", {"rwo_syn"}, gone, mrCancel, {ask}, false},
        {"cancel", {"rwo_syn"}, nullptr, mrCancel, {ask}, false},
    };
    const QStringList before = wholeCopy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signOnWith(c.rights);
        // Flags of the previous case may still stand, as flagStays expects for some, and would
        // decide the outcome of this one.
        run("delete from tbl_cap_syn");
        if (c.flag)
            run(QString::fromLatin1(c.flag));
        Tfrmnewcap_sales* f = openHub();
        MessageService::clear();
        // Used up only when the confirmation is reached; the refused cases end with their message
        // before any question.
        MessageService::pushAnswer(c.answer);
        click(f, "BitBtn10");
        EXPECT_EQ(MessageService::texts(), c.texts);
        EXPECT_EQ(wholeCopy(), before);
        EXPECT_EQ(flags(), c.flagStays ? QStringList({"OTHER"}) : QStringList());
        // An empty Label1 shows that no run has begun, since a completed one fills both labels.
        EXPECT_TRUE(formCtl<QLabel>(f, "Label1")->text().isEmpty());
        f->Close();
        UiTestUtil::flushEvents();
    }
}

TEST_F(CwoSyncTest, AFailedRunLeavesCopyAndFlagAsBefore)
{
    signOnWith({"rwo_syn"});
    // Three good confirmed lines, then an unconfirmed one without customer.
    for (const char* p : {"ZQAB0001", "ZQAB0002", "ZQAB0003"})
        source(line(QString::fromLatin1(p)));
    SourceLine bad = line("ZQAB0004");
    bad.customer.clear();
    bad.confirmed = false;
    source(bad);
    copyRow("SL", "ZQAB0009", "B1", 40, today.addDays(5), today, today, 0.4);
    // Lies before the cut-off, whereas ZQAB0009 lies after it, so the rollback is checked for rows
    // the run would leave alone as well as for those it would replace.
    copyRow("SL", "ZQAB0008", "K1", 60, today.addDays(-300), today, today, 0.4);
    // Run before the snapshots, so that whatever the procedure changes in the seeded rows already
    // belongs to the expected state.
    run("execute procedure sp_cap_upderprwo");
    const QStringList before = wholeCopy();
    const QStringList sums = copySums();
    Tfrmnewcap_sales* f = openHub();
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn10");
    // The confirmation and the error, with no "Finished!" after them.
    ASSERT_EQ(MessageService::count(), 2);
    EXPECT_EQ(MessageService::last().kind, MessageRecord::Error);
    EXPECT_TRUE(MessageService::last().text.contains("has no customer")) << MessageService::last().text.toStdString();
    EXPECT_EQ(copySums(), sums);
    EXPECT_EQ(wholeCopy(), before);
    EXPECT_TRUE(flags().isEmpty());
    EXPECT_TRUE(formCtl<QLabel>(f, "Label2")->text().isEmpty());
    // Mended source: the next run goes through.
    execMaker("update view_woc_rwo set customer = 'ZQAB' where customer is null");
    MessageService::clear();
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn10");
    EXPECT_EQ(MessageService::last().text, "Finished!");
    // The three mended confirmed lines give 3 x 100 = 300 and the unconfirmed one 100. ZQAB0009
    // has no source line and is gone; had it stayed, the confirmed sum would be 340. The date
    // condition leaves out the old ZQAB0008.
    EXPECT_EQ(rows("select rwo_cfm, sum(qty) from tbl_cap_erprwo where ddt >= current_date group by 1 order by 1"),
              QStringList({"0|100", "1|300"}));
}

TEST_F(CwoSyncTest, OfTwoClientsStartingTogetherOneRuns)
{
    signOnWith({"rwo_syn"});
    source(line("ZQAB0001"));
    // The other client has set its flag and not committed yet when this one
    // passed the busy test: setting ours fails at once.
    QSqlDatabase other = Databases::openExtra(dbs_->schedulingConfig(), QStringLiteral("other_client"));
    {
        // Kept open across the click: an uncommitted insert is invisible to other connections, so
        // the hub's busy test finds nothing and the conflict only shows when it sets its own flag.
        ASSERT_TRUE(other.transaction());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec("insert into tbl_cap_syn (tm, usr) values (current_timestamp, 'OTHER')"))
            << q.lastError().text().toStdString();
        Tfrmnewcap_sales* f = openHub();
        MessageService::pushAnswer(mrOk);
        click(f, "BitBtn10");
        EXPECT_EQ(MessageService::last().text, "CWO data synchronization is not finished, pls wait!");
        EXPECT_EQ(value("select count(*) from tbl_cap_erprwo").toInt(), 0);
        // From here on the other flag is visible to everyone, so the next setFlag is tried against
        // a committed row instead of a pending one.
        ASSERT_TRUE(other.commit());
    }
    ClientDataSet q;
    EXPECT_FALSE(CwoSync::setFlag(q, QDateTime::currentDateTime(), QStringLiteral("TPROJ")));
    EXPECT_EQ(flags(), QStringList({"OTHER"}));
    {
        // The braces end the query before the connection is closed and removed; Qt complains when
        // a connection is removed while a query still uses it.
        QSqlQuery d(other);
        ASSERT_TRUE(d.exec("delete from tbl_cap_syn"));
    }
    other.close();
    // Drops the last handle to the connection, which Qt requires before removeDatabase.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other_client"));
    // Kept in a variable because dropFlag is given the same time and user that setFlag stored.
    const QDateTime tm = QDateTime::currentDateTime();
    EXPECT_TRUE(CwoSync::setFlag(q, tm, QStringLiteral("TPROJ")));
    // Another time by the same user is refused as well, so one flag blocks further ones whatever
    // their values.
    EXPECT_FALSE(CwoSync::setFlag(q, tm.addMSecs(5), QStringLiteral("TPROJ")));
    CwoSync::dropFlag(q, tm, QStringLiteral("TPROJ"));
    EXPECT_TRUE(flags().isEmpty());
}

TEST_F(CwoSyncTest, LauncherButtonsAndTheirTargets)
{
    Tfrmnewcap_sales* f = openHub();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), "Sales Projection & Orders Fill up (based on del. dd)");
    for (const char* b : {"BitBtn1", "BitBtn10", "BitBtn6", "BitBtn8", "BitBtn4"})
        EXPECT_TRUE(formCtl<QPushButton>(f, b)->isVisible()) << b;
    for (const char* b : {"BitBtn2", "BitBtn3", "BitBtn7", "BitBtn9", "BitBtn11"})
        EXPECT_FALSE(formCtl<QPushButton>(f, b)->isVisible()) << b;
    struct Case {
        const char* button;
        QStringList rights;
        QStringList texts;
    };
    // BitBtn9 and BitBtn11 depend on a right and do nothing, without a message, when it is
    // missing. Holding rcap_sb opens the first but not the second, which wants rcap_si.
    const Case cases[] = {
        {"BitBtn1", {}, {"Sales Proj. - Setting | Adjustment - not built yet"}},
        {"BitBtn6", {}, {"Sales Proj Vs Order fill-up, Level off & Prdn bal - not built yet"}},
        {"BitBtn8", {}, {"Final Step - Production Balancing | Process aT3 - not built yet"}},
        {"BitBtn2", {}, {"Confirmed Booking by Customer - not built yet"}},
        {"BitBtn3", {}, {"Internal Booking - not built yet"}},
        {"BitBtn7", {}, {"Capacity Planning - Default Sales Projection - not built yet"}},
        {"BitBtn9", {}, {}},
        {"BitBtn9", {"rcap_sb"}, {"Sales Projection - Budget - not built yet"}},
        {"BitBtn11", {"rcap_sb"}, {}},
        {"BitBtn11", {"rcap_si"}, {"Sales Projection - Budget Revision - not built yet"}},
    };
    // A target another test of this program has registered opens instead of
    // saying it is not built yet.
    auto awaited = [](const QStringList& texts) {
        // An expected "not built yet" text is matched to its target by caption; if that target's
        // form is registered, no message is due and an empty list is expected instead.
        for (const AwaitedForm& a : kCapacitySalesTargets)
            if (!texts.isEmpty() && texts.first() == QString::fromLatin1(a.caption) + " - not built yet"
                && FormRegistry::has(QString::fromLatin1(a.id)))
                return QStringList();
        return texts;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The hub is already open when the rights change, so the cases also show that the rights
        // are looked up at the click and not when the form opens.
        signOnWith(c.rights);
        MessageService::clear();
        // Calls the handler by name, for example "BitBtn2Click", because half of these buttons are
        // hidden and cannot take a mouse click.
        QMetaObject::invokeMethod(f, (QByteArray(c.button) + "Click").constData());
        UiTestUtil::flushEvents();
        EXPECT_EQ(MessageService::texts(), awaited(c.texts));
    }
    // While the flag stands the style-level button refuses; the others open.
    run("insert into tbl_cap_syn (tm, usr) values (current_timestamp, 'OTHER')");
    MessageService::clear();
    click(f, "BitBtn6");
    click(f, "BitBtn8");
    // The messages stand in the order of the clicks: the refusal of BitBtn6 first, then what
    // BitBtn8 says, if its target is not registered.
    EXPECT_EQ(MessageService::texts(),
              QStringList{"CWO data synchronization is not finished, pls wait!"}
                  + awaited({"Final Step - Production Balancing | Process aT3 - not built yet"}));
    click(f, "BitBtn4");
    EXPECT_FALSE(frmnewcap_sales.isOpen());
}

// The client of a run killed in the middle of the copy: through the private
// server, a second process (this program again) sets its flag, copies a line
// and waits there until it is killed.
class CwoSyncKilled : public CwoSyncTest {
protected:
    // The child is a process of its own and connects by host and port, so the database has to be
    // reached through a server.
    bool useServer() const override { return true; }
};

// The DISABLED_ prefix keeps it out of ordinary runs, where it would have no settings and nobody
// to end it; the parent test starts it by name.
TEST(CwoSyncChild, DISABLED_CopiesUntilKilled)
{
    // Six fields joined by line breaks: host, port, password, scheduling database, maker database
    // and directory. Their order must match the list the parent builds. When the variable is not
    // set, the split gives a single empty field and the size check ends the test.
    const QStringList p = QString::fromLocal8Bit(qgetenv("MEROVAN_SYNC_CHILD")).split(QLatin1Char('\n'));
    ASSERT_EQ(p.size(), 6);
    DbConfig s;
    s.host = p[0];
    s.port = p[1].toInt();
    s.password = p[2];
    s.database = p[3];
    DbConfig m = s;
    m.database = p[4];
    // no SQL_CONN.udl beside the program: the source is our own maker database
    SiteSettings::instance().setExeDir(p[5]);
    SiteSettings::instance().setDataDir(p[5] + QStringLiteral("/data"));
    Databases::configure(s, m);
    RemoteConnection conn(nullptr, QStringLiteral("SocketConnection1"));
    conn.setHost(s.host + QLatin1Char('/') + QString::number(s.port));
    // The datasets below are created without naming a connection, so the defaults have to be in
    // place before they are used.
    setDefaultRemoteConnection(&conn);
    AdoConnection ado(nullptr, QStringLiteral("ADOConnection1"));
    AdoConnection::setDefaultConnection(&ado);
    ClientDataSet q(nullptr, QStringLiteral("Query1"));
    const QDateTime tm = QDateTime::currentDateTime();
    // The parent looks for this flag from its own connection while the copy is still under way, so
    // it has to be committed separately from the copied lines.
    ASSERT_TRUE(CwoSync::setFlag(q, tm, QStringLiteral("KILLED")));
    AdoQuery src(nullptr, QStringLiteral("ADOQuery1"));
    int lines = 0;
    CwoSync::copy(src, q, tm, QStringLiteral("KILLED"), QDate::currentDate(), [&lines] {
        // Stops at the second call, with three lines in the source, so the copy is begun but not
        // complete.
        if (++lines == 2) {
            std::fputs("copying\n", stdout);
            // Output to a pipe is buffered in blocks; without the flush the parent would wait for
            // a word that never leaves this process.
            std::fflush(stdout);
            std::getchar();   // the parent never writes: killed here
        }
    });
}

TEST_F(CwoSyncKilled, ARunKilledMidCopyLeavesTheCopyAndTheNextRunGoesThrough)
{
    signOnWith({"rwo_syn"});
    for (const char* p : {"ZQAB0001", "ZQAB0002", "ZQAB0003"})
        source(line(QString::fromLatin1(p)));
    copyRow("SL", "ZQAB0009", "B1", 40, today.addDays(5), today, today, 0.4);
    run("execute procedure sp_cap_upderprwo");
    // Serves twice: to show that the unfinished copy is invisible from outside, and that nothing
    // of it remains after the kill.
    const QStringList before = wholeCopy();
    EXPECT_EQ(copySums(), QStringList({"SL|1|40|1"}));

    const DbConfig s = dbs_->schedulingConfig();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MEROVAN_SYNC_CHILD"),
               QStringList{s.host, QString::number(s.port), s.password, s.database, dbs_->makerConfig().database,
                           dbs_->dir()}
                   .join(QLatin1Char('\n')));
    child.setProcessEnvironment(env);
    // Both arguments are needed: the filter selects the one test, and the other switch lets it run
    // despite its prefix.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=CwoSyncChild.DISABLED_CopiesUntilKilled")});
    ASSERT_TRUE(child.waitForStarted(30000));
    QByteArray out;
    QElapsedTimer t;
    t.start();
    // Ends on the signal, on the child's exit or after two minutes, so a child that fails early
    // does not hold up the test. The output is collected because the test framework prints its own
    // lines first and the signal may arrive in pieces.
    while (!out.contains("copying\n") && child.state() == QProcess::Running && t.elapsed() < 120000) {
        child.waitForReadyRead(1000);
        out += child.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("copying\n")) << out.toStdString() << child.readAllStandardError().toStdString();
    // Mid-copy: its flag stands, named by its attachment; the copy is as before.
    const qint64 att = value("select att from tbl_cap_syn where usr = 'KILLED'").toLongLong();
    // A null att reads as 0, so this also proves that the flag names an attachment at all.
    ASSERT_GT(att, 0);
    EXPECT_EQ(value("select count(*) from mon$attachments where mon$attachment_id = :x1", {att}).toInt(), 1);
    EXPECT_EQ(wholeCopy(), before);

    child.kill();   // SIGKILL
    ASSERT_TRUE(child.waitForFinished(30000));
    // Confirms that the child died from the kill; had it ended by itself, it could have cleaned up
    // and the rest would prove nothing.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    // The server ends the attachment of the dead client.
    t.restart();
    // The server notices the lost client in its own time, so the attachment is polled for up to a
    // minute.
    while (value("select count(*) from mon$attachments where mon$attachment_id = :x1", {att}).toInt() > 0
           && t.elapsed() < 60000)
        QCoreApplication::processEvents();
    // Has to hold before the hub is used: while the attachment lives, the flag counts as busy and
    // the run would be refused.
    ASSERT_EQ(value("select count(*) from mon$attachments where mon$attachment_id = :x1", {att}).toInt(), 0);
    // What the dead run left: its flag, and the copy as before.
    EXPECT_EQ(flags(), QStringList({"KILLED"}));
    EXPECT_EQ(wholeCopy(), before);

    // The next run: the stale flag goes, the run goes through.
    Tfrmnewcap_sales* f = openHub();
    MessageService::clear();
    MessageService::pushAnswer(mrOk);
    click(f, "BitBtn10");
    EXPECT_EQ(MessageService::texts(),
              QStringList({"Re-access CWO data? It will take more than 30 mins", "Finished!"}));
    // Three lines of 100 each, counted once: nothing of the dead run's partial copy is doubled,
    // and the old row of 40, which has no source line, is gone.
    EXPECT_EQ(copySums(), QStringList({"SL|1|300|3"}));
    EXPECT_TRUE(flags().isEmpty());
}

} // namespace projection_sync_tests
