// Opening the capacity-planning action log over 2,000 open items with 20,000
// follow-ups (ten each, plus 500 completed items that stay out): the form
// created, its items read and the first item's thread read, against a bare
// QSqlQuery walk of the same two reads, alternating rounds in one process.
#include "bench/alternating.h"

#include <benchmark/benchmark.h>

#include "app/capacity/capacityopen.h"
#include "capacity/actionlog/TfrmDaduz_Requestaction.h"
#include "capacity/capacityforms.h"
#include "platform/data/adoconnection.h"
#include "platform/data/connection.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// The fixture writes heads and follow-ups to the maker database, and each round then reads them
// twice, once with plain queries and once through the form's own datasets. Both sides leave their
// row counts in variables that outlive the rounds, and the counts are compared after the last one.
// The form has to be registered before the first round, and each opened form is closed and its
// deferred deletion carried out within its own round.
constexpr int kItems = 2000;
constexpr int kFollowUps = 20000;

// Any failing statement ends the program with the error and the SQL text, so no round runs on a
// half-made fixture.
void makerRun(const QString& sql)
{
    QSqlQuery q(Databases::maker());
    if (!q.exec(sql))
        qFatal("%s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
}

// Returns the first column of the first row; a query that gives no row ends the program just as a
// failing one does.
int makerCount(const QString& sql)
{
    QSqlQuery q(Databases::maker());
    if (!q.exec(sql) || !q.next())
        qFatal("%s", qPrintable(q.lastError().text()));
    return q.value(0).toInt();
}

void prepare()
{
    makerRun(QStringLiteral("delete from tbl_cp_mailcont"));
    makerRun(QStringLiteral("delete from tbl_cp_mailhead"));
    // Items 1 to 2,000 get act_cmp 0 and the last 500 get 1. seq1 stays unique across items
    // through (i - 1) * 10 + c: follow-up 4 of item 3 gets 24. Dates rise by one hour per
    // follow-up, so ordering by act_date gives the same sequence as act_cnt.
    makerRun(QStringLiteral(
        "execute block as declare i integer = 0; declare c integer; begin "
        "while (i < %1) do begin i = i + 1; "
        "insert into tbl_cp_mailhead (seq, act_log, act_item, act_subject, act_region, act_external, act_internal, "
        "act_start, act_cmpdt, act_cmp, act_issue) values (:i, '2310-' || lpad(:i, 4, '0'), 'CAP', "
        "'Capacity shortage of item ' || :i, 'CN & CL', mod(:i, 2), 0, date '2023-10-01', date '2023-12-31', "
        "iif(:i > %2, 1, 0), 'PLANNER'); "
        "c = 0; while (c < 10) do begin c = c + 1; "
        "insert into tbl_cp_mailcont (seq1, seq, act_cnt, act_date, act_issue, act_marks) values "
        "((:i - 1) * 10 + :c, :i, :c, dateadd(:c hour to timestamp '2023-10-01 08:00:00'), 'CHEN', "
        "'Follow-up ' || :c || ' of item ' || :i || ': lines moved, capacity checked again.'); "
        "end end end")
                 .arg(kItems + 500)
                 .arg(kItems));
    registerCapacityForms();
    std::printf("open items %d, follow-ups of open items %d\n",
                makerCount(QStringLiteral("select count(*) from tbl_cp_mailhead where act_cmp = 0")),
                makerCount(QStringLiteral("select count(*) from tbl_cp_mailcont c join tbl_cp_mailhead h on h.seq = c.seq "
                                          "where h.act_cmp = 0")));
    std::fflush(stdout);
}

void flush()
{
    // Deferred deletions are sent explicitly because processEvents does not carry them out when no
    // event loop is running. The passes repeat because handling one batch can post further events.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void BM_ActionLogOpen(benchmark::State& state)
{
    // Captured by reference and overwritten in each round, so after the run they hold the counts
    // of the last round.
    int items = 0, thread = 0, bareItems = 0, bareThread = 0;
    RunAlternating(
        state, "action log opened / bare walk of its two reads",
        [&] {
            QSqlQuery q(Databases::maker());
            q.setForwardOnly(true);
            if (!q.exec(QStringLiteral("select * from tbl_cp_mailhead where act_cmp=0 order by seq")))
                qFatal("%s", qPrintable(q.lastError().text()));
            bareItems = 0;
            int first = 0;
            const int itemColumns = q.record().count();
            while (q.next()) {
                // The thread query needs the key of the first item in seq order, taken from column
                // 0, so seq has to be the first column of the table. Here it is 1, which has ten
                // follow-ups.
                if (bareItems++ == 0)
                    first = q.value(0).toInt();
                // Every column is fetched though its value is dropped, so the bare side also pays
                // for reading the fields and not just for stepping over rows.
                for (int c = 0; c < itemColumns; ++c)
                    q.value(c);
            }
            QSqlQuery t(Databases::maker());
            t.setForwardOnly(true);
            t.prepare(QStringLiteral("select * from tbl_cp_mailcont where seq=? order by act_date,seq1"));
            t.addBindValue(first);
            if (!t.exec())
                qFatal("%s", qPrintable(t.lastError().text()));
            bareThread = 0;
            const int threadColumns = t.record().count();
            while (t.next()) {
                ++bareThread;
                for (int c = 0; c < threadColumns; ++c)
                    t.value(c);
            }
        },
        [&] {
            auto* f = dynamic_cast<TfrmDaduz_Requestaction*>(OpenCapacityActionLog());
            if (!f)
                qFatal("the action log did not open");
            // The counts are taken before Close, since the form may no longer exist once flush has
            // run.
            items = f->ADODataSet2->RecordCount();
            thread = f->ADODataSet1->RecordCount();
            f->Close();
            flush();
        });
    std::printf("items %d (bare %d), thread %d (bare %d)\n", items, bareItems, thread, bareThread);
    // A mismatch marks the benchmark as failed instead of ending the program; it would mean that
    // the two sides did not read the same rows.
    if (items != kItems || bareItems != kItems || thread != 10 || bareThread != 10)
        state.SkipWithError("wrong row count");
}

BENCHMARK(BM_ActionLogOpen)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
