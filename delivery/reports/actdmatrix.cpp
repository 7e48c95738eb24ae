// Section C of the manifest acted-performance report: the size lines RWO by RWO
// with every QN slot, two slots a row, in the layout of 2 to 18 slots that the
// RWO's QNs need; work-order headings and subtotals, colour footers and the
// manifest's grand total.
#include "delivery/reports/Tfrmkestoactd1.h"

#include "delivery/reports/actd_sql.h"
#include "delivery/reports/reportkit.h"
#include "delivery/reports/slotmatrix.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QLocale>
#include <QMap>

namespace {

using namespace reportkit;
using slotmatrix::Item;

// The nine layouts of the QN matrix.
struct ActdLayout {
    // Even, from 2 to 18. actdLayout() computes the table index from it, so the entries have to
    // stay in ascending order without gaps.
    int nslots;
    int group;             // ppGroup<n>, its bands ppGroupHeaderBand<n> / ppGroupFooterBand<n>
    int code;              // slot headings rwo<code><row><col>
    // The rows of a layout take consecutive codes and the next layout starts behind them, which
    // keeps the total names unique within the one report: 6 slots use 03 to 05, 8 slots start at
    // 06.
    int firstRowCode;      // slot totals b<col><row code><item>
    const char* qtyTotal;  // sum of QTY
    // With 0 the layout has a single slot row, whose slot totals already are the column totals.
    int member;            // column totals bs<member><col>0<item>; 0: none
    const char* exfty;     // the colour's ex-fty total; empty: none
    int k;                 // bq00<k>, bd00<k>, bp00<k>
};
// The 14-slot entry has seven rows but only the six codes 21 to 26 before the 16-slot entry begins
// at 27; actdNames() gives its fourth row letters to make up for that.
const ActdLayout kActdLayouts[9] = {
    {2, 5, 0, 0, "ppDBCalc1", 0, "b0004", 1},       {4, 6, 2, 1, "ppDBCalc3", 1, "bs0004", 2},
    {6, 7, 3, 3, "ppDBCalc48", 2, "bs0014", 3},     {8, 8, 4, 6, "ppDBCalc114", 3, "bs0024", 4},
    {10, 9, 5, 10, "ppDBCalc201", 4, "bs0034", 5},  {12, 12, 6, 15, "ppDBCalc309", 5, "bs0044", 6},
    {14, 15, 7, 21, "ppDBCalc5", 6, "bs0054", 7},   {16, 16, 8, 27, "ppDBCalc107", 7, "bs0064", 8},
    {18, 17, 9, 35, "ppDBCalc224", 8, "", 9},
};
// 6 slots give index 6 / 2 - 1 = 2. The count must be even and within 2 to 18, as no range check
// is made.
const ActdLayout& actdLayout(int nslots) { return kActdLayouts[nslots / 2 - 1]; }

// Picked stays out of the stage chain of the 10- and 18-slot footers.
bool actdFooterPicked(int nslots) { return nslots != 10 && nslots != 18; }
// The 18-slot footer has no picked totals.
std::vector<Item> actdFooterItems(int nslots)
{
    // Leaving out code 5 means that the 18-slot footer has no such slot total at all, so the print
    // handler has to work from this same list.
    std::vector<Item> items;
    for (const Item& it : slotmatrix::actedItems())
        if (nslots != 18 || it.code != 5)
            items.push_back(it);
    return items;
}

// Stage chain by cell code: Kesto, picked, T1, T2, T3, AQL, ex-fty.
const int kActdChain[] = {2, 5, 3, 4, 6, 7, 8};

// Colours each stage of a chain against the stage before it.
void actdPaintChain(const std::function<QVariant(int code)>& valueOf, const std::function<void(int code, const QColor&)>& paint,
                    bool picked)
{
    // Code 2 is the starting reference and is not painted itself. A stage that is left out does
    // not move the reference on: without picked, T1 (3) is compared with Kesto (2) directly.
    QVariant earlier = valueOf(2);
    for (int code : kActdChain) {
        if (code == 2 || (code == 5 && !picked))
            continue;
        const QVariant v = valueOf(code);
        paint(code, slotmatrix::stageColor(earlier, v));
        // Each stage becomes the reference for the next one: with 100, 90, 90 the third value is
        // compared with 90, not with 100.
        earlier = v;
    }
}

QString actdNum2(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// buildMatrix() and the print handlers both derive component names from these functions, and that
// alone ties a value to its cell. The layout is captured by value, so the returned functions do
// not depend on the argument staying alive.
slotmatrix::Names actdNames(const ActdLayout& l)
{
    slotmatrix::Names n;
    // Rows count from 0 and columns from 1: slot 5 of the 6-slot layout is row 2, column 1, hence
    // rwo321.
    n.caption = [l](int r, int c) { return QStringLiteral("rwo%1%2%3").arg(l.code).arg(r).arg(c); };
    n.total = [l](int r, int c, int code) {
        // The fourth row of 14 slots: item 8 is ba248 in column 1 and bb248 in column 2, which
        // keeps it apart from the fifth row with the plain code 24.
        if (l.nslots == 14 && r == 3)
            return QStringLiteral("b%1%2%3").arg(QLatin1Char(c == 1 ? 'a' : 'b')).arg(24).arg(code);
        // Rows behind the lettered one step back by one: row 4 gives 21 + 4 - 1 = 24 and row 6
        // gives 26.
        const int row = l.firstRowCode + r - (l.nslots == 14 && r > 3 ? 1 : 0);
        return QStringLiteral("b%1%2%3").arg(c).arg(actdNum2(row)).arg(code);
    };
    // Stays unset for the 2-slot layout, and colourFooterBeforePrint() tests the function itself
    // before using it.
    if (l.member)
        n.columnTotal = [l](int c, int code) { return QStringLiteral("bs%1%2%3%4").arg(l.member).arg(c).arg(0).arg(code); };
    return n;
}

// The leading digit is the column, 1 or 2, where the row cells of actdRowCell() have 0, so the two
// sets cannot collide: item 8 of slot 6 is d2028, row cell 4 beside it is d0024.
QString actdCell(int r, int c, int code) { return QStringLiteral("d%1%2%3%4").arg(c).arg(0).arg(r).arg(code); }
QString actdRowCell(int r, int y) { return QStringLiteral("d00%1%2").arg(r).arg(y); }

slotmatrix::Geometry actdGeometry()
{
    // Edges lie 7.5 apart for cells 7.3 wide, and the second column repeats them 60 further on,
    // ending at 191. The first row cell starts at 198.5 - 7.3 = 191.2, so wider cells or a larger
    // step would run into it.
    slotmatrix::Geometry g;
    g.rightEdges = {78.5, 86.0, 93.5, 101.0, 108.5, 116.0, 123.5, 131.0};
    g.cellWidth = 7.3;
    g.colStep = 60;
    g.rowIndent = 0;
    g.captionLeft = 71;
    g.captionWidth = 59;
    return g;
}
// The same edges for a subset of the items.
slotmatrix::Geometry actdGeometryFor(const std::vector<Item>& items)
{
    // Edges are paired with items by position, so a shortened item list needs its edges shortened
    // in the same places. The items kept stay under their headings and a dropped one leaves a gap.
    slotmatrix::Geometry g = actdGeometry();
    const auto& all = slotmatrix::actedItems();
    std::vector<double> edges;
    for (const Item& it : items)
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].code == it.code)
                edges.push_back(g.rightEdges[i]);
    g.rightEdges = edges;
    return g;
}
// Right edges of row cells 1 to 6: the three short-ship columns, the current ex-fty, shipped
// before and the balance to come.
const double kActdRowCellRight[6] = {198.5, 206, 213.5, 221, 228.5, 236};
constexpr double kActdDiffRight = 246, kActdPctLeft = 248, kActdW = 7.3;

