// The ERP import over a sample ERP: SQLite files through the SQLite ODBC
// driver, the libraries ault2f1 and ault4f1 attached by erp/after_connect.
#include "tests/intake/intakefixture.h"

#include "board/intake/orderimport.h"
#include "platform/data/erplink.h"
#include "platform/data/sitesettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QSqlError>
#include <QSqlQuery>

using namespace intaketest;

namespace {
// The path goes into the driver file that SetUpTestSuite writes, and SetUp skips the test when
// nothing is installed there.
const char* kSqliteOdbc = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
// Set once for the suite. The ODBC configuration, the SQLite files and the attach statements use
// this same folder.
QString odbcDir;

// Runs statements on a SQLite file through Qt's own driver, not through ODBC, so the sample data
// does not depend on the connection under test. An existing file is kept and added to, which lets
// a test extend the data from SetUp.
void sqlite(const QString& file, const QStringList& statements)
{
    {
        // The inner block makes the database and query objects go out of scope before
        // removeDatabase(), which Qt requires of a connection that is to be removed. The
        // connection has its own name so that it does not replace the default one.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "erp_sample");
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements)
            ASSERT_TRUE(q.exec(s)) << q.lastError().text().toStdString() << " " << s.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase("erp_sample");
}
} // namespace

class ErpImportTest : public IntakeTest {
protected:
    // Writes a private ODBC configuration once for the suite. The process number in the folder
    // name keeps test programs running at the same time out of each other's files.
    static void SetUpTestSuite()
    {
        odbcDir = TestDb::workDir() + QString("/odbc-intake-%1").arg(QCoreApplication::applicationPid());
        QDir().mkpath(odbcDir);
        QFile inst(odbcDir + "/odbcinst.ini");
        inst.open(QIODevice::WriteOnly);
        // One library is entered under two driver names: the data source below uses SQLite3I, and
        // the connect string from the README asks for SQLite3.
        inst.write(QString("[SQLite3I]\nDriver=%1\n[SQLite3]\nDriver=%1\n").arg(kSqliteOdbc).toUtf8());
        inst.close();
        QFile ini(odbcDir + "/odbc.ini");
        ini.open(QIODevice::WriteOnly);
        ini.write(QString("[zquorinlib]\nDriver=SQLite3I\nDatabase=%1/erp.sqlite\n").arg(odbcDir).toUtf8());
        ini.close();
        // ODBCSYSINI names the folder that holds odbcinst.ini, while ODBCINI names the data source
        // file itself. They must be set before an ODBC connection is opened, as the driver manager
        // finds the configuration through them.
        qputenv("ODBCSYSINI", odbcDir.toUtf8());
        qputenv("ODBCINI", (odbcDir + "/odbc.ini").toUtf8());
    }
    static void TearDownTestSuite()
    {
        qunsetenv("ODBCSYSINI");
        qunsetenv("ODBCINI");
        QDir(odbcDir).removeRecursively();
    }
    void SetUp() override
    {
        IntakeTest::SetUp();
        // A skip here leaves erp empty and passes over the test body, but TearDown still runs and
        // has to cope with that.
        if (!QFile::exists(kSqliteOdbc))
            GTEST_SKIP() << "libsqliteodbc not installed";
        // The folder is shared by the tests of the suite, so files from an earlier test must go
        // first; "create table" would fail on them.
        for (const char* f : {"erp.sqlite", "ault2f1.sqlite", "ault4f1.sqlite"})
            QFile::remove(odbcDir + "/" + f);
        // The main database holds nothing the import needs. Its tables are in the two files
        // attached after connecting.
        sqlite(odbcDir + "/erp.sqlite", {"create table marker (x integer)"});
        sqlite(odbcDir + "/ault2f1.sqlite",
               {"create table inp40 (cono40 text, tref40 text, tlin40 text, ttyp40 text, usgc40 text, tlno40 integer)",
                "create table inp35 (cono35 text, pnum35 text, tarc35 text, sdiv35 text)",
                // Colour lines of orders: only company P1, type O, usage E, from line 3.
                "insert into inp40 values ('P1', 'ORD1', 'RED =  Bright red  ', 'O', 'E', 3)",
                "insert into inp40 values ('P1', 'ORD1', 'BLKBlack', 'O', 'E', 4)",
                "insert into inp40 values ('P1', 'ORD1', 'HEADER', 'O', 'E', 2)",
                "insert into inp40 values ('P2', 'ORD1', 'GRN=Green', 'O', 'E', 3)",
                "insert into inp40 values ('P1', 'ORD2', 'NAV=Navy', 'O', 'E', 3)",
                // Style categories and HS codes of articles.
                "insert into inp40 values ('P1', 'ART1', 'B1 bra', 'A', 'D', 1)",
                "insert into inp40 values ('P1', 'ART1', '6212.90', 'A', 'H', 1)",
                "insert into inp40 values ('P1', 'ART2', '9999.99', 'A', 'H', 1)",
                "insert into inp35 values ('P1', 'ART1', 'CATEGORY-LONG', 'BRANDX')"});
        // The dates are numbers with a leading century digit: 1150101 is 1 January 2015 and
        // 1141231 the day before. ORD1 and ORD3 thus lie on the two sides of the limit.
        sqlite(odbcDir + "/ault4f1.sqlite",
               {"create table oep40 (cono40 text, ordn40 text, cuso40 text, dtlc40 integer, curn40 text, curt40 real, dtco40 integer)",
                "create table oep55 (cono55 text, ordn55 text, dtlc55 integer, ordl55 integer, uprc55 real, catn55 text)",
                "insert into oep40 values ('P1', 'ORD1', 'DADU0001', 0, 'USD', 7.5, 1150101)",
                "insert into oep40 values ('P1', 'ORD2', 'DADU0002', 0, 'EUR', 8.5, 1260301)",
                "insert into oep40 values ('P1', 'ORD3', 'DADU0003', 0, 'USD', 7.8, 1141231)",    // before 2015
                "insert into oep40 values ('P1', 'ORD4', 'NOPR0004', 0, 'USD', 7.8, 1260101)",    // NO...
                "insert into oep55 values ('P1', 'ORD1', 0, 1, 2.0, 'ART1')",
                "insert into oep55 values ('P1', 'ORD2', 0, 1, 4.0, 'ART2')",
                "insert into oep55 values ('P1', 'ORD3', 0, 1, 1.0, 'ART1')",
                "insert into oep55 values ('P1', 'ORD4', 0, 1, 1.0, 'ART1')"});
        SiteSettings& s = SiteSettings::instance();
        // Both attach statements are one setting, split by ";". They give the libraries the names
        // under which the import finds their tables.
        s.setValue("erp/after_connect", QString("attach database '%1/ault2f1.sqlite' as ault2f1; "
                                                "attach database '%1/ault4f1.sqlite' as ault4f1").arg(odbcDir));
        erp = std::make_unique<ErpDatabase>(nullptr, "Database1");
        ErpDatabase::setDefaultDatabase(erp.get());
        // Of the two HS codes in the sample just this one gets a name, so ART2 with 9999.99 shows
        // what the import does with an unknown code.
        run("insert into tbl_hscode (hscode, hsname) values ('6212.90', 'Brassieres ERPTEST')");
        // DADU0001 has an old colour name that the import must replace. DADU0009 is not in the ERP
        // at all, so it shows whether other projects' rows survive.
        run("insert into tbl_erpcolorname (sopno, acol, cname, j_no) values ('OLD', 'OLD', 'old', 'DADU0001')");
        run("insert into tbl_erpcolorname (sopno, acol, cname, j_no) values ('OLD', 'OLD', 'old', 'DADU0009')");
        run("delete from tbl_erppric");   // the demo's prices
        run("insert into tbl_erppric (j_no, ordline, uprc, sopno) values ('DADU0009', 1, 1, 'OLD')");
    }
    void TearDown() override
    {
        // The default is cleared before the object is destroyed, so that it does not point at a
        // deleted database.
        ErpDatabase::setDefaultDatabase(nullptr);
        erp.reset();
        IntakeTest::TearDown();
    }
    // Rows as "a|b|c" in the select's column order.
    QStringList list(const QString& sql)
    {
        // A null field reads as empty text, so columns without a value show up as nothing between
        // two bars.
        ClientDataSet q;
        q.OpenWith(sql);
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            for (int i = 0; i < q.FieldCount(); ++i)
                v << q.Fields(i)->AsString();
            out << v.join("|");
        }
        return out;
    }
    std::unique_ptr<ErpDatabase> erp;
};

