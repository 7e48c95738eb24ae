/*
 * Lays out a landscape report by WO and fills it band by band while it prints. The constructor
 * creates the datasets and build() places the components by name. The BeforePrint handlers look
 * those names up again, so a name or item code changed in one place has to change in the other.
 * The main report walks Query4 and prints one RWO block per line with seq totals; its summary band
 * holds a nested report that walks Query1 with three blocks side by side. Handlers share Query2
 * for lookups, and the nested report's rwo00<k> captions carry the on/off state of each block from
 * the colour header to the size lines and totals.
 */
#include "delivery/reports/Tfrmkestorpt10.h"

#include "delivery/reports/noticefooter.h"
#include "delivery/reports/reports_sql.h"
#include "delivery/reports/reportkit.h"
#include "delivery/reports/slotmatrix.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

FormVar<Tfrmkestorpt10> frmkestorpt10;

namespace {

using namespace reportkit;
using slotmatrix::Item;

// RWO block items: field r<k><suffix>; the same codes as the slot items.
const std::vector<Item>& blockItems()
{
    // The position in this list picks the right edge in a geometry, while the code goes into
    // component names. The two are not the same: code 5 is absent, so T3 is at index 4 with code
    // 6. A new item needs a right edge in both geometries, and its position decides which stage it
    // is coloured against.
    static const std::vector<Item> items = {{1, "qty", "RWO "},    {2, "pqty", "Kesto "}, {3, "t1qty", "T1 "},
                                            {4, "t2qty", "T2 "},   {6, "t3qty", "T3 "},   {7, "aqqty", "AQL "},
                                            {8, "t4qty", "Ex-fty "}};
    return items;
}
// s<block><line>0<item>: the title and "Qty " labels of a block.
QString titleName(int k, int line, int code)
{
    // Block 2, second title line, item 4 gives s2104. The line is 0 or 1, for the upper and lower
    // half of a title.
    return QStringLiteral("s") + QString::number(k) + QString::number(line) + QStringLiteral("0") + QString::number(code);
}
// Block 1 with the T1 item gives r1t1qty. The same name is used to bind the sums and to read the
// dataset, so lines and totals draw on the same columns.
QString blockField(int k, const Item& it) { return QStringLiteral("r%1%2").arg(k).arg(QLatin1String(it.suffix)); }

// Summary part: block 1 of the line, then the additional information.
slotmatrix::Geometry mainGeometry()
{
    slotmatrix::Geometry g;
    // One edge per entry of blockItems(), in the same order. Edges lie 8 apart and cells are 7.5
    // wide, which leaves a gap of 0.5 between neighbouring numbers.
    g.rightEdges = {74, 82, 90, 98, 106, 114, 122};
    g.cellWidth = 7.5;
    return g;
}
// Size part: three blocks side by side.
slotmatrix::Geometry sizeGeometry()
{
    slotmatrix::Geometry g;
    // These edges are for block 1, and each further block is shifted by colStep. The RWO edge of
    // block 2 falls at 78 + 59 = 137, and the last edge of block 3 at 125.7 + 118 = 243.7, just
    // before the difference title at 244.
    g.rightEdges = {78.0, 86.0, 93.2, 101.4, 109.9, 118.1, 125.7};
    g.cellWidth = 7.5;
    g.colStep = 59.0;
    g.captionLeft = 71.0;
    return g;
}
// <prefix><block><infix><item>
slotmatrix::Names blockNames(const QString& prefix, const QString& infix)
{
    slotmatrix::Names n;
    // The row argument is ignored because both parts use a single row of blocks. Prefix sd with
    // infix 0 gives sd104 for block 1, item 4; prefix d with infix 00 gives d1004. The detail
    // handlers put together the same strings by hand.
    n.cell = [prefix, infix](int, int c, int code) { return prefix + QString::number(c) + infix + QString::number(code); };
    n.total = n.cell;
    n.caption = [](int, int c) { return QStringLiteral("rwo00%1").arg(c); };
    n.title = [](int c, int line, int code) { return titleName(c, line, code); };
    return n;
}

// Additional-information columns of the summary: name, right edge (or left for texts).
struct Extra { const char* name; double x; double w; bool right; };
const Extra kExtra[] = {{"sdbcn", 124, 12, false}, {"sdpo", 141, 16, false},  {"sdcolor", 157, 16, false},
                        {"sd008", 183, 9, true},   {"sd009", 192, 9, true},   {"sd010", 200, 8, true},
                        {"sd011", 209, 9, true},   {"sd012", 218, 9, true},   {"sd013", 227, 9, true}};

} // namespace

