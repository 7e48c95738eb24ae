// One CWO drill-down of the style-level projection over a plant-year of
// 20,000 CWO lines, on a delivery cell of 400 lines: the list and count
// queries the routine builds, opened on client datasets, a grid of the detail
// columns filled with its footers (lines counted, qty summed, the four counts)
// against a bare prepared walk of the same 400 lines plus the count query.
#include "bench/alternating.h"
#include "bench/benchdb.h"
#include "bench/cwodata.h"

#include "capacity/style/cwodrill.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/datagrid.h"


namespace {

constexpr int kLines = 20000;
constexpr int kCell = 400;

void prepare()
{
    BenchRun(QStringLiteral("delete from tbl_cap_erprwo"));
    // 50 customers of 400 lines; ZB00's all delivered in March 2027, the others over the year.
    BenchRun(QStringLiteral(
        "execute block as declare i integer = 0; declare d date; begin while (i < %1) do begin "
        "d = iif(mod(:i, 50) = 0, date '2027-03-01' + mod(:i / 50, 31), date '2027-01-01' + mod(:i, 365)); "
        "insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, flag6, qty, ddt, exdt, t3dt, at3dt, bt3dt, sah, "
        "j2_job, acol, rwo, fwdt, shpm, diff, ordline, rwo_cfm) values ('SL', 'ZB' || lpad(mod(:i, 50), 2, '0'), "
        "'ZB' || lpad(mod(:i, 50), 2, '0') || lpad(mod(:i / 50, 20), 4, '0'), 'CS-' || mod(:i, 37), "
        "iif(mod(:i, 50) = 0 or mod(:i, 3) <> 2, 'B1', 'K1'), 100 + mod(:i, 50), :d, :d - 7, :d - 14, :d - 14 - mod(:i, 2) * 5, :d - 10, "
        "0.4, 'W' || (:i / 10), 'C' || mod(:i, 10), '1/' || mod(:i, 9), :d - 40, 'SEA', 4, :i, 1); "
        "i = i + 1; end end")
                 .arg(kLines));
    // The cell: ZB00's B lines of March.
    const int n = BenchCount(QStringLiteral("select count(*) from tbl_cap_erprwo where j_no starting with 'ZB00' and "
                                            "flag6 starting with 'B' and ddt between '2027-03-01' and '2027-03-31'"));
    if (BenchCount(QStringLiteral("select count(*) from tbl_cap_erprwo")) != kLines || n != kCell)
        qFatal("unexpected lines: %d", n);
}

CwoDetailOpening cell()
{
    return CwoDrill::opening(QStringLiteral("SL"), 2027, 3, CwoDrill::AllStyles, CwoDrill::Delivery,
                             {QStringLiteral("ZB00"), QStringLiteral("B"), QString()});
}

void bare() { BenchBareCwoList(cell(), kCell); }

void ours()
{
    const CwoDetailOpening o = cell();
    ClientDataSet list(nullptr, QStringLiteral("Query1"));
    ClientDataSet count(nullptr, QStringLiteral("Query2"));
    DataSource src;
    src.setDataSet(&list);
    DataGrid grid;
    grid.beginUpdate();
    grid.setDataSource(&src);
    grid.setShowFooter(true);
    for (const char* f : {"J_NO", "FLAG6", "CSTYLE", "J2_JOB", "RWO", "ACOL", "QTY", "FWDT", "BT3DT", "AT3DT", "DIFF",
                          "EXDT", "DDT", "SHPM"})
        grid.addColumn(QString::fromLatin1(f), QString::fromLatin1(f), 70).setFooterType(FooterType::StaticText);
    grid.column(QStringLiteral("RWO")).setFooterType(FooterType::Count);
    grid.column(QStringLiteral("QTY")).setFooterType(FooterType::Sum);
    grid.endUpdate();
    list.OpenWith(o.listText, o.values);
    list.setIndexFieldNames(QStringLiteral("ddt;j_no;j2_job;acol;rwo"));
    list.First();
    count.OpenWith(o.countText, o.values);
    grid.column(QStringLiteral("J_NO")).setFooterValue(QStringLiteral("Total: ") + count.FieldByName("x1")->AsString());
    grid.column(QStringLiteral("CSTYLE")).setFooterValue(count.FieldByName("x2")->AsString());
    grid.column(QStringLiteral("J2_JOB")).setFooterValue(count.FieldByName("x3")->AsString());
    grid.column(QStringLiteral("ACOL")).setFooterValue(count.FieldByName("x4")->AsString());
    grid.refreshFooters();
    if (grid.column(QStringLiteral("RWO")).footerText().toInt() != kCell)
        qFatal("lines");
    benchmark::DoNotOptimize(grid.column(QStringLiteral("QTY")).footerText());
}

void BM_DrillDownVsBareWalk(benchmark::State& state)
{
    RunAlternating(state, "CWO drill-down of a 400-line cell among 20,000 lines", bare, ours);
}
BENCHMARK(BM_DrillDownVsBareWalk)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    return RunBenchMain(argc, argv, prepare);
}
