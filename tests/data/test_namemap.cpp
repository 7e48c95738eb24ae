/*
 * Checks the table that maps over-long SQL names to short ones, from its entries to their use
 * against a real database. The first test compares the entries with each other and with the words
 * of the bundled scripts, and the second runs single statements through the replacement. The last
 * installs a script written with long names and then works through them by parameterised
 * statements, a service call and a written-back edit. It reads the catalogue and the final sum by
 * short names, so those checks do not depend on the mapping.
 */
#include "tests/common/testdb.h"

#include "platform/data/clientdataset.h"
#include "platform/data/namemap.h"
#include "platform/data/schemainstaller.h"
#include "platform/data/sqlquote.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

TEST(NameMap, EntriesFitAndNeverCollide)
{
    // Names are kept in lower case, since SQL names without quotes ignore case and two entries
    // differing only in case would clash.
    QSet<QString> longs, shorts;
    for (const auto& e : NameMap::entries()) {
        const QString l = QString::fromLatin1(e.longName), s = QString::fromLatin1(e.shortName);
        // An entry is allowed only for a name that is really too long, and its replacement must
        // fit the limit.
        EXPECT_GT(l.size(), NameMap::MaxLength) << l.toStdString();
        EXPECT_LE(s.size(), NameMap::MaxLength) << s.toStdString();
        EXPECT_TRUE(IsSqlIdentifier(l) && IsSqlIdentifier(s)) << l.toStdString();
        EXPECT_FALSE(longs.contains(l.toLower())) << "twice: " << l.toStdString();
        EXPECT_FALSE(shorts.contains(s.toLower())) << "two long names share " << s.toStdString();
        longs.insert(l.toLower());
        shorts.insert(s.toLower());
    }
    // No short name is the name of another object of the scripts.
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    // Every word of a script is tested, including those in comments and strings, so a short name
    // may not appear in the scripts at all. The $ is included so that names such as rdb$database
    // stay whole.
    static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_$]*"));
    int scripts = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ++scripts;
        for (const auto& m : word.globalMatch(QString::fromUtf8(f.readAll())))
            EXPECT_FALSE(shorts.contains(m.captured(0).toLower()))
                << m.captured(0).toStdString() << " in " << f.fileName().toStdString();
    }
    // Without this, a build in which no scripts are found would pass, because the loop above would
    // check nothing.
    EXPECT_GT(scripts, 10);
}

