// The workshop delivery dashboard of a demo workshop day (SL 3A on the last
// confirmed ledger day) to PDF: the Kesto procedure, the rows, every look-up
// and the next-day goal per QN, both passes; against a bare QSqlQuery walk of
// the same statements and a bare QPainter loop drawing the same rows and texts.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "analysis/dashboard/qnsum_sql.h"
#include "analysis/dashboard/qnsumreport.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {
// Set once by prepare and then read by both sides. max() yields a row even when no day matches,
// and its null would leave this date invalid.
QDate gDay;
const QString kPlant = QStringLiteral("SL");
const QString kShop = QStringLiteral("3A");

void prepare()
{
    QSqlQuery q(Databases::scheduling());
    // Takes the latest day before today that has ledger rows with flag '0' and flag6 filled, and
    // leaves out a day as soon as one such row has cfm = 0.
    q.exec(QStringLiteral("select max(l.dt1) from line_shjs l where l.flag = '0' and l.flag6 is not null and l.dt1 < current_date "
        "and not exists (select 1 from line_shjs u where u.dt1 = l.dt1 and u.flag = '0' and u.flag6 is not null and u.cfm = 0)"));
    if (q.next()) gDay = q.value(0).toDate();
}

// Today at 01:00 plus n seconds, so n = 1 gives 01:00:01. Each call with a new n gets a stamp of
// its own, which keeps the rows of one run apart from those of another.
QDateTime stampOf(int n) { return QDateTime(QDate::currentDate(), QTime(1, 0)).addSecs(n); }

// The bare side: the same statements by QSqlQuery, each row's texts drawn on a PDF.
void bare(const QString& file, const QDateTime& tm)
{
    QSqlDatabase db = Databases::scheduling();
    // Two queries are needed: run stays on its current row while look executes the look-ups inside
    // the walk.
    QSqlQuery run(db), look(db);
    // Binds by position and returns the first row's values as texts, or an empty list when there
    // is no row. Later rows are not fetched.
    auto exec = [&look](const QString& sql, const QVariantList& values) {
        look.prepare(sql);
        for (int i = 0; i < values.size(); ++i) look.bindValue(i, values[i]);
        look.exec();
        QStringList out;
        if (look.next())
            for (int i = 0; i < look.record().count(); ++i) out << look.value(i).toString();
        return out;
    };
    const QString shopCrit = QStringLiteral(" and tplant=:x3 and tshop=:x4");
    const QVariantList crit = {gDay, gDay, kPlant, kShop};
    // Finds a statement by a name known only at run time, as the loop over the foot statements
    // needs. An unknown name gives an empty text.
    auto named = [](const char* name) {
        for (const SqlText& t : qnsum_sql::texts)
            if (t.name == name) return t.str();
        return QString();
    };
    exec(qnsum_sql::sql("unconfirmed").arg(shopCrit), crit);
    // Must come before kestoByLine, which reads by the same stamp.
    exec(qnsum_sql::sql("genDay"), {tm, kPlant, kShop, gDay});
    QStringList kesto;
    run.prepare(qnsum_sql::sql("kestoByLine"));
    run.bindValue(0, tm);
    run.exec();
    // Flattens all rows into one list; the row limits are lost, and the drawing at the end cuts it
    // into pieces of 20.
    while (run.next())
        for (int i = 0; i < run.record().count(); ++i) kesto << run.value(i).toString();
    for (int k = 1; k <= 5; ++k) exec(qnsum_sql::sql("slotUsed").arg(k), {tm});
    for (const char* f : {"footCounts", "footAverages", "footActual", "footOnHold", "footDefault", "footPhase", "footRemarks"})
        exec(named(f).arg(shopCrit), crit);
    // This statement takes the plant and shop criteria with the alias b, so the shared shopCrit
    // cannot be used.
    exec(qnsum_sql::sql("footLinkage").arg(QStringLiteral(" and b.tplant=:x3 and b.tshop=:x4")), crit);

    QPdfWriter pdf(file);
    pdf.setPageOrientation(QPageLayout::Landscape);
    QPainter p(&pdf);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(6);
    p.setFont(font);
    // One text line is a 42nd of the page height, and the first one starts one step down.
    const int step = pdf.height() / 42;
    int y = step;
    run.prepare(qnsum_sql::sql("shopDay"));
    run.bindValue(0, kPlant);
    run.bindValue(1, kShop);
    run.bindValue(2, gDay);
    run.exec();
    int k = 0;
    QStringList seen;
    while (run.next()) {
        const QString line = run.value(QStringLiteral("pline")).toString();
        const int seq = run.value(QStringLiteral("seq")).toInt();
        QStringList texts;
        // The separator keeps pairs apart that would otherwise join to the same text: line A1 with
        // seq 2 against line A with seq 12.
        const QString id = line + QLatin1Char('|') + QString::number(seq);
        if (!seen.contains(id)) {
            seen << id;
            texts += exec(qnsum_sql::sql("qnConfirmed"), {line, seq});
            texts += exec(qnsum_sql::sql("qnTotals"), {line, seq});
            texts += exec(qnsum_sql::sql("qnRow"), {line, seq});
            // Every QN gets its own millisecond on top of the run's stamp: in run 1 the first QN
            // has 01:00:01.001. Runs lie a second apart, so up to 999 QNs stay clear of the next
            // run.
            const QDateTime s = tm.addMSecs(++k);
            exec(qnsum_sql::sql("nextGa"), {line, seq, s});
            texts += exec(qnsum_sql::sql("nextGaRow"), {line, seq, s});
        }
        // These three look-ups run for every row, even when the QN has been seen before.
        texts += exec(qnsum_sql::sql("rowEff"), {line, seq, run.value(QStringLiteral("dt1"))});
        texts += exec(qnsum_sql::sql("rowQn"), {line, seq});
        texts += exec(qnsum_sql::sql("rowPastDiff"), {line, seq});
        int x = 0;
        // Draws 18 columns. Where the look-ups gave fewer texts, the row's own value at that index
        // fills in: with 7 texts, columns 7 to 17 come from the row.
        for (int c = 0; c < 18; ++c, x += pdf.width() / 18) p.drawText(x, y, texts.value(c, run.value(c).toString()));
        y += step;
    }
    // Continues below the last row. 45 values would give lines of 20, 20 and 5.
    for (int i = 0; i < kesto.size(); i += 20, y += step) p.drawText(0, y, kesto.mid(i, 20).join(QLatin1Char(' ')));
}

