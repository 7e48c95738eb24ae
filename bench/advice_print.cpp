// The shipping advice's print of 1,000 lines to PDF, the exchange rate of each
// printed line taken from the advice's lines (read once per print), against
// the same layout taking the rate from the printed row itself.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "platform/report/report.h"
#include "shipping/advice/Tfrmshpadvice1.h"

#include <QTemporaryDir>

namespace {
constexpr int kLines = 1000;

void prepare()
{
    BenchRun(QStringLiteral("insert into tbl_kesto_shpadvice1 (tplant, shpno, yr, wk, seq, exfty) values ('BZ', 'BZ-ADV', "
                            "2031, 7, 1, '2031-02-12')"));
    BenchRun(QStringLiteral(
                 "execute block as declare n integer = 0; begin while (n < %1) do begin n = n + 1; "
                 "insert into tbl_kesto_shpadvice2 (tplant, shpno, sseq, seq, seq1, dseq, kesto, voyn, sopno, cust, j_no, "
                 "j2_job, cstyle, acol, flag6, hsname, sqty, t4qty, ondt, curn40, uprc55, exrate, curt40, tprc, box, shpm, "
                 "cbm, inv) values ('BZ', 'BZ-ADV', :n, 1, 1 + :n / 100, :n, 'BT-1', 1 + :n / 100, 'SO1', 'BZ', 'BZP1', "
                 "'BZW' || mod(:n, 7), 'ST' || mod(:n, 13), 'C' || mod(:n, 3), 'P01', 'T-SHIRT', 500, 480, '2031-02-14', "
                 "'USD', 2.5, iif(mod(:n, 2) = 0, 7.75, 0), 7.8, 9300, 12, 'BOAT', 0.8, 'INV-' || (:n / 50)); end end")
                 .arg(kLines));
}

void BM_AdvicePrint(benchmark::State& state)
{
    QTemporaryDir dir;
    Tfrmshpadvice1* f = OpenShippingAdvice(QStringLiteral("BZ"), QStringLiteral("BZ-ADV"));
    Report::setRedirectFolder(dir.path());
    auto print = [&](bool fromRow) {
        f->rateFromRow = fromRow;
        f->BitBtn4Click();
    };
    RunAlternating(state, "advice print of 1,000 lines to PDF, rates read once / rate from the printed row",
                   [&] { print(true); }, [&] { print(false); });
    Report::setRedirectFolder(QString());
    state.counters["pdfs"] = double(Report::redirectedFiles().size());
    f->close();
}
BENCHMARK(BM_AdvicePrint)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
