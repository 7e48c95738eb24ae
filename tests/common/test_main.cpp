// The main() of every test program: an offscreen QApplication, then GoogleTest.
#include "platform/ui/forms.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/captionstyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
// The journals of the procedures called and the statements run live in one
// folder per ctest invocation: its first test (journals.begin) makes the
// folder and names it in testwork/journals/current; the tests ctest runs carry
// MEROVAN_JOURNAL_FROM_CTEST and write there. A program started by hand
// writes to testwork/journals/by-hand. Each program notes its name in the
// folder's programs.txt.
const QString kJournals = QStringLiteral(MEROVAN_TEST_WORKDIR "/journals");

int beginJournal()
{
    // The last few invocations' journals stay for a look afterwards.
    QStringList older = QDir(kJournals).entryList({QStringLiteral("2*")}, QDir::Dirs, QDir::Name);
    while (older.size() > 4)
        QDir(kJournals + QLatin1Char('/') + older.takeFirst()).removeRecursively();
    const QString dir = kJournals + QLatin1Char('/')
                        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")) + QLatin1Char('-')
                        + QString::number(QCoreApplication::applicationPid());
    QFile current(kJournals + QStringLiteral("/current"));
    if (!QDir().mkpath(dir) || !current.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    current.write(dir.toUtf8());
    return 0;
}

QString journalFolder()
{
    if (!qEnvironmentVariableIsEmpty("MEROVAN_JOURNAL_FROM_CTEST")) {
        QFile current(kJournals + QStringLiteral("/current"));
        if (current.open(QIODevice::ReadOnly)) {
            const QString dir = QString::fromUtf8(current.readAll()).trimmed();
            if (!dir.isEmpty())
                return dir;
        }
    }
    return kJournals + QStringLiteral("/by-hand");
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--begin-journal") == 0)
        return beginJournal();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || qstrcmp(argv[i], "--gtest_list_tests") == 0;
    const QString journal = journalFolder();
    QDir().mkpath(journal);
    // The procedures the tests call, for the prepare-all test's report.
    if (qEnvironmentVariableIsEmpty("MEROVAN_PROC_JOURNAL"))
        qputenv("MEROVAN_PROC_JOURNAL", (journal + QStringLiteral("/procedures-called.txt")).toUtf8());
    // The statements they run, for its report of the named texts no test runs.
    if (qEnvironmentVariableIsEmpty("MEROVAN_SQL_JOURNAL"))
        qputenv("MEROVAN_SQL_JOURNAL", (journal + QStringLiteral("/statements-run.txt")).toUtf8());
    if (!listing) {
        QFile programs(journal + QStringLiteral("/programs.txt"));
        if (programs.open(QIODevice::WriteOnly | QIODevice::Append))
            programs.write(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toUtf8() + '\n');
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    CaptionStyle::install();
    // Opening a form that is neither registered nor awaited is a fault of the program.
    AwaitedForms::setStrict(true);
    return RUN_ALL_TESTS();
}
