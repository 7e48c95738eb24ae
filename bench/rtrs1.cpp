// Transit of one RWO by size: sp_rtrs1 on an RWO of 30 QNs x 12 sizes against
// a bare grouped select of those ledger rows.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "platform/data/clientdataset.h"

namespace {
constexpr int kQns = 30, kSizes = 12;

// One RWO, BR1, holds 12 sizes of 900 pieces, 10,800 in all, and 30 QNs of 360 pieces cover
// exactly that. Spread over the sizes, a QN has 360 / 12 = 30 pieces of each.
void prepare()
{
    BenchRun(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive) values ('BR01', 'BR', 'BRW1', 1)"));
    // The first arg fills %1 and the second %2, whatever their order in the text, so kQns bounds
    // the later loop over k and kSizes the earlier one over s.
    BenchRun(QStringLiteral(
                 "execute block as declare s integer = 0; declare k integer = 0; "
                 "begin while (s < %2) do begin s = s + 1; insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, "
                 "rwo, acol, did, cup, siz, qty) values ('BRP1', 'SO1', 1, 'BRW1', 'BR1', '01', :s, '', 'S' || :s, 900); "
                 "end "
                 "while (k < %1) do begin k = k + 1; "
                 "insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, cwono1, "
                 "cfksrq, scqty, yzh) values ('BR01', :k, 'SO1', 1, '01', 'BR', 'BRW1', 'BRP1', 'BRW1', 'BR1', "
                 "'BRQN-' || :k, dateadd(:k day to date '2026-12-01'), 360, 0); "
                 "execute procedure sp_tbllwo('BR01', :k); end end")
                 .arg(kQns)
                 .arg(kSizes));
    // This only updates, so the ledger rows must exist by now; they are left to the sp_tbllwo call
    // made for each QN above. The first two stages are full at 30 and the later ones drop by one
    // each, down to 24, so a sum taken from a wrong column shows up.
    BenchRun(QStringLiteral("update tbl_lwo set tqty = 30, ttqty = 30, tsqty = 29, tpqty = 28, tfqty = 27, "
                            "aq_qty = 26, teqty = 25, tiqty = 24, cmp3 = 1 where pline = 'BR01'"));
}

// Both sides share one dataset, which is why the bare side closes its result before the procedure
// runs on it. The procedure's own result stays in tbl_rtrs1, where it is counted after the last
// round.
void BM_TransitByRwo(benchmark::State& state)
{
    ClientDataSet run;
    auto bare = [&] {
        // The plant is taken from the QN row, hence the join on line and sequence. The min() of a
        // completion mark gives the lowest mark among a size's rows, so one row with a lower mark
        // holds back the whole size.
        run.OpenWith(QStringLiteral(
            "select w.acol, w.psiz, sum(w.tqty), sum(w.ttqty), sum(w.tsqty), sum(w.tpqty), sum(w.tfqty), "
            "sum(w.aq_qty), sum(w.teqty), sum(w.tiqty), min(w.cmp3), min(w.cmp_aq), min(w.cmp4), min(w.cmpi) "
            "from tbl_lwo w join tblshedule s on s.pline = w.pline and s.seq = w.seq where s.tplant = 'BR' "
            "and w.j_no = 'BRP1' and w.j2_job = 'BRW1' and w.rwo = 'BR1' group by w.acol, w.psiz"));
        run.Close();
    };
    auto ours = [&] {
        run.ExecuteWith(QStringLiteral("execute procedure sp_rtrs1('BR', 'BRP1', 'BRW1', 'BR1')"));
    };
    RunAlternating(state, "sp_rtrs1 30 QNs x 12 sizes / bare grouped select of the ledger rows", bare, ours);
    state.counters["rows"] = BenchCount(QStringLiteral("select count(*) from tbl_rtrs1 where rwo = 'BR1'"));
}
BENCHMARK(BM_TransitByRwo)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
