/*
 * Builds and prints the Customer Profile summary in two kinds, SAH and GAI, from one column table
 * that decides headings, line fields, footers and label names. build() lays out the listing and a
 * sub-report for the consolidated figures; run() executes the procedures, opens the row sets,
 * fills the heading labels and prints. During printing the band handlers colour the current line
 * and read footer and grid figures through two further datasets. Builders and handlers meet
 * through component names, so a renamed cell must change on both sides: component() throws when a
 * name is missing.
 */
#include "masterdata/customer/sah/sahsummary.h"

#include "masterdata/common/mdreport.h"
#include "masterdata/customer/sah/sahsummary_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"

#include <QApplication>
#include <array>

namespace sah {

// ---------------------------------------------------------------- rules

namespace {
const QColor kSumGreen(0, 128, 0);
const QColor kSumRed(255, 0, 0);
const QColor kSumBlack(0, 0, 0);

QString sumFmt2(double v) { return FormatFloat(QStringLiteral("0.00"), v); }
QString sumFmt4(double v) { return FormatFloat(QStringLiteral("0.0000"), v); }
// The value is formatted as it comes, so callers that work out a share multiply by 100 first. A
// null variant counts as 0.
QString sumPct(const QVariant& v) { return FormatFloat(QStringLiteral("0.00%"), v.toDouble()); }
} // namespace

// The bounds are exclusive and tested from the top, so the first hit wins: 90.01 is " A", 90 is "
// B", 30 is " U", and so are zero and negative values. sumLegend writes the same bounds out as
// text, so both must change together.
Grade gradeOf(double v)
{
    if (v > 90) return {QStringLiteral(" A"), kSumGreen};
    if (v > 80) return {QStringLiteral(" B"), kSumGreen};
    if (v > 70) return {QStringLiteral(" C"), kSumBlack};
    if (v > 60) return {QStringLiteral(" D"), kSumBlack};
    if (v > 30) return {QStringLiteral(" F"), kSumRed};
    return {QStringLiteral(" U"), kSumRed};
}

// Both limits themselves are black: 90 is not yet green and 75 is no longer red.
QColor gaiColor(double pct) { return pct > 90 ? kSumGreen : pct < 75 ? kSumRed : kSumBlack; }
// The smaller figure is the better one: optPerf 0.12 against onStd 0.15 is green, the reverse is
// red. The unrounded numbers are compared, so two values that print alike can still be coloured.
QColor shvColor(double optPerf, double onStd) { return optPerf < onStd ? kSumGreen : optPerf > onStd ? kSumRed : kSumBlack; }
QColor signColor(double d) { return d > 0 ? kSumGreen : d < 0 ? kSumRed : kSumBlack; }

// A code other than B or K, an empty one included, gets the UNDERWEAR text.
QString productLine(const QString& flag6)
{
    const QString name = flag6 == QLatin1String("B") ? QStringLiteral("BRA / B")
                         : flag6 == QLatin1String("K") ? QStringLiteral("KNICKER / K")
                                                       : QStringLiteral("UNDERWEAR / U");
    return QStringLiteral("Product Type / Code:   ") + name + QStringLiteral(" :- ");
}

// Turns one row of averages into texts and colours, for the footers and the label grid alike. The
// ratios are worked out from the averages, not averaged themselves: s1 0.12 and s2 0.15 give e0
// 80.00. A null average reads as 0 and a ratio whose divisor is not above 0 prints 0.00, so an
// empty row ends as zeros with grade " U".
FooterTexts footerTexts(const Averages& a)
{
    FooterTexts t;
    const double s0 = a.s0.toDouble(), s1 = a.s1.toDouble(), s2 = a.s2.toDouble(), s3 = a.s3.toDouble(),
                 s4 = a.s4.toDouble(), e3 = a.e3.toDouble();
    t.s0 = sumFmt4(s0);
    t.s1 = sumFmt4(s1);
    t.s2 = sumFmt4(s2);
    t.s3 = sumFmt4(s3);
    t.s4 = sumFmt4(s4);
    t.e3 = sumFmt2(e3);
    t.grade = gradeOf(e3);
    t.e0 = sumFmt2(s2 > 0 ? s1 * 100 / s2 : 0);
    t.e4 = sumFmt2(s4 > 0 ? s1 * 100 / s4 : 0);
    t.e1 = sumFmt2(s3 > 0 ? s1 * 100 / s3 : 0);
    t.e2 = sumFmt2(s3 > 0 ? s2 * 100 / s3 : 0);
    t.s3Color = shvColor(s3, s2);
    const double x1 = a.x1.toDouble();
    t.g1 = t.g2 = sumFmt2(0);
    // x1 divides both GAI figures: x1 200, x2 150 and x3 190 give g1 75.00 in black and g2 95.00
    // in green. When x1 is 0 or less, both stay 0.00 and gaiSet is not raised, which tells the
    // callers to leave the label colours alone.
    if (x1 > 0) {
        const double g1 = a.x2.toDouble() * 100 / x1, g2 = a.x3.toDouble() * 100 / x1;
        t.g1 = sumFmt2(g1);
        t.g2 = sumFmt2(g2);
        t.g1Color = gaiColor(g1);
        t.g2Color = gaiColor(g2);
        t.gaiSet = true;
    }
    // On the two numbers as printed.
    const double d = t.e3.toDouble() - t.e1.toDouble();
    // For example e3 85.126 and e1 70.104 print as 85.13 and 70.10, so the difference shown is
    // 15.03, where the unrounded values would give 15.02. The colour follows the same figure: two
    // equal printed numbers give black.
    t.diff = sumFmt2(d);
    t.diffColor = signColor(d);
    return t;
}

// ---------------------------------------------------------------- layout

namespace {

const char kSumS4[] = "#,0.0000;-#,0.0000";
const char kSumE2[] = "#,0.00;-#,0.00";
const char kSumQ[] = "#,0";

// Neighbouring columns of one block share a heading. The columns of a block must therefore stay
// next to each other in kSumCols, or the heading is printed once for each separate run.
enum SumBlock { NoBlock, ShvBlock, RelSahBlock, RelLineBlock, GaiBlock };

// One column: field (empty: a label set by the handlers), headings of the SAH
// and the GAI print (null: not in that print), width, format, block.
struct SumCol {
    const char* field;
    // Null and empty differ: null drops the column from that print, an empty text keeps the column
    // but gives it no heading cell.
    const char* sah;
    const char* gai;
    // A relative width; placeSumColumns scales it to the page.
    double w;
    // Also decides the alignment in the lines: a column with a format is set right, one without is
    // set left unless it is a rank.
    const char* fmt;
    SumBlock block;
    // Followed by a three-digit row number it names a grid cell, so s1 in row 005 is s1005.
    // showFooter uses the same prefix to find the footer label of a column.
    const char* grid;      // prefix of the label grid ("" none)
};

// Positions count. The grade at 18 and the ranks at 21 and 23 have no field name and are
// recognised by these numbers in sumComputedName, sumLineFields, sumFooterCells and build(). A
// column inserted before them means changing the numbers there too.
const SumCol kSumCols[] = {
    {"cusn40", "Customer ", "Customer ", 17, "", NoBlock, ""},
    {"tplant", "Fty", "Fty", 6, "", NoBlock, ""},
    {"qty1", "Placed \nOrd Qty ", "Cfmd Orders \nQty ", 10, kSumQ, NoBlock, "q1"},
    {"Q1R", nullptr, "", 4, "", NoBlock, ""},
    {"q1p", nullptr, "  %  ", 8.5, "0.00%", NoBlock, "p1"},
    {"qty2", "Sewn \nQty ", "Sewn \nQty ", 10, kSumQ, NoBlock, "q2"},
    {"Q2R", nullptr, "", 4, "", NoBlock, ""},
    {"q2p", nullptr, "  %  ", 8.5, "0.00%", NoBlock, "p2"},
    {"sah0", "GSD  \nSAH  \n(Placed\nOrd  \nQty)  ", "GSD  \n(Cfmd\nOrd)  ", 10, kSumS4, NoBlock, "s0"},
    {"sah1", "GSD LB3 ", "GSD LB3 ", 10, kSumS4, ShvBlock, "s1"},
    {"sah4", "Go live \nLB4 ", "Go live \nLB4 ", 10, kSumS4, ShvBlock, "s4"},
    {"sah2", "On-std  \nLB5  ", "On-std  \nLB5  ", 10, kSumS4, ShvBlock, "s2"},
    {"sah3", "Opt Perf  \nLB6  ", "Opt Perf  \nLB6  ", 10, kSumS4, ShvBlock, "s3"},
    {"eff4", "Go live\nvs\nLine GSD", "Go live\nvs\nLine GSD", 9, kSumE2, RelSahBlock, "e4"},
    {"eff0", "On-std\nvs\nLine GSD", "On-std\nvs\nLine GSD", 9, kSumE2, RelSahBlock, "e0"},
    {"eff1", "Opt Perf\nvs\nLine GSD", "Opt Perf\nvs\nLine GSD", 9, kSumE2, RelSahBlock, "e1"},
    {"eff2", "Opt Perf  \nvs  \nOn-std  ", "Opt Perf  \nvs  \nOn-std  ", 9, kSumE2, RelSahBlock, "e2"},
    {"eff3", "Opt Perf\nvs\nLine GSD", "Opt Perf\nvs\nLine GSD", 9, kSumE2, RelLineBlock, "e3"},
    {"", "", "", 3.5, "", RelLineBlock, "r1"},      // grade
    {"diff", "Diff", "Diff", 8, kSumE2, NoBlock, "d1"},
    {"gai1", nullptr, "NoT\n(Normal\n+ OT)", 9, kSumE2, GaiBlock, "g1"},
    {"", nullptr, "", 5, "", GaiBlock, ""},         // rank of gai1
    {"gai2", nullptr, "NoT + CsT\n(Chase\nback time)", 9, kSumE2, GaiBlock, "g2"},
    {"", nullptr, "", 5, "", GaiBlock, ""},         // rank of gai2
};

struct SumPlaced {
    const SumCol* c;
    double x, w;
    // Stays the table position even when earlier columns are left out: in the SAH print the grade
    // is the fifteenth column placed, yet its index is still 18.
    int index;     // in kSumCols
};

// The first loop adds up the widths of the columns in this print, the second scales them to fill
// the given width. The SAH widths add up to 149.5 and the GAI widths to 202.5, so the customer
// column of 17 takes about 11.4% of the line in one and 8.4% in the other. The results point into
// the static table, so they stay valid after the call.
std::vector<SumPlaced> placeSumColumns(SummaryReport::Kind kind, double width)
{
    std::vector<SumPlaced> out;
    double total = 0;
    for (const SumCol& c : kSumCols)
        if ((kind == SummaryReport::Gai ? c.gai : c.sah) != nullptr)
            total += c.w;
    double x = 0;
    for (size_t i = 0; i < std::size(kSumCols); ++i) {
        const SumCol& c = kSumCols[i];
        if ((kind == SummaryReport::Gai ? c.gai : c.sah) == nullptr)
            continue;
        const double w = c.w * width / total;
        out.push_back({&c, x, w, int(i)});
        x += w;
    }
    return out;
}

// Names of the computed cells of a line: grade, ranks.
QString sumComputedName(int index, bool consolidated)
{
    switch (index) {
    case 18: return consolidated ? QStringLiteral("grd002") : QStringLiteral("grd001");
    case 21: return QStringLiteral("rk001");
    case 23: return QStringLiteral("rk002");
    }
    return QString();
}

// Names of the "W/Ave:" cells of the listing's and the consolidated footer.
QString sumFooterName(const QString& field, bool consolidated)
{
    // An empty field can only be the grade here, because sumFooterCells does not ask for the rank
    // columns.
    if (field.isEmpty())
        return consolidated ? QStringLiteral("grd102") : QStringLiteral("grd101");
    if (field == QLatin1String("diff"))
        return consolidated ? QStringLiteral("diff1") : QStringLiteral("diff001");
    if (field == QLatin1String("gai1"))
        return consolidated ? QStringLiteral("x003") : QStringLiteral("x001");
    if (field == QLatin1String("gai2"))
        return consolidated ? QStringLiteral("x004") : QStringLiteral("x002");
    if (consolidated)
        return field;
    // In the listing sah3 becomes sah003, since the plain name belongs to the data field of the
    // line. On the consolidated page the line fields carry "c_" and the footer takes the plain
    // name. That name then exists twice in the report, and the handlers tell the two apart by
    // asking component() for a ReportLabel or a ReportDBText.
    return field.left(3) + QStringLiteral("00") + field.right(1);
}

// The cell starts empty and a handler sets its caption later. With AutoSize off it keeps the
// column's width, so right-aligned figures line up whatever their length; the 0.4 taken off leaves
// a gap to the next column.
ReportLabel* sumCell(ReportBand* b, const QString& name, double x, double y, double w, bool bold = false)
{
    ReportLabel* l = mdr::label(b, name, QString(), x, y, w - 0.4, 5.5, bold, TextAlign::Right);
    l->AutoSize = false;
    return l;
}

// Stacks three rows: the comparison caption at `top`, the block captions 4 below and the column
// headings 8 below. Callers allow 21 for the whole.
void sumHeadings(ReportBand* b, double top, SummaryReport::Kind kind, const std::vector<SumPlaced>& cols)
{
    const bool gai = kind == SummaryReport::Gai;
    auto blockCaption = [gai](SumBlock k) -> QString {
        switch (k) {
        case ShvBlock: return gai ? QStringLiteral("QN's LB SHV (Sewn)") : QStringLiteral("SAH (Sewn Qty)");
        case RelSahBlock: return gai ? QStringLiteral("Related to SAH (WF change)") : QStringLiteral("Related to SAH (L. WF change)");
        case RelLineBlock: return QStringLiteral("* Related to line");
        case GaiBlock: return QStringLiteral("QN's GAI %");
        case NoBlock: break;
        }
        return QString();
    };
    double effX = -1, effEnd = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        const SumPlaced& p = cols[i];
        SumBlock k = p.c->block;
        // In the GAI print sah0 joins the block to its right, so that heading spans five columns
        // instead of four. The same replacement is made where the previous and the following
        // columns are examined; without it the heading would start again at sah1 or be measured
        // too short.
        if (gai && QLatin1String(p.c->field) == QLatin1String("sah0"))
            k = ShvBlock;
        // Remembers the left edge of the first and the right edge of the last comparison column
        // for the caption above them. One span is enough because the columns from eff4 to diff lie
        // next to each other.
        if (k == RelSahBlock || k == RelLineBlock || QLatin1String(p.c->field) == QLatin1String("diff")) {
            if (effX < 0)
                effX = p.x;
            effEnd = p.x + p.w;
        }
        // The test on i comes first, so the previous column is not read for the first one.
        const bool starts = k != NoBlock && (i == 0 || [&] {
            SumBlock prev = cols[i - 1].c->block;
            if (gai && QLatin1String(cols[i - 1].c->field) == QLatin1String("sah0"))
                prev = ShvBlock;
            return prev != k;
        }());
        if (starts) {
            double span = 0;
            for (size_t j = i; j < cols.size(); ++j) {
                SumBlock kj = cols[j].c->block;
                if (gai && QLatin1String(cols[j].c->field) == QLatin1String("sah0"))
                    kj = ShvBlock;
                if (kj != k)
                    break;
                span += cols[j].w;
            }
            headingCell(b, QStringLiteral("blk%1").arg(p.index), blockCaption(k), p.x, top + 4, span, 5.5, true);
        }
        const char* h = gai ? p.c->gai : p.c->sah;
        if (*h)
            headingCell(b, QStringLiteral("hd%1").arg(p.index), QLatin1String(h), p.x, top + 8, p.w, 5.5);
    }
    headingCell(b, QStringLiteral("blkeff"), gai ? QStringLiteral("QN's LB Eff % Comparison") : QStringLiteral("Eff % Comparison"),
                effX, top, effEnd - effX, 5.5, true);
}

// The fields of a line (names prefixed for the consolidated page).
void sumLineFields(ReportBand* b, SummaryReport::Kind kind, const std::vector<SumPlaced>& cols, ReportPipeline* p,
                bool consolidated)
{
    // The prefix changes the component name but not the data field. The lines of both pages live
    // in one report tree, and the lookup by name needs to tell them apart.
    const QString prefix = consolidated ? QStringLiteral("c_") : QString();
    for (const SumPlaced& c : cols) {
        const QString field = QLatin1String(c.c->field);
        const bool rank = field == QLatin1String("Q1R") || field == QLatin1String("Q2R") || c.index == 21 || c.index == 23;
        // Ranks are shown in the listing alone. With them skipped, the grade is the one column
        // without a field that still gets a computed cell on the consolidated page.
        if (consolidated && rank)
            continue;
        if (field.isEmpty()) {
            sumCell(b, sumComputedName(c.index, consolidated), c.x, 0.3, c.w)->Alignment = TextAlign::Left;
            continue;
        }
        if (consolidated && kind == SummaryReport::Gai) {
            // Plant name, and shares of the consolidated totals.
            if (field == QLatin1String("tplant")) {
                sumCell(b, QStringLiteral("fty001"), c.x, 0.3, c.w)->Alignment = TextAlign::Left;
                continue;
            }
            if (field == QLatin1String("q1p") || field == QLatin1String("q2p")) {
                // The share is a plain label (q1p01, q2p01) because it is not read from the row:
                // ppDetailBand14BeforePrint divides the quantity by the total of the whole print.
                sumCell(b, field + QStringLiteral("01"), c.x, 0.3, c.w);
                continue;
            }
        }
        const TextAlign a = *c.c->fmt || rank ? TextAlign::Right : TextAlign::Left;
        ReportDBText* t = mdr::text(b, prefix + field, field, c.x, 0.3, c.w - 0.4, QLatin1String(c.c->fmt), a, 5.5);
        t->DataPipeline = p;
    }
}

// "Ttl:" and "W/Ave:" rows of a product-code footer.
void sumFooterCells(ReportBand* b, const std::vector<SumPlaced>& cols, bool consolidated, ReportGroup* group,
                 ReportPipeline* p)
{
    mdr::label(b, consolidated ? QStringLiteral("c_ttl") : QStringLiteral("ttl"), QStringLiteral("Ttl:  "), 0, 0.5, 20,
               6, true);
    mdr::label(b, consolidated ? QStringLiteral("c_wave") : QStringLiteral("wave"), QStringLiteral("W/Ave:  "), 0, 4, 20,
               6, true);
    for (const SumPlaced& c : cols) {
        const QString field = QLatin1String(c.c->field);
        if (field == QLatin1String("qty1") || field == QLatin1String("qty2")
            || (!consolidated && (field == QLatin1String("q1p") || field == QLatin1String("q2p")))) {
            // On the consolidated page the quantities are labels that
            // ppGroupFooterBand25BeforePrint fills from a query. In the listing a calculated field
            // adds up the lines and starts again with each product code, and the share columns get
            // such a total as well.
            if (consolidated) {
                sumCell(b, field, c.x, 0.5, c.w, true);
                continue;
            }
            auto* calc = b->add<ReportDBCalc>(QStringLiteral("ttl_") + field, c.x, 0.5, c.w - 0.4, 3);
            calc->DataField = field;
            calc->DataPipeline = p;
            // Formats that begin with '0' are those of the shares and are kept; the quantities
            // take kSumQ.
            calc->DisplayFormat = QLatin1String(*c.c->fmt == '0' ? c.c->fmt : kSumQ);
            calc->ResetGroup = group;
            calc->Alignment = TextAlign::Right;
            calc->Font = QFont(QStringLiteral("Arial"));
            calc->Font.setPointSizeF(5.5);
            calc->Font.setBold(true);
            continue;
        }
        // The index lets the grade through without its rank siblings, which have an empty field
        // name too.
        if (field.startsWith(QLatin1String("sah")) || field.startsWith(QLatin1String("eff"))
            || field.startsWith(QLatin1String("gai")) || field == QLatin1String("diff") || c.index == 18)
            sumCell(b, sumFooterName(field, consolidated), c.x, 4, c.w, true);
    }
}

// Names of a listing's bands: the product-code group and its bands' number,
// the product-code label, the customer group, the detail band, its shading.
struct SumBodyNames {
    const char *codeGroup, *bands, *codeLabel, *custGroup, *detail, *shade;
};
struct SumBodyHandlers {
    std::function<void()> header, footer, detail;
};

// Product-code groups with their line and footer, customer groups, the lines.
void sumBody(Report* r, SummaryReport::Kind kind, const std::vector<SumPlaced>& cols, ReportPipeline* p,
             bool consolidated, const SumBodyNames& n, SumBodyHandlers h)
{
    ReportGroup* g = r->addGroup(QLatin1String(n.codeGroup), QStringLiteral("flag6"));
    g->KeepTogether = true;
    g->Header()->setObjectName(QStringLiteral("ppGroupHeaderBand") + QLatin1String(n.bands));
    g->Header()->Height = 5;
    mdr::label(g->Header(), QLatin1String(n.codeLabel), QString(), 0, 1, 90, 7, true);
    g->Header()->BeforePrint = std::move(h.header);
    g->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand") + QLatin1String(n.bands));
    g->Footer()->Height = 8;
    sumFooterCells(g->Footer(), cols, consolidated, g, p);
    g->Footer()->BeforePrint = std::move(h.footer);
    ReportGroup* gc = r->addGroup(QLatin1String(n.custGroup), QStringLiteral("cust"));
    // Both bands of the customer group have no height, so a change of customer adds no space
    // between the lines.
    gc->Header()->Height = 0;
    gc->Footer()->Height = 0;
    ReportBand* d = r->Detail();
    d->setObjectName(QLatin1String(n.detail));
    d->Height = 3.4;
    auto* shade = d->add<ReportShape>(QLatin1String(n.shade), 0, 0, r->contentWidth(), 3.4);
    shade->BrushColor = QColor(230, 255, 254);
    shade->Pen = false;
    sumLineFields(d, kind, cols, p, consolidated);
    d->BeforePrint = std::move(h.detail);
}

// The ranges repeat the bounds of gradeOf. C and D are added without a colour, matching the black
// that gradeOf gives them.
void sumLegend(ReportBand* b, const QString& name, double width, bool gai)
{
    auto* rt = b->add<ReportRichText>(name, 0, 1, width, 8);
    rt->Font = QFont(QStringLiteral("Arial"));
    rt->Font.setPointSizeF(6.5);
    rt->AddRun(gai ? QStringLiteral("Notepad:-  1. The character behind *Related to line is the grade ranking indicator")
                   : QStringLiteral("Notepad:-  The character behind *Related to line is the grade ranking indicator"));
    rt->AddLineBreak();
    rt->AddRun(QStringLiteral("A"), kSumGreen, true);
    rt->AddRun(QStringLiteral(" (> 90%),  "));
    rt->AddRun(QStringLiteral("B"), kSumGreen, true);
    rt->AddRun(QStringLiteral(" (> 80.00% and <= 90%),  C (> 70% and <= 80%),  D (> 60% and <= 70%),  "));
    rt->AddRun(QStringLiteral("F"), kSumRed, true);
    rt->AddRun(QStringLiteral(" (> 30% and <= 60%),  "));
    rt->AddRun(QStringLiteral("U"), kSumRed, true);
    rt->AddRun(QStringLiteral(" (<= 30%)"));
    if (gai) {
        rt->AddLineBreak();
        rt->AddRun(QStringLiteral("2. The number behind GAI% is the ranking indicator,  (1) is the top and (-1) is the "
                                  "lowest, beside we just show max. top 3 and lowest 3"));
    }
}

// Title lines and run labels of a page heading; returns the height used.
double sumTitles(ReportBand* b, double width, bool gai, bool consolidated, const QString& fty, const QString& d1,
              const QString& d2)
{
    // Most names below start with the name of the band, so the band must have its object name
    // before this is called. The report holds two such headings, and equal names would leave
    // component() to pick one of them.
    if (gai) {
        mdr::label(b, b->objectName() + QStringLiteral("_t1"), QStringLiteral("Summary of Customer Profile - "), 0, 0, 52, 10, true);
        mdr::label(b, b->objectName() + QStringLiteral("_t2"), QStringLiteral("SHV"), 52, 0, 10, 10, true);
        mdr::label(b, b->objectName() + QStringLiteral("_t3"), QStringLiteral("(Weighted average),"), 62, 0.8, 28, 8);
        mdr::label(b, b->objectName() + QStringLiteral("_t4"), QStringLiteral("QN's LB Eff% & QN's GAI % Analysis Report"),
                   0, 5, 90, 9, true);
    } else {
        mdr::label(b, b->objectName() + QStringLiteral("_t1"), QStringLiteral("Summary of Customer Profile - SAH"), 0, 0, 62, 10, true);
        mdr::label(b, b->objectName() + QStringLiteral("_t2"), QStringLiteral(" / Product Category"), 62, 0.8, 30, 8, true);
        mdr::label(b, b->objectName() + QStringLiteral("_t3"), QStringLiteral("(Weighted average)"), 0, 5, 30, 8);
        if (consolidated)
            mdr::label(b, b->objectName() + QStringLiteral("_t4"), QStringLiteral("<Consolidated (SL+KB)>"), 32, 5, 40, 8, true);
    }
    mdr::label(b, b->objectName() + QStringLiteral("_pl"), QStringLiteral("Printed On"), width - 60, 0, 22);
    mdr::sysvar(b, b->objectName() + QStringLiteral("_pd"), ReportSystemVariable::PrintDate, width - 38, 0, 38,
                QStringLiteral("yyyy-MM-dd"));
    mdr::label(b, b->objectName() + QStringLiteral("_gl"), QStringLiteral("Page"), width - 60, 4, 22);
    // The consolidated heading has a label here instead of the system variable;
    // ppTitleBand6BeforePrint writes the page text into it.
    if (consolidated)
        mdr::label(b, QStringLiteral("pg001"), QString(), width - 38, 4, 38);
    else
        mdr::sysvar(b, b->objectName() + QStringLiteral("_gn"), ReportSystemVariable::PageSetDesc, width - 38, 4, 38);
    mdr::label(b, b->objectName() + QStringLiteral("_v"), QStringLiteral("Version   2.6.0"), width - 60, 8, 40);
    mdr::label(b, b->objectName() + QStringLiteral("_fl"), QStringLiteral("Factory "), 0, 10.5, 14);
    mdr::label(b, fty, QString(), 14, 10.5, 20, 8, true);
    mdr::label(b, b->objectName() + QStringLiteral("_dl"), QStringLiteral("Delivery Date from "), 40, 10.5, 30);
    mdr::label(b, d1, QString(), 70, 10.5, 20, 8, true);
    mdr::label(b, b->objectName() + QStringLiteral("_tl"), QStringLiteral("To"), 92, 10.5, 6);
    mdr::label(b, d2, QString(), 99, 10.5, 20, 8, true);
    return 15;
}

DataPipeline* sumPipeline(QObject* owner, const QString& name, ClientDataSet* ds)
{
    auto* p = new DataPipeline(owner, name);
    p->setDataSet(ds);
    return p;
}

// Rows of the label grid: plant and product code.
const char* const kSumGridPlants[] = {"SL", "KB"};
const char* const kSumGridCodes[] = {"B", "K", "U"};

// Gives the row suffix of the label grid. SL with B, K and U is 001 to 003 and KB 004 to 006, so
// KB with K is 1 + 3 + 1, or 005. Without a code the factory's own row is meant, 007 or 008. An
// unknown factory or code gives an empty text, which the callers skip.
QString sumGridRow(const QString& plant, const QString& code)
{
    for (int p = 0; p < 2; ++p)
        if (plant == QLatin1String(kSumGridPlants[p])) {
            if (code.isEmpty())
                return QStringLiteral("%1").arg(7 + p, 3, 10, QLatin1Char('0'));
            for (int c = 0; c < 3; ++c)
                if (code == QLatin1String(kSumGridCodes[c]))
                    return QStringLiteral("%1").arg(1 + 3 * p + c, 3, 10, QLatin1Char('0'));
        }
    return QString();
}

// Reads the current row of an open dataset. Each query passed in, for the footers as for the grid,
// must return all nine fields, since the result of FieldByName is used unchecked.
Averages sumAverages(ClientDataSet* ds)
{
    auto v = [ds](const char* f) { return ds->FieldByName(QLatin1String(f))->Value(); };
    return {v("s0"), v("s1"), v("s2"), v("s3"), v("s4"), v("e3"), v("x1"), v("x2"), v("x3")};
}

double sumNum(ClientDataSet* ds, const char* f) { return ds->FieldByName(QLatin1String(f))->AsFloat(); }

} // namespace

