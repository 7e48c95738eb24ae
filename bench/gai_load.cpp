// The goal achievement index form's day load on the demo database, a day of
// plant SL in the 850 scheme:
//  - the rows, the nine footer queries and the 74 grid columns bound to them,
//    against a bare QSqlQuery walk of "select *" of the same rows (target <= 1.5);
//  - the day pair (sp_updlineshjs_lst_pline, sp_tbl_lineshjs_pline) with
//    nothing to change, against a bare walk of every ledger row of the QNs it
//    covers (target <= 3).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "achievement/achievementforms.h"
#include "achievement/gai/Tfrmachieving.h"
#include "achievement/gai/gai_sql.h"
#include "achievement/gai/gaigrid.h"
#include "app/gai/gaimode.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QSqlQuery>

namespace {

const QDate kDay = QDate::currentDate().addDays(-1);

Tfrmachieving* form()
{
    static Tfrmachieving* f = [] {
        auto* g = new Tfrmachieving;
        g->setFormStyle(FormStyle::Normal);
        g->resize(1400, 800);
        g->setMode(true);
        g->ComboBox1->setText(QStringLiteral("SL"));
        g->DateEdit1->setDate2(kDay);
        return g;
    }();
    return f;
}

void dayPair()
{
    const QString d = kDay.toString(Qt::ISODate);
    BenchRun(QStringLiteral("execute procedure sp_updlineshjs_lst_pline('%1', 'SL', '', '')").arg(d));
    BenchRun(QStringLiteral("execute procedure sp_tbl_lineshjs_pline(current_timestamp, 'SL', '', '%1', '')").arg(d));
}

void prepare()
{
    dayPair();
    const GaiSelection s = form()->selection();
    std::printf("rows of the day: %d; ledger rows of its QNs: %d\n",
                BenchCount(QStringLiteral("select count(*) from line_shjs a where a.flag='0' and a.dt1='%1' and "
                                          "a.flag6 is not null and a.tplant='SL' and a.mpsect_sp>0")
                               .arg(kDay.toString(Qt::ISODate))),
                BenchCount(QStringLiteral("select count(*) from sp_ledger_day_qns('%1', 'SL', '', '') q join line_shjs j "
                                          "on j.pline = q.pline and j.seq = q.seq")
                               .arg(kDay.toString(Qt::ISODate))));
    Q_UNUSED(s);
}

void BM_DayRowsFootersAndGridVsBareWalk(benchmark::State& state)
{
    Tfrmachieving* f = form();
    const GaiSelection s = f->selection();
    const SqlCriteria c = s.conditions();
    QVariantList values{s.asAt};
    values += c.values();
    const QString rows = gai_sql::sql("dayRows").arg(c.text());
    auto ours = [&] {
        f->Query1->OpenWith(rows, values);
        GaiGrid::fillFooters(*f->DBGridEh1, *f->Query3, s);
        for (int r = 0; r < f->Query1->RecordCount(); ++r)
            for (int col = 0; col < f->DBGridEh1->columnCount(); ++col) (void)f->DBGridEh1->cellText(r, col);
    };
    // the bare side prepares once and only re-executes
    QSqlQuery q(Databases::scheduling());
    q.setForwardOnly(true);
    q.prepare(QString(rows).replace(QRegularExpression(QStringLiteral(":x\\d+")), QStringLiteral("?")));
    for (const QVariant& v : values) q.addBindValue(v);
    auto bare = [&] {
        q.exec();
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i) (void)q.value(i);
    };
    RunAlternating(state, "GAI day rows, nine footers, 74 columns / bare select * walk", bare, ours);
}

void BM_DayPairNothingToChangeVsBareWalk(benchmark::State& state)
{
    const QString d = kDay.toString(Qt::ISODate);
    auto bare = [&] {
        BenchRows(QStringLiteral("select j.* from sp_ledger_day_qns('%1', 'SL', '', '') q join line_shjs j "
                                 "on j.pline = q.pline and j.seq = q.seq")
                      .arg(d));
    };
    RunAlternating(state, "GAI day pair with nothing to change / bare walk of the QNs' ledger rows", bare, dayPair);
}

BENCHMARK(BM_DayRowsFootersAndGridVsBareWalk)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_DayPairNothingToChangeVsBareWalk)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
