// Scheduling a line and editing one QN:
//  - sp_calcschedule on a line of 200 QNs (each round moves every date: the
//    first QN's efficiency changes), wall and CPU time;
//  - the same on a line of 400 QNs over twice the days against the 200-QN
//    line, alternating rounds;
//  - one cell edit of a QN row (rule 1 with its prd_wcrq_1 call, then the
//    write-back) against a bare update of that cell of the next QN (prepared once),
//    alternating rounds.
#include "bench/alternating.h"

#include <benchmark/benchmark.h>

#include "board/qnrow/QnRowRules.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "tests/common/testdb.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {
std::unique_ptr<TestDatabases> dbs;
const QDate kFrom(2031, 1, 6);   // a Monday

void run(const QString& sql, const QVariantList& args = {})
{
    ClientDataSet q;
    q.ExecuteWith(sql, args);
}

// A line of `qns` QNs of about 40 sections each (1,600 pieces, 20 a
// section, 80 %), its days made ahead.
void makeLine(const QString& line, int qns)
{
    run("insert into tblline (pline, tplant, tshop, lactive, sftc, ysjhl) values (:x1, 'SL', '3A', 1, 'D1', 85)", {line});
    run("execute procedure set_calendar(:x1, :x2, :x3)", {line, kFrom, kFrom.addDays(qns * 3)});
    for (int s = 1; s <= qns; ++s)
        run("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, cstyle, scqty, awf, asah, trs, "
            "lstrs, tmu, ysjhl, fyl, kdjs, zktd, sctd, sclhjs, zhjs, bcjs, bzjs, xjs, yzh, yqlcrq) "
            "values (:x1, :x2, 'SO', 1, '01', 'SL', '3A', 'ST', 1600, 20, 0.5, 20, 20, 0.5, 80, 1, 0, 0, 0, 0, 0, 0, 0, 20, 0, :x3)",
            {line, s, QDateTime(kFrom.addDays(s * 2 + 20), QTime(0, 0))});
}

// Re-schedules a line after its first QN's efficiency changed (every date moves).
void reschedule(const QString& line)
{
    static QHash<QString, double> efficiency;
    double& e = efficiency[line];
    e = e == 80 ? 81 : 80;
    run("update tblshedule set ysjhl = :x1 where pline = :x2 and seq = 1", {e, line});
    run("execute procedure sp_calcschedule(:x1, :x2)", {kFrom.toString("yyyy-MM-dd"), line});
}

void prepareDatabase()
{
    dbs = std::make_unique<TestDatabases>();
    dbs->activate();
    makeLine("BQ200", 200);
    makeLine("BQ400", 400);
    reschedule("BQ200");
    reschedule("BQ400");
}

void BM_Schedule200(benchmark::State& state)
{
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        const BenchTimes t = BenchTimed([] { reschedule("BQ200"); });
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    const double wmin = *std::min_element(wall.begin(), wall.end());
    const double cmin = *std::min_element(cpu.begin(), cpu.end());
    state.counters["ms_min"] = wmin;
    state.counters["ms_median"] = BenchMedian(wall);
    state.counters["cpu_ms_min"] = cmin;
    state.counters["cpu_ms_median"] = BenchMedian(cpu);
    std::printf("sp_calcschedule, 200 QNs over %zu rounds:\n  wall: min %.0f ms, median %.0f ms\n"
                "  CPU:  min %.0f ms, median %.0f ms\n",
                wall.size(), wmin, BenchMedian(wall), cmin, BenchMedian(cpu));
    std::fflush(stdout);
}

void BM_Schedule400Vs200(benchmark::State& state)
{
    RunAlternating(state, "sp_calcschedule, 400 QNs over twice the days / 200 QNs", [] { reschedule("BQ200"); },
                   [] { reschedule("BQ400"); });
}

void BM_CellEditVsBareUpdate(benchmark::State& state)
{
    ClientDataSet board;
    new QnRowRules(&board);
    board.OpenWith("select * from tblshedule where pline = 'BQ200' and seq = 100");
    int qty = 1600;
    // The bare engine: the update prepared once, each run committed on its own.
    QSqlQuery bareUpdate(Databases::scheduling());
    if (!bareUpdate.prepare("update tblshedule set scqty = ? where pline = 'BQ200' and seq = 101"))
        qFatal("%s", qPrintable(bareUpdate.lastError().text()));
    RunAlternating(
        state, "one cell edit (rule 1, prd_wcrq_1, write-back) / bare update of the cell",
        [&] {
            bareUpdate.addBindValue(++qty);
            if (!bareUpdate.exec())
                qFatal("%s", qPrintable(bareUpdate.lastError().text()));
        },
        [&] {
            board.Edit();
            board.FieldByName("scqty")->setAsInteger(++qty);
            board.Post();
        });
}

BENCHMARK(BM_Schedule200)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_Schedule400Vs200)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_CellEditVsBareUpdate)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    prepareDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dbs.reset();
    return 0;
}