// ---------------------------------------------------------------- report

SummaryReport::SummaryReport(QObject* owner, Kind kind, ClientDataSet* rows, ClientDataSet* consolidated,
                             ClientDataSet* aux, ClientDataSet* grid)
    : BuiltReport(owner), kind_(kind), rows_(rows), cons_(consolidated), aux_(aux), grid_(grid)
{
    // build() gives the report handlers that capture this object, so it must still exist whenever
    // the report prints.
    report_ = mdr::lineReport(owner, QStringLiteral("ppReport8"), QPageLayout::Portrait, PassSetting::TwoPass, nullptr);
    build();
}

void SummaryReport::build()
{
    Report* r = report_;
    const bool gai = kind_ == Gai;
    ReportPipeline* p7 = sumPipeline(r, QStringLiteral("ppDBPipeline2"), rows_);
    r->setPipeline(p7);
    const double width = r->contentWidth();
    const std::vector<SumPlaced> cols = placeSumColumns(kind_, width);

    // Page heading, repeated on every page.
    ReportGroup* g27 = r->addGroup(QStringLiteral("ppGroup27"), QStringLiteral("seq"));
    g27->ReprintOnSubsequentPage = true;
    ReportBand* h = g27->Header();
    // Must come before sumTitles, which builds label names from it.
    h->setObjectName(QStringLiteral("ppGroupHeaderBand27"));
    double y = sumTitles(h, width, gai, false, QStringLiteral("fty008"), QStringLiteral("dt018"), QStringLiteral("dt028"));
    if (gai) {
        mdr::label(h, QStringLiteral("capA"), QStringLiteral("A) Summary by Product Type/Code and Factory [Customer dependent]: - "),
                   0, y, 120, 7, true);
        y += 4;
    }
    sumHeadings(h, y, kind_, cols);
    // Titles take 15, the caption of section A another 4 and the headings 21, so the band is 36
    // high in the SAH print and 40 in the GAI print.
    h->Height = y + 21;
    ReportBand* f27 = g27->Footer();
    f27->setObjectName(QStringLiteral("ppGroupFooterBand27"));
    f27->Height = 12;
    sumLegend(f27, QStringLiteral("legend27"), width, gai);

    sumBody(r, kind_, cols, p7, false, {"ppGroup29", "29", "ptyp001", "ppGroup24", "ppDetailBand13", "ps01"},
            {[this] { ppGroupHeaderBand29BeforePrint(); }, [this] { ppGroupFooterBand29BeforePrint(); },
             [this] { ppDetailBand13BeforePrint(); }});

    // Consolidated page.
    ReportBand* s10 = r->Summary();
    s10->setObjectName(QStringLiteral("ppSummaryBand10"));
    s10->NewPage = true;
    s10->Height = 6;
    auto* sub = s10->add<ReportSubReport>(QStringLiteral("ppSubReport6"), 0, 0, width, 6);
    Report* sr = sub->SubReport();
    sr->setObjectName(QStringLiteral("ppChildReport6"));
    ReportPipeline* p10 = sumPipeline(r, QStringLiteral("ppDBPipeline3"), cons_);
    sr->setPipeline(p10);
    ReportBand* t6 = sr->Title();
    t6->setObjectName(QStringLiteral("ppTitleBand6"));
    y = sumTitles(t6, width, gai, true, QStringLiteral("fty018"), QStringLiteral("dt038"), QStringLiteral("dt048"));
    if (gai) {
        // Sections B and C: the label grid.
        const char* caps[] = {"B) Summary by Product Type/Code and Factory: - ", "C) Summary by Factory: - "};
        // Each section takes 25 for caption and headings, 3.4 a row and 2 of space. From 15 the
        // first section's six rows lead to 62.4, the second's two rows to 96.2, and the caption of
        // section D to 100.2, which makes the band 121.2 high.
        for (int sec = 0; sec < 2; ++sec) {
            mdr::label(t6, QStringLiteral("cap%1").arg(QLatin1Char(char('B' + sec))), QLatin1String(caps[sec]), 0, y, 120, 7, true);
            sumHeadings(t6, y + 4, kind_, cols);
            y += 25;
            for (int row = 0; row < (sec == 0 ? 6 : 2); ++row) {
                // The numbering must agree with sumGridRow: rows 1 to 6 are factory and code, 7
                // and 8 the factories alone. In the first section row / 3 picks the factory and
                // row % 3 the code, so row 4 is number 5, KB with K.
                const int n = sec == 0 ? row + 1 : 7 + row;
                const QString sumNum = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
                const QString plant = QLatin1String(kSumGridPlants[sec == 0 ? row / 3 : row]);
                mdr::label(t6, QStringLiteral("rw") + sumNum, plant, 0, y, 14, 5.5, true);
                if (sec == 0)
                    mdr::label(t6, QStringLiteral("rc") + sumNum,
                               QLatin1Char(' ') + QLatin1String(kSumGridCodes[row % 3]) + QLatin1Char(' '), cols[1].x, y, 8, 5.5, true);
                for (const SumPlaced& c : cols)
                    if (*c.c->grid)
                        sumCell(t6, QLatin1String(c.c->grid) + sumNum, c.x, y, c.w)->Alignment =
                            c.index == 18 ? TextAlign::Left : TextAlign::Right;
                y += 3.4;
            }
            y += 2;
        }
        mdr::label(t6, QStringLiteral("capD"), QStringLiteral("D) Consolidated (SL+KB) by Product Type/Code [Customer dependent]: - "),
                   0, y, 140, 7, true);
        y += 4;
    }
    sumHeadings(t6, y, kind_, cols);
    t6->Height = y + 21;
    t6->BeforePrint = [this] { ppTitleBand6BeforePrint(); };

    sumBody(sr, kind_, cols, p10, true, {"ppGroup25", "25", "ptyp002", "ppGroup26", "ppDetailBand14", "ps02"},
            {[this] { ppGroupHeaderBand25BeforePrint(); }, [this] { ppGroupFooterBand25BeforePrint(); },
             [this] { ppDetailBand14BeforePrint(); }});
    ReportBand* s11 = sr->Summary();
    s11->setObjectName(QStringLiteral("ppSummaryBand11"));
    s11->Height = 12;
    sumLegend(s11, QStringLiteral("legend11"), width, gai);

    // The consolidated totals of the shares, once per print.
    r->BeforePrint = [this] {
        // Read before the bands print, because ppDetailBand14BeforePrint divides by these totals.
        // The dataset is closed again so the product-code footers can open it with their own
        // queries.
        aux_->OpenWith(sahsummary_sql::sql("consolidatedTotals"));
        total1_ = Round(sumNum(aux_, "q1"));
        total2_ = Round(sumNum(aux_, "q2"));
        aux_->Close();
    };
}

