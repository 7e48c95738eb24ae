// Factory loading: sp_gen_ftydef making 40 lines x 53 plant weeks against a
// bare execute block inserting the same rows; a re-run (every week present)
// against the first run.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "platform/data/clientdataset.h"

namespace {
constexpr int kLines = 40;
constexpr int kYear = 2027;   // 53 plant weeks

void prepare()
{
    // 40 active lines of one SL workshop, each with its line days of the year
    // (20 sections Monday to Friday) and a few live ledger rows of last June.
    BenchRun(QStringLiteral(
        "execute block as declare i integer = 0; declare l varchar(10); declare d date; begin "
        "while (i < %1) do begin i = i + 1; l = 'BF' || lpad(i, 2, '0'); "
        "insert into tblline (pline, tplant, tshop, lactive, workert) values (:l, 'SL', 'BFW', 1, 28); "
        "d = date '%2-01-01'; while (d <= date '%2-12-31') do begin "
        "insert into week52 (line, date1, tplant, tshop, lactive, sectt, sectt1, sectc) values (:l, :d, 'SL', 'BFW', 1, "
        "iif(extract(weekday from :d) between 1 and 5, 20, 0), 0, 0); d = d + 1; end "
        "insert into line_shjs (pline, seq, dseq, flag, dt1, j_no, flag6, csect, ceot, lstr, xjs, eff2, alrs, diff_sp, "
        "csect_sp, psect) values (:l, 1, 1, '0', dateadd(-180 day to current_date), 'REVA1234', 'K1', 10, 2, 20, 20, 80, 20, "
        "160, 10, 12); end end")
                 .arg(kLines)
                 .arg(kYear));
}

// Empties the rows and reads the table through, so that the removed versions
// are collected here and not in the timed side that follows.
void clear()
{
    BenchRun(QStringLiteral("delete from tbl_cap_fty where tshop = 'BFW'"));
    BenchCount(QStringLiteral("select count(*) from tbl_cap_fty"));
    BenchCount(QStringLiteral("select count(*) from tbl_cap_fty where pline starting with 'BF' and yr = 2027"));
}

void generate()
{
    BenchRun(QStringLiteral("execute block as declare l varchar(10); begin for select pline from tblline where tshop = 'BFW' "
                            "into :l do execute procedure sp_gen_ftydef('SL', 'BFW', :l, %1); end")
                 .arg(kYear));
}

void BM_GenerateAgainstBareInserts(benchmark::State& state)
{
    auto bare = [] {
        BenchRun(QStringLiteral(
            "execute block as declare l varchar(10); declare w integer; begin for select pline from tblline where tshop = "
            "'BFW' into :l do begin w = 0; while (w < 53) do begin w = w + 1; "
            "insert into tbl_cap_fty (seq, tplant, tshop, pline, cust, flag6, yr, wk, adpt, refwf, refsah, refsah1, reflst, "
            "refeff, sect, wf, psah, plst, peff, pcap, bqty, kqty, uqty, chgd, mr1, mr2, styles, wos, m1, m2, pcap0, bqty0, "
            "kqty0, uqty0) values (next value for gen_tbl_cap_fty, 'SL', 'BFW', :l, '', '', %1, :w, 100, 24, 0.54, 0.6, "
            "7.5, 84, 100, 28, 0.54, 97, 84, 2112, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2515, 0, 0, 0); end end end")
                     .arg(kYear));
    };
    RunAlternatingAfterSetup(state, "sp_gen_ftydef 40 lines x 53 weeks / bare execute block inserting the rows", clear,
                             bare, clear, generate);
    state.counters["rows"] = BenchCount(QStringLiteral("select count(*) from tbl_cap_fty where tshop = 'BFW'"));
}
BENCHMARK(BM_GenerateAgainstBareInserts)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

void BM_RerunAgainstFirstRun(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "sp_gen_ftydef re-run / first run, 40 lines x 53 weeks", clear, generate, [] {
        if (BenchCount(QStringLiteral("select count(*) from tbl_cap_fty where tshop = 'BFW'")) == 0)
            generate();
    }, generate);
}
BENCHMARK(BM_RerunAgainstFirstRun)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
