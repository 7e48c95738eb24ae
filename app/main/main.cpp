// merovan: creates the main window, brings the embedded databases into being
// on the first start, and runs the message loop.
#include "main/frmmain.h"
#include "main/splash.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/schemainstaller.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/application.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// First start on a fresh machine: the start-up files beside the executable
// name the embedded database, unless a site has put its own there.
bool writeFirstStartFiles()
{
    SiteSettings& s = SiteSettings::instance();
    const QString db = s.text(QStringLiteral("database/scheduling_file"), s.dataDir() + QStringLiteral("/merovan.fdb"));
    if (QFile::exists(db))
        return false;
    const struct { const char* name; const char* text; } files[] = {
        {"conip.ini", "embedded\n"}, {"conip_test.ini", "embedded\n"}, {"quorinplatformpath.ini", "\n"}};
    for (const auto& f : files) {
        QFile out(s.exeDir() + QLatin1Char('/') + QLatin1String(f.name));
        if (!out.exists() && out.open(QIODevice::WriteOnly))
            out.write(f.text);
    }
    return true;
}

// SIGTERM and SIGINT end the message loop like closing the window (the
// embedded database engine would otherwise keep the process alive).
int quitSignalFds[2] = {-1, -1};

void onQuitSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(quitSignalFds[0], &c, 1);
}

void installQuitSignals(QApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, quitSignalFds) != 0)
        return;
    auto* notifier = new QSocketNotifier(quitSignalFds[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        notifier->setEnabled(false);
        char c;
        [[maybe_unused]] const auto n = ::read(quitSignalFds[1], &c, 1);
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    struct sigaction sa {};
    sa.sa_handler = onQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}
}

int main(int argc, char** argv)
{
    // Exceptions that escape a handler end in the standard error box.
    MerovanApplication app(argc, argv);
    const bool firstStart = writeFirstStartFiles();
    auto* w = new Tfrmmain;
    w->setAttribute(Qt::WA_DeleteOnClose);
    {
        // The first start builds both databases and loads the demo data: say so.
        std::unique_ptr<QSplashScreen> note;
        if (firstStart)
            note = showFirstStartSplash();
        WaitCursor wait;
        guarded(w, [] { SchemaInstaller::ensureDatabases(); });
    }
    installQuitSignals(app);
    w->showMaximized();
    const int rc = app.exec();
    // Detach from the databases while the application still exists. Every
    // write is committed by now; should the embedded engine not finish its
    // detach in time, the process ends anyway instead of hanging.
    std::thread([rc] {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        std::fflush(nullptr);
        ::_exit(rc);
    }).detach();
    Databases::closeAll();
    return rc;
}
