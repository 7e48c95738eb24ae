// The manifest acted-performance report by RWO of a manifest of 100 RWO
// colours with 18 QNs each (three sizes) printed to PDF, against the same
// layout whose band reads (headings, shipped-before rows, totals, counts) are
// served from memory, filled by one print before the rounds.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "app/session/session.h"
#include "delivery/deliveryforms.h"
#include "delivery/hub/hub_sql.h"
#include "delivery/reports/Tfrmkestoactd1.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sqltext.h"
#include "platform/report/report.h"

#include <QHash>
#include <QTemporaryDir>

namespace {
constexpr int kColours = 100, kQns = 18, kSizes = 3, kSeq = 900064;
const QDateTime kStamp(QDate(2026, 12, 15), QTime(9, 0));

void prepare()
{
    registerDeliveryForms();
    CurrentSession().userId = QStringLiteral("ADMIN");
    BenchRun(QStringLiteral("insert into tbl_kesto_m (seq, kesto, tplant, status, wk, exfty) values (%1, 'BAP', 'SL', '6', 50, "
                            "'2026-12-10')").arg(kSeq));
    BenchRun(QStringLiteral("insert into tbl_kesto_voyage_m (seq, seq1, voyn, shpm, exfty) values (%1, 1, '1', 'SEA', '2026-12-10')")
                 .arg(kSeq));
    QStringList hcols, hvals, dcols, dvals;
    for (int k = 1; k <= kQns; ++k) {
        hcols << QStringLiteral("qn%1").arg(k) << QStringLiteral("q%1line").arg(k);
        hvals << QStringLiteral("'Q' || :r || '-%1'").arg(k) << QStringLiteral("'L%1'").arg(k);
        for (const char* s : {"qty", "pqty", "pkqty", "t1qty", "t2qty", "t3qty", "aqqty", "t4qty"}) {
            dcols << QStringLiteral("q%1%2").arg(k).arg(QLatin1String(s));
            dvals << QString::number(std::string_view(s) == "qty" ? 100 : std::string_view(s) == "t2qty" ? 40 : 50);
        }
    }
    BenchRun(QStringLiteral("execute block as declare r integer = 0; declare s integer; begin while (r < %1) do begin r = r + 1; "
                            "insert into tbl_kesto_voyage_rwo (seq, seq1, dseq, j_no, j2_job, rwo, acol, cstyle, custpo, cname, qty) "
                            "values (%2, 1, :r, 'BP1', 'BW' || (:r / 10), 'BR' || :r, '01', 'ST-' || mod(:r, 7), 'PO-' || :r, "
                            "'NAVY', 5400); "
                            "insert into tbl_kesto_voyage_h (seq, seq1, j_no, j2_job, rwo, acol, cwo, %3) values (%2, 1, 'BP1', "
                            "'BW' || (:r / 10), 'BR' || :r, '01', 'C1', %4); s = 0; while (s < %5) do begin s = s + 1; "
                            "insert into tbl_kesto_voyage_d (seq, seq1, j_no, j2_job, ordline, rwo, acol, did, psiz, cstyle, qty, "
                            "sqty, diff, %6) values (%2, 1, 'BP1', 'BW' || (:r / 10), 1, 'BR' || :r, '01', :s, 'S' || :s, "
                            "'ST-' || mod(:r, 7), 1800, 900, -10, %7); end end end")
                 .arg(kColours)
                 .arg(kSeq)
                 .arg(hcols.join(','), hvals.join(','))
                 .arg(kSizes)
                 .arg(dcols.join(','), dvals.join(',')));
    BenchRun(QStringLiteral("execute procedure sp_kesto_rsummary_2('%1', %2, 1)")
                 .arg(kStamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
                 .arg(kSeq));
    BenchRun(QStringLiteral("execute procedure sp_kesto_updpack(%1, 1)").arg(kSeq));
}

// The same layout with each band read answered from memory after its first time.
class MemoryReads : public Tfrmkestoactd1 {
protected:
    QList<QVariantMap> rowsOf(const SqlText& text, const QVariantList& values) override
    {
        QString key = QString::fromUtf8(text.name.data(), qsizetype(text.name.size()));
        for (const QVariant& v : values)
            key += QLatin1Char('|') + v.toString();
        auto it = cache_.constFind(key);
        if (it != cache_.constEnd())
            return *it;
        return cache_.insert(key, Tfrmkestoactd1::rowsOf(text, values)).value();
    }

private:
    QHash<QString, QList<QVariantMap>> cache_;
};

void open(Tfrmkestoactd1* f)
{
    f->Query4->OpenWith(hub_sql::sql("actedSums"), {kSeq, kStamp, 1});
    f->Query5->OpenWith(hub_sql::sql("actedPack"), {kSeq, 1});
    f->Query1->OpenWith(hub_sql::sql("actedRows"), {kSeq, 1});
}

void BM_ActedReportAgainstBandReadsInMemory(benchmark::State& state)
{
    QTemporaryDir dir;
    auto* ours = new Tfrmkestoactd1();
    auto* bare = new MemoryReads();
    open(ours);
    open(bare);
    bare->ppReport1->PrintToPdf(dir.filePath(QStringLiteral("warm.pdf")));
    RunAlternating(
        state, "acted performance by RWO, 100 colours x 18 QNs x 3 sizes, to PDF / the same with band reads from memory",
        [&] { bare->ppReport1->PrintToPdf(dir.filePath(QStringLiteral("bare.pdf"))); },
        [&] { ours->ppReport1->PrintToPdf(dir.filePath(QStringLiteral("ours.pdf"))); });
    state.counters["size_lines"] = ours->Query1->RecordCount();
    delete ours;
    delete bare;
}
BENCHMARK(BM_ActedReportAgainstBandReadsInMemory)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
