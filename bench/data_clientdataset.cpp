// ClientDataSet against a bare QSqlQuery loop: 50,000 rows x 100 columns
// read from the same embedded database file. BM_Ratio runs both in
// alternating rounds and reports the min and median ratio.
#include "bench/alternating.h"

#include <benchmark/benchmark.h>

#include "tests/common/testdb.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
constexpr int kRows = 50000;
constexpr int kCols = 100;
const char* kSelect = "select * from bench_wide";

// The benchmark database, made once in the test work folder.
void prepareDatabase()
{
    DbConfig cfg;
    cfg.database = TestDb::workDir() + "/bench_wide.fdb";
    // An empty marker file written as the very last step. If a build breaks off, the marker is
    // missing and the next start deletes the half-filled database and builds it again.
    const QString ready = cfg.database + ".ready";
    if (!QFile::exists(ready)) {
        QFile::remove(cfg.database);
        QString err;
        if (!fbCreateDatabase(cfg, &err))
            qFatal("create: %s", qPrintable(err));
        QSqlDatabase db = Databases::openExtra(cfg, "bench_build");
        QStringList cols, values;
        for (int c = 0; c < kCols; ++c) {
            // The kind repeats every ten columns: four integers, three doubles, two varchars and
            // one date, which makes 40, 30, 20 and 10 over the 100 columns.
            const int kind = c % 10;
            const QString n = QString("c%1").arg(c, 3, 10, QChar('0'));
            if (kind < 4) {
                cols << n + " integer";
                // The largest value is 50,000 * 94 = 4,700,000, at column c093, which fits an
                // integer.
                values << QString(":i * %1").arg(c + 1);
            } else if (kind < 7) {
                cols << n + " double precision";
                // The ".0" keeps the division from being an integer one, which would drop the
                // fraction.
                values << QString(":i / %1.0").arg(c + 3);
            } else if (kind < 9) {
                cols << n + " varchar(20)";
                // Row 7 of column c008 holds 'r7-8'. The longest text, such as 'r50000-98', has
                // nine characters and fits varchar(20).
                values << QString("'r' || :i || '-%1'").arg(c);
            } else {
                cols << n + " date";
                values << "dateadd(mod(:i, 3000) day to date '2015-01-01')";
            }
        }
        QSqlQuery q(db);
        if (!q.exec("create table bench_wide (id integer not null primary key, " + cols.join(", ") + ")"))
            qFatal("%s", qPrintable(q.lastError().text()));
        // The loop runs inside the server, so 50,000 inserts cost one statement from here. The
        // values must stand in the column order of the create statement, with id first.
        QString block = QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                "insert into bench_wide values (:i, %2); i = i + 1; end end")
                            .arg(kRows)
                            .arg(values.join(", "));
        if (!fbExecuteOwnTransaction(db, block, &err))
            qFatal("%s", qPrintable(err));
        // The query is finished, the connection closed and the handle dropped before
        // removeDatabase, since Qt expects no open query or live handle on a connection that is
        // removed.
        q.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("bench_build");
        QFile r(ready);
        r.open(QIODevice::WriteOnly);
    }
    // Both configurations name the same file; this benchmark needs no second database.
    DbConfig maker;
    maker.database = cfg.database;
    Databases::configure(cfg, maker);
}

// Fetch, walk, free: the whole life of a form's read.
void readClientDataSet(benchmark::State& state)
{
    ClientDataSet ds;
    ds.OpenWith(kSelect);
    double sum = 0;
    // Field 0 is the id, so field 1 is c000, the same column the bare query sums.
    for (ds.First(); !ds.Eof(); ds.Next())
        sum += ds.Fields(1)->AsFloat();
    benchmark::DoNotOptimize(sum);
    // The id adds one to kCols, so 101 fields are expected. A short read would look fast, hence
    // the failure.
    if (ds.RecordCount() != kRows || ds.FieldCount() != kCols + 1)
        state.SkipWithError("wrong shape");
}

// Every value of every row read once.
void readQSqlQuery(benchmark::State& state)
{
    QSqlQuery q(Databases::scheduling());
    // Forward-only lets the driver skip caching rows for moving back, which keeps the bare side as
    // lean as it can be.
    q.setForwardOnly(true);
    q.exec(kSelect);
    int rows = 0;
    double sum = 0;
    const int n = q.record().count();
    while (q.next()) {
        // Reads 101 values per row, about 5.05 million per run. DoNotOptimize keeps the compiler
        // from dropping reads whose value is not used.
        for (int c = 0; c < n; ++c) {
            QVariant v = q.value(c);
            benchmark::DoNotOptimize(v);
        }
        sum += q.value(1).toDouble();
        ++rows;
    }
    benchmark::DoNotOptimize(sum);
    if (rows != kRows)
        state.SkipWithError("wrong row count");
}

void BM_ClientDataSet(benchmark::State& state)
{
    for (auto _ : state)
        readClientDataSet(state);
    state.counters["rows"] = kRows;
}

void BM_QSqlQuery(benchmark::State& state)
{
    for (auto _ : state)
        readQSqlQuery(state);
    state.counters["rows"] = kRows;
}

void BM_Ratio(benchmark::State& state)
{
    // The bare query goes first and ClientDataSet second, in the order of the label's ratio.
    RunAlternating(state, "ClientDataSet / QSqlQuery, 50,000 x 100", [&] { readQSqlQuery(state); },
                   [&] { readClientDataSet(state); });
}

BENCHMARK(BM_QSqlQuery)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClientDataSet)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Ratio)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv)
{
    // The application object comes before any database work because Qt loads its SQL drivers as
    // plugins through it. closeAll runs at the end while it still exists.
    QCoreApplication app(argc, argv);
    prepareDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Databases::closeAll();
    return 0;
}
