// The on-standard factory summary (Tfrmwkfsum1) of plant SL over 30 days,
// 12 workshops of 4 lines with 2 QNs each (2880 rows), to PDF against its
// footer statements run bare in one loop, as many times as the two passes
// run them (target <= 1.5).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "analysis/workforce_balance/Tfrmwkf.h"
#include "analysis/workforce_balance/Tfrmwkfsum1.h"
#include "analysis/workforce_balance/fwf_sql.h"
#include "analysis/workforce_balance/lbday_sql.h"
#include "analysis/workforce_balance/wkf_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

const QDate kFrom(2027, 4, 1);
// Both ends count, so 29 days on from 1 April is 30 April. The dates written in the seeding
// statements must agree with this range.
const QDate kTo = kFrom.addDays(29);
// Does not own the folder: main holds the object, and it lives until the benchmarks have ended.
QTemporaryDir* dir = nullptr;

void prepare()
{
    // Clears the range first, so a repeated start does not add to the rows of an earlier one.
    BenchRun(QStringLiteral("delete from tbl_qnwf where dt1 >= '2027-04-01' and dt1 <= '2027-04-30'"));
    // 12 * 4 * 2 * 30 gives the 2880 rows. With w = 3, l = 2, s = 1 and d = 0 the row is line
    // BS032, seq 1, dseq 1, workshop BW03, 1 April.
    BenchRun(QStringLiteral(
        "execute block as declare variable w integer = 1; declare variable l integer; declare variable s integer; "
        "declare variable d integer; begin "
        "while (w <= 12) do begin l = 1; while (l <= 4) do begin s = 1; while (s <= 2) do begin d = 0; while (d < 30) do begin "
        "insert into tbl_qnwf (pline, seq, dseq, dt1, tplant, tshop, lb, j_no, flag6, cstyle, qno, fccs, acol, sect, msect, "
        "asect, csect, tsect, p1, gsdtrs, cwfttl, cwfdiff, bwf, bwfs, bwfn, bwfa, bwfttl, mwflb, mwfs, mwfttl, mwfa, mwfbn, "
        "gsdm, gsdmttl, gsdmdiff, gsdmbn, eff1, eff2, dbxl, ulb, ulbac, lbwf1, lbwf2, bwfac, bwfa1, mwfac, bnused) values "
        "('BS' || lpad(:w, 2, '0') || :l, :s, :d + 1, dateadd(:d day to date '2027-04-01'), 'SL', 'BW' || lpad(:w, 2, '0'), "
        "1, 'P' || :w, 'B', 'ST' || :s, 'R' || :l || :s, 'F' || :s, '01', 10, 12, 10 - :s, :s - 1, 20, 20, 20 - :s, "
        "18 + mod(:l, 3) - :s, mod(:l, 3) - 2, 17, -1, 16, :s - 1, 16 - :s, 2, 0, 2, 1, 0, 20, 18 + mod(:l, 4), "
        "mod(:l, 4) - 2, 1, 80 + :s, 78 + mod(:d, 5), iif(:s = 2, 80, 0), 70, 0, 5, 1, 0, 0, 0, 0.5); "
        "d = d + 1; end s = s + 1; end l = l + 1; end w = w + 1; end end"));
}

// The statements one footer runs, with the range and its group filter bound.
struct Bare {
    std::vector<std::pair<QString, bool>> texts;   // text, ledger side
    std::vector<QSqlQuery> queries;
    int rows = 0;

