// The daily report hub's road over 200 demo QNs: per QN a Flow 1 run, the
// Flow 1 sheet and the transit summary, both to PDF with no window, on one
// QN summary that is never shown. Against it, the bare engine runs the
// procedures the sheets' bands call (the SEQ numbers of each dated column,
// the entry-date slots of each kind and the sewing days, on both passes):
// the ratio bare / ours is the band procedures' share of the road.
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "transit/flows/FlowSheet.h"
#include "transit/flows/Tfrmlwosum1.h"
#include "platform/data/runstamp.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/lwo/lwoopen.h"
#include "transit/transitforms.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {
constexpr int kQns = 200;

// The transit summary holder's rows, the holder made as its opener makes it.
ClientDataSet* frmlwosum1Rows()
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    TForm* f = FormRegistry::open(QStringLiteral("Tfrmlwosum1"), o);
    return &Member<ClientDataSet>(*f, QStringLiteral("Query1"));
}

struct Qn {
    QString line;
    int seq = 0;
    QDateTime run;   // a Flow 1 run for the bare side's SEQ numbers
    int columns = 0;
};
std::vector<Qn> qns;

void prepare()
{
    registerTransitForms();
    CurrentSession().userId = QStringLiteral("ADMIN");
    ClientDataSet q;
    q.OpenWith(QStringLiteral("select distinct pline, seq from tbl_lwo order by pline, seq"));
    std::vector<Qn> all;
    for (q.First(); !q.Eof(); q.Next())
    {
        Qn n;
        n.line = q.FieldByName(QStringLiteral("pline"))->AsString();
        n.seq = q.FieldByName(QStringLiteral("seq"))->AsInteger();
        all.push_back(n);
    }
    if (all.empty())
        qFatal("no demo QN with a ledger");
    for (int i = 0; i < kQns; ++i)
        qns.push_back(all[size_t(i) % all.size()]);
    ClientDataSet p;
    for (Qn& n : qns) {
        n.run = NewRunStamp();
        p.ExecuteWith(QStringLiteral("execute procedure sp_calc_trans(:x1,:x2,:x3,:x4)"), {n.line, n.seq, "1", n.run});
        p.OpenWith(QStringLiteral("select * from tbl_trans_dt where tm = :x1"), {n.run});
        n.columns = 0;
        if (!p.IsEmpty())
            for (int k = 1; k <= 13; ++k)
                if (!p.FieldByName(QStringLiteral("dt%1").arg(k, 2, 10, QLatin1Char('0')))->IsNull())
                    ++n.columns;
    }
}

void BM_HubRoad(benchmark::State& state)
{
    QTemporaryDir out;
    Report::setRedirectFolder(out.path());
    Tfrmlwo* f = QnSummaryForPrints();
    int pages = 0;
    double oursMs = 0;
    ClientDataSet run;
    auto ours = [&] {
        QElapsedTimer t;
        t.start();
        pages = 0;
        for (const Qn& n : qns) {
            f->loadLedger(n.line, n.seq);
            const QDateTime tm = NewRunStamp();
            run.ExecuteWith(QStringLiteral("execute procedure sp_calc_trans(:x1,:x2,:x3,:x4)"), {n.line, n.seq, "1", tm});
            f->setRunStamp(tm);
            f->ppReport2->Component<ReportLabel>(QStringLiteral("title001"))->Caption = QStringLiteral(" - WIP");
            f->previewT_1();
            pages += f->ppReport2->PageCount();
            f->BitBtn3Click();
            pages += f->ppReport1->PageCount();
            QCoreApplication::processEvents();
        }
        for (const QString& file : Report::redirectedFiles())
            QFile::remove(file);
        Report::clearRedirectedFiles();
        oursMs = double(t.nsecsElapsed()) / 1e6;
    };
    auto bare = [&] {
        QSqlQuery q(Databases::scheduling());
        auto exec = [&q](const QString& sql, const QVariantList& v) {
            q.prepare(sql);
            for (const QVariant& x : v)
                q.addBindValue(x);
            if (!q.exec())
                qFatal("%s", qPrintable(q.lastError().text()));
            if (sql.startsWith(QLatin1String("select")))
                while (q.next()) {
                }
        };
        for (const Qn& n : qns)
            for (int pass = 0; pass < 2; ++pass) {
                for (int k = 1; k <= n.columns; ++k)
                    exec(QStringLiteral("select * from SP_CALC_TRANS_SEQ_1(?,?)"), {n.run, k});
                const QDateTime own = NewRunStamp();
                exec(QStringLiteral("execute procedure sp_lwo_calc_dt_01(?,?,?,?)"), {n.line, n.seq, own, "1"});
                const QDateTime sum = NewRunStamp();
                for (const char* kind : {"1", "2", "3", "4", "5"})
                    exec(QStringLiteral("execute procedure sp_lwo_calc_dt_01(?,?,?,?)"),
                         {n.line, n.seq, sum, QString::fromLatin1(kind)});
                exec(QStringLiteral("execute procedure sp_lwo_calc_sewdt(?,?,?)"), {n.line, n.seq, sum});
            }
    };
    RunAlternating(state, "Hub road: Flow 1 run, Flow 1 sheet and summary of 200 QNs to PDF / their band procedures",
                   bare, ours);
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = oursMs > 0 ? pages * 1000.0 / oursMs : 0;
    state.counters["peak_rss_MB"] = BenchPeakRssMB();
    std::printf("  pages %d, %.1f pages/s (last round)\n", pages, oursMs > 0 ? pages * 1000.0 / oursMs : 0);
    delete f;
    Report::setRedirectFolder(QString());
}
BENCHMARK(BM_HubRoad)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