QVariant actdValue(ClientDataSet* q, const QString& f) { return q->FieldByName(f)->Value(); }
// Null or invalid counts as 0, and a fraction is cut off towards zero, so 12.7 becomes 12.
qint64 actdNumber(const QVariant& v) { return v.isValid() && !v.isNull() ? qint64(v.toDouble()) : 0; }

// A total line of the QN matrix: RWO and Kesto sums, the odd- and even-slot
// blocks <prefix><col>00<item>, the ex-fty total, the difference sum and its
// percentage.
struct ActdTotalNames {
    const char *line, *caption, *text, *qty, *sqty, *prefix, *exfty, *diff, *pct;
};
// Serves the work-order footer, which passes its group as reset, and the manifest's summary, which
// passes none. Only qty, sqty and diff are sums kept by the report; the slot blocks, the ex-fty
// total and the percentage are labels that the BeforePrint handlers fill.
void actdTotalLine(ReportBand* b, const ActdTotalNames& n, ReportGroup* reset)
{
    b->add<ReportLine>(QLatin1String(n.line), 0, 0.3, 270, 0.3);
    label(b, QLatin1String(n.caption), QLatin1String(n.text), 0, 1, 30, 6, true);
    sum(b, QLatin1String(n.qty), QStringLiteral("qty"), 61.9, 1, reset, kActdW);
    sum(b, QLatin1String(n.sqty), QStringLiteral("sqty"), 70.2, 1, reset, kActdW);
    slotmatrix::Names cells;
    const QString prefix = QLatin1String(n.prefix);
    // Has to give the same names as actdFillBlocks(): prefix t, column 2 and item 5 make t2005 in
    // both.
    cells.cell = [prefix](int, int c, int code) { return prefix + QStringLiteral("%1%2%3").arg(c).arg(actdNum2(0)).arg(code); };
    slotmatrix::addCells(b, {2, 1}, cells, actdGeometry(), slotmatrix::actedItems(), 1);
    rightLabel(b, QLatin1String(n.exfty), kActdRowCellRight[3], 1, kActdW);
    sum(b, QLatin1String(n.diff), QStringLiteral("diff"), kActdDiffRight, 1, reset, 9);
    label(b, QLatin1String(n.pct), QString(), kActdPctLeft, 1, 14);
}

} // namespace

