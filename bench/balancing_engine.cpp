// The balancing-sheet engine on the demo database: sp_cap_updftyelements_new
// making option 1 of SL for this year (12 months, every catalogue element,
// the weekly sheets) against a bare execute block writing the same month and
// weekly rows with constant values (target <= 5); a re-run right after a run
// against a first run (target <= 0.5).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <QDate>

namespace {

const int kYear = QDate::currentDate().year();

// Option 1 gone, so the next run builds it whole.
void clearOption()
{
    BenchRun(QStringLiteral("delete from tbl_cap_ftyelements_wk where tplant = 'SL' and yr = %1 and seq = 1").arg(kYear));
    BenchRun(QStringLiteral("delete from tbl_cap_ftyelements where tplant = 'SL' and yr = %1 and seq = 1").arg(kYear));
    BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements_wk"));
    BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements"));
}

void build()
{
    BenchRun(QStringLiteral("execute procedure sp_cap_updftyelements_new('SL', %1, 1, 'Curr')").arg(kYear));
}

// The bare side writes its rows under an option number of its own.
void clearBare()
{
    BenchRun(QStringLiteral("delete from tbl_cap_ftyelements_wk where tplant = 'SL' and yr = %1 and seq = 777").arg(kYear));
    BenchRun(QStringLiteral("delete from tbl_cap_ftyelements where tplant = 'SL' and yr = %1 and seq = 777").arg(kYear));
    BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements_wk"));
    BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements"));
}

void bareWrite()
{
    BenchRun(QStringLiteral(
                 "execute block as declare e integer; declare m integer; begin "
                 "for select seq1 from tbl_cap_element into :e do begin "
                 "insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, sdesc, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, "
                 "m11, m12, ttl, ttl1, ref1) values ('SL', %1, 777, :e, 'Bare', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 78, "
                 "78, 0); "
                 "m = 0; while (m < 12) do begin m = m + 1; "
                 "insert into tbl_cap_ftyelements_wk (tplant, yr, m1, seq, seq1, sdesc, w1, w2, w3, w4, w5, w6, ttl) "
                 "values ('SL', %1, :m, 777, :e, 'Bare', 1, 2, 3, 4, 5, 0, 15); end end end")
                 .arg(kYear));
}

void prepare()
{
    clearOption();
    build();
    std::printf("option 1 of SL %d: %d month rows, %d weekly rows\n", kYear,
                BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements where tplant = 'SL' and yr = %1 "
                                          "and seq = 1").arg(kYear)),
                BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements_wk where tplant = 'SL' and yr = %1 "
                                          "and seq = 1").arg(kYear)));
}

void BM_BuildVsBareWrite(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "sp_cap_updftyelements_new, option 1 of SL / bare execute block writing the rows",
                             clearBare, bareWrite, clearOption, build);
}

void BM_RerunVsFirst(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "sp_cap_updftyelements_new re-run / first run", clearOption, build, nullptr, build);
}

BENCHMARK(BM_BuildVsBareWrite)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_RerunVsFirst)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