// The datasets and data sources have to exist before build(), which binds the pipelines to
// DataSource2 and DataSource1. Query2 gets no data source because the band handlers open it
// themselves and read it directly. Query3 is created under its name but not kept in a member.
Tfrmkestorpt10::Tfrmkestorpt10(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("frmkestorpt10"));
    Query4 = FormKit::dataSet(this, "Query4");
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    FormKit::dataSet(this, "Query3");
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query4);
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    build();
}

// Creates both pipelines first, since buildSizePart() at the end takes ppDBPipeline1 for the
// nested report. Computed values are placed as plain labels and filled by the handlers, while
// dataset columns are bound as texts or sums.
void Tfrmkestorpt10::build()
{
    ppDBPipeline2 = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    ppDBPipeline2->setDataSource(DataSource2);
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource1);
    Report* r = ppReport1 = landscapeReport(this, ppDBPipeline2);
    noticePageHeader(r, QStringLiteral("Kesto Plan & WIP Report by WO with SKU "), QStringLiteral("- with SKU"),
                     QStringLiteral("From   "), QStringLiteral("To   "));
    const slotmatrix::Geometry g = mainGeometry();
    const auto& items = blockItems();
    const slotmatrix::Shape one{1, 1};

    // The seq group is the outermost one, and its footer holds the grand totals, which therefore
    // start again with each seq. The j_no and j2_job groups inside it get no components here.
    ReportGroup* g4 = r->addGroup(QStringLiteral("ppGroup4"), QStringLiteral("seq"));
    r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("j_no"));
    r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("j2_job"));
    ReportBand* gh = g4->Header();
    gh->Height = 18;
    label(gh, QStringLiteral("ppLabel20"), QStringLiteral("Transit flow Summary : - "), 0, 0.5, 50, 8, true);
    reportkit::titles(gh, QStringLiteral("th"),
                      {{{"Project # "}, 0}, {{"WO #  "}, 14}, {{"Cust Style  "}, 24}, {{"Clr ", "Code "}, 40},
                       {{"WO Qty", "(appt clr)"}, 47}, {{"Kesto ", "Ttl  ", "Qty "}, 58}, {{"Manifest #  "}, 124},
                       {{"Cast  ", "Label ", "(if available) "}, 136}, {{"Cust PO# "}, 141},
                       {{"Cust Clr ", "Code /Name", "(if available) "}, 157}, {{"WO Qty ", "(appt clr)  "}, 175},
                       {{"RWO ", "Qty "}, 184}, {{"Shipped  ", "Qty "}, 193}, {{"Kesto  ", "Ttl Qty "}, 201},
                       {{"Diff Qty ", "(Kesto Vs ", "Ex-fty) "}, 240}, {{"(% ) "}, kPctLeft}},
                      7);
    reportkit::titles(gh, QStringLiteral("tw"), {{{"Other o/s shpt Qty "}, 210}, {{nullptr, "WO "}, 212}, {{nullptr, "RWO "}, 221}}, 4.4);
    label(gh, QStringLiteral("ppLabel21"), QStringLiteral("Additional Information "), 124, 4, 60, 6, true);
    auto* srwo = label(gh, QStringLiteral("srwo01"), QString(), 68, 4, 20, 6, true);
    srwo->Visible = false;
    slotmatrix::Names heads;
    // Gives s10<code> for the upper title line and s11<code> for the lower one, for example s114
    // for the second line of T2. The header's BeforePrint below builds the same names to switch
    // the titles on.
    heads.title = [](int, int line, int code) { return QStringLiteral("s%1%2").arg(line ? 11 : 10).arg(code); };
    slotmatrix::addTitles(gh, one, heads, g, items, 8);
    label(gh, QStringLiteral("ppLabel22"), QStringLiteral("RWO "), 68, 4, 10, 6, true);
    gh->BeforePrint = [this] {
        auto* l = ppReport1->Component<ReportLabel>(QStringLiteral("srwo01"));
        l->Caption = QStringLiteral("RWO");
        // The summary titles show while the block label has a caption.
        for (const Item& it : blockItems())
            for (int line = 0; line < 2; ++line)
                ppReport1->Component<ReportLabel>(QStringLiteral("s%1%2").arg(line ? 11 : 10).arg(it.code))->Visible =
                    !l->Caption.isEmpty();
    };

    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    d->Height = 3.6;
    text(d, QStringLiteral("ppDBText1"), QStringLiteral("j_no"), 0, 0.3, 14)->SuppressRepeatedValues = true;
    text(d, QStringLiteral("ppDBText2"), QStringLiteral("j2_job"), 14, 0.3, 10);
    text(d, QStringLiteral("cstyle001"), QStringLiteral("cstyle"), 24, 0.3, 16)->SuppressRepeatedValues = true;
    text(d, QStringLiteral("ppDBText4"), QStringLiteral("acol"), 40, 0.3, 6);
    text(d, QStringLiteral("ppDBText5"), QStringLiteral("qty"), 48, 0.3, 8, true);
    text(d, QStringLiteral("ppDBText6"), QStringLiteral("sqty"), 57, 0.3, 8, true);
    slotmatrix::addCells(d, one, blockNames(QStringLiteral("sd"), QStringLiteral("0")), g, items, 0.3);
    // Numeric columns are placed by their right edge and text columns by their left edge. AutoSize
    // is turned off for the texts so that a long value keeps to its column width instead of
    // running into the next column.
    for (const Extra& e : kExtra)
        if (e.right)
            rightLabel(d, QLatin1String(e.name), e.x, 0.3, e.w);
        else
            label(d, QLatin1String(e.name), QString(), e.x, 0.3, e.w)->AutoSize = false;
    d->add<ReportCheckBox>(QStringLiteral("sdcast"), 137, 0.3, 3, 3);
    text(d, QStringLiteral("sdd01"), QStringLiteral("diff"), kDiffRight - 10, 0.3, 10, true);
    label(d, QStringLiteral("sdp01"), QString(), kPctLeft, 0.3, 14);
    // The sd labels have no field behind them, so the handler has to set them again for each row;
    // otherwise they would keep the text of the row before.
    d->BeforePrint = [this] { ppDetailBand1BeforePrint(); };

    ReportBand* gf = g4->Footer();
    gf->Height = 22;
    gf->add<ReportLine>(QStringLiteral("ppLine1"), 0, 0.3, 270, 0.3);
    label(gf, QStringLiteral("ppLabel30"), QStringLiteral("Grand total: "), 0, 1, 30, 6, true);
    sum(gf, QStringLiteral("ppDBCalc1"), QStringLiteral("qty"), 56, 1, g4);
    sum(gf, QStringLiteral("ppDBCalc2"), QStringLiteral("sqty"), 65, 1, g4);
    // The index picks the edge and the code picks the name, so T3 becomes sb106 at edge 106. The
    // footer handler finds the sums by these names to colour them.
    for (size_t i = 0; i < items.size(); ++i)
        sum(gf, QStringLiteral("sb10%1").arg(items[i].code), blockField(1, items[i]), g.rightEdges[i], 1, g4, g.cellWidth);
    sum(gf, QStringLiteral("sb008"), QStringLiteral("qty"), 183, 1, g4, 9);
    sum(gf, QStringLiteral("sb009"), QStringLiteral("r1qty"), 192, 1, g4, 9);
    // This column and the two difference columns sb012 and sb013 are labels, not sums, because the
    // footer handler sets them, the differences being worked out from the other totals.
    rightLabel(gf, QStringLiteral("sb010"), 200, 1, 8);
    sum(gf, QStringLiteral("sb011"), QStringLiteral("sqty"), 209, 1, g4, 9);
    rightLabel(gf, QStringLiteral("sb012"), 218, 1, 9);
    rightLabel(gf, QStringLiteral("sb013"), 227, 1, 9);
    sum(gf, QStringLiteral("sbd01"), QStringLiteral("diff"), kDiffRight, 1, g4);
    label(gf, QStringLiteral("sbp01"), QString(), kPctLeft, 1, 14);
    label(gf, QStringLiteral("ttl001"), QString(), 0, 5, 200, 7, true);
    label(gf, QStringLiteral("ppLabel31"), QStringLiteral("Notepad: - <Fty> "), 0, 10, 40, 7, true);
    auto* m1 = gf->add<ReportMemo>(QStringLiteral("ppMemo1"), 0, 14, 134, 6);
    label(gf, QStringLiteral("ppLabel32"), QStringLiteral("Notepad: - <Head office> "), 138, 10, 50, 7, true);
    auto* m2 = gf->add<ReportMemo>(QStringLiteral("ppMemo2"), 138, 14, 134, 6);
    // The notes can be longer than the 6 units of height given here, so both memos may grow.
    for (ReportMemo* m : {m1, m2}) {
        m->Font = arial(7);
        m->Stretch = true;
    }
    gf->BeforePrint = [this] { ppGroupFooterBand4BeforePrint(); };

    ReportBand* s = r->Summary();
    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand1"));
    // The size part starts on a page of its own, after the summary totals and notepads.
    s->NewPage = true;
    s->Height = 8;
    label(s, QStringLiteral("ppLabel40"), QStringLiteral("Transit flow details - WO dependent (appoint clr) : - "), 0, 0, 90, 8,
          true);
    buildSizePart(s);
}