// Prints one run and returns true, or returns false without printing when there are no rows or the
// first row has no customer name. The procedures come first: the row queries below are given no
// dates, so the date range can reach them only through what was executed before.
bool SummaryReport::run(ClientDataSet* exec, const Inputs& in)
{
    using sahsummary_sql::sql;
    const QString plant = in.plant();
    // A date box that is empty is passed as null rather than as an invalid date.
    const QVariantList args{in.from.isValid() ? QVariant(in.from) : QVariant(),
                            in.to.isValid() ? QVariant(in.to) : QVariant(), plant};
    exec->ExecuteWith(sql("run"), args);
    if (kind_ == Gai)
        exec->ExecuteWith(sql("runRanks"), args);
    if (plant.isEmpty()) {
        cons_->OpenWith(sql("consolidated"));
        rows_->OpenWith(sql("rows"));
    } else {
        cons_->OpenWith(sql("consolidatedPlant"), {plant});
        rows_->OpenWith(sql("rowsPlant"), {plant});
    }
    if (rows_->IsEmpty() || rows_->FieldByName(QStringLiteral("cusn40"))->IsNull())
        return false;
    // Kept for the handlers, which need the factory for the footers and the dates for the grid
    // while the report prints; it must be set before Print().
    in_ = in;
    const QString all = kind_ == Gai ? QStringLiteral("SL+KB") : QStringLiteral("All");
    const bool factory = !in.factory.isEmpty();
    // The heading shows the factory as typed, while the queries use plant(), which can differ from
    // it.
    component<ReportLabel>(QStringLiteral("fty008"))->Caption = factory ? in.factory : all;
    // With a factory the legend closes the listing and the consolidated page is left out. Without
    // one that page follows and carries its own legend, so the legend is printed in one place
    // either way.
    component<ReportBand>(QStringLiteral("ppGroupFooterBand27"))->Visible = factory;
    component<ReportBand>(QStringLiteral("ppSummaryBand10"))->Visible = !factory;
    const QString d1 = in.from.toString(QStringLiteral("yyyy-MM-dd")), d2 = in.to.toString(QStringLiteral("yyyy-MM-dd"));
    if (!factory) {
        component<ReportLabel>(QStringLiteral("fty018"))->Caption = all;
        component<ReportLabel>(QStringLiteral("dt038"))->Caption = d1;
        component<ReportLabel>(QStringLiteral("dt048"))->Caption = d2;
    }
    component<ReportLabel>(QStringLiteral("dt018"))->Caption = d1;
    component<ReportLabel>(QStringLiteral("dt028"))->Caption = d2;
    report_->Print();
    return true;
}

