// The sample check and the flow grid against the bare engine, alternating
// rounds in one process:
// - a check run of 2,000 lines of the RWO view (read through the ADO link,
//   copied under a stamp, finished samples counted, the stamp's rows read)
//   against a bare insert of those 2,000 rows in one transaction;
// - opening the three-stage flow grid on a run of 26 dates and 40 sizes
//   (rows, header row, titles and date columns) against a bare walk of the
//   run's rows and header row.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <benchmark/benchmark.h>

#include "platform/data/clientdataset.h"
#include "transit/flows/TransitFlowGrid.h"
#include "transit/flows/flows_sql.h"
#include "transit/samples/Tfrmrwosampleqty.h"

#include <QLineEdit>
#include <QSqlQuery>

namespace {
// Times two form operations, a sample check run and the opening of a flow grid, on data that
// prepare() puts into two databases: the view lines into the maker database, the deductions and
// the flow run into the scheduling one. Each form is built once before its rounds, so the rounds
// measure the reload and not the construction. Afterwards the row counts of both sides are
// compared with the seeded sizes, and a mismatch marks that benchmark as failed instead of ending
// the program.
constexpr int kLines = 2000;
constexpr int kSizes = 40;
// The same moment stands as text in the SQL of prepare() and of the bare grid read. All of them
// must change together, or the grid finds no rows.
const QDateTime kStamp(QDate(2027, 2, 1), QTime(10, 0, 0));

void prepare()
{
    QSqlQuery m(Databases::maker());
    if (!m.exec(QStringLiteral(
            "execute block as declare i integer = 0; begin while (i < %1) do begin i = i + 1; "
            "insert into view_woc_rwo (projectno, workorderno, customerstyleno, colorcode, rwo, custsize, custcup, "
            "sampleqty) values ('BNPR0001', 'WB1', 'BS-1', '01', 'R' || mod(:i, 50), mod(:i, 40) || ' ', 'B ', "
            "mod(:i, 7)); end end")
                    .arg(kLines)))
        qFatal("%s", qPrintable(m.lastError().text()));
    // Deductions the check counts: one QN of 40 sizes of RWO R1.
    BenchRun(QStringLiteral(
        "execute block as declare d integer = 0; begin while (d < %1) do begin d = d + 1; "
        "insert into tbl_lwo_sample (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, s_sp, aq_sp) "
        "values ('TBS1', 1, 'BNPR0001', 1, 'WB1', 'R1', '01', :d, mod(:d, 40) || 'B', 1, 1); "
        "insert into tbl_trans_qty (pline, seq, tm, typ, did, psiz, qty, pqty, tqty, tq, ttqty) "
        "values ('TBS1', 1, '2027-02-01 10:00:00', '4', :d, :d || 'B', 100, 100, 100, 90, 80); end "
        "insert into tbl_trans_dt (tm, pline, seq, typ) values ('2027-02-01 10:00:00', 'TBS1', 1, '4'); end")
                 .arg(kSizes));
    // Fills the 26 date columns and their captions. The column number is padded to two digits, the
    // day is not: k = 1 gives dt01 = 2027-01-02 and ct01 = '1/1/0', k = 26 gives dt26 = 2027-01-27
    // and ct26 = '26/26/0'.
    QStringList sets;
    for (int k = 1; k <= 26; ++k)
        sets << QStringLiteral("dt%1 = dateadd(%2 day to date '2027-01-01'), ct%1 = '%2/%2/0'")
                    .arg(k, 2, 10, QLatin1Char('0'))
                    .arg(k);
    // The line alone is enough as a key, because the block above inserts a single header row for
    // TBS1, after its loop.
    BenchRun(QStringLiteral("update tbl_trans_dt set ") + sets.join(QStringLiteral(", ")) +
             QStringLiteral(" where pline = 'TBS1'"));
    std::printf("view lines %d, run rows %d\n", kLines, BenchCount("select count(*) from tbl_trans_qty where pline = 'TBS1'"));
    std::fflush(stdout);
}

void BM_SampleCheck(benchmark::State& state)
{
    Tfrmrwosampleqty f;
    // The work order of the seeded view lines. The field is looked up by object name, so renaming
    // it in the form would give a null pointer here.
    f.findChild<QLineEdit*>("Edit2")->setText("WB1");
    int bareRows = 0;
    RunAlternating(
        state, "sample check run of 2,000 view lines / bare insert of 2,000 rows in one transaction",
        [&] {
            QSqlDatabase db = Databases::scheduling();
            // One explicit transaction around the loop, so that the bare side pays for one commit
            // and not for 2,000.
            db.transaction();
            QSqlQuery q(db);
            q.prepare(QStringLiteral("insert into tbl_rwo_sample(tm,j_no,j2_job,cstyle,acol,rwo,psiz,sample) "
                                     "values(?,?,?,?,?,?,?,?)"));
            // Taken once per round, so the round's rows share a stamp. Nothing here deletes them,
            // and tbl_rwo_sample grows by 2,000 rows with each bare round.
            const QDateTime tm = QDateTime::currentDateTime();
            bareRows = 0;
            for (int i = 1; i <= kLines; ++i) {
                q.addBindValue(tm);
                q.addBindValue(QStringLiteral("BNPR0001"));
                q.addBindValue(QStringLiteral("WB1"));
                q.addBindValue(QStringLiteral("BS-1"));
                q.addBindValue(QStringLiteral("01"));
                q.addBindValue(QStringLiteral("R%1").arg(i % 50));
                q.addBindValue(QStringLiteral("%1B").arg(i % 40));
                q.addBindValue(i % 7);
                if (!q.exec())
                    qFatal("%s", qPrintable(q.lastError().text()));
                ++bareRows;
            }
            db.commit();
        },
        [&] { f.runByFilters(); });
    std::printf("rows shown %d, rows inserted bare %d\n", f.Query1->RecordCount(), bareRows);
    // The bare count must be exact, while the form passes with half the lines, 1,000 rows. Its
    // count is that of the last run.
    if (bareRows != kLines || f.Query1->RecordCount() < kLines / 2)
        state.SkipWithError("wrong row count");
}

void BM_FlowGridOpen(benchmark::State& state)
{
    Tfrmtransitflow2 g;
    g.setCaption(QStringLiteral("Flow 4"));
    // Shown before the rounds, so that the window's first appearance is not timed.
    g.show();
    int bareRows = 0;
    RunAlternating(
        state, "three-stage flow grid of 26 dates and 40 sizes opened / bare walk of its rows and header",
        [&] {
            bareRows = BenchRows(QStringLiteral("select * from tbl_trans_qty where pline='TBS1' and seq=1 and "
                                                "tm='2027-02-01 10:00:00' and typ='4' order by did"));
            // The header row is fetched for its cost alone; bareRows keeps the count of the 40
            // size rows.
            BenchRows(QStringLiteral("select * from tbl_trans_dt where tm='2027-02-01 10:00:00' and pline='TBS1' "
                                     "and seq=1 and typ='4'"));
        },
        [&] {
            // Closed first, so that each round opens the grid's data anew. The values bound are
            // line, seq, stamp and flow type, the key under which prepare() stored the run.
            g.Query1->Close();
            g.Query1->OpenWith(flows_sql::sql("runRows"), {"TBS1", 1, kStamp, "4"});
        });
    std::printf("grid rows %d, bare rows %d\n", g.Query1->RecordCount(), bareRows);
    if (g.Query1->RecordCount() != kSizes || bareRows != kSizes)
        state.SkipWithError("wrong row count");
}

BENCHMARK(BM_SampleCheck)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_FlowGridOpen)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
