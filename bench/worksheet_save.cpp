// The weekly worksheet's save on a month of 300 projection rows: each row
// written under its row version with the month roll-up, in one unit of work
// (the worksheet's row code), against two bare prepared statements per row
// doing the same (the row update by key, and the roll-up update summing the
// month), prepared once, each run in a transaction of its own.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "capacity/worksheet/worksheetrow.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <vector>

namespace {

// Three consecutive rows share a customer, one for each flag6, so 300 rows make 100 customers,
// C000 to C099. The same constant fills %1 of the seeding loop in prepare().
constexpr int kRows = 300;
// Counts the calls of load(), so that each load gives sah a value different from the one written
// in the round before.
int round_ = 0;
std::vector<QVariantMap> loaded;

// Removes what an earlier run left for plant SL in 2031 and seeds month 3 again, so the row count
// and the totals do not depend on that run.
void prepare()
{
    BenchRun(QStringLiteral("delete from tbl_cap_oa_proj where tplant = 'SL' and yr = 2031"));
    BenchRun(QStringLiteral("delete from tbl_cap_oa_proj_all where tplant = 'SL' and yr = 2031"));
    // Integer division groups the rows: i = 7 gives customer C002 (7 / 3 = 2) and flag6 K (7 mod 3
    // = 1). Each row carries 400 pieces, 100 in each of w1 to w4.
    BenchRun(QStringLiteral(
        "execute block as declare i integer = 0; begin while (i < %1) do begin "
        "insert into tbl_cap_oa_proj (tplant, yr, m1, cust, flag6, grp, sel, mttl, w1, w2, w3, w4, w5, w6, wttl, "
        "wr1, wr2, wr3, wr4, wr5, wr6, bal, sah, sah0, sahp, eff, eff0, effp, cu1, cu2, upx, upxp, upx_a, "
        "wf1, wf2, wf3, wf4, wf5, wf6, woff, upd_no) values ('SL', 2031, 3, 'C' || lpad(:i / 3, 3, '0'), "
        "decode(mod(:i, 3), 0, 'B', 1, 'K', 'U'), 'A', 1, 400, 100, 100, 100, 100, 0, 0, 400, 25, 25, 25, 25, 0, 0, "
        "0, 0.5, 0.5, 5, 80, 80, 0, 0, 97, 10, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0); i = i + 1; end end")
                 .arg(kRows));
    // The roll-up in bare() is a plain update, so a total row has to exist for each flag6
    // beforehand; without it the update would touch nothing and raise no error.
    for (const char* p : {"B", "K", "U"})
        BenchRun(QStringLiteral("insert into tbl_cap_oa_proj_all (tplant, yr, flag6, m3, s3) values ('SL', 2031, '%1', 0, 0)")
                     .arg(QLatin1String(p)));
}

// The rows as the worksheet holds them, with their versions (untimed).
void load()
{
    // Both sides change the table, so the rows are read again before each of them. A save under a
    // version read before the last write would no longer match.
    ++round_;
    loaded.clear();
    QSqlQuery q(Databases::scheduling());
    if (!q.exec(QStringLiteral("select * from tbl_cap_oa_proj where tplant = 'SL' and yr = 2031 and m1 = 3 "
                               "order by cust, flag6")))
        qFatal("%s", qPrintable(q.lastError().text()));
    while (q.next()) {
        QVariantMap row;
        // The names are lowered because both sides look the values up by lower-case keys, and
        // QVariantMap keys are case-sensitive.
        for (int i = 0; i < q.record().count(); ++i)
            row.insert(q.record().fieldName(i).toLower(), q.value(i));
        // Replaces the sah just read: 0.501 after the first load, 0.502 after the second, so each
        // save carries a real change.
        row.insert(QStringLiteral("sah"), 0.5 + round_ * 0.001);
        loaded.push_back(row);
    }
}

// One dataset serves all the rows with KeepPrepared set. Any result other than Saved ends the
// process, so a refused row cannot pass as a fast one.
void ours()
{
    ClientDataSet exec(nullptr, QStringLiteral("Query2"));
    exec.KeepPrepared = true;
    for (const QVariantMap& row : loaded)
        if (worksheet::SaveProjRow(exec, row) != worksheet::RowSaveResult::Saved)
            qFatal("a row was not saved");
}

void bare()
{
    QSqlDatabase db = Databases::scheduling();
    const QString updText = QStringLiteral(
        "update tbl_cap_oa_proj set w1=?,w2=?,w3=?,w4=?,w5=?,w6=?,sah=?,eff=?,wr1=?,wr2=?,wr3=?,wr4=?,wr5=?,wr6=?,"
        "wttl=?,wf1=?,wf2=?,wf3=?,wf4=?,wf5=?,wf6=?,sahp=?,upx=?,upxp=?,upx_a=?,eff0=?,effp=?,cu1=?,cu2=?,sel=?,"
        "mttl=?,bal=? where tplant=? and yr=? and m1=? and cust=? and flag6=?");
    // For each seeded row s3 adds 400 * 0.5 * 1.05 = 210, so the 100 rows of one flag6 give m3 =
    // 40,000 and s3 = 21,000. The sum reads sah0, not the sah changed by load().
    const QString rollText = QStringLiteral(
        "update tbl_cap_oa_proj_all set m3=(select sum(w1+w2+w3+w4+w5+w6) from tbl_cap_oa_proj p where p.tplant=? "
        "and p.yr=? and p.m1=3 and p.flag6=?),s3=(select sum((w1+w2+w3+w4+w5+w6)*(sah0*(100.00+sahp)/100.00)) "
        "from tbl_cap_oa_proj p where p.tplant=? and p.yr=? and p.m1=3 and p.flag6=?) where tplant=? and yr=? "
        "and flag6=?");
    // The order must follow the set list of updText, because the values are bound by position:
    // these 32 take positions 0 to 31 and the five key columns 32 to 36.
    static const char* cols[] = {"w1",  "w2",   "w3",    "w4",   "w5",   "w6",  "sah", "eff", "wr1", "wr2", "wr3",
                                 "wr4", "wr5",  "wr6",   "wttl", "wf1",  "wf2", "wf3", "wf4", "wf5", "wf6", "sahp",
                                 "upx", "upxp", "upx_a", "eff0", "effp", "cu1", "cu2", "sel", "mttl", "bal"};
    // prepared once; each statement runs in the driver's own (auto-committed) transaction
    QSqlQuery upd(db), roll(db);
    upd.prepare(updText);
    roll.prepare(rollText);
    for (const QVariantMap& row : loaded) {
        int i = 0;
        for (const char* c : cols)
            upd.bindValue(i++, row.value(QLatin1String(c)));
        for (const char* c : {"tplant", "yr", "m1", "cust", "flag6"})
            upd.bindValue(i++, row.value(QLatin1String(c)));
        if (!upd.exec())
            qFatal("%s", qPrintable(upd.lastError().text()));
        const QVariant p = row.value(QStringLiteral("tplant")), y = row.value(QStringLiteral("yr")),
                       f = row.value(QStringLiteral("flag6"));
        // The plant, year and flag6 are needed three times, in the order of the placeholders: the
        // m3 sum, the s3 sum and the row to update.
        const QVariantList v{p, y, f, p, y, f, p, y, f};
        for (int k = 0; k < v.size(); ++k)
            roll.bindValue(k, v[k]);
        if (!roll.exec())
            qFatal("%s", qPrintable(roll.lastError().text()));
    }
}

void BM_WorksheetSaveVsBare(benchmark::State& state)
{
    // The bare side comes first and the worksheet's save second, each after its own load, so
    // neither starts from rows the other has changed since they were read.
    RunAlternatingAfterSetup(state, "Worksheet save with roll-up, 300 rows", load, bare, load, ours);
}

} // namespace

BENCHMARK(BM_WorksheetSaveVsBare)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
