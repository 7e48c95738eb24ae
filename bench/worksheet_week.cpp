// The line rows of one week of an option for a plant of 120 assembly lines
// (each with a latest QN, every other one with a factory-loading week row):
// sp_cap_genftyelements_wk_dtl against a bare execute block inserting the
// same 120 line rows with constant values. Each side starts from a week
// without rows (untimed).
#include "bench/alternating.h"
#include "bench/benchdb.h"

namespace {

// An even number, so exactly half of the lines, 60, get a factory-loading row; the check after the
// rounds relies on kLines / 2.
constexpr int kLines = 120;

// Clears plant ZB and builds it again. The base rows go in before the two sp_cap_updftyelements
// procedures are called for the plant.
void prepare()
{
    BenchRun(QStringLiteral("delete from tbl_cap_ftyelements_wk_dtl where tplant = 'ZB'"));
    BenchRun(QStringLiteral("delete from tbl_cap_ftyelements_wk_dtl1 where tplant = 'ZB'"));
    BenchRun(QStringLiteral("delete from tbl_cap_fty where tplant = 'ZB'"));
    BenchRun(QStringLiteral("delete from tblshedule where tplant = 'ZB'"));
    BenchRun(QStringLiteral("delete from tblline where tplant = 'ZB'"));
    BenchRun(QStringLiteral("execute procedure sp_cap_gen_wkno(2027)"));
    // Line i = 4 becomes TZB004 in shop W4, with a first schedule row ZBC4-01 of flag6 K1 (4 mod 3
    // = 1) and a second one dated earlier. As 4 is even it also gets a tbl_cap_fty row with peff
    // 72.
    BenchRun(QStringLiteral(
        "execute block as declare i integer = 0; declare l varchar(10); begin while (i < %1) do begin "
        "l = 'TZB' || lpad(:i, 3, '0'); "
        "insert into tblline (pline, tplant, tshop, lactive, ldesc) values (:l, 'ZB', 'W' || mod(:i, 6), 1, 'Line ' || :i); "
        "insert into tblshedule (pline, seq, tplant, j_no, flag6, cfksrq, sopno, ordline, acol) values "
        "(:l, 1, 'ZB', 'ZBC' || mod(:i, 9) || '-01', decode(mod(:i, 3), 0, 'B', 1, 'K1', 'U'), '2027-01-04', 'S', 1, 'C'); "
        "insert into tblshedule (pline, seq, tplant, j_no, flag6, cfksrq, sopno, ordline, acol) values "
        "(:l, 2, 'ZB', 'ZBD' || mod(:i, 9) || '-02', 'K', '2026-11-02', 'S', 1, 'C'); "
        "if (mod(:i, 2) = 0) then insert into tbl_cap_fty (seq, tplant, tshop, pline, cust, flag6, yr, wk, peff, psah) "
        "values (gen_id(gen_tbl_cap_fty, 1), 'ZB', 'W' || mod(:i, 6), :l, 'ZBF' || mod(:i, 5), 'B', 2027, 10, 72, 0.45); "
        "i = i + 1; end end")
                 .arg(kLines));
    BenchRun(QStringLiteral("execute procedure sp_cap_updftyelements_new('ZB', 2027, 1, 'Curr')"));
    BenchRun(QStringLiteral("execute procedure sp_cap_updftyelements_new1('ZB', 2027, 3, 'Balancing 1', 3)"));
}

// Empties both tables the procedure is checked against, so rows do not pile up from round to round
// and each side inserts into the same state.
void emptyWeek()
{
    BenchRun(QStringLiteral("delete from tbl_cap_ftyelements_wk_dtl where tplant = 'ZB'"));
    BenchRun(QStringLiteral("delete from tbl_cap_ftyelements_wk_dtl1 where tplant = 'ZB'"));
}

// The text is put together once, at program start, so a timed run only executes it. Its eff is 70,
// unlike the seeded peff of 72, which lets the later check tell the two sources apart.
const QString kBare = QStringLiteral(
    "execute block as declare i integer = 0; begin while (i < %1) do begin "
    "insert into tbl_cap_ftyelements_wk_dtl (tplant, yr, m1, seq, wk, dseq, flag6, f_wf, a_wf, e_wf, ttl_wf, eff, sah, "
    "tshop, pline, mcust, remarks) values ('ZB', 2027, 3, 3, 1, gen_id(gen_tbl_cap_ftyelements_wk_dtl, 1), 'B', 5, 22, "
    "5, 32, 70, 0.4, 'W1', 'TZB' || lpad(:i, 3, '0'), 'ZBC1', ''); i = i + 1; end end")
                          .arg(kLines);

// Passes the same plant, year and figures 3, 3, 1 that kBare writes as constants.
void ours()
{
    BenchRun(QStringLiteral("execute procedure sp_cap_genftyelements_wk_dtl('ZB', 2027, 3, 3, 1)"));
}

void BM_WorksheetWeekVsBlock(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "sp_cap_genftyelements_wk_dtl, 120 assembly lines", emptyWeek,
                             [] { BenchRun(kBare); }, emptyWeek, ours);
    // The checks need rows made by the procedure alone, so the week is emptied and filled once
    // more after the measured rounds.
    emptyWeek();
    ours();
    if (BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements_wk_dtl where tplant = 'ZB'")) != kLines)
        qFatal("line rows missing");
    // The 72 comes from the seeded tbl_cap_fty rows, which the even lines have, so 60 of the 120
    // rows must show it.
    if (BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements_wk_dtl where tplant = 'ZB' and eff = 72"))
        != kLines / 2)
        qFatal("factory-loading figures not taken");
    // Besides the line rows, the procedure must leave exactly one row for the plant in the second
    // table.
    if (BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements_wk_dtl1 where tplant = 'ZB'")) != 1)
        qFatal("factory row missing");
}
BENCHMARK(BM_WorksheetWeekVsBlock)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    return RunBenchMain(argc, argv, prepare);
}