// Goes from the widest pair downwards and asks only the odd slot, the first of its row. QNs in
// slots 1 to 5 stop the search at n = 5 and give 6 slots; with nothing in the odd slots from 3 up,
// the 2-slot layout remains.
int Tfrmkestoactd1::chooseSlots(const std::function<bool(int)>& hasQn)
{
    for (int n = 17; n >= 3; n -= 2)
        if (hasQn(n))
            return n + 1;
    return 2;
}

int Tfrmkestoactd1::layoutGroup(int nslots) { return actdLayout(nslots).group; }

// Turns a slot counted from 1 into row and column: slot 8 of the 8-slot layout is row 3, column 2,
// hence rwo432.
QString Tfrmkestoactd1::slotHeading(int nslots, int slot)
{
    return actdNames(actdLayout(nslots)).caption((slot - 1) / 2, (slot - 1) % 2 + 1);
}

// Creates the bands and components of all nine layouts once, side by side. While printing, the
// handlers only find them by name to fill, colour, show or hide them, so a component renamed here
// must be renamed there as well.
void Tfrmkestoactd1::buildMatrix(ReportBand* holder)
{
    auto* sub = holder->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 5, 280, 3);
    Report* r = SubReport1 = sub->SubReport();
    r->setPipeline(ppDBPipeline1);
    const slotmatrix::Geometry g = actdGeometry();
    const auto& items = slotmatrix::actedItems();

    ReportGroup* g13 = r->addGroup(QStringLiteral("ppGroup13"), QStringLiteral("seq1"));
    ReportBand* mh = g13->Header();
    mh->Height = 5;
    struct P { const char* name; const char* caption; double x; };
    for (const P& p : {P{"ppLabel90", "Manifest ", 0}, P{"bcn001", "", 14}, P{"ppLabel91", "Ship mode ", 44},
                       P{"shpm001", "", 60}, P{"ppLabel92", "Ex-fty Date ", 84}, P{"exfty003", "", 102},
                       P{"ppLabel93", "Time ", 122}, P{"extm001", "", 130}})
        label(mh, QLatin1String(p.name), QLatin1String(p.caption), p.x, 0.5, 30, 8, true);
    mh->BeforePrint = [this] { ppGroupHeaderBand13BeforePrint(); };

    r->addGroup(QStringLiteral("ppGroup10"), QStringLiteral("j_no"));
    ReportGroup* g11 = r->addGroup(QStringLiteral("ppGroup11"), QStringLiteral("j2_job"));
    ReportGroup* g4 = r->addGroup(QStringLiteral("ppGroup4"), QStringLiteral("rwo"));
    // The band takes no space; it is there so that its handler runs at the start of an RWO.
    g4->Header()->Height = 0;
    g4->Header()->BeforePrint = [this] { ppGroupHeaderBand4BeforePrint(); };
    g4->Footer()->Height = 0;
    // Nine groups break on the same field, one for each layout. They are nested inside ppGroup4,
    // whose header has to choose the visible layout before theirs are reached.
    std::vector<ReportGroup*> colourGroups;
    for (const ActdLayout& l : kActdLayouts)
        colourGroups.push_back(r->addGroup(QStringLiteral("ppGroup%1").arg(l.group), QStringLiteral("acol")));

    // work-order headings
    ReportBand* wh = g11->Header();
    wh->Height = 10;
    titles(wh, QStringLiteral("wt"),
           {{{"Project # "}, 0}, {{"WO #  "}, 12}, {{"RWO "}, 20}, {{"Cust Style  "}, 27}, {{"Style  ", "Clr ", "Code "}, 41},
            {{"Size "}, 48}, {{"RWO ", "Qty  "}, 55}, {{"Kesto ", "Ttl  ", "Qty "}, 63},
            {{"Ttl Curr* ", "Ex-fty Qty "}, kActdRowCellRight[3] - kActdW}, {{"Prev. Shpd ", "Qty "}, kActdRowCellRight[4] - kActdW},
            {{"Coming ", "Bal Qty "}, kActdRowCellRight[5] - kActdW}, {{"Diff Qty ", "(Kesto Vs ", "Ex-fty) "}, kActdDiffRight - 9},
            {{"(% ) "}, kActdPctLeft}},
           1);
    label(wh, QStringLiteral("ppLabel94"), QStringLiteral("Curr* Short Ship Qty  "), kActdRowCellRight[0] - kActdW, 1, 22, 6, true);
    titles(wh, QStringLiteral("wr"),
           {{{"Sample ", "Qty "}, kActdRowCellRight[0] - kActdW}, {{"Defect ", "Qty "}, kActdRowCellRight[1] - kActdW},
            {{"Lost ", "Qty "}, kActdRowCellRight[2] - kActdW}},
           3.6);
    slotmatrix::Names woTitles;
    woTitles.title = [](int c, int line, int code) { return QStringLiteral("s%1%2%3%4").arg(c).arg(line).arg(0).arg(code); };
    slotmatrix::addTitles(wh, {2, 1}, woTitles, g, items, 3.6);
    for (int c = 1; c <= 2; ++c) {
        wh->OwnerReport()->findChild<ReportLabel*>(QStringLiteral("s") + QString::number(c) + QStringLiteral("107"))->Caption = QStringLiteral("AQL Qty ");
        wh->OwnerReport()->findChild<ReportLabel*>(QStringLiteral("s") + QString::number(c) + QStringLiteral("108"))->Caption = QStringLiteral("Ex-fty Qty ");
    }
    wh->BeforePrint = [this] { ppGroupHeaderBand11BeforePrint(); };

    ReportBand* wf = g11->Footer();
    wf->Height = 5;
    actdTotalLine(wf, {"ppLine6", "ppLabel95", "Sub total: ", "ppDBCalc8", "tq001", "t", "t0004", "td001", "tp001"}, g11);
    wf->BeforePrint = [this] { ppGroupFooterBand11BeforePrint(); };

    // the nine colour layouts
    for (size_t i = 0; i < 9; ++i) {
        const ActdLayout& l = kActdLayouts[i];
        const slotmatrix::Shape shape{2, l.nslots / 2};
        const slotmatrix::Names names = actdNames(l);
        const QString tag = QString::number(l.group);
        ReportBand* hb = colourGroups[i]->Header();
        hb->Height = slotmatrix::addCaptions(hb, shape, names, g, 0.4) + 0.4;
        hb->BeforePrint = [this, nslots = l.nslots] { colourHeaderBeforePrint(nslots); };

        ReportBand* fb = colourGroups[i]->Footer();
        ReportGroup* reset = colourGroups[i];
        // The shortened list and its matching geometry go into addTotals() together. The column
        // totals below still get the full list, so the 18-slot footer has a picked label there,
        // which its handler blanks.
        const std::vector<Item> fitems = actdFooterItems(l.nslots);
        const slotmatrix::Geometry fg = actdGeometryFor(fitems);
        const double below = slotmatrix::addTotals(fb, shape, names, fg, fitems, reset, 0.8);
        // With one slot row the caption and sums share the line of the slot totals and no rule is
        // drawn; in the larger layouts they stand below a rule.
        const double line = l.nslots == 2 ? 0.8 : below + 0.8;
        if (l.nslots != 2)
            fb->add<ReportLine>(QStringLiteral("fl%1").arg(tag), 0, below + 0.3, 270, 0.3);
        label(fb, QStringLiteral("ft%1").arg(tag), QStringLiteral("Sub-sub total (clr dependent): "), 0, line, 40, 6, true);
        sum(fb, QLatin1String(l.qtyTotal), QStringLiteral("qty"), 61.9, line, reset, kActdW);
        sum(fb, QStringLiteral("bq00%1").arg(l.k), QStringLiteral("sqty"), 70.2, line, reset, kActdW);
        slotmatrix::addColumnTotals(fb, shape, names, g, items, line);
        // The 18-slot layout has no such label, and the handler makes the same test before looking
        // it up.
        if (*l.exfty)
            rightLabel(fb, QLatin1String(l.exfty), kActdRowCellRight[3], line, kActdW);
        sum(fb, QStringLiteral("bd00%1").arg(l.k), QStringLiteral("diff"), kActdDiffRight, line, reset, 9);
        label(fb, QStringLiteral("bp00%1").arg(l.k), QString(), kActdPctLeft, line, 14);
        fb->Height = line + 4;
        fb->BeforePrint = [this, nslots = l.nslots] { colourFooterBeforePrint(nslots); };
    }

    // the size line
    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand3"));
    // Built for the full nine slot rows; ppGroupHeaderBand4BeforePrint() cuts the height down to
    // the rows in use.
    d->Height = 9 * g.rowStep + 0.6;
    struct F { const char* name; const char* field; double x; double w; };
    for (const F& f : {F{"ppDBText60", "j_no", 0, 12}, F{"ppDBText61", "j2_job", 12, 8}, F{"ppDBText62", "rwo", 20, 7},
                       F{"ppDBText63", "cstyle", 27, 14}, F{"ppDBText64", "psiz", 48, 6}})
        text(d, QLatin1String(f.name), QLatin1String(f.field), f.x, 0.3, f.w)->SuppressRepeatedValues = true;
    // A label filled by the handler for each size line, so the colour is repeated where the fields
    // around it suppress repeated values.
    label(d, QStringLiteral("acol002"), QString(), 41, 0.3, 7);
    text(d, QStringLiteral("ppDBText65"), QStringLiteral("qty"), 61.9 - kActdW, 0.3, kActdW, true);
    text(d, QStringLiteral("ppDBText66"), QStringLiteral("sqty"), 70.2 - kActdW, 0.3, kActdW, true);
    slotmatrix::Names cells;
    cells.cell = actdCell;
    slotmatrix::addCells(d, {2, 9}, cells, g, items, 0.3);
    // Row cells 1 to 3 keep this caption, as the handlers below write only cells 4 to 6.
    for (int row = 0; row < 9; ++row)
        for (int y = 1; y <= 6; ++y)
            rightLabel(d, actdRowCell(row, y), kActdRowCellRight[y - 1], 0.3 + row * g.rowStep, kActdW)->Caption =
                y <= 3 ? QStringLiteral("n.a. ") : QString();
    text(d, QStringLiteral("dd001"), QStringLiteral("diff"), kActdDiffRight - 9, 0.3, 9, true);
    label(d, QStringLiteral("dp001"), QString(), kActdPctLeft, 0.3, 14);
    d->BeforePrint = [this] { ppDetailBand3BeforePrint(); };

    // the manifest's grand total
    ReportBand* s = r->Summary();
    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand3"));
    s->Height = 9;
    actdTotalLine(s, {"ppLine7", "ppLabel96", "Grand total: ", "ppDBCalc4", "tbq001", "tb", "tb0004", "tbd001", "tbp001"}, nullptr);
    label(s, QStringLiteral("sum002"), QString(), 0, 5, 250, 7, true);
    s->BeforePrint = [this] { ppSummaryBand3BeforePrint(); };
}