// Builds the nested report inside the given band. It has its own pipeline and groups, so its sums
// are independent of the main report. The heading sits on the innermost group, acol, which renews
// the block captions for each colour before its size lines print; the subtotals sit one level up,
// on j2_job.
void Tfrmkestorpt10::buildSizePart(ReportBand* holder)
{
    auto* sub = holder->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 5, 270, 3);
    Report* r = SubReport1 = sub->SubReport();
    r->setPipeline(ppDBPipeline1);
    const slotmatrix::Geometry g = sizeGeometry();
    const auto& items = blockItems();
    const slotmatrix::Shape three{3, 1};

    r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("seq"));
    r->addGroup(QStringLiteral("ppGroup5"), QStringLiteral("j_no"));
    ReportGroup* g6 = r->addGroup(QStringLiteral("ppGroup6"), QStringLiteral("j2_job"));
    ReportGroup* g7 = r->addGroup(QStringLiteral("ppGroup7"), QStringLiteral("acol"));
    ReportBand* hb = g7->Header();
    hb->Height = 11.4;
    // One names object serves captions, titles and cells, so that block k means the same RWO in
    // all three. The handlers rely on the names d<k>00<code>, rwo00<k> and those of titleName().
    slotmatrix::Names names = blockNames(QStringLiteral("d"), QStringLiteral("00"));
    slotmatrix::addCaptions(hb, three, names, g, 0.5);
    slotmatrix::addTitles(hb, three, names, g, items, 4.5);
    reportkit::titles(hb, QStringLiteral("sh"),
                      {{{"Project # "}, 0}, {{"WO #  "}, 12}, {{"Cust Style   "}, 21}, {{"Clr ", "Code "}, 37}, {{"Size "}, 43},
                       {{"WO ", "Qty  "}, 53}, {{"Kesto ", "Ttl  ", "Qty "}, 62}, {{"Diff Qty ", "(Kesto Vs ", "Ex-fty) "}, 244},
                       {{"(% ) "}, kPctLeft}},
                      3);
    hb->BeforePrint = [this] { ppGroupHeaderBand7BeforePrint(); };

    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand3"));
    d->Height = 3.6;
    struct F { const char* name; const char* field; double x; double w; };
    for (const F& f : {F{"ppDBText20", "j_no", 0, 12}, F{"ppDBText21", "j2_job", 12, 9}, F{"ppDBText22", "cstyle", 21, 16},
                       F{"ppDBText23", "acol", 37, 6}})
        text(d, QLatin1String(f.name), QLatin1String(f.field), f.x, 0.3, f.w)->SuppressRepeatedValues = true;
    text(d, QStringLiteral("ppDBText24"), QStringLiteral("psiz"), 43, 0.3, 8);
    text(d, QStringLiteral("ppDBText25"), QStringLiteral("qty"), 52, 0.3, 8.5, true);
    text(d, QStringLiteral("ppDBText26"), QStringLiteral("sqty"), 61.7, 0.3, 8.5, true);
    // Cells for all three blocks are created whether or not a WO has that many RWOs; the detail
    // handler leaves the unused ones empty.
    slotmatrix::addCells(d, three, names, g, items, 0.3);
    text(d, QStringLiteral("dd001"), QStringLiteral("diff"), kDiffRight - 10, 0.3, 10, true);
    label(d, QStringLiteral("dp001"), QString(), kPctLeft, 0.3, 14);
    d->BeforePrint = [this] { ppDetailBand3BeforePrint(); };

    // Fills a totals band for either level. With a group, the sums restart at that group and the
    // caption reads Sub total; with a null group they run through the whole nested report and the
    // caption reads Grand total. The prefix keeps the component names of the two bands apart.
    auto totals = [&](ReportBand* b, const QString& prefix, const QString& qtyName, const QString& sq, const QString& dn,
                      const QString& pn, ReportGroup* reset) {
        b->Height = 5;
        b->add<ReportLine>(prefix + QStringLiteral("line"), 0, 0.3, 270, 0.3);
        label(b, prefix + QStringLiteral("cap"), reset ? QStringLiteral("Sub total: ") : QStringLiteral("Grand total: "), 0, 1,
              30, 6, true);
        sum(b, qtyName, QStringLiteral("qty"), 60.2, 1, reset);
        sum(b, sq, QStringLiteral("sqty"), 70.2, 1, reset);
        for (int k = 1; k <= 3; ++k)
            for (size_t i = 0; i < items.size(); ++i) {
                // For prefix b, block 2 and item 4 this makes b2004 at edge 101.4 + 59 = 160.4, in
                // line with the T2 cells of block 2 above it.
                auto* c = sum(b, prefix + QString::number(k) + QStringLiteral("00") + QString::number(items[i].code),
                              blockField(k, items[i]), g.rightEdges[i] + (k - 1) * g.colStep, 1, reset, g.cellWidth);
                // Hidden at first; sizeTotalsBeforePrint() shows the sums of the blocks that have
                // an RWO caption.
                c->Visible = false;
            }
        sum(b, dn, QStringLiteral("diff"), kDiffRight, 1, reset);
        label(b, pn, QString(), kPctLeft, 1, 14);
    };
    // The two quantity names are easy to mix up: ppDBCalc20 sums qty, while bq001 sums sqty. The
    // handler gets bq001, so the percentage is taken on the sqty total. The grand total below
    // follows the same pattern with tbq001.
    totals(g6->Footer(), QStringLiteral("b"), QStringLiteral("ppDBCalc20"), QStringLiteral("bq001"), QStringLiteral("bd001"),
           QStringLiteral("bp001"), g6);
    g6->Footer()->BeforePrint = [this] {
        sizeTotalsBeforePrint(QStringLiteral("b"), QStringLiteral("bq001"), QStringLiteral("bd001"), QStringLiteral("bp001"));
    };
    ReportBand* s = r->Summary();
    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand3"));
    totals(s, QStringLiteral("tb"), QStringLiteral("ppDBCalc30"), QStringLiteral("tbq001"), QStringLiteral("tbd001"),
           QStringLiteral("tbp001"), nullptr);
    s->BeforePrint = [this] {
        sizeTotalsBeforePrint(QStringLiteral("tb"), QStringLiteral("tbq001"), QStringLiteral("tbd001"), QStringLiteral("tbp001"));
    };
}

