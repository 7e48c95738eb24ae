// Region sums on the demo database: sp_cap_balsum_new_new for GROUP (SL, FJ
// and KB, every catalogue element over twelve months of a sheet that is never
// rebuilt) against a bare execute block reading the member rows and inserting
// as many region rows (target <= 3). And the simulation's budget view of SL
// with its month headings and cell references against the same statements
// run bare (target <= 2).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "app/capacity/capacityopen.h"
#include "capacity/capacityforms.h"
#include "capacity/simulation/Tfrmnewcap_ftysimulation.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/namemap.h"
#include "platform/ui/dbcontrols.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The year belongs to this benchmark: prepare() deletes the element rows of every plant in it
// before making its own.
const int kYear = QDate::currentDate().year() + 9;

// Run ahead of each side, so that both insert their region rows into a year that has none.
void clearRegion()
{
    BenchRun(QStringLiteral("delete from tbl_cap_ftyelements_slfj where yr = %1").arg(kYear));
    // The result is not used. Reading the whole table lets Firebird clear away the deleted row
    // versions here, before the measured statement starts.
    BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements_slfj"));
}

void regionSum()
{
    BenchRun(QStringLiteral("execute procedure sp_cap_balsum_new_new(%1, -666, -666, -666, 1, 12)").arg(kYear));
}

void bareSum()
{
    // Each element's three member rows become one region row. The variables e and s hold seq1 and
    // seq2, so the twelve month sums go to a to d, g to l, n and o. Members with m1 of 1, 2 and 3
    // give 6. ttl takes the first two months and ttl1 the third, so these rows stand for the cost
    // of writing and not for year totals.
    BenchRun(QStringLiteral(
                 "execute block as declare e integer; declare s integer; declare a double precision; "
                 "declare b double precision; declare c double precision; declare d double precision; "
                 "declare g double precision; declare h double precision; declare i double precision; "
                 "declare j double precision; declare k double precision; declare l double precision; "
                 "declare n double precision; declare o double precision; begin "
                 "for select seq1, max(seq2), sum(m1), sum(m2), sum(m3), sum(m4), sum(m5), sum(m6), sum(m7), sum(m8), "
                 "sum(m9), sum(m10), sum(m11), sum(m12) from tbl_cap_ftyelements where tplant in ('SL', 'FJ', 'KB') "
                 "and yr = %1 and seq = -666 group by seq1 "
                 "into :e, :s, :a, :b, :c, :d, :g, :h, :i, :j, :k, :l, :n, :o do "
                 "insert into tbl_cap_ftyelements_slfj (tplant, yr, seq, seq1, seq2, m1, m2, m3, m4, m5, m6, m7, m8, "
                 "m9, m10, m11, m12, ttl, ttl1) values ('SL+FJ+KB', %1, -666, :e, :s, :a, :b, :c, :d, :g, :h, :i, :j, "
                 ":k, :l, :n, :o, :a + :b, :c); end")
                 .arg(kYear));
}

