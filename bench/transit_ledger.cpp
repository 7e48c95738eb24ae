// The QN summary's costs: opening a QN of 40 sizes (ledger procedure, load,
// show) against a bare read of its rows; a round edit (check with its line
// read, row save) against the bare update of the same round; the flow-state
// letters of 20,000 QNs against a bare read of their ledger rows.
#include "bench/alternating.h"

#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/lwo/lwoopen.h"
#include "transit/transitforms.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Builds two sets of data, one QN of 40 sizes on line BL01 and 20,000 QNs of plant BY, and times
// three operations on them. The first two benchmarks work on BL01 through the form held in frmlwo,
// and each leaves it closed and its deferred deletes carried out, so the next starts without it.
// The third runs a stored procedure over plant BY and needs no form. The bare sides use plain
// queries on the same scheduling database.
constexpr int kSizes = 40, kQns = 20000, kEdits = 50;

// Aborts on a failed statement, so that no timing is taken on half-seeded tables.
void exec(const QString& sql)
{
    QSqlQuery q(Databases::scheduling());
    if (!q.exec(sql))
        qFatal("%s", qPrintable(q.lastError().text()));
}

void prepare()
{
    registerTransitForms();
    CurrentSession().userId = QStringLiteral("ADMIN");
    exec(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive) values ('BL01', 'BZ', 'BW1', 1)"));
    // One QN of 40 sizes.
    exec(QStringLiteral("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, "
                        "scqty, yzh) values ('BL01', 1, 'SO1', 1, '01', 'BZ', 'BW1', 'BNCH01', 'BW1', 'BR1', 4000, 0)"));
    // The counter rises before the insert, so did runs from 1 to 40, the range the bare update
    // addresses. These are order sizes; the ledger rows of BL01 are not seeded here but come from
    // sp_tbllwo.
    exec(QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin i = i + 1; "
                        "insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) "
                        "values ('BNCH01', 'SO1', 1, 'BW1', 'BR1', '01', :i, '', 'S' || :i, 100 + :i); end end")
             .arg(kSizes));
    // 20,000 open QNs of plant BY with three size lines each, under way.
    exec(QStringLiteral(
             "execute block as declare i integer = 0; begin while (i < %1) do begin i = i + 1; "
             "insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, scqty, yzh) "
             "values ('BY' || (:i / 1000), :i, 'SO', 1, '01', 'BY', 'BW2', 'BNCH02', 300, 0); "
             "insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, pqty, tq1, tqty, cmp, ttq1, ttqty) "
             "select 'BY' || (:i / 1000), :i, 'BNCH02', 1, 'W', 'R', '01', d, 100, 100, 100, 1, mod(:i, 3) * 10, "
             "mod(:i, 3) * 10 from (select 1 as d from rdb$database union all select 2 from rdb$database "
             "union all select 3 from rdb$database); end end")
             .arg(kQns));
}

void BM_OpenFortySizeQn(benchmark::State& state)
{
    // The header row is read once, outside the timed part. It and its source are declared here
    // because each opening in the rounds uses them.
    ClientDataSet header;
    header.OpenWith(QStringLiteral("select * from tblshedule where pline = 'BL01' and seq = 1"));
    DataSource source;
    source.setDataSet(&header);
    int rows = 0;
    auto bare = [&] {
        QSqlQuery q(Databases::scheduling());
        // Forward-only reading spares Qt from caching the rows, which keeps the bare side a plain
        // fetch.
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("select * from tbl_lwo where pline = ? and seq = ?"));
        q.addBindValue(QStringLiteral("BL01"));
        q.addBindValue(1);
        if (!q.exec())
            qFatal("%s", qPrintable(q.lastError().text()));
        // Reset on each read, so the counter reports the rows of one read and not the sum over the
        // rounds.
        rows = 0;
        while (q.next())
            ++rows;
    };
    auto ours = [&] {
        OpenQnSummaryFromBoard(QStringLiteral("BL01"), 1, &source);
        // Handles the pending events of the shown form, so that their cost falls inside the timed
        // round.
        QCoreApplication::processEvents();
        frmlwo->Close();
        // processEvents() does not carry out deferred deletes. Forcing them here counts the
        // teardown in the round and keeps closed forms from piling up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    RunAlternating(state, "Open a 40-size QN summary (procedure, load, show, close) / bare read of its rows", bare, ours);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenFortySizeQn)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

void BM_RoundEditAgainstBareUpdate(benchmark::State& state)
{
    Tfrmlwo* f = CreateForm(frmlwo, FormOwner::None, ShowAs::None);
    QSqlQuery seed(Databases::scheduling());
    // The order matters: the procedure makes the ledger rows, the update gives them a picked round
    // of 1000, and loadLedger() then reads both into the form. The edits write 0 to 499 into ttq1,
    // so they stay below that 1000.
    seed.exec(QStringLiteral("execute procedure sp_tbllwo('BL01', 1)"));
    seed.exec(QStringLiteral("update tbl_lwo set tq1 = 1000 where pline = 'BL01'"));
    f->loadLedger(QStringLiteral("BL01"), 1);
    // Both sides advance this one counter, so a round goes on from the values of the round before
    // instead of writing the same ones again.
    int value = 0;
    auto bare = [&] {
        QSqlQuery q(Databases::scheduling());
        q.prepare(QStringLiteral("update tbl_lwo set ttq1 = ? where pline = ? and seq = ? and did = ?"));
        for (int i = 0; i < kEdits; ++i) {
            // exec() resets the bind position, so one prepared statement takes four fresh values
            // on each pass.
            q.addBindValue(++value % 500);
            q.addBindValue(QStringLiteral("BL01"));
            q.addBindValue(1);
            // Fifty edits over 40 sizes wrap round: i = 39 gives did 40, i = 40 gives did 1 again,
            // and the last ten edits touch sizes 1 to 10 a second time.
            q.addBindValue(1 + i % kSizes);
            if (!q.exec())
                qFatal("%s", qPrintable(q.lastError().text()));
        }
    };
    auto ours = [&] {
        for (int i = 0; i < kEdits; ++i) {
            // Record numbers count from 1. The same wrap as on the bare side gives both the same
            // number of edits per round.
            f->Query1->setRecNo(1 + i % kSizes);
            f->Query1->Edit();
            f->Query1->FieldByName(QStringLiteral("ttq1"))->setAsInteger(++value % 500);
            f->Query1->Post();
        }
    };
    RunAlternating(state, "Round edit (check with line read, row save) x50 / bare update x50", bare, ours);
    frmlwo->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_RoundEditAgainstBareUpdate)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

void BM_Flag4OfTwentyThousandQns(benchmark::State& state)
{
    ClientDataSet run;
    int rows = 0;
    auto bare = [&] {
        QSqlQuery q(Databases::scheduling());
        q.setForwardOnly(true);
        // With three size lines per QN the join returns 60,000 rows, which is what the rows
        // counter should show.
        if (!q.exec(QStringLiteral("select l.* from tblshedule s join tbl_lwo l on l.pline = s.pline and l.seq = s.seq "
                                   "where s.tplant = 'BY' and s.yzh = 0")))
            qFatal("%s", qPrintable(q.lastError().text()));
        rows = 0;
        while (q.next())
            ++rows;
    };
    auto ours = [&] {
        run.ExecuteWith(QStringLiteral("execute procedure sp_calcflag4_fty(:x1,:x2,:x3)"),
                        {QStringLiteral("BY"), QString(), QString()});
    };
    RunAlternating(state, "sp_calcflag4_fty over 20,000 QNs / bare read of their ledger rows", bare, ours);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_Flag4OfTwentyThousandQns)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