// Colours the current line of either page; `prefix` selects the fields of the listing (empty) or
// of the consolidated page ("c_"). Components are reused from line to line, so both outcomes must
// be set each time, as with the shade that is shown for KB and hidden for others.
void SummaryReport::colourLine(ClientDataSet* ds, const QString& prefix, const QString& grade, const QString& shade)
{
    const double eff3 = sumNum(ds, "eff3");
    component<ReportDBText>(prefix + QStringLiteral("diff"))->FontColor = signColor(sumNum(ds, "diff"));
    component<ReportDBText>(prefix + QStringLiteral("sah3"))->FontColor = shvColor(sumNum(ds, "sah3"), sumNum(ds, "sah2"));
    component<ReportShape>(shade)->Visible = ds->FieldByName(QStringLiteral("tplant"))->AsString() == QLatin1String("KB");
    const Grade g = gradeOf(eff3);
    ReportLabel* gl = component<ReportLabel>(grade);
    gl->Caption = g.text;
    gl->FontColor = g.color;
    // The gai1 and gai2 fields are not built in the SAH print, and looking them up would throw.
    if (kind_ != Gai)
        return;
    component<ReportDBText>(prefix + QStringLiteral("eff3"))->FontColor = g.color;
    component<ReportDBText>(prefix + QStringLiteral("gai1"))->FontColor = gaiColor(sumNum(ds, "gai1"));
    component<ReportDBText>(prefix + QStringLiteral("gai2"))->FontColor = gaiColor(sumNum(ds, "gai2"));
}

