// The style-level projection of one plant and year, 20,000 CWO lines and 600
// projection rows: sp_cap_updoastyleos and sp_cap_updstyle_sum (style rows,
// weekly rows and the summary) as the form's summary load runs them, in one
// statement, against a bare execute block summing the same CWO lines by
// customer, product and month.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "capacity/style/style_sql.h"
#include "platform/data/clientdataset.h"

namespace {

constexpr int kLines = 20000;

void prepare()
{
    for (const char* t : {"tbl_cap_erprwo", "tbl_cap_oa_proj", "tbl_cap_oa_style_new_wk1", "tbl_cap_oa_style_new",
                          "tbl_cap_oa_style_new_sum"})
        BenchRun(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    BenchRun(QStringLiteral("execute procedure sp_cap_gen_wkno(2027)"));
    // 50 customers, three products, 400 styles; delivery over the year, every
    // fifth line advanced by three weeks.
    BenchRun(QStringLiteral(
        "execute block as declare i integer = 0; declare d date; begin while (i < %1) do begin "
        "d = dateadd(mod(:i * 7, 360) day to date '2027-01-03'); "
        "insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, flag6, qty, ddt, t3dt, at3dt, bt3dt, sah, "
        "j2_job, acol, rwo, ordline, rwo_cfm) values ('SL', 'Z' || lpad(mod(:i, 50), 3, '0'), "
        "'Z' || lpad(mod(:i, 50), 3, '0') || '0001', iif(mod(:i, 97) = 0, null, 'ST' || mod(:i, 400)), "
        "decode(mod(:i, 3), 0, 'B', 1, 'K', 'U'), 100 + mod(:i, 50), :d, :d - 14, "
        "iif(mod(:i, 5) = 0, :d - 35, :d - 14), :d - 14, 0.4, 'W' || :i, 'C1', '1/1', 1, 1); "
        "i = i + 1; end end")
                 .arg(kLines));
    // 600 projection rows: 50 customers x 3 products x 4 months, an aT3 move each.
    BenchRun(QStringLiteral(
        "execute block as declare c integer = 0; declare p integer; declare m integer; begin "
        "while (c < 50) do begin p = 0; while (p < 3) do begin m = 3; while (m <= 12) do begin "
        "insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, mttl, w1, w2, w3, w4, w5, w6, wttl, "
        "sah0, sahp, eff0, effp, woff, wf1, a01, ay01, am01) values ('SL', 2027, :m, 'Z' || lpad(:c, 3, '0'), "
        "decode(:p, 0, 'B', 1, 'K', 'U'), 'A', 1, 2000, 400, 400, 400, 400, 400, 0, 2000, 0.4, 5, 80, 5, 1000, 500, "
        "50, 2027, :m - 1); m = m + 3; end p = p + 1; end c = c + 1; end end"));
}

const QString kBare = QStringLiteral(
    "execute block as declare c varchar(10); declare p varchar(1); declare m integer; declare q integer; begin "
    "for select left(j_no, 4), upper(left(flag6, 1)), extract(month from ddt), sum(qty) from tbl_cap_erprwo "
    "where tplant = 'SL' and ddt between '2027-01-01' and '2027-12-31' group by 1, 2, 3 into :c, :p, :m, :q do "
    "begin end end");

void ours()
{
    ClientDataSet ds;
    ds.ExecuteWith(style_sql::sql("updoastyleosSum"), {QStringLiteral("SL"), 2027});
}

void BM_StyleProjectionVsBlock(benchmark::State& state)
{
    RunAlternating(state, "sp_cap_updoastyleos + sp_cap_updstyle_sum, 20,000 CWO lines", [] { BenchRun(kBare); },
                   ours);
    if (BenchCount(QStringLiteral("select count(*) from tbl_cap_oa_style_new_sum where seq1 = 1")) != 150 ||
        BenchCount(QStringLiteral("select count(*) from tbl_cap_oa_style_new where seq1 = 4")) == 0)
        qFatal("summary or style rows missing");
}
BENCHMARK(BM_StyleProjectionVsBlock)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    return RunBenchMain(argc, argv, prepare);
}
