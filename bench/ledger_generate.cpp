// The daily ledger engine on the demo database:
//  - the day pair (sp_updlineshjs_lst_pline, sp_tbl_lineshjs_pline) over the
//    next 30 days of plant SL, the rows' generated columns cleared before each
//    round, against a bare execute block that rewrites those columns of the
//    same rows (target: ours / bare <= 3);
//  - a second run of the pair right after a run against a first run after the
//    clearing (target: <= 0.3);
//  - both again with the pair in one statement a day (sp_merovan_regenerategai_new);
//  - a ledger row save (rules attached, the row, the QN totals and behind
//    sections in one unit of work) against a bare bound update of the same
//    row's saved columns (target: <= 3).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "achievement/ledger/ledgerrow.h"
#include "achievement/ledger/ledgerwrite.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/rowsave.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>


namespace {

const QString kFrom = QDate::currentDate().toString(Qt::ISODate);
const QString kTo = QDate::currentDate().addDays(29).toString(Qt::ISODate);

QString scope()
{
    return QStringLiteral("dt1 between '%1' and '%2' and pline in (select pline from tblline where tplant = 'SL')")
        .arg(kFrom, kTo);
}

void dayPair()
{
    for (QDate d = QDate::currentDate(); d <= QDate::currentDate().addDays(29); d = d.addDays(1)) {
        BenchRun(QStringLiteral("execute procedure sp_updlineshjs_lst_pline('%1', 'SL', '', '')").arg(d.toString(Qt::ISODate)));
        BenchRun(QStringLiteral("execute procedure sp_tbl_lineshjs_pline(current_timestamp, 'SL', '', '%1', '')")
                     .arg(d.toString(Qt::ISODate)));
    }
}

// The same days through sp_merovan_regenerategai_new (the GAI form's
// regeneration): the pair in one statement a day.
void dayPairOneCall()
{
    for (QDate d = QDate::currentDate(); d <= QDate::currentDate().addDays(29); d = d.addDays(1))
        BenchRun(QStringLiteral("execute procedure sp_merovan_regenerategai_new('SL', '', '', '%1')").arg(d.toString(Qt::ISODate)));
}

// Clears the generated columns the pair writes, so that its next run writes them all.
void clearGenerated()
{
    BenchRun(QStringLiteral("update line_shjs set pqty = null, eot = null, eot_sp = null, prj1 = null, prj1_sp = null, "
                            "D_SECT = null, D_SECT_SP = null, shjs = null, prj2 = null, gsl1 = null, GSL1_SP = null, "
                            "sjshl = null, QNSEQ1 = null, lflag1 = null, XLBX_LJ = null, dbl = null where ")
             + scope());
}

// The same columns rewritten by a bare block over the same rows.
void bareRewrite()
{
    BenchRun(QStringLiteral(
                 "execute block as declare variable p varchar(10); declare variable s integer; declare variable q integer; "
                 "begin for select pline, seq, dseq from line_shjs where flag = '0' and ")
             + scope()
             + QStringLiteral(
                 " into :p, :s, :q do update line_shjs set pqty = coalesce(psect, 0) * coalesce(xjs, 0) * coalesce(eff1, 0) / 100, "
                 "eot = psect, eot_sp = psect, prj1 = coalesce(psect, 0) * coalesce(xjs, 0) * coalesce(eff1, 0) / 100, "
                 "prj1_sp = coalesce(psect, 0) * coalesce(alxjs, 0) * coalesce(eff1, 0) / 100, "
                 "D_SECT = coalesce(psect, 0) * coalesce(alxjs, 0) * coalesce(eff1, 0) / 100, D_SECT_SP = psect, "
                 "shjs = coalesce(psect, 0) * (100 - coalesce(eff1, 0)) / 100, prj2 = coalesce(psect, 0) * (100 - coalesce(eff1, 0)) / 100, "
                 "gsl1 = coalesce(psect, 0) * 5, GSL1_SP = coalesce(psect, 0) * 5, sjshl = coalesce(csect, 0) * 5, "
                 "QNSEQ1 = '1', lflag1 = 1, XLBX_LJ = coalesce(xlbx, 0), dbl = 100 "
                 "where pline = :p and seq = :s and dseq = :q; end"));
}

void prepare()
{
    dayPair();   // the month's rows exist, as on a day the GAI form has already opened
    std::printf("rows of the month: %d\n", BenchCount(QStringLiteral("select count(*) from line_shjs where flag = '0' and ") + scope()));
}

// Records this connection has updated, inserted and deleted so far.
int RecordWrites()
{
    return BenchCount(QStringLiteral(
        "select r.mon$record_updates + r.mon$record_inserts + r.mon$record_deletes from mon$attachments a "
        "join mon$record_stats r on r.mon$stat_id = a.mon$stat_id where a.mon$attachment_id = current_connection"));
}

void BM_DayPairMonthVsBareRewrite(benchmark::State& state)
{
    // ours: the pair after the generated columns were cleared (a first run)
    RunAlternatingAfterSetup(state, "Day pair over a month of SL / bare rewrite of the generated columns", nullptr,
                             bareRewrite, clearGenerated, dayPair);
}

void BM_DayPairRerunVsFirst(benchmark::State& state)
{
    // bare: a first run after the clearing; ours: a run right after a run
    RunAlternatingAfterSetup(state, "Day pair re-run / first run", clearGenerated, dayPair, nullptr, dayPair);
    // the records one more re-run updates, inserts and deletes (the engine's own count)
    const int u0 = RecordWrites();
    dayPair();
    const int written = RecordWrites() - u0;
    state.counters["records_written_by_rerun"] = written;
    std::printf("records written by a re-run: %d\n", written);
}

void BM_DayPairOneCallMonthVsBareRewrite(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "Day pair in one call a day over a month of SL / bare rewrite of the generated columns",
                             nullptr, bareRewrite, clearGenerated, dayPairOneCall);
}

