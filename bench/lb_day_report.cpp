// The workshop LB day report (Tfrmwkf1) of a 40-line workshop day, 80 QN rows,
// to PDF against the same layout whose summary band takes its figures from
// memory instead of its statements (target <= 2).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "analysis/workforce_balance/Tfrmwkf.h"
#include "analysis/workforce_balance/Tfrmwkf1.h"
#include "analysis/workforce_balance/wkf_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QDate>
#include <QTemporaryDir>
#include <map>

namespace {

// The insert block in prepare() writes this day as a literal, so both have to change together.
const QDate kDay(2027, 3, 9);
// Points at the folder owned by main(), which sets it before the benchmarks start.
QTemporaryDir* dir = nullptr;

void prepare()
{
    // Empties the plant first, so that a database already holding these rows still ends up with 80
    // and not 160.
    BenchRun(QStringLiteral("delete from tbl_qnwf where tplant = 'BZ'"));
    BenchRun(QStringLiteral(
        "execute block as declare variable i integer = 1; declare variable s integer; begin "
        "while (i <= 40) do begin s = 1; while (s <= 2) do begin "
        "insert into tbl_qnwf (pline, seq, dseq, dt1, tplant, tshop, lb, j_no, flag6, cstyle, qno, fccs, acol, sect, msect, "
        "asect, csect, tsect, p1, gsdtrs, cwfttl, cwfdiff, bwf, bwfs, bwfn, bwfa, bwfttl, mwflb, mwfs, mwfttl, gsdm, gsdmttl, "
        "gsdmdiff, eff1, eff2, dbxl, lendb, ulbac, lbwf1) values ('BL' || lpad(:i, 2, '0'), :s, 1, '2027-03-09', 'BZ', 'BZ1', "
        "mod(:i, 2), 'P' || :i, 'B', 'ST' || :s, 'R' || :i || :s, 'F' || :s, '01', 10, 12, 10 - :s, :s - 1, 20, 20, 20 - :s, "
        "18 + mod(:i, 3) - :s, mod(:i, 3) - 2, 17, -1, 16, :s - 1, 16 - :s, 2, 0, 2, 20, 18 + mod(:i, 4), mod(:i, 4) - 2, "
        "80 + :s, 78 + mod(:i, 5), iif(:s = 2, 80, 0), mod(:i, 3) - 1, 0, 5); s = s + 1; end i = i + 1; end end"));
}

void BM_WorkshopDayToPdf(benchmark::State& state)
{
    // Declared before the two reports bound to it, so it is destroyed after them.
    Tfrmwkf dash;
    // The scope is filled in by hand and has to match the parameters of the query below, because
    // both describe the same load.
    dash.loaded.plant = QStringLiteral("BZ");
    dash.loaded.shop = QStringLiteral("BZ1");
    dash.loaded.from = kDay;
    dash.loaded.to = kDay;
    dash.loaded.day = kDay;
    // The plant and shop condition is inserted into the statement's text; its markers x3 and x4
    // take the third and fourth values of the list.
    dash.Query1->OpenWith(wkf_sql::sql("rows").arg(QStringLiteral(" and tplant=:x3 and tshop=:x4")),
                          {kDay, kDay, QStringLiteral("BZ"), QStringLiteral("BZ1")});
    Tfrmwkf1 ours, plain;
    ours.bindTo(&dash);
    plain.bindTo(&dash);
    // the summary's figures of one print, set again from memory
    ours.ppReport1->PrintToPdf(dir->filePath(QStringLiteral("ours.pdf")));
    // Keyed by the label of the plain report that has the same object name, with the text the
    // first print left in ours. Collecting before that print would store captions its summary had
    // not yet filled.
    std::map<ReportLabel*, QString> figures;
    for (ReportComponent* c : ours.ppReport1->Summary()->Components())
        if (auto* l = qobject_cast<ReportLabel*>(c))
            figures[plain.ppReport1->Component<ReportLabel>(l->objectName())] = l->Caption;
    // The memo is kept apart from the map because it holds a list of lines and not a caption.
    const QStringList memo = ours.ppReport1->Component<ReportMemo>(QStringLiteral("ppMemo1"))->Lines;
    // Replaces the band's handler on the plain report, so its summary sets stored texts while the
    // layout and the detail rows stay the same. The difference between the two sides is then the
    // cost of the summary's statements.
    plain.ppReport1->Summary()->BeforePrint = [&] {
        for (const auto& [l, text] : figures) l->Caption = text;
        plain.ppReport1->Component<ReportMemo>(QStringLiteral("ppMemo1"))->Lines = memo;
    };
    int pages = 0;
    RunAlternating(
        state, "Tfrmwkf1, 40 lines / 80 QNs to PDF / the same layout with its summary from memory",
        [&] { plain.ppReport1->PrintToPdf(dir->filePath(QStringLiteral("plain.pdf"))); },
        [&] {
            ours.ppReport1->PrintToPdf(dir->filePath(QStringLiteral("ours.pdf")));
            // Read after the print, since the page count belongs to the pass just finished.
            pages = ours.ppReport1->PageCount();
        });
    state.counters["rows"] = dash.Query1->RecordCount();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_WorkshopDayToPdf)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    // Lives in main() so that the folder outlasts the benchmarks; it is removed with its PDFs when
    // main() returns.
    QTemporaryDir d;
    dir = &d;
    return RunBenchMain(argc, argv, prepare);
}