void prepare()
{
    BenchRun(QStringLiteral("delete from tbl_cap_ftyelements where yr = %1").arg(kYear));
    // One row for each element and plant. The counter q runs on through both loops, so the rows
    // differ: row 5 holds 5 in m1 and 16 in m12. The seq of -666 is the one both sums and the
    // budget view ask for.
    BenchRun(QStringLiteral(
                 "execute block as declare p varchar(10); declare e integer; declare q integer = 0; begin "
                 "for select seq1 from tbl_cap_element into :e do "
                 "for select trim(x) from (select 'SL' x from rdb$database union all select 'FJ' from rdb$database "
                 "union all select 'KB' from rdb$database) into :p do begin q = q + 1; "
                 "insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, sdesc, m1, m2, m3, m4, m5, m6, m7, m8, m9, "
                 "m10, m11, m12) values (:p, %1, -666, :e, 'CP - Budget', :q, :q + 1, :q + 2, :q + 3, :q + 4, :q + 5, "
                 ":q + 6, :q + 7, :q + 8, :q + 9, :q + 10, :q + 11); end end")
                 .arg(kYear));
    // Twelve calendar rows with option 1, one a month. bareView() makes one description look-up
    // for each, and the matching clause lets a second preparation update them in place.
    for (int m = 1; m <= 12; ++m)
        BenchRun(QStringLiteral("update or insert into tbl_cap_optc_new (tplant, yr, m1, seq, opt_c) values ('SL', %1, %2, 999, 1) "
                                "matching (tplant, yr, m1, seq)")
                     .arg(kYear)
                     .arg(m));
    BenchRun(QStringLiteral("update or insert into tbl_cap_sb (tplant, yr, sb1, sb2, sb3) values ('SL', %1, 'Cfm-003', "
                            "'Chn-004', 'Setup') matching (tplant, yr)").arg(kYear));
    // Has to come before BM_ViewLoadVsBare, which opens one of these forms.
    registerCapacityForms();
    std::printf("GROUP %d: %d member rows\n", kYear,
                BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements where yr = %1").arg(kYear)));
}

void BM_RegionSumVsBare(benchmark::State& state)
{
    // clearRegion is the setup of both sides and stays out of the comparison; without it rows of
    // the round before would still be there.
    RunAlternatingAfterSetup(state, "sp_cap_balsum_new_new GROUP / bare execute block summing the members",
                             clearRegion, bareSum, clearRegion, regionSum);
}

BENCHMARK(BM_RegionSumVsBare)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

// Runs a statement to its end (every column of every row read).
int walk(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(Databases::scheduling());
    // Rows are read once from first to last, so Qt need not keep them for going back.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        qFatal("%s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
    // Values bind by position and must come in the order of the question marks.
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("%s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
    int n = 0;
    const int cols = q.record().count();
    while (q.next()) {
        ++n;
        // The value is dropped; asking for it makes the bare side hand over every column too.
        for (int c = 0; c < cols; ++c)
            q.value(c);
    }
    return n;
}

// The statements of the budget view of SL: the recompute, the period totals,
// the sheet, the calendar rows with one description each, the states, the
// weeks and the cell references.
int bareView()
{
    const QVariant y = kYear;
    // The two procedures run before the sheet is read, so that the rows fetched below are the
    // recomputed ones, as in the view.
    BenchRun(QStringLiteral("execute procedure sp_cap_updftyelements_new('SL', %1, -666, '')").arg(kYear));
    BenchRun(NameMap::apply(
        QStringLiteral("execute procedure sp_cap_updftyelementttl_period_new('SL', %1, -666, 1, 12)").arg(kYear)));
    // Only this count is returned: the caller holds it against the record count of the form's
    // sheet, so the list of left-out elements must match the form's.
    const int rows = walk(QStringLiteral("select * from tbl_cap_ftyelements where seq=? and (seq1 not in (3,19,10,20,25,36,37,"
                                         "80,23,64,67,68,65,162,170,171,172)) and tplant=? and yr=?"),
                          {-666, QStringLiteral("SL"), y});
    QSqlQuery c(Databases::scheduling());
    c.setForwardOnly(true);
    c.prepare(QStringLiteral("select * from tbl_cap_optc_new where tplant=? and yr=?"));
    c.addBindValue(QStringLiteral("SL"));
    c.addBindValue(y);
    c.exec();
    // The options are gathered first, and the look-ups start once the calendar query has been read
    // to its end.
    QList<QVariant> options;
    while (c.next())
        options << c.value(QStringLiteral("opt_c"));
    // One query per calendar row, even where options repeat: the twelve months made in prepare()
    // ask for option 1 twelve times.
    for (const QVariant& o : options)
        walk(QStringLiteral("select des from tplant_wk52_des where tplant=? and optc=?"), {QStringLiteral("SL"), o});
    walk(QStringLiteral("select * from tbl_cap_sb where tplant=? and yr=?"), {QStringLiteral("SL"), y});
    walk(QStringLiteral("select distinct m1,min(wkno) as x1,max(wkno) as x2 from tbl_cap_wkno_new where yr=? and wkno>0 "
                        "group by m1 order by m1"),
         {y});
    walk(QStringLiteral("select seq1,ttl,ttl1,m1,m2,m3,m4,m5,m6,m7,m8,m9,m10,m11,m12 from tbl_cap_ftyelements where yr=? "
                        "and tplant=? and seq=? and seq1 in (7,34,35,75)"),
         {y, QStringLiteral("SL"), -666});
    return rows;
}

void BM_ViewLoadVsBare(benchmark::State& state)
{
    auto* f = dynamic_cast<Tfrmnewcap_ftysimulation*>(OpenFactorySimulation(SimulationMode::BalConfirmation));
    // The cast gives null both when nothing was opened and when the form is of another class, so
    // either case stops here.
    if (!f)
        qFatal("the simulation did not open");
    f->findChild<UpperComboBox*>(QStringLiteral("ComboBox1"))->setText(QStringLiteral("SL"));
    // The limit is raised before the value is set, as the year lies nine years ahead.
    f->findChild<SpinEdit*>(QStringLiteral("SpinEdit1"))->setMaxValue(kYear);
    f->findChild<SpinEdit*>(QStringLiteral("SpinEdit1"))->setValue2(kYear);
    int ours = 0, bare = 0;
    // Both sides recompute the same SL rows in place, so neither needs a setup between rounds.
    // Each leaves its row count of the last round for the check below.
    RunAlternating(
        state, "simulation budget view of SL with headings / the same statements bare", [&] { bare = bareView(); },
        [&] {
            f->loadView(simulation::View::Budget);
            ours = f->Query1->RecordCount();
        });
    std::printf("sheet rows %d (bare %d)\n", ours, bare);
    f->Close();
    // Equal counts are not enough: 0 against 0 would mean that both sides timed an empty sheet.
    if (ours != bare || ours == 0)
        state.SkipWithError("wrong row count");
}

BENCHMARK(BM_ViewLoadVsBare)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
