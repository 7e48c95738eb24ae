// The CWO synchronisation on 20,000 source lines: the copy (delete from the
// cut-off date, both passes with their fallbacks, bound inserts from the
// write description) against a bare prepared insert loop of the same rows in
// one transaction; and the completion of the copy (sp_cap_upderprwo) against
// a bare execute block updating the same columns from the rows' own dates.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "capacity/projection/cwosync.h"
#include "capacity/projection/projection_sql.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/fbwork.h"
#include "platform/data/tsqlrewrite.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

namespace {

// Source lines are made once in the maker database, and both copies move them into tbl_cap_erprwo
// in the scheduling database, each in a single transaction. The two sides share that target table,
// so each has to clear what the other left before it inserts. The second benchmark makes its own
// copy first and then lets both sides update the same rows in place. Row counts after the rounds
// guard against comparing different work.
constexpr int kLines = 20000;
// Held at file scope because the default connection is registered as a raw pointer and has to stay
// valid through all rounds; the AdoQuery in oursCopy is given no connection of its own.
std::unique_ptr<AdoConnection> ado;

void prepare()
{
    ado = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
    AdoConnection::setDefaultConnection(ado.get());
    QSqlDatabase maker = Databases::maker();
    QSqlQuery m(maker);
    if (!m.exec("delete from view_woc_rwo"))
        qFatal("%s", qPrintable(m.lastError().text()));
    // Lines of 40 project codes over the next four months, every other one confirmed.
    const QString fill = QStringLiteral(
        "execute block as declare i integer = 0; declare d date; begin while (i < %1) do begin "
        "d = current_date + mod(:i, 120); "
        "insert into view_woc_rwo (factory, assignfactory, customer, projectno, workorderno, styleno, "
        "customerstyleno, colorcode, woc, rwo, category, bulkqty, sampleqty, deliverydate, lclexftydate, "
        "fclexftyshipcompleted, t3date, ajustt3date, sah, shipmode, fwwindow, lwwindow, factoryworkstartdate, "
        "lineworkstartdate, salesorderline, oaconfirm) values ('SL', null, 'ZQ' || mod(:i, 40), "
        "'ZQ' || lpad(mod(:i, 40), 2, '0') || '0001', 'W' || (:i / 10), 'ZQ100-B---1-----01', "
        "iif(mod(:i, 7) = 0, '', 'CS-' || mod(:i, 50)), 'C' || mod(:i, 10), '01', '1/1', "
        "iif(mod(:i, 3) = 0, 'K1', 'B1'), 100 + mod(:i, 50), 0, :d, :d - 7, null, :d - 14, "
        "iif(mod(:i, 5) = 0, :d - 21, null), 0.4, 'SEA', 3, 2, :d - 40, :d - 30, :i, "
        "iif(mod(:i, 2) = 0, current_timestamp, null)); i = i + 1; end end");
    if (!m.exec(fill.arg(kLines)))
        qFatal("%s", qPrintable(m.lastError().text()));
    maker.commit();
    // Starting from an empty target lets the later checks compare the whole table with kLines,
    // without a filter on date.
    BenchRun(QStringLiteral("delete from tbl_cap_erprwo"));
}

// The same source reads and inserts: one prepared statement per pass, values
// bound straight from the source columns, one transaction.
void bareCopy()
{
    using projection_sql::sql;
    // Rows are read from one database and written to another, so the transaction opened below
    // covers only the delete and the inserts on the scheduling side.
    QSqlDatabase maker = Databases::maker();
    QSqlDatabase db = Databases::scheduling();
    // The same cut-off limits both the delete and the source reads. If they differed, rows could
    // be left over from an earlier round or be inserted twice.
    const QDate cut = CwoSync::cutOff(QDate::currentDate());
    if (!db.transaction())
        qFatal("no transaction");
    QSqlQuery del(db);
    del.prepare(sql("deleteCopy"));
    del.bindValue(0, cut);
    if (!del.exec())
        qFatal("%s", qPrintable(del.lastError().text()));
    // The order is that of the placeholders in both insert statements, because values are bound by
    // position. Moving a name here without changing the SQL would put values into the wrong
    // columns.
    const char* cols[] = {"factory", "customer", "projectno", "customerstyleno", "category", "qty",
                          "deliverydate", "lclexftydate", "t3date", "ajustt3date", "sah", "workorderno",
                          "colorcode", "woc", "rwo", "factoryworkstartdate", "shipmode", "fwwindow",
                          "lwwindow", "lineworkstartdate", "salesorderline", "styleno"};
    // Even-numbered fixture lines are confirmed and odd ones are not, so each pass carries 10,000
    // of the 20,000 lines.
    for (bool confirmed : {true, false}) {
        const QString text = confirmed ? sql("sourceConfirmed") : sql("sourceUnconfirmed");
        QSqlQuery src(maker);
        src.setForwardOnly(true);
        // The source text is written in T-SQL with a named parameter; it is turned into Firebird's
        // dialect and given a positional mark, which the bind on the next line fills.
        src.prepare(tsqlToFirebird(text).replace(QStringLiteral(":x1"), QStringLiteral("?")));
        src.bindValue(0, cut);
        if (!src.exec())
            qFatal("%s", qPrintable(src.lastError().text()));
        std::vector<int> index;
        // Positions are looked up once per pass, after the query has run and its record is known,
        // which spares a search by name for each row. A name absent from the result would give -1,
        // and its column would then be bound with an invalid value.
        for (const char* c : cols)
            index.push_back(src.record().indexOf(QLatin1String(c)));
        QSqlQuery ins(db);
        // Prepared once per pass and executed for each row with new values, so parsing the
        // statement is not part of the cost per row.
        if (!ins.prepare(confirmed ? sql("insertConfirmed") : sql("insertUnconfirmed")))
            qFatal("%s", qPrintable(ins.lastError().text()));
        while (src.next()) {
            for (int i = 0; i < int(index.size()); ++i)
                ins.bindValue(i, src.value(index[size_t(i)]));
            if (!ins.exec())
                qFatal("%s", qPrintable(ins.lastError().text()));
        }
    }
    db.commit();
}

void oursCopy()
{
    ClientDataSet ins(nullptr, QStringLiteral("Query2"));
    // Keeps the insert statement prepared from one row to the next, to match the bare side's
    // single prepare per pass.
    ins.KeepPrepared = true;
    AdoQuery src(nullptr, QStringLiteral("ADOQuery1"));
    FbWork unit(Databases::scheduling());
    // The returned number must cover both passes together. A shortfall ends the program before the
    // commit, so a partial copy is never timed as a full one.
    if (CwoSync::copyLines(src, ins, QDate::currentDate()) != kLines)
        qFatal("not every line copied");
    unit.commit();
}

void BM_CopyVsPrepared(benchmark::State& state)
{
    RunAlternating(state, "Copy of 20,000 CWO lines", bareCopy, oursCopy);
    // Both sides filled this table in turn, so exactly 20,000 rows also shows that each round
    // replaced the rows of the one before and did not add to them.
    if (BenchCount(QStringLiteral("select count(*) from tbl_cap_erprwo")) != kLines)
        qFatal("the copy holds other rows");
}
BENCHMARK(BM_CopyVsPrepared)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

// The completed columns from the rows' own dates alone (no standard ahead
// days, no capacity weeks looked up).
const QString kBareUpdate = QStringLiteral(
    "execute block as declare d date; declare t date; declare a date; declare b date; begin "
    "for select ddt, t3dt, at3dt from tbl_cap_erprwo into :d, :t, :a as cursor c do begin b = d; "
    "update tbl_cap_erprwo set bt3dt = :b, diff = datediff(day from :b to :t), "
    "dtyr = extract(year from :d), dtmn = extract(month from :d), dtwk = extract(week from :d), dtwks = 0, "
    "t3yr = extract(year from :t), t3mn = extract(month from :t), t3wk = extract(week from :t), t3wks = 0, "
    "at3yr = extract(year from :a), at3mn = extract(month from :a), at3wk = extract(week from :a), at3wks = 0, "
    "bt3yr = extract(year from :b), bt3mn = extract(month from :b), bt3wk = extract(week from :b), bt3wks = 0 "
    "where current of c; end end");

void BM_UpderprwoVsBlock(benchmark::State& state)
{
    // Prepare leaves the table empty, so this benchmark makes its own rows and can also run alone
    // under a filter.
    oursCopy();
    BenchRun(QStringLiteral("execute procedure sp_cap_upderprwo"));   // weeks and standard-ahead rows made once
    // Neither side needs a setup, as both overwrite the same columns of existing rows. In the bare
    // block a row with ddt 30 March and t3dt 16 March gets bt3dt 30 March and diff -14.
    RunAlternating(state, "sp_cap_upderprwo on 20,000 rows", [] { BenchRun(kBareUpdate); },
                   [] { BenchRun(QStringLiteral("execute procedure sp_cap_upderprwo")); });
    // The bare block sets dtwks to 0, and it may have been the last to write. Running the
    // procedure once more makes the check below judge the procedure's result and not the block's.
    BenchRun(QStringLiteral("execute procedure sp_cap_upderprwo"));
    if (BenchCount(QStringLiteral("select count(*) from tbl_cap_erprwo where dtwks is null or dtwks = 0")) != 0)
        qFatal("rows without their capacity week");
}
// The fixed iteration count replaces the library's own search for a suitable number of repeats.
BENCHMARK(BM_UpderprwoVsBlock)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    return RunBenchMain(argc, argv, prepare);
}
