// The board's ledger button on QNs of 60 and 120 sewing days: the three
// ledger steps (SP_DIVIDEDSHJS, SP_updlineshjs_001, SP_updlineshjslst) and
// the read of the QN's live rows the ledger opens on, against a bare read of
// those rows. The rows exist (the button pressed again), as on a QN under way.
#include "bench/alternating.h"

#include "board/cellbuttons/cellbuttons_sql.h"
#include "board/cellbuttons/ledger.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

namespace {

void exec(const QString& sql)
{
    QSqlQuery q(Databases::scheduling());
    if (!q.exec(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

QDate monday()
{
    const QDate t = QDate::currentDate();
    return t.addDays(8 - t.dayOfWeek());
}

// A QN of `days` sewing days from Monday section 0 on line BC01 (20 sections
// a day, Sundays off), with a learning curve; its ledger made once.
void addQn(int seq, int days)
{
    QSqlQuery q(Databases::scheduling());
    q.prepare(QStringLiteral("select first 1 skip %1 date1 from v_week52_ps where line = 'BC01' and ps > 0 "
                             "and date1 >= ? order by date1")
                  .arg(days - 1));
    q.addBindValue(monday());
    if (!q.exec() || !q.next())
        qFatal("no finish day");
    const QDate finish = q.value(0).toDate();
    exec(QStringLiteral("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, cstyle, "
                        "flag6, scqty, awf, asah, trs, lstrs, tmu, ysjhl, fyl, xjs, yzh, lockcfks, cfksrq, cfksjs, "
                        "cfwcrq, cfwcjs, lflag, flag3) values ('BC01', %1, 'SO1', 1, '01', 'SL', '3A', 'CUS1P1', 'W1', "
                        "'STY1', 'B1', %2, 20, 0.5, 20, 20, 0.5, 90, 1, 20, 0, 1, '%3', 0, '%4', 20, '!1', '2s')")
             .arg(seq)
             .arg(days * 20 * 20 * 9 / 10)
             .arg(monday().toString(Qt::ISODate), finish.toString(Qt::ISODate)));
    ClientDataSet ds;
    RegenerateQnLedger(ds, QStringLiteral("BC01"), seq);
}

void prepare()
{
    exec(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive, ysjhl, learn1, learn2, learn3, learn4, "
                        "leff1, leff2, leff3, leff4) values ('BC01', 'SL', '3A', 1, 85, 20, 60, 80, 100, 60, 80, 90, 100)"));
    exec(QStringLiteral("execute procedure set_calendar('BC01', '%1', '%2')")
             .arg(monday().toString(Qt::ISODate), monday().addDays(200).toString(Qt::ISODate)));
    exec(QStringLiteral("update week52 set arr_ky = iif(extract(weekday from date1) = 0, 0, 20) where line = 'BC01'"));
    addQn(1, 60);
    addQn(2, 120);
}

void ledgerButton(benchmark::State& state, int seq, int days)
{
    ClientDataSet ro, rows;
    int n = 0;
    auto bare = [&] {
        QSqlQuery q(Databases::scheduling());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("select * from line_shjs where pline = ? and seq = ? and flag = '0'"));
        q.addBindValue(QStringLiteral("BC01"));
        q.addBindValue(seq);
        if (!q.exec())
            qFatal("%s", qPrintable(q.lastError().text()));
        n = 0;
        while (q.next())
            ++n;
    };
    auto ours = [&] {
        RegenerateQnLedger(ro, QStringLiteral("BC01"), seq);
        rows.OpenWith(cellbuttons_sql::sql("ledgerRows"), {QStringLiteral("BC01"), seq});
        rows.Close();
    };
    const std::string what = "Ledger button, QN of " + std::to_string(days) +
                             " sewing days (three steps, rows opened) / bare read of its rows";
    RunAlternating(state, what.c_str(), bare, ours);
    state.counters["rows"] = n;
}

void BM_LedgerButton60Days(benchmark::State& state) { ledgerButton(state, 1, 60); }
void BM_LedgerButton120Days(benchmark::State& state) { ledgerButton(state, 2, 120); }
BENCHMARK(BM_LedgerButton60Days)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_LedgerButton120Days)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