// ---- handlers ----------------------------------------------------------------------------

void Tfrmkestoactd1::ppGroupHeaderBand13BeforePrint()
{
    // The keys come from the size line Query1 stands on. If no row is found, the values read from
    // the map are invalid and the captions turn blank instead of keeping the text of the manifest
    // before.
    const QVariantMap m = firstRow(actd_sql::sql("voyageRow"), {Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                                                 Query1->FieldByName(QStringLiteral("seq1"))->AsInteger()});
    Report* r = SubReport1;
    r->Component<ReportLabel>(QStringLiteral("bcn001"))->Caption = m.value(QStringLiteral("voyn")).toString();
    r->Component<ReportLabel>(QStringLiteral("shpm001"))->Caption = m.value(QStringLiteral("shpm")).toString();
    const QVariant d = m.value(QStringLiteral("exfty"));
    r->Component<ReportLabel>(QStringLiteral("exfty003"))->Caption =
        d.isValid() && !d.isNull() ? QLocale().toString(d.toDate(), QLocale::ShortFormat) : QString();
    const QVariant t = m.value(QStringLiteral("extm"));
    r->Component<ReportLabel>(QStringLiteral("extm001"))->Caption =
        t.isValid() && !t.isNull() ? t.toTime().toString(QStringLiteral("hh:mm")) : QString();
}

