// "Re-scheduling" of a 200-QN line from the board (the edited row written
// back, sp_calcschedule and sp_calcltc, the reload, the locate and the pass of
// the line's QNs to the work-process database) against sp_calcschedule alone.
// Each round changes the first QN's efficiency on both sides, so that both
// compute the whole line again; each side has a line of its own, the same QNs.
#include "bench/alternating.h"

#include "tests/board/qnfixture.h"
#include "app/session/session.h"
#include "board/qnrow/QnRowRules.h"
#include "board/worksheet/Tworksheet1.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/ui/bandedview.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

constexpr int kQns = 200;
const QString kLine = QStringLiteral("TBR01");       // the board's
const QString kBareLine = QStringLiteral("TBR02");   // sp_calcschedule's alone

struct RescheduleBench {
    std::unique_ptr<TestDatabases> dbs;
    std::unique_ptr<Tworksheet1> board;
    double efficiency = 80, bareEfficiency = 80;
};
std::unique_ptr<RescheduleBench> theBench;

RescheduleBench& bench() {
    if (theBench) return *theBench;
    theBench = std::make_unique<RescheduleBench>();
    RescheduleBench& b = *theBench;
    b.dbs = std::make_unique<TestDatabases>();
    b.dbs->activate();
    const QDate today = QDate::currentDate();
    for (const QString& line : {kLine, kBareLine}) {
        qntest::QnRows::makeLine(line, false, today.addDays(8 - today.dayOfWeek()));
        qntest::QnRows::run(QStringLiteral("execute procedure set_calendar(:x1, :x2, :x3)"), {line, today, today.addDays(240)});
        for (int seq = 1; seq <= kQns; ++seq) qntest::QnRows::addQn(line, seq, 100 + seq % 7 * 20, 80);
        qntest::QnRows::run(
            QStringLiteral("update tblshedule set j2_job = 'W' || seq, rwo = 'R1', fccs = '1/1' where pline = :x1"), {line});
        qntest::QnRows::run(QStringLiteral("execute procedure sp_calcschedule('', :x1)"), {line});
    }

    CurrentSession().userId = QStringLiteral("ADMIN");   // the board's rights of the demo administrator
    b.board = std::make_unique<Tworksheet1>();
    b.board->resize(1600, 900);
    b.board->show();
    b.board->findChild<QComboBox*>(QStringLiteral("Edit6"))->setEditText(QStringLiteral("SL"));
    b.board->findChild<QComboBox*>(QStringLiteral("Edit2"))->setEditText(kLine);
    b.board->tblshedule->OpenWith(QStringLiteral("select * from tblshedule where pline = :x1 and yzh = 0"), {kLine});
    return b;
}

double flip(double& efficiency) {
    efficiency = efficiency == 80 ? 70 : 80;
    return efficiency;
}

void bareSchedule() {
    RescheduleBench& b = bench();
    qntest::QnRows::run(QStringLiteral("update tblshedule set ysjhl = :x1 where pline = :x2 and seq = 1"),
                        {flip(b.bareEfficiency), kBareLine});
    qntest::QnRows::run(QStringLiteral("execute procedure sp_calcschedule('', :x1)"), {kBareLine});
}

void boardReschedule() {
    RescheduleBench& b = bench();
    ClientDataSet& ds = *b.board->tblshedule;
    ds.Locate(QStringLiteral("seq"), 1);
    ds.Edit();
    ds.FieldByName(QStringLiteral("ysjhl"))->setValue(flip(b.efficiency));
    b.board->BitBtn1Click();
    if (ds.RecordCount() != kQns) qFatal("the board holds %d QNs", ds.RecordCount());
    if (b.board->rules->lastOutcome() != SaveOutcome::Updated) qFatal("the edited row was not written back");
}

void BM_RescheduleVsCalcSchedule(benchmark::State& state) {
    bench();
    RunAlternating(state, "Re-scheduling from the board / sp_calcschedule, 200 QNs", bareSchedule, boardReschedule);
    state.counters["qns"] = kQns;
}
BENCHMARK(BM_RescheduleVsCalcSchedule)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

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
