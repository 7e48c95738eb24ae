// Splitting a QN of 40 sizes whose picked and T1 pieces lie in rounds on 20
// dates (half of each size and its latest rounds go to the new QN, by the
// size breakdown) against a bare execute block that writes the same rows:
// the source's QN row and size lines lowered, the new QN's row and size
// lines with their rounds inserted. Each round splits a fresh copy.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "platform/data/clientdataset.h"

#include <QDateTime>
#include <QStringList>

namespace {
constexpr int kSizes = 40, kDates = 20;

int copies()
{
    return 2 * BenchRounds() + 4;
}

QString columns(const char* prefix, int from, int to)
{
    QStringList c;
    for (int n = from; n <= to; ++n) c << QString("%1%2").arg(QLatin1String(prefix)).arg(n);
    return c.join(", ");
}

// Breakdown stamps of this run (a procedure clears stamps older than a week).
QDateTime stampOf(int copy)
{
    static const QDateTime base = [] {
        QDateTime t = QDateTime::currentDateTime();
        t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
        return t;
    }();
    return base.addSecs(copy);
}

// Copy i of the QN: line BQ01, seq i, RWO "R" + i; per size pqty 100, picked
// 5 on each of 20 dates, T1 4 on each; its breakdown gives half to the new QN.
void prepare()
{
    BenchRun(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive, ysjhl) values ('BQ01', 'BZ', 'BW1', 1, 90)"));
    BenchRun(QStringLiteral("insert into tblline (pline, tplant, tshop, lactive, ysjhl) values ('BQ02', 'BZ', 'BW1', 1, 90)"));
    QStringList tq, tdt, ttq, ttd;
    for (int n = 1; n <= kDates; ++n) {
        tq << "5";
        ttq << "4";
        tdt << QString("dateadd(%1 day to date '2026-11-01')").arg(n);
        ttd << QString("dateadd(%1 day to date '2026-11-02')").arg(n);
    }
    BenchRun(QStringLiteral(
                 "execute block as declare i integer = 0; declare d integer; begin while (i < %1) do begin i = i + 1; "
                 "insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, fccs, "
                 "scqty, qty, awf, asah, trs, ysjhl, yzh, ewf, esah, mantbl, yqlcrq) values ('BQ01', :i, 'SO1', 1, '01', "
                 "'BZ', 'BW1', 'BNCH03', 'W1', 'R' || :i, '1/1', %2, %2, 20, 5, 20, 90, 0, 0, 0, 0, "
                 "timestamp '2027-01-01 00:00:00'); "
                 "insert into tbl_lwo_dt (pline, seq, cfmd) values ('BQ01', :i, 0); d = 0; "
                 "while (d < %3) do begin d = d + 1; "
                 "insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, qty, pqty, tqty, ttqty, "
                 "%4, %5, %6, %7) values ('BQ01', :i, 'BNCH03', 1, 'W1', 'R' || :i, '01', :d, 'S' || :d, 100, 100, "
                 "%8, %9, %10, %11, %12, %13); end end end")
                 .arg(copies())
                 .arg(100 * kSizes)
                 .arg(kSizes)
                 .arg(columns("tq", 1, kDates), columns("tdt", 1, kDates), columns("ttq", 1, kDates),
                      columns("ttd", 1, kDates))
                 .arg(5 * kDates)
                 .arg(4 * kDates)
                 .arg(tq.join(", "), tdt.join(", "), ttq.join(", "), ttd.join(", ")));
    ClientDataSet q;
    for (int i = 1; i <= copies(); ++i) {
        q.ExecuteWith(QStringLiteral("execute procedure sp_genlwo_tmp('BQ01', :x1, :x2)"), {i, stampOf(i)});
        q.ExecuteWith(QStringLiteral("update tbl_lwo_tmp set mqty = 50, tq1 = 50, tq2 = 40 where dt = :x1"), {stampOf(i)});
    }
}

void BM_SplitFortySizesTwentyDates(benchmark::State& state)
{
    int next = 0;
    ClientDataSet run;
    QStringList left, newRounds, newDates, srcRounds, srcDates;
    for (int n = kDates / 2 + 1; n <= kDates; ++n) {
        left << QString("tq%1 = 0, ttq%1 = 0").arg(n);
    }
    // The new QN: the source's latest ten rounds of each stage as rounds 1..10.
    for (int n = 1; n <= kDates / 2; ++n) {
        const int from = kDates + 1 - n;
        newRounds << QString("tq%1").arg(from) << QString("ttq%1").arg(from);
        newDates << QString("tdt%1").arg(from) << QString("ttd%1").arg(from);
        srcRounds << QString("tq%1").arg(n) << QString("ttq%1").arg(n);
        srcDates << QString("tdt%1").arg(n) << QString("ttd%1").arg(n);
    }
    auto bare = [&] {
        const int i = ++next;
        BenchRun(QStringLiteral(
                     "execute block as begin "
                     "update tblshedule set scqty = scqty - %2 where pline = 'BQ01' and seq = %1; "
                     "insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, "
                     "scqty, qty, awf, asah, trs, ysjhl, yzh) select 'BQ02', %1, sopno, ordline, acol, tplant, tshop, j_no, "
                     "j2_job, rwo, %2, qty, awf, asah, trs, ysjhl, 0 from tblshedule where pline = 'BQ01' and seq = %1; "
                     "insert into tbl_lwo (pline, seq, j_no, ordline, j2_job, rwo, acol, did, psiz, qty, pqty, tqty, ttqty, "
                     "%3, %4) select 'BQ02', %1, j_no, ordline, j2_job, rwo, acol, did, psiz, qty, 50, 50, 40, %5, %6 "
                     "from tbl_lwo where pline = 'BQ01' and seq = %1; "
                     "update tbl_lwo set %7, pqty = pqty - 50, tqty = tqty - 50, ttqty = ttqty - 40 "
                     "where pline = 'BQ01' and seq = %1; end")
                     .arg(i)
                     .arg(50 * kSizes)
                     .arg(srcRounds.join(", "), srcDates.join(", "), newRounds.join(", "), newDates.join(", "),
                          left.join(", ")));
    };
    QStringList oursSeqs;
    auto ours = [&] {
        const int i = ++next;
        oursSeqs << QString::number(i);
        run.ExecuteWith(QStringLiteral("execute procedure sp_merovan_partqn('BQ01', :x1, 'BQ02', :x1, :x2, :x3)"),
                        {i, 50 * kSizes, stampOf(i)});
    };
    RunAlternating(state, "Split of a 40-size QN with rounds on 20 dates / bare execute block writing its rows", bare,
                   ours);
    // Both sides leave the same rows: the new QN's sizes and its rounds.
    const QString sides = QStringLiteral("select count(*) from tbl_lwo where pline = 'BQ02' and seq %1 in (%2) and "
                                         "(tqty <> 50 or ttqty <> 40 or pqty <> 50 or tqty <> %3 or ttqty <> %4)");
    QStringList t, tt;
    for (int n = 1; n <= kDates; ++n) {
        t << QString("coalesce(tq%1, 0)").arg(n);
        tt << QString("coalesce(ttq%1, 0)").arg(n);
    }
    state.counters["wrong_rows_ours"] =
        BenchCount(sides.arg(QString(), oursSeqs.join(QLatin1Char(',')), t.join(" + "), tt.join(" + ")));
    state.counters["wrong_rows_bare"] =
        BenchCount(sides.arg(QStringLiteral("not"), oursSeqs.join(QLatin1Char(',')), t.join(" + "), tt.join(" + ")));
}
BENCHMARK(BM_SplitFortySizesTwentyDates)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