TEST_F(ErpImportTest, OneProjectAndAll)
{
    const QDate today(2027, 3, 1);
    OrderImport::importErp("DADU0001", today);
    // The project's colour names replaced, the other project's kept.
    EXPECT_EQ(list("select sopno, acol, cname, j_no from tbl_erpcolorname order by j_no, acol"),
              QStringList({"ORD1|BLK|BLKBlack|DADU0001", "ORD1|RED|Bright red|DADU0001", "OLD|OLD|old|DADU0009"}));
    // Style categories and HS codes as a whole.
    EXPECT_EQ(list("select artno, flag6, cat, brand from tbl_erpstylecat"), QStringList({"ART1|B1 |CATEGORY-L|BRANDX"}));
    EXPECT_EQ(list("select artno, hscode, hsname from tbl_erphscode order by artno"),
              QStringList({"ART1|6212.90|Brassieres ERPTEST", "ART2|9999.99|"}));
    // Prices of the project: price x rate.
    EXPECT_EQ(list("select j_no, ordline, uprc, uprc55, curn40, curt40, sopno, artno from tbl_erppric order by j_no"),
              QStringList({"DADU0001|1|15|2|USD|7.5|ORD1|ART1", "DADU0009|1|1||||OLD|"}));

    // Without a project: every project's colour names and prices; orders before 2015 and "NO" orders left out.
    OrderImport::importErp(QString(), today);
    // Now DADU0009 is gone from both tables, since an import without a project replaces them as a
    // whole. The price of DADU0002 is 4.0 x 8.5 = 34.
    EXPECT_EQ(list("select j_no, acol from tbl_erpcolorname order by j_no, acol"),
              QStringList({"DADU0001|BLK", "DADU0001|RED", "DADU0002|NAV"}));
    EXPECT_EQ(list("select j_no, uprc from tbl_erppric order by j_no"), QStringList({"DADU0001|15", "DADU0002|34"}));
}

