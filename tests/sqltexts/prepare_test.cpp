// Every named SQL text of every area, prepared against a fresh database: the
// server checks tables, columns, procedures and parameters at prepare.
#include "tests/common/testdb.h"
#include "tests/sqltexts/notrun.h"

#include "achievement/sqltexts.h"
#include "analysis/sqltexts.h"
#include "app/sqltexts.h"
#include "board/intake/orderimport.h"
#include "board/sqltexts.h"
#include "capacity/sqltexts.h"
#include "ie/sqltexts.h"
#include "transit/sqltexts.h"
#include "delivery/sqltexts.h"
#include "shipping/sqltexts.h"
#include "masterdata/sqltexts.h"
#include "platform/data/adoconnection.h"
#include "platform/data/data_sql.h"
#include "platform/data/namemap.h"
#include "platform/data/proctrace.h"
#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"
#include "program/areas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <algorithm>
#include <iostream>

namespace {
std::vector<SqlFamily> allFamilies()
{
    std::vector<SqlFamily> all;
    for (const auto& list : {platformSqlTexts(), appSqlTexts(), masterdataSqlTexts(), boardSqlTexts(), transitSqlTexts(), deliverySqlTexts(), shippingSqlTexts(), ieSqlTexts(), achievementSqlTexts(), capacitySqlTexts(), analysisSqlTexts()})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

QString str(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Whether a statement of the journal (sorted, lower case) runs the text: one
// begins with it, its %n filled with anything.
bool ranIn(const SqlText& t, const QStringList& runs)
{
    static const QRegularExpression filler(QStringLiteral("%\\d+"));
    const QString text = t.str().toLower();
    const qsizetype first = text.indexOf(filler);
    const QString head = first < 0 ? text : text.left(first);
    auto it = std::lower_bound(runs.begin(), runs.end(), head);
    if (first < 0)
        return it != runs.end() && it->startsWith(head);
    QString pattern = QStringLiteral("\\A");
    qsizetype at = 0;
    for (auto m = filler.globalMatch(text); m.hasNext();) {
        const auto hit = m.next();
        pattern += QRegularExpression::escape(text.mid(at, hit.capturedStart() - at)) + QStringLiteral("[\\s\\S]*?");
        at = hit.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(at));
    const QRegularExpression whole(pattern);
    for (; it != runs.end() && it->startsWith(head); ++it)
        if (whole.match(*it).hasMatch())
            return true;
    return false;
}
} // namespace

class SqlTexts : public DbTest {};

// The tables declared without a description (work and staging tables, maker
// tables), each with its reason: a declaration names a table that some named
// text writes and that has no registered description. The registrations are
// the program's (every area's).
TEST_F(SqlTexts, DeclaredTablesAreWrittenAndNotDescribed)
{
    RegisterAllAreas();
    QSet<QString> written;
    int writes = 0;
    for (const SqlFamily& fam : allFamilies())
        for (const SqlText& t : fam.texts) {
            bool writesAny = false;
            for (const QString& filled : t.filledTexts())
                for (const QString& table : WriteTargets(filled)) {
                    written.insert(table);
                    writesAny = true;
                }
            writes += writesAny ? 1 : 0;
        }
    QSet<QString> described;
    for (const WriteEntry& e : WriteRegistry::entries())
        described.insert(e.write().table().trimmed().toLower());
    QStringList failures;
    std::cout << "[ SqlTexts ] " << writes << " named texts write " << written.size() << " tables; "
              << WriteRegistry::declaredTables().size() << " declared without a description:" << std::endl;
    for (const DeclaredTable& d : WriteRegistry::declaredTables()) {
        const bool maker = d.db == SqlText::Db::Maker;
        std::cout << "    " << (maker ? "maker        " : "work/staging ") << d.table.toStdString() << " (" << d.area.toStdString()
                  << "): " << d.why.toStdString() << std::endl;
        if (!maker && described.contains(d.table))
            failures << d.table + QStringLiteral(" is declared a work table and has a registered description");
        if (!written.contains(d.table))
            failures << d.table + QStringLiteral(" is declared, but no named text writes it");
        if (d.why.trimmed().isEmpty() || d.area.isEmpty())
            failures << d.table + QStringLiteral(": a declaration says why, inside an area's registration");
    }
    RecordProperty("write_texts", writes);
    RecordProperty("declared_tables", int(WriteRegistry::declaredTables().size()));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// The check itself: the targets a text names, and a table no one declared.
TEST(WriteTargets, FindsEveryKindOfWrite)
{
    EXPECT_EQ(WriteTargets(QStringLiteral("insert into tbl_a(x) values(:x1)")), QStringList{"tbl_a"});
    EXPECT_EQ(WriteTargets(QStringLiteral("UPDATE Tbl_B set x=1 where y=2")), QStringList{"tbl_b"});
    EXPECT_EQ(WriteTargets(QStringLiteral("update or insert into tbl_c(x) values(1) matching(x)")), QStringList{"tbl_c"});
    EXPECT_EQ(WriteTargets(QStringLiteral("merge into tbl_d d using tbl_e e on d.x=e.x when matched then update set y=1")),
              QStringList{"tbl_d"});
    EXPECT_EQ(WriteTargets(QStringLiteral("insert into quorindb..tbl_f(x) values(1)")), QStringList{"tbl_f"});
    EXPECT_EQ(WriteTargets(QStringLiteral("update [Sys.Authority].dbo.[SysUseInfo] set x=1")), QStringList{"sysuseinfo"});
    EXPECT_EQ(WriteTargets(QStringLiteral("execute block as begin update tbl_g set x=1; insert into tbl_h select * from "
                                          "tbl_g; end")),
              (QStringList{"tbl_g", "tbl_h"}));
    EXPECT_TRUE(WriteTargets(QStringLiteral("select * from tbl_a for update with lock")).isEmpty());
    EXPECT_TRUE(WriteTargets(QStringLiteral("execute procedure sp_update_x(:x1) -- update tbl_a set")).isEmpty());
    EXPECT_TRUE(WriteTargets(QStringLiteral("delete from tbl_a where x=1")).isEmpty());
    EXPECT_EQ(UncoveredWriteTargets(QStringLiteral("update tbl_no_such_table_declared set x=1"), SqlText::Db::Scheduling),
              QStringList{"tbl_no_such_table_declared"});
    WriteRegistry::declareWorkTable(QStringLiteral("tbl_test_scratch"), QStringLiteral("this test's"));
    EXPECT_TRUE(UncoveredWriteTargets(QStringLiteral("insert into tbl_test_scratch(x) values(1)"), SqlText::Db::Scheduling)
                    .isEmpty());
    // A work table of the scheduling database is no table of the maker's.
    EXPECT_EQ(UncoveredWriteTargets(QStringLiteral("insert into tbl_test_scratch(x) values(1)"), SqlText::Db::Maker),
              QStringList{"tbl_test_scratch"});
}

TEST_F(SqlTexts, PrepareAll)
{
    // Every area's registrations, as the program makes them: a text that
    // writes a table without a registered write description, or one not
    // declared a work table (a maker table) of its area, fails here.
    RegisterAllAreas();
    AdoConnection ado;
    int prepared = 0, waiting = 0, calls = 0, filledTexts = 0, fillingCount = 0;
    QStringList failures;
    QSet<QString> families;
    static const QRegularExpression pastedValue(QStringLiteral("'%\\d+'"));
    // The ERP link's texts are prepared on the demo's sample libraries (SQLite, as in the ERP tests).
    const QString erpDir = TestDb::workDir() + QStringLiteral("/erp-prepare-%1").arg(QCoreApplication::applicationPid());
    OrderImport::writeErpSample(erpDir);
    const QString erpName = QStringLiteral("sqltexts_erp");
    QSqlDatabase erp = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), erpName);
    erp.setDatabaseName(erpDir + QStringLiteral("/erp.sqlite"));
    ASSERT_TRUE(erp.open()) << erp.lastError().text().toStdString();
    for (const char* lib : {"ault2f1", "ault4f1"}) {
        QSqlQuery attach(erp);
        attach.prepare(QStringLiteral("attach database ? as %1").arg(QLatin1String(lib)));
        attach.addBindValue(erpDir + QStringLiteral("/%1.sqlite").arg(QLatin1String(lib)));
        ASSERT_TRUE(attach.exec()) << attach.lastError().text().toStdString();
    }
    for (const SqlFamily& fam : allFamilies()) {
        EXPECT_FALSE(families.contains(str(fam.name))) << "family listed twice: " << fam.name;
        families.insert(str(fam.name));
        QSet<QString> names;
        for (const SqlText& t : fam.texts) {
            const QString id = str(fam.name) + QLatin1Char('.') + str(t.name);
            if (names.contains(str(t.name)))
                failures << id + QStringLiteral(": name used twice");
            names.insert(str(t.name));
            if (t.str().contains(pastedValue))
                failures << id + QStringLiteral(": a value is pasted between quotes; bind it");
            const QStringList fillings = t.filledTexts();
            if (!t.fillers.empty()) {
                ++filledTexts;
                fillingCount += int(fillings.size());
            }
            for (qsizetype f = 0; f < fillings.size(); ++f) {
                const QString& filled = fillings[f];
                // Which filling failed, when there are several.
                const QString where = fillings.size() > 1 ? QStringLiteral(" (filling %1)").arg(f + 1) : QString();
                AdoQuery viaAdo;
                viaAdo.setConnection(&ado);
                ClientDataSet plain;
                ClientDataSet& ds = t.db == SqlText::Db::Maker ? static_cast<ClientDataSet&>(viaAdo) : plain;
                ds.CommandText = filled;
                QString error;
                if (t.db == SqlText::Db::Erp) {
                    QSqlQuery q(erp);
                    if (!q.prepare(ds.CommandText))
                        error = q.lastError().text();
                } else {
                    try {
                        if (t.db == SqlText::Db::Maker)
                            ado.Open();
                        ds.Prepare();
                    } catch (const DataError& e) {
                        error = e.text.isEmpty() ? QStringLiteral("error") : e.text;
                    }
                }
                if (!t.awaits.empty()) {
                    if (error.isEmpty())
                        failures << id + where + QStringLiteral(": prepares now; drop its 'awaits'");
                    else if (!error.contains(str(t.awaits), Qt::CaseInsensitive))
                        failures << id + where + QStringLiteral(": ") + error;
                    else
                        ++waiting;
                } else if (!error.isEmpty()) {
                    failures << id + where + QStringLiteral(": ") + error;
                }
                for (const QString& table : UncoveredWriteTargets(filled, t.db))
                    failures << id + where + QStringLiteral(": writes ") + table
                                    + (t.db == SqlText::Db::Maker
                                           ? QStringLiteral(", a maker table no area declares (WriteRegistry::declareMakerTable)")
                                           : QStringLiteral(", which has no registered write description and is not "
                                                            "declared a work table (WriteRegistry::declareWorkTable)"));
                if (error.isEmpty() && t.awaits.empty()) {
                    ++prepared;
                    if (!ProcedureCallsIn(ds.CommandText).isEmpty())
                        ++calls;
                }
            }
        }
    }
    std::cout << "[ SqlTexts ] prepared " << prepared << " statements of " << families.size() << " families ("
              << calls << " call server procedures); " << waiting << " wait for objects of forms not built yet; "
              << filledTexts << " texts completed at run time, prepared with " << fillingCount << " fillings" << std::endl;
    erp.close();
    erp = QSqlDatabase();
    QSqlDatabase::removeDatabase(erpName);
    QDir(erpDir).removeRecursively();
    RecordProperty("procedure_calls", calls);
    RecordProperty("prepared", prepared);
    RecordProperty("filled_texts", filledTexts);
    RecordProperty("fillings", fillingCount);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(prepared, 0);
}

// The test programs whose runs the journal at `path` holds, against those the
// build has. A journal most programs are missing from (a `ctest -R`, programs
// started by hand) is no ground for a report of what no test ran: the report
// says so instead of listing nearly everything.
static bool JournalCoversTheSuite(const QString& path)
{
    QStringList expected = QStringLiteral(MEROVAN_TEST_PROGRAMS).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QSet<QString> present;
    QFile programs(QFileInfo(path).absolutePath() + QStringLiteral("/programs.txt"));
    if (programs.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QByteArray& line : programs.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                present.insert(QString::fromUtf8(line.trimmed()));
    QStringList missing;
    for (const QString& p : expected)
        if (!present.contains(p))
            missing << p;
    std::cout << "[ SqlTexts ] the journal (" << QFileInfo(path).absolutePath().toStdString() << ") holds "
              << expected.size() - missing.size() << " of " << expected.size() << " test programs";
    if (!missing.isEmpty() && missing.size() * 2 <= expected.size())
        std::cout << "; missing: " << missing.join(QStringLiteral(", ")).toStdString();
    std::cout << std::endl;
    if (missing.size() * 2 <= expected.size())
        return true;
    std::cout << "[ SqlTexts ] most test programs are missing from this journal: nothing listed; "
              << "run the whole suite (ctest without -R) for the report" << std::endl;
    return false;
}

// A report, not a gate: the server procedures no test has called, read from
// the journal every test program keeps (MEROVAN_PROC_JOURNAL); a procedure
// counts as called when a called one calls it (in its body or through a text
// it runs by execute statement). What it measures: the procedures named by
// the statements the client sent, and what they call; a procedure that only a
// trigger calls counts as never called. Run after the full suite.
TEST_F(SqlTexts, ReportsProceduresNoTestCalls)
{
    QSqlQuery q(sched());
    ASSERT_TRUE(q.exec("select trim(rdb$procedure_name) from rdb$procedures where coalesce(rdb$system_flag, 0) = 0"));
    QSet<QString> all;
    while (q.next())
        all.insert(q.value(0).toString().toLower());
    QHash<QString, QStringList> callees;
    ASSERT_TRUE(q.exec("select distinct trim(rdb$dependent_name), trim(rdb$depended_on_name) from rdb$dependencies "
                       "where rdb$dependent_type = 5 and rdb$depended_on_type = 5"));
    while (q.next())
        callees[q.value(0).toString().toLower()] << q.value(1).toString().toLower();
    // Calls the catalogue does not record: texts run by execute statement.
    ASSERT_TRUE(q.exec("select trim(rdb$procedure_name), rdb$procedure_source from rdb$procedures "
                       "where coalesce(rdb$system_flag, 0) = 0"));
    while (q.next())
        callees[q.value(0).toString().toLower()] << ProcedureCallsIn(q.value(1).toString());

    if (!JournalCoversTheSuite(qEnvironmentVariable("MEROVAN_PROC_JOURNAL")))
        return;
    QStringList todo;
    QFile journal(qEnvironmentVariable("MEROVAN_PROC_JOURNAL"));
    if (journal.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QByteArray& line : journal.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                todo << NameMap::shortName(QString::fromUtf8(line.trimmed())).toLower();
    QSet<QString> reached;
    while (!todo.isEmpty()) {
        const QString p = todo.takeLast();
        if (reached.contains(p))
            continue;
        reached.insert(p);
        todo << callees.value(p);
    }
    QHash<QString, QString> longName;
    for (const NameMap::Entry& e : NameMap::entries())
        longName.insert(QString::fromLatin1(e.shortName).toLower(), QString::fromLatin1(e.longName).toLower());
    QStringList never;
    for (const QString& p : all)
        if (!reached.contains(p))
            never << longName.value(p, p);
    never.sort();
    std::cout << "[ SqlTexts ] " << all.size() << " server procedures; " << never.size()
              << " never called by a test (journal: " << journal.fileName().toStdString() << ")" << std::endl;
    for (const QString& p : never)
        std::cout << "    " << p.toStdString() << std::endl;
    RecordProperty("procedures", int(all.size()));
    RecordProperty("never_called", int(never.size()));
}

// A report, not a gate: the named texts no test has run, read from the
// statement journal every test program keeps (MEROVAN_SQL_JOURNAL). A text
// counts as run when a statement began with it, its %n filled with anything.
// Each is printed with its reason from notrun.h; those without one apart,
// and a reason whose text now runs or no longer exists as stale.
// Run after the full suite (ctest runs it last).
TEST_F(SqlTexts, ReportsTextsNoTestRuns)
{
    const QString path = qEnvironmentVariable("MEROVAN_SQL_JOURNAL");
    if (!JournalCoversTheSuite(path))
        return;
    QStringList runs = ReadStatementJournal(path);
    for (QString& r : runs)
        r = r.toLower();   // a save may send its text lower-cased
    runs.sort();
    runs.removeDuplicates();
    QMap<QString, QString> why;
    for (const NotRunText& n : kNotRunTexts)
        why.insert(QString::fromLatin1(n.text), QString::fromUtf8(n.why));
    int all = 0;
    QStringList explained, unexplained, stale;
    QSet<QString> named;
    for (const SqlFamily& fam : allFamilies())
        for (const SqlText& t : fam.texts) {
            ++all;
            const QString name = str(fam.name) + QLatin1Char('.') + str(t.name);
            named.insert(name);
            const bool ran = ranIn(t, runs);
            if (!ran)
                (why.contains(name) ? explained : unexplained) << name;
            else if (why.contains(name))
                stale << name + QStringLiteral(" (now run by a test)");
        }
    for (auto it = why.cbegin(); it != why.cend(); ++it)
        if (!named.contains(it.key()))
            stale << it.key() + QStringLiteral(" (no such text)");
    explained.sort();
    unexplained.sort();
    stale.sort();
    std::cout << "[ SqlTexts ] " << all << " named texts; " << explained.size() + unexplained.size()
              << " never run by a test (journal: " << path.toStdString() << ", " << runs.size() << " statements)"
              << std::endl;
    std::cout << "[ SqlTexts ] " << explained.size() << " never run, with the reason:" << std::endl;
    for (const QString& n : explained)
        std::cout << "    " << n.toStdString() << " - " << why.value(n).toStdString() << std::endl;
    std::cout << "[ SqlTexts ] " << unexplained.size() << " never run, NOT EXPLAINED (add a test or a reason in "
              << "tests/sqltexts/notrun.h):" << std::endl;
    for (const QString& n : unexplained)
        std::cout << "    " << n.toStdString() << std::endl;
    std::cout << "[ SqlTexts ] " << stale.size() << " stale reasons in tests/sqltexts/notrun.h:" << std::endl;
    for (const QString& n : stale)
        std::cout << "    " << n.toStdString() << std::endl;
    RecordProperty("named_texts", all);
    RecordProperty("never_run", int(explained.size() + unexplained.size()));
    RecordProperty("never_run_unexplained", int(unexplained.size()));
    RecordProperty("stale_reasons", int(stale.size()));
}

// A text's fillings: each one filled in, and which fillings it takes.
TEST(SqlTextFillers, EveryFillingIsFilledIn)
{
    static constexpr SqlText one{"t", "select * from t where a=:x1%1", SqlText::Db::Scheduling, " and b=:x2\n"};
    static constexpr SqlText two{"t", "select %1 from %2", SqlText::Db::Scheduling, "a|t1\nb,c|t2"};
    static constexpr SqlText none{"t", "select * from t"};
    EXPECT_EQ(one.filledTexts(), (QStringList{"select * from t where a=:x1 and b=:x2", "select * from t where a=:x1"}));
    EXPECT_EQ(two.filledTexts(), (QStringList{"select a from t1", "select b,c from t2"}));
    EXPECT_EQ(none.filledTexts(), QStringList{"select * from t"});
    static_assert(one.takes({" and b=:x2"}) && one.takes({""}) && !one.takes({" and c=:x2"}));
    static_assert(two.takes({"b,c", "t2"}) && !two.takes({"b,c", "t1"}) && !two.takes({"b,c"}) && !two.takes({""})
                  && !two.takes({"b,c", "t2", "x"}));
}
