/*
 * Builds and fills a landscape plan and WIP report in two parts: one line per WO, RWO and colour
 * with notice totals, then a size-by-size subreport on a new page. The constructor creates the
 * components once under fixed names, and the BeforePrint handlers find them again by rebuilding
 * those names, so both sides must use the same name scheme. In the size part the RWO header picks
 * one of six layouts by how many rows of three slots are needed. The colour header then writes the
 * slot captions, and the detail and footer handlers read those captions to decide which slots to
 * show. Query2 is reopened by handler after handler, so each result must be read before the next
 * open.
 */
#include "delivery/reports/Tfrmkestorpt8.h"

#include "delivery/reports/noticefooter.h"
#include "delivery/reports/reports_sql.h"
#include "delivery/reports/reportkit.h"
#include "delivery/reports/slotmatrix.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmkestorpt8> frmkestorpt8;

namespace {

using namespace reportkit;
using slotmatrix::Item;

// The six layouts of the size part, by rows of three slots.
struct Layout {
    // Also the key of the table: the layout for n rows sits at index n - 1.
    int rows;
    char captionDigit;        // rwo<digit><row><col>
    char titleDigit[2];       // s<col><digit><item>, title and "Qty " lines
    // Each layout's codes continue where the previous one's end (0, 1, 3, 6, 10, 15), because a
    // layout with n rows uses n codes. This keeps the total names unique within the one subreport.
    int firstRowCode;         // b<col><row code><item>
    int group;                // ppGroup<group>
    const char* qtyTotal;     // sum of QTY
    int columnDigit;          // bs<digit><col>0<item>; 0: none
    // Number of the group added just before this one: 4, the RWO group, for the one-row layout, 5
    // for the two-row layout, and so on.
    int resetGroup;           // ppGroup<n> its totals restart with
    double headerHeight;
};
// Keep the entries in order of rows without gaps: layoutOf indexes by rows, and
// colourFooterBeforePrint derives the suffix of the subtotal names from an entry's position. The
// last group is 12 because 10 and 11 are taken by the j_no and j2_job groups.
const Layout kLayouts[6] = {
    {1, '0', {'0', '1'}, 0, 5, "ppDBCalc1", 0, 4, 11.6},     {2, '2', {'2', '3'}, 1, 6, "ppDBCalc3", 1, 5, 14.6},
    {3, '3', {'4', '5'}, 3, 7, "ppDBCalc48", 2, 6, 18.0},    {4, '4', {'6', '7'}, 6, 8, "ppDBCalc114", 3, 7, 21.4},
    {5, '5', {'8', '9'}, 10, 9, "ppDBCalc201", 4, 8, 25.1},  {6, '6', {'a', 'b'}, 15, 12, "ppDBCalc309", 5, 9, 28.3},
};
// Valid for rows 1 to 6 only; there is no range check. It returns the table entry itself, not a
// copy, which the position arithmetic in colourFooterBeforePrint depends on.
const Layout& layoutOf(int rows) { return kLayouts[rows - 1]; }

// Pads to two digits with a zero, so 4 becomes "04" and 15 stays "15".
QString num2(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// Gives the component names of one layout; the build code and the handlers both go through it, so
// a change here reaches both. Rows count from 0 and columns from 1.
slotmatrix::Names layoutNames(const Layout& l)
{
    slotmatrix::Names n;
    n.caption = [l](int r, int c) { return QStringLiteral("rwo%1%2%3").arg(QLatin1Char(l.captionDigit)).arg(r).arg(c); };
    n.title = [l](int c, int line, int code) {
        return QStringLiteral("s%1%2%3").arg(c).arg(QLatin1Char(l.titleDigit[line])).arg(num2(code));
    };
    // With three rows, row 1, column 2 and item code 4 give row code 3 + 1, so the name is
    // "b2044".
    n.total = [l](int r, int c, int code) { return QStringLiteral("b%1%2%3").arg(c).arg(num2(l.firstRowCode + r)).arg(code); };
    // The one-row layout leaves columnTotal empty, since a column there holds a single total that
    // would only be repeated. Callers must test it before calling.
    if (l.columnDigit)
        n.columnTotal = [l](int c, int code) { return QStringLiteral("bs") + QString::number(l.columnDigit) + QString::number(c) + QStringLiteral("0") + QString::number(code); };
    return n;
}

// Cells of one row of three columns named <prefix><col><infix><item>.
slotmatrix::Names rowNames(const QString& prefix, const QString& infix)
{
    slotmatrix::Names n;
    // The row is ignored, so these names are unique only for a shape with one row. Prefix "sd" and
    // infix "0" give "sd204" for column 2 and item code 4.
    n.cell = [prefix, infix](int, int c, int code) { return prefix + QString::number(c) + infix + QString::number(code); };
    return n;
}
// Rows count from 0: row 2, column 1 and item code 5 give "d1025".
QString sizeCell(int r, int c, int code) { return QStringLiteral("d%1%2%3%4").arg(c).arg(0).arg(r).arg(code); }

slotmatrix::Geometry matrixGeometry()
{
    // One right edge per plan item, seven in all. Summary lines, size lines and totals take the
    // same geometry, which keeps their figures under the same titles.
    slotmatrix::Geometry g;
    g.rightEdges = {78.0, 86.0, 93.2, 101.4, 109.9, 118.1, 125.7};
    g.cellWidth = 7.5;
    return g;
}

// The fixed titles of the identity and quantity columns, at top.
void identityTitles(ReportBand* b, const QString& prefix, double top, bool size)
{
    // The two title sets differ only in the "Size " column at 46; the summary lines leave that
    // space empty so the other columns stand at the same place in both parts.
    if (size)
        reportkit::titles(b, prefix,
                          {{{"Project # "}, 0}, {{"WO #  "}, 12}, {{"RWO "}, 20}, {{"Cust Style  "}, 27}, {{"Clr ", "Code "}, 41},
                           {{"Size "}, 46}, {{"RWO ", "Qty  "}, 54}, {{"Kesto ", "Ttl  ", "Qty "}, 63},
                           {{"Diff Qty ", "(Kesto Vs ", "Ex-fty) "}, 244}, {{"(% ) "}, kPctLeft}},
                          top);
    else
        reportkit::titles(b, prefix,
                          {{{"Project # "}, 0}, {{"WO #  "}, 12}, {{"RWO "}, 20}, {{"Cust Style  "}, 27}, {{"Clr ", "Code "}, 41},
                           {{"RWO ", "Qty  "}, 54}, {{"Kesto ", "Ttl  ", "Qty "}, 63},
                           {{"Diff Qty ", "(Kesto Vs ", "Ex-fty) "}, 244}, {{"(% ) "}, kPctLeft}},
                          top);
}

void paint(ReportComponent* c, const QColor& color) { c->FontColor = color; }

} // namespace

// Turns a row count into the group number used in band names: 1 gives 5, 6 gives 12.
int Tfrmkestorpt8::layoutGroup(int rows) { return layoutOf(rows).group; }

// The datasets come first, then the data sources bound to them, and build() last, because it
// connects the pipelines to those data sources.
Tfrmkestorpt8::Tfrmkestorpt8(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("frmkestorpt8"));
    Query4 = FormKit::dataSet(this, "Query4");
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    FormKit::dataSet(this, "Query3");
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query4);
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    build();
}