void BM_DayPairOneCallRerunVsFirst(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "Day pair in one call a day, re-run / first run", clearGenerated, dayPairOneCall, nullptr,
                             dayPairOneCall);
}

void BM_RowSaveVsBareUpdate(benchmark::State& state)
{
    // two days of one QN: ours saves the first, the bare update writes the second
    QSqlQuery k(Databases::scheduling());
    if (!k.exec(QStringLiteral("select first 1 pline, seq, min(dseq), max(dseq) from line_shjs where flag = '0' and ") + scope()
                + QStringLiteral(" group by pline, seq having count(*) > 1 order by pline, seq"))
        || !k.next())
        qFatal("no ledger rows");
    const QString pline = k.value(0).toString();
    const int seq = k.value(1).toInt();
    const int dseq = k.value(2).toInt();
    ClientDataSet ds(nullptr, QStringLiteral("Query1"));
    LedgerRow rules(&ds, LedgerRow::Form::Sheet);
    rules.user = QStringLiteral("bench");
    ds.OpenWith(QStringLiteral("select * from line_shjs where pline = :x1 and seq = :x2 and dseq = :x3"), {pline, seq, dseq});
    ClientDataSet other;
    other.OpenWith(QStringLiteral("select * from line_shjs where pline = :x1 and seq = :x2 and dseq = :x3"),
                   {pline, seq, k.value(3).toInt()});
    QVariantMap otherRow = RowOf(other);
    int i = 0;
    auto ours = [&] {
        ds.Edit();
        ds.FieldByName(QStringLiteral("dflag"))->setAsString(QString::number(++i % 100));
        ds.Post();
        if (rules.lastOutcome() != SaveOutcome::Updated)
            qFatal("row save refused");
    };
    auto bare = [&] {
        otherRow[QStringLiteral("dflag")] = QString::number(++i % 100);
        const BoundStatement st = LedgerRowWrite().boundUpdate(otherRow);
        QSqlQuery q(Databases::scheduling());
        q.prepare(QString(st.sql).replace(QRegularExpression(QStringLiteral(":[a-z_0-9]+")), QStringLiteral("?")));
        for (const QVariant& v : st.values) q.addBindValue(v);
        if (!q.exec())
            qFatal("%s", qPrintable(q.lastError().text()));
    };
    RunAlternating(state, "Ledger row save (row, QN totals, behind sections) / bare bound update", bare, ours);
}

BENCHMARK(BM_DayPairMonthVsBareRewrite)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_DayPairRerunVsFirst)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_DayPairOneCallMonthVsBareRewrite)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_DayPairOneCallRerunVsFirst)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_RowSaveVsBareUpdate)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
