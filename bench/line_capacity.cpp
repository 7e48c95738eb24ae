// Line capacity: sp_updsim_line_test over the demo (every active assembly
// line, the capacity weeks of this year and the next) against a bare execute
// block summing the same line days per line and week.
#include "bench/alternating.h"
#include "bench/benchdb.h"

namespace {

void prepare() {}

void refresh() { BenchRun(QStringLiteral("execute procedure sp_updsim_line_test")); }

void bare()
{
    BenchRun(QStringLiteral(
        "execute block as declare l varchar(10); declare y integer; declare y0 integer; declare d1 date; declare d2 date; "
        "declare s double precision; declare t double precision = 0; begin y0 = extract(year from current_date); "
        "for select pline from tblline where lactive = 1 and pline starting with 'T' and coalesce(tshop, '') > '' into :l do "
        "begin y = y0; while (y <= y0 + 1) do begin "
        "for select dt1, dt2 from sp_ftydef_weeks(:y) into :d1, :d2 do begin "
        "select coalesce(sum(ps), 0) from v_week52_ps where line = :l and date1 between :d1 and :d2 into :s; t = t + s; end "
        "y = y + 1; end end end"));
}

void BM_RefreshAgainstBareSums(benchmark::State& state)
{
    RunAlternating(state, "sp_updsim_line_test (demo, two years) / bare execute block summing the line days", bare,
                   refresh);
    state.counters["rows"] = BenchCount(QStringLiteral("select count(*) from tbl_simline_test"));
}
BENCHMARK(BM_RefreshAgainstBareSums)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
