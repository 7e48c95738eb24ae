// Overall order summary: sp_gen_ordsummary_ttl for a customer with 20
// seasons of 300 lines each (60 styles in five colours, a tenth of them out
// lines, a style of every fifth priced), against a bare execute block summing
// the same lines by season into tbl_tmp_ordsummary_ttl.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <QDate>

namespace {
constexpr int kSeasons = 20;
constexpr int kStyles = 60;
constexpr int kColours = 5;

void prepare()
{
    // seasons 21 … 64: year digits 2 to 6, seasons 1 to 4; a style runs over
    // the seasons of a window that moves with it, so statuses vary
    BenchRun(QStringLiteral(
        "execute block as declare i integer = 0; declare s integer; declare k integer; declare n integer = 850000; "
        "declare season varchar(2); begin "
        "while (i < %1) do begin season = (2 + i / 4) || (1 + mod(i, 4)); s = 0; "
        "while (s < %2) do begin s = s + 1; k = 0; "
        "while (k < %3) do begin k = k + 1; n = n + 1; "
        "insert into tbl_ord_prj (seq, tplant, cust, pjc1, jhrs, cstyle, flag6, jhrs1, jhrs2, dcdate, shpm, orn, acol, qty, tout) "
        "values (:n, 'SL', 'ZBTT', decode(mod(:s, 4), 0, 'PJ', 1, 'C1', 2, 'C2', 'PO'), :season, "
        "'ZT' || lpad(:s + 7 * :i, 4, '0'), decode(mod(:s, 3), 0, 'B', 1, 'K', 'U'), 'Item ' || mod(:s, 7), "
        "'Range ' || mod(:s, 11), '2025-0' || (1 + mod(:s, 9)) || '-15', iif(mod(:s, 2) = 0, 'SEA', 'AIR'), "
        "decode(mod(:s, 5), 0, 'NEW', 1, 'RVS: remark', 2, 'NC', 3, null, 'NC'), 'C' || :k, 10 + :k, "
        "iif(mod(:n, 10) = 0, 1, 0)); "
        "end end i = i + 1; end "
        "s = 0; while (s < %2 + 7 * %1) do begin s = s + 5; "
        "insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, cstyle) values ('ZTSO' || :s, 1, 'ZBTT' || :s, 'J', 'R', 'C1', 'ZT' || lpad(:s, 4, '0')); "
        "insert into tbl_erppric (j_no, ordline, uprc) values ('ZBTT' || :s, 1, 2.5); end "
        "end")
                 .arg(kSeasons)
                 .arg(kStyles)
                 .arg(kColours));
}

// Stamps of today: a run deletes the runs older than 7 days.
const QString kOurs = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 10:00:00");
const QString kBare = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 11:00:00");

// Empties both sides' runs and reads the table through, so that the removed
// versions are collected here and not in the timed side that follows.
void clear()
{
    BenchRun(QStringLiteral("delete from tbl_tmp_ordsummary_ttl where tm in ('%1', '%2')").arg(kOurs, kBare));
    BenchCount(QStringLiteral("select count(*) from tbl_tmp_ordsummary_ttl"));
}

void generate()
{
    BenchRun(QStringLiteral("execute procedure sp_gen_ordsummary_ttl('%1', 'SL', 'ZBTT')").arg(kOurs));
}

void bare()
{
    BenchRun(QStringLiteral(
        "execute block as begin "
        "insert into tbl_tmp_ordsummary_ttl (tm, cust, season, DCDT1, DCDT2, range, tstyle, tcolor, tqty, tout) "
        "select '%1', cust, jhrs, min(dcdate), max(dcdate), count(distinct jhrs2), count(distinct cstyle), "
        "count(distinct acol), sum(qty), coalesce(tout, 0) from tbl_ord_prj "
        "where cust = 'ZBTT' and cstyle > '' and tplant = 'SL' group by cust, jhrs, coalesce(tout, 0); end")
                 .arg(kBare));
}

void BM_OverallAgainstBareSum(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "sp_gen_ordsummary_ttl 20 seasons x 300 lines / bare execute block summing by season",
                             clear, bare, clear, generate);
    clear();
    generate();
    const int rows = BenchCount(QStringLiteral("select count(*) from tbl_tmp_ordsummary_ttl where tm = '%1'").arg(kOurs));
    if (rows != 2 * kSeasons)
        state.SkipWithError("the run did not give a summary and an out row per season");
    state.counters["rows"] = rows;
    state.counters["pieces"] =
        BenchCount(QStringLiteral("select sum(tqty) from tbl_tmp_ordsummary_ttl where tm = '%1'").arg(kOurs));
}
BENCHMARK(BM_OverallAgainstBareSum)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
