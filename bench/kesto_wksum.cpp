// The weekly dashboard of 200 notices: the fill as Kesto Selection runs it
// (the run's notices in one server call: slots, stages, rounds) against a bare read of their size lines; the
// print of the dashboard to PDF against its band look-ups (stage code and
// stage marks per line), timed inside the same print.
#include "bench/alternating.h"

#include "app/session/session.h"
#include "delivery/dashboard/Tfrmkestorpt5.h"
#include "delivery/dashboard/Tfrmselkesto.h"
#include "delivery/deliveryforms.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/report/report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
// The sizes and QNs are chosen to balance: a notice's colour orders kSizes * 100 = 400 pieces and
// its kQns = 2 QNs plan 200 each, so changing one constant alone leaves the plan short of the
// order or above it.
constexpr int kNotices = 200, kSizes = 4, kQns = 2;

// Stops the whole run on the first statement that fails, so that no ratio is measured on
// half-filled tables.
void exec(const QString& sql)
{
    QSqlQuery q(Databases::scheduling());
    if (!q.exec(sql))
        qFatal("%s", qPrintable(q.lastError().text()));
}

void prepare()
{
    registerDeliveryForms();
    CurrentSession().userId = QStringLiteral("ADMIN");
    // The line goes in first, because the QN rows of the next block name BW01 as their pline.
    exec(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive) values ('BW01', 'SL', 'BW1', 1)"));
    // Each notice one RWO colour of its own, supplied by two QNs of four sizes, partly shipped on it.
    exec(QStringLiteral(
             "execute block as declare n integer = 0; declare i integer; declare q integer = 0; begin "
             "while (n < %1) do begin n = n + 1; "
             "insert into tbl_kesto_m (seq, kesto, tplant, status, wk, exfty, cust, stt) values (800000 + :n, "
             "'BWK-' || :n, 'SL', '6', 50, '2026-12-10', 'TM', 'Kesto acted'); "
             "insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol, qty) values (800000 + :n, 1, 'BNW' || :n, "
             "'BWW' || :n, 'BWR' || :n, '01', %2); "
             "i = 0; while (i < %3) do begin i = i + 1; "
             "insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) values ('BNW' || :n, "
             "'SO1', 1, 'BWW' || :n, 'BWR' || :n, '01', :i, '', 'S' || :i, 100); end "
             "i = 0; while (i < %4) do begin i = i + 1; q = q + 1; "
             "insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, cwono1, "
             "cfksrq, scqty, yzh, tmu) values ('BW01', :q, 'SO1', 1, '01', 'SL', 'BW1', 'BNW' || :n, 'BWW' || :n, "
             "'BWR' || :n, 'BWQ-' || :q, dateadd(:i day to date '2026-12-01'), 200, 0, 0.3); "
             "execute procedure sp_tbllwo('BW01', :q); end end end")
             .arg(kNotices)
             .arg(kSizes * 100)
             .arg(kSizes)
             .arg(kQns));
    // Runs after the block above, whose sp_tbllwo calls are made per QN of this line; the values
    // fall from stage to stage (50, 48, 45, 44, 40, 38, 35).
    exec(QStringLiteral("update tbl_lwo set pqty = 50, tqty = 50, ttqty = 48, tsqty = 45, tpqty = 44, tfqty = 40, "
                        "aq_qty = 38, teqty = 35, cmp = 1 where pline = 'BW01'"));
    // Ties the shipped quantity to its notice through the job number: j2_job 'BWW7' from its
    // fourth character gives '7', hence 'BWK-7'. The three-letter job prefix and this offset have
    // to change together.
    exec(QStringLiteral("update tbl_lwo l set eq1 = 30, ekesto1 = (select 'BWK-' || substring(s.j2_job from 4) from "
                        "tblshedule s where s.pline = l.pline and s.seq = l.seq) where l.pline = 'BW01'"));
    // Generates twice on purpose: the first call makes the size lines, the update then gives them
    // a quantity of 90, and the second call works on lines that already carry it.
    exec(QStringLiteral("execute block as declare n integer = 0; begin while (n < %1) do begin n = n + 1; "
                        "execute procedure sp_kesto_generate(800000 + :n, 1); "
                        "update tbl_kesto_d set sqty = 90 where seq = 800000 + :n; "
                        "execute procedure sp_kesto_generate(800000 + :n, 1); end end")
             .arg(kNotices));
}

