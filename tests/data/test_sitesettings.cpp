/*
 * Checks how SiteSettings finds a value: from the ini file, from a default passed by the caller,
 * or from the environment. The instance is shared by the whole process, so the tests reset it when
 * done.
 */
#include "tests/common/testdb.h"

#include "platform/data/sitesettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(SiteSettings, ValuesDefaultsAndFolders)
{
    QTemporaryDir tmp(TestDb::workDir() + "/settings-XXXXXX");
    SiteSettings& s = SiteSettings::instance();
    {
        // The inner block closes the file, which flushes it before the settings read it.
        QFile f(tmp.path() + "/merovan.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[erp]\ndsn=plantdsn\n[paths]\ntemp=" + (tmp.path() + "/t").toUtf8() + "\n");
    }
    s.setIniPath(tmp.path() + "/merovan.ini");
    s.setDataDir(tmp.path() + "/data");
    EXPECT_EQ(s.text("erp/dsn", "zquorinlib"), "plantdsn");
    EXPECT_EQ(s.text("erp/user", "odbc"), "odbc");   // the old value is the default
    EXPECT_EQ(s.tempDir(), tmp.path() + "/t");
    // The test never creates this folder, so the settings must have done it.
    EXPECT_TRUE(QDir(tmp.path() + "/t").exists());
    EXPECT_EQ(s.dataDir(), tmp.path() + "/data");
    s.setValue("server/address2", "10.0.0.2");
    s.sync();
    s.setIniPath(tmp.path() + "/merovan.ini");   // read back from the file
    EXPECT_EQ(s.text("server/address2"), "10.0.0.2");
    s.reset();
    s.setIniPath(tmp.path() + "/none.ini");
    EXPECT_EQ(s.tempDir(), QDir::cleanPath(QDir::tempPath() + "/merovan"));
    s.reset();
}

TEST(SiteSettings, DataFolderFromTheEnvironment)
{
    QTemporaryDir tmp(TestDb::workDir() + "/settings-XXXXXX");
    SiteSettings& s = SiteSettings::instance();
    s.reset();
    qputenv("MEROVAN_DATA", (tmp.path() + "/md").toUtf8());
    EXPECT_EQ(s.dataDir(), tmp.path() + "/md");
    // The variable would otherwise stay visible to later tests in this process.
    qunsetenv("MEROVAN_DATA");
    s.reset();
}
