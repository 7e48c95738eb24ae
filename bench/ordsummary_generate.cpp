// Season order summary: sp_gen_tmpordsummary for a season of 2,000 lines of
// 400 styles (with two earlier seasons deciding the statuses), against a bare
// execute block copying the same lines into tbl_tmp_ordsummary.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <QDate>

namespace {
constexpr int kStyles = 400;
constexpr int kLinesEach = 5;

void prepare()
{
    // season 53: 400 styles x 5 colours; 52: every other style; 51: every third
    BenchRun(QStringLiteral(
        "execute block as declare s integer = 0; declare k integer; declare n integer = 800000; begin "
        "while (s < %1) do begin s = s + 1; k = 0; "
        "while (k < %2) do begin k = k + 1; n = n + 1; "
        "insert into tbl_ord_prj (seq, tplant, cust, pjc1, jhrs, cstyle, flag6, jhrs1, jhrs2, dcdate, shpm, orn, acol, qty, tout) "
        "values (:n, 'SL', 'ZBOS', decode(mod(:s, 4), 0, 'PJ', 1, 'C1', 2, 'C2', 'PO'), '53', 'ZB' || lpad(:s, 4, '0'), "
        "decode(mod(:s, 3), 0, 'B', 1, 'K', 'U'), 'Item ' || mod(:s, 7), 'Range ' || mod(:s, 11), "
        "'2025-0' || (1 + mod(:s, 9)) || '-15', iif(mod(:s, 2) = 0, 'SEA', 'AIR'), "
        "decode(mod(:s, 5), 0, 'NEW', 1, 'RVS: remark ' || :s, 2, 'NC', 3, null, 'NC'), 'C' || :k, 10 + :k, 0); "
        "end "
        "if (mod(:s, 2) = 0) then begin n = n + 1; "
        "insert into tbl_ord_prj (seq, tplant, cust, pjc1, jhrs, cstyle, flag6, jhrs1, jhrs2, dcdate, shpm, orn, acol, qty, tout) "
        "values (:n, 'SL', 'ZBOS', 'PO', '52', 'ZB' || lpad(:s, 4, '0'), 'B', 'Item', 'Range', '2025-05-01', 'SEA', 'NC', 'C1', 10, 0); end "
        "if (mod(:s, 3) = 0) then begin n = n + 1; "
        "insert into tbl_ord_prj (seq, tplant, cust, pjc1, jhrs, cstyle, flag6, jhrs1, jhrs2, dcdate, shpm, orn, acol, qty, tout) "
        "values (:n, 'SL', 'ZBOS', 'PO', '51', 'ZB' || lpad(:s, 4, '0'), 'B', 'Item', 'Range', '2025-02-01', 'SEA', 'NC', 'C1', 10, 0); end "
        "if (mod(:s, 10) = 0) then begin "
        "insert into tbl_sop (sopno, ordline, j_no, j2_job, rwo, acol, cstyle) values ('ZBSO' || :s, 1, 'ZBOS' || :s, 'J', 'R', 'C1', 'ZB' || lpad(:s, 4, '0')); "
        "insert into tbl_erppric (j_no, ordline, uprc) values ('ZBOS' || :s, 1, 2.5); end "
        "end end")
                 .arg(kStyles)
                 .arg(kLinesEach));
}

// Stamps of today: a run deletes the runs older than 7 days.
const QString kOurs = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 10:00:00");
const QString kBare = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 11:00:00");

// Empties both sides' runs and reads the table through, so that the removed
// versions are collected here and not in the timed side that follows.
void clear()
{
    BenchRun(QStringLiteral("delete from tbl_tmp_ordsummary where tm in ('%1', '%2')").arg(kOurs, kBare));
    BenchCount(QStringLiteral("select count(*) from tbl_tmp_ordsummary"));
}

void generate()
{
    BenchRun(QStringLiteral("execute procedure sp_gen_tmpordsummary('%1', 'ZBOS', '53')").arg(kOurs));
}

void bare()
{
    BenchRun(QStringLiteral(
        "execute block as begin "
        "insert into tbl_tmp_ordsummary (tm, seq, cust, season, tplant, cstyle, acol, scqty, flag6, bku, fmarks1, jhrs1, "
        "jhrs2, jhrs, pjc1, dcdate, duedt, dcdate1, shpm, orn, tout) "
        "select '%1', seq, cust, jhrs, tplant, cstyle, acol, qty, flag6, left(flag6, 1), jhrs1 || ':' || jhrs2 || '-', "
        "jhrs1, jhrs2, jhrs2, pjc1, dcdate, dcdate, dcdate, shpm, orn, 0 from tbl_ord_prj "
        "where cust = 'ZBOS' and jhrs = '53' and cstyle > '' and coalesce(tout, 0) = 0; end")
                 .arg(kBare));
}

void BM_GenerateAgainstBareCopy(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "sp_gen_tmpordsummary 2,000 lines x 400 styles / bare execute block copying the lines",
                             clear, bare, clear, generate);
    // each side's set-up clears both runs: count a run of ours made afresh
    clear();
    generate();
    const int rows = BenchCount(QStringLiteral("select count(*) from tbl_tmp_ordsummary where tm = '%1'").arg(kOurs));
    if (rows != kStyles * kLinesEach)
        state.SkipWithError("the run did not generate every line of the season");
    state.counters["rows"] = rows;
    state.counters["styles"] =
        BenchCount(QStringLiteral("select count(distinct cstyle) from tbl_tmp_ordsummary where tm = '%1'").arg(kOurs));
}
BENCHMARK(BM_GenerateAgainstBareCopy)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