// The rank labels take the colour of the GAI figure beside them, so colourLine has to run first. A
// null rank clears the label, otherwise the text of an earlier line would remain; a rank of -1
// prints as "(-1)".
void SummaryReport::ppDetailBand13BeforePrint()
{
    colourLine(rows_, QString(), QStringLiteral("grd001"), QStringLiteral("ps01"));
    if (kind_ != Gai)
        return;
    for (const char* k : {"1", "2"}) {
        const Field* rk = rows_->FieldByName(QStringLiteral("rk") + QLatin1String(k));
        ReportLabel* l = component<ReportLabel>(QStringLiteral("rk00") + QLatin1String(k));
        l->Caption = rk->IsNull() ? QString() : QStringLiteral("(%1)").arg(rk->AsInteger());
        l->FontColor = component<ReportDBText>(QStringLiteral("gai") + QLatin1String(k))->FontColor;
    }
}

void SummaryReport::ppGroupHeaderBand29BeforePrint()
{
    component<ReportLabel>(QStringLiteral("ptyp001"))->Caption =
        productLine(rows_->FieldByName(QStringLiteral("flag6"))->AsString());
}

// Writes one set of figures into labels whose names the caller works out from the column prefix,
// which lets footers and grid rows share the code. Each name returned must belong to an existing
// label.
void SummaryReport::showFigures(const FooterTexts& t, const std::function<QString(const char*)>& name, bool withGai)
{
    // Without a colour the label keeps the one it has; this is how e3 stays uncoloured in the SAH
    // print.
    auto set = [&](const char* prefix, const QString& text, const QColor* color = nullptr) {
        ReportLabel* l = component<ReportLabel>(name(prefix));
        l->Caption = text;
        if (color)
            l->FontColor = *color;
    };
    set("s0", t.s0);
    set("s1", t.s1);
    set("s2", t.s2);
    set("s3", t.s3, &t.s3Color);
    set("s4", t.s4);
    set("e3", t.e3, kind_ == Gai ? &t.grade.color : nullptr);
    set("r1", t.grade.text, &t.grade.color);
    set("e0", t.e0);
    set("e4", t.e4);
    set("e1", t.e1);
    set("e2", t.e2);
    set("d1", t.diff, &t.diffColor);
    // Callers pass false when the GAI cells are absent or are filled from another query.
    if (!withGai)
        return;
    set("g1", t.g1, t.gaiSet ? &t.g1Color : nullptr);
    set("g2", t.g2, t.gaiSet ? &t.g2Color : nullptr);
}

