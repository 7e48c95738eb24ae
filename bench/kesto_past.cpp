// Past performance of 2,000 acted notices: sp_kesto_past (notice quantity,
// ex-factory of the rounds naming each notice, write-off, postponed quantity,
// grade) against a bare grouped select of the same notices' size lines and of
// their QNs' rounds.
#include "bench/alternating.h"

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
// Fills the tables with notices of status 6 and times the past-performance procedure over them.
// The bare side runs two grouped selects, one on the size lines and one on the ledger rounds, and
// only counts what comes back. After the timing, a query on the procedure's result table reports
// how many of the prepared notices arrived there, which shows whether both sides covered the same
// set.
constexpr int kPastNotices = 2000, kPastSizes = 4, kPastQns = 2;

// Aborts on a failed statement, so the benchmark does not run on incomplete data.
void pastExec(const QString& sql)
{
    QSqlQuery q(Databases::scheduling());
    if (!q.exec(sql))
        qFatal("%s", qPrintable(q.lastError().text()));
}

// Each notice one RWO colour of its own with four size lines, supplied by two
// QNs whose rounds name it; one write-off row and one manifest per notice.
void preparePast()
{
    // The loops give 2,000 * 4 = 8,000 size lines and 2,000 * 4 * 2 = 16,000 ledger rows. Notice
    // 15 belongs to plant GG because it is odd, with week 45, ex-factory date 2026-11-05 and
    // customer C3. Its first round holds 45 + 1 = 46 pieces under its own number and the second 3
    // pieces under OTHER, so that rounds naming another notice are there to be left out.
    pastExec(QStringLiteral(
                 "execute block as declare n integer = 0; declare i integer; declare k integer; begin "
                 "while (n < %1) do begin n = n + 1; "
                 "insert into tbl_kesto_m (seq, kesto, tplant, status, wk, exfty, customer) values (900000 + :n, "
                 "'BPK-' || :n, iif(mod(:n, 2) = 0, 'SL', 'GG'), '6', 40 + mod(:n, 10), "
                 "dateadd(7 * mod(:n, 10) day to date '2026-10-01'), 'C' || mod(:n, 4)); "
                 "insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, qty) values (900000 + :n, 1, 'BPJ' || :n, "
                 "'BPW' || :n, 'BPR' || :n, '01', 400); "
                 "insert into tbl_kesto_voyage_m (seq, seq1, kesto, voyn, tplant, cust_qty) values (900000 + :n, 1, "
                 "'BPK-' || :n, 'M1', 'SL', mod(:n, 3)); "
                 "i = 0; while (i < %2) do begin i = i + 1; "
                 "insert into tbl_kesto_d (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, qty, sqty) values (900000 + :n, "
                 "'BPJ' || :n, 'BPW' || :n, 1, 'BPR' || :n, '01', :i, 'S' || :i, 100, 100); "
                 "k = 0; while (k < %3) do begin k = k + 1; "
                 "insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, qty, eq1, ekesto1, eq2, "
                 "ekesto2) values ('BP' || :k, :n, 'BPJ' || :n, 1, 'BPW' || :n, 'BPR' || :n, '01', :i, 'S' || :i, 50, "
                 "45 + mod(:n, 7), 'BPK-' || :n, 3, 'OTHER'); end end "
                 "insert into tbl_kesto_writeoff (seq, j_no, j2_job, ordline, rwo, acol, did, psiz, spqty, writeoff, "
                 "lstqty, hqty, swing) values (900000 + :n, 'BPJ' || :n, 'BPW' || :n, 1, 'BPR' || :n, '01', 1, 'S1', 1, "
                 "2, 1, mod(:n, 5), 2); end end")
                 .arg(kPastNotices)
                 .arg(kPastSizes)
                 .arg(kPastQns));
}

void BM_PastAgainstBareGroupedSelect(benchmark::State& state)
{
    ClientDataSet run;
    int rows = 0;
    auto bare = [&] {
        QSqlQuery q(Databases::scheduling());
        q.setForwardOnly(true);
        // Reset before both selects, so rows adds up the two results of one run. The prepared data
        // alone gives one row per notice from each, 4,000 together.
        rows = 0;
        // The second select counts a round only where it names the notice. For notice 15 that is 8
        // ledger rows of 46 pieces, 368 in all; the 3 pieces under OTHER count as 0.
        for (const char* sql :
             {"select d.seq, sum(d.sqty) from tbl_kesto_d d join tbl_kesto_m m on m.seq = d.seq where m.status = '6' "
              "group by d.seq",
              "select l.j2_job, l.rwo, l.acol, sum(iif(l.ekesto1 = m.kesto, l.eq1, 0) + iif(l.ekesto2 = m.kesto, l.eq2, 0)) "
              "from tbl_kesto_m m join tbl_kesto_rwo r on r.seq = m.seq join tbl_lwo l on l.j2_job = r.j2_job and "
              "l.rwo = r.rwo and l.acol = r.acol where m.status = '6' group by l.j2_job, l.rwo, l.acol"}) {
            if (!q.exec(QLatin1String(sql)))
                qFatal("%s", qPrintable(q.lastError().text()));
            while (q.next())
                ++rows;
        }
    };
    auto ours = [&] {
        // The values fill x1 to x6 in order. The last is the current time, taken anew on each run.
        run.ExecuteWith(QStringLiteral("execute procedure sp_kesto_past(:x1,:x2,:x3,:x4,:x5,:x6)"),
                        {QString(), 2026, 1, 2026, 53, QDateTime::currentDateTime()});
    };
    RunAlternating(state, "sp_kesto_past over 2,000 notices / bare grouped select of size lines and rounds", bare, ours);
    state.counters["grouped_rows"] = rows;
    QSqlQuery q(Databases::scheduling());
    // Counting distinct notice numbers keeps the figure right even if a notice has several rows,
    // and the prefix limits it to the prepared ones, so 2,000 is the most it can show.
    q.exec(QStringLiteral("select count(distinct kesto) from tbl_kesto_past where kesto starting with 'BPK-'"));
    state.counters["past_rows"] = q.next() ? q.value(0).toDouble() : 0;
}
BENCHMARK(BM_PastAgainstBareGroupedSelect)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, preparePast); }