// Key of the latest fill, written by the fill benchmark and read by the print benchmark. The print
// therefore relies on the fill having run before it, which the order of registration gives.
QString g_key;

void BM_FillAgainstBareSizeLines(benchmark::State& state)
{
    int rows = 0;
    // The baseline walks through the rows without using their values. Forward-only has to be set
    // before exec, and spares the driver from keeping rows it has passed. The condition seq >
    // 800000 limits the read to the notices prepare() made.
    auto bare = [&] {
        QSqlQuery q(Databases::scheduling());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("select d.* from tbl_kesto_d d join tbl_kesto_m m on m.seq = d.seq "
                                   "where m.wk = 50 and m.tplant = 'SL' and m.seq > 800000")))
            qFatal("%s", qPrintable(q.lastError().text()));
        // Set back at the start because the lambda runs once a round; without this the counter
        // would add up the rounds instead of giving the lines of one read.
        rows = 0;
        while (q.next())
            ++rows;
    };
    auto ours = [&] {
        // One reading of the clock gives both the time and the key, so the two agree within a
        // round. The milliseconds keep the keys of successive rounds apart, as in "20270309
        // 081502123".
        const QDateTime tm = QDateTime::currentDateTime();
        g_key = tm.toString(QStringLiteral("yyyyMMdd hhmmsszzz"));
        // The numbers repeat those of prepare(): 800001 to 800200.
        QList<int> seqs;
        for (int n = 1; n <= kNotices; ++n)
            seqs << 800000 + n;
        Tfrmselkesto::fillRun(seqs, false, tm, g_key);
    };
    RunAlternating(state, "dashboard fill of 200 notices / bare read of their size lines", bare, ours);
    state.counters["size_lines"] = rows;
}
// A fixed number of iterations keeps the library from choosing its own count by trial runs.
BENCHMARK(BM_FillAgainstBareSizeLines)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

void BM_PrintAndItsBandLookups(benchmark::State& state)
{
    // Each print overwrites the same PDF here, and the folder goes when the benchmark returns.
    QTemporaryDir dir;
    Tfrmkestorpt5* f = CreateForm(frmkestorpt5, FormOwner::None, ShowAs::None);
    f->runKey = g_key;
    // Opened once, before the timed loop, so the prints do not include the cost of this select.
    f->Query1->OpenWith(QStringLiteral("select * from tbl_kesto_wksum where tmc=:x1 order by wk,cust,tplant,kesto,seq1,"
                                       "memo1,exfty"),
                        {g_key});
    double lookups = 0;
    // Puts a timer round the form's own band handler. The handler still has to be called here, or
    // the stage code and marks would not be looked up and the print would look cheaper than it is.
    f->ppReport1->Detail()->BeforePrint = [f, &lookups] {
        QElapsedTimer t;
        t.start();
        f->ppDetailBand1BeforePrint();
        lookups += t.nsecsElapsed() / 1e6;
    };
    std::vector<double> shares, prints;
    for (auto _ : state) {
        // Starts the sum again for this print, so that the share compares the look-ups and the
        // time of the same pass.
        lookups = 0;
        QElapsedTimer t;
        t.start();
        f->ppReport1->PrintToPdf(dir.filePath(QStringLiteral("dashboard.pdf")));
        const double ms = t.nsecsElapsed() / 1e6;
        prints.push_back(ms);
        // Both figures are in milliseconds: 30 ms of look-ups in a print of 120 ms give 25
        // percent.
        shares.push_back(lookups * 100 / ms);
        // The library expects seconds, so the milliseconds are divided by 1000.
        state.SetIterationTime(ms / 1000);
    }
    state.counters["lines"] = f->Query1->RecordCount();
    state.counters["print_ms_median"] = BenchMedian(prints);
    state.counters["lookup_share_pct_median"] = BenchMedian(shares);
    std::printf("dashboard print of %d lines: median %.1f ms, band look-ups %.1f %% of it\n", f->Query1->RecordCount(),
                BenchMedian(prints), BenchMedian(shares));
}
// UseManualTime makes the report use the print time handed over in the loop, without the
// bookkeeping around it.
BENCHMARK(BM_PrintAndItsBandLookups)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchRounds());

} // namespace

// prepare() is passed on rather than called here, because it needs an open database.
int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