// Looks up the column by its grid prefix and turns its field into the footer name: s1 leads to
// sah1, then to sah001 in the listing or sah1 on the consolidated page. The grade's prefix r1
// leads to an empty field and so to grd101 or grd102.
void SummaryReport::showFooter(const Averages& a, bool cons)
{
    // The footer's labels of the grid's columns.
    showFigures(footerTexts(a), [cons](const char* prefix) {
        for (const SumCol& c : kSumCols)
            if (qstrcmp(c.grid, prefix) == 0)
                return sumFooterName(QLatin1String(c.field), cons);
        return QString();
    }, kind_ == Gai);
}

// Weighted averages cannot be added up from the printed lines, so they are queried for the product
// code of the current row, limited to the factory when one was chosen.
void SummaryReport::ppGroupFooterBand29BeforePrint()
{
    const QString flag6 = rows_->FieldByName(QStringLiteral("flag6"))->AsString();
    const QString plant = in_.plant();
    if (plant.isEmpty())
        aux_->OpenWith(sahsummary_sql::sql("codeFooter"), {flag6});
    else
        aux_->OpenWith(sahsummary_sql::sql("codeFooterPlant"), {flag6, plant});
    showFooter(sumAverages(aux_), false);
    aux_->Close();
}

void SummaryReport::ppTitleBand6BeforePrint()
{
    const int pages = report_->PageCount();
    // One arg() call replaces both markers, so 5 pages give "5 of 5".
    component<ReportLabel>(QStringLiteral("pg001"))->Caption = QStringLiteral("%1 of %1").arg(pages);
    if (kind_ != Gai)
        return;
    // The label grid: every cell cleared, then filled from this run.
    for (int n = 1; n <= 8; ++n) {
        // Inside this loop the name means the row suffix and hides the function sumNum. The loop
        // covers all 8 rows, as a factory or code without data gets no row from the queries and
        // would otherwise keep old figures.
        const QString sumNum = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        for (const SumCol& c : kSumCols)
            if (*c.grid) {
                ReportLabel* l = component<ReportLabel>(QLatin1String(c.grid) + sumNum);
                l->Caption.clear();
                l->FontColor = kSumBlack;
            }
    }
    const QVariantList dates{in_.from.isValid() ? QVariant(in_.from) : QVariant(),
                             in_.to.isValid() ? QVariant(in_.to) : QVariant()};
    // Fills the two GAI cells of one grid row from the current record. Only the x figures are set,
    // so the other texts footerTexts returns are meaningless here and are not used. Without a
    // positive x1 the cells show 0.00 in the black set above.
    auto gai = [&](const QString& row) {
        const double x1 = sumNum(grid_, "x1");
        Averages a;
        a.x1 = x1;
        a.x2 = sumNum(grid_, "x2");
        a.x3 = sumNum(grid_, "x3");
        const FooterTexts t = footerTexts(a);
        ReportLabel* g1 = component<ReportLabel>(QStringLiteral("g1") + row);
        ReportLabel* g2 = component<ReportLabel>(QStringLiteral("g2") + row);
        g1->Caption = t.g1;
        g2->Caption = t.g2;
        if (t.gaiSet) {
            g1->FontColor = t.g1Color;
            g2->FontColor = t.g2Color;
        }
    };
    grid_->OpenWith(sahsummary_sql::sql("gaiByCode"), dates);
    for (grid_->First(); !grid_->Eof(); grid_->Next()) {
        const QString row = sumGridRow(grid_->FieldByName(QStringLiteral("tplant"))->AsString(),
                                    grid_->FieldByName(QStringLiteral("flag60"))->AsString());
        // A record with an empty code would map to a factory row, 007 or 008, and the limit of 6
        // keeps it out of those. They are filled from the queries by factory further down.
        if (!row.isEmpty() && row.toInt() <= 6)
            gai(row);
        // Lets waiting events be handled between records, so other code of the application can run
        // while grid_ is still open on this query.
        QApplication::processEvents();
    }
    // For each factory: the two quantities, then the two shares.
    std::array<double, 4> tot[2] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    grid_->OpenWith(sahsummary_sql::sql("shvByCode"));
    for (grid_->First(); !grid_->Eof(); grid_->Next()) {
        const QString plant = grid_->FieldByName(QStringLiteral("tplant"))->AsString();
        const QString row = sumGridRow(plant, grid_->FieldByName(QStringLiteral("flag6"))->AsString());
        if (!row.isEmpty() && row.toInt() <= 6) {
            component<ReportLabel>(QStringLiteral("q1") + row)->Caption = QString::number(Round(sumNum(grid_, "q1")));
            component<ReportLabel>(QStringLiteral("q2") + row)->Caption = QString::number(Round(sumNum(grid_, "q2")));
            component<ReportLabel>(QStringLiteral("p1") + row)->Caption = sumPct(sumNum(grid_, "p1"));
            component<ReportLabel>(QStringLiteral("p2") + row)->Caption = sumPct(sumNum(grid_, "p2"));
            fillGridRow(row, grid_);
        }
        for (int p = 0; p < 2; ++p)
            if (plant == QLatin1String(kSumGridPlants[p])) {
                // Quantities are rounded before they are added, so the factory row agrees with the
                // rounded figures of its codes: 10.4 and 20.4 count as 10 + 20 = 30, not 31. A
                // known factory with a code outside the grid has no row of its own but is still
                // counted here.
                tot[p][0] += Round(sumNum(grid_, "q1"));
                tot[p][1] += Round(sumNum(grid_, "q2"));
                tot[p][2] += sumNum(grid_, "p1");
                tot[p][3] += sumNum(grid_, "p2");
            }
        QApplication::processEvents();
    }
    for (int p = 0; p < 2; ++p) {
        const QString row = QStringLiteral("%1").arg(7 + p, 3, 10, QLatin1Char('0'));
        // The factory rows take quantities and shares from the sums above, a factory without
        // records showing 0; their averages follow from the query by plant.
        component<ReportLabel>(QStringLiteral("q1") + row)->Caption = QString::number(qint64(tot[p][0]));
        component<ReportLabel>(QStringLiteral("q2") + row)->Caption = QString::number(qint64(tot[p][1]));
        component<ReportLabel>(QStringLiteral("p1") + row)->Caption = sumPct(tot[p][2]);
        component<ReportLabel>(QStringLiteral("p2") + row)->Caption = sumPct(tot[p][3]);
    }
    grid_->OpenWith(sahsummary_sql::sql("gaiByPlant"), dates);
    for (grid_->First(); !grid_->Eof(); grid_->Next()) {
        const QString row = sumGridRow(grid_->FieldByName(QStringLiteral("tplant"))->AsString(), QString());
        if (!row.isEmpty())
            gai(row);
        QApplication::processEvents();
    }
    grid_->OpenWith(sahsummary_sql::sql("shvByPlant"));
    for (grid_->First(); !grid_->Eof(); grid_->Next()) {
        const QString row = sumGridRow(grid_->FieldByName(QStringLiteral("tplant"))->AsString(), QString());
        if (!row.isEmpty())
            fillGridRow(row, grid_);
        QApplication::processEvents();
    }
    grid_->Close();
}

