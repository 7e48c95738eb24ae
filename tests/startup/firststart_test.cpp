// The first start as a user meets it: the program run as a child process on
// an empty data folder, killed on the way, started again.
#include "tests/startup/program.h"

#include "board/intake/orderimport.h"
#include "capacity/cwodetail/cwodetailforms.h"
#include "capacity/projection/cwosync.h"
#include "capacity/worksheet/worksheetforms.h"
#include "platform/data/adoconnection.h"
#include "platform/data/connection.h"
#include "platform/data/schemainstaller.h"

#include <QSqlQuery>

#include <csignal>
#include <cstdio>

namespace firststart_tests {

const QStringList kFiles = {QStringLiteral("merovan.fdb"), QStringLiteral("maker.fdb")};
constexpr int kStartMs = 240000;   // a first start on a busy machine

// Rows per table of a database (the installer's own record apart).
QMap<QString, int> rowCounts(const QString& path, bool* complete)
{
    QMap<QString, int> out;
    DbConfig cfg;
    cfg.database = path;
    {
        QSqlDatabase db = Databases::openExtra(cfg, QStringLiteral("firststart_check"));
        *complete = SchemaInstaller::isComplete(db);
        QStringList tables;
        {
            QSqlQuery q(db);
            q.exec(QStringLiteral("select trim(rdb$relation_name) from rdb$relations "
                                  "where rdb$system_flag = 0 and rdb$view_blr is null and rdb$relation_type = 0"));
            while (q.next())
                tables << q.value(0).toString();
        }
        for (const QString& t : tables) {
            if (t == QLatin1String("MEROVAN_SCHEMA"))
                continue;
            QSqlQuery c(db);
            c.exec(QStringLiteral("select count(*) from \"%1\"").arg(t));
            out.insert(t, c.next() ? c.value(0).toInt() : -1);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("firststart_check"));
    return out;
}

// Both databases in the folder hold what a whole first start makes: the
// template's data with the demo projects imported into the waiting list and
// copied for the sales projection; the sample ERP is beside them.
void expectWhole(const QString& dir)
{
    // A copy of the template: other test programs may have the template open.
    TestDatabases copy;
    copy.activate();
    {
        AdoConnection ado(nullptr, QStringLiteral("ADOConnection1"));
        AdoConnection::setDefaultConnection(&ado);
        EXPECT_EQ(OrderImport::importAllProjects(),
                  QStringList({"view_woc_rwo:CRTE0106", "view_woc_rwo:DADU0105", "view_woc_rwo:RAZI0101",
                               "view_woc_rwo:RAZI0104", "view_woc_rwoii:CRTE0103", "view_woc_rwo_ppws:DADU0102"}));
        CwoSync::loadDemo(QDate::currentDate());
        worksheet::LoadDemo(QDate::currentDate());
        cwodetail::LoadDemo();
        AdoConnection::setDefaultConnection(nullptr);
    }
    Databases::closeAll();
    for (const char* lib : {"erp", "ault2f1", "ault4f1"})
        EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/erp/%1.sqlite").arg(QLatin1String(lib)))) << lib;
    for (const QString& f : kFiles) {
        SCOPED_TRACE(f.toStdString());
        ASSERT_TRUE(QFile::exists(dir + QLatin1Char('/') + f));
        EXPECT_FALSE(QFile::exists(dir + QLatin1Char('/') + f + QStringLiteral(".part")));
        bool complete = false, templateComplete = false;
        const QMap<QString, int> rows = rowCounts(dir + QLatin1Char('/') + f, &complete);
        EXPECT_TRUE(complete);
        const QString tpl = f == kFiles[0] ? copy.schedulingPath() : copy.makerPath();
        const QMap<QString, int> expected = rowCounts(tpl, &templateComplete);
        EXPECT_EQ(rows, expected);
    }
}

class FirstStartTest : public ::testing::Test {
protected:
    QTemporaryDir tmp{TestDb::runFolderPattern(QStringLiteral("firststart"))};
};

// Killed by the program's own hook right after a step (1 scheduling file
// made, 3 its first data script in, 6 maker schema in, 9 scheduling database
// under its own name, 10 demo projects imported, 11 sample ERP written), and
// once by the test from outside (step 0).
struct KillCase {
    int step;
    QStringList leftParts;   // what the kill leaves under temporary names
    bool importedAgain = false;   // the next start finishes the demo import and says so
};
inline void PrintTo(const KillCase& c, std::ostream* os)
{
    *os << "step " << c.step;
}

class FirstStartKilled : public FirstStartTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(FirstStartKilled, StartsAgainAndMakesThemWhole)
{
    const KillCase c = GetParam();
    TestDb::templateDir();   // the whole data set to compare with
    const QString dir = tmp.path() + QStringLiteral("/data");
    QDir().mkpath(dir);
    {
        QMap<QString, QString> env;
        if (c.step > 0)
            env.insert(QStringLiteral("MEROVAN_FIRST_START_STOP"), QString::number(c.step));
        ProgramRun first(dir, env);
        if (c.step == 0) {
            // A real kill as soon as the scheduling database is being made.
            ASSERT_TRUE(first.waitFor([&] { return QFile::exists(dir + QStringLiteral("/merovan.fdb.part")); }, kStartMs))
                << first.err().toStdString();
            ::kill(pid_t(first.pid()), SIGKILL);
        }
        ASSERT_TRUE(first.waitForEnd(kStartMs));
        EXPECT_EQ(first.process().exitStatus(), QProcess::CrashExit) << first.err().toStdString();
    }
    // Never a half-made database under its own name.
    QStringList parts;
    for (const QString& f : kFiles) {
        if (QFile::exists(dir + QLatin1Char('/') + f + QStringLiteral(".part")))
            parts << f;
        if (c.leftParts.contains(f)) {
            EXPECT_FALSE(QFile::exists(dir + QLatin1Char('/') + f)) << f.toStdString();
        } else if (QFile::exists(dir + QLatin1Char('/') + f)) {
            bool complete = false;
            rowCounts(dir + QLatin1Char('/') + f, &complete);
            EXPECT_TRUE(complete) << f.toStdString();
        }
    }
    EXPECT_EQ(parts, c.leftParts);

    // The next start says so, makes them again and runs; SIGTERM ends it.
    ProgramRun again(dir);
    QStringList said;
    if (c.importedAgain)
        said << QStringLiteral("The demo projects that an earlier start did not finish importing have been imported.");
    for (const QString& f : c.leftParts)
        said << f + QStringLiteral(" was left incomplete by an earlier start and has been made again.");
    ASSERT_TRUE(again.waitFor([&] { return again.messages() == said; }, kStartMs)) << again.err().toStdString();
    ASSERT_TRUE(again.running()) << again.err().toStdString();
    ::kill(pid_t(again.pid()), SIGTERM);
    ASSERT_TRUE(again.waitForEnd(5000));
    EXPECT_EQ(again.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(again.process().exitCode(), 0);
    expectWhole(dir);
}

INSTANTIATE_TEST_SUITE_P(Steps, FirstStartKilled,
                         ::testing::Values(KillCase{1, {"merovan.fdb"}}, KillCase{3, {"merovan.fdb"}},
                                           KillCase{6, {"merovan.fdb", "maker.fdb"}}, KillCase{9, {"maker.fdb"}},
                                           KillCase{10, {}, true}, KillCase{11, {}, true},
                                           KillCase{0, {"merovan.fdb"}}),
                         [](const ::testing::TestParamInfo<KillCase>& i) {
                             return i.param.step ? "AfterStep" + std::to_string(i.param.step) : std::string("RealKill");
                         });

TEST_F(FirstStartTest, SigtermEndsTheProgramWithAStartupMessageBoxOpen)
{
    // A data folder whose scheduling database is no database: the start
    // says so in a real box (the vnc platform shows boxes and waits).
    const QString dir = tmp.path() + QStringLiteral("/data");
    QDir().mkpath(dir);
    {
        QFile f(dir + QStringLiteral("/merovan.fdb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(65536, 'x'));
    }
    ProgramRun run(dir, {}, QStringLiteral("vnc:size=800x600:port=0"));
    ASSERT_TRUE(run.waitFor([&] { return !run.messages().isEmpty(); }, kStartMs)) << run.err().toStdString();
    EXPECT_EQ(run.messages(), QStringList{"merovan.fdb is not a Firebird database"});
    // The box holds the program until it is answered.
    EXPECT_FALSE(run.waitForEnd(500));
    QElapsedTimer t;
    t.start();
    ::kill(pid_t(run.pid()), SIGTERM);
    ASSERT_TRUE(run.waitForEnd(5000)) << run.err().toStdString();
    EXPECT_LT(t.elapsed(), 5000);
    // The file was not touched.
    EXPECT_EQ(QFileInfo(dir + QStringLiteral("/merovan.fdb")).size(), 65536);
}

TEST_F(FirstStartTest, DatabaseHeldByAnotherProgramIsNamedInWords)
{
    const QString dir = tmp.path() + QStringLiteral("/data");
    QDir().mkpath(dir);
    for (const QString& f : kFiles) {
        ASSERT_TRUE(QFile::copy(TestDb::templateDir() + QLatin1Char('/') + f, dir + QLatin1Char('/') + f));
        QFile::setPermissions(dir + QLatin1Char('/') + f, QFile::ReadOwner | QFile::WriteOwner);
    }
    for (const char* f : {"conip.ini", "conip_test.ini", "quorinplatformpath.ini"}) {
        QFile out(dir + QLatin1Char('/') + QLatin1String(f));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("embedded\n");
    }
    // Another program of the engine holds the scheduling database open.
    const QString lockFolder = ProgramRun::privateLockFolder();
    QProcess holder;
    QProcessEnvironment he = QProcessEnvironment::systemEnvironment();
    he.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder);
    holder.setProcessEnvironment(he);
    holder.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                            dir + QStringLiteral("/merovan.fdb")});
    ASSERT_TRUE(holder.waitForStarted(30000));
    const QString db = QFileInfo(dir + QStringLiteral("/merovan.fdb")).canonicalFilePath();
    QElapsedTimer t;
    t.start();
    bool held = false;
    while (!held && t.elapsed() < kStartMs && holder.state() == QProcess::Running) {
        for (const QFileInfo& fd : QDir(QStringLiteral("/proc/%1/fd").arg(holder.processId()))
                                       .entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
            held = held || fd.symLinkTarget() == db;
        holder.waitForReadyRead(50);
    }
    ASSERT_TRUE(held) << holder.readAllStandardError().toStdString();

    ProgramRun run(dir, {{QStringLiteral("FIREBIRD_LOCK"), lockFolder}});
    ASSERT_TRUE(run.waitForEnd(kStartMs));
    EXPECT_EQ(run.process().exitCode(), 1);
    EXPECT_EQ(run.messages(), QStringList{"merovan.fdb is in use by another program (is Merovan already running?)"})
        << run.err().toStdString();
    holder.write("quit;\n");
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(30000));
}

// True once the process holds the file open (the engine has attached it).
bool holdsOpen(qint64 pid, const QString& file)
{
    const QString target = QFileInfo(file).canonicalFilePath();
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/%1/fd").arg(pid))
                                   .entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == target)
            return true;
    return false;
}

// The end of an idle program with its databases attached: SIGTERM before and
// after a user signs on at the keyboard, and the sign-on panel's Exit. The
// program detaches and ends with exit code 0, well before the watchdog's
// three seconds (exit code 143).
TEST_F(FirstStartTest, IdleProgramDetachesAndEndsWithExitCodeZero)
{
    enum class End { Sigterm, SignOnThenSigterm, ExitButton };
    struct Case { const char* name; End end; };
    const Case cases[] = {{"SIGTERM", End::Sigterm}, {"SIGTERM signed on", End::SignOnThenSigterm},
                          {"Exit", End::ExitButton}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tmp.path() + QStringLiteral("/data-%1").arg(int(c.end));
        QDir().mkpath(dir);
        for (const QString& f : kFiles) {
            ASSERT_TRUE(QFile::copy(TestDb::templateDir() + QLatin1Char('/') + f, dir + QLatin1Char('/') + f));
            QFile::setPermissions(dir + QLatin1Char('/') + f, QFile::ReadOwner | QFile::WriteOwner);
        }
        for (const char* f : {"conip.ini", "conip_test.ini", "quorinplatformpath.ini"}) {
            QFile out(dir + QLatin1Char('/') + QLatin1String(f));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("embedded\n");
        }
        const int port = VncKeyboard::freePort();
        ProgramRun run(dir, {}, QStringLiteral("vnc:size=1280x800:port=%1").arg(port));
        // The window reads its user list when shown: the scheduling database stays attached.
        ASSERT_TRUE(run.waitFor([&] { return holdsOpen(run.pid(), dir + QStringLiteral("/merovan.fdb")); }, kStartMs))
            << run.err().toStdString();
        VncKeyboard keys;
        ASSERT_TRUE(run.waitFor([&] { return keys.connect(port); }, kStartMs)) << run.err().toStdString();
        // The user name has the focus; the password follows; Enter signs on, and
        // the sign-on's usage record attaches the maker database.
        if (c.end == End::SignOnThenSigterm) {
            ASSERT_TRUE(keys.type(QStringLiteral("ADMIN")) && keys.press(0xff09) && keys.type(QStringLiteral("ADMIN")) &&
                        keys.press(0xff0d));
            ASSERT_TRUE(run.waitFor([&] { return holdsOpen(run.pid(), dir + QStringLiteral("/maker.fdb")); }, kStartMs))
                << run.err().toStdString();
        }
        QElapsedTimer t;
        t.start();
        if (c.end == End::ExitButton) {
            // Name, password, language, Log-in, Exit: four tabs, then the space bar.
            for (int i = 0; i < 4; ++i)
                ASSERT_TRUE(keys.press(0xff09));
            t.start();
            ASSERT_TRUE(keys.press(0x20));
        } else {
            ::kill(pid_t(run.pid()), SIGTERM);
        }
        ASSERT_TRUE(run.waitForEnd(10000)) << run.err().toStdString();
        const qint64 ms = t.elapsed();
        EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.process().exitCode(), 0) << "ended after " << ms << " ms";
        EXPECT_LT(ms, 2500);
        std::printf("%s: ended %lld ms later, exit code %d\n", c.name, ms, run.process().exitCode());
    }
}