    Bare()
    {
        // Ten statements that share the same criteria. The linkage statement is added separately
        // because its criteria need the alias b.
        const SqlText* plain[] = {&lbday_sql::sql("counts"), &lbday_sql::sql("lineWorkforce"), &lbday_sql::sql("lineMachines"),
                                  &lbday_sql::sql("cstMachines"), &fwf_sql::sql("averagesStd"), &lbday_sql::sql("cstEfficiency"),
                                  &lbday_sql::sql("efficiency"), &fwf_sql::sql("negativeStd"), &lbday_sql::sql("onHold"),
                                  &fwf_sql::sql("defaultHours")};
        for (const SqlText* t : plain) {
            // Each statement goes in twice, first for a workshop and then for the plant. Even
            // indexes are therefore workshop queries and odd ones plant queries, and all() relies
            // on this when it steps by two.
            texts.push_back({t->arg(QStringLiteral(" and tplant=:x3 and tshop=:x4")), false});
            texts.push_back({t->arg(QStringLiteral(" and tplant=:x3")), false});
        }
        texts.push_back({fwf_sql::sql("linkage").arg(QStringLiteral(" and b.tplant=:x3 and b.tshop=:x4")), true});
        texts.push_back({fwf_sql::sql("linkage").arg(QStringLiteral(" and b.tplant=:x3")), true});
        // Eleven statements in two forms make 22 queries. They are prepared here once, so the
        // timed runs only bind, execute and fetch them.
        for (const auto& t : texts) {
            queries.emplace_back(Databases::scheduling());
            queries.back().setForwardOnly(true);
            queries.back().prepare(t.first);
        }
    }
    // Executes one query and reads every value of every row, so that fetching is paid for as well.
    // A failed statement ends the program, as its short time would distort the ratio.
    void run(QSqlQuery& q, const QVariantList& values)
    {
        // Binding is by position, so the list must match the placeholders: four values for a
        // workshop query, three for a plant query, one for the pool.
        for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
        if (!q.exec()) qFatal("%s", qPrintable(q.lastQuery()));
        const int n = q.record().count();
        while (q.next()) {
            for (int c = 0; c < n; ++c) (void)q.value(c);
            ++rows;
        }
    }
    // Both passes: every workshop footer, then the plant's, and its mobile pool.
    void all()
    {
        // One pass runs 12 * 11 workshop queries, 11 plant queries and the pool, 144 in all; two
        // passes make 288.
        for (int pass = 0; pass < 2; ++pass) {
            for (int w = 1; w <= 12; ++w)
                for (size_t i = 0; i < queries.size(); i += 2)
                    run(queries[i], {kFrom, kTo, QStringLiteral("SL"), QStringLiteral("BW%1").arg(w, 2, 10, QLatin1Char('0'))});
            for (size_t i = 1; i < queries.size(); i += 2) run(queries[i], {kFrom, kTo, QStringLiteral("SL")});
            QSqlQuery pool(Databases::scheduling());
            // Unlike the 22 others, this query is prepared anew in each pass, and that is part of
            // the measured time.
            pool.prepare(lbday_sql::sql("mobilePool"));
            run(pool, {QStringLiteral("SL")});
        }
    }
};

void BM_FactorySummaryToPdf(benchmark::State& state)
{
    Tfrmwkf dash;
    // The dashboard form is never shown; its selection and rows are filled in by hand with the
    // same range. This happens before the rounds, so opening the rows is not timed.
    dash.loaded.plant = QStringLiteral("SL");
    dash.loaded.from = kFrom;
    dash.loaded.to = kTo;
    dash.loaded.day = kFrom;
    dash.Query1->OpenWith(wkf_sql::sql("rows").arg(QStringLiteral(" and tplant=:x3")), {kFrom, kTo, QStringLiteral("SL")});
    Tfrmwkfsum1 ours;
    // Comes after the dashboard has its selection and rows. dash is declared first and so outlives
    // the summary bound to it.
    ours.bindTo(&dash);
    ours.DateEdit1->setDate2(kFrom);
    ours.DateEdit2->setDate2(kTo);
    Bare bare;
    int pages = 0;
    RunAlternating(
        state, "Tfrmwkfsum1, SL 30 days / 12 workshops / 2880 rows to PDF / its footer statements bare", [&] { bare.all(); },
        [&] {
            // Every round writes over the same file. The page count is read after the print, when
            // the pages exist.
            ours.ppReport1->PrintToPdf(dir->filePath(QStringLiteral("ours.pdf")));
            pages = ours.ppReport1->PageCount();
        });
    state.counters["rows"] = dash.Query1->RecordCount();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_FactorySummaryToPdf)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    // Declared here so that the folder is removed when main returns, after RunBenchMain is done
    // with it.
    QTemporaryDir d;
    dir = &d;
    return RunBenchMain(argc, argv, prepare);
}
