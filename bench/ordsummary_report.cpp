// The season order summary (Tfrmordersummary_02's layout) of a run with 60
// range lines of 10 styles each and 40 style items, to PDF, against the
// statements its bands run (both passes) run bare in one loop (target <= 1.5).
#include "bench/alternating.h"
#include "bench/benchdb.h"

#include "analysis/order_summary/Tfrmordersummary_02.h"
#include "analysis/order_summary/ordsum_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QDate>
#include <QTemporaryDir>

namespace {

// Times printing one season's order summary to PDF against running its SQL alone. main owns the
// temporary folder and hands prepare to RunBenchMain; the benchmark then opens the style items and
// the range lines in one form, which both sides use. Bare walks those two row sets and opens
// statements by name from ordsum_sql::texts, bound to the key values of the current row. prepare
// stores its rows under the stamp below and the run's statements are bound to it, so it has to
// keep one value for the whole process.
const QDateTime kRun(QDate::currentDate(), QTime(9, 0));
QTemporaryDir* dir = nullptr;

// 600 styles of two colours: range r (30, core or fashion) and date (2) make
// the line, the style's number its status; 20 names of two products make the
// 40 style items.
void prepare()
{
    // Style 45 as an example: r = 15 and 45 / 30 = 1 (whole-number division) give April, fc F and
    // xh = 1 + 30 + 1 = 32; its item is Item 5 Bra and its letter the fourth of PQTGORN, G. The
    // stamp goes in as text cut to seconds, which loses nothing because kRun has no fraction.
    BenchRun(QStringLiteral(
        "execute block as declare t timestamp = '%1'; declare s integer = 0; declare k integer; declare r integer; "
        "declare onr char(1); declare d varchar(10); begin "
        "while (s < 600) do begin s = s + 1; r = mod(s, 30); d = iif(mod(s / 30, 2) = 0, '2031-03-01', '2031-04-01'); "
        "onr = substring('PQTGORN' from 1 + mod(s, 7) for 1); k = 0; "
        "while (k < 2) do begin k = k + 1; "
        "insert into tbl_tmp_ordsummary (tm, cust, season, tplant, cstyle, acol, scqty, onr, con, fc, flag6, bku, fmarks1, "
        "jhrs1, jhrs2, jhrs, pjc1, xh, dcdate, duedt, dcdate1, shpm, rvs, tprc) values (:t, 'ZBRP', '53', 'SL', "
        "'ZB' || lpad(:s, 4, '0'), 'C' || :k, 10 + :k, :onr, iif(:onr = 'N', 'N', 'O'), iif(:r < 15, 'C', 'F'), "
        "iif(mod(:s / 20, 2) = 0, 'B', 'K'), iif(mod(:s / 20, 2) = 0, 'B', 'K'), 'Item ' || mod(:s, 20) || ':Range ' || :r || '-', "
        "'Item ' || mod(:s, 20) || iif(mod(:s / 20, 2) = 0, ' Bra', ' Knicker'), 'Range ' || lpad(:r, 2, '0'), "
        "'Range ' || lpad(:r, 2, '0'), decode(mod(:s, 4), 0, 'PJ', 1, 'C1', 2, 'C2', 'PO'), "
        "1 + :r * 2 + iif(:d = '2031-03-01', 0, 1), :d, :d, :d, 'SEA', iif(mod(:s, 9) = 0, 'remark ' || :s, ''), 25.0); "
        "end end end")
                 .arg(kRun.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    BenchRun(QStringLiteral("insert into tbl_tmp_ordsummary_02 (cust, season, pjc1, sdt, sdt1, sdt2) "
                            "values ('ZBRP', '53', 'PJ', '2031-01-01', '2031-01-05', '2031-01-09')"));
}

// The statements of the bands, as the layout runs them, without the report.
class Bare {
public:
    // Copies the prepare setting of the form's Query3 so that both sides run under the same one.
    // The form is held by reference and must outlive this object.
    explicit Bare(Tfrmordersummary_02& f) : f_(f) { q_.KeepPrepared = f.Query3->KeepPrepared; }
    // Needs Query1 and Query2 open and leaves both at their end. With 40 items and 60 range lines
    // a pass opens 440 + 11 + 7 + 1020 + 19 = 1497 statements, so a run opens 2994.
    void run()
    {
        for (int pass = 0; pass < 2; ++pass) {
            const QVariantList tm{kRun};
            for (f_.Query1->First(); !f_.Query1->Eof(); f_.Query1->Next()) {   // style items
                const QVariantList key{kRun, f_.Query1->FieldByName(QStringLiteral("jhrs1"))->Value()};
                // A single letter fills both values of the pair; the colour sets use the same pair
                // for O, for N and for the two together.
                for (const char* l : kLetters)
                    open("itemCounts", key + set(l, l));
                for (const QVariantList& c : colourSets())
                    open("itemColours", key + c);
                open("itemAll", key);
            }
            for (const char* l : kLetters)   // style-item totals
                open("runCounts", tm + set(l, l));
            for (const QVariantList& c : colourSets())
                open("runColours", tm + c);
            open("runAll", tm);
            // The same reads as in the totals above, and they come once more for the status box.
            // Folding them into one would make the bare side do less than the bands do.
            for (const char* l : kLetters)   // range headings
                open("runCounts", tm + set(l, l));
            for (f_.Query2->First(); !f_.Query2->Eof(); f_.Query2->Next()) {   // range lines
                auto v = [&](const char* n) { return f_.Query2->FieldByName(QString::fromLatin1(n))->AsString(); };
                const QVariantList key{kRun, v("jhrs1"), v("fc"), v("dcdate")};
                const QVariant due = v("duedt");
                // The due date is bound last, after the letter pair. Each range line costs 7 + 7 +
                // 3 = 17 statements, so this loop is the bulk of a pass.
                for (const char* l : {"O", "R", "P", "Q", "T", "G", "N"})
                    open("rangeStylesDue", key + set(l, l) + QVariantList{due});
                for (const char* l : kLetters)
                    open("rangeCountsDue", key + set(l, l) + QVariantList{due});
                for (const QVariantList& c : colourSets())
                    open("rangeColoursDue", key + c + QVariantList{due});
            }
            for (const char* l : kLetters)   // status box and totals
                open("runCounts", tm + set(l, l));
            for (const char* t : {"runDates", "runNewRanges", "runRanges", "runByFc", "runByBku", "actualDates", "notesByStyle"})
                open(t, tm);
            for (const QVariantList& c : colourSets())
                open("runColours", tm + c);
            // Keyed by customer and season instead of the stamp, so these literals must match what
            // prepare inserts.
            open("timeTable", {QStringLiteral("ZBRP"), QStringLiteral("53")});
            open("outCounts", {QStringLiteral("53")});
        }
    }

private:
    static constexpr const char* kLetters[] = {"P", "Q", "T", "G", "O", "R", "N"};
    static QVariantList set(const char* a, const char* b) { return {QString::fromLatin1(a), QString::fromLatin1(b)}; }
    static std::vector<QVariantList> colourSets() { return {set("O", "O"), set("N", "N"), set("O", "N")}; }
    // The name must be spelled as in texts: without a match the loop ends with nothing opened, and
    // that work would be missing from the bare time.
    void open(const char* name, const QVariantList& values)
    {
        for (const SqlText& t : ordsum_sql::texts)
            if (t.name == name) {
                q_.OpenWith(t, values);
                return;
            }
    }
    Tfrmordersummary_02& f_;
    ClientDataSet q_;
};

void BM_SeasonSummaryToPdf(benchmark::State& state)
{
    Tfrmordersummary_02 f;
    // Both row sets are opened before the rounds start, because Bare::run walks them without
    // opening them itself.
    f.Query1->OpenWith(ordsum_sql::sql("seasonItems"), {kRun, kRun});
    f.Query2->OpenWith(ordsum_sql::sql("rangeRows"), {kRun});
    // The first pair is spelled out to fix the element type for the braces after it. Each name
    // must be a label of ppReport1, as the result is dereferenced at once.
    for (const auto& [name, caption] : {std::pair{"dx001", "DC "}, {"dx002", "date "}, {"dx003", " "},
                                        {"title001", "Order Summary (Quantity) - ZBRP"}, {"rx001", "Range(Collection)"}})
        f.ppReport1->Component<ReportLabel>(QString::fromLatin1(name))->Caption = QString::fromLatin1(caption);
    // The folder is set on Report and not on this form, so it has to be in place before the first
    // print.
    Report::setRedirectFolder(dir->path());
    Bare bare(f);
    RunAlternating(
        state, "Tfrmordersummary_02, 60 range lines / 40 style items to PDF / its band statements run bare",
        [&] { bare.run(); }, [&] { f.printSeason(kRun, QStringLiteral("ZBRP"), QStringLiteral("53")); });
    state.counters["lines"] = f.Query2->RecordCount();
    state.counters["items"] = f.Query1->RecordCount();
    state.counters["pages"] = f.ppReport1->PageCount();
    Report::setRedirectFolder(QString());
}
BENCHMARK(BM_SeasonSummaryToPdf)->Unit(benchmark::kMillisecond)->Iterations(BenchRounds());

} // namespace

int main(int argc, char** argv)
{
    // Lives in main so that the folder lasts through all rounds and is removed on return. dir must
    // be set before RunBenchMain, since the benchmark dereferences it.
    QTemporaryDir d;
    dir = &d;
    return RunBenchMain(argc, argv, prepare);
}
