// Making line days on the server: 100 lines x a year.
//  - set_calendar on an empty year against a bare execute block inserting the
//    same rows (factory-calendar look-up, shift sections and derived columns
//    written inline), alternating rounds, a fresh year per round;
//  - a second set_calendar over the same year against the first;
//  - setstandardcalendar against a bare update of the same rows and columns.
#include "bench/alternating.h"

#include <benchmark/benchmark.h>

#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "tests/common/testdb.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {
constexpr int kLines = 100;
// The next empty year of each side (their lines differ, so each side counts its own).
int bareYear = 2040;
int oursYear = 2040;
std::unique_ptr<TestDatabases> dbs;

void run(const QString& sql)
{
    QSqlQuery q(Databases::scheduling());
    if (!q.exec(sql))
        qFatal("%s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
}

void call(const QString& sql, const QVariantList& args)
{
    ClientDataSet q;
    q.ExecuteWith(sql, args);
}

int count(const QString& sql)
{
    QSqlQuery q(Databases::scheduling());
    if (!q.exec(sql) || !q.next())
        qFatal("%s", qPrintable(q.lastError().text()));
    return q.value(0).toInt();
}

// A copy of the test database whose only lines are 100 lines of plant BZ
// (our side), with 100 lines of plant BA in a table of the bare side's own,
// and BZ's and BA's factory calendar of the years the rounds use (Sunday RDF,
// Saturday 8 sections, other days 8 + 8 + 4).
void prepareDatabase()
{
    dbs = std::make_unique<TestDatabases>();
    dbs->activate();
    run("delete from week52");
    run("delete from tblline");
    run("create table bench_lines (pline varchar(10), tplant varchar(10), tshop varchar(10), lactive smallint, sftc varchar(10))");
    for (int i = 1; i <= kLines; ++i)
        for (const char* t : {"tblline", "bench_lines"}) {
            const QString p = QLatin1String(t) == QLatin1String("tblline") ? QStringLiteral("BZ") : QStringLiteral("BA");
            run(QStringLiteral("insert into %1(pline,tplant,tshop,lactive,sftc) values('%2%3','%2','%2W%4',1,'D1')")
                    .arg(QLatin1String(t), p)
                    .arg(i, 3, 10, QLatin1Char('0'))
                    .arg(i % 4));
        }
    run("execute block as declare d date; begin d = date '2040-01-01'; while (d <= date '2069-12-31') do begin "
        "insert into tplant_wk52(tplant,opt_c,date1,wkno,wday,sectt,sectt1,sectc,osect,secto) "
        "select p, 1, :d, (extract(yearday from :d) + 1 + extract(weekday from cast(extract(year from :d) || '-01-01' as date)) + 6) / 7, "
        "case extract(weekday from :d) when 0 then 'RDF' else 'WD' end, "
        "case extract(weekday from :d) when 0 then 0 else 8 end, case extract(weekday from :d) when 0 then 0 when 6 then 0 else 8 end, "
        "case extract(weekday from :d) when 0 then 0 when 6 then 0 else 4 end, 0, "
        "case extract(weekday from :d) when 0 then 0 when 6 then 8 else 20 end "
        "from (select 'BZ' p from rdb$database union all select 'BA' from rdb$database); d = d + 1; end end");
}

QDate jan1(int y) { return QDate(y, 1, 1); }
QDate dec31(int y) { return QDate(y, 12, 31); }

// The bare side: the same rows of plant BA, made inline.
void bareInsert(int y)
{
    run(QStringLiteral(
        "execute block as "
        "declare d date; declare pline varchar(10); declare tplant varchar(10); declare tshop varchar(10); "
        "declare sftc varchar(10); declare fw varchar(5); declare wk integer; declare wday varchar(3); "
        "declare a double precision; declare b double precision; declare c double precision; declare e double precision; "
        "begin "
        "for select pline, tplant, tshop, sftc from bench_lines where lactive = 1 into :pline, :tplant, :tshop, :sftc do "
        "begin d = date '%1'; "
        "while (d <= date '%2') do begin "
        "fw = null; wk = null; a = 0; b = 0; c = 0; e = 0; "
        "select wday, wkno, sectt, sectt1, sectc, osect from tplant_wk52 where tplant = :tplant and opt_c = 1 and date1 = :d "
        "into :fw, :wk, :a, :b, :c, :e; "
        "wday = case when fw starting with 'RD' then 'S' when fw = 'H' then 'H' else 'W' end; "
        "insert into week52(line, date1, wkno, tplant, tshop, lactive, sftc, shft, wday, "
        "sectt, sectt1, sectc, osect, esect, secto, csect, ttl, lsect, flag, ocu, dcu, workert, workerc, diff1, diff2, "
        "def_tg, def_ky, arr_tg, arr_ky, arr_cst, arr_cu, def_td, arr_td, cur_td, "
        "cur_khe, arr_khe, def_khe, arr_2he, emarks, lmemo, a2, b2, c2, d2, e2, f2, g2, h2, zsect, asect, rsect, "
        "def_kh1, def_kh2, def_kh3, def_lk, def_cl, arr_kh1, arr_kh2, arr_kh3, arr_lk, arr_cl, arr_m2, arr_2h, cur_kh3, cur_cl, cur_m2) "
        "values(:pline, :d, :wk, :tplant, :tshop, 1, :sftc, 'D', :wday, "
        ":a, :b, :c, :e, 0, :a + :b + :c, :a + :b + :c + :e, :a + :b + :c + :e, 0, '', 0, 0, 0, 0, null, null, "
        ":a + :b + :c, :a + :b + :c, :a + :b + :c + :e, :a + :b + :c, 0, 0, 0, 0, 0, "
        "'', '', '', '', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
        "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); "
        "d = d + 1; end end end")
            .arg(jan1(y).toString("yyyy-MM-dd"), dec31(y).toString("yyyy-MM-dd")));
}

// Our side: set_calendar for every line (the 100 lines of plant BZ).
void setCalendarBz(int y)
{
    call("execute procedure set_calendar('',:x1,:x2)", {jan1(y), dec31(y)});
}

void BM_SetCalendarVsBareInsert(benchmark::State& state)
{
    RunAlternating(
        state, "set_calendar on an empty year / bare insert block, 100 lines x a year",
        [&] { bareInsert(bareYear++); },
        [&] { setCalendarBz(oursYear++); });
    if (count(QStringLiteral("select count(*) from week52 where tplant='BZ' and date1>='%1-01-01' and date1<='%1-12-31'")
                  .arg(oursYear - 1)) != kLines * jan1(oursYear - 1).daysTo(dec31(oursYear - 1)) + kLines)
        state.SkipWithError("wrong row count");
}

// Second run over the same year against the first (not alternating: the
// second needs the first).
void BM_SecondRun(benchmark::State& state)
{
    std::vector<double> ratios;
    for (auto _ : state) {
        const int y = oursYear++;
        const BenchTimes first = BenchTimed([&] { setCalendarBz(y); });
        const BenchTimes second = BenchTimed([&] { setCalendarBz(y); });
        ratios.push_back(second.wall / first.wall);
    }
    const double mn = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_min"] = mn;
    state.counters["ratio_median"] = BenchMedian(ratios);
    std::printf("set_calendar second run / first run over %zu rounds: min %.3f, median %.3f\n", ratios.size(), mn,
                BenchMedian(ratios));
    std::fflush(stdout);
}

void BM_StandardCalendarVsBareUpdate(benchmark::State& state)
{
    const int y = 2039;
    setCalendarBz(y);
    const QString from = jan1(y).toString("yyyy-MM-dd"), to = dec31(y).toString("yyyy-MM-dd");
    RunAlternating(
        state, "setstandardcalendar / bare update of the same rows, 100 lines x a year",
        [&] {
            run(QStringLiteral(
                    "update week52 set wkno = wkno, wday = wday, shft = 'D', sftc = sftc, sectt = sectt, sectt1 = sectt1, "
                    "sectc = sectc, osect = osect, secto = sectt + sectt1 + sectc, lsect = 0, csect = sectt + sectt1 + sectc + osect, "
                    "ttl = sectt + sectt1 + sectc + osect, flag = '', ocu = 0, dcu = 0, workert = 0, diff1 = null, diff2 = null, "
                    "def_tg = sectt + sectt1 + sectc, def_ky = sectt + sectt1 + sectc, arr_tg = sectt + sectt1 + sectc + osect, "
                    "arr_ky = sectt + sectt1 + sectc, def_td = 0, arr_td = 0, cur_td = 0, cur_khe = '', arr_khe = '', "
                    "def_khe = '', arr_2he = '', arr_cu = 0 where tplant = 'BZ' and date1 >= '%1' and date1 <= '%2'")
                    .arg(from, to));
        },
        [&] { call("execute procedure setstandardcalendar(:x1,:x2)", {jan1(y), dec31(y)}); });
}

BENCHMARK(BM_SetCalendarVsBareInsert)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_SecondRun)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_StandardCalendarVsBareUpdate)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    prepareDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dbs.reset();
    return 0;
}
