// The first start's making of both databases, schema and demo data
// (SchemaInstaller::createAndInstall, as the program runs it), against
// isql-fb running the same statements in the same transactions on new
// database files of the same settings. The statements are those the installer
// committed in a first, untimed run.
#include "bench/alternating.h"

#include "platform/data/connection.h"
#include "platform/data/namemap.h"
#include "platform/data/schemainstaller.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Owns the temporary folder that holds the recording, both scripts and the databases of both
// sides. script[0] is the path of the merovan.fdb script, script[1] that of maker.fdb.
struct FirstStartBench {
    QTemporaryDir dir;
    // The statements of each database as an isql script.
    QString script[2];
};
std::unique_ptr<FirstStartBench> theBench;

DbConfig file(const QString& path)
{
    DbConfig c;
    c.database = path;
    return c;
}

// Leaves an empty folder behind, so every round creates its databases from nothing.
void removeFiles(const QString& folder)
{
    QDir d(folder);
    d.removeRecursively();
    QDir().mkpath(folder);
}

// The first call records and writes the scripts; later calls return the same object. It must be
// called before the rounds start, or the recording run would be timed.
FirstStartBench& bench()
{
    if (theBench)
        return *theBench;
    theBench = std::make_unique<FirstStartBench>();
    FirstStartBench& b = *theBench;
    // One run that records each committed unit; progress tells whose units they were.
    QStringList units[2], pending;
    // Each unit becomes its statements split by "^" with a commit after them: a unit of a and b is
    // written as a^ b^ commit^. This keeps the installer's transaction limits in the script.
    SchemaInstaller::setStatementRecorder([&](const QStringList& u) {
        pending << NameMap::apply(u.join(QStringLiteral("^\n"))) + QStringLiteral("^\ncommit^");
    });
    // Units collect in pending until a progress message arrives; its text decides which database
    // they belong to. This works only if the message comes after the units it speaks of.
    SchemaInstaller::setProgress([&](int, int, const QString& what) {
        units[what.startsWith(QLatin1String("maker.fdb")) ? 1 : 0] << pending;
        pending.clear();
    });
    const QString rec = b.dir.path() + QStringLiteral("/record");
    QDir().mkpath(rec);
    SchemaInstaller::createAndInstall(file(rec + QStringLiteral("/merovan.fdb")), file(rec + QStringLiteral("/maker.fdb")),
                                      true);
    // Both callbacks capture local variables by reference, so they must be gone before this
    // function returns. It also keeps the timed runs free of recording.
    SchemaInstaller::setStatementRecorder(nullptr);
    SchemaInstaller::setProgress(nullptr);
    // Units left without a later message, or a database without any, would make the scripts
    // incomplete and the comparison void.
    if (!pending.isEmpty() || units[0].isEmpty() || units[1].isEmpty())
        qFatal("the recorded statements could not be told apart by database");
    for (int i = 0; i < 2; ++i) {
        b.script[i] = b.dir.path() + QStringLiteral("/db%1.sql").arg(i);
        QFile f(b.script[i]);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(b.script[i]));
        // bail stops at the first error, and autoddl off leaves commits to the script alone. The
        // terminator ^ lets procedure bodies contain semicolons.
        f.write("set bail on;\nset autoddl off;\nset term ^ ;\n");
        f.write(units[i].join(QLatin1Char('\n')).toUtf8());
        f.write("\nset term ; ^\n");
    }
    return b;
}

void isql(const QString& script, const QString& database)
{
    QProcess p;
    p.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                        QStringLiteral("-i"), script, database});
    // Waits without a time limit. A start that fails or an exit code other than 0 ends the
    // program, so no partial run is measured.
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        qFatal("isql-fb: %s", p.readAllStandardError().constData());
}

void BM_FirstStartAgainstIsql(benchmark::State& state)
{
    FirstStartBench& b = bench();
    const QString bareDir = b.dir.path() + QStringLiteral("/bare"), oursDir = b.dir.path() + QStringLiteral("/ours");
    auto bare = [&] {
        for (int i = 0; i < 2; ++i) {
            // Index 0 is merovan.fdb and 1 is maker.fdb, the same order as the scripts.
            const DbConfig c = file(bareDir + (i ? QStringLiteral("/maker.fdb") : QStringLiteral("/merovan.fdb")));
            QString err;
            // isql needs an existing database to connect to, so the file is created and its forced
            // writes turned off before the script runs.
            if (!fbCreateDatabase(c, &err) || !fbSetForcedWrites(c, false, &err))
                qFatal("%s", qPrintable(err));
            isql(b.script[i], c.database);
        }
    };
    auto ours = [&] {
        SchemaInstaller::createAndInstall(file(oursDir + QStringLiteral("/merovan.fdb")),
                                          file(oursDir + QStringLiteral("/maker.fdb")), true);
    };
    // Emptying each side's folder is passed as a step of its own, apart from the work to be
    // compared.
    RunAlternatingAfterSetup(state, "first start: both databases with schema and demo / isql-fb of the same statements",
                             [&] { removeFiles(bareDir); }, bare, [&] { removeFiles(oursDir); }, ours);
}
BENCHMARK(BM_FirstStartAgainstIsql)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    // Lets the program run without a display, but a platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Removes the temporary folder while the application object still exists, instead of leaving
    // it to the destruction of globals.
    theBench.reset();
    return 0;
}
