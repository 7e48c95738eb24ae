// The current line calendar's print by line with the QNs of each day: 50
// lines x 31 days (two QNs a working day) to PDF, the QN split and the band
// queries included, against the grouped report of bench/report_grouped in
// the same run (pages per second of both, alternating rounds); and the QN
// split of a plant-month (sp_gen_dailyqn_1 + sp_gen_dailyqn) against a bare
// insert-select of the same rows.
#include "bench/alternating.h"
#include "bench/grouped_report.h"

#include "app/appforms.h"
#include "app/session/session.h"
#include "masterdata/linecalendar/Tfrmcurrcal.h"
#include "masterdata/masterdataforms.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "tests/common/testdb.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
constexpr int kLines = 50;
// January 2031 starts on a Wednesday and has 23 weekdays and 8 weekend days, which sets how many
// QN rows fillPlant() makes.
const QDate kFrom(2031, 1, 1), kTo(2031, 1, 31);

// Reports the statement along with the error, since several long ones run in a row, and stops
// there so no benchmark meets a half-filled plant.
void run(const QString& sql)
{
    QSqlQuery q(Databases::scheduling());
    if (!q.exec(sql))
        qFatal("%s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
}

// 50 lines of plant BZ in two workshops; their January days (weekdays
// working, 21 sections, optimum 22, bottom line 20, net 19.95); two QNs on
// every working day, the second with a loss.
void fillPlant()
{
    // The numbers are padded to three digits, B001 to B050, so that they sort as text in line
    // order. Odd lines go to BZ1 and even ones to BZ2, 25 each.
    ClientDataSet x;
    for (int i = 1; i <= kLines; ++i)
        x.ExecuteWith(QStringLiteral("insert into tblline(pline,tplant,tshop,lactive,sftc) values(:x1,'BZ',:x2,1,'D1')"),
                      {QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0')), i % 2 ? QStringLiteral("BZ1") : QStringLiteral("BZ2")});
    // Comes after the lines and before the updates, which change calendar rows and do not insert
    // them.
    x.ExecuteWith(QStringLiteral("execute procedure set_calendar('',:x1,:x2)"), {kFrom, kTo});
    // Firebird counts weekdays from 0 for Sunday to 6 for Saturday. The next statement tests wday,
    // so this one has to run first.
    run("update week52 set wday=case when extract(weekday from date1) in (0,6) then 'S' else 'W' end where tplant='BZ'");
    // The parts add up to the day's total: 10 + 10 + 1 = 21 sections. The optimum and the bottom
    // line have no else branch, so they are null on weekends, where the other columns are 0.
    run("update week52 set sectt=case when wday='W' then 10 else 0 end,sectt1=case when wday='W' then 10 else 0 end,"
        "sectc=case when wday='W' then 1 else 0 end,osect=0,csect=case when wday='W' then 21 else 0 end,"
        "ttl=case when wday='W' then 19.95 else 0 end,ottl=case when wday='W' then 22 end,"
        "workero=case when wday='W' then 20 end where tplant='BZ'");
    // The counter n rises with each working day of each line, so dseq is not repeated within a QN.
    // The two QNs share the day as 14 + 7 = 21 sections, matching the calendar, and the 0.5 loss
    // goes to QN 2.
    run("execute block as declare l varchar(10); declare d date; declare n integer = 0; begin "
        "for select line, date1 from week52 where tplant='BZ' and wday='W' into :l, :d do begin n = n + 1; "
        "insert into line_shjs(pline,seq,dseq,flag,dt1,date1,psect,csect_sp) values(:l,1,:n,'0',:d,:d,14,14); "
        "insert into line_shjs(pline,seq,dseq,flag,dt1,date1,psect,csect_sp) values(:l,2,:n,'0',:d,:d,7,7); "
        "insert into qn_calendar(pline,seq,dt1,lsect,flag) values(:l,2,:d,0.5,'2a(0.5)'); end end");
}

void BM_CurrentDetailPagesAgainstGrouped(benchmark::State& state)
{
    QTemporaryDir tmp;
    // Sends the form's print output to a folder that has to exist before the first print, hence
    // the mkpath.
    Report::setRedirectFolder(tmp.filePath("out"));
    QDir().mkpath(tmp.filePath("out"));
    Tfrmcurrcal* f = OpenForm(frmcurrcal, {FormOwner::None, ShowAs::None});
    // Plant and dates are set before the button's handler is called, so that it finds them in
    // place. This step stays outside the timed rounds.
    f->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("BZ"));
    f->findChild<DateEdit*>(QStringLiteral("DateEdit1"))->setDate2(kFrom);
    f->findChild<DateEdit*>(QStringLiteral("DateEdit2"))->setDate2(kTo);
    f->SpeedButton2Click();

    // The pipeline is declared before the report that reads from it and so outlives it.
    MemoryPipeline pipe(nullptr, "ppDBPipeline1");
    FillGroupedPipeline(pipe, 200);
    Report grouped(nullptr, "ppReport1");
    BuildGroupedReport(grouped, &pipe);

    std::vector<double> ratios, barePps, oursPps;
    int barePages = 0, oursPages = 0;
    // An iteration covers both prints, so the time the library shows is their sum; the comparison
    // is in the counters.
    for (auto _ : state) {
        auto bare = [&] {
            grouped.PrintToPdf(tmp.filePath("grouped.pdf"));
            barePages = grouped.PageCount();
        };
        auto ours = [&] {
            f->pre_byline_dtl();
            oursPages = f->ppReport2->PageCount();
        };
        BenchTimes b, o;
        // The side that goes first changes with each round: the grouped report in round one, ours
        // in round two. Warm caches then do not favour the same side throughout.
        if (ratios.size() % 2 == 0) {
            b = BenchTimed(bare);
            o = BenchTimed(ours);
        } else {
            o = BenchTimed(ours);
            b = BenchTimed(bare);
        }
        // Deletes the round's output outside the timed calls, then empties the list so the next
        // round does not go through the same names again.
        for (const QString& file : Report::redirectedFiles())
            QFile::remove(file);
        Report::clearRedirectedFiles();
        // Wall times are in milliseconds, so 40 pages in 500 ms give 80 pages a second.
        barePps.push_back(barePages / b.wall * 1000);
        oursPps.push_back(oursPages / o.wall * 1000);
        // Above 1 means our print makes more pages a second than the grouped report of the same
        // round.
        ratios.push_back(oursPps.back() / barePps.back());
    }
    // The slowest round by comparison. It needs at least one round, as the minimum of an empty
    // list cannot be read.
    const double minRatio = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_min"] = minRatio;
    state.counters["ratio_median"] = BenchMedian(ratios);
    state.counters["pages"] = oursPages;
    std::printf("Current calendar by line with QNs (%d lines x 31 days, %d pages) / grouped report (%d pages), "
                "pages per second over %zu alternating rounds:\n"
                "  ratio min %.2f, median %.2f (median pages/s: ours %.0f, grouped %.0f)\n",
                kLines, oursPages, barePages, ratios.size(), minRatio, BenchMedian(ratios), BenchMedian(oursPps),
                BenchMedian(barePps));
    std::fflush(stdout);
    // Taken back before tmp deletes the folder, so later prints are not sent to a path that is
    // gone.
    Report::setRedirectFolder(QString());
    f->Close();
}
BENCHMARK(BM_CurrentDetailPagesAgainstGrouped)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

void BM_QnSplitAgainstInsertSelect(benchmark::State& state)
{
    // Both sides write to week52_tmp_1; the different hours, 8:00 and 9:00, keep their rows apart
    // and let them be counted separately.
    const QDateTime ourStamp(QDate(2031, 2, 1), QTime(8, 0)), bareStamp(QDate(2031, 2, 1), QTime(9, 0));
    ClientDataSet x;
    int rows = 0;
    auto bare = [&] {
        // Removes the rows of the previous round, which would otherwise pile up under the same
        // stamp and spoil the row comparison at the end.
        x.ExecuteWith(QStringLiteral("delete from week52_tmp_1 where tm=:x1"), {bareStamp});
        // The left join does the split: a working day with QNs 1 and 2 gives two rows, and a
        // weekend day without a QN gives one with secto 0. The distinct keeps several ledger rows
        // of one QN and day from multiplying the calendar row.
        x.ExecuteWith(QStringLiteral(
                          "insert into week52_tmp_1 (tm,line,date1,secto,shft,tplant,tshop,wkno,wday,ottl,workero,csect,"
                          "sectt,sectt1,sectc,osect,ttl,workerc,flag,lsect,zsect,asect,rsect,esect,ocu,workert,dcu,emarks) "
                          "select :x1,w.line,w.date1,coalesce(q.seq,0),w.shft,w.tplant,w.tshop,w.wkno,w.wday,w.ottl,w.workero,"
                          "w.csect,w.sectt,w.sectt1,w.sectc,w.osect,w.ttl,w.workerc,w.flag,w.lsect,w.zsect,w.asect,w.rsect,"
                          "w.esect,w.ocu,w.workert,w.dcu,w.emarks from week52 w left join "
                          "(select distinct pline,dt1,seq from line_shjs where flag='0') q on q.pline=w.line and q.dt1=w.date1 "
                          "where w.tplant=:x2 and w.date1>=:x3 and w.date1<=:x4 and w.tshop>'' and w.lactive=1"),
                      {bareStamp, QStringLiteral("BZ"), kFrom, kTo});
    };
    auto ours = [&] {
        // The order matters: the second procedure receives nothing but the stamp, so the plant and
        // the dates reach it through the first call.
        x.ExecuteWith(QStringLiteral("execute procedure sp_gen_dailyqn_1(:x1,:x2,:x3,:x4,:x5,:x6)"),
                      {ourStamp, kFrom, kTo, QStringLiteral("BZ"), QString(), QString()});
        x.ExecuteWith(QStringLiteral("execute procedure sp_gen_dailyqn(:x1)"), {ourStamp});
    };
    RunAlternating(state, "QN split of a plant-month (sp_gen_dailyqn_1 + sp_gen_dailyqn) / bare insert-select", bare, ours);
    QSqlQuery q(Databases::scheduling());
    // rdb$database has a single row, so both counts arrive together. The markers are positional:
    // our stamp is bound first and the baseline's second.
    q.prepare("select (select count(*) from week52_tmp_1 where tm=?), (select count(*) from week52_tmp_1 where tm=?) "
              "from rdb$database");
    q.addBindValue(ourStamp);
    q.addBindValue(bareStamp);
    if (q.exec() && q.next()) {
        rows = q.value(0).toInt();
        // A time ratio says little if the sides did different amounts of work, so unequal counts
        // turn the result into an error. The counts are compared, not the contents.
        if (rows != q.value(1).toInt())
            state.SkipWithError("the two sides made different rows");
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_QnSplitAgainstInsertSelect)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the QApplication, which picks its platform when constructed. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Activated before the forms are registered and the plant is filled, since fillPlant() already
    // writes through the connection.
    TestDatabases dbs;
    dbs.activate();
    registerAppForms();
    registerMasterdataForms();
    CurrentSession().userId = QStringLiteral("ADMIN");
    fillPlant();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closes the connections while dbs still exists; it is destroyed on return.
    Databases::closeAll();
    return 0;
}
