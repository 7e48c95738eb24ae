// The packing plan's ">>": sp_packplan_massadd for a week of 200 RWO lines
// (stage SAH of each style's sheet, the day's packed quantities) against a
// bare insert of the same lines from one select.
#include "bench/alternating.h"
#include "bench/benchdb.h"

namespace {
// Times filling a week's packing plan through the stored procedure against one plain insert of the
// same lines. prepare builds the styles with their stages, the notices, their lines and the packed
// quantities; the two sides then write into the same table, kept apart by zb. The year 2031, week
// 10, plant SL and the date 2031-03-06 are repeated in prepare, in both sides and in the final
// count, so they have to be changed together.
constexpr int kNotices = 10, kLines = 20, kStyles = 50, kSizes = 5;

void prepare()
{
    // 50 styles with a packing sheet of four stages each.
    BenchRun(QStringLiteral(
        "execute block as declare s integer = 0; declare d integer = 0; begin while (s < %1) do begin s = s + 1; "
        "insert into tbl_kesto_pack_opt01 (seq, artno, cstyle) values (1000 + :s, 'BA' || :s, 'BPK-ST-' || :s); "
        "d = d + 1; insert into tbl_kesto_pack_opt02 (seq, dseq, pk, sah) values (1000 + :s, 100000 + :d, 'T2', 0.01); "
        "d = d + 1; insert into tbl_kesto_pack_opt02 (seq, dseq, pk, sah) values (1000 + :s, 100000 + :d, 'IP', 0.02); "
        "d = d + 1; insert into tbl_kesto_pack_opt02 (seq, dseq, pk, sah) values (1000 + :s, 100000 + :d, 'CP', 0.005); "
        "d = d + 1; insert into tbl_kesto_pack_opt02 (seq, dseq, pk, sah) values (1000 + :s, 100000 + :d, 'T3', 0.007); "
        "end end")
                 .arg(kStyles));
    // Ten SL notices of week 10 of 2031, 20 RWO lines each; every line with its
    // size rows in the transit ledger, packed on the plan day and the day before.
    BenchRun(QStringLiteral(
        "execute block as declare k integer = 0; declare l integer; declare z integer; declare n integer = 0; begin "
        "while (k < %1) do begin k = k + 1; "
        "insert into tbl_kesto_m (seq, kesto, exfty, wk, tplant) values (900000 + :k, 'BPK-' || :k, "
        "date '2031-03-06', 10, 'SL'); l = 0; "
        "while (l < %2) do begin l = l + 1; n = n + 1; "
        "insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, qty, sqty, cstyle) values (900000 + :k, :l, "
        "'BPKJ' || :k, 'BW' || :n, 'R1', '01', 500, 480, 'BPK-ST-' || (mod(:n, %3) + 1)); z = 0; "
        "while (z < %4) do begin z = z + 1; "
        "insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pq1, pdt1, pq2, pdt2, ip1, ipd1, "
        "fq1, fdt1) values ('BPK1', :n, 'BPKJ' || :k, 1, 'BW' || :n, 'R1', '01', :z, 20, date '2031-03-05', 10, "
        "date '2031-03-06', 15, date '2031-03-06', 12, date '2031-03-06'); end end end end")
                 .arg(kNotices)
                 .arg(kLines)
                 .arg(kStyles)
                 .arg(kSizes));
}

void BM_MassAddWeekOfTwoHundredLines(benchmark::State& state)
{
    // Each side first deletes its own rows, so every round starts empty and both times include a
    // delete. The zb value BARE keeps this delete away from the procedure's rows.
    auto bare = [] {
        BenchRun(QStringLiteral("delete from tbl_packing_plan where zb = 'BARE'"));
        BenchRun(QStringLiteral(
            "insert into tbl_packing_plan (seq, kesto, exfty, j_no, j2_job, cstyle, acol, rwo, qty, sqty, zb, dt, "
            "tplant) select 500000 + row_number() over (order by a.kesto, b.j_no, b.j2_job, b.acol, b.rwo), a.kesto, "
            "a.exfty, b.j_no, b.j2_job, b.cstyle, b.acol, b.rwo, b.qty, b.sqty, 'BARE', date '2031-03-06', 'SL' "
            "from tbl_kesto_m a join tbl_kesto_rwo b on b.seq = a.seq where a.tplant = 'SL' "
            "and f_year(a.exfty) = 2031 and a.wk = 10"));
    };
    // The delete uses the same zb and date that the procedure is given, so rows of an earlier
    // round are gone before it runs.
    auto ours = [] {
        BenchRun(QStringLiteral("delete from tbl_packing_plan where zb = 'PACKING' and dt = date '2031-03-06'"));
        BenchRun(QStringLiteral("execute procedure sp_packplan_massadd(2031, 10, 'PACKING', date '2031-03-06')"));
    };
    RunAlternating(state, "sp_packplan_massadd, a week of 200 RWO lines / bare insert of the lines", bare, ours);
    // Counts just the lines with the expected figures: t2_a = 50 fits five size rows of pq2 = 10
    // dated on the plan day, without the 5 x 20 of the day before. A result below the 200 lines
    // prepared means some came out without them.
    state.counters["rows"] = BenchCount(QStringLiteral("select count(*) from tbl_packing_plan where zb = 'PACKING' "
                                                       "and dt = date '2031-03-06' and t2_a = 50 and ip2_smv > 0"));
}
BENCHMARK(BM_MassAddWeekOfTwoHundredLines)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
