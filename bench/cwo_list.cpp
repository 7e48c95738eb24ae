// Opening the CWO detail list on its form for the delivery quantity of a
// customer with 5,000 CWO lines in the month (among 10,000): the list and
// count queries on the form's datasets, the kind's columns, captions and
// sorting, the footers, against a bare prepared walk of the same lines plus
// the count query.
#include "bench/alternating.h"
#include "bench/benchdb.h"
#include "bench/cwodata.h"

#include "app/capacity/capacityopen.h"
#include "capacity/cwodetail/Tfrmnewcap_rwodetail.h"
#include "capacity/cwodetail/cwodetailforms.h"
#include "capacity/style/cwodrill.h"
#include "platform/ui/datagrid.h"

namespace {

constexpr int kLines = 5000;

void prepare()
{
    BenchRun(QStringLiteral("delete from tbl_cap_erprwo"));
    // ZC01's B lines all delivered in March 2027; ZC02's spread over the year.
    BenchRun(QStringLiteral(
        "execute block as declare i integer = 0; declare c integer; declare d date; begin while (i < %1) do begin "
        "c = 1 + mod(:i, 2); d = iif(c = 1, date '2027-03-01' + mod(:i / 2, 31), date '2027-01-01' + mod(:i, 365)); "
        "insert into tbl_cap_erprwo (tplant, customer, j_no, cstyle, flag6, qty, ddt, exdt, t3dt, at3dt, bt3dt, sah, "
        "j2_job, acol, rwo, fwdt, shpm, diff, ordline, rwo_cfm) values ('SL', 'ZC0' || :c, "
        "'ZC0' || :c || lpad(mod(:i / 2, 40), 4, '0'), 'CS-' || mod(:i, 37), 'B1', 100 + mod(:i, 50), :d, :d - 7, "
        ":d - 14, :d - 14 - mod(:i, 2) * 5, :d - 10, 0.4, 'W' || (:i / 10), 'C' || mod(:i, 10), '1/' || mod(:i, 9), "
        ":d - 40, 'SEA', 4, :i, 1); i = i + 1; end end")
                 .arg(2 * kLines));
    if (BenchCount(QStringLiteral("select count(*) from tbl_cap_erprwo where j_no starting with 'ZC01' and "
                                  "ddt between '2027-03-01' and '2027-03-31'")) != kLines)
        qFatal("unexpected lines");
    registerCwoDetailForms();
}

CwoDetailOpening opening()
{
    return CwoDrill::opening(QStringLiteral("SL"), 2027, 3, CwoDrill::AllStyles, CwoDrill::Delivery,
                             {QStringLiteral("ZC01"), QStringLiteral("B"), QString()});
}

void bare() { BenchBareCwoList(opening(), kLines); }

void ours()
{
    OpenCwoDetail(opening());
    Tfrmnewcap_rwodetail* f = frmnewcap_rwodetail;
    if (!f || f->DBGridEh1->column(QStringLiteral("RWO")).footerText().toInt() != kLines
        || f->DBGridEh1->column(QStringLiteral("J_NO")).footerText() != QLatin1String("Total: 40"))
        qFatal("list");
    benchmark::DoNotOptimize(f->DBGridEh1->column(QStringLiteral("QTY")).footerText());
}

void BM_CwoListVsBareWalk(benchmark::State& state)
{
    RunAlternating(state, "CWO detail list of a customer's 5,000 lines among 10,000", bare, ours);
}
BENCHMARK(BM_CwoListVsBareWalk)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    return RunBenchMain(argc, argv, prepare);
}