// Runs before each summary line and fills the labels from the current Query4 row, with two lookups
// through Query2 for the additional information and the style colour.
void Tfrmkestorpt10::ppDetailBand1BeforePrint()
{
    Report* r = ppReport1;
    auto lab = [r](const QString& n) { return r->Component<ReportLabel>(n); };
    const auto& items = blockItems();
    // Holds the value of the item to the left. Colouring starts at index 2, so T1 is set against
    // Kesto, T2 against T1 and so on, while RWO and Kesto keep their colour. It has to be updated
    // on the first two passes as well, or T1 would have nothing to compare with.
    QVariant earlier;
    for (size_t i = 0; i < items.size(); ++i) {
        const QVariant v = value(Query4, blockField(1, items[i]));
        ReportLabel* l = lab(QStringLiteral("sd10%1").arg(items[i].code));
        l->Caption = slotmatrix::plain(v);
        if (i >= 2)
            l->FontColor = slotmatrix::stageColor(earlier, v);
        earlier = v;
    }
    const qint64 qty = Query4->FieldByName(QStringLiteral("qty"))->AsInteger();
    const qint64 sqty = Query4->FieldByName(QStringLiteral("sqty"))->AsInteger();
    lab(QStringLiteral("sd008"))->Caption = slotmatrix::plain(value(Query4, QStringLiteral("qty")));
    // Copies the RWO quantity already formatted by the loop above, so it has to come after it.
    lab(QStringLiteral("sd009"))->Caption = lab(QStringLiteral("sd101"))->Caption;
    lab(QStringLiteral("sd010"))->Caption = QStringLiteral("0");
    lab(QStringLiteral("sd011"))->Caption = slotmatrix::plain(value(Query4, QStringLiteral("sqty")));
    // Open quantity on the WO, and below it the one on the RWO. With qty 1000, r1qty 400 and sqty
    // 380 the line shows 620 and 20. A negative result is printed as it is.
    lab(QStringLiteral("sd012"))->Caption = QString::number(qty - sqty);
    lab(QStringLiteral("sd013"))->Caption = QString::number(Query4->FieldByName(QStringLiteral("r1qty"))->AsInteger() - sqty);
    const QVariant seq = Query4->FieldByName(QStringLiteral("seq"))->AsInteger();
    const QVariant jno = value(Query4, QStringLiteral("j_no")), job = value(Query4, QStringLiteral("j2_job")),
                   acol = value(Query4, QStringLiteral("acol"));
    // The key is seq, project, WO and colour. The label texts have to be taken from Query2 before
    // it is opened again further down for the style check.
    Query2->OpenWith(reports_sql::sql("rwoInfo"), {seq, jno, job, acol});
    auto first = [this](const char* f) {
        // A combination without a row gives empty texts, which also clears what the previous line
        // had left in the labels.
        return Query2->IsEmpty() ? QString() : Query2->FieldByName(QLatin1String(f))->AsString();
    };
    lab(QStringLiteral("sdbcn"))->Caption = first("bcn");
    lab(QStringLiteral("sdcolor"))->Caption = first("cname");
    lab(QStringLiteral("sdpo"))->Caption = first("custpo");
    const double diff = Query4->FieldByName(QStringLiteral("diff"))->AsFloat();
    paintDifference(r->Component<ReportComponent>(QStringLiteral("sdd01")), lab(QStringLiteral("sdp01")), diff, true);
    lab(QStringLiteral("sdp01"))->Caption = slotmatrix::percentText(diff, double(sqty));
    Query2->OpenWith(reports_sql::sql("woStyleBefore"),
                     {seq, value(Query4, QStringLiteral("tm")), jno, job, acol, value(Query4, QStringLiteral("cstyle"))});
    // The style prints in blue when the lookup returns a row and in black otherwise. Black has to
    // be set explicitly because the same component prints every line and would otherwise stay blue
    // after the first hit.
    r->Component<ReportComponent>(QStringLiteral("cstyle001"))->FontColor =
        Query2->IsEmpty() ? QColor(Qt::black) : QColor(0, 0, 255);
}