TEST_F(FirstStartTest, FoldersThatCannotBeWrittenAreNamedInOneMessage)
{
    // The data folder, or the engine's lock folder (then with the group a user must be in).
    const QString ro = readOnlyFolder(tmp);
    const QString data = tmp.path() + QStringLiteral("/data");
    struct Case { QString dataDir, lockDir, startsWith, contains; };
    const Case cases[] = {
        {ro, {}, QStringLiteral("The data folder %1 cannot be written").arg(ro), QStringLiteral("MEROVAN_DATA")},
        {data, ro, QStringLiteral("The database engine's lock folder %1 cannot be written").arg(ro),
         QStringLiteral("The user must be in the firebird group")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startsWith.toStdString());
        QMap<QString, QString> env;
        if (!c.lockDir.isEmpty())
            env.insert(QStringLiteral("FIREBIRD_LOCK"), c.lockDir);
        ProgramRun run(c.dataDir, env);
        ASSERT_TRUE(run.waitForEnd(kStartMs));
        EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.process().exitCode(), 1);
        const QStringList said = run.messages();
        ASSERT_EQ(said.size(), 1) << run.err().toStdString();
        EXPECT_TRUE(said[0].startsWith(c.startsWith)) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains(c.contains)) << said[0].toStdString();
        EXPECT_FALSE(QFile::exists(c.dataDir + QStringLiteral("/merovan.fdb")));
    }
}

TEST_F(FirstStartTest, ReadOnlyDataFolderGivesOneMessageNamingIt)
{
    const QString ro = readOnlyFolder(tmp);
    ProgramRun run(ro);
    ASSERT_TRUE(run.waitForEnd(kStartMs));
    EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.process().exitCode(), 1);
    const QStringList said = run.messages();
    ASSERT_EQ(said.size(), 1) << run.err().toStdString();
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("The data folder %1 cannot be written").arg(ro))) << said[0].toStdString();
    EXPECT_FALSE(QFile::exists(ro + QStringLiteral("/merovan.fdb")));
}

} // namespace firststart_tests
