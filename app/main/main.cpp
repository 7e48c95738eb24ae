// merovan: creates the main window, brings the embedded databases into being
// on the first start, and runs the message loop.
#include "main/frmmain.h"
#include "platform/data/clientdataset.h"
#include "platform/data/schemainstaller.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QFile>

namespace {
// First start on a fresh machine: the start-up files beside the executable
// name the embedded database, unless a site has put its own there.
void writeFirstStartFiles()
{
    SiteSettings& s = SiteSettings::instance();
    const QString db = s.text(QStringLiteral("database/scheduling_file"), s.dataDir() + QStringLiteral("/merovan.fdb"));
    if (QFile::exists(db))
        return;
    const struct { const char* name; const char* text; } files[] = {
        {"conip.ini", "embedded\n"}, {"conip_test.ini", "embedded\n"}, {"quorinplatformpath.ini", "\n"}};
    for (const auto& f : files) {
        QFile out(s.exeDir() + QLatin1Char('/') + QLatin1String(f.name));
        if (!out.exists() && out.open(QIODevice::WriteOnly))
            out.write(f.text);
    }
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    writeFirstStartFiles();
    auto* w = new Tfrmmain;
    w->setAttribute(Qt::WA_DeleteOnClose);
    guarded(w, [] { SchemaInstaller::ensureDatabases(); });
    w->showMaximized();
    return app.exec();
}
