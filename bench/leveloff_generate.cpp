// The level-off rows of one plant-month, 400 projection rows (each with two
// tracking rows) and 20,000 CWO lines stocked in that month:
// sp_cap_gen_leveloff_wk against a bare execute block summing the same CWO
// lines by customer, product and week.
#include "bench/alternating.h"
#include "bench/benchdb.h"

namespace {

// Fills March 2027 of plant SL and times the level-off procedure against a bare block over the
// same CWO lines. prepare loads the tables once, the alternating rounds run kBare and ours, and
// the checks after the last round read what the procedure left behind. The data is laid out so
// that every CWO line is stocked in March and has a projection row for its customer and product,
// which lets the checks compare plain totals.
constexpr int kLines = 20000;
constexpr int kRows = 400;

void prepare()
{
    // The checks at the end sum the tables without a month filter, so rows already there would
    // upset the totals.
    for (const char* t : {"tbl_cap_erprwo", "tbl_cap_oa_proj", "tbl_cap_oa_proj_leveloff", "tbl_cap_oa_proj_detail_woff"})
        BenchRun(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    BenchRun(QStringLiteral("execute procedure sp_cap_gen_wkno(2027)"));
    // 133 customers with CWO lines, three products; stock-in over March, every other line on
    // its aT3 date (T3 moved), the others on the standard-ahead date.
    BenchRun(QStringLiteral(
        "execute block as declare i integer = 0; declare d date; begin while (i < %1) do begin "
        "d = dateadd(mod(:i * 7, 31) day to date '2027-03-01'); "
        "insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, flag6, qty, ddt, t3dt, at3dt, bt3dt, sah, "
        "j2_job, acol, rwo, ordline, rwo_cfm) values ('SL', 'Y' || lpad(mod(:i, 133), 3, '0'), "
        "'Y' || lpad(mod(:i, 133), 3, '0') || '0001', 'ST' || mod(:i, 400), "
        "decode(mod(:i / 133, 3), 0, 'B', 1, 'K', 'U'), 100 + mod(:i, 50), :d + 14, :d - 3, "
        "iif(mod(:i, 2) = 0, :d, :d - 3), iif(mod(:i, 2) = 0, :d - 5, :d), 0.4, 'W' || :i, 'C1', '1/1', 1, 1); "
        "i = i + 1; end end")
                 .arg(kLines));
    // Row i takes customer i / 3 and product mod(i, 3). Rows 0 to 398 therefore cover the 399
    // pairs the CWO lines use, and row 399 (Y133, B) has no lines. The two tracking rows add up to
    // the row's woff, 2000 + 100 = 2100, and to its wf1, 400 + 100 = 500.
    BenchRun(QStringLiteral(
        "execute block as declare i integer = 0; begin while (i < %1) do begin "
        "insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, mttl, w1, w2, w3, w4, w5, w6, wttl, "
        "woff, wf1, wf2, wf3, wf4, wf5) values ('SL', 2027, 3, 'Y' || lpad(:i / 3, 3, '0'), "
        "decode(mod(:i, 3), 0, 'B', 1, 'K', 'U'), 'A', 1, 2000, 400, 400, 400, 400, 400, 0, 2000, "
        "2100, 500, 400, 400, 400, 400); "
        "insert into tbl_cap_oa_proj_detail_woff (tplant, yr, m1, cust, flag6, seq, dt, act, woff, wf1, wf2, wf3, "
        "wf4, wf5, wf6, bal1) values ('SL', 2027, 3, 'Y' || lpad(:i / 3, 3, '0'), decode(mod(:i, 3), 0, 'B', 1, 'K', "
        "'U'), 1, '2027-02-20', 'First Qty', 2000, 400, 400, 400, 400, 400, 0, 0); "
        "insert into tbl_cap_oa_proj_detail_woff (tplant, yr, m1, cust, flag6, seq, dt, act, woff, wf1, wf2, wf3, "
        "wf4, wf5, wf6, bal1) values ('SL', 2027, 3, 'Y' || lpad(:i / 3, 3, '0'), decode(mod(:i, 3), 0, 'B', 1, 'K', "
        "'U'), 2, '2027-02-25', 'Add Qty', 100, 100, 0, 0, 0, 0, 0, 0); "
        "i = i + 1; end end")
                 .arg(kRows));
}

// The CWO lines of the month by customer, product and stock-in week.
const QString kBare = QStringLiteral(
    "execute block as declare c varchar(10); declare p varchar(1); declare w integer; declare q integer; begin "
    "for select left(j_no, 4), upper(left(flag6, 1)), extract(week from iif(t3dt = at3dt, bt3dt, at3dt)), sum(qty) "
    "from tbl_cap_erprwo where tplant = 'SL' and ((t3dt = at3dt and bt3dt between '2027-03-01' and '2027-03-31') "
    "or (t3dt <> at3dt and at3dt between '2027-03-01' and '2027-03-31')) group by 1, 2, 3 into :c, :p, :w, :q do "
    "begin end end");

void ours()
{
    BenchRun(QStringLiteral("execute procedure sp_cap_gen_leveloff_wk('SL', 2027, 3)"));
}

void BM_LevelOffVsBlock(benchmark::State& state)
{
    RunAlternating(state, "sp_cap_gen_leveloff_wk, 400 projection rows, 20,000 CWO lines", [] { BenchRun(kBare); },
                   ours);
    // Five rows per projection row make 2000. The table is emptied only in prepare, so over
    // several rounds the count holds only if a run replaces the rows of the run before.
    if (BenchCount(QStringLiteral("select count(*) from tbl_cap_oa_proj_leveloff where tplant = 'SL'")) != 5 * kRows)
        qFatal("level-off rows missing");
    // No month filter is needed on the right: even lines have aT3 = d, odd ones bT3 = d, and d
    // stays within 1 to 31 March. Both sides should give 2,490,000.
    if (BenchCount(QStringLiteral("select sum(wttl) from tbl_cap_oa_proj_leveloff where seq = 2"))
        != BenchCount(QStringLiteral("select sum(qty) from tbl_cap_erprwo")))
        qFatal("CWO lines lost");
}
BENCHMARK(BM_LevelOffVsBlock)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    return RunBenchMain(argc, argv, prepare);
}
