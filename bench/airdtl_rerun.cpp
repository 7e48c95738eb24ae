// Air-freight project detail of a manifest of 30,000 packing lines (10,000
// project lines of three packing lines each): sp_kesto_genairdtl rerun on the
// unchanged manifest against its first run. The rerun writes no row (counted
// by record versions newer than the transaction before it) and takes no
// longer than the first run: ratio rerun / first at most 1.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <algorithm>

namespace {
constexpr int kLines = 30000, kPerProject = 3;
constexpr int kSeq = 920001;

void prepare()
{
    BenchRun(QStringLiteral("insert into tbl_kesto_m (seq, kesto, tplant, wk, exfty, status) values (%1, 'AB-1', 'SL', 7, "
                            "'2031-02-12', '2')")
                 .arg(kSeq));
    BenchRun(QStringLiteral("insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, tplant, shpm, exfty, extm, vess, lport, "
                            "dest, ondt) values (%1, 1, 'AB-1', '1', 'SL', 'AIR PP', '2031-02-12', '10:30:00', 'CX100', "
                            "'HKG', 'LAX', '2031-02-14')")
                 .arg(kSeq));
    BenchRun(QStringLiteral("insert into tbl_kesto_shmchgreason (seq, seq1, kesto, manifest, reasontype, rcode) values "
                            "(%1, 1, 'AB-1', '1', 920001, 'A')")
                 .arg(kSeq));
    BenchRun(QStringLiteral("execute block as declare l integer = 0; declare p integer; begin while (l < %1) do begin "
                            "l = l + 1; p = (l - 1) / %2; "
                            "insert into tbl_kesto_pack (seq, seq1, dseq, j_no, j2_job, cstyle, acol, custpo, cname, t4qty, "
                            "box, wght, cbm) values (%3, 1, :l, 'P' || :p, 'W' || :p, 'ST-' || mod(:p, 50), "
                            "mod(:p, 7), 'PO-' || :l, 'N-' || :l, 100 + mod(:l, 40), 4 + mod(:l, 3), "
                            "20 + mod(:l, 90), 0.05 * mod(:l, 11)); end end")
                 .arg(kLines)
                 .arg(kPerProject)
                 .arg(kSeq));
}

QString gen() { return QStringLiteral("execute procedure sp_kesto_genairdtl(%1, 1, 25.5)").arg(kSeq); }

// The manifest as before its first run: no project lines, packing lines uncosted.
void clearDetail()
{
    BenchRun(QStringLiteral("delete from tbl_kesto_airdtl where seq = %1 and seq1 = 1").arg(kSeq));
    BenchRun(QStringLiteral("update tbl_kesto_pack set vwght = null, vwght1 = null, airrate = null, rcode = null "
                            "where seq = %1 and seq1 = 1")
                 .arg(kSeq));
}

// Rows of the manifest's project and packing lines written after transaction t.
int writtenAfter(int t)
{
    return BenchCount(QStringLiteral("select (select count(*) from tbl_kesto_airdtl where seq = %1 and seq1 = 1 and "
                                     "rdb$record_version > %2) + (select count(*) from tbl_kesto_pack where seq = %1 "
                                     "and seq1 = 1 and rdb$record_version > %2) from rdb$database")
                          .arg(kSeq)
                          .arg(t));
}

void BM_AirDetailRerunAgainstFirstRun(benchmark::State& state)
{
    int before = 0, rerunWrites = 0, firstWrites = 0;
    auto firstSetup = [&] {
        clearDetail();
        before = BenchCount(QStringLiteral("select current_transaction from rdb$database"));
    };
    auto first = [&] { BenchRun(gen()); };
    auto rerunSetup = [&] {
        // a manifest whose detail stands as the last run left it
        if (BenchCount(QStringLiteral("select count(*) from tbl_kesto_airdtl where seq = %1").arg(kSeq)) == 0)
            BenchRun(gen());
        firstWrites = std::max(firstWrites, writtenAfter(before));
        before = BenchCount(QStringLiteral("select current_transaction from rdb$database"));
    };
    auto rerun = [&] {
        BenchRun(gen());
        rerunWrites = std::max(rerunWrites, writtenAfter(before));
    };
    RunAlternatingAfterSetup(state, "sp_kesto_genairdtl rerun on an unchanged manifest of 30,000 packing lines / first run",
                             firstSetup, first, rerunSetup, rerun);
    state.counters["project_lines"] =
        BenchCount(QStringLiteral("select count(*) from tbl_kesto_airdtl where seq = %1").arg(kSeq));
    state.counters["first_run_rows_written"] = firstWrites;
    state.counters["rerun_rows_written"] = rerunWrites;
    std::printf("  project lines %d; rows written: first run %d, rerun at most %d\n",
                BenchCount(QStringLiteral("select count(*) from tbl_kesto_airdtl where seq = %1").arg(kSeq)), firstWrites,
                rerunWrites);
}
BENCHMARK(BM_AirDetailRerunAgainstFirstRun)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