// Creates the main report: page header, summary lines grouped by seq, the notice footer and a
// summary band that holds the size part. Labels created with an empty text get their caption from
// a handler at print time.
void Tfrmkestorpt8::build()
{
    ppDBPipeline2 = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    ppDBPipeline2->setDataSource(DataSource2);
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource1);
    Report* r = ppReport1 = landscapeReport(this, ppDBPipeline2);
    const slotmatrix::Geometry g = matrixGeometry();
    const auto& items = slotmatrix::planItems();

    noticePageHeader(r, QStringLiteral("Kesto Plan & WIP Report by RWO with SKU "), QStringLiteral("- with SKU "),
                     QStringLiteral("From  "), QStringLiteral("To  "));

    // summary lines
    ReportGroup* g1 = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("seq"));
    r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("rwo"));
    r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("acol"));
    ReportBand* gh = g1->Header();
    gh->Height = 16;
    label(gh, QStringLiteral("ppLabel20"), QStringLiteral("Summary : - "), 0, 0.5, 40, 8, true);
    identityTitles(gh, QStringLiteral("sh"), 6, false);
    label(gh, QStringLiteral("ppLabel21"), QStringLiteral("QN "), 125, 3, 10, 6, true);
    slotmatrix::Names heads;
    heads.title = [](int c, int line, int code) { return QStringLiteral("st%1%2%3").arg(c).arg(line).arg(code); };
    slotmatrix::addTitles(gh, {3, 1}, heads, g, items, 6);
    // These titles stay on for the whole report; no handler switches them, unlike the titles of
    // the size part, which colourHeaderBeforePrint shows slot by slot.
    for (ReportComponent* c : gh->Components())
        c->Visible = true;

    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    d->Height = 3.6;
    text(d, QStringLiteral("ppDBText7"), QStringLiteral("j_no"), 0, 0.3, 12)->SuppressRepeatedValues = true;
    text(d, QStringLiteral("ppDBText8"), QStringLiteral("j2_job"), 12, 0.3, 8);
    text(d, QStringLiteral("ppDBText10"), QStringLiteral("rwo"), 20, 0.3, 7);
    text(d, QStringLiteral("cstyle001"), QStringLiteral("cstyle"), 27, 0.3, 14);
    text(d, QStringLiteral("ppDBText12"), QStringLiteral("acol"), 41, 0.3, 5);
    text(d, QStringLiteral("ppDBText11"), QStringLiteral("qty"), 53, 0.3, 7.9, true);
    text(d, QStringLiteral("ppDBText13"), QStringLiteral("sqty"), 62.3, 0.3, 7.9, true);
    // One row of three columns only; ppDetailBand1BeforePrint adds up to 18 slots into these
    // cells.
    slotmatrix::addCells(d, {3, 1}, rowNames(QStringLiteral("sd"), QStringLiteral("0")), g, items, 0.3);
    text(d, QStringLiteral("sdd01"), QStringLiteral("diff"), kDiffRight - 10, 0.3, 10, true);
    label(d, QStringLiteral("sdp01"), QString(), kPctLeft, 0.3, 14);
    d->BeforePrint = [this] { ppDetailBand1BeforePrint(); };

    ReportBand* gf = g1->Footer();
    gf->Height = 22;
    gf->add<ReportLine>(QStringLiteral("ppLine1"), 0, 0.3, 270, 0.3);
    label(gf, QStringLiteral("ppLabel30"), QStringLiteral("Grand total: "), 0, 1, 30, 6, true);
    // The position given to sum is the right edge of the figure, while text takes the left edge
    // and a width. The qty column above starts at 53 and is 7.9 wide, so its total goes at 60.9;
    // sqty likewise gives 62.3 + 7.9 = 70.2.
    sum(gf, QStringLiteral("ppDBCalc2"), QStringLiteral("qty"), 60.9, 1, g1);
    sum(gf, QStringLiteral("sbq01"), QStringLiteral("sqty"), 70.2, 1, g1);
    slotmatrix::addCells(gf, {3, 1}, rowNames(QStringLiteral("sb"), QStringLiteral("0")), g, items, 1);
    sum(gf, QStringLiteral("sbd01"), QStringLiteral("diff"), kDiffRight, 1, g1);
    label(gf, QStringLiteral("sbp01"), QString(), kPctLeft, 1, 14);
    label(gf, QStringLiteral("ttl001"), QString(), 0, 5, 200, 7, true)->AutoSize = true;
    label(gf, QStringLiteral("ppLabel31"), QStringLiteral("Notepad: - <Fty> "), 0, 10, 40, 7, true);
    auto* m1 = gf->add<ReportMemo>(QStringLiteral("ppMemo1"), 0, 14, 134, 6);
    label(gf, QStringLiteral("ppLabel32"), QStringLiteral("Notepad: - <Head office> "), 138, 10, 50, 7, true);
    auto* m2 = gf->add<ReportMemo>(QStringLiteral("ppMemo2"), 138, 14, 134, 6);
    // The notepads vary in length, so the memos may grow beyond their height of 6.
    for (ReportMemo* m : {m1, m2}) {
        m->Font = arial(7);
        m->Stretch = true;
    }
    gf->BeforePrint = [this] { ppGroupFooterBand1BeforePrint(); };

    ReportBand* s = r->Summary();
    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand2"));
    // The summary band prints once after the last line, so the size part starts on its own page.
    s->NewPage = true;
    s->Height = 8;
    label(s, QStringLiteral("ppLabel40"), QStringLiteral("RWO dependent : - "), 0, 0, 40, 8, true);
    buildSizePart(s);
}

