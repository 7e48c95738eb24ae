// Fully released items over 20,000 QNs (three size lines each, 2,000 styles
// of 500 projects on plant ZB, ex-factory dates over 90 days): the form's
// "Confirm" (the procedure, the run's rows and the footer counts) against a
// bare read of those QNs, alternating rounds in one process.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <benchmark/benchmark.h>

#include "board/progress/Tfrmfullyreleased.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"

namespace {
// Times the form's own button handler on seeded data against plain selects over the same QNs.
// prepare() seeds the tables, and runAgainst() sets up a form, alternates the two sides and checks
// the row counts at the end. The three benchmarks differ in the bare select and in the number of
// rows it must return. The seeded plant, date range and style count are repeated as literals in
// the checks and queries, so they have to be changed together.
constexpr int kQns = 20000;

void prepare()
{
    // Everything follows from i. For i = 2501 the line is TB001, the project ZBPR0001, the style
    // ZBSTY00501 and the date 2027-03-13 (71 days on). A style gets 10 QNs, and as 500 divides
    // 2000 they share one project. They are also all odd or all even, so a style is either wholly
    // equipped with teqty 100 and a ted1 date, or has 0 and null throughout. The offsets 0 to 89
    // end on 2027-03-31, the last day the queries ask for.
    BenchRun(QStringLiteral(
        "execute block as declare i integer = 0; declare line varchar(10); declare d integer; "
        "begin while (i < %1) do begin i = i + 1; line = 'TB' || lpad(mod(i, 20), 3, '0'); "
        "insert into tblshedule (pline, seq, tplant, tshop, sopno, ordline, j_no, j2_job, rwo, acol, artno, cstyle, "
        "grp, scqty, yzh, yqlcrq1) values (:line, :i, 'ZB', 'ZB1', 'SO' || :i, 1, 'ZBPR' || lpad(mod(:i, 500), 4, '0'), "
        "'W' || :i, '1/1', '01', 'ZBSTY' || lpad(mod(:i, 2000), 5, '0'), 'CS', 'A', 300, mod(:i, 2), "
        "dateadd(mod(:i, 90) day to date '2027-01-01')); "
        "d = 0; while (d < 3) do begin d = d + 1; "
        "insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pqty, tqty, tfqty, teqty, eq1, ted1) "
        "values (:line, :i, 'ZBPR' || lpad(mod(:i, 500), 4, '0'), 1, 'W' || :i, '1/1', '01', :d, 100, 100, 100, "
        "mod(:i, 2) * 100, mod(:i, 2) * 100, iif(mod(:i, 2) = 1, dateadd(mod(:i, 90) day to date '2027-01-01'), null)); "
        "insert into tbl_lwo_sample (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pqty, t3_wr, t3_ls) "
        "values (:line, :i, 'ZBPR' || lpad(mod(:i, 500), 4, '0'), 1, 'W' || :i, '1/1', '01', :d, 100, mod(:i, 3), 0); "
        "end end end")
                 .arg(kQns));
    std::printf("QNs %d, size lines %d\n", BenchCount("select count(*) from tblshedule where tplant = 'ZB'"),
                BenchCount("select count(*) from tbl_lwo where pline starting with 'TB'"));
    // Flushed so that these figures come out before the benchmark's own output when stdout is
    // buffered.
    std::fflush(stdout);
}

// The bare side reads the QNs' rows: whole (select *), or only the columns
// the procedure reads from them.
void runAgainst(benchmark::State& state, const char* what, const QString& bare, int bareExpected = kQns)
{
    Tfrmfullyreleased f;
    // The controls are looked up by object name and the result is used unchecked, so these names
    // must match those the form gives them.
    f.findChild<QComboBox*>("ComboBox1")->setEditText("ZB");
    f.findChild<DateEdit*>("DateEdit1")->setDate2(QDate(2027, 1, 1));
    f.findChild<DateEdit*>("DateEdit2")->setDate2(QDate(2027, 3, 31));
    int bareRows = 0;
    // bareRows is overwritten in each round, so the check below sees the last one.
    RunAlternating(state, what, [&] { bareRows = BenchRows(bare); }, [&] { f.BitBtn1Click(); });
    std::printf("styles %d, rows read bare %d\n", f.Query1->RecordCount(), bareRows);
    // 20,000 QNs over 2,000 styles must give 2,000 rows on the form. A wrong count marks the
    // benchmark as failed, so a fast run over missing data can't pass for a good ratio.
    if (f.Query1->RecordCount() != 2000 || bareRows != bareExpected)
        state.SkipWithError("wrong row count");
}

void BM_FullyReleased(benchmark::State& state)
{
    runAgainst(state, "fully released (Confirm) / bare read of the 20,000 QNs (select *)",
               QStringLiteral("select * from tblshedule where tplant = 'ZB' and yqlcrq1 between '2027-01-01' and "
                              "'2027-03-31'"));
}

void BM_FullyReleasedNarrow(benchmark::State& state)
{
    runAgainst(state, "fully released (Confirm) / bare read of the 20,000 QNs (the columns it reads)",
               QStringLiteral("select pline, seq, tplant, j_no, artno, j2_job, scqty, yzh, yqlcrq, yqlcrq1, grp "
                              "from tblshedule where tplant = 'ZB' and yqlcrq1 between '2027-01-01' and '2027-03-31'"));
}

// The same QNs with the size lines and deductions the figures come from.
void BM_FullyReleasedLedger(benchmark::State& state)
{
    // The join returns one row per size line, hence 3 * 20,000 = 60,000 expected rows. Matching
    // did as well as pline and seq keeps a deduction with its own size line; without it a QN would
    // give 3 * 3 = 9 rows. The left join keeps size lines that have no deduction.
    runAgainst(state, "fully released (Confirm) / bare read of the 20,000 QNs with their size lines and deductions",
               QStringLiteral("select s.pline, s.seq, s.tplant, s.j_no, s.artno, s.j2_job, s.scqty, s.yzh, s.yqlcrq, "
                              "s.yqlcrq1, s.grp, l.did, l.teqty, l.ted1, l.ted2, d.t3_wr, d.t3_ls from tblshedule s "
                              "join tbl_lwo l on l.pline = s.pline and l.seq = s.seq left join tbl_lwo_sample d on "
                              "d.pline = l.pline and d.seq = l.seq and d.did = l.did where s.tplant = 'ZB' and "
                              "s.yqlcrq1 between '2027-01-01' and '2027-03-31'"),
               3 * kQns);
}

BENCHMARK(BM_FullyReleased)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_FullyReleasedNarrow)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_FullyReleasedLedger)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
