// The sewing-machine capacity enquiry over 2,000 styles x 20 machine types and
// 20,000 open QNs against one set-based select of the same figures; and the
// machine pool's filter over 20,000 machines against a bare fetch of its rows.
// The IE operations are read from the scheduling database here (setting
// ie/server), so that the bare select can join them with the QNs.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include <benchmark/benchmark.h>

#include "ie/capacity/Tfrmmachcapacity.h"
#include "ie/ieforms.h"
#include "ie/mcpool/Tfrmallmc.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/ui/dbcontrols.h"

#include <QComboBox>
#include <QMap>

namespace {
constexpr int kStyles = 2000, kTypes = 20, kQns = 20000, kMachines = 20000;

void prepare()
{
    SiteSettings::instance().setValue(QStringLiteral("ie/server"), QStringLiteral("scheduling"));
    BenchRun(QStringLiteral("create table ie_zygx1 (seq integer not null, gxh integer not null, kh varchar(20), "
                            "yczl varchar(20), sj double precision, scjs double precision, primary key (seq, gxh))"));
    // Each style: one operation per type, two on its first type; a style key of five characters.
    BenchRun(QStringLiteral("execute block as declare s integer = 0; declare t integer; begin "
                            "while (s < %1) do begin s = s + 1; t = 0; "
                            "while (t < %2) do begin t = t + 1; "
                            "insert into ie_zygx1 (seq, gxh, kh, yczl, sj, scjs) values (:s, :t, 'K' || lpad(:s, 4, '0') || '-A', "
                            "'T' || lpad(mod(:s + :t, %2), 2, '0'), 0.01 + mod(:s * :t, 7) * 0.001, 1 + mod(:t, 3)); end "
                            "insert into ie_zygx1 (seq, gxh, kh, yczl, sj, scjs) values (:s, 99, 'K' || lpad(:s, 4, '0') || '-A', "
                            "'T00', 0.02, iif(mod(:s, 50) = 0, 0, 1)); end end")
                 .arg(kStyles).arg(kTypes));
    BenchRun(QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin i = i + 1; "
                            "insert into tblshedule (pline, seq, sopno, ordline, acol, artno, scqty, yzh, cfksrq, cfwcrq) "
                            "values ('BC' || mod(:i, 20), :i, 'SO', 1, '01', 'K' || lpad(mod(:i, %2) + 1, 4, '0') || '-01', "
                            "100 + mod(:i, 9) * 10, iif(mod(:i, 10) = 0, 1, 0), date '2026-01-01', date '2026-02-01'); end end")
                 .arg(kQns).arg(kStyles));
    BenchRun(QStringLiteral("delete from tbl_mcpool"));
    BenchRun(QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin i = i + 1; "
                            "insert into tbl_mcpool (seq, mid, tplant, mtyp1, mtyp, mtyp2, mstt, msta) values (:i, "
                            "'M' || :i, iif(mod(:i, 2) = 0, 'SL', 'KB'), 'T' || mod(:i, 25), 'C' || mod(:i, 25), "
                            "'E' || mod(:i, 25), 'Reserve', '1'); end end")
                 .arg(kMachines));
    std::printf("operations %d, open QNs %d, machines %d\n", BenchCount("select count(*) from ie_zygx1"),
                BenchCount("select count(*) from tblshedule where pline starting with 'BC' and yzh = 0"),
                BenchCount("select count(*) from tbl_mcpool"));
    std::fflush(stdout);
}

// The enquiry's figures in one select: per type, over the style keys using it,
// (sum sj / sum scjs) x the open quantity of the key (no scjs: nothing).
const char kBareCapacity[] =
    "select o.yczl, sum(o.sj / o.scjs * coalesce(q.qty, 0)) from "
    "(select yczl, left(kh, 5) k, sum(sj) sj, sum(scjs) scjs from ie_zygx1 where yczl <> '人手' and yczl is not null "
    "group by 1, 2) o join (select f_mid(artno, 0, 5) k, sum(scqty) qty from tblshedule where yzh = 0 group by 1) q "
    "on q.k = o.k where o.scjs <> 0 group by 1";

void BM_CapacityVsSetBasedSelect(benchmark::State& state)
{
    auto* f = new Tfrmmachcapacity;
    f->findChild<DateEdit*>(QStringLiteral("DateEdit1"))->clear();
    f->findChild<DateEdit*>(QStringLiteral("DateEdit2"))->clear();
    int bareRows = 0;
    RunAlternating(
        state, "capacity enquiry / set-based select, 2,000 styles x 20 types, 20,000 QNs",
        [&] { bareRows = BenchRows(QString::fromUtf8(kBareCapacity)); }, [&] { f->BitBtn1Click(); });
    const int rows = f->Query3->RecordCount();
    std::printf("enquiry rows %d, bare rows %d\n", rows, bareRows);
    if (rows != kTypes || bareRows != kTypes)
        state.SkipWithError("wrong row count");
    delete f;
}

void BM_PoolFilterVsBareFetch(benchmark::State& state)
{
    auto* f = new Tfrmallmc;
    auto* plant = f->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    {
        const QSignalBlocker quiet(plant);
        plant->setEditText(QStringLiteral("SL"));
    }
    int bareRows = 0;
    RunAlternating(
        state, "pool filter / bare fetch, 20,000 machines",
        [&] { bareRows = BenchRows(QStringLiteral("select * from tbl_mcpool where tplant = 'SL'")); },
        [&] { f->ComboBox1Change(); });
    std::printf("pool rows %d, bare rows %d\n", f->Query1->RecordCount(), bareRows);
    if (f->Query1->RecordCount() != bareRows)
        state.SkipWithError("wrong row count");
    delete f;
}

BENCHMARK(BM_CapacityVsSetBasedSelect)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
BENCHMARK(BM_PoolFilterVsBareFetch)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());
} // namespace

int main(int argc, char** argv)
{
    return RunBenchMain(argc, argv, prepare);
}