// Completes the seq footer from its own sums: stage colours, the two open quantities, the
// percentage, the notepads and the counts line. It reads totals, not rows, so the figures agree
// with what the footer prints.
void Tfrmkestorpt10::ppGroupFooterBand4BeforePrint()
{
    Report* r = ppReport1;
    auto calc = [r](const QString& n) { return r->Component<ReportDBCalc>(n); };
    const auto& items = blockItems();
    // Same rule as on the lines: each total from T1 on is coloured against the total to its left.
    // The neighbour is found through the index, since code minus one would fail at T3, where code
    // 5 does not exist.
    for (size_t i = 2; i < items.size(); ++i) {
        ReportDBCalc* c = calc(QStringLiteral("sb10%1").arg(items[i].code));
        c->FontColor = slotmatrix::stageColor(calc(QStringLiteral("sb10%1").arg(items[i - 1].code))->Value(), c->Value());
    }
    const double qty = calc(QStringLiteral("ppDBCalc1"))->Value(), sqty = calc(QStringLiteral("ppDBCalc2"))->Value();
    // The sums are floating point; the cast drops any fraction so that the label shows a whole
    // number like those on the lines.
    r->Component<ReportLabel>(QStringLiteral("sb012"))->Caption = QString::number(qint64(qty - sqty));
    r->Component<ReportLabel>(QStringLiteral("sb013"))->Caption = QString::number(qint64(calc(QStringLiteral("sb009"))->Value() - sqty));
    r->Component<ReportLabel>(QStringLiteral("sb010"))->Caption = QStringLiteral("0");
    const double diff = calc(QStringLiteral("sbd01"))->Value();
    auto* p = r->Component<ReportLabel>(QStringLiteral("sbp01"));
    paintDifference(calc(QStringLiteral("sbd01")), p, diff, true);
    p->Caption = slotmatrix::percentText(diff, sqty);
    noticefooter::fillNotepads(r->Component<ReportMemo>(QStringLiteral("ppMemo1")),
                               r->Component<ReportMemo>(QStringLiteral("ppMemo2")), notice());
    noticefooter::fillCounts(r->Component<ReportLabel>(QStringLiteral("ttl001")), Query2,
                             Query4->FieldByName(QStringLiteral("seq"))->AsInteger());
}