TEST_F(ErpImportTest, AnEmptyPriceChangesNothing)
{
    // ORD5 has a price but no exchange rate, so price x rate has no value. The order is otherwise
    // one the import would take, being a DADU project dated 2026.
    sqlite(odbcDir + "/ault4f1.sqlite", {"insert into oep40 values ('P1', 'ORD5', 'DADU0005', 0, 'USD', null, 1260101)",
                                         "insert into oep55 values ('P1', 'ORD5', 0, 1, 3.0, 'ART1')"});
    const QStringList before = list("select j_no, acol, cname from tbl_erpcolorname order by j_no");
    const QStringList categories = list("select artno, flag6 from tbl_erpstylecat order by artno");
    try {
        OrderImport::importErp(QString(), QDate(2027, 3, 1));
        ADD_FAILURE() << "imported";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text.contains("ORD5")) << e.text.toStdString();
    }
    // The other orders in the sample are good, so unchanged tables show that the failure of one
    // price held back the colour names and categories as well.
    EXPECT_EQ(list("select j_no, acol, cname from tbl_erpcolorname order by j_no"), before);
    EXPECT_EQ(list("select artno, flag6 from tbl_erpstylecat order by artno"), categories);
}

// The demo's sample ERP, written as a demo database's first start writes it:
// the demo projects' colour names and prices, the demo articles' style
// categories (as the demo data set has them) and HS codes named by tbl_hscode.
TEST_F(ErpImportTest, DemoSampleErp)
{
    const QStringList categories = list("select artno, flag6, cat, brand from tbl_erpstylecat order by artno");
    ASSERT_EQ(categories.size(), 12);   // with the past-performance demo's three products
    // Written into the folder the attach statements already name, so the import reads this sample
    // instead of the data from SetUp; none of the ORD orders appear below.
    OrderImport::writeErpSample(odbcDir);
    OrderImport::importErp(QString(), QDate(2027, 3, 1));
    EXPECT_EQ(list("select j_no, sopno, acol, cname from tbl_erpcolorname order by j_no, acol"),
              QStringList({"CRTE0103|SO26103|WHT|White", "DADU0102|SO26102|RED|Red", "RAZI0101|SO26101|BLK|Black",
                           "RAZI0101|SO26101|NAV|Navy"}));
    // The import rewrites this table as a whole, so finding the same twelve rows again means the
    // sample and the demo data set agree.
    EXPECT_EQ(list("select artno, flag6, cat, brand from tbl_erpstylecat order by artno"), categories);
    EXPECT_EQ(list("select artno, hscode, hsname from tbl_erphscode order by artno"),
              QStringList({"CT210-K---2-----03|6108.22|Briefs and panties of man-made fibres",
                           "DD110-B---1-----02|6212.10|Brassieres", "RZ301-B---1-----01|6212.10|Brassieres"}));
    EXPECT_EQ(list("select j_no, ordline, curn40, uprc55 from tbl_erppric order by j_no, ordline"),
              QStringList({"CRTE0103|1|EUR|1.85", "DADU0102|1|USD|2.1", "RAZI0101|1|USD|3.25", "RAZI0101|2|USD|3.4"}));
}

