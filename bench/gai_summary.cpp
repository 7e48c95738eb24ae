// The GAI periodic summary on the demo database: a monthly CN run over the
// last 90 ledger days (the maker copy of the live rows replaced, the maker
// procedure called, its rows read into a client dataset) against a bare
// QSqlQuery walk of the same live rows plus their bare insert into the maker
// copy in one transaction (target <= 3).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "achievement/gaisummary/gaisum_sql.h"
#include "achievement/gaisummary/gaisumcopy.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Copies a window of ledger rows from the scheduling database to the maker's connection in two
// ways and times them against each other. The window ends on the newest matching ledger day, which
// is looked up once and then kept, so all rounds cover the same days. Both sides replace the
// window's rows, so a round doesn't add to what the last one left. The measured side goes on to
// run the monthly query on the same connection and reads its result through.
QDate lastDay()
{
    static const QDate d = [] {
        QSqlQuery q(Databases::scheduling());
        q.exec(QStringLiteral("select max(dt1) from line_shjs where flag='0' and tplant in ('SL','GG','RX') and csect_sp>0"));
        return q.next() ? q.value(0).toDate() : QDate::currentDate();
    }();
    return d;
}

// Both ends are included in the queries, so 89 days back makes 90 days: 2027-03-31 gives
// 2027-01-01.
QDate firstDay() { return lastDay().addDays(-89); }

AdoConnection* maker()
{
    // Created on first use, made the default connection and kept until the process ends.
    static AdoConnection* c = [] {
        auto* a = new AdoConnection(nullptr, QStringLiteral("ADOConnection1"));
        AdoConnection::setDefaultConnection(a);
        return a;
    }();
    return c;
}

// The 18 columns stand in the same order as in the insert further down, which binds them by
// position; change both lists and the loop bound together. The coalesce keeps rows with a null
// tshop, which a plain <> would drop because comparing null is never true.
const QString kLive = QStringLiteral(
    "select tplant,tshop,pline,seq,dseq,dt1,j_no,csect_sp,psect,prj1_sp,aqty_sp,awf,mwfsc,alrs,mwfbn,eff1,eff2_sp,eff3_sp "
    "from line_shjs where flag='0' and csect_sp>0 and coalesce(tshop,'')<>'SC1' and dt1>=? and dt1<=? "
    "and tplant in ('SL','GG','RX')");

void prepare()
{
    maker();
    std::printf("CN %s to %s: %d live rows\n", qPrintable(firstDay().toString(Qt::ISODate)),
                qPrintable(lastDay().toString(Qt::ISODate)),
                BenchCount(QStringLiteral("select count(*) from line_shjs where flag='0' and csect_sp>0 and "
                                          "coalesce(tshop,'')<>'SC1' and tplant in ('SL','GG','RX') and dt1>='%1' and dt1<='%2'")
                               .arg(firstDay().toString(Qt::ISODate), lastDay().toString(Qt::ISODate))));
}

void BM_MonthlyRunVsBareCopy(benchmark::State& state)
{
    AdoConnection* conn = maker();
    conn->Open();
    QSqlDatabase mk = conn->database();
    QSqlQuery walk(Databases::scheduling());
    walk.setForwardOnly(true);
    // Prepared once outside the rounds, while the delete and the insert are prepared again in
    // each.
    walk.prepare(kLive);
    auto bare = [&] {
        // The delete and the inserts share one transaction, so there is one commit for the whole
        // window and not one per row.
        mk.transaction();
        QSqlQuery drop(mk), insert(mk);
        drop.prepare(QStringLiteral("delete from tbl_merovan_gai_src where dt1>=? and dt1<=?"));
        drop.bindValue(0, firstDay());
        drop.bindValue(1, lastDay());
        drop.exec();
        insert.prepare(QStringLiteral("insert into tbl_merovan_gai_src (tplant,tshop,pline,seq,dseq,dt1,j_no,csect_sp,psect,"
                                      "prj1_sp,aqty_sp,awf,mwfsc,alrs,mwfbn,eff1,eff2_sp,eff3_sp) "
                                      "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        walk.bindValue(0, firstDay());
        walk.bindValue(1, lastDay());
        walk.exec();
        while (walk.next()) {
            for (int i = 0; i < 18; ++i) insert.bindValue(i, walk.value(i));
            insert.exec();
        }
        mk.commit();
    };
    AdoQuery run;
    run.setConnection(conn);
    auto ours = [&] {
        // The copy has to be replaced first, as the monthly run works from it.
        ReplaceMakerGaiCopy(QStringLiteral("CN"), firstDay(), lastDay(), conn);
        run.OpenWith(gaisum_sql::sql("monthly"), {QStringLiteral("CN"), firstDay(), lastDay(), QDateTime::currentDateTime()});
        // Reads each field of each row, so that fetching the values is timed too, as it is in the
        // bare walk.
        for (run.First(); !run.Eof(); run.Next())
            for (int i = 0; i < run.FieldCount(); ++i) (void)run.Fields(i)->Value();
        run.Close();
    };
    RunAlternating(state, "GAI summary monthly CN run over 90 days / bare walk and insert of the copied rows", bare, ours);
}

BENCHMARK(BM_MonthlyRunVsBareCopy)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
