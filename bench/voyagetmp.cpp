// Manifest detail of a week: sp_kesto_updvoyagetmp on 50 manifests x 20
// packing lines (each its own RWO colour with two size lines) against a bare
// grouped select of those packing lines.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "platform/data/clientdataset.h"

namespace {
// Makes 50 x 20 = 1,000 packing lines and, at two sizes each, 2,000 size rows.
constexpr int kManifests = 50, kLines = 20;
constexpr int kSeq = 910001;

void prepare()
{
    // Plant BZ, week 7 and year 2031 have to agree with the procedure's arguments and the bare
    // select's filter below; 12 February 2031 lies in ISO week 7.
    BenchRun(QStringLiteral("insert into tbl_kesto_m (seq, kesto, tplant, wk, exfty, status) values (%1, 'BT-1', 'BZ', 7, "
                            "'2031-02-12', '2')")
                 .arg(kSeq));
    BenchRun(QStringLiteral(
                 "execute block as declare m integer = 0; declare l integer; begin while (m < %1) do begin m = m + 1; "
                 "insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, tplant, shpm, exfty) values (%3, :m, 'BT-1', :m, "
                 "'BZ', 'BOAT', '2031-02-12'); l = 0; while (l < %2) do begin l = l + 1; "
                 "insert into tbl_kesto_pack (seq, seq1, dseq, voyn, j_no, j2_job, rwo, cstyle, acol, custpo, qty, sqty, "
                 "t4qty, shpqty, bal) values (%3, :m, :l, :m, 'BTP1', 'BTW1', 'R' || :l, 'ST', 'C' || :m, 'PO', 600, 500, "
                 "480, 0, 120); "
                 "insert into tbl_kesto_voyage_d (seq, seq1, j_no, j2_job, ordline, rwo, acol, did, psiz, qty, sqty) values "
                 "(%3, :m, 'BTP1', 'BTW1', 1, 'R' || :l, 'C' || :m, 1, 'S', 300, 250); "
                 "insert into tbl_kesto_voyage_d (seq, seq1, j_no, j2_job, ordline, rwo, acol, did, psiz, qty, sqty) values "
                 "(%3, :m, 'BTP1', 'BTW1', 1, 'R' || :l, 'C' || :m, 2, 'M', 300, 250); end end end")
                 .arg(kManifests)
                 .arg(kLines)
                 .arg(kSeq));
}

void BM_ManifestDetailOfAWeek(benchmark::State& state)
{
    ClientDataSet run;
    // A fixed stamp, so every round passes the procedure the same :x1.
    const QDateTime tm(QDate(2031, 2, 20), QTime(8, 0));
    // With one packing line to each RWO colour, every group of the set-up's rows holds a single
    // row: 1,000 groups, each with sum(t4qty - sqty) = 480 - 500 = -20. The join to the notice
    // adds no rows, as the set-up makes one master row for this seq.
    auto bare = [&] {
        BenchRows(QStringLiteral("select p.seq, p.seq1, p.j_no, p.j2_job, p.rwo, p.acol, p.custpo, sum(p.qty), sum(p.sqty), "
                                 "sum(p.t4qty), sum(p.bal), sum(p.t4qty - p.sqty) from tbl_kesto_pack p join tbl_kesto_m m "
                                 "on m.seq = p.seq where m.wk = 7 and m.tplant = 'BZ' group by p.seq, p.seq1, p.j_no, "
                                 "p.j2_job, p.rwo, p.acol, p.custpo"));
    };
    auto ours = [&] { run.ExecuteWith(QStringLiteral("execute procedure sp_kesto_updvoyagetmp(:x1, 'BZ', 2031, 7)"), {tm}); };
    RunAlternating(state, "sp_kesto_updvoyagetmp 50 manifests x 20 packing lines / bare grouped select of those lines",
                   bare, ours);
    // Read after the rounds, so it shows the rows the procedure left for this notice.
    state.counters["rows"] = BenchCount(QStringLiteral("select count(*) from tbl_kesto_voyage_tmp where seq = %1").arg(kSeq));
}
BENCHMARK(BM_ManifestDetailOfAWeek)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
