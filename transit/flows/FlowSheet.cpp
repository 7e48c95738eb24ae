/*
 * Lays out, fills and prints landscape flow sheets whose columns come from Layout tables. A
 * sheet's constructor builds the report with its labels under generated names, and later steps
 * find them again by those names. PrintFlowSheet sets firstDate, loads the run into Query7 and
 * prints; the print then calls prepare(), which reads headings, rounds, totals, periods and notes,
 * and detail() for the size lines. The two share dated_, which tells which positions have a date.
 * firstDate and Query7 must therefore be set before Print().
 */
#include "transit/flows/FlowSheet.h"

#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/flows/Tfrmlwosum1.h"
#include "transit/flows/flows_sql.h"
#include "transit/flows/qnidentity.h"
#include "transit/flows/sheetkit.h"
#include "transit/lwo/flowstate.h"

#include <map>
#include <utility>

using namespace sheetkit;

FormVar<TfrmdailyT2> frmdailyT2;
FormVar<TfrmdailyT2_1> frmdailyT2_1;
FormVar<TfrmdailyT3> frmdailyT3;
FormVar<TfrmdailyT4> frmdailyT4;
FormVar<Tfrmdailyt4_1> frmdailyt4_1;
FormVar<Tfrmflow2report1> frmflow2report1;

