// Comparison 1 by week: sp_cap_oaftytmp for SL, 53 plant weeks and 16
// customer columns (three loaded lines and a projection per customer and
// week), against a bare execute block summing the same tbl_cap_fty and
// tbl_cap_oa rows by week and customer.
#include "bench/alternating.h"
#include "bench/benchdb.h"

namespace {
constexpr int kCustomers = 16;
// Each line takes one letter of 'BKU' by its number, and one of the three quantity columns, so a
// fourth line would get no letter and no quantity.
constexpr int kLines = 3;
constexpr int kYear = 2032;   // 53 plant weeks, no demo rows

void prepare()
{
    // Clears the customer list of SL first, so that ours() copies just the customers made below.
    BenchRun(QStringLiteral("delete from tbl_cap_oafty_custseq where tplant = 'SL'"));
    // Makes 16 x 53 x 3 = 2544 line rows and 16 x 53 = 848 projection rows. The line rows number
    // on from the highest seq, read once. The month comes from the week as 1 + w / 4.5, capped at
    // 12: week 9 gives 3, and week 53 would give 12.8 without the cap.
    BenchRun(QStringLiteral(
        "execute block as declare c integer = 0; declare l integer; declare w integer; declare s integer; begin "
        "select coalesce(max(seq), 0) from tbl_cap_fty into :s; "
        "while (c < %1) do begin c = c + 1; "
        "insert into tbl_cap_oafty_custseq (seq, cust, grp, tplant) values (:c, 'ZC' || lpad(:c, 2, '0'), "
        "substring('ABC' from mod(:c, 3) + 1 for 1), 'SL'); "
        "w = 0; while (w < 53) do begin w = w + 1; l = 0; "
        "while (l < %2) do begin l = l + 1; s = s + 1; "
        "insert into tbl_cap_fty (seq, tplant, pline, cust, flag6, yr, wk, wf, pcap, psah, bqty, kqty, uqty, m1, m2, mr1, mr2) "
        "values (:s, 'SL', 'TZ' || lpad(:c, 2, '0') || :l, 'ZC' || lpad(:c, 2, '0'), substring('BKU' from :l for 1) || '1', "
        "%3, :w, 20 + :l, 500 + :w, 0.4 + :l * 0.05, iif(:l = 1, 500 + :w, 0), iif(:l = 2, 500 + :w, 0), "
        "iif(:l = 3, 500 + :w, 0), minvalue(12, 1 + :w / 4.5), minvalue(12, 1 + :w / 4.5), 1, 0); end "
        "insert into tbl_cap_oa (seq, tplant, cust, yr, wk, bqty, kqty, uqty, tqty, bsmv, ksmv, usmv, m1, m2, mr1, mr2) "
        "values ((select coalesce(max(seq), 0) + 1 from tbl_cap_oa), 'SL', 'ZC' || lpad(:c, 2, '0'), %3, :w, 600, 300, 100, "
        "1000, 30, 15, 20, minvalue(12, 1 + :w / 4.5), minvalue(12, 1 + :w / 4.5), 1, 0); end end end")
                 .arg(kCustomers)
                 .arg(kLines)
                 .arg(kYear));
}

// Counts the calls of ours(); the benchmark reads it afterwards to find the stamp of the last run.
int runs = 0;

void ours()
{
    // Run 7 is stamped 00:00:07; the modulo keeps the seconds between 0 and 59.
    const QString tm = QStringLiteral("2031-01-01 00:00:%1").arg(++runs % 60, 2, 10, QLatin1Char('0'));
    // The customer list has to stand under the stamp before the procedure is called with it. The
    // copy is part of the measured side.
    BenchRun(QStringLiteral("insert into tbl_cap_oafty_custseq_tmp (seq, cust, grp, tplant, tm) select seq, cust, grp, tplant, "
                            "timestamp '%1' from tbl_cap_oafty_custseq where tplant = 'SL'")
                 .arg(tm));
    BenchRun(QStringLiteral("execute procedure sp_cap_oaftytmp(timestamp '%1', 'SL', %2, 1, 53)").arg(tm).arg(kYear));
}

void bare()
{
    // The loop bodies are empty: each group is summed and fetched, and nothing is written. For
    // week 1 a customer's three lines add up to 3 x 501 = 1503 pieces, and its projection to (600
    // x 30 + 300 x 15 + 100 x 20) / 60 = 408.3.
    BenchRun(QStringLiteral(
        "execute block as declare w integer; declare c varchar(10); declare a double precision; declare b double precision; "
        "declare d double precision; declare e double precision; begin "
        "for select wk, cust, sum(bqty + kqty + uqty), sum(pcap * psah), sum(wf), count(distinct pline) from tbl_cap_fty "
        "where tplant = 'SL' and yr = %1 and wk between 1 and 53 group by wk, cust into :w, :c, :a, :b, :d, :e do begin end "
        "for select wk, cust, sum(bqty + kqty + uqty), sum(bqty * bsmv + kqty * ksmv + uqty * usmv) / 60 from tbl_cap_oa "
        "where tplant = 'SL' and yr = %1 and wk between 1 and 53 group by wk, cust into :w, :c, :a, :b do begin end end")
                 .arg(kYear));
}

void BM_ComparisonAgainstBareSums(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "sp_cap_oaftytmp SL 53 weeks x 16 customers / bare execute block summing the rows",
                             nullptr, bare, nullptr, ours);
    // Built from runs without raising it, so this is the stamp the last call of ours() used.
    const QString last = QStringLiteral("2031-01-01 00:00:%1").arg(runs % 60, 2, 10, QLatin1Char('0'));
    state.counters["rows"] = BenchCount(QStringLiteral("select count(*) from tbl_cap_oafty_tmp02 where tm = timestamp '%1'").arg(last));
    state.counters["weeks"] = BenchCount(
        QStringLiteral("select count(distinct wk) from tbl_cap_oafty_tmp02 where tm = timestamp '%1' and wk < 98").arg(last));
    // t16 goes with kCustomers = 16: the count shows whether the last customer column was filled.
    // Change the two together.
    state.counters["columns"] = BenchCount(
        QStringLiteral("select count(*) from tbl_cap_oafty_tmp02 where tm = timestamp '%1' and seq = 2 and wk = 98 and t16 > 0").arg(last));
}
BENCHMARK(BM_ComparisonAgainstBareSums)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