void Tfrmkestoactd1::ppGroupHeaderBand11BeforePrint()
{
    Report* r = SubReport1;
    // The key stops at the work order, so one heading row speaks for all its RWOs and colours: qn1
    // decides on the titles of column 1, qn2 on those of column 2.
    const QVariantMap h = firstRow(actd_sql::sql("woHeading"),
                                   {Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                    Query1->FieldByName(QStringLiteral("seq1"))->AsInteger(),
                                    actdValue(Query1, QStringLiteral("j_no")), actdValue(Query1, QStringLiteral("j2_job"))});
    for (int c = 1; c <= 2; ++c) {
        const QVariant qn = h.value(QStringLiteral("qn%1").arg(c));
        const bool shown = qn.isValid() && !qn.isNull();
        for (int line = 0; line < 2; ++line)
            for (const Item& it : slotmatrix::actedItems())
                r->Component<ReportLabel>(QStringLiteral("s%1%2%3%4").arg(c).arg(line).arg(0).arg(it.code))->Visible = shown;
    }
}

namespace {

// Odd-slot totals q0<code> into <prefix>1<infix><code>, even q1<code> into
// <prefix>2<infix><code>, stage by stage coloured; the ex-fty total of both.
void actdFillBlocks(Report* r, const QVariantMap& s, const QString& prefix, const QString& infix, const QString& exfty)
{
    for (int c = 1; c <= 2; ++c) {
        // Column 1 reads q0<code> and column 2 reads q1<code>, hence c - 1: item 5 of column 2 is
        // q15.
        auto v = [&](int code) { return s.value(QStringLiteral("q%1%2").arg(c - 1).arg(code)); };
        auto lab = [&](int code) { return r->Component<ReportLabel>(prefix + QString::number(c) + infix + QString::number(code)); };
        for (const Item& it : slotmatrix::actedItems())
            lab(it.code)->Caption = slotmatrix::plain(v(it.code));
        // The colours are worked out from the sums themselves, not from the captions, and with
        // picked in the chain.
        actdPaintChain(v, [&](int code, const QColor& color) { lab(code)->FontColor = color; }, true);
    }
    // Item 8 of both columns: q08 = 120 and q18 = 80 print as 200, and a null sum counts as 0.
    r->Component<ReportLabel>(exfty)->Caption =
        QString::number(actdNumber(s.value(QStringLiteral("q08"))) + actdNumber(s.value(QStringLiteral("q18"))));
}

} // namespace

void Tfrmkestoactd1::ppGroupFooterBand11BeforePrint()
{
    Report* r = SubReport1;
    // The slot blocks are summed by the database, while qty, sqty and diff are summed by the
    // report over Query1. The line agrees in itself only as long as Query1 covers the same size
    // lines of the work order.
    const QVariantMap s = firstRow(actd_sql::sql("woSums"),
                                   {Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                    Query1->FieldByName(QStringLiteral("seq1"))->AsInteger(),
                                    actdValue(Query1, QStringLiteral("j_no")), actdValue(Query1, QStringLiteral("j2_job"))});
    actdFillBlocks(r, s, QStringLiteral("t"), QStringLiteral("00"), QStringLiteral("t0004"));
    auto* d = r->Component<ReportDBCalc>(QStringLiteral("td001"));
    auto* p = r->Component<ReportLabel>(QStringLiteral("tp001"));
    paintDifference(d, p, d->Value(), true);
    // The difference is set against the sqty sum in tq001, not against the qty sum.
    p->Caption = slotmatrix::percentText(d->Value(), r->Component<ReportDBCalc>(QStringLiteral("tq001"))->Value());
}