namespace flowsheet {

namespace {

constexpr double kPage = 284;   // A4 landscape less the margins
constexpr double kSizeW = 12, kQtyW = 8, kSumW = 9, kTickW = 5;
// 12 for the size plus three columns of 8 (qty, tqn, pqty) gives 36, where the first position
// starts.
constexpr double kFixed = kSizeW + 3 * kQtyW;
// Tops of the three heading rows. Grid labels are 4 high, so the last row ends at 34, inside the
// header height of 35.
constexpr double kRow1 = 21, kRow2 = 25.5, kRow3 = 30;
constexpr double kGrid = 6;     // the grid's point size

// A null field gives an empty cell, which keeps "no value" apart from a stored zero.
QString cellText(Field* f) { return f->IsNull() ? QString() : f->AsString(); }

// FlowPackName picks from this list by index, and build() compares captions with it, so the order
// and spelling both matter.
const QString kPackNames[] = {QStringLiteral("iPack"), QStringLiteral("gPack"), QStringLiteral("aPack")};

} // namespace

// Query7 gets its statement here, while Query3 and Query4 get theirs at each OpenWith. build()
// comes last because it connects the report to Query7.
Sheet::Sheet(const Layout& layout, QWidget* parent) : TForm(parent), l_(layout)
{
    Query7 = FormKit::dataSet(this, "Query7", flows_sql::sql("runRows"));
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    build();
}

// Turns a pattern and a one-based position into a component name: "s%3" with k = 7 gives "s007".
// In "seq%201" only "%2" is replaced and the "01" stays as a suffix, which keeps that label apart
// from "seq%2" in the same block. Filling code must use the same pattern and k as build().
QString Sheet::name(const char* pattern, int k) const
{
    QString n = QString::fromLatin1(pattern);
    n.replace(QLatin1String("%3"), QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0')));
    n.replace(QLatin1String("%2"), two(k));
    return n;
}

void Sheet::build()
{
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    pipe->setDataSet(Query7);
    Report* r = new Report(this, QStringLiteral("ppReport2"));
    ppReport2 = r;
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    // Detail handlers run again on the second pass, so they must give the same result each time
    // for the same row.
    r->Passes = PassSetting::TwoPass;
    r->setPipeline(pipe);
    r->setBandName(BandKind::Header, QStringLiteral("ppHeaderBand2"));
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand2"));
    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand2"));
    r->BeforePrint = [this] { prepare(); };

    const int nSubs = int(l_.subs.size());
    const double right = kSumW * double(l_.totals.size() + l_.diffs.size()) + kTickW * double(l_.ticks.size());
    // Width left for one sub-column after the fixed, total, diff and tick columns. For kT2 the
    // right side takes 9 * 4 + 5 * 2 = 46, leaving 284 - 36 - 46 = 202 for 10 * 3 sub-columns,
    // about 6.73 each.
    const double subW = (kPage - kFixed - right) / double((l_.positions + l_.emptyBoxes) * nSubs);
    // k counts from 1 and s from 0. On kT2, position 2 and sub-column 1 start at 36 + 4 * 6.73,
    // about 62.9.
    auto subX = [&](int k, int s) { return kFixed + ((k - 1) * nSubs + s) * subW; };
    // Empty boxes take up width like real positions but get no labels, so they leave a gap before
    // the totals. kT4 has 10 + 3 blocks of two sub-columns, and its totals start at 238 just as on
    // kT2.
    const double xTotals = kFixed + (l_.positions + l_.emptyBoxes) * nSubs * subW;
    const double xDiffs = xTotals + kSumW * double(l_.totals.size());
    const double xTicks = xDiffs + kSumW * double(l_.diffs.size());
    // Makes one grid label and remembers it if its caption is a pack name. The pointer is kept
    // because prepare() overwrites the caption, after which a search by text could miss the label
    // on a later print.
    auto grid = [&](ReportBand* b, const QString& n, const QString& caption, double x, double y, double w,
                    TextAlign a = TextAlign::Right, bool bold = false) {
        ReportLabel* lb = label(b, n, caption, x, y, w, 4, kGrid, bold, a);
        for (const QString& p : kPackNames)
            if (caption == p)
                packLabels_.push_back(lb);
        return lb;
    };

    // Header: title, state word, the QN lines and the headings.
    ReportBand* h = r->Header();
    h->Height = 35;
    const QString title = QString::fromUtf8(l_.title);
    // The width is estimated from the character count, and the labels that follow on this line
    // start where it ends.
    const double titleW = 4.2 * title.size();
    label(h, QStringLiteral("title"), title, 0, 0, titleW, 7, 14, true);
    double x = titleW;
    // title002 exists only on sheets with a pack route, so each later access to it is behind the
    // same test.
    if (l_.packRoute) {
        label(h, QStringLiteral("title002"), QString(), x, 0, 80, 7, 14, true);
        x += 80;
    }
    label(h, QStringLiteral("title001"), QString(), x, 0, 40, 7, 14, true);
    identityLines(h, false, QString::fromUtf8(l_.colour));
    if (l_.seqCaption)
        grid(h, QStringLiteral("h_seq"), QStringLiteral("SEQ  "), 0, kRow1, kSizeW, TextAlign::Left);
    grid(h, QStringLiteral("h_size"), QStringLiteral("Size  "), 0, kRow2, kSizeW, TextAlign::Left);
    grid(h, QStringLiteral("h_qnqty"), QStringLiteral("QN Qty "), kSizeW, kRow2, 2 * kQtyW, TextAlign::Center);
    grid(h, QStringLiteral("h_p"), QStringLiteral("(p) "), kSizeW, kRow3, kQtyW);
    grid(h, QStringLiteral("h_c"), QStringLiteral("(C) "), kSizeW + kQtyW, kRow3, kQtyW);
    grid(h, QStringLiteral("h_before"), QString::fromUtf8(l_.before), kSizeW + 2 * kQtyW, kRow2, kQtyW);
    grid(h, QStringLiteral("h_beforeQty"), QStringLiteral("Qty"), kSizeW + 2 * kQtyW, kRow3, kQtyW);
    for (int k = 1; k <= l_.positions; ++k) {
        grid(h, name("dt%2", k), QString(), subX(k, 0), kRow2, nSubs * subW, TextAlign::Center);
        // A round cell starts at its own sub-column and may stretch over several: with span 2 it
        // covers both stages of a position and is centred.
        for (const RoundCell& c : l_.rounds)
            grid(h, name(c.name, k), QString(), subX(k, c.sub), kRow1, c.span * subW,
                 c.span > 1 ? TextAlign::Center : TextAlign::Right);
        for (int s = 0; s < nSubs; ++s) {
            ReportLabel* sub = grid(h, name(l_.subs[s].head, k), QString::fromUtf8(l_.subs[s].heading), subX(k, s), kRow3,
                                    subW, TextAlign::Center);
            sub->Font.setPointSizeF(5);
            // Headings stay hidden until prepare() finds a date for the position.
            sub->Visible = false;
        }
    }
    grid(h, QStringLiteral("h_total"), QStringLiteral("Total"), xTotals, kRow1, kSumW * double(l_.totals.size()),
         TextAlign::Center);
    for (int i = 0; i < int(l_.totals.size()); ++i)
        grid(h, QStringLiteral("h_tot%1").arg(i), QString::fromUtf8(l_.totals[i].top), xTotals + i * kSumW, kRow2, kSumW);
    grid(h, QStringLiteral("h_diff"), QStringLiteral("Flow Diff"), xDiffs, kRow1, kSumW * double(l_.diffs.size()),
         TextAlign::Center);
    for (int i = 0; i < int(l_.diffs.size()); ++i) {
        grid(h, QStringLiteral("h_diffa%1").arg(i), QString::fromUtf8(l_.diffs[i].top), xDiffs + i * kSumW, kRow2, kSumW);
        grid(h, QStringLiteral("h_diffb%1").arg(i), QString::fromUtf8(l_.diffs[i].bottom), xDiffs + i * kSumW, kRow3,
             kSumW);
    }

    // Detail: one size line.
    ReportBand* d = r->Detail();
    d->Height = 4;
    auto dbGrid = [&](const QString& n, const char* f, double x0, double w, TextAlign a = TextAlign::Right) {
        ReportDBText* t = field(d, n, QString::fromLatin1(f), x0, 0, w, pipe, a);
        t->Font.setPointSizeF(kGrid);
    };
    dbGrid(QStringLiteral("db_psiz"), "psiz", 0, kSizeW, TextAlign::Left);
    dbGrid(QStringLiteral("db_qty"), "qty", kSizeW, kQtyW);
    dbGrid(QStringLiteral("db_tqn"), "tqn", kSizeW + kQtyW, kQtyW);
    dbGrid(QStringLiteral("db_pqty"), "pqty", kSizeW + 2 * kQtyW, kQtyW);
    // These cells are plain labels, not bound fields, because the column they show depends on
    // firstDate, which is set only after the form is built. detail() fills them row by row.
    for (int k = 1; k <= l_.positions; ++k)
        for (int s = 0; s < nSubs; ++s)
            grid(d, name(l_.subs[s].cell, k), QString(), subX(k, s), 0, subW);
    for (int i = 0; i < int(l_.totals.size()); ++i) {
        // A total without a field has nothing to bind to and prints a fixed "0 " on each size
        // line, as Served does on kF2.
        if (*l_.totals[i].field)
            dbGrid(QStringLiteral("db_tot%1").arg(i), l_.totals[i].field, xTotals + i * kSumW, kSumW);
        else
            grid(d, QStringLiteral("db_tot%1").arg(i), QStringLiteral("0 "), xTotals + i * kSumW, 0, kSumW);
    }
    for (int i = 0; i < int(l_.diffs.size()); ++i)
        dbGrid(QStringLiteral("db_diff%1").arg(i), l_.diffs[i].field, xDiffs + i * kSumW, kSumW);
    for (int i = 0; i < int(l_.ticks.size()); ++i)
        tick(d, QStringLiteral("cb_%1").arg(i), QString::fromLatin1(l_.ticks[i].field), xTicks + i * kTickW - 1, 0, pipe);
    d->BeforePrint = [this] { detail(); };

    // Group footer: the totals row, filled before the layout runs.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("seq"));
    // The footer labels are not bound either: prepare() sums the whole run itself and writes the
    // captions.
    ReportBand* f = g->Footer();
    f->setObjectName(QStringLiteral("ppGroupFooterBand1"));
    f->Height = 5;
    grid(f, QStringLiteral("g_total"), QStringLiteral("Total"), 0, 0.5, kSizeW, TextAlign::Left, true);
    grid(f, QStringLiteral("s_qty"), QString(), kSizeW, 0.5, kQtyW, TextAlign::Right, true);
    grid(f, QStringLiteral("s_tqn"), QString(), kSizeW + kQtyW, 0.5, kQtyW, TextAlign::Right, true);
    grid(f, QStringLiteral("s_pqty"), QString(), kSizeW + 2 * kQtyW, 0.5, kQtyW, TextAlign::Right, true);
    for (int k = 1; k <= l_.positions; ++k)
        for (int s = 0; s < nSubs; ++s)
            grid(f, name(l_.subs[s].total, k), QString(), subX(k, s), 0.5, subW, TextAlign::Right, true);
    for (int i = 0; i < int(l_.totals.size()); ++i)
        grid(f, QStringLiteral("s_tot%1").arg(i), QString(), xTotals + i * kSumW, 0.5, kSumW, TextAlign::Right, true);
    for (int i = 0; i < int(l_.diffs.size()); ++i)
        grid(f, QStringLiteral("s_diff%1").arg(i), QString(), xDiffs + i * kSumW, 0.5, kSumW, TextAlign::Right, true);
    // The two marks sit under neighbouring tick columns, starting at marksUnder. With 1, as on
    // kT3, they fall under the second and third ticks.
    for (int m = 0; m < 2; ++m)
        grid(f, QString::fromLatin1(l_.marks[m]), QString(), xTicks + (l_.marksUnder + m) * kTickW - 1, 0.5, kTickW + 2,
             TextAlign::Center, true);

    // Summary: key dates, periods, notes.
    ReportBand* sb = r->Summary();
    sb->Height = 34;
    dateBlock(sb, false);
    label(sb, QStringLiteral("l_period"), QStringLiteral("Flow Period : "), 0, 12, 22, 4, 8);
    for (int i = 0; i < int(l_.periods.size()); ++i) {
        const Period& p = l_.periods[i];
        // Each period takes 82 of width. Three of them start at 22, 104 and 186, and the last
        // finish box ends at 186 + 62 + 15 = 263, inside the page width of 284.
        const double px = 22 + i * 82;
        label(sb, QStringLiteral("l_period%1").arg(i), QString::fromUtf8(p.caption), px, 12, 28, 4, 8);
        label(sb, QStringLiteral("l_start%1").arg(i), QStringLiteral("Start"), px + 28, 12, 9, 4, 8);
        label(sb, QString::fromLatin1(p.start), QString(), px + 37, 12, 15, 4, 8)->Font.setUnderline(true);
        label(sb, QStringLiteral("l_finish%1").arg(i), QStringLiteral("Finish"), px + 52, 12, 10, 4, 8);
        label(sb, QString::fromLatin1(p.finish), QString(), px + 62, 12, 15, 4, 8)->Font.setUnderline(true);
    }
    label(sb, QStringLiteral("l_notepad"), QStringLiteral("Notepad for flow diff : -  "), 0, 18, 40, 4, 8);
    auto* memo = sb->add<ReportMemo>(QStringLiteral("ppMemo1"), 40, 18, 140, 8);
    memo->Font = QFont(QStringLiteral("Arial"), 8);
    memo->Stretch = true;
    tipMemo(sb, 190, 18);
    legend(sb, 190, 28);
}

// Blanks what an earlier print may have left in the header, footer and summary. Detail cells are
// left out because detail() sets each of them on every row. title001 is left out too:
// PrintFlowSheet fills it before the print starts, and clearing it here would lose the state word.
void Sheet::clear()
{
    Report& r = *ppReport2;
    const int nSubs = int(l_.subs.size());
    // One entry more than there are positions, so that k can index it directly; entry 0 is unused.
    dated_.assign(size_t(l_.positions) + 1, false);
    for (int k = 1; k <= l_.positions; ++k) {
        r.Component<ReportLabel>(name("dt%2", k))->Caption.clear();
        for (const RoundCell& c : l_.rounds)
            r.Component<ReportLabel>(name(c.name, k))->Caption.clear();
        for (int s = 0; s < nSubs; ++s) {
            r.Component<ReportLabel>(name(l_.subs[s].head, k))->Visible = false;
            // A stage without a field gets its final total here, since prepare() skips it: "0", or
            // blank when zeroTotal is off. Stages with a field start blank and are filled from the
            // sums.
            r.Component<ReportLabel>(name(l_.subs[s].total, k))->Caption =
                l_.subs[s].field || !l_.subs[s].zeroTotal ? QString() : QStringLiteral("0");
        }
    }
    for (const char* n : {"s_qty", "s_tqn", "s_pqty"})
        r.Component<ReportLabel>(QString::fromLatin1(n))->Caption.clear();
    for (int i = 0; i < int(l_.totals.size()); ++i)
        r.Component<ReportLabel>(QStringLiteral("s_tot%1").arg(i))->Caption.clear();
    for (int i = 0; i < int(l_.diffs.size()); ++i)
        r.Component<ReportLabel>(QStringLiteral("s_diff%1").arg(i))->Caption.clear();
    for (const char* m : l_.marks)
        r.Component<ReportLabel>(QString::fromLatin1(m))->Caption.clear();
    for (const Period& p : l_.periods) {
        r.Component<ReportLabel>(QString::fromLatin1(p.start))->Caption.clear();
        r.Component<ReportLabel>(QString::fromLatin1(p.finish))->Caption.clear();
    }
    r.Component<ReportMemo>(QStringLiteral("ppMemo1"))->Lines.clear();
    if (l_.packRoute)
        r.Component<ReportLabel>(QStringLiteral("title002"))->Caption.clear();
}

// Every read of the print, once, under one stamp: the band handlers of both
// passes only place what is read here.
void Sheet::prepare()
{
    // Clearing comes before the empty test, so a run without rows prints blank labels and not the
    // previous run's values.
    clear();
    periodRuns = 0;
    Report& r = *ppReport2;
    if (!Query7->Active() || Query7->IsEmpty())
        return;
    Query7->First();
    // The run's key is taken from its first row and then used for each further query of this
    // print.
    const QString line = Query7->FieldByName(QStringLiteral("pline"))->AsString();
    const int seq = Query7->FieldByName(QStringLiteral("seq"))->AsInteger();
    const QDateTime tm = Query7->FieldByName(QStringLiteral("tm"))->AsDateTime();
    const QnIdentity id = ReadQnIdentity(line, seq);
    fillIdentity(r, id, false);
    const int nSubs = int(l_.subs.size());

    if (l_.packRoute) {
        const QString pack = FlowPackName(line, seq);
        r.Component<ReportLabel>(QStringLiteral("title002"))->Caption =
            QStringLiteral("(%1 - > cPacked - > Transit 3)").arg(pack);
        for (ReportLabel* lb : packLabels_)
            lb->Caption = pack;
    }

    // Date headings and round numbers.
    Query3->OpenWith(flows_sql::sql("runHeaderTyp"), {tm, line, seq, QString::fromLatin1(l_.typ)});
    // Maps a position on the sheet to the run's date number. With firstDate 11, position 3 is date
    // 13 and reads columns such as dt13 and tq13.
    auto runDate = [this](int k) { return firstDate + k - 1; };
    for (int k = 1; k <= l_.positions && !Query3->IsEmpty(); ++k) {
        const int n = runDate(k);
        // Date numbers rise with k, so the loop can stop at the first one past 26. With firstDate
        // 20 and ten positions, k = 7 reads dt26 and positions 8 to 10 stay undated.
        if (n > 26)
            break;
        Field* dt = Query3->FieldByName(QStringLiteral("dt") + two(n));
        // A missing date skips only its own position; later ones are still looked at.
        if (dt->IsNull())
            continue;
        dated_[size_t(k)] = true;
        r.Component<ReportLabel>(name("dt%2", k))->Caption = FormatDateTime(QStringLiteral("yy/MM/dd"), dt->AsDateTime().date());
        // An empty heading stays hidden, and so does a stage past its last position: Invd on kT4
        // has last 8, so positions 9 and 10 show no heading for it.
        for (int s = 0; s < nSubs; ++s)
            if (*l_.subs[s].heading && (l_.subs[s].last == 0 || k <= l_.subs[s].last))
                r.Component<ReportLabel>(name(l_.subs[s].head, k))->Visible = true;
    }
    for (int k = 1; k <= l_.positions; ++k) {
        if (!dated_[size_t(k)])
            continue;
        const int n = runDate(k);
        // Query4 is opened only if some cell of this position takes its text from it. Zero and
        // Caption cells do not, nor do cells past their own last position.
        bool readRounds = false;
        for (const RoundCell& c : l_.rounds)
            readRounds |= (c.source == Round::First || c.source == Round::Middle || c.source == Round::Last) &&
                          (c.last == 0 || k <= c.last);
        if (readRounds && l_.roundsText)
            Query4->OpenWith(*l_.roundsText, {tm, n, line, seq});
        for (const RoundCell& c : l_.rounds) {
            const Sub& under = l_.subs[c.sub];
            QString text;
            // The stage's limit is tested before the cell's own. On kT4 at position 9 the Invd
            // cell goes blank because its stage ends at 8, while the Ex-fty cell, whose stage has
            // no limit, prints "0" because only the cell ends at 8.
            if (under.last && k > under.last)
                text.clear();
            else if (c.source == Round::Zero || (c.last && k > c.last))
                text = QStringLiteral("0");
            else if (c.source == Round::Caption)
                text = Query3->FieldByName(QStringLiteral("ct") + two(n))->AsString();
            else {
                const QString column = c.source == Round::First    ? QStringLiteral("o_cnt")
                                       : c.source == Round::Middle ? QStringLiteral("o_cnt0")
                                                                   : QStringLiteral("o_cnt1");
                // Both a missing row and a null count print as "0".
                Field* v = Query4->IsEmpty() ? nullptr : Query4->FieldByName(column);
                text = !v || v->IsNull() ? QStringLiteral("0") : v->AsString();
            }
            r.Component<ReportLabel>(name(c.name, k))->Caption = text;
        }
    }

    // The totals row: sums of the run's rows.
    std::map<QString, std::pair<qint64, bool>> sums;   // field -> (sum, any value)
    // Adds one field of the current row. Nulls are skipped and the flag is raised by real values
    // only, so a column of nulls can later print blank while one that adds up to zero prints "0".
    // Lower-case keys let sumText() find a field whatever its letter case.
    auto add = [&sums](Field* f) {
        auto& s = sums[f->FieldName().toLower()];
        if (!f->IsNull()) {
            s.first += f->AsInteger();
            s.second = true;
        }
    };
    // Each field once per row, however often the sheet prints it.
    QStringList summed = {QStringLiteral("qty"), QStringLiteral("tqn"), QStringLiteral("pqty")};
    for (const Column& c : l_.totals)
        if (*c.field)
            summed << QString::fromLatin1(c.field);
    for (const Column& c : l_.diffs)
        summed << QString::fromLatin1(c.field);
    // Only dated positions add their columns, so no column is requested for a position past date
    // 26 or without a date.
    for (int k = 1; k <= l_.positions; ++k)
        if (dated_[size_t(k)])
            for (const Sub& s : l_.subs)
                if (s.field)
                    summed << QString::fromLatin1(s.field) + two(runDate(k));
    // Some sheets print a field twice, as kT3 does with ttqty for cPacked and T3. Left in twice, a
    // row with 5 would add 10 to the sum.
    summed.removeDuplicates();
    for (Query7->First(); !Query7->Eof(); Query7->Next())
        for (const QString& n : summed)
            add(Query7->FieldByName(n));
    // Summing ran the cursor to the end, so it is put back on the first row before the detail
    // lines are printed.
    Query7->First();
    auto sumText = [&sums](const QString& f) {
        const auto it = sums.find(f.toLower());
        return it == sums.end() || !it->second.second ? QString() : QString::number(it->second.first);
    };
    r.Component<ReportLabel>(QStringLiteral("s_qty"))->Caption = sumText(QStringLiteral("qty"));
    // A zero sum is blanked for tqn only; qty and pqty do print "0".
    const QString tqn = sumText(QStringLiteral("tqn"));
    r.Component<ReportLabel>(QStringLiteral("s_tqn"))->Caption = tqn == QLatin1String("0") ? QString() : tqn;
    r.Component<ReportLabel>(QStringLiteral("s_pqty"))->Caption = sumText(QStringLiteral("pqty"));
    for (int i = 0; i < int(l_.totals.size()); ++i)
        if (*l_.totals[i].field)
            r.Component<ReportLabel>(QStringLiteral("s_tot%1").arg(i))->Caption =
                sumText(QString::fromLatin1(l_.totals[i].field));
    for (int i = 0; i < int(l_.diffs.size()); ++i)
        r.Component<ReportLabel>(QStringLiteral("s_diff%1").arg(i))->Caption = sumText(QString::fromLatin1(l_.diffs[i].field));
    // The same limits as for the detail cells apply, so no total appears under a stage that is
    // blank above it.
    for (int k = 1; k <= l_.positions; ++k)
        for (int s = 0; s < nSubs; ++s)
            if (dated_[size_t(k)] && l_.subs[s].field && (l_.subs[s].last == 0 || k <= l_.subs[s].last))
                r.Component<ReportLabel>(name(l_.subs[s].total, k))->Caption =
                    sumText(QString::fromLatin1(l_.subs[s].field) + two(runDate(k)));

    // State marks of the flow.
    const auto marks = FlowStateMarksShown(id.flag4) ? FlowStateMarks(id.flag4, l_.flow) : std::pair<QString, QString>();
    r.Component<ReportLabel>(QString::fromLatin1(l_.marks[0]))->Caption = marks.first;
    r.Component<ReportLabel>(QString::fromLatin1(l_.marks[1]))->Caption = marks.second;

    // Stage periods, each stage computed once under one stamp.
    StagePeriods periods(line, seq);
    for (const Period& p : l_.periods) {
        std::pair<QString, QString> v;
        // Stage::None asks for nothing and leaves start and finish blank, as for the invoiced
        // period of kT4. The last branch of the choice below takes ExFactory.
        if (p.stage != Stage::None)
            v = periods.get(p.stage == Stage::Sewing     ? StagePeriods::Sewing
                            : p.stage == Stage::Transit2 ? StagePeriods::Transit2
                            : p.stage == Stage::Packed   ? StagePeriods::Packed
                                                         : StagePeriods::ExFactory);
        r.Component<ReportLabel>(QString::fromLatin1(p.start))->Caption = v.first;
        r.Component<ReportLabel>(QString::fromLatin1(p.finish))->Caption = v.second;
    }
    periodRuns = periods.runs();

    // Notes.
    auto* memo = r.Component<ReportMemo>(QStringLiteral("ppMemo1"));
    // Replaces the date headings in Query3; nothing after this point needs them.
    Query3->OpenWith(flows_sql::sql("notes"), {line, seq});
    if (!Query3->IsEmpty())
        for (const Note& n : l_.notes) {
            Field* f = Query3->FieldByName(QString::fromLatin1(n.field));
            // A null note is always left out, an empty one only with skipEmpty. Where the note has
            // a prefix this avoids a line holding just "T2: -  ".
            if (f->IsNull() || (n.skipEmpty && f->AsString().isEmpty()))
                continue;
            // The prefix joins the text before the split, so it stands on the first line only:
            // "a\nb" under "T2: -  " becomes "T2: -  a" and "b".
            const QStringList lines = (QString::fromUtf8(n.prefix) + f->AsString()).split(QLatin1Char('\n'));
            memo->Lines << lines;
        }
}

// Fills the stage cells of one size line from the current row of Query7. The same labels serve
// each row, so bold and caption are reset first; otherwise a value could carry over into the next
// line.
void Sheet::detail()
{
    Report& r = *ppReport2;
    for (int k = 1; k <= l_.positions; ++k)
        for (const Sub& s : l_.subs) {
            ReportLabel* cell = r.Component<ReportLabel>(name(s.cell, k));
            cell->Font.setBold(false);
            if (!s.field) {
                // "0" in every block, or (zeroTotal off) in the dated ones only.
                cell->Caption = s.zeroTotal || dated_[size_t(k)] ? QStringLiteral("0") : QString();
                continue;
            }
            cell->Caption.clear();
            // dated_ was settled by prepare() before the first line, so an undated position, or a
            // stage past its last one, stays blank without reading a field.
            if (!dated_[size_t(k)] || (s.last && k > s.last))
                continue;
            Field* f = Query7->FieldByName(QString::fromLatin1(s.field) + two(firstDate + k - 1));
            cell->Caption = cellText(f);
            // Only positive values are bold: null stays blank, 0 prints in normal weight and 12
            // prints bold.
            cell->Font.setBold(!f->IsNull() && f->AsInteger() > 0);
        }
}

// ---- the sheets ----------------------------------------------------------------------------

namespace {

// A column is given as upper heading, lower heading and field. Totals use just the upper heading,
// and an empty field name means there is nothing to read or sum.
constexpr Column kFlow2Totals[] = {{"Sewn", "", "tqty"}, {"T2", "", "ttqty"}};
constexpr Column kFlow2Diffs[] = {{"T1", "Sewn", "diff"}, {"Sewn", "T2", "diff1"}};
constexpr Column kTwoTicks[] = {{"", "", "cmp"}, {"", "", "cmp1"}};
// Each period names the two labels that take its start and finish, then the stage that supplies
// the dates. Label names must be unique within a sheet, as prepare() finds them by name.
constexpr Period kFlow2Periods[] = {{"Sewn Date : - ", "sewn01", "sewn02", Stage::Sewing},
                                    {"Transit 2 Date : - ", "transit201", "transit202", Stage::Transit2}};

// The numbers are the sub-column where the cell starts and how many it spans; an optional last one
// is the final position it is read for.
constexpr RoundCell kT2Rounds[] = {{"seq%2", Round::Zero, 0, 1}, {"seq%201", Round::First, 1, 1},
                                   {"seq%202", Round::Last, 2, 1}};
constexpr Note kT2Notes[] = {{"Sewn: -  ", "smemo", true}, {"T2: -  ", "t2memo", true}};
// The Served sub-column prints "0" under a hidden heading.
constexpr Sub kT2Served[] = {{"", nullptr, "s%3", "ss%3", "w%3"},
                             {"Sewn", "tq", "p%2", "sp%2", "x%3"},
                             {"T2", "ttq", "t%2", "st%2", "y%3"}};

// Ten positions of three stages. The round statement is held by address, so what flows_sql::sql
// returns has to outlive the layout.
const Layout kT2{"QN Flow 2/ (Served -> Sewn -> Transit 2)",
                 "ERP Clr cde", "2", 2, "T1", 10, 0, kT2Served, kT2Rounds, &flows_sql::sql("runSeq2"), kFlow2Totals, kFlow2Diffs,
                 kTwoTicks, 0, {"f02", "h02"}, kFlow2Periods, kT2Notes};

constexpr Sub kT2_1Subs[] = {{"Sewn", "tq", "p%2", "sp%2", "x%3"}, {"T2", "ttq", "t%2", "st%2", "y%3"}};
// One cell over both stages, with text from the ctNN column beside the date. No round query is
// needed, which is why kT2_1 passes nullptr for its statement.
constexpr RoundCell kCaptionOver2[] = {{"seq%2", Round::Caption, 0, 2}};
constexpr Note kT2_1Notes[] = {{"", "t2memo", false}};
// Without the Served column there is room for 13 positions: 202 / 26 gives about 7.77 per
// sub-column. The closing flags switch off the pack title and the SEQ caption.
const Layout kT2_1{"QN Flow 2/ (Sewn - > Transit 2)",
                   "Color Code", "2", 2, "T1", 13, 0, kT2_1Subs, kCaptionOver2, nullptr, kFlow2Totals, kFlow2Diffs,
                   kTwoTicks, 0, {"f02", "h02"}, kFlow2Periods, kT2_1Notes, false, false};

// The flow-3 run: pack type in tqNN/tqty/cmp, cPacked (= T3) in ttqNN/ttqty/cmp1;
// diff is T2 - pack, diff1 pack - cPacked, diff2 (cPacked - T3) 0.
constexpr Sub kT3Subs[] = {{"iPack", "tq", "i%2", "si%2", "i%3"},
                           {"cPacked", "ttq", "p%2", "sp%2", "x%3"},
                           {"T3", "ttq", "t%2", "st%2", "y%3"}};
// cPacked and T3 read the same daily field, and so they also show the same round count, o_cnt1.
constexpr RoundCell kT3Rounds[] = {{"seq%2", Round::First, 0, 1}, {"seq%201", Round::Last, 1, 1},
                                   {"seq%202", Round::Last, 2, 1}};
constexpr Column kT3Totals[] = {{"iPack", "", "tqty"}, {"cPacked", "", "ttqty"}, {"T3", "", "ttqty"}};
constexpr Column kT3Diffs[] = {{"T2", "iPack", "diff"}, {"iPack", "cPacked", "diff1"}, {"cPacked", "T3", "diff2"}};
// The second and third ticks are bound to the same field and always agree.
constexpr Column kT3Ticks[] = {{"", "", "cmp"}, {"", "", "cmp1"}, {"", "", "cmp1"}};
constexpr Period kT3Periods[] = {{"Packed Date : - ", "packed01", "packed02", Stage::Packed},
                                 {"Transit 3 Date : - ", "transit301", "transit302", Stage::Packed}};
// With no prefix and skipEmpty off, an empty but non-null note adds one blank line to the memo.
constexpr Note kT3Notes[] = {{"", "pmemo", false}};
// Three totals, three diffs and three ticks take 54 + 15 = 69, leaving 179 for 24 sub-columns,
// about 7.46 each. The "iPack" captions are placeholders that prepare() replaces with the run's
// pack name.
const Layout kT3{"QN Flow 3/ ", "ERP Clr cde", "3", 3, "T2", 8, 0, kT3Subs, kT3Rounds, &flows_sql::sql("runSeq3"), kT3Totals,
                 kT3Diffs, kT3Ticks, 1, {"j02", "l02"}, kT3Periods, kT3Notes, true};

// The 8 ends the Invd stage at position 8, so positions 9 and 10 carry Ex-fty figures alone.
constexpr Sub kT4Subs[] = {{"Ex-fty", "tq", "t%2", "st%2", "y%3"}, {"Invd", "ttq", "tt%2", "stt%2", "x%3", 8}};
constexpr RoundCell kT4Rounds[] = {{"seq%2", Round::First, 0, 1, 8}, {"seq%201", Round::Last, 1, 1, 8}};
constexpr Column kT4Totals[] = {{"Ex-fty", "", "tqty"}, {"Invd", "", "ttqty"}};
constexpr Column kT4Diffs[] = {{"T3", "Ex-fty ", "diff"}, {"Ex-fty ", "Invd", "diff1"}};
constexpr Period kT4Periods[] = {{"Ex-fty Date : - ", "transit401", "transit402", Stage::ExFactory},
                                 {"Invoiced Date : - ", "invd001", "invd002", Stage::None}};
constexpr Note kT4Notes[] = {{"", "t4memo", false}};
const Layout kT4{"QN Flow 4/ ( Ex-fty -> Invoiced )", "ERP Clr cde", "4", 4, "T3", 10, 3, kT4Subs, kT4Rounds,
                 &flows_sql::sql("runSeq4"), kT4Totals, kT4Diffs, kTwoTicks, 0, {"m02", "p02"}, kT4Periods, kT4Notes};

// Three stages in run order: AQL passed tq, ex-factory q, invoiced ttq.
constexpr Sub kT4_1Subs[] = {{"AQL ", "tq", "a%3", "sa%3", "w%3"},
                             {"Ex-fty", "q", "t%2", "st%2", "y%3"},
                             {"Invd", "ttq", "tt%2", "stt%2", "x%3"}};
constexpr RoundCell kCaptionOver3[] = {{"seq%2", Round::Caption, 0, 3}};
// The total field tq and the daily columns share a stem: AQL reads tq01, tq02 and so on per date,
// while plain tq is the Ex-fty total, whose daily columns start with q.
constexpr Column kT4_1Totals[] = {{"AQL ", "", "tqty"}, {"Ex-fty", "", "tq"}, {"Invd", "", "ttqty"}};
// Listed in stage order and not by field number: diff2 stands between diff and diff1. The ticks
// follow the same order with cmp, cmp2, cmp1.
constexpr Column kT4_1Diffs[] = {{"T3", "AQL ", "diff"}, {"AQL ", "Ex-fty ", "diff2"}, {"Ex-fty ", "Invd", "diff1"}};
constexpr Column kT4_1Ticks[] = {{"", "", "cmp"}, {"", "", "cmp2"}, {"", "", "cmp1"}};
// All three periods ask for the ExFactory stage, so the AQL and invoiced dates repeat the
// ex-factory ones.
constexpr Period kT4_1Periods[] = {{"AQL Date : - ", "aql001", "aql002", Stage::ExFactory},
                                   {"Ex-fty Date : - ", "transit401", "transit402", Stage::ExFactory},
                                   {"Invoiced Date : - ", "invd001", "invd002", Stage::ExFactory}};
constexpr Note kT4_1Notes[] = {{"AQL: -  ", "aqlmemo", true}, {"Ex-fty: -  ", "t4memo", true}};
const Layout kT4_1{"QN Flow 4/ ( AQL -> Ex-fty -> Invoiced )", "Color Code", "4", 4, "T3", 8, 0, kT4_1Subs,
                   kCaptionOver3, nullptr, kT4_1Totals, kT4_1Diffs, kT4_1Ticks, 1, {"m02", "p02"}, kT4_1Periods,
                   kT4_1Notes};

// Flow 2 with AQL: six dates of Served, Sewn, AQL and T2 (sewn tq, AQL q, T2 ttq).
constexpr Sub kF2Subs[] = {{"Served", nullptr, "s%3", "ss%3", "w%3", 0, false},
                           {"Sewn", "tq", "p%2", "sp%2", "x%3"},
                           {"AQL", "q", "a%2", "sa%2", "z%3"},
                           {"T2", "ttq", "t%2", "st%2", "y%3"}};
// The only table with a Middle cell, which takes the AQL round from o_cnt0 between Sewn (o_cnt)
// and T2 (o_cnt1).
constexpr RoundCell kF2Rounds[] = {{"seq%2", Round::Zero, 0, 1}, {"seq%201", Round::First, 1, 1},
                                   {"seq%202", Round::Middle, 2, 1}, {"seq%203", Round::Last, 3, 1}};
// Served has no field, so its size lines print "0 " while its footer total stays blank.
constexpr Column kF2Totals[] = {{"Served", "", ""}, {"Sewn", "", "tqty"}, {"AQL", "", "tq"}, {"T2", "", "ttqty"}};
constexpr Note kF2Notes[] = {{"AQL: -  ", "aqlmemo", true}, {"Sewn: -  ", "smemo", true}, {"T2: -  ", "t2memo", true}};
// Six positions of four stages: four totals, two diffs and two ticks take 64, which leaves 184 /
// 24, about 7.67 per sub-column. The diffs are those of kT2, with no column for AQL.
const Layout kF2{"QN Flow 2/ (Served -> Sewn -> AQL -> Transit 2)", "Color Code", "2", 2, "T1", 6, 0, kF2Subs,
                 kF2Rounds, &flows_sql::sql("runSeq2Aql"), kF2Totals, kFlow2Diffs, kTwoTicks, 0, {"f02", "h02"},
                 kFlow2Periods, kF2Notes};

} // namespace

} // namespace flowsheet

// The form classes differ only in the layout they pass on; the shared Sheet code does the rest.
TfrmdailyT2::TfrmdailyT2(QWidget* parent) : Sheet(flowsheet::kT2, parent) {}
TfrmdailyT2_1::TfrmdailyT2_1(QWidget* parent) : Sheet(flowsheet::kT2_1, parent) {}
TfrmdailyT3::TfrmdailyT3(QWidget* parent) : Sheet(flowsheet::kT3, parent) {}
TfrmdailyT4::TfrmdailyT4(QWidget* parent) : Sheet(flowsheet::kT4, parent) {}
Tfrmdailyt4_1::Tfrmdailyt4_1(QWidget* parent) : Sheet(flowsheet::kT4_1, parent) {}
Tfrmflow2report1::Tfrmflow2report1(QWidget* parent) : Sheet(flowsheet::kF2, parent) {}

// Looks up the run's pack kind: "g" gives gPack and "a" gives aPack. Anything else, a run without
// a row included, falls back to iPack.
QString FlowPackName(const QString& line, int seq)
{
    ClientDataSet q;
    q.OpenWith(flows_sql::sql("packKind"), {line, seq});
    const QString kind = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("iga_p"))->AsString();
    using flowsheet::kPackNames;
    return kind == QLatin1String("g") ? kPackNames[1] : kind == QLatin1String("a") ? kPackNames[2] : kPackNames[0];
}

