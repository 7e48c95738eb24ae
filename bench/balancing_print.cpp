// The simulation's balancing print of a 60-element sheet over nine months to
// PDF (print_balancingrpt "0": the print flags, the rows read, the month
// header, the band rules and the summary lines), against the same layout fed
// from an in-memory row list without handlers, alternating rounds.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "app/capacity/capacityopen.h"
#include "capacity/capacityforms.h"
#include "capacity/simprint/balancingreport.h"
#include "capacity/simulation/Tfrmnewcap_ftysimulation.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {
constexpr int kYear = 2032;

void prepare()
{
    BenchRun(QStringLiteral(
                 "insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, seq2, sdesc, sdesc1, grp, grp1, grp2, m1, m2, "
                 "m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, ttl, ttl1) select first 60 'ZB', %1, -666, e.seq1, e.seq2, "
                 "'CP - Budget', e.sdesc1, e.grp, e.grp1, '', e.seq1 * 1.5, e.seq1 * 2, e.seq1 * 2.5, e.seq1 * 3, 66, 69, "
                 "-e.seq1, 64, e.seq1, 0, 0, 0, e.seq1 * 12, e.seq1 * 9 from tbl_cap_element e where e.seq1 not in "
                 "(3,19,10,20,25,36,37,23,64,67,68,65) order by e.seq1")
                 .arg(kYear));
    // Sixteen more rows of a class of their own: 60 in all.
    BenchRun(QStringLiteral("execute block as declare k integer = 0; begin while (k < 16) do begin k = k + 1; "
                            "insert into tbl_cap_ftyelements (tplant, yr, seq, seq1, seq2, sdesc, sdesc1, grp, grp1, grp2, "
                            "m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, ttl, ttl1) values ('ZB', %1, -666, 300 + :k, "
                            "99, 'CP - Budget', 'Extra ' || :k, 'Group D (Time Dependent)', 'Extra', 'Class', :k, :k, :k, "
                            ":k, :k, :k, :k, :k, :k, 0, 0, 0, 9 * :k, 9 * :k); end end")
                 .arg(kYear));
    registerCapacityForms();
    std::printf("sheet rows %d\n",
                BenchCount(QStringLiteral("select count(*) from tbl_cap_ftyelements where tplant = 'ZB' and yr = %1").arg(kYear)));
    std::fflush(stdout);
}

void flush()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void BM_BalancingPrint(benchmark::State& state)
{
    QTemporaryDir dir;
    auto* f = dynamic_cast<Tfrmnewcap_ftysimulation*>(OpenFactorySimulation(SimulationMode::BalConfirmation));
    flush();
    f->findChild<UpperComboBox*>(QStringLiteral("ComboBox1"))->setText(QStringLiteral("ZB"));
    f->findChild<SpinEdit*>(QStringLiteral("SpinEdit1"))->setMaxValue(kYear);
    f->findChild<SpinEdit*>(QStringLiteral("SpinEdit1"))->setValue2(kYear);
    f->findChild<SpinEdit*>(QStringLiteral("SpinEdit2"))->setValue2(1);
    f->findChild<SpinEdit*>(QStringLiteral("SpinEdit3"))->setValue2(9);
    f->loadView(simulation::View::Budget);

    // The same rows in memory, read once.
    QStringList fields;
    auto* rows = new MemoryPipeline(nullptr, QStringLiteral("rows"));
    {
        QSqlQuery q(Databases::scheduling());
        q.exec(QStringLiteral("select * from tbl_cap_ftyelements where tplant = 'ZB' and yr = %1 and seq = -666 "
                              "order by seq2, seq1, grp2")
                   .arg(kYear));
        for (int c = 0; c < q.record().count(); ++c)
            fields << q.record().fieldName(c).toLower();
        rows->setFields(fields);
        while (q.next()) {
            QVariantList v;
            for (int c = 0; c < fields.size(); ++c)
                v << q.value(c);
            rows->addRow(v);
        }
    }
    Report* bare = simprint::buildBalancingReport(rows, rows);
    for (int j = 1; j <= 9; ++j)
        bare->Component<ReportDBText>(QStringLiteral("d%1").arg(j, 2, 10, QLatin1Char('0')))->DataField =
            QStringLiteral("m%1").arg(j);
    Report::setRedirectFolder(dir.path());
    int n = 0;
    RunAlternating(
        state, "print_balancingrpt(\"0\") of 60 elements over nine months to PDF / the same layout from memory",
        [&] { bare->PrintToPdf(dir.filePath(QStringLiteral("bare_%1.pdf").arg(++n))); },
        [&] { f->print_balancingrpt(QStringLiteral("0")); });
    Report::setRedirectFolder(QString());
    state.counters["pdfs"] = double(Report::redirectedFiles().size());
    delete rows;
    f->close();
    flush();
}
BENCHMARK(BM_BalancingPrint)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
