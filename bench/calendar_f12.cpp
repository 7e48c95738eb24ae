// Factory calendar F12 ("Modify Calendar": the weekly subtotals procedure and
// the reload of the form) on 10 plants x 8 options x 3 years, against a bare
// grouped select of the same weekly sums. Each F12 round first changes one
// day of every plant and option, so the procedure has weeks to rewrite.
#include "bench/alternating.h"

#include "app/appforms.h"
#include "app/session/session.h"
#include "masterdata/calendar/Tfrmftycalendar.h"
#include "masterdata/masterdataforms.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "tests/common/testdb.h"

#include <QApplication>
#include <QComboBox>
#include <QSqlError>
#include <QSqlQuery>

namespace {
constexpr int kPlants = 10, kOptions = 8, kFirstYear = 2030, kYears = 3;

void fillCalendars()
{
    QSqlDatabase db = Databases::scheduling();
    QSqlQuery q(db);
    if (!q.exec("delete from tplant_wk52"))
        qFatal("%s", qPrintable(q.lastError().text()));
    ClientDataSet x;
    for (int p = 0; p < kPlants; ++p) {
        const QString plant = QStringLiteral("P%1").arg(p);
        x.ExecuteWith(QStringLiteral("insert into tbl_shift (seq, tplant, sftc, tt01, tt02, tt03) values (:x1, :x2, 'B1', 4, 4, 2)"),
                      {1000 + p, plant});
        for (int y = kFirstYear; y < kFirstYear + kYears; ++y)
            for (int o = 1; o <= kOptions; ++o)
                x.ExecuteWith(QStringLiteral("execute procedure sp_gen_tplant_wk52(:x1,:x2,:x3)"), {plant, o, y});
    }
    x.ExecuteWith(QStringLiteral("execute procedure sp_updwk52_ttl"));
    // Changes the overtime of one day of every plant and option, by key.
    QString err;
    if (!fbExecuteOwnTransaction(db,
            "create or alter procedure bench_touch (d date) as declare p integer = 0; declare o integer; begin "
            "while (p < 10) do begin o = 1; while (o <= 8) do begin "
            "update tplant_wk52 set sectc = mod(coalesce(sectc, 0) + 1, 5), "
            "secto = coalesce(sectt, 0) + coalesce(sectt1, 0) + mod(coalesce(sectc, 0) + 1, 5) + coalesce(osect, 0) "
            "where tplant = 'P' || :p and opt_c = :o and date1 = :d; o = o + 1; end p = p + 1; end end",
            &err))
        qFatal("%s", qPrintable(err));
}

void BM_F12AgainstGroupedSelect(benchmark::State& state)
{
    Tfrmftycalendar* f = OpenForm(frmftycalendar, {FormOwner::None, ShowAs::None});
    f->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("P0"));
    ClientDataSet change;
    int round = 0;
    int groups = 0;
    auto bare = [&] {
        QSqlQuery q(Databases::scheduling());
        q.setForwardOnly(true);
        if (!q.exec("select tplant, opt_c, extract(year from date1), wkno, sum(secto) from tplant_wk52 "
                    "group by tplant, opt_c, extract(year from date1), wkno"))
            qFatal("%s", qPrintable(q.lastError().text()));
        groups = 0;
        while (q.next())
            ++groups;
    };
    auto ours = [&] {
        // One day of every plant and option gets other overtime: 80 weeks to rewrite.
        const QDate d = QDate(kFirstYear + round % kYears, 1 + round % 12, 10 + round % 7);
        change.ExecuteWith(QStringLiteral("execute procedure bench_touch(:x1)"), {d});
        ++round;
        f->ModifyCalendar1Click();
    };
    RunAlternating(state, "F12 weekly subtotals (10 plants x 8 options x 3 years) / bare grouped select", bare, ours);
    state.counters["weeks"] = groups;
    state.counters["rows_loaded"] = f->Query1->RecordCount();
    f->Close();
}
BENCHMARK(BM_F12AgainstGroupedSelect)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    return RunBenchMain(argc, argv, [] {
        registerAppForms();
        registerMasterdataForms();
        CurrentSession().userId = QStringLiteral("ADMIN");
        fillCalendars();
    });
}