// Builds the subreport with the components of all six layouts in place. Nothing is created while
// printing; the handlers only switch bands and cells on or off.
void Tfrmkestorpt8::buildSizePart(ReportBand* holder)
{
    auto* sub = holder->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 5, 270, 3);
    Report* r = SubReport1 = sub->SubReport();
    r->setPipeline(ppDBPipeline1);
    const slotmatrix::Geometry g = matrixGeometry();
    const auto& items = slotmatrix::planItems();

    r->addGroup(QStringLiteral("ppGroup10"), QStringLiteral("j_no"));
    r->addGroup(QStringLiteral("ppGroup11"), QStringLiteral("j2_job"));
    ReportGroup* g4 = r->addGroup(QStringLiteral("ppGroup4"), QStringLiteral("rwo"));
    // The RWO group lies outside the colour groups, so its header handler runs before theirs and
    // has settled the visible layout by the time they check it.
    g4->Header()->BeforePrint = [this] { ppGroupHeaderBand4BeforePrint(); };
    std::vector<ReportGroup*> layoutGroups;
    // Six nested groups break on the same field, one per layout. Only the header and footer of the
    // chosen layout are visible, so a colour change prints one heading and one subtotal.
    for (const Layout& l : kLayouts)
        layoutGroups.push_back(r->addGroup(QStringLiteral("ppGroup%1").arg(l.group), QStringLiteral("acol")));
    // Turns a resetGroup number into its group. It needs the groups to exist already, hence the
    // separate loop before; a number in neither place gives nullptr, which sum takes as a total
    // over the whole report.
    auto groupNo = [&](int n) -> ReportGroup* {
        if (n == 4)
            return g4;
        for (ReportGroup* x : layoutGroups)
            if (x->objectName() == QStringLiteral("ppGroup%1").arg(n))
                return x;
        return nullptr;
    };

    for (size_t k = 0; k < 6; ++k) {
        const Layout& l = kLayouts[k];
        const slotmatrix::Shape shape{3, l.rows};
        const slotmatrix::Names names = layoutNames(l);
        const QString tag = QString::number(l.group);
        ReportBand* hb = layoutGroups[k]->Header();
        hb->Height = l.headerHeight;
        // addCaptions returns where the caption rows end, so the titles move down with the number
        // of rows.
        const double titlesTop = slotmatrix::addCaptions(hb, shape, names, g, 0.5) + 0.3;
        identityTitles(hb, QStringLiteral("h%1_").arg(tag), titlesTop, true);
        slotmatrix::addTitles(hb, shape, names, g, items, titlesTop);
        hb->BeforePrint = [this, rows = l.rows] { colourHeaderBeforePrint(rows); };

        ReportBand* fb = layoutGroups[k]->Footer();
        ReportGroup* reset = groupNo(l.resetGroup);
        const double below = slotmatrix::addTotals(fb, shape, names, g, items, reset, 1.3);
        fb->add<ReportLine>(QStringLiteral("fl%1").arg(tag), 0, below + 0.3, 270, 0.3);
        const double line = below + 1.3;
        label(fb, QStringLiteral("ft%1").arg(tag), QStringLiteral("Sub total: "), 0, line, 20, 6, true);
        sum(fb, QLatin1String(l.qtyTotal), QStringLiteral("qty"), 60.9, line, reset);
        // The suffix is the layout's position counted from 1, so the four-row layout has bq004,
        // bd004 and bp004. colourFooterBeforePrint works out the same number.
        sum(fb, QStringLiteral("bq00%1").arg(k + 1), QStringLiteral("sqty"), 70.2, line, reset);
        slotmatrix::addColumnTotals(fb, shape, names, g, items, line);
        sum(fb, QStringLiteral("bd00%1").arg(k + 1), QStringLiteral("diff"), kDiffRight, line, reset);
        label(fb, QStringLiteral("bp00%1").arg(k + 1), QString(), kPctLeft, line, 14);
        auto* box = fb->add<ReportShape>(QStringLiteral("fbox%1").arg(tag), 0.8, 0.5, 267.5, line + 3.2);
        // The frame is added after the figures and spans them, so it must not be filled.
        box->BrushColor = Qt::transparent;
        fb->Height = line + 4.2;
        fb->BeforePrint = [this, rows = l.rows] { colourFooterBeforePrint(rows); };
    }

    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand3"));
    // Room for the full six rows; ppGroupHeaderBand4BeforePrint cuts the height down to the rows
    // in use.
    d->Height = 6 * g.rowStep + 0.6;
    struct F { const char* name; const char* field; double x; double w; };
    for (const F& f : {F{"ppDBText20", "j_no", 0, 12}, F{"ppDBText21", "j2_job", 12, 8}, F{"ppDBText22", "rwo", 20, 7},
                       F{"ppDBText23", "cstyle", 27, 14}, F{"ppDBText24", "acol", 41, 5}, F{"ppDBText25", "psiz", 46, 7}})
        text(d, QLatin1String(f.name), QLatin1String(f.field), f.x, 0.3, f.w)->SuppressRepeatedValues = true;
    text(d, QStringLiteral("ppDBText26"), QStringLiteral("qty"), 53, 0.3, 7.9, true);
    text(d, QStringLiteral("ppDBText27"), QStringLiteral("sqty"), 62.3, 0.3, 7.9, true);
    slotmatrix::Names cells;
    cells.cell = sizeCell;
    // Three columns by six rows make the 18 slots that a size line can carry.
    slotmatrix::addCells(d, {3, 6}, cells, g, items, 0.3);
    text(d, QStringLiteral("dd001"), QStringLiteral("diff"), kDiffRight - 10, 0.3, 10, true);
    label(d, QStringLiteral("dp001"), QString(), kPctLeft, 0.3, 14);
    d->BeforePrint = [this] { ppDetailBand3BeforePrint(); };

    ReportBand* s = r->Summary();
    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand3"));
    s->Height = 5;
    s->add<ReportLine>(QStringLiteral("ppLine3"), 0, 0.3, 270, 0.3);
    label(s, QStringLiteral("ppLabel50"), QStringLiteral("Grand total: "), 0, 1, 30, 6, true);
    // Without a group the sum runs over the whole subreport instead of restarting.
    sum(s, QStringLiteral("ppDBCalc4"), QStringLiteral("qty"), 60.9, 1, nullptr);
    sum(s, QStringLiteral("tbq001"), QStringLiteral("sqty"), 70.2, 1, nullptr);
    slotmatrix::addCells(s, {3, 1}, rowNames(QStringLiteral("tb"), QStringLiteral("00")), g, items, 1);
    sum(s, QStringLiteral("tbd001"), QStringLiteral("diff"), kDiffRight, 1, nullptr);
    label(s, QStringLiteral("tbp001"), QString(), kPctLeft, 1, 14);
    s->BeforePrint = [this] { ppSummaryBand3BeforePrint(); };
}

