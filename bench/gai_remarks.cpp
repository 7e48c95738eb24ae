// The GAI remarks of a QN-day on the demo database, an 850 day of plant SL:
//  - opening the remarks form on the day (ledger row, CU loss, checklist and
//    its 70 controls, the cause rows in the grid) against a bare QSqlQuery
//    walk of the day's checklist and cause rows (target <= 3);
//  - a save (checklist, cause row, ledger row with its totals, remarks text
//    in one unit) against a bare execute block of the four updates (target <= 3).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "achievement/gai/Tfrmgai_notepad_chn.h"
#include "platform/data/clientdataset.h"

#include <QDate>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

struct Day {
    QString line;
    int seq = 0;
    QDate dt1;
};

Day demoDay()
{
    static const Day d = [] {
        QSqlQuery q(Databases::scheduling());
        q.exec(QStringLiteral("select first 1 pline, seq, dt1 from line_shjs where flag='0' and tplant='SL' and "
                              "csect_sp>0 and marks_sp>'' order by dt1 desc, pline, seq"));
        Day r;
        if (q.next()) r = {q.value(0).toString(), q.value(1).toInt(), q.value(2).toDate()};
        return r;
    }();
    return d;
}

Tfrmgai_notepad_chn* form()
{
    static Tfrmgai_notepad_chn* f = [] {
        auto* g = new Tfrmgai_notepad_chn;
        g->Label41->setText(QStringLiteral("ZKTD"));
        g->lbl850->setText(QStringLiteral("SPE"));
        g->setProperty("line", demoDay().line);
        g->setProperty("seq", demoDay().seq);
        g->setProperty("day", demoDay().dt1);
        g->resize(1000, 640);
        return g;
    }();
    return f;
}

QString dayCondition()
{
    return QStringLiteral("pline='%1' and seq=%2 and dt1='%3'")
        .arg(demoDay().line)
        .arg(demoDay().seq)
        .arg(demoDay().dt1.toString(Qt::ISODate));
}

void prepare()
{
    std::printf("day %s/%d %s: %d cause rows\n", qPrintable(demoDay().line), demoDay().seq,
                qPrintable(demoDay().dt1.toString(Qt::ISODate)),
                BenchCount(QStringLiteral("select count(*) from line_shjs_remarks_new1 where %1 and spe='SPE'").arg(dayCondition())));
}

void BM_OpeningVsBareWalk(benchmark::State& state)
{
    Tfrmgai_notepad_chn* f = form();
    QSqlQuery q1(Databases::scheduling()), q2(Databases::scheduling());
    for (QSqlQuery* q : {&q1, &q2}) q->setForwardOnly(true);
    q1.prepare(QStringLiteral("select * from line_shjs_remarks1_sp where %1").arg(dayCondition()));
    q2.prepare(QStringLiteral("select * from line_shjs_remarks_new1 where %1 and spe='SPE'").arg(dayCondition()));
    auto bare = [&] {
        for (QSqlQuery* q : {&q1, &q2}) {
            q->exec();
            while (q->next())
                for (int i = 0; i < q->record().count(); ++i) (void)q->value(i);
        }
    };
    auto ours = [&] { f->load(); };
    RunAlternating(state, "GAI remarks opening / bare walk of the day's 32 rows", bare, ours);
}

void BM_SaveVsBareBlock(benchmark::State& state)
{
    Tfrmgai_notepad_chn* f = form();
    f->load();
    const QString cond = dayCondition();
    const QString block =
        QStringLiteral("execute block as begin "
                       "update line_shjs_remarks1_sp set b02=b02, dt01=dt01 where %1; "
                       "update line_shjs_remarks_new1 set chk=chk, rs=rs where %1 and spe='SPE' and rseq=15; "
                       "update line_shjs set muser=muser where %1 and flag='0'; "
                       "update line_shjs set marks_sp=marks_sp where %1; end")
            .arg(cond);
    auto bare = [&] { BenchRun(block); };
    auto ours = [&] { f->BitBtn1Click(); };
    RunAlternating(state, "GAI remarks save / bare execute block of the four updates", bare, ours);
}

BENCHMARK(BM_OpeningVsBareWalk)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_SaveVsBareBlock)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
