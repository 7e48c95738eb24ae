// The workforce balance generator and the dashboard's load on the demo database:
//  - sp_gen_wkforce for plant SL over 30 days, its rows deleted (and their
//    garbage collected) before each round, against a bare execute block
//    inserting the same ledger rows' figures into a scratch copy of tbl_qnwf
//    from one select, its rows cleared alike (target <= 3);
//  - a re-run right after a run against a first run (target <= 0.5);
//  - the dashboard's load of those days with its footers against a bare
//    walk of the rows plus the six footer statements (target <= 2).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "analysis/workforce_balance/Tfrmwkf.h"
#include "analysis/workforce_balance/wkf_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Taken once at program start, so a run that passes midnight keeps its range in every round.
const QDate kTo = QDate::currentDate().addDays(-1);
// Both ends count, so 29 days back gives 30 days. It is built from kTo and must stay below it, as
// constants of one source file are initialised in order.
const QDate kFrom = kTo.addDays(-29);

// Makes a quoted ISO date literal, such as '2026-03-02', for SQL text that takes no bound values.
QString d(const QDate& x) { return QLatin1Char('\'') + x.toString(Qt::ISODate) + QLatin1Char('\''); }

// Serves as a timed side, as the set-up's first fill and as the dashboard's source of rows. It
// leaves its rows in tbl_qnwf, which the re-run measurement relies on.
void generate()
{
    BenchRun(QStringLiteral("execute procedure sp_gen_wkforce('SL', '', %1, %2)").arg(d(kFrom), d(kTo)));
}

// A set-up's delete leaves its rows as garbage; a full read collects it before
// the timed run, on both sides alike.
void sweep(const QString& table) { BenchCount(QStringLiteral("select count(*) from %1").arg(table)); }

// Deletes just the plant and days that generate() fills, so other rows of tbl_qnwf stay. The range
// has to follow the one in generate(), or a first run would find old rows.
void clearRows()
{
    BenchRun(QStringLiteral("delete from tbl_qnwf where tplant = 'SL' and dt1 between %1 and %2").arg(d(kFrom), d(kTo)));
    sweep(QStringLiteral("tbl_qnwf"));
}

// The scratch table is filled by bareInsert() alone, so it can be emptied without a filter.
void clearScratch()
{
    BenchRun(QStringLiteral("delete from tbl_qnwf_scratch"));
    sweep(QStringLiteral("tbl_qnwf_scratch"));
}

void bareInsert()
{
    // One pass over the ledger with one insert for each row and no further look-ups. The coalesce
    // calls matter for the differences, as a null on either side would make them null. With lstr
    // 20, awf 18 and alrs 21, bwfs is 21 - 18 = 3 and cwfdiff is 21 - 20 = 1.
    BenchRun(QStringLiteral(
                 "execute block as declare variable p varchar(10); declare variable s integer; declare variable q integer; "
                 "declare variable t date; declare variable a double precision; declare variable b double precision; "
                 "declare variable w double precision; declare variable r double precision; declare variable e double precision; "
                 "begin for select pline, seq, dseq, dt1, coalesce(psect, 0), coalesce(csect_sp, 0), coalesce(lstr, 0), "
                 "coalesce(awf, 0), coalesce(alrs, 0) from line_shjs where flag = '0' and flag6 is not null and tplant = 'SL' "
                 "and dt1 between %1 and %2 into :p, :s, :q, :t, :a, :b, :w, :r, :e do "
                 "insert into tbl_qnwf_scratch (pline, seq, dseq, dt1, tplant, sect, msect, asect, gsdtrs, bwf, bwfs, bwfn, "
                 "bwfttl, gsdttl, cwfttl, cwfdiff, ulb, lbwf1, p1) values (:p, :s, :q, :t, 'SL', :a, :b, :b, :w, :r, :e - :r, :e, "
                 ":e, :w, :e, :e - :w, 0, 0, :a); end")
                 .arg(d(kFrom), d(kTo)));
}

