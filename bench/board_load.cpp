// The planning board on 20,000 QNs (the demo's QNs repeated on more lines):
// "Confirm"'s query with the board's after-open, the bind of the banded grid
// and its first paint, against a bare QSqlQuery walk of "select *" of the
// same rows; the three procedures "Confirm" runs before it; page down and
// right in the grid; and the full "Confirm" of the demo (Fty "ALL").
#include "bench/alternating.h"

#include "tests/common/testdb.h"
#include "board/worksheet/Tworksheet1.h"
#include "board/worksheet/worksheet_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/forms.h"

#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace {

constexpr int kQns = 20000;
const QString kAllOpen = QStringLiteral("select * from tblshedule where 1=1 and yzh=0");

struct BoardBench {
    std::unique_ptr<TestDatabases> dbs;
    std::unique_ptr<Tworksheet1> board;
    int demoQns = 0;
    double demoConfirmMs = 0;
};
std::unique_ptr<BoardBench> theBench;

void run(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql)) qFatal("%s: %s", qPrintable(sql.left(80)), qPrintable(q.lastError().text()));
}

BoardBench& bench() {
    if (theBench) return *theBench;
    theBench = std::make_unique<BoardBench>();
    BoardBench& b = *theBench;
    b.dbs = std::make_unique<TestDatabases>();
    b.dbs->activate();
    QSqlDatabase db = Databases::scheduling();
    QSqlQuery q(db);
    run(q, QStringLiteral("select count(*) from tblshedule where yzh=0"));
    q.next();
    b.demoQns = q.value(0).toInt();
    q.finish();
    if (b.demoQns == 0) qFatal("no demo QNs");

    // The demo's full "Confirm" first, on the demo alone.
    b.board = std::make_unique<Tworksheet1>();
    b.board->resize(1600, 900);
    b.board->show();
    b.board->findChild<QComboBox*>(QStringLiteral("Edit6"))->setEditText(QStringLiteral("ALL"));
    b.demoConfirmMs = BenchTimed([&] { b.board->SpeedButton1Click(); }).wall;

    // The demo's open QNs repeated under new line codes up to 20,000.
    QStringList cols;
    for (const QString& f : b.board->tblshedule->FieldNames())
        if (f.compare(QStringLiteral("fw_wdn"), Qt::CaseInsensitive) != 0) cols << f;
    QStringList sel = cols;
    sel.replaceInStrings(QRegularExpression(QStringLiteral("^pline$"), QRegularExpression::CaseInsensitiveOption),
                         QStringLiteral("substring(pline from 1 for 5) || 'R' || :k"));
    for (int k = 1; (k + 1) * b.demoQns <= kQns + b.demoQns; ++k) {
        const QString stmt = QStringLiteral("execute block as declare k integer = %1; begin insert into tblshedule (%2) "
                                            "select %3 from tblshedule where yzh=0 and pline not like '%R%'; end")
                                 .arg(k).arg(cols.join(QLatin1Char(',')), sel.join(QLatin1Char(',')));
        run(q, stmt);
    }
    db.commit();
    return b;
}

// Every value of every open QN read once.
void bareWalk() {
    QSqlQuery q(Databases::scheduling());
    q.setForwardOnly(true);
    run(q, kAllOpen);
    const int n = q.record().count();
    while (q.next())
        for (int c = 0; c < n; ++c) {
            QVariant v = q.value(c);
            benchmark::DoNotOptimize(v);
        }
}

// The board's load as "Confirm" runs it after the procedures, then the first paint.
void boardLoad(Tworksheet1& b) {
    WorksheetCriteria c;
    c.factory = QStringLiteral("ALL");
    c.ppw = true;
    WorksheetClauses w(c);
    w.addRange(1, 31);
    b.tblshedule->Close();
    b.tblshedule->OpenWith(worksheet_sql::sql("load").arg(w.text()), w.values());
    QPixmap pm(b.cxView1->size());
    b.cxView1->render(&pm);
}

void procedures(Tworksheet1& b) {
    b.ClientDataSet2->ExecuteWith(worksheet_sql::sql("calcFlag4"), {QString(), QString(), QString()});
    b.ClientDataSet2->ExecuteWith(worksheet_sql::sql("updPb"));
    b.ClientDataSet2->ExecuteWith(worksheet_sql::sql("multQnsEnd"), {QStringLiteral("ALL")});
}

void BM_ConfirmLoadVsWalk(benchmark::State& state) {
    BoardBench& b = bench();
    RunAlternating(state, "board load + first paint / QSqlQuery walk, 20,000 QNs", bareWalk, [&] { boardLoad(*b.board); });
    state.counters["rows"] = b.board->tblshedule->RecordCount();
    state.counters["visible_columns"] = [&] {
        int n = 0;
        for (int i = 0; i < b.board->cxView1->columnCount(); ++i) n += b.board->cxView1->column(i).visible();
        return n;
    }();
    state.counters["demo_confirm_ms"] = b.demoConfirmMs;
    state.counters["demo_qns"] = b.demoQns;
}
BENCHMARK(BM_ConfirmLoadVsWalk)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

void BM_ProceduresVsWalk(benchmark::State& state) {
    BoardBench& b = bench();
    procedures(*b.board);   // the first run writes what changed; later runs find nothing to write
    RunAlternating(state, "three procedures / QSqlQuery walk, 20,000 QNs", bareWalk, [&] { procedures(*b.board); });
}
BENCHMARK(BM_ProceduresVsWalk)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

void BM_BoardPageDown(benchmark::State& state) {
    BoardBench& b = bench();
    boardLoad(*b.board);
    BandedView& v = *b.board->cxView1;
    QPixmap pm(v.size());
    QScrollBar* sb = v.verticalScrollBar();
    const int page = std::max(1, sb->pageStep());
    int pos = 0;
    for (auto _ : state) {
        pos += page;
        if (pos > sb->maximum()) pos = 0;
        sb->setValue(pos);
        v.render(&pm);
    }
}
BENCHMARK(BM_BoardPageDown)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_BoardPageRight(benchmark::State& state) {
    BoardBench& b = bench();
    boardLoad(*b.board);
    BandedView& v = *b.board->cxView1;
    QPixmap pm(v.size());
    v.verticalScrollBar()->setValue(v.verticalScrollBar()->maximum() / 2);
    QScrollBar* sb = v.horizontalScrollBar();
    int pos = 0;
    for (auto _ : state) {
        pos += sb->pageStep();
        if (pos > sb->maximum()) pos = 0;
        sb->setValue(pos);
        v.render(&pm);
    }
}
BENCHMARK(BM_BoardPageRight)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (theBench) theBench->board.reset();
    theBench.reset();
    return 0;
}