// ---- summary line and notice totals ------------------------------------------------

void Tfrmkestorpt8::ppDetailBand1BeforePrint()
{
    // Folds the 18 slots of the row into three columns, then sets the visibility of columns 2 and
    // 3, the difference colours and the style colour. The components are reused for the next line,
    // so each of these is set on every call.
    Report* r = ppReport1;
    const auto& items = slotmatrix::planItems();
    for (int c = 1; c <= 3; ++c) {
        QVariant earlier;
        for (size_t i = 0; i < items.size(); ++i) {
            qint64 total = 0;
            // Column c takes every third slot: column 2 adds slots 2, 5, 8, 11, 14 and 17.
            for (int n = c; n <= 18; n += 3)
                total += Query4->FieldByName(slotmatrix::field(n, items[i]))->AsInteger();
            auto* l = r->Component<ReportLabel>(QStringLiteral("sd%1%2%3").arg(c).arg(0).arg(items[i].code));
            l->Caption = QString::number(total);
            // The first two items keep their colour; from the third on, each stage is coloured by
            // comparing it with the item before it.
            if (i >= 2)
                paint(l, slotmatrix::stageColor(earlier, total));
            earlier = total;
        }
    }
    const QVariantList key{Query4->FieldByName(QStringLiteral("seq"))->AsInteger(), value(Query4, QStringLiteral("j_no")),
                           value(Query4, QStringLiteral("j2_job")), value(Query4, QStringLiteral("rwo")),
                           value(Query4, QStringLiteral("acol"))};
    Query2->OpenWith(reports_sql::sql("moreQns"), key);
    // Columns 2 and 3 are hidden when the lookup finds no row or an empty qn2 or qn3. Column 1 is
    // left as it is.
    for (int c = 2; c <= 3; ++c) {
        const bool shown = !Query2->IsEmpty() && !Query2->FieldByName(QStringLiteral("qn%1").arg(c))->AsString().isEmpty();
        for (const Item& it : items)
            r->Component<ReportLabel>(QStringLiteral("sd%1%2%3").arg(c).arg(0).arg(it.code))->Visible = shown;
    }
    const double diff = Query4->FieldByName(QStringLiteral("diff"))->AsFloat();
    auto* p = r->Component<ReportLabel>(QStringLiteral("sdp01"));
    paintDifference(r->Component<ReportComponent>(QStringLiteral("sdd01")), p, diff, true);
    p->Caption = slotmatrix::percentText(diff, Query4->FieldByName(QStringLiteral("sqty"))->AsFloat());
    // Reopens Query2, so the qn fields above must have been read by now. The statement takes tm as
    // its second parameter, so the key is passed value by value here.
    Query2->OpenWith(reports_sql::sql("styleBefore"),
                     {key[0], value(Query4, QStringLiteral("tm")), key[1], key[2], key[3], value(Query4, QStringLiteral("cstyle"))});
    // Blue marks a line for which the lookup returns a style, black any other.
    const bool seen = !Query2->IsEmpty() && !Query2->FieldByName(QStringLiteral("cstyle"))->IsNull();
    paint(r->Component<ReportComponent>(QStringLiteral("cstyle001")), seen ? QColor(0, 0, 255) : QColor(Qt::black));
}

