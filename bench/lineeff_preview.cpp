// Line's Time Eff% on the demo database, a month of plant SL (the month of the
// plant's latest ledger day), End Phase Ws:
//  - the preview: the rows, the four look-ups of each row, the three footer
//    reads and both passes of the report drawn to a PDF, against a bare
//    QSqlQuery walk of the rows and the look-ups plus a bare QPainter loop of
//    their texts (target <= 2);
//  - sp_gen_effchart_flag6 for that month by workshop, against a bare execute
//    block reading those rows (target <= 3).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "achievement/lineeff/lineeff_sql.h"
#include "achievement/lineeff/lineeffpreview.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QDate>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

// Times two things over one month of plant SL: the printed preview and the chart procedure, each
// against a bare counterpart. prepare works out the month and leaves its first and last day in
// these two dates, which both benchmarks read, so it has to run before them. The preview side goes
// through the data sets and the report, while the bare side runs the same statements from bareText
// on plain queries and paints the values itself.
QDate g_from, g_to;

// Rewrites the numbered parameters as positional ones for QSqlQuery. The fill goes in first so
// that its own parameter is rewritten too: " and tplant=:x3" ends as " and tplant=?". Values must
// then be bound in the order the marks stand in the text.
QString bareText(const SqlText& t, const QString& fill = QString())
{
    return (fill.isEmpty() ? t.str() : t.arg(fill)).replace(QRegularExpression(QStringLiteral(":x\\d+")), QStringLiteral("?"));
}

void prepare()
{
    QSqlQuery q(Databases::scheduling());
    q.exec(QStringLiteral("select max(dt1) from line_shjs where flag='0' and tplant='SL'"));
    // max() over no rows still returns one row holding null, hence the null test besides next();
    // the current month is used then.
    const QDate last = q.next() && !q.value(0).isNull() ? q.value(0).toDate() : QDate::currentDate();
    g_from = QDate(last.year(), last.month(), 1);
    // Stepping a month on and a day back gives the last day for any month length: 1 February 2027
    // becomes 1 March, then 28 February.
    g_to = g_from.addMonths(1).addDays(-1);
    std::printf("month %s: %d ledger rows of SL\n", qPrintable(g_from.toString(Qt::ISODate)),
                BenchCount(QStringLiteral("select count(*) from line_shjs where flag='0' and tplant='SL' and dt1>='%1' and dt1<='%2'")
                               .arg(g_from.toString(Qt::ISODate), g_to.toString(Qt::ISODate))));
}

void BM_PreviewVsBareWalkAndPaint(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
    // The order fixes the parameter numbers: from is :x1, to is :x2 and the plant is :x3, which
    // the filter below relies on.
    const QVariantList values{g_from, g_to, QStringLiteral("SL")};
    const QString filter = QStringLiteral(" and tplant=:x3");
    ClientDataSet rows(nullptr), scratch(nullptr);
    auto ours = [&] {
        rows.Close();
        rows.OpenWith(lineeff_sql::sql("rows").arg(filter), values);
        LineEffFooter foot;
        // The scratch set is closed after each footer read because the next read, and then the
        // preview itself, use it again.
        for (const SqlText* t : {&lineeff_sql::sql("wave"), &lineeff_sql::sql("sah"), &lineeff_sql::sql("outputs")}) {
            scratch.OpenWith(t->arg(filter), values);
            foot.waveDefault = scratch.Fields(0)->AsFloat();
            scratch.Close();
        }
        std::unique_ptr<Report> r = BuildLineEffPreview(nullptr, rows, scratch, {QStringLiteral("SL"), QString(), g_from, g_to, false}, foot);
        QPdfWriter w(pdf);
        // The layout has to be set before painting starts, or the first page would keep the
        // writer's default.
        w.setPageLayout(r->pageLayout());
        r->RenderTo(&w);
    };
    // the bare side prepares once and only re-executes
    QSqlQuery q(Databases::scheduling()), l1(Databases::scheduling()), l2(Databases::scheduling()),
        l3(Databases::scheduling()), l4(Databases::scheduling());
    // Has to be set before the query runs; it spares the driver from keeping rows that were
    // already passed.
    q.setForwardOnly(true);
    q.prepare(bareText(lineeff_sql::sql("rows"), filter));
    // Bound once only: the query keeps these values, so later rounds just execute it again.
    for (const QVariant& v : values) q.addBindValue(v);
    l1.prepare(bareText(lineeff_sql::sql("lbact")));
    l2.prepare(bareText(lineeff_sql::sql("cfmd")));
    l3.prepare(bareText(lineeff_sql::sql("lwoQty")));
    l4.prepare(bareText(lineeff_sql::sql("outputToDate")));
    auto bare = [&] {
        QPdfWriter w(pdf);
        w.setPageOrientation(QPageLayout::Landscape);
        // Declared after the writer so that it is destroyed first and finishes the page while the
        // writer still exists.
        QPainter p(&w);
        int y = 0;
        q.exec();
        const int cols = q.record().count();
        while (q.next()) {
            const QVariant line = q.value(QStringLiteral("PLINE")), seq = q.value(QStringLiteral("SEQ"));
            l1.bindValue(0, line);
            l1.exec();
            l1.next();
            // These two take the line and the QN's seq, and the last look-up also the ledger day.
            // Only the first row of each is fetched.
            for (QSqlQuery* k : {&l2, &l3}) {
                k->bindValue(0, line);
                k->bindValue(1, seq);
                k->exec();
                k->next();
            }
            l4.bindValue(0, line);
            l4.bindValue(1, seq);
            l4.bindValue(2, q.value(QStringLiteral("DT1")));
            l4.exec();
            l4.next();
            for (int i = 0; i < cols && i < 30; ++i) p.drawText(i * 300, y, q.value(i).toString());
            y += 150;
            // Rows are drawn at 0, 150 and so on up to 9000, so a page takes 61 rows before y
            // reaches 9150 and starts again at the top.
            if (y > 9000) {
                w.newPage();
                y = 0;
            }
        }
    };
    RunAlternating(state, "Line eff preview, month of SL, both passes / bare walk, look-ups and paint", bare, ours);
}

void BM_ChartProcedureVsBareBlock(benchmark::State& state)
{
    const QString from = g_from.toString(Qt::ISODate), to = g_to.toString(Qt::ISODate);
    auto ours = [&] {
        // The time stamp is taken inside the lambda, so each round passes its own. Note the
        // argument order: the month's last day fills %2 and its first day %3.
        BenchRun(QStringLiteral("execute procedure sp_gen_effchart_flag6('%1', 'SL', '', '%2', 1, '', '', '%3', '')")
                     .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")), to, from));
    };
    auto bare = [&] {
        // coalesce keeps one null figure from turning the row's sum, and with it the whole total,
        // into null.
        BenchRun(QStringLiteral("execute block as declare s double precision = 0; declare c double precision; "
                                "begin for select coalesce(csect,0)+coalesce(ceot,0)+coalesce(eff2,0)+coalesce(diff,0) "
                                "from line_shjs where flag='0' and tplant='SL' and dt1>='%1' and dt1<='%2' into :c do "
                                "s = s + c; end")
                     .arg(from, to));
    };
    RunAlternating(state, "sp_gen_effchart_flag6, month of SL / bare execute block over its rows", bare, ours);
}

BENCHMARK(BM_PreviewVsBareWalkAndPaint)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_ChartProcedureVsBareBlock)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