// The scratch table has to exist before the first clearScratch(). It is created with no key or
// index, so the bare side pays for none.
void prepare()
{
    BenchRun(QStringLiteral("create table tbl_qnwf_scratch (pline varchar(10), seq integer, dseq integer, dt1 date, tplant varchar(10), tshop varchar(10), lb smallint default 0, j_no varchar(22), flag6 varchar(5), cstyle varchar(35), qno varchar(30), fccs varchar(10), acol varchar(4), sect double precision, msect double precision, asect double precision, csect double precision, tsect double precision, BNUSED double precision, gsdtrs double precision, gsdbn double precision, gsdttl double precision, cwfttl double precision, cwfdiff double precision, cwfttlc double precision, cwfdiffc double precision, wfdiff double precision, bwf double precision, bwfs double precision, bwfn double precision, bwfa double precision, bwfttl double precision, bwfac double precision, bwfa1 double precision, lendb double precision, mwflb double precision, mwfs double precision, mwfa double precision, mwfac double precision, mwfbn double precision, mwfttl double precision, mwft integer, mwfttlc double precision, gsdm double precision, gsdmttl double precision, gsdmdiff double precision, gsdmbn double precision, eff1 double precision, eff2 double precision, dbxl double precision, ulb double precision, ulbac double precision, lbwf1 double precision, lbwf2 double precision, p1 double precision, ksjs double precision, ksjs1 double precision, lst1 varchar(3), lflag varchar(5))"));
    generate();
    std::printf("rows of 30 days of SL: %d\n",
                BenchCount(QStringLiteral("select count(*) from tbl_qnwf where tplant = 'SL' and dt1 between %1 and %2").arg(d(kFrom), d(kTo))));
}

// Each side is a pair of set-up and run: clearScratch with bareInsert, clearRows with generate.
// The two write to different tables, so neither finds the other's rows.
void BM_GenerateVsBareInsert(benchmark::State& state)
{
    RunAlternatingAfterSetup(state, "sp_gen_wkforce, 30 days of SL / bare execute block insert", clearScratch, bareInsert,
                             clearRows, generate);
}

void BM_RerunVsFirst(benchmark::State& state)
{
    // The first run has its rows cleared beforehand; the re-run has no set-up, and so meets the
    // rows that the last generate() left.
    RunAlternatingAfterSetup(state, "sp_gen_wkforce re-run / first run", clearRows, generate, nullptr, generate);
}

void BM_LoadWithFootersVsBareWalk(benchmark::State& state)
{
    // Makes sure the rows are there, whatever the benchmarks before this one did or whether they
    // ran at all.
    generate();
    Tfrmwkf f;
    // The selection is set by hand to the values the bare side binds: the same plant and range,
    // and kTo as the single day, as for lineTotals.
    f.loaded.plant = QStringLiteral("SL");
    f.loaded.from = kFrom;
    f.loaded.to = kTo;
    f.loaded.day = kTo;
    auto ours = [&] {
        f.Query1->Close();
        // The arg adds the plant filter to the statement; the values go in the order :x1, :x2,
        // :x3.
        f.Query1->OpenWith(wkf_sql::sql("rows").arg(QStringLiteral(" and tplant=:x3")), {kFrom, kTo, QStringLiteral("SL")});
    };
    // Reads every field of every row, so that the bare side also pays for fetching the values. A
    // failed statement stops the program, as it would otherwise count as a very quick one.
    auto walk = [](const QString& sql, const QVariantList& values) {
        QSqlQuery q(Databases::scheduling());
        // Has to be set before the statement runs; it spares the driver from keeping rows already
        // passed.
        q.setForwardOnly(true);
        q.prepare(sql);
        for (const QVariant& v : values) q.addBindValue(v);
        if (!q.exec())
            qFatal("%s", qPrintable(sql));
        const int n = q.record().count();
        while (q.next())
            for (int i = 0; i < n; ++i) (void)q.value(i);
    };
    auto bare = [&] {
        // one read transaction, as the dataset's reads
        QSqlDatabase db = Databases::scheduling();
        // Held over all seven statements and ended by the commit below, so they don't each open
        // and end a transaction of their own.
        db.transaction();
        const QString f3 = QStringLiteral(" and tplant=?");
        const QVariantList range{kFrom, kTo, QStringLiteral("SL")};
        // Turns the named placeholders into positional ones: "between :x1 and :x2" becomes
        // "between ? and ?". The numbers are lost, so values must be listed in the order they
        // appear in the text, and a name used twice would need its value twice. The pattern takes
        // all digits, so :x12 leaves no stray 2.
        auto text = [&](const SqlText& t) { return t.arg(f3).replace(QRegularExpression(QStringLiteral(":x[0-9]+")), QStringLiteral("?")); };
        walk(text(wkf_sql::sql("rows")), range);
        // The one statement for a single day: it binds kTo and the plant, where the others bind
        // the range and the plant.
        walk(text(wkf_sql::sql("lineTotals")), {kTo, QStringLiteral("SL")});
        walk(text(wkf_sql::sql("machineTotals")), range);
        walk(text(wkf_sql::sql("machineCst")), range);
        walk(text(wkf_sql::sql("averages")), range);
        walk(text(wkf_sql::sql("mobileTotals")), range);
        walk(text(wkf_sql::sql("cstAverage")), range);
        db.commit();
    };
    // The bare side goes first here as well, against the order in the label.
    RunAlternating(state, "Dashboard load with footers / bare walk of the rows and the six footer statements", bare, ours);
}

BENCHMARK(BM_GenerateVsBareInsert)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_RerunVsFirst)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_LoadWithFootersVsBareWalk)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