Tfrmkestoactd1::Heading Tfrmkestoactd1::heading()
{
    // The key is taken from the current size line of Query1, so the result depends on where the
    // data set stands. It is called from the RWO and colour headers, where that is the first line
    // of the group.
    const QVariantMap m = firstRow(actd_sql::sql("heading"),
                                   {Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                    Query1->FieldByName(QStringLiteral("seq1"))->AsInteger(),
                                    actdValue(Query1, QStringLiteral("j_no")), actdValue(Query1, QStringLiteral("j2_job")),
                                    actdValue(Query1, QStringLiteral("rwo")), actdValue(Query1, QStringLiteral("acol"))});
    Heading h;
    // An empty map means that no heading row exists; the slots and cwo then keep their defaults.
    h.found = !m.isEmpty();
    if (h.found) {
        for (int k = 1; k <= 18; ++k) {
            h.qn[k] = m.value(QStringLiteral("qn%1").arg(k));
            h.line[k] = m.value(QStringLiteral("q%1line").arg(k)).toString();
        }
        h.cwo = m.value(QStringLiteral("cwo")).toString();
    }
    return h;
}

void Tfrmkestoactd1::ppGroupHeaderBand4BeforePrint()
{
    // The key includes the colour, so the first colour of an RWO settles the layout for all its
    // colours.
    const Heading h = heading();
    const int nslots = chooseSlots([&h](int n) { return h.has(n); });
    Report* r = SubReport1;
    for (const ActdLayout& l : kActdLayouts) {
        // One layout ends up with visible bands. visibleSlots() and the early returns of the
        // colour handlers read the choice back from here instead of making it again.
        r->Component<ReportBand>(QStringLiteral("ppGroupHeaderBand%1").arg(l.group))->Visible = l.nslots == nslots;
        r->Component<ReportBand>(QStringLiteral("ppGroupFooterBand%1").arg(l.group))->Visible = l.nslots == nslots;
    }
    for (int row = 1; row <= 8; ++row) {
        // Row 0 is left alone because every layout has it. For 6 slots the limit is 6 / 2 - 1 = 2,
        // so rows 1 and 2 are shown and rows 3 to 8 hidden.
        const bool shown = row <= nslots / 2 - 1;
        for (int c = 1; c <= 2; ++c)
            for (int x = 1; x <= 8; ++x)
                r->Component<ReportLabel>(actdCell(row, c, x))->Visible = shown;
        for (int y = 1; y <= 6; ++y)
            r->Component<ReportLabel>(actdRowCell(row, y))->Visible = shown;
    }
    // The line takes only the rows it shows.
    r->Detail()->Height = nslots / 2 * actdGeometry().rowStep + 0.6;
}

void Tfrmkestoactd1::colourHeaderBeforePrint(int nslots)
{
    // Bound to the headers of all nine layouts, so a call for one that is not in use has to end
    // here.
    Report* r = SubReport1;
    if (!r->Component<ReportBand>(QStringLiteral("ppGroupHeaderBand%1").arg(actdLayout(nslots).group))->Visible)
        return;
    // Captions outlive the colour they were set for. Size lines and footer take an empty heading
    // to mean a slot without a QN, so a leftover one would bring back cells and totals of the
    // colour before.
    for (int n = 1; n <= nslots; ++n)
        r->Component<ReportLabel>(slotHeading(nslots, n))->Caption.clear();
    const Heading h = heading();
    const QString job = Query1->FieldByName(QStringLiteral("j2_job"))->AsString();
    const QString rwo = Query1->FieldByName(QStringLiteral("rwo"))->AsString();
    // With 4 slots, line A, job 123, cwo C, rwo 1 and QN 7 give "A  QN #: 123-C-1-7"; from 8 slots
    // up the same slot reads "A  QN #: 123-1-7".
    const bool withCwo = nslots <= 6;
    for (int n = 1; n <= nslots; ++n) {
        if (!h.has(n))
            continue;
        QString caption = h.line[n] + QStringLiteral("  QN #: ") + job + QStringLiteral("-");
        if (withCwo)
            caption += h.cwo + QStringLiteral("-");
        r->Component<ReportLabel>(slotHeading(nslots, n))->Caption = caption + rwo + QStringLiteral("-") + h.qn[n].toString();
    }
}

int Tfrmkestoactd1::visibleSlots() const
{
    // Relies on the RWO header having run. The 2-slot band is not asked, as it is what remains
    // when no wider one is visible.
    for (int nslots = 18; nslots >= 4; nslots -= 2)
        if (SubReport1->Component<ReportBand>(QStringLiteral("ppGroupHeaderBand%1").arg(actdLayout(nslots).group))->Visible)
            return nslots;
    return 2;
}