namespace {

// The 21 slot-column totals of a totals statement into <prefix><col><infix><item>.
void fillTotals(Report* r, ClientDataSet* q, const QString& prefix, const QString& infix)
{
    const auto& items = slotmatrix::planItems();
    for (int c = 1; c <= 3; ++c) {
        QVariant earlier;
        for (size_t i = 0; i < items.size(); ++i) {
            // The fields count columns from 0 and the labels from 1: field q14 goes to "sb204" in
            // the notice totals and to "tb2004" in the grand total. An empty result passes an
            // invalid value to plain() instead of reading a field.
            const QVariant v = q->IsEmpty() ? QVariant() : value(q, QStringLiteral("q%1%2").arg(c - 1).arg(items[i].code));
            auto* l = r->Component<ReportLabel>(prefix + QString::number(c) + infix + QString::number(items[i].code));
            l->Caption = slotmatrix::plain(v);
            if (i >= 2)
                paint(l, slotmatrix::stageColor(earlier, v));
            earlier = v;
        }
    }
}

} // namespace

void Tfrmkestorpt8::ppGroupFooterBand1BeforePrint()
{
    // The slot totals come from a statement of their own, while the difference and its percentage
    // use the sums that the report engine has built up in sbd01 and sbq01.
    Report* r = ppReport1;
    const QVariant seq = Query4->FieldByName(QStringLiteral("seq"))->AsInteger();
    Query2->OpenWith(reports_sql::sql("noticeTotals"), {value(Query4, QStringLiteral("tm")), seq});
    fillTotals(r, Query2, QStringLiteral("sb"), QStringLiteral("0"));
    const double diff = r->Component<ReportDBCalc>(QStringLiteral("sbd01"))->Value();
    auto* p = r->Component<ReportLabel>(QStringLiteral("sbp01"));
    paintDifference(r->Component<ReportComponent>(QStringLiteral("sbd01")), p, diff, true);
    p->Caption = slotmatrix::percentText(diff, r->Component<ReportDBCalc>(QStringLiteral("sbq01"))->Value());

    noticefooter::fillNotepads(r->Component<ReportMemo>(QStringLiteral("ppMemo1")),
                               r->Component<ReportMemo>(QStringLiteral("ppMemo2")), notice());
    // Query2 is handed over here, so the notice totals must already be in their labels.
    noticefooter::fillCounts(r->Component<ReportLabel>(QStringLiteral("ttl001")), Query2, seq.toInt());
}

