// The weekly end-phase GAI grid on a run of 400 QN rows: opening the grid on
// the run (the rows fetched, the cells on the canvas drawn with their colour
// rules) against a bare QSqlQuery walk of the same rows plus a bare QPainter
// text loop of the cells the grid shows (target <= 2).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "achievement/gai/TfrmEWSGAI_Detail.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QDateTime kRun(QDate(2031, 1, 6), QTime(7, 0));
const int kRows = 400;

void prepare()
{
    BenchRun(QStringLiteral("delete from tbl_e915_wkprj2 where ws='BENCH'"));
    BenchRun(QStringLiteral(
                 "execute block as declare variable i integer = 1; begin while (i <= %1) do begin "
                 "insert into tbl_e915_wkprj2 (tm, ws, pline, seq, fty, e915_seq, ws1, j_no, cstyle, esah, cwono1, acol, scqty, "
                 "spqty, spsah, act_qty, act_qdiff, act_sah, act_sdiff_p, rk_f, sp_qdiff, t3dt, ex_dt, GAI, d1_def, "
                 "d1_adj, d2_adj, d3_adj, d4_adj, d5_adj, d6_adj, d7_adj, d1_act, d2_act, d3_act, d4_act, d5_act, d6_act, d7_act, "
                 "d1_dt, d2_dt, d3_dt, d4_dt, d5_dt, d6_dt, d7_dt, d1_ds, d1_as, d2_as, d3_as, d4_as, d5_as, d6_as, d7_as) "
                 "values ('%2', 'BENCH', 'T' || (mod(:i, 40) + 1), :i, 'SL', mod(:i, 2) + 1, 'BENCH', 'P' || :i, 'STYLE-' || :i, 0.25, "
                 "'QN' || :i, '01', 600, 400, 100, 300 + mod(:i, 200), mod(:i, 200) - 100, 75, mod(:i, 20) - 10, "
                 "iif(mod(:i, 7) = 0, '*', ''), 10, current_date, current_date + 20, 8, 60, "
                 "60, 60, 60, 60, 60, 50, 50, 70, 40, 65, 55, 80, 0, 0, "
                 "current_date - 5, current_date - 4, current_date - 3, current_date - 2, current_date - 1, current_date, current_date + 1, "
                 "640, 640, 640, 640, 640, 640, 320, 0); i = i + 1; end end")
                 .arg(kRows)
                 .arg(kRun.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    std::printf("run of %d rows\n", BenchCount(QStringLiteral("select count(*) from tbl_e915_wkprj2 where ws='BENCH'")));
}

void BM_OpeningVsBareWalkAndPaint(benchmark::State& state)
{
    auto* f = new TfrmEWSGAI_Detail;
    f->resize(1400, 900);
    DataGrid* g = f->cxView1;
    QImage canvas(1400, 900, QImage::Format_ARGB32);
    QSqlQuery q(Databases::scheduling());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select * from tbl_e915_wkprj2 where tm=:x1 and ws='BENCH'"));
    // the rows the grid shows on its canvas: the bare loop paints the same ones
    f->Query1->OpenWith(QStringLiteral("select * from tbl_e915_wkprj2 where tm=:x1 and ws=:x2"), {kRun, QStringLiteral("BENCH")});
    g->render(&canvas);
    const int shownRows = g->rowAt(g->viewport()->height() - 1) < 0 ? kRows : g->rowAt(g->viewport()->height() - 1) + 1;
    int shownCols = 0;
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (g->column(c).visible()) ++shownCols;
    std::printf("%d rows, %d columns on the canvas\n", shownRows, shownCols);
    auto bare = [&] {
        q.bindValue(0, kRun);
        q.exec();
        QStringList texts;
        const int cols = q.record().count();
        while (q.next())
            for (int i = 0; i < cols; ++i) texts << q.value(i).toString();
        QPainter p(&canvas);
        for (int r = 0; r < shownRows; ++r)
            for (int c = 0; c < shownCols; ++c)
                p.drawText(QRect(c * 40, 60 + r * 20, 40, 20), Qt::AlignRight, texts.value(r * cols + c % cols));
    };
    auto ours = [&] {
        f->Query1->OpenWith(QStringLiteral("select * from tbl_e915_wkprj2 where tm=:x1 and ws=:x2"), {kRun, QStringLiteral("BENCH")});
        g->render(&canvas);   // the shown cells through the colour rules
    };
    RunAlternating(state, "EWs GAI detail opening and painting / bare walk and text loop of 400 rows", bare, ours);
    delete f;
}

BENCHMARK(BM_OpeningVsBareWalkAndPaint)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