// Leaves the GAI cells alone, since they were already filled from their own query and would be
// overwritten here.
void SummaryReport::fillGridRow(const QString& row, ClientDataSet* ds)
{
    showFigures(footerTexts(sumAverages(ds)), [&row](const char* prefix) { return QLatin1String(prefix) + row; }, false);
}

void SummaryReport::ppGroupHeaderBand25BeforePrint()
{
    component<ReportLabel>(QStringLiteral("ptyp002"))->Caption =
        productLine(cons_->FieldByName(QStringLiteral("flag6"))->AsString());
}

void SummaryReport::ppDetailBand14BeforePrint()
{
    colourLine(cons_, QStringLiteral("c_"), QStringLiteral("grd002"), QStringLiteral("ps02"));
    if (kind_ != Gai)
        return;
    // A consolidated row marked "All" is shown as "SL+KB", the same wording as the page heading.
    const QString plant = cons_->FieldByName(QStringLiteral("tplant"))->AsString();
    component<ReportLabel>(QStringLiteral("fty001"))->Caption = plant == QLatin1String("All") ? QStringLiteral("SL+KB") : plant;
    // The share of the whole print: qty1 250 of a total of 1000 gives 25. A total of 0 gives 0
    // instead of a division by zero.
    component<ReportLabel>(QStringLiteral("q1p01"))->Caption =
        sumPct(total1_ > 0 ? sumNum(cons_, "qty1") * 100 / double(total1_) : 0.0);
    component<ReportLabel>(QStringLiteral("q2p01"))->Caption =
        sumPct(total2_ > 0 ? sumNum(cons_, "qty2") * 100 / double(total2_) : 0.0);
}

// The quantities need their own captions here, because the consolidated footer has labels where
// the listing has calculated fields. They must be read before aux_ is closed at the end.
void SummaryReport::ppGroupFooterBand25BeforePrint()
{
    aux_->OpenWith(sahsummary_sql::sql("codeFooterAll"), {cons_->FieldByName(QStringLiteral("flag6"))->AsString()});
    component<ReportLabel>(QStringLiteral("qty1"))->Caption = QString::number(Round(sumNum(aux_, "q1")));
    component<ReportLabel>(QStringLiteral("qty2"))->Caption = QString::number(Round(sumNum(aux_, "q2")));
    showFooter(sumAverages(aux_), true);
    aux_->Close();
}

} // namespace sah
