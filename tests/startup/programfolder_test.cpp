// A program folder that cannot be written (the README's fall-back to the
// home data folder): the first start puts its start-up files in the data
// folder, and the window starts from them without a message box.
#include "tests/startup/program.h"

#include "app/main/Tfrmmain.h"
#include "platform/data/schemainstaller.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "app/startup/startupconfig.h"

#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>

TEST(ProgramFolder, ReadOnlyProgramFolderStartsWithoutAMessageBox)
{
    QTemporaryDir tmp(TestDb::runFolderPattern(QStringLiteral("programfolder")));
    const QString program = readOnlyFolder(tmp);
    const QString data = tmp.path() + QStringLiteral("/data");
    SiteSettings& s = SiteSettings::instance();
    s.setExeDir(program);
    s.setDataDir(data);
    s.setIniPath(tmp.path() + QStringLiteral("/merovan.ini"));
    MessageService::clear();

    // The start as main() runs it.
    const StartupConfig cfg(program + QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const StartupConfig::FirstStart first = cfg.prepareFirstStart();
    EXPECT_TRUE(first.firstStart);
    EXPECT_EQ(first.fault, QString());
    for (const char* f : {"conip.ini", "conip_test.ini", "quorinplatformpath.ini"}) {
        EXPECT_TRUE(QFile::exists(data + QLatin1Char('/') + QLatin1String(f))) << f;
        EXPECT_FALSE(QFile::exists(program + QLatin1Char('/') + QLatin1String(f))) << f;
    }
    EXPECT_EQ(SchemaInstaller::ensureDatabases(), QStringList());
    {
        Tfrmmain w;
        w.show();
        EXPECT_EQ(MessageService::count(), 0) << MessageService::texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(w.Memo1->toPlainText(), QStringLiteral("embedded"));
        EXPECT_GE(w.ComboBox1->findText(QStringLiteral("ADMIN")), 0);
    }
    Databases::closeAll();
    s.reset();
    MessageService::clear();
}