// Decides which of the three blocks are in use for the WO about to print. The caption of a block
// doubles as its flag: the size lines and totals check whether it is empty, so this has to run
// before them.
void Tfrmkestorpt10::ppGroupHeaderBand7BeforePrint()
{
    Report* r = SubReport1;
    const auto& items = blockItems();
    for (int k = 1; k <= 3; ++k) {
        // The labels keep their state from the previous group, so all blocks are switched off
        // first. If the lookup finds nothing, the early return below leaves them off and the cells
        // under them stay blank.
        r->Component<ReportLabel>(QStringLiteral("rwo00%1").arg(k))->Caption.clear();
        for (const Item& it : items)
            for (int line = 0; line < 2; ++line)
                r->Component<ReportLabel>(titleName(k, line, it.code))->Visible = false;
    }
    const QString job = Query1->FieldByName(QStringLiteral("j2_job"))->AsString();
    Query2->OpenWith(reports_sql::sql("woRwos"), {Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                                  value(Query1, QStringLiteral("tm")), value(Query1, QStringLiteral("j_no")), job});
    if (Query2->IsEmpty())
        return;
    for (int k = 1; k <= 3; ++k) {
        // The first row of the lookup holds the RWOs in r1 to r3. A null one is skipped without
        // ending the loop, so block 3 can be in use while block 2 is blank.
        const QVariant rwo = value(Query2, QStringLiteral("r%1").arg(k));
        if (!rwo.isValid() || rwo.isNull())
            continue;
        // For WO 12 and RWO 3 the caption reads RWO #: 12-3. Because of the fixed text it is not
        // empty for any RWO that is set, which is what the later checks depend on.
        r->Component<ReportLabel>(QStringLiteral("rwo00%1").arg(k))->Caption = QStringLiteral("RWO #: ") + job + QStringLiteral("-") + rwo.toString();
        for (const Item& it : items)
            for (int line = 0; line < 2; ++line)
                r->Component<ReportLabel>(titleName(k, line, it.code))->Visible = true;
    }
}