TEST(NameMap, ReplacesWholeNamesOutsideQuotedText)
{
    // Matching ignores case, and the replacement has the spelling of the table, so the first case
    // turns upper case into lower. A name that begins with another mapped name, as
    // ..._period_new_actual does, must get its own entry and not the shorter one's. Quoted text, a
    // mapped name inside a longer word, and a long name without an entry stay as they are.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"select * from TBL_CAP_FTYELEMENTS_WORKSHEET_NEW w where w.seq=:x1",
         "select * from tbl_cap_ftyelements_wksheet_new w where w.seq=:x1"},
        {"execute procedure sp_cap_updftyelementttl_period_new_actual(:x1)",
         "execute procedure sp_cap_updftyelemttl_prd_newact(:x1)"},
        {"select * from sp_cap_updftyelementttl_period_new(1),SP_GENTEMPPRJBD_RPT_3_1_SUMMARY_2(2)",
         "select * from sp_cap_updftyelemttl_period_new(1),SP_GENTEMPPRJBD_RPT_3_1_SUM_2(2)"},
        {"select 'sp_cap_updftyelementttl_period_new' from rdb$database",
         "select 'sp_cap_updftyelementttl_period_new' from rdb$database"},
        {"select x_sp_cap_updftyelementttl_period_new from t", "select x_sp_cap_updftyelementttl_period_new from t"},
        {"select * from tbl_some_other_name_of_more_than_31_chars", "select * from tbl_some_other_name_of_more_than_31_chars"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameMap::apply(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    EXPECT_EQ(NameMap::shortName("SP_GENTEMPPRJBD_RPT_STYLE_BYCUST"), "SP_GENTEMPPRJBD_RPT_STY_BYCUST");
    // A name without an entry comes back unchanged.
    EXPECT_EQ(NameMap::shortName("tblline"), "tblline");
}

class NameMapInstall : public DbTest {};

// Scripts and statements use the long names; the database holds the short ones.
TEST_F(NameMapInstall, LongNamedObjectsInstallAndRun)
{
    QTemporaryDir root(TestDb::workDir() + "/namemap-XXXXXX");
    QDir().mkpath(root.path() + "/capacity");
    QFile f(root.path() + "/capacity/900_long_names.sql");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The worksheet table itself comes with the schema (long name in its script); the plant NM is
    // the test's own, so the schema's demo rows stay out of the sums.
    f.write("SET TERM ^ ;\n"
            "create or alter procedure sp_cap_updftyelementttl_period_new (x1 varchar(10), x2 integer) as\n"
            "begin\n"
            "  update or insert into tbl_cap_ftyelements_worksheet_new (tplant, seq, yr, m1, wkno, rseq, fwf)\n"
            "    values (:x1, :x2, 2000, 1, 1, 1, 1) matching (tplant, seq, yr, m1, wkno, rseq);\n"
            "end^\n"
            "create or alter procedure sp_cap_updftyelementttl_period_new_actual (x1 varchar(10)) returns (n integer) as\n"
            "begin\n"
            "  execute procedure sp_cap_updftyelementttl_period_new(:x1, 7);\n"
            "  select count(*) from tbl_cap_ftyelements_worksheet_new where tplant = :x1 into :n;\n"
            "  suspend;\n"
            "end^\n"
            "SET TERM ; ^\n");
    // Closing writes out the buffered text before the installer reads the file. The script changes
    // the terminator to ^ because the procedure bodies contain semicolons.
    f.close();
    ASSERT_NO_THROW(SchemaInstaller::install(sched(), root.path()));
    // The catalogue stores names given without quotes in upper case, so the short names are looked
    // up that way.
    EXPECT_EQ(scalar("select count(*) from rdb$relations where rdb$relation_name = 'TBL_CAP_FTYELEMENTS_WKSHEET_NEW'").toInt(), 1);
    // Both short names begin with this prefix, but the long ones do not, as they continue with
    // ELEMENTTL; a procedure installed under its long name would be missing from the count.
    EXPECT_EQ(scalar("select count(*) from rdb$procedures where rdb$procedure_name starting with 'SP_CAP_UPDFTYELEMTTL_'").toInt(), 2);

    ClientDataSet ds;
    // This adds the row with seq 3. The select below runs the second procedure, which calls the
    // first with seq 7 and then counts, so it returns 2.
    ds.ExecuteWith("execute procedure sp_cap_updftyelementttl_period_new(:x1,:x2)", {QString("NM"), 3});
    ds.OpenWith("select n from sp_cap_updftyelementttl_period_new_actual(:x1)", {QString("NM")});
    EXPECT_EQ(ds.FieldByName("n")->AsInteger(), 2);
    // Both rows get fwf = 5, although 1 is expected back, so the result is not the number of rows.
    EXPECT_EQ(QuorinService->UpdateTalvex("update tbl_cap_ftyelements_worksheet_new set fwf=5 where tplant='NM'"), 1);

    // A logged edit written back through the provider finds the table too.
    ds.OpenWith("select * from tbl_cap_ftyelements_worksheet_new where tplant='NM' and seq=:x1", {3});
    ds.LogChanges = true;
    ds.Edit();
    ds.FieldByName("fwf")->setAsFloat(9);
    ds.Post();
    EXPECT_EQ(ds.ApplyUpdates(-1), 0);
    // The row with seq 3 now holds 9 and the one with seq 7 still holds 5, which makes 14; without
    // the written-back edit the sum would be 10.
    EXPECT_EQ(scalar("select sum(fwf) from tbl_cap_ftyelements_wksheet_new where tplant='NM'").toInt(), 14);
}
