// Manifest 1 of a notice: sp_kesto_newvoyage(seq, 0) for 200 RWO lines x 12
// sizes x 6 QNs (lines, headings, size lines, the rounds naming the manifest)
// against a bare insert ... select of those size rows.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "platform/data/clientdataset.h"

#include <QStringList>

namespace {
// The set-up yields 200 x 12 = 2,400 rows in tbl_rwo_size and 200 x 6 = 1,200 in tblshedule, where
// n counts on across the lines and so gives each QN its own seq.
constexpr int kLines = 200, kSizes = 12, kQns = 6;
// Key of the one notice. The set-up, the deletes of both sides and the final count all select by
// it, so rows of other notices stay out of the run.
constexpr int kSeq = 900101;

// The order matters: tblshedule rows come before sp_tbllwo, and the tbl_kesto_rwo lines before the
// loop that walks them. The plain updates reach only rows already there, so each follows the step
// that makes its rows.
void prepare()
{
    BenchRun(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive) values ('BV01', 'BZ', 'BW1', 1)"));
    // 200 RWO colours of 12 sizes, each sewn by 6 QNs whose rounds name the notice and manifest 1.
    BenchRun(QStringLiteral(
                 "execute block as declare r integer = 0; declare s integer; declare k integer; declare n integer = 0; "
                 "begin while (r < %1) do begin r = r + 1; s = 0; "
                 "while (s < %2) do begin s = s + 1; insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, "
                 "did, cup, siz, qty) values ('BNV' || :r, 'SO1', 1, 'BVW1', 'BV' || :r, '01', :s, '', 'S' || :s, 600); end "
                 "k = 0; while (k < %3) do begin k = k + 1; n = n + 1; "
                 "insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, cwono1, "
                 "cfksrq, scqty, yzh) values ('BV01', :n, 'SO1', 1, '01', 'BZ', 'BW1', 'BNV' || :r, 'BVW1', 'BV' || :r, "
                 "'BVQN-' || :n, dateadd(:k day to date '2026-12-01'), 1200, 0); "
                 "execute procedure sp_tbllwo('BV01', :n); end "
                 "insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol) "
                 "values (%4, :r, 'BNV' || :r, 'BVW1', 'BV' || :r, '01'); end end")
                 .arg(kLines)
                 .arg(kSizes)
                 .arg(kQns)
                 .arg(kSeq));
    // Both rounds name notice BV-1, the first with bcn1 '1' and the second with bcn2 '2'. Their
    // quantities add up to the total: eq1 30 + eq2 20 = teqty 50.
    BenchRun(QStringLiteral("update tbl_lwo set pqty = 100, tqty = 100, ttqty = 90, tpqty = 80, tfqty = 70, "
                            "aq_qty = 60, teqty = 50, eq1 = 30, ekesto1 = 'BV-1', bcn1 = '1', eq2 = 20, "
                            "ekesto2 = 'BV-1', bcn2 = '2' where pline = 'BV01'"));
    // The kesto text has to equal ekesto1 and ekesto2 above, as it is what ties the rounds to this
    // notice.
    BenchRun(QStringLiteral("insert into tbl_kesto_m (seq, kesto, tplant, status) values (%1, 'BV-1', 'SL', '1')")
                 .arg(kSeq));
    // One call for each dseq, so 200 calls. The single arg fills both places of %1.
    BenchRun(QStringLiteral("execute block as declare d integer; begin for select dseq from tbl_kesto_rwo "
                            "where seq = %1 into :d do execute procedure sp_kesto_generate(%1, :d); end")
                 .arg(kSeq));
    BenchRun(QStringLiteral("update tbl_kesto_d set sqty = 500 where seq = %1").arg(kSeq));
}

// Gives 9 + 25 x 8 + 3 = 212 names. One string serves as both the insert list and the select list,
// so the columns match by position whatever their order here.
QString sizeColumns()
{
    QStringList c = {"j_no", "j2_job", "ordline", "rwo", "acol", "did", "psiz", "qty", "sqty"};
    // Runs from q1qty, q1pqty and so on up to q25t4qty.
    for (int k = 1; k <= 25; ++k)
        for (const char* s : {"qty", "pqty", "pkqty", "t1qty", "t2qty", "t3qty", "aqqty", "t4qty"})
            c << QStringLiteral("q%1%2").arg(k).arg(QLatin1String(s));
    c << QStringLiteral("cstyle") << QStringLiteral("pric") << QStringLiteral("nnw");
    return c.join(QStringLiteral(", "));
}

void BM_NewManifestTwoHundredLines(benchmark::State& state)
{
    ClientDataSet run;
    const QString cols = sizeColumns();
    auto bare = [&] {
        // Clears the whole notice first, whichever side wrote the rows; without it the rows of
        // successive rounds would pile up or collide.
        run.ExecuteWith(QStringLiteral("delete from tbl_kesto_voyage_d where seq = %1").arg(kSeq));
        // The column list takes both places of %1 and holds no percent sign itself, so the second
        // arg can only fill %2. The manifest number is the constant 1.
        run.ExecuteWith(QStringLiteral("insert into tbl_kesto_voyage_d (seq, seq1, %1) select seq, 1, %1 "
                                       "from tbl_kesto_d where seq = %2")
                            .arg(cols)
                            .arg(kSeq));
    };
    // Removal belongs to this side's work just as the delete does to the bare side's, so a round
    // on either side is a clear followed by a write.
    auto ours = [&] {
        run.ExecuteWith(QStringLiteral("execute procedure sp_kesto_deletevoyage(%1, -1)").arg(kSeq));
        run.ExecuteWith(QStringLiteral("execute procedure sp_kesto_newvoyage(%1, 0)").arg(kSeq));
    };
    // The label reads procedure / bare, but the arguments go the other way round: bare first, then
    // the procedure.
    RunAlternating(state, "sp_kesto_newvoyage 200 lines x 12 sizes x 6 QNs / bare insert ... select of the size rows",
                   bare, ours);
    // Both sides fill the same table, so this counts what the last one to run has left.
    state.counters["rows"] = BenchCount(QStringLiteral("select count(*) from tbl_kesto_voyage_d where seq = %1").arg(kSeq));
}
BENCHMARK(BM_NewManifestTwoHundredLines)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