// ---- size part ----------------------------------------------------------------------

Tfrmkestorpt8::Heading Tfrmkestorpt8::heading()
{
    // Looks up the slots of the current Query1 row by seq, WO, RWO and colour. It overwrites
    // whatever Query2 held.
    Query2->OpenWith(reports_sql::sql("heading"),
                     {Query1->FieldByName(QStringLiteral("seq"))->AsInteger(), value(Query1, QStringLiteral("j_no")),
                      value(Query1, QStringLiteral("j2_job")), value(Query1, QStringLiteral("rwo")),
                      value(Query1, QStringLiteral("acol"))});
    Heading h;
    h.found = !Query2->IsEmpty();
    // Without a row, qn and line keep their initial values. Slots are numbered from 1 to 25, of
    // which the layouts can print the first 18.
    if (h.found)
        for (int k = 1; k <= 25; ++k) {
            h.qn[k] = value(Query2, QStringLiteral("qn%1").arg(k));
            h.line[k] = Query2->FieldByName(QStringLiteral("q%1line").arg(k))->AsString();
        }
    return h;
}

void Tfrmkestorpt8::ppGroupHeaderBand4BeforePrint()
{
    // The layout is chosen once per RWO, from the row Query1 stands on, and stays for the colours
    // below it.
    const Heading h = heading();
    const int rows = slotmatrix::chooseRows([&h](int n) { return h.has(n); }, 3, 6);
    Report* r = SubReport1;
    for (const Layout& l : kLayouts) {
        r->Component<ReportBand>(QStringLiteral("ppGroupHeaderBand%1").arg(l.group))->Visible = l.rows == rows;
        r->Component<ReportBand>(QStringLiteral("ppGroupFooterBand%1").arg(l.group))->Visible = l.rows == rows;
    }
    // Row 0 is left out because every layout has it. With two rows chosen, row 1 is shown and rows
    // 2 to 5 are hidden.
    for (int row = 1; row < 6; ++row)
        for (int c = 1; c <= 3; ++c)
            for (const Item& it : slotmatrix::planItems())
                r->Component<ReportLabel>(sizeCell(row, c, it.code))->Visible = row < rows;
    // The line takes only the rows it shows.
    r->Detail()->Height = rows * matrixGeometry().rowStep + 0.6;
}