// Prints one run on the form chosen by id and caption, or returns at once if that form is not
// built. firstDate is the date number shown at position 1, so a long run can be printed in several
// calls.
void PrintFlowSheet(const QString& id, const QString& caption, const QString& line, int seq, const QDateTime& tm,
                    int flow, int firstDate, Flow4Reading flow4)
{
    if (!FormRegistry::built(id, caption))
        return;
    ClientDataSet q;
    q.OpenWith(flows_sql::sql("flag4"), {line, seq});
    // Only the first four characters are kept, and a run without a row gives an empty flag text.
    const QString flag4 = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("flag4"))->AsString().left(4);
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    // The callback loads everything the report needs before Print() is reached, because prepare()
    // reads firstDate and Query7 as soon as printing starts. A form that is not a Sheet skips
    // firstDate but must still own a Query7, a title001 and a ppReport2.
    TForm* holder = FormRegistry::open(id, o, [&](TForm& h) {
        if (auto* sheet = dynamic_cast<flowsheet::Sheet*>(&h))
            sheet->firstDate = firstDate;
        ClientDataSet& rows = Member<ClientDataSet>(h, QStringLiteral("Query7"));
        // Closing first drops the rows of an earlier print if the form is being used again.
        rows.Close();
        rows.OpenWith(flows_sql::sql("runRows"), {line, seq, tm, QString::number(flow)});
        Member<ReportLabel>(h, QStringLiteral("title001")).Caption = FlowStateWord(flag4, flow, flow4);
    });
    if (holder)
        Member<Report>(*holder, QStringLiteral("ppReport2")).Print();
}

// Lets go of the form holders, including frmlwosum1, which is declared elsewhere. deleteLater()
// leaves the deletion to the event loop, while the variable is emptied at once so that nobody
// picks up a form about to go. A second call finds only empty variables and does nothing.
void ReleaseFlowSheetHolders()
{
    const auto release = [](auto& var) {
        if (var)
            var->deleteLater();
        var = nullptr;
    };
    release(frmdailyT2);
    release(frmdailyT2_1);
    release(frmdailyT3);
    release(frmdailyT4);
    release(frmdailyt4_1);
    release(frmflow2report1);
    release(frmlwosum1);
}
