// The group capacity plan (CP_S001 with SAH) of SL, team A and one customer
// over a year to PDF: sp_gengrpplan, the main query and the banded print with
// its band queries, against the same procedure plus the same layout printed
// from the rows already in memory (no band queries).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "capacity/classic/classicrpt_sql.h"
#include "capacity/classic/weekreport.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QDateTime>
#include <QTemporaryDir>

namespace {
constexpr int kYear = 2033; // no demo rows
constexpr int kPerWeek = 4; // RWO colours a week

void prepare()
{
    BenchRun(QStringLiteral("insert into cust_exfty (seq, grp, cust, cgrp, lst2, tplant, pmth) "
                            "values ((select coalesce(max(seq), 0) + 1 from cust_exfty), 'A', 'ZBN1', 'CAT1', 'L', 'SL', 'M')"));
    BenchRun(QStringLiteral("insert into tbl_erpstylecat (artno, flag6) values ('ZBN-B', 'B1')"));
    BenchRun(QStringLiteral("insert into tbl_erpstylecat (artno, flag6) values ('ZBN-K', 'K1')"));
    // A year of RWO colours, two products, and the weekly requisitions.
    BenchRun(QStringLiteral(
        "execute block as declare w integer = 0; declare i integer; declare n integer = 0; declare d date; begin "
        "while (w < 52) do begin d = dateadd(7 * :w day to date '%1-01-05'); i = 0; "
        "while (i < %2) do begin n = n + 1; i = i + 1; "
        "insert into tbl_erpsop (sopno, ordline, j_no, customer, artno, acol, qty, tplant, ddt, stat, j2_job) "
        "values ('SOZBN', :n, 'ZBN1' || :n, 'ZBN1', iif(mod(:i, 2) = 0, 'ZBN-B', 'ZBN-K'), '01', 600 + 12 * :i, 'SL', "
        ":d + :i, 'A', 'WZB' || :n); "
        "insert into tbl_erprwo (sopno, ordline, j2_job, rwo, j_no, exfty, acol, qty, tplant) "
        "values ('SOZBN', :n, 'WZB' || :n, 'R1', 'ZBN1' || :n, :d + :i, '01', 600 + 12 * :i, 'SL'); end "
        "insert into cust_plan (seq, tplant, grp, cust, ny, wk, f6, qty, qty1, cfm) "
        "values ((select coalesce(max(seq), 0) + 1 from cust_plan), 'SL', 'A', 'ZBN1', "
        "substring(cast(:d as varchar(10)) from 1 for 7), extract(week from :d), 'B', 200, 100, 1); "
        "w = w + 1; end end")
                 .arg(kYear)
                 .arg(kPerWeek));
}

QTemporaryDir* dir = nullptr;
int round = 0;

QDateTime runProcedure(ClientDataSet& q)
{
    const QDateTime stamp = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(++round);
    q.Close();
    q.ExecuteWith(classicrpt_sql::sql("runGrpPlan"),
                  {stamp, QStringLiteral("SL"), QDate(kYear, 1, 1), QDate(kYear, 12, 31), QStringLiteral("A"),
                   QStringLiteral("ZBN1"), QStringLiteral("3")});
    return stamp;
}

void BM_GroupPlanToPdf(benchmark::State& state)
{
    QObject owner;
    ClientDataSet main(&owner), bands(&owner), memory(&owner), memoryBands(&owner);
    classic::WeekReport ours(&owner, QStringLiteral("ppReport1"), classic::kCpS001Sah, &main, &bands);
    // The same layout with its computed cells left as they stand.
    classic::WeekReport plain(&owner, QStringLiteral("ppReport2"), classic::kCpS001Sah, &memory, &memoryBands);
    for (ReportBand* b : {plain.report()->Detail(), plain.report()->Groups()[3]->Footer(), plain.report()->Groups()[4]->Footer()})
        b->BeforePrint = nullptr;
    memory.OpenWith(classicrpt_sql::sql("mainGrpPlan").arg(QString()), {runProcedure(bands)});
    int pages = 0;
    RunAlternating(
        state, "CP_S001 SL year to PDF / sp_gengrpplan + the same layout from memory",
        [&] {
            runProcedure(memoryBands);
            plain.report()->PrintToPdf(dir->filePath(QStringLiteral("plain.pdf")));
        },
        [&] {
            const QDateTime stamp = runProcedure(bands);
            classic::openRun(&main, classicrpt_sql::sql("mainGrpPlan"), stamp, QStringLiteral("SL"), QStringLiteral("A"),
                             QStringLiteral("ZBN1"));
            ours.report()->PrintToPdf(dir->filePath(QStringLiteral("ours.pdf")));
            pages = ours.report()->PageCount();
        });
    state.counters["weeks"] = main.RecordCount();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_GroupPlanToPdf)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir d;
    dir = &d;
    return RunBenchMain(argc, argv, prepare);
}