int Tfrmkestorpt8::visibleRows() const
{
    // Reads the choice back from the header bands, which are the only place it is kept. One row is
    // the answer when none of the larger layouts is visible.
    for (int rows = 6; rows >= 2; --rows)
        if (SubReport1->Component<ReportBand>(QStringLiteral("ppGroupHeaderBand%1").arg(layoutOf(rows).group))->Visible)
            return rows;
    return 1;
}

void Tfrmkestorpt8::colourHeaderBeforePrint(int rows)
{
    const Layout& l = layoutOf(rows);
    Report* r = SubReport1;
    // Each colour change may call the handlers of the hidden layouts too; leaving here spares them
    // the lookup.
    if (!r->Component<ReportBand>(QStringLiteral("ppGroupHeaderBand%1").arg(l.group))->Visible)
        return;
    const slotmatrix::Names names = layoutNames(l);
    const slotmatrix::Shape shape{3, rows};
    // Captions keep their text from the previous colour. They must be emptied first, because the
    // detail and footer handlers take an empty caption to mean an unused slot.
    for (int n = 1; n <= shape.count(); ++n)
        r->Component<ReportLabel>(names.caption(shape.row(n), shape.col(n)))->Caption.clear();
    for (int c = 1; c <= 3; ++c)
        for (const Item& it : slotmatrix::planItems())
            for (int line = 0; line < 2; ++line)
                r->Component<ReportLabel>(names.title(c, line, it.code))->Visible = false;
    const QString job = Query1->FieldByName(QStringLiteral("j2_job"))->AsString();
    const QString rwo = Query1->FieldByName(QStringLiteral("rwo"))->AsString();
    const Heading h = heading();
    for (int n = 1; n <= shape.count(); ++n) {
        if (!h.has(n))
            continue;
        // Job 12, RWO 3 and QN 1 give the line text followed by "  QN #: 12-3-1".
        r->Component<ReportLabel>(names.caption(shape.row(n), shape.col(n)))->Caption =
            h.line[n] + QStringLiteral("  QN #: ") + job + QStringLiteral("-") + rwo + QStringLiteral("-") + h.qn[n].toString();
        // Slots 1 to 3 are the first row and stand for the three columns, so a column gets its
        // titles only if its first slot is used.
        if (n <= 3)
            for (const Item& it : slotmatrix::planItems())
                for (int line = 0; line < 2; ++line)
                    r->Component<ReportLabel>(names.title(n, line, it.code))->Visible = true;
    }
}

void Tfrmkestorpt8::ppDetailBand3BeforePrint()
{
    Report* r = SubReport1;
    const auto& items = slotmatrix::planItems();
    for (int n = 1; n <= 18; ++n) {
        // Slot 8 gives row 7 / 3 = 2 and column 7 % 3 + 1 = 2.
        const int row = (n - 1) / 3, col = (n - 1) % 3 + 1;
        // A first item of exactly 0 turns the whole slot into dashes. Null is kept apart from 0
        // here and goes through plain() instead.
        const bool zero = !Query1->FieldByName(slotmatrix::field(n, items[0]))->IsNull()
                          && Query1->FieldByName(slotmatrix::field(n, items[0]))->AsInteger() == 0;
        QVariant earlier;
        for (size_t i = 0; i < items.size(); ++i) {
            const QVariant v = value(Query1, slotmatrix::field(n, items[i]));
            auto* l = r->Component<ReportLabel>(sizeCell(row, col, items[i].code));
            l->Caption = zero ? QStringLiteral("-") : slotmatrix::plain(v);
            if (i >= 2)
                paint(l, slotmatrix::stageColor(earlier, v));
            earlier = v;
        }
    }
    // The RWO header handler does not touch row 0, and the step below may have hidden its cells
    // under a one-row layout. They are shown again first, or they would stay hidden in a later,
    // larger layout.
    for (int col = 2; col <= 3; ++col)
        for (const Item& it : items)
            r->Component<ReportLabel>(sizeCell(0, col, it.code))->Visible = true;
    const int rows = visibleRows();
    const slotmatrix::Names names = layoutNames(layoutOf(rows));
    for (int col = 2; col <= 3; ++col) {
        // Only the last row in use can be partly filled. With five slots in two rows, slot 5 in
        // column 2 stays visible and slot 6 in column 3 is hidden.
        const bool shown = !r->Component<ReportLabel>(names.caption(rows - 1, col))->Caption.isEmpty();
        for (const Item& it : items)
            r->Component<ReportLabel>(sizeCell(rows - 1, col, it.code))->Visible = shown;
    }
    const QVariant diff = value(Query1, QStringLiteral("diff"));
    const QColor dc = diff.isNull() || !diff.isValid() ? QColor(Qt::red) : slotmatrix::differenceColor(diff.toDouble());
    paint(r->Component<ReportComponent>(QStringLiteral("dd001")), dc);
    auto* p = r->Component<ReportLabel>(QStringLiteral("dp001"));
    paint(p, dc);
    // The percentage stays blank on size lines; it is printed for subtotals and the grand total.
    p->Caption.clear();
}

