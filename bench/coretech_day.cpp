// Core tech's new day: sp_gen_coretech_d_newdt for 200 scheduled QNs (five
// size lines each, output on the day before) against a bare insert ... select
// of the same rows.
#include "bench/alternating.h"
#include "bench/benchdb.h"

namespace {
// The fixture holds one finished day, and each side derives a new day from it: the procedure
// writes 2031-03-06 and the bare insert writes 2031-06-01. Because the two target dates differ,
// neither side's clean-up touches the other's rows or the source day. The closing count reads the
// rows that the procedure's last round left behind.
constexpr int kQns = 200, kSizes = 5;

void prepare()
{
    // The whole table is emptied first, so the 1,000 rows made next (200 QNs times 5 sizes) are
    // the only source for both sides.
    BenchRun(QStringLiteral("delete from tbl_coretech_d"));
    BenchRun(QStringLiteral(
        "execute block as declare q integer = 0; declare z integer; begin while (q < %1) do begin q = q + 1; z = 0; "
        "while (z < %2) do begin z = z + 1; "
        "insert into tbl_coretech_d (pline, seq, dseq, dt, zb, xm, j_no, j2_job, cstyle, rwo, acol, fccs, did, psiz, "
        "qty, bal, opt, optd, tmu, dj, xjs, dsect, csect, mbcl, sjcl, xc, eff, je, sh1, sh2, sh3, sh4, sh5, zsh, bz, "
        "cline, exfty) values ('BCT' || mod(:q, 20), :q, :z, date '2031-03-05', 'G1', 'W' || :z, 'BCTJ' || :q, "
        "'BW' || :q, 'BCT-ST', '1/1', '01', '1/1', :z, 'S' || :z, 400, 400, 'CT', 'Core tech', 0.02, 0.077, 25, 20, "
        "8, 500, 150, -50, 75, 11.55, 1, 0, 0, 0, 0, 1, '', 'BCT' || mod(:q, 20), timestamp '2031-04-01 10:00'); "
        "end end end")
                 .arg(kQns)
                 .arg(kSizes));
}

void BM_NewDayOfTwoHundredQns(benchmark::State& state)
{
    // The select below must follow this order: qty - sjcl lands in bal, and the zeros fall on
    // csect and on sjcl through zsh.
    const QString cols = QStringLiteral(
        "pline, seq, dseq, dt, zb, xm, j_no, j2_job, cstyle, rwo, acol, fccs, did, psiz, qty, bal, opt, optd, tmu, dj, "
        "xjs, dsect, csect, mbcl, sjcl, xc, eff, je, sh1, sh2, sh3, sh4, sh5, zsh, bz, cline, exfty");
    auto bareSetup = [] { BenchRun(QStringLiteral("delete from tbl_coretech_d where dt = date '2031-06-01'")); };
    auto bare = [cols] {
        BenchRun(QStringLiteral("insert into tbl_coretech_d (%1) select pline, seq, dseq, date '2031-06-01', zb, xm, "
                                "j_no, j2_job, cstyle, rwo, acol, fccs, did, psiz, qty, qty - sjcl, opt, optd, tmu, dj, "
                                "xjs, dsect, 0, mbcl, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', cline, exfty "
                                "from tbl_coretech_d where dt = date '2031-03-05'")
                     .arg(cols));
    };
    // Each setup removes its own side's day, so a round does not add to the rows of the round
    // before.
    auto oursSetup = [] { BenchRun(QStringLiteral("delete from tbl_coretech_d where dt = date '2031-03-06'")); };
    auto ours = [] { BenchRun(QStringLiteral("execute procedure sp_gen_coretech_d_newdt(date '2031-03-06')")); };
    RunAlternatingAfterSetup(state, "sp_gen_coretech_d_newdt, 200 QNs of 5 size lines / bare insert ... select", bareSetup,
                             bare, oursSetup, ours);
    // A row counts only if its balance was carried forward: qty 400 less sjcl 150 gives 250, so a
    // full day shows 1,000.
    state.counters["rows"] =
        BenchCount(QStringLiteral("select count(*) from tbl_coretech_d where dt = date '2031-03-06' and bal = 250"));
}
BENCHMARK(BM_NewDayOfTwoHundredQns)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
