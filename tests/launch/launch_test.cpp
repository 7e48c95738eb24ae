// The board's platform report launches: the host program's arguments read back
// from a fake host, the QN report's 60-day limit and work-table clearing, and
// the refusal while no host program is set up.
#include "tests/worksheet/boardline_fixture.h"

#include "board/cellbuttons/cellbuttons.h"
#include "platform/data/sitesettings.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QThread>

namespace launch_tests {

// SetUp() leaves each test with a host folder, an open board holding line TQN1 and one work row.
// The program settings are left to configure(), so a test that doesn't call it meets the refusal.
class LaunchTest : public BoardLineTest {
protected:
    void SetUp() override
    {
        BoardLineTest::SetUp();
        host = dir() + QStringLiteral("/host");
        ASSERT_TRUE(QDir().mkpath(host));
        // Written before the board opens, so the host folder is already named whenever the board
        // first needs it.
        writeFile(QStringLiteral("quorinplatformpath.ini"), host + QStringLiteral("\n"));
        ASSERT_NE(openBoard(), nullptr);
        loadBoth("TQN1", 2);
        // The row that workRows() counts: still there after a refusal, gone after a QN report.
        run("insert into tblshedule_ws (pline, seq, ws, sopno, ordline, acol) values ('TQN1', 1, 'Strap Making Team', 'S', 1, '01')");
    }
    // The fake host: a script in the host folder that appends its working
    // folder and arguments, one a line, and a closing "--" to the log.
    void configure()
    {
        QFile script(host + QStringLiteral("/fakehost.sh"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The braces let one append collect a whole block, so blocks of successive launches pile
        // up in the log. QString::arg replaces only numbered markers, which leaves printf's %s
        // alone. pwd -P resolves links, hence the canonicalPath() in the comparison.
        script.write(QStringLiteral("#!/bin/sh\n{ echo cwd=$(pwd -P); for a in \"$@\"; do printf '%s\\n' \"$a\"; done; "
                                    "echo --; } >> %1\n")
                         .arg(log())
                         .toUtf8());
        script.close();
        // setPermissions() replaces the whole set, so read and write are named again beside the
        // execute right the script needs to be started.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SiteSettings& s = SiteSettings::instance();
        s.setValue("platform/program", "fakehost.sh");   // found in the host folder
        s.setValue("platform/user", "rptuser");
        // Each setting holds its own key in capitals, such as WO_MODULE under platform/wo_module,
        // so an argument in the log tells which setting it came from.
        for (const char* k : {"wo_module", "wo_class", "qn_module", "qn_class", "backend", "wo_job", "rwo_job", "qn_job"})
            s.setValue(QStringLiteral("platform/") + QLatin1String(k), QString::fromLatin1(k).toUpper());
    }
    QString log() const { return dir() + QStringLiteral("/host.log"); }
    // The argument blocks the fake host has written, waiting (bounded) for `count` of them.
    QList<QStringList> blocks(int count) const
    {
        // The log is read afresh on each pass, so the list is emptied first. Lines after the last
        // "--" are dropped, which keeps a half-written block out. Empty lines are skipped, so an
        // empty argument leaves no trace. At the deadline the blocks found so far are returned,
        // and the callers must check the count.
        QList<QStringList> out;
        QDeadlineTimer deadline(10000);
        do {
            out.clear();
            QFile f(log());
            if (f.open(QIODevice::ReadOnly)) {
                QStringList cur;
                for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
                    if (line == QLatin1String("--")) {
                        out << cur;
                        cur.clear();
                    } else if (!line.isEmpty()) {
                        cur << line;
                    }
                }
            }
            if (out.size() >= count) break;
            QThread::msleep(20);   // an external process: polled with a deadline
        } while (!deadline.hasExpired());
        return out;
    }
    // Puts server values on QN 2 and into the board's row.
    void setQn(const QString& assignments)
    {
        // Only the named columns change, so values set by an earlier call stay in the row for
        // later launches. The text goes into the statement as it is and must be valid SQL with its
        // own quotes.
        run("update tblshedule set " + assignments + " where pline = 'TQN1' and seq = 2");
        b()->refreshQn(QnRef{QStringLiteral("TQN1"), 2, 0});
        ASSERT_EQ(b()->tblshedule->FieldByName("seq")->AsInteger(), 2);
    }
    void launch(const char* field, bool viaMenu)
    {
        // The object name of the popup menu's action for each cell field, so both routes can be
        // driven from the same field name.
        static const QHash<QString, QString> items{{"j2_job", "ERPWO1"}, {"cwo_n", "CopWO1"}, {"fccs", "LineWO1"}};
        if (viaMenu) {
            auto* pm1 = b()->findChild<QMenu*>("pm1");
            ASSERT_TRUE(pm1);
            auto* a = pm1->findChild<QAction*>(items.value(QString::fromLatin1(field)));
            ASSERT_TRUE(a) << field;
            a->trigger();
        } else {
            GridColumn& c = b()->cxView1->column(QString::fromLatin1(field));
            ASSERT_TRUE(c.editButton()) << field;
            // Starts false, so a true value afterwards shows that the handler took the click.
            bool handled = false;
            c.OnEditButtonClick(c, handled);
            EXPECT_TRUE(handled);
        }
        flush();
    }
    static int workRows()
    {
        ClientDataSet q;
        q.OpenWith("select count(*) from tblshedule_ws");
        return q.Fields(0)->AsInteger();
    }
    QString host;
};

TEST_F(LaunchTest, UnconfiguredLaunchIsRefusedAndChangesNothing)
{
    for (const char* field : {"j2_job", "cwo_n", "fccs"})
        for (bool viaMenu : {false, true}) {
            // Cleared before each of the six attempts, so the text checked below can't be left
            // from the one before.
            MessageService::clear();
            launch(field, viaMenu);
            EXPECT_EQ(MessageService::last().text,
                      "The platform host program is not set up (platform/program in merovan.ini).")
                << field << viaMenu;
        }
    // The attempts include the QN report, which otherwise empties this table, so the refusal has
    // to come before the clearing.
    EXPECT_EQ(workRows(), 1);
    EXPECT_FALSE(QFile::exists(log()));
}

TEST_F(LaunchTest, ArgumentsReadBackFromTheHost)
{
    configure();
    const QDate t = QDate::currentDate();
    auto d = [](const QDate& x) { return x.toString("yyyy-MM-dd"); };
    const QDate in60 = t.addDays(60);
    struct Case {
        const char* row;        // columns of QN 2
        const char* field;      // the cell button
        bool viaMenu;
        QString language, module, lastArg;
    };
    // The two dates lie 30 and 15 days before the QN's start: a start on 2031-03-31 gives
    // 2031-03-01 and 2031-03-16.
    const QString qnTail = ";" + d(in60.addDays(-30)) + ";" + d(in60.addDays(-15)) + ";2";
    // The order matters, as each case builds on the row left by the ones before: the third still
    // has rwo '12/3' from the first and sends 12, while '12' without a slash sends an empty last
    // part. Plant KB gives TH and SL gives EN for the work orders, but the QN report is EN even
    // for KB. A filled flag3 is sent as true, null as false.
    const Case cases[] = {
        {"tplant = 'KB', j2_job = 'W100', acol = '01', rwo = '12/3'", "j2_job", false, "TH", "WO_MODULE",
         "BACKEND,WO_JOB,W100"},
        {"tplant = 'KB'", "j2_job", true, "TH", "WO_MODULE", "BACKEND,WO_JOB,W100"},
        {"tplant = 'KB'", "cwo_n", false, "TH", "WO_MODULE", "BACKEND,RWO_JOB,W100;01;12"},
        {"tplant = 'SL', rwo = '12'", "cwo_n", true, "EN", "WO_MODULE", "BACKEND,RWO_JOB,W100;01;"},
        {"tplant = 'KB', rwo = '12/3', fccs = '1/2d', flag3 = 'x1', cfksrq = current_date + 60", "fccs", false, "EN",
         "QN_MODULE", "BACKEND,QN_JOB,0;TQN1;W100;01;12/3;1/2d;true" + qnTail},
        {"flag3 = null", "fccs", true, "EN", "QN_MODULE", "BACKEND,QN_JOB,0;TQN1;W100;01;12/3;1/2d;false" + qnTail},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        setQn(QString::fromLatin1(c.row));
        MessageService::clear();
        launch(c.field, c.viaMenu);
        EXPECT_EQ(MessageService::count(), 0) << MessageService::last().text.toStdString();
        // The log only grows, so after the nth launch it must hold n blocks, the newest last.
        const QList<QStringList> got = blocks(++n);
        ASSERT_EQ(got.size(), n);
        const QString module = c.module;
        // The class is derived from the module's name, WO_MODULE giving WO_CLASS. The entry after
        // the user is the default password, since configure() sets none.
        EXPECT_EQ(got.last(), (QStringList{"cwd=" + QDir(host).canonicalPath(), "rptuser", "846", c.language, module,
                                           QString(module).replace("MODULE", "CLASS"), c.lastArg}));
    }
    EXPECT_EQ(workRows(), 0) << "the QN report empties tblshedule_ws";
}

// A QN report starting more than 60 days ahead (or with no start, today + 90)
// starts nothing but still empties the work table first.
TEST_F(LaunchTest, QnReportStartsOnlyWithinSixtyDays)
{
    configure();
    for (const char* start : {"current_date + 61", "null"}) {
        // Inserted on each pass, because the pass before has emptied the table and a zero count
        // would prove nothing.
        run("insert into tblshedule_ws (pline, seq, ws, sopno, ordline, acol) values ('TQN1', 2, 'X', 'S', 1, '01')");
        setQn(QStringLiteral("flag3 = 's', cfksrq = ") + QLatin1String(start));
        MessageService::clear();
        launch("fccs", false);
        EXPECT_EQ(MessageService::count(), 0) << start;
        EXPECT_EQ(workRows(), 0) << start;
    }
    // The limit is inclusive: day 60 starts the host, day 61 did not. flag3 keeps its 's' from the
    // loop, hence the "true" expected below.
    setQn("cfksrq = current_date + 60");
    launch("fccs", false);
    const QList<QStringList> got = blocks(1);
    // The two launches in the loop must have left no block, so this one is the first in the log.
    ASSERT_EQ(got.size(), 1);
    const QDate in60 = QDate::currentDate().addDays(60);
    EXPECT_TRUE(got[0].last().endsWith(";true;" + in60.addDays(-30).toString("yyyy-MM-dd") + ";" +
                                       in60.addDays(-15).toString("yyyy-MM-dd") + ";2"))
        << got[0].last().toStdString();
}

// The password is a setting; its default follows the new-user default password.
TEST_F(LaunchTest, PasswordIsASetting)
{
    configure();
    SiteSettings::instance().setValue("platform/password", "s3cret");
    launch("j2_job", false);
    const QList<QStringList> got = blocks(1);
    ASSERT_EQ(got.size(), 1);
    // Entry 0 is the working folder and entry 1 the user, which puts the password at 2.
    EXPECT_EQ(got[0].value(2), "s3cret");
}

} // namespace launch_tests