// Flows 2 to 4 and the RAZI transit summary of the 200 QNs on their holders,
// with no window: ours runs each flow under the hub's one stamp and prints
// its sheet (the sheet reads its periods once); against it the same pages
// printed from rows filled beforehand, so that the ratio is the share of the
// flow runs and the sheets' own reads.
void BM_FlowSheets(benchmark::State& state)
{
    QTemporaryDir out;
    Report::setRedirectFolder(out.path());
    ClientDataSet p;
    const QDateTime filled = NewRunStamp();
    for (const Qn& n : qns)
        for (const char* typ : {"2", "3", "4"})
            p.ExecuteWith(QStringLiteral("execute procedure sp_calc_trans(:x1,:x2,:x3,:x4)"),
                          {n.line, n.seq, QString::fromLatin1(typ), filled});
    const std::pair<const char*, int> sheets[] = {{"TfrmdailyT2", 2}, {"TfrmdailyT3", 3}, {"TfrmdailyT4", 4}};
    auto clean = [] {
        for (const QString& file : Report::redirectedFiles())
            QFile::remove(file);
        Report::clearRedirectedFiles();
    };
    int pages = 0;
    auto print = [&](const QDateTime& tm, bool runFirst) {
        pages = 0;
        const QDateTime hub = NewRunStamp();
        for (const Qn& n : qns) {
            for (const auto& [holder, flow] : sheets) {
                if (runFirst)
                    p.ExecuteWith(QStringLiteral("execute procedure sp_calc_trans(:x1,:x2,:x3,:x4)"),
                                  {n.line, n.seq, QString::number(flow), hub});
                PrintFlowSheet(QString::fromLatin1(holder), QStringLiteral("QN Flow"), n.line, n.seq,
                               runFirst ? hub : tm, flow);
                pages += Member<Report>(*FormRegistry::current(QString::fromLatin1(holder)), QStringLiteral("ppReport2")).PageCount();
            }
            ClientDataSet& rows = *frmlwosum1Rows();
            rows.Close();
            rows.OpenWith(QStringLiteral("select * from tbl_lwo where pline=:x1 and seq=:x2"), {n.line, n.seq});
            Report& sum = Member<Report>(*FormRegistry::current(QStringLiteral("Tfrmlwosum1")), QStringLiteral("ppReport1"));
            sum.Print();
            pages += sum.PageCount();
            QCoreApplication::processEvents();
        }
        clean();
    };
    RunAlternating(state, "Hub road: flows 2-4 and the transit summary of 200 QNs to PDF / the same pages from filled rows",
                   [&] { print(filled, false); }, [&] { print(QDateTime(), true); });
    state.counters["pages"] = pages;
    std::printf("  pages %d (last round)\n", pages);
    Report::setRedirectFolder(QString());
}
BENCHMARK(BM_FlowSheets)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv) { return RunBenchMain(argc, argv, prepare); }
