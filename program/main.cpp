// merovan: creates the main window, brings the embedded databases into being
// on the first start, and runs the message loop.
#include "app/main/Tfrmmain.h"
#include "app/main/splash.h"
#include "program/areas.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/dbexit.h"
#include "platform/data/schemainstaller.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/application.h"
#include "platform/ui/messages.h"
#include "app/startup/startupconfig.h"
#include "board/intake/orderimport.h"
#include "capacity/cwodetail/cwodetailforms.h"
#include "capacity/projection/cwosync.h"
#include "capacity/worksheet/worksheetforms.h"
#include "achievement/gai/demopictures.h"
#include "platform/report/signatures.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// SIGTERM and SIGINT end the message loop like closing the window, also from
// inside a message box or a long first start; should the program not be gone
// three seconds later, the process ends anyway.
int quitSignalFds[2] = {-1, -1};
std::atomic<bool> quitRequested{false};

void onQuitSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(quitSignalFds[0], &c, 1);
}

void installQuitSignals(QApplication& app)
{
    // The database engine sets its own handlers when it is first used, so it
    // is loaded before ours are set.
    fbLoadEngine();
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, quitSignalFds) != 0)
        return;
    std::thread([&app] {
        char c;
        while (::read(quitSignalFds[1], &c, 1) != 1) {
        }
        quitRequested = true;
        QMetaObject::invokeMethod(&app, [] {
            QApplication::closeAllWindows();
            QApplication::quit();
        }, Qt::QueuedConnection);
        std::this_thread::sleep_for(std::chrono::seconds(3));
        std::fflush(nullptr);
        ::_exit(128 + SIGTERM);
    }).detach();
    struct sigaction sa {};
    sa.sa_handler = onQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

// A message of the start, also on the standard error stream for a program
// started from a terminal or by a script.
void startupMessage(const QString& text, bool fault)
{
    std::fprintf(stderr, "merovan: %s\n", qPrintable(text));
    std::fflush(stderr);
    if (fault)
        ShowError(text);
    else
        MessageDlg(text, MsgDlgType::Information, mbOK);
}
}

int main(int argc, char** argv)
{
    // Exceptions that escape a handler end in the standard error box.
    MerovanApplication app(argc, argv);
    installQuitSignals(app);
    const StartupConfig cfg(SiteSettings::instance().exeDir() + QLatin1Char('/')
                            + QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const StartupConfig::FirstStart first = cfg.prepareFirstStart();
    if (!first.fault.isEmpty()) {
        startupMessage(first.fault, true);
        return 1;
    }
    RegisterAllAreas();
    auto* w = new Tfrmmain;
    w->setAttribute(Qt::WA_DeleteOnClose);
    QStringList remade;
    QString demoFault;
    bool demoImported = false;
    {
        // The first start builds both databases and loads the demo data: say so.
        std::unique_ptr<QSplashScreen> note;
        if (first.firstStart)
            note = showFirstStartSplash();
        WaitCursor wait;
        if (note)
            SchemaInstaller::setProgress([&note](int step, int steps, const QString& what) {
                showFirstStartStep(note.get(), step, steps, what);
            });
        try {
            remade = SchemaInstaller::ensureDatabases();
            SchemaInstaller::setProgress(nullptr);
        } catch (const DataError& e) {
            // Nothing can be done without the databases: one message, then the end.
            SchemaInstaller::setProgress(nullptr);
            note.reset();
            delete w;
            startupMessage(e.text, true);
            Databases::closeAll();
            return 1;
        }
        // A new demo database: its RWO lines are imported, so the waiting list
        // shows them, and copied for the sales projection; the sample ERP is
        // written beside it.
        demoFault = StartupConfig::completeDemoImport([] {
            OrderImport::importAllProjects();
            CwoSync::loadDemo(QDate::currentDate());
            worksheet::LoadDemo(QDate::currentDate());
            cwodetail::LoadDemo();
            SchemaInstaller::firstStartStep(10);
            OrderImport::writeErpSample(SiteSettings::instance().dataDir() + QStringLiteral("/erp"));
            MakeDemoStylePictures();
            MakeDemoSignaturePictures();
        }, &demoImported);
    }
    if (!demoFault.isEmpty())
        startupMessage(demoFault, false);
    else if (demoImported && !first.firstStart)
        startupMessage(QStringLiteral("The demo projects that an earlier start did not finish importing have been imported."),
                       false);
    for (const QString& name : remade)
        startupMessage(QStringLiteral("%1 was left incomplete by an earlier start and has been made again.").arg(name),
                       false);
    w->showMaximized();
    const int rc = quitRequested ? 0 : app.exec();
    // Windows still open (the Manual, a mail dialog) go with the main window.
    QList<QPointer<QWidget>> windows;
    for (QWidget* tw : QApplication::topLevelWidgets())
        windows << tw;
    for (const QPointer<QWidget>& tw : windows)
        delete tw.data();
    // Every write is committed by now: detach, then end at once (the engine
    // may still be clearing its monitoring memory, see detachDatabasesForExit).
    detachDatabasesForExit(2000);
    SiteSettings::instance().sync();
    std::fflush(nullptr);
    ::_exit(rc);
}