void Tfrmkestoactd1::ppDetailBand3BeforePrint()
{
    Report* r = SubReport1;
    const auto& items = slotmatrix::actedItems();
    auto val = [this](int k, const char* suffix) { return actdValue(Query1, QStringLiteral("q%1%2").arg(k).arg(QLatin1String(suffix))); };
    // Slot 10 is row (10 - 1) / 2 = 4, column (10 - 1) % 2 + 1 = 2.
    auto cell = [r](int k, int code) { return r->Component<ReportLabel>(actdCell((k - 1) / 2, (k - 1) % 2 + 1, code)); };
    // 1. slot cells
    for (int k = 1; k <= 18; ++k)
        for (const Item& it : items)
            cell(k, it.code)->Caption = slotmatrix::plain(val(k, it.suffix));
    // 2. and 3. ex-fty of each slot row, shipped before and the balance to come
    QVariantMap shipped;
    // The tm key exists only on a row of Query4. Without one the query is skipped, the map stays
    // empty and 0 is shown as shipped before in each slot row.
    if (Query4->Active() && !Query4->IsEmpty())
        shipped = firstRow(actd_sql::sql("shipped"),
                           {actdValue(Query4, QStringLiteral("tm")), Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                            Query1->FieldByName(QStringLiteral("seq1"))->AsInteger(), actdValue(Query1, QStringLiteral("j_no")),
                            actdValue(Query1, QStringLiteral("j2_job")), actdValue(Query1, QStringLiteral("rwo")),
                            actdValue(Query1, QStringLiteral("acol")), Query1->FieldByName(QStringLiteral("did"))->AsInteger(),
                            actdValue(Query1, QStringLiteral("psiz"))});
    for (int row = 0; row < 9; ++row) {
        // Slot row 2 covers slots 5 and 6 and takes its earlier shipments from s3.
        const int a = 2 * row + 1, b = 2 * row + 2;
        r->Component<ReportLabel>(actdRowCell(row, 4))->Caption =
            QString::number(actdNumber(val(a, "t4qty")) + actdNumber(val(b, "t4qty")));
        const QVariant s = shipped.value(QStringLiteral("s%1").arg(row + 1));
        const bool none = !s.isValid() || s.isNull();
        // QN quantity less Kesto quantity less shipped before: 100 + 50 - 60 - 30 - 20 = 40. The
        // result is not held at 0 and can turn negative. It is taken from the data set because
        // captions may hold a dash.
        const qint64 open = actdNumber(val(a, "qty")) + actdNumber(val(b, "qty")) - actdNumber(val(a, "pqty"))
                            - actdNumber(val(b, "pqty")) - (none ? 0 : actdNumber(s));
        r->Component<ReportLabel>(actdRowCell(row, 5))->Caption = none ? QStringLiteral("0") : QString::number(actdNumber(s));
        r->Component<ReportLabel>(actdRowCell(row, 6))->Caption = QString::number(open);
    }
    // 4. slot 2 shown again
    for (const Item& it : items)
        cell(2, it.code)->Visible = true;
    // 5. a slot without QN quantity on this size
    for (int k = 1; k <= 18; ++k)
        if (cell(k, 1)->Caption == QLatin1String("0"))
            for (const Item& it : items)
                cell(k, it.code)->Caption = QStringLiteral("-");
    // 6. the last slot of the layout only with a QN
    const int nslots = visibleSlots();
    // QNs in slots 1 to 5 lead to 6 slots with an empty sixth heading, so the cells of slot 6 are
    // hidden. In the 2-slot layout this hides slot 2, which the RWO header does not touch; that is
    // why step 4 has to show it again for each line.
    const bool last = !r->Component<ReportLabel>(slotHeading(nslots, nslots))->Caption.isEmpty();
    for (const Item& it : items)
        cell(nslots, it.code)->Visible = last;
    // 7. stage colours; slots 11 to 18 leave picked out
    for (int k = 1; k <= 18; ++k) {
        // Reads the data set again, so the dashes set in step 5 do not disturb the comparison of
        // stages.
        auto byCode = [&](int code) {
            for (const Item& it : items)
                if (it.code == code)
                    return val(k, it.suffix);
            return QVariant();
        };
        // The limit goes by slot number whatever the layout, unlike the footers, which decide for
        // the layout as a whole.
        actdPaintChain(byCode, [&](int code, const QColor& c) { cell(k, code)->FontColor = c; }, k <= 10);
    }
    // 8. to 10.
    const double diff = double(actdNumber(actdValue(Query1, QStringLiteral("diff"))));
    const QColor dc = slotmatrix::differenceColor(diff);
    r->Component<ReportComponent>(QStringLiteral("dd001"))->FontColor = dc;
    auto* p = r->Component<ReportLabel>(QStringLiteral("dp001"));
    p->FontColor = dc;
    // A size line prints no percentage; that is worked out only on the total lines.
    p->Caption.clear();
    r->Component<ReportLabel>(QStringLiteral("acol002"))->Caption = Query1->FieldByName(QStringLiteral("acol"))->AsString();
}