// Fills the size line from the current Query1 row, block by block, using the captions set by the
// last colour header.
void Tfrmkestorpt10::ppDetailBand3BeforePrint()
{
    Report* r = SubReport1;
    const auto& items = blockItems();
    for (int k = 1; k <= 3; ++k) {
        const bool on = !r->Component<ReportLabel>(QStringLiteral("rwo00%1").arg(k))->Caption.isEmpty();
        // Declared inside the block loop so that the comparison starts afresh for each RWO and the
        // Ex-fty quantity of one block never colours the next.
        QVariant earlier;
        for (size_t i = 0; i < items.size(); ++i) {
            const QVariant v = value(Query1, blockField(k, items[i]));
            auto* l = r->Component<ReportLabel>(QStringLiteral("d") + QString::number(k) + QStringLiteral("00") + QString::number(items[i].code));
            // Blocks that are off get an empty text even if the row holds values for them. The
            // colour set below then has no visible effect.
            l->Caption = on ? slotmatrix::plain(v) : QString();
            if (i >= 2)
                l->FontColor = slotmatrix::stageColor(earlier, v);
            earlier = v;
        }
    }
    const double diff = Query1->FieldByName(QStringLiteral("diff"))->AsFloat();
    paintDifference(r->Component<ReportComponent>(QStringLiteral("dd001")), r->Component<ReportComponent>(QStringLiteral("dp001")),
                    diff, true);
    // Size lines show the difference but no percentage; that is printed on the subtotal and grand
    // total lines.
    r->Component<ReportLabel>(QStringLiteral("dp001"))->Caption.clear();
}