// The README's sample ERP lines, with the data folder written out, read back
// through the settings: quoted, both attaches arrive and the import runs over
// the connect string; unquoted, everything after the first ";" is lost.
TEST_F(ErpImportTest, ReadmeSampleErpLinesReadBackWhole)
{
    QFile readme(QStringLiteral(MEROVAN_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(readme.readAll());
    // The sample is found by its opening fence and the indented section name. The search for the
    // closing fence starts six characters on, past the opening one, which would otherwise match
    // itself.
    const int begin = text.indexOf("```ini\n  [erp]\n");
    ASSERT_GE(begin, 0) << "README has no [erp] sample";
    const int end = text.indexOf("```", begin + 6);
    QStringList lines;
    for (const QString& l : text.mid(begin + 6, end - begin - 6).split('\n'))
        if (!l.trimmed().isEmpty())
            lines << l.trimmed().replace("<data folder>/erp", odbcDir);
    // The section line and two settings. More or fewer lines mean that the README has changed and
    // the cases below no longer describe it.
    ASSERT_EQ(lines.size(), 3);
    const QString attaches =
        QString("attach database '%1/ault2f1.sqlite' as ault2f1; attach database '%1/ault4f1.sqlite' as ault4f1")
            .arg(odbcDir);
    const QString connect = "DRIVER=SQLite3;Database=" + odbcDir + "/erp.sqlite";

    struct Case {
        const char* name;
        bool unquote;
        QString connect, afterConnect;
    };
    const Case cases[] = {
        {"as the README writes them", false, connect, attaches},
        {"quotes dropped", true, "DRIVER=SQLite3", attaches.section(';', 0, 0)},
    };
    SiteSettings& s = SiteSettings::instance();
    // Puts the settings path back when the test ends, also when an ASSERT leaves it early. The old
    // path is read here, before useLines changes it.
    struct Restore {
        SiteSettings& s;
        QString path;
        ~Restore() { s.setIniPath(path); }
    } restore{s, s.iniPath()};
    const QString path = odbcDir + "/readme-erp.ini";
    auto useLines = [&](bool unquote) {
        QFile ini(path);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream out(&ini);
        // The lines are taken by value, so that dropping the quotes changes a copy and a later
        // call can still write them quoted.
        for (QString l : lines)
            out << (unquote ? l.remove('"') : l) << "\n";
        out.flush();
        ini.close();
        // Set after the file is closed, so that the settings meet the complete text.
        s.setIniPath(path);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useLines(c.unquote);
        EXPECT_EQ(s.text("erp/connect_string"), c.connect);
        EXPECT_EQ(s.text("erp/after_connect"), c.afterConnect);
    }

    useLines(false);
    OrderImport::writeErpSample(odbcDir);
    ErpDatabase readmeErp(nullptr, "ReadmeErp");
    // The fixture's own database steps aside for the import and is made the default again before
    // readmeErp goes out of scope at the end of the test.
    ErpDatabase::setDefaultDatabase(&readmeErp);
    OrderImport::importErp(QString(), QDate(2027, 3, 1));
    ErpDatabase::setDefaultDatabase(erp.get());
    EXPECT_EQ(list("select j_no, acol, cname from tbl_erpcolorname where j_no = 'DADU0102'"),
              QStringList({"DADU0102|RED|Red"}));
    EXPECT_EQ(list("select j_no, ordline, curn40, uprc55 from tbl_erppric where j_no = 'DADU0102'"),
              QStringList({"DADU0102|1|USD|2.1"}));
}