void BM_DeliveryDashboard(benchmark::State& state)
{
    QTemporaryDir dir;
    ClientDataSet rows, kesto, styles, q2;
    // The sheet keeps working on these datasets, so they are declared before it and outlive it.
    QnSumReport sheet(&rows, &kesto, &styles);
    DashboardSelection sel;
    sel.plant = kPlant;
    sel.shop = kShop;
    sel.d1 = sel.d2 = gDay;
    // Shared by both sides and raised on each call, so neither a stamp nor a file name is used
    // twice in this benchmark.
    int n = 0;
    RunAlternating(state, "delivery dashboard of a demo workshop day to PDF, both passes / bare QSqlQuery walk and QPainter loop",
                   [&] {
                       ++n;
                       bare(dir.filePath(QStringLiteral("bare%1.pdf").arg(n)), stampOf(n));
                   },
                   [&] {
                       ++n;
                       const QDateTime tm = stampOf(n);
                       // The order matters: the day is generated under tm, the two datasets are
                       // opened, and only then does prepare work on them and the print follow.
                       q2.ExecuteWith(qnsum_sql::sql("genDay"), {tm, kPlant, kShop, gDay});
                       kesto.OpenWith(qnsum_sql::sql("kestoByLine"), {tm});
                       rows.OpenWith(qnsum_sql::sql("shopDay"), {kPlant, kShop, gDay});
                       sheet.prepare(sel, tm, false);
                       sheet.report()->PrintToPdf(dir.filePath(QStringLiteral("ours%1.pdf").arg(n)));
                   });
    state.counters["rows"] = double(sheet.rows().size());
}
BENCHMARK(BM_DeliveryDashboard)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