void Tfrmkestoactd1::colourFooterBeforePrint(int nslots)
{
    const ActdLayout& l = actdLayout(nslots);
    Report* r = SubReport1;
    if (!r->Component<ReportBand>(QStringLiteral("ppGroupFooterBand%1").arg(l.group))->Visible)
        return;
    const slotmatrix::Names names = actdNames(l);
    const slotmatrix::Shape shape{2, nslots / 2};
    const std::vector<Item> fitems = actdFooterItems(nslots);
    // Keeps the code from asking for a total that was not built, which is item 5 in the 18-slot
    // footer.
    auto has = [&](int code) {
        for (const Item& it : fitems)
            if (it.code == code)
                return true;
        return false;
    };
    auto total = [&](int n, int code) { return r->Component<ReportDBCalc>(names.total(shape.row(n), shape.col(n), code)); };
    // 1. and 2. slot totals shown for the slots with a QN, coloured stage by stage
    for (int n = 1; n <= nslots; ++n) {
        // The heading filled by colourHeaderBeforePrint() decides, so that handler must have run
        // for this colour first.
        const bool shown = !r->Component<ReportLabel>(names.caption(shape.row(n), shape.col(n)))->Caption.isEmpty();
        for (const Item& it : fitems)
            total(n, it.code)->Visible = shown;
        // For 18 slots the last argument also keeps the chain from painting item 5, which has no
        // component there.
        actdPaintChain([&](int code) { return has(code) ? QVariant(total(n, code)->Value()) : QVariant(); },
                       [&](int code, const QColor& c) { total(n, code)->FontColor = c; }, actdFooterPicked(nslots));
    }
    // 3. and 5. column totals
    if (names.columnTotal)
        for (int c = 1; c <= 2; ++c) {
            QMap<int, QVariant> sums;
            for (const Item& it : slotmatrix::actedItems()) {
                auto* lab = r->Component<ReportLabel>(names.columnTotal(c, it.code));
                // The label exists even without slot totals to add, because buildMatrix() passes
                // the full item list for this line.
                if (!has(it.code)) {
                    lab->Caption.clear();
                    continue;
                }
                // Adds down the column, slots with hidden totals included: slot totals of 30, 20,
                // 10 and 5 in a 4-slot layout give 30 + 10 = 40 for column 1 and 20 + 5 = 25 for
                // column 2.
                qint64 s = 0;
                for (int row = 0; row < shape.rows; ++row)
                    s += qint64(total(shape.slot(row, c), it.code)->Value());
                lab->Caption = QString::number(s);
                sums[it.code] = s;
            }
            actdPaintChain([&](int code) { return sums.value(code); },
                           [&](int code, const QColor& color) {
                               r->Component<ReportLabel>(names.columnTotal(c, code))->FontColor = color;
                           },
                           actdFooterPicked(nslots));
        }
    // 4. the colour's ex-fty total
    if (*l.exfty) {
        // Starts from the slot totals again, not from the column labels, since the 2-slot layout
        // has none. Ex-fty totals of 30, 20, 10 and 5 give 65.
        qint64 s = 0;
        for (int c = 1; c <= 2; ++c)
            for (int row = 0; row < shape.rows; ++row)
                s += qint64(total(shape.slot(row, c), 8)->Value());
        r->Component<ReportLabel>(QLatin1String(l.exfty))->Caption = QString::number(s);
    }
    // 6. and 7.
    auto* d = r->Component<ReportDBCalc>(QStringLiteral("bd00%1").arg(l.k));
    auto* p = r->Component<ReportLabel>(QStringLiteral("bp00%1").arg(l.k));
    paintDifference(d, p, d->Value(), false);
    p->Caption = slotmatrix::percentText(d->Value(), r->Component<ReportDBCalc>(QStringLiteral("bq00%1").arg(l.k))->Value());
}

void Tfrmkestoactd1::ppSummaryBand3BeforePrint()
{
    Report* r = SubReport1;
    const int seq = Query1->FieldByName(QStringLiteral("seq"))->AsInteger();
    const int seq1 = Query1->FieldByName(QStringLiteral("seq1"))->AsInteger();
    // Keyed by seq and seq1 alone, so the blocks cover the whole manifest. The prefix has to match
    // the one given to actdTotalLine(): item 8 of column 2 is tb2008.
    actdFillBlocks(r, firstRow(actd_sql::sql("matrixSums"), {seq, seq1}), QStringLiteral("tb"), QStringLiteral("00"),
                   QStringLiteral("tb0004"));
    auto* d = r->Component<ReportDBCalc>(QStringLiteral("tbd001"));
    auto* p = r->Component<ReportLabel>(QStringLiteral("tbp001"));
    paintDifference(d, p, d->Value(), true);
    // As in the work-order footer, the base is the sqty sum, here taken over the manifest.
    p->Caption = slotmatrix::percentText(d->Value(), r->Component<ReportDBCalc>(QStringLiteral("tbq001"))->Value());

    QVariantMap counts;
    r->Component<ReportLabel>(QStringLiteral("sum002"))->Caption = packingCounts(seq, seq1, counts);
}