// Shared by the subtotal and grand total bands. The prefix selects the block sums, and the other
// arguments are component names, not values: the sum used as the percentage base, the difference
// sum and the percentage label.
void Tfrmkestorpt10::sizeTotalsBeforePrint(const QString& prefix, const QString& qty, const QString& diff, const QString& pct)
{
    Report* r = SubReport1;
    const auto& items = blockItems();
    for (int k = 1; k <= 3; ++k) {
        const bool on = !r->Component<ReportLabel>(QStringLiteral("rwo00%1").arg(k))->Caption.isEmpty();
        for (size_t i = 0; i < items.size(); ++i) {
            auto* c = r->Component<ReportDBCalc>(prefix + QString::number(k) + QStringLiteral("00") + QString::number(items[i].code));
            // Set both ways on each call, because the next WO may have more or fewer RWOs than the
            // last.
            c->Visible = on;
            // The sum to the left is looked up again by name, with the code of the item before it
            // in the list. For T3 in block 1 of the subtotal, b1006 is compared with b1004.
            if (i >= 2)
                c->FontColor = slotmatrix::stageColor(
                    r->Component<ReportDBCalc>(prefix + QString::number(k) + QStringLiteral("00") + QString::number(items[i - 1].code))
                        ->Value(),
                    c->Value());
        }
    }
    auto* d = r->Component<ReportDBCalc>(diff);
    auto* p = r->Component<ReportLabel>(pct);
    paintDifference(d, p, d->Value(), false);
    // The percentage is worked out from the two totals, not by adding up line percentages, so
    // large and small sizes weigh according to their quantities.
    p->Caption = slotmatrix::percentText(d->Value(), r->Component<ReportDBCalc>(qty)->Value());
}
