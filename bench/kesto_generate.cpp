// The notice's size lines: sp_kesto_generate for an RWO of 25 QNs x 40 sizes
// (slots, stages, shares, shipped) against a bare read of those ledger rows;
// page 2 of the notice form (generate, size lines, headings, 25 blocks shown)
// against the procedure alone.
#include "bench/alternating.h"

#include "app/session/session.h"
#include "delivery/deliveryforms.h"
#include "delivery/kesto/Tfrmkesto.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>

namespace {
// Sets up one RWO colour with its sizes, QNs and two notices that share it, then times the
// generate procedure at two levels. The first benchmark compares it with reading the ledger rows
// it concerns; the second makes it the baseline and measures what the form's page adds. Both work
// on notice 900001, so the sets of figures can be read together. The set-up statements build on
// one another and must keep their order.
constexpr int kSizes = 40, kQns = 25;

void exec(const QString& sql)
{
    QSqlQuery q(Databases::scheduling());
    if (!q.exec(sql))
        qFatal("%s", qPrintable(q.lastError().text()));
}

void prepare()
{
    // The second benchmark creates its form through the form registry, so registration has to come
    // first.
    registerDeliveryForms();
    CurrentSession().userId = QStringLiteral("ADMIN");
    exec(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive) values ('BK01', 'BZ', 'BW1', 1)"));
    // Sizes S1 to S40 with 1000 pieces each, numbered 1 to 40 in did.
    exec(QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin i = i + 1; "
                        "insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) "
                        "values ('BNCHK1', 'SO1', 1, 'BKW1', 'BKR1', '01', :i, '', 'S' || :i, 1000); end end")
             .arg(kSizes));
    // 25 QNs of the RWO, each with its 40 ledger rows, under way and partly shipped on the notice.
    exec(QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin i = i + 1; "
                        "insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, "
                        "cwono1, cfksrq, scqty, yzh) values ('BK01', :i, 'SO1', 1, '01', 'BZ', 'BW1', 'BNCHK1', 'BKW1', "
                        "'BKR1', 'BQN-' || :i, dateadd(:i day to date '2026-12-01'), 1600, 0); "
                        "execute procedure sp_tbllwo('BK01', :i); end end")
             .arg(kQns));
    // Needs the ledger rows to exist already. With 25 QNs, each size ends up with 250 pieces under
    // BK-1 and 125 under BK-2.
    exec(QStringLiteral("update tbl_lwo set pqty = 40, tqty = 40, ttqty = 35, tpqty = 30, tfqty = 25, aq_qty = 20, "
                        "teqty = 15, eq1 = 10, ekesto1 = 'BK-1', eq2 = 5, ekesto2 = 'BK-2' where pline = 'BK01'"));
    exec(QStringLiteral("insert into tbl_kesto_m (seq, kesto, tplant, status) values (900001, 'BK-1', 'SL', '0')"));
    exec(QStringLiteral("insert into tbl_kesto_m (seq, kesto, tplant, status) values (900002, 'BK-2', 'SL', '0')"));
    // Both notices point to the same RWO colour, which is what makes their shares compete.
    for (int s : {900001, 900002})
        exec(QStringLiteral("insert into tbl_kesto_rwo (seq, dseq, j_no, j2_job, rwo, acol) "
                            "values (%1, 1, 'BNCHK1', 'BKW1', 'BKR1', '01')").arg(s));
    // Both notices typed: the other notice's shares count against every slot.
    exec(QStringLiteral("execute procedure sp_kesto_generate(900002, 1)"));
    // The update can only reach size lines that the first generate has made. The second run then
    // works with the typed 300, before notice 900001 is generated in its turn.
    exec(QStringLiteral("update tbl_kesto_d set sqty = 300 where seq = 900002"));
    exec(QStringLiteral("execute procedure sp_kesto_generate(900002, 1)"));
    exec(QStringLiteral("execute procedure sp_kesto_generate(900001, 1)"));
    exec(QStringLiteral("update tbl_kesto_d set sqty = 500 where seq = 900001"));
}

void BM_GenerateTwentyFiveQnsFortySizes(benchmark::State& state)
{
    ClientDataSet run;
    int rows = 0;
    auto bare = [&] {
        QSqlQuery q(Databases::scheduling());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("select l.* from tbl_lwo l join tblshedule s on s.pline = l.pline and s.seq = l.seq "
                                   "where s.j_no = 'BNCHK1' and s.j2_job = 'BKW1' and s.rwo = 'BKR1' and s.acol = '01'")))
            qFatal("%s", qPrintable(q.lastError().text()));
        // Reset on each run so that the counter shows the rows of one read, 25 * 40 = 1000, and
        // not a total over the rounds.
        rows = 0;
        while (q.next())
            ++rows;
    };
    auto ours = [&] { run.ExecuteWith(QStringLiteral("execute procedure sp_kesto_generate(900001, 1)")); };
    RunAlternating(state, "sp_kesto_generate 25 QNs x 40 sizes / bare read of their ledger rows", bare, ours);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_GenerateTwentyFiveQnsFortySizes)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

void BM_SizePageAgainstTheProcedure(benchmark::State& state)
{
    // Created without being shown and loaded once, outside the timed runs, so that opening the
    // form does not weigh on the page figures.
    Tfrmkesto* f = CreateForm(frmkesto, FormOwner::None, ShowAs::None);
    f->opentable(900001);
    auto* pages = f->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    ClientDataSet run;
    auto bare = [&] { run.ExecuteWith(QStringLiteral("execute procedure sp_kesto_generate(900001, 1)")); };
    auto ours = [&] {
        // QTabWidget signals a page change only when the index differs, so without the step back
        // to page 0 later rounds would select page 2 again and do nothing.
        pages->setCurrentIndex(0);
        pages->setCurrentIndex(2);
        // Lets the events queued by the page change run within the measurement.
        QCoreApplication::processEvents();
    };
    RunAlternating(state, "Page 2 of the notice form (generate, size lines, 25 blocks) / sp_kesto_generate alone", bare,
                   ours);
    // Read while the form still exists, as Query3 belongs to it.
    state.counters["rows"] = f->Query3->RecordCount();
    frmkesto->Close();
    // Pending deleteLater calls are delivered by hand because no event loop is running here to do
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_SizePageAgainstTheProcedure)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