void Tfrmkestorpt8::colourFooterBeforePrint(int rows)
{
    const Layout& l = layoutOf(rows);
    Report* r = SubReport1;
    // As in the colour header, only the layout chosen for this RWO is filled in.
    if (!r->Component<ReportBand>(QStringLiteral("ppGroupFooterBand%1").arg(l.group))->Visible)
        return;
    const slotmatrix::Names names = layoutNames(l);
    const slotmatrix::Shape shape{3, rows};
    const auto& items = slotmatrix::planItems();
    auto total = [&](int n, size_t i) {
        return r->Component<ReportDBCalc>(names.total(shape.row(n), shape.col(n), items[i].code));
    };
    for (int n = 1; n <= shape.count(); ++n) {
        // Relies on the captions that colourHeaderBeforePrint wrote for the same colour.
        const bool shown = !r->Component<ReportLabel>(names.caption(shape.row(n), shape.col(n)))->Caption.isEmpty();
        for (size_t i = 0; i < items.size(); ++i) {
            total(n, i)->Visible = shown;
            if (i >= 2)
                paint(total(n, i), slotmatrix::stageColor(total(n, i - 1)->Value(), total(n, i)->Value()));
        }
    }
    // Adds the slot totals down each column: with two rows, column 1 is slot 1 plus slot 4. The
    // one-row layout has no such labels and is skipped.
    if (names.columnTotal)
        for (int c = 1; c <= 3; ++c) {
            QVariant earlier;
            for (size_t i = 0; i < items.size(); ++i) {
                qint64 s = 0;
                for (int row = 0; row < rows; ++row)
                    s += qint64(total(shape.slot(row, c), i)->Value());
                auto* lab = r->Component<ReportLabel>(names.columnTotal(c, items[i].code));
                lab->Caption = QString::number(s);
                if (i >= 2)
                    paint(lab, slotmatrix::stageColor(earlier, s));
                earlier = s;
            }
        }
    // Works because l refers to the table entry itself. The six-row layout has position 5, so k is
    // 6 and the names are bd006, bp006 and bq006.
    const int k = int(&l - kLayouts) + 1;
    auto* d = r->Component<ReportDBCalc>(QStringLiteral("bd00%1").arg(k));
    auto* p = r->Component<ReportLabel>(QStringLiteral("bp00%1").arg(k));
    paintDifference(d, p, d->Value(), false);
    p->Caption = slotmatrix::percentText(d->Value(), r->Component<ReportDBCalc>(QStringLiteral("bq00%1").arg(k))->Value());
}

void Tfrmkestorpt8::ppSummaryBand3BeforePrint()
{
    Report* r = SubReport1;
    // The slot totals are fetched by seq alone, while tbd001 and tbq001 are running sums of the
    // subreport. The percentage label has no field behind it and is worked out from those two
    // sums.
    Query2->OpenWith(reports_sql::sql("sizeTotals"), {Query1->FieldByName(QStringLiteral("seq"))->AsInteger()});
    fillTotals(r, Query2, QStringLiteral("tb"), QStringLiteral("00"));
    const double diff = r->Component<ReportDBCalc>(QStringLiteral("tbd001"))->Value();
    auto* p = r->Component<ReportLabel>(QStringLiteral("tbp001"));
    paintDifference(r->Component<ReportComponent>(QStringLiteral("tbd001")), p, diff, true);
    p->Caption = slotmatrix::percentText(diff, r->Component<ReportDBCalc>(QStringLiteral("tbq001"))->Value());
}
