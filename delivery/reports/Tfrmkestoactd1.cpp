/*
 * Lays out and fills a landscape manifest report in three sections: packing data, a per-RWO
 * listing with totals and grade, and a matrix on a page of its own. The constructor makes the data
 * sets and builds the bands once; after that the work happens in BeforePrint handlers, which read
 * the current row of Query4 (listing) or Query5 (packing) and write into components found by name.
 * Lookups go through rowsOf and firstRow, which share Query2 and reopen it on each call. Component
 * names therefore tie the build methods to the handlers, and a name changed in one place has to be
 * changed in the other.
 */
#include "delivery/reports/Tfrmkestoactd1.h"

#include "delivery/dashboard/kestograde.h"
#include "delivery/reports/actd_sql.h"
#include "delivery/reports/noticefooter.h"
#include "delivery/reports/reports_sql.h"
#include "delivery/reports/reportkit.h"
#include "delivery/reports/slotmatrix.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

#include <QApplication>
#include <QLocale>

FormVar<Tfrmkestoactd1> frmkestoactd1;

namespace {

using namespace reportkit;

// An invalid value is what QVariantMap::value gives for an absent key, a null one is an SQL null.
// Treating both as "nothing" lets the handlers read from an empty row without testing first
// whether a lookup found anything.
bool actdHas(const QVariant& v) { return v.isValid() && !v.isNull(); }
// A quantity of a work row as a number; a null counts 0.
qint64 actdQty(const QVariant& v) { return actdHas(v) ? qint64(v.toDouble()) : 0; }
QString actdDate(const QVariant& v, const char* format)
{
    // Without a value the text is empty, so the label prints blank instead of keeping an old date,
    // as long as the caller assigns the result.
    return actdHas(v) ? v.toDate().toString(QLatin1String(format)) : QString();
}
QString actdTime(const QVariant& v)
{
    if (!actdHas(v))
        return QString();
    // The column may arrive as a full date-time or as a plain time; in the first case only the
    // time of day is kept.
    const QTime t = v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
    return t.toString(QStringLiteral("hh:mm"));
}

// Right edges of the main listing's quantity columns.
struct ListingColumns {
    // Texts and labels are placed by left edge, so the build code subtracts the column width: qty
    // ends at 55 and, being 7.5 wide, starts at 47.5. Calculated totals are given the right edge
    // itself.
    static constexpr double qty = 55, sqty = 62.5;
    // The order of these seven edges must match the stage label arrays in buildListing and in
    // ppDetailBand1BeforePrint, which are walked with the same index.
    static constexpr double stage[7] = {70, 77.5, 85, 92.5, 100, 107.5, 115};   // QN, picked, T1, T2, T3, AQL, ex-fty
    // Unlike the rest, naLeft and pctLeft are left edges, because the texts placed there are
    // ordinary labels and not right-aligned quantities.
    static constexpr double shp = 157, sp1 = 164.5, sp2 = 172, wo1 = 179.5, wo2 = 187, lost1 = 194.5, lost2 = 202,
                            short1 = 209.5, short2 = 217, naLeft = 219, other = 234, diff = 244, pctLeft = 246;
};
using LC = ListingColumns;

} // namespace

// Takes the summed difference and the summed Kesto quantity, not a ready percentage; the grading
// itself is left to kestograde. The listing's footer handler uses the one caption for both the
// grade line and the page header.
QString Tfrmkestoactd1::gradeCaption(double diff, double sqty)
{
    return QStringLiteral("Grade: ") + kestograde::gradeOfSums(diff, sqty);
}

// The order matters: each data source needs its data set, and build() attaches the pipelines to
// the data sources. Query2 gets no data source because it is only a work set for lookups and no
// band prints from it.
Tfrmkestoactd1::Tfrmkestoactd1(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("Kesto Manifest acted performance by RWO "));
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query4);
    DataSource3 = FormKit::dataSource(this, "DataSource3", Query5);
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    build();
}

// Copies the whole result into maps, so the rows stay usable after the next lookup has reopened
// Query2. Handlers depend on this, since they often hold one result while fetching another. An
// empty result gives an empty list.
QList<QVariantMap> Tfrmkestoactd1::rowsOf(const SqlText& text, const QVariantList& values)
{
    Query2->OpenWith(text, values);
    QList<QVariantMap> rows;
    // Names are stored in lower case below, so callers must ask for lower-case keys whatever case
    // the database reports. If a result has two columns of the same name, the later one replaces
    // the earlier.
    const QStringList names = Query2->FieldNames();
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        QVariantMap row;
        for (int i = 0; i < Query2->FieldCount(); ++i)
            row.insert(names.at(i).toLower(), Query2->Fields(i)->Value());
        rows.append(row);
    }
    return rows;
}

// When nothing is found the map is empty, and each value read from it is invalid: texts become
// blank and quantities 0. The complete result is still fetched and copied, so the query should be
// one that yields few rows.
QVariantMap Tfrmkestoactd1::firstRow(const SqlText& text, const QVariantList& values)
{
    const QList<QVariantMap> rows = rowsOf(text, values);
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

// Runs once, from the constructor, and only places components; labels created with an empty
// caption get their text later from a handler or from outside this method. The groups are added
// from the outermost inwards, which also fixes the order in which sections A and B print.
void Tfrmkestoactd1::build()
{
    ppDBPipeline2 = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    ppDBPipeline2->setDataSource(DataSource2);
    ppDBPipeline3 = new DataPipeline(this, QStringLiteral("ppDBPipeline3"));
    ppDBPipeline3->setDataSource(DataSource3);
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource1);
    // ppReport1 has to be set before buildListing runs, because that method takes the report from
    // the member and not from an argument.
    Report* r = ppReport1 = landscapeReport(this, ppDBPipeline2);

    // page header
    ReportBand* h = r->Header();
    h->Height = 17;
    ReportLabel* t = label(h, QStringLiteral("title001"), QStringLiteral("Kesto Manifest acted performance by RWO "), 0, 0,
                           150, 14, true);
    t->Height = 6.5;
    label(h, QStringLiteral("title002"), QString(), 150, 1.5, 60, 10, true)->Height = 5;
    // Stays empty until ppGroupFooterBand14BeforePrint has worked out the grade and copied it
    // here, since the totals it depends on are not known when the page header is laid out.
    label(h, QStringLiteral("grade002"), QString(), 212, 1.5, 30, 10, true)->Height = 5;
    label(h, QStringLiteral("acted001"), QString(), 244, 2, 40, 8, true);
    struct P { const char* name; const char* caption; double x; };
    // Fixed captions and value labels share one table; an entry with an empty caption is a value
    // label and is addressed later by its name. All of them sit on one line at height 11, so only
    // the x position differs.
    for (const P& p : {P{"ppLabel3", "Factory   ", 0}, P{"fty001", "", 12}, P{"ppLabel4", "Kesto ", 24}, P{"kesto001", "", 32},
                       P{"ppLabel5", "Ex-fty Date  ", 58}, P{"from001", "From  ", 74}, P{"exfty001", "", 82},
                       P{"to001", "To  ", 100}, P{"exfty002", "", 106}, P{"ppLabel8", "Week ", 124}, P{"week01", "", 132},
                       P{"ppLabel11", "Version ", 144}, P{"ver001", "", 156}, P{"ppLabel9", "Printed On ", 180},
                       P{"ppLabel10", "Page ", 250}})
        label(h, QLatin1String(p.name), QLatin1String(p.caption), p.x, 11, 24, 8);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 196, 11, 36, 4);
    pd->VarType = ReportSystemVariable::PrintDateTime;
    pd->DisplayFormat = QStringLiteral("yyyy/MM/dd hh:nn:ss");
    pd->Font = arial(8);
    auto* pn = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 258, 11, 8, 4);
    pn->VarType = ReportSystemVariable::PageNo;
    pn->Font = arial(8);
    label(h, QStringLiteral("ppLabel12"), QStringLiteral("/"), 266, 11, 2, 8);
    auto* pc = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable3"), 268, 11, 8, 4);
    pc->VarType = ReportSystemVariable::PageCount;
    pc->Font = arial(8);
    h->BeforePrint = [this] { ppHeaderBand1BeforePrint(); };
    r->Footer()->Height = 4;
    r->setBandName(BandKind::Footer, QStringLiteral("ppFooterBand1"));

    // section A: the packing subreport in the notice group's header
    ReportGroup* g1 = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("seq"));
    // Section A hangs in this group's header, so the whole packing subreport prints before the
    // first row of the listing. The band starts at height 10 and the subreport is placed at 5,
    // below the title.
    ReportBand* g1h = g1->Header();
    g1h->Height = 10;
    label(g1h, QStringLiteral("ppLabel20"), QStringLiteral("A) Shipping information (apply to by RWO only) : -   "), 0, 0.5,
          90, 9, true);
    buildPacking(g1h);

    // A second group on the same field, seq, breaks together with ppGroup1 but lies inside it.
    // That gives section B a header of its own after the packing data, and a grade footer that
    // comes before the notepads in the outer footer.
    ReportGroup* g18 = r->addGroup(QStringLiteral("ppGroup18"), QStringLiteral("seq"));
    ReportBand* g18h = g18->Header();
    g18h->Height = 11;
    label(g18h, QStringLiteral("ppLabel21"), QStringLiteral("B) Transit flow Summary : - "), 0, 1, 80, 9, true);
    for (const P& p : {P{"ppLabel22", "Manifest ", 0}, P{"bcn002", "", 14}, P{"ppLabel23", "Ship mode ", 44},
                       P{"shpm002", "", 60}, P{"ppLabel24", "Ex-fty Date / Time ", 84}, P{"exfty004", "", 112},
                       P{"ppLabel25", "/ ", 130}, P{"extm002", "", 134}})
        label(g18h, QLatin1String(p.name), QLatin1String(p.caption), p.x, 6.5, 30, 8, true);
    g18h->BeforePrint = [this] { ppGroupHeaderBand18BeforePrint(); };
    // Must follow the creation of ppGroup18, because the groups added in buildListing have to nest
    // inside it. Their footer then prints first and sets grade001 before the footer below shows
    // it.
    buildListing();

    // grade footer with its legend
    ReportBand* g18f = g18->Footer();
    g18f->Height = 27;
    // The caption and the colour both come from ppGroupFooterBand14BeforePrint, the footer of the
    // inner group.
    label(g18f, QStringLiteral("grade001"), QString(), 0, 1, 60, 12, true)->Height = 5.5;
    auto* legend = g18f->add<ReportRichText>(QStringLiteral("ppRichText1"), 70, 1, 200, 24);
    legend->Font = arial(6);
    struct G { const char* grade; const char* comment; const char* range; const char* explanation; };
    // Listed row by row for a table of two lines with three grades each: A, C and F on the first
    // line, B, D and U on the second. Read downwards, the blocks therefore pair A with B, C with D
    // and F with U.
    static const G kGrades[] = {
        {"'A'", "Excellent", ">=99%  or <=101%", "N/A"},
        {"'C'", "Very Good", ">=97%  or <=103%", "N/A"},
        {"'F'", "Fail", ">=95%  or <=105%", "Must provide"},
        {"'B'", "Commendable", ">=98%  or <=102%", "N/A"},
        {"'D'", "Good", ">=96%  or <=104%", "Suggest to add the explanation"},
        {"'U'", "Un-classified", "< 95%  or >105%", "Must provide"},
    };
    QString html = QStringLiteral("<b>TIP</b><table cellspacing='0' cellpadding='1' style='font-size:6pt'><tr>");
    for (int i = 0; i < 3; ++i)
        html += QStringLiteral("<td><b>Grade </b></td><td><b>Comment</b></td><td><b>Diff Qty(Kesto Vs Ex-fty) by %</b></td>"
                               "<td><b>Explanation</b></td>");
    html += QStringLiteral("</tr>");
    for (int line = 0; line < 2; ++line) {
        html += QStringLiteral("<tr>");
        for (int i = 0; i < 3; ++i) {
            const G& g = kGrades[line * 3 + i];
            // The ranges contain < and >, so each cell is escaped; otherwise a text such as "< 95%
            // or >105%" could be taken for markup by the rich text.
            for (const char* cell : {g.grade, g.comment, g.range, g.explanation})
                html += QStringLiteral("<td>") + QString::fromLatin1(cell).toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    legend->Html = html + QStringLiteral("</table>");

    // notepads
    ReportBand* g1f = g1->Footer();
    g1f->Height = 12;
    label(g1f, QStringLiteral("ppLabel31"), QStringLiteral("Notepad: - <Fty> "), 0, 1, 40, 7, true);
    auto* m1 = g1f->add<ReportMemo>(QStringLiteral("ppMemo1"), 0, 5, 134, 6);
    label(g1f, QStringLiteral("ppLabel32"), QStringLiteral("Notepad: - <Head office> "), 138, 1, 50, 7, true);
    auto* m2 = g1f->add<ReportMemo>(QStringLiteral("ppMemo2"), 138, 5, 134, 6);
    m1->Font = m2->Font = arial(7);
    m2->Stretch = true;
    // The memos are filled at print time because their text comes from the notice, which is not at
    // hand while the layout is being built.
    g1f->BeforePrint = [this] { ppGroupFooterBand1BeforePrint(); };

    // section C on a new page
    ReportBand* s = r->Summary();
    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand2"));
    // The summary band comes after all groups are closed, so section C starts on a fresh page once
    // the listing, the grade and the notepads are done.
    s->NewPage = true;
    s->Height = 9;
    label(s, QStringLiteral("ppLabel40"), QStringLiteral("C) Transit flow details - RWO dependent with SKU : - "), 0, 0, 100, 9,
          true);
    buildMatrix(s);
}

// Adds the column titles, the detail line and the grand total of section B. Quantities that exist
// as fields are bound directly; those that must be worked out are plain labels, filled by
// ppDetailBand1BeforePrint and ppGroupFooterBand14BeforePrint.
void Tfrmkestoactd1::buildListing()
{
    Report* r = ppReport1;
    ReportGroup* g14 = r->addGroup(QStringLiteral("ppGroup14"), QStringLiteral("seq1"));
    // Repeats the column titles when the listing runs over to another page, so the narrow
    // unlabelled figures remain readable.
    g14->ReprintOnSubsequentPage = true;
    r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("rwo"));
    r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("acol"));

    ReportBand* hb = g14->Header();
    hb->Height = 13;
    // Equal to the step between neighbouring quantity columns, for example 62.5 - 55 for sqty and
    // qty. A wider value would make adjacent figures overlap.
    const double w = 7.5;
    // Each entry holds the title lines from top to bottom and the left edge. Empty strings are
    // placeholders that push a word down, so that "Accu " lines up with the "Curr* " of the column
    // to its left.
    titles(hb, QStringLiteral("lh"),
           {{{"Project # "}, 0}, {{"WO #  "}, 12}, {{"RWO "}, 20}, {{"Cust Style  "}, 27}, {{"Style  ", "Clr Code "}, 41},
            {{"RWO ", "Qty  "}, LC::qty - w}, {{"Kesto ", "Ttl  ", "Qty "}, LC::sqty - w},
            {{"QNs ", "QN  ", "Qty "}, LC::stage[0] - w}, {{"Picked  ", "Qty "}, LC::stage[1] - w},
            {{"T1 ", "Qty "}, LC::stage[2] - w}, {{"T2 ", "Qty "}, LC::stage[3] - w}, {{"T3 ", "Qty "}, LC::stage[4] - w},
            {{"Curr* ", "AQL Qty "}, LC::stage[5] - w}, {{"Curr* ", "Ex-fty Qty "}, LC::stage[6] - w},
            {{"Additional Information ", "Cust PO# "}, 116.5}, {{"Cust Clr ", "Name", "(if available) "}, 134},
            {{"Prev. Shpd", "Qty "}, LC::shp - w}, {{"(Sampe Qty  + ", "Curr* "}, LC::sp1 - w}, {{"", "Accu "}, LC::sp2 - w},
            {{"Defect Qty  + ", "Curr* "}, LC::wo1 - w}, {{"", "Accu "}, LC::wo2 - w},
            {{"Lost Qty  ", "Curr* "}, LC::lost1 - w}, {{"", "Accu "}, LC::lost2 - w},
            {{" = ", "Short Ship Qty)  ", "Curr* "}, LC::short1 - w}, {{"", "", "Accu "}, LC::short2 - w},
            {{"Other o/s shpt Qty ", "(WO) "}, LC::naLeft}, {{"Other o/s shpt Qty ", "(RWO) "}, LC::other - w},
            {{"Diff Qty ", "(Kesto Vs ", "Ex-fty) "}, LC::diff - 9}, {{"(% ) "}, LC::pctLeft}},
           1);
    label(hb, QStringLiteral("srwo01"), QStringLiteral("RWO 1 "), LC::stage[0] - w, 9, 10, 6)->Visible = false;
    label(hb, QStringLiteral("ppLabel60"),
          QStringLiteral("(                                               appoint  RWO                                                ) "),
          LC::shp - w, 9.5, 80, 5);

    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    d->Height = 3.6;
    text(d, QStringLiteral("ppDBText1"), QStringLiteral("j_no"), 0, 0.3, 12);
    text(d, QStringLiteral("ppDBText2"), QStringLiteral("j2_job"), 12, 0.3, 8);
    text(d, QStringLiteral("ppDBText3"), QStringLiteral("rwo"), 20, 0.3, 7);
    text(d, QStringLiteral("cstyle001"), QStringLiteral("cstyle"), 27, 0.3, 14);
    // A label and not a bound text, because the handler may add "TF" to the colour code.
    label(d, QStringLiteral("acol001"), QString(), 41, 0.3, 8);
    text(d, QStringLiteral("ppDBText4"), QStringLiteral("qty"), LC::qty - w, 0.3, w, true);
    text(d, QStringLiteral("ppDBText5"), QStringLiteral("sqty"), LC::sqty - w, 0.3, w, true);
    // The names are not in numeric order: position decides, and sd105 is second because it shows
    // the picked quantity. The same order is used for the footer's names below and for kLabel in
    // the detail handler.
    const char* stageLabels[7] = {"sd101", "sd105", "sd103", "sd104", "sd106", "sd107", "sd108"};
    for (int i = 0; i < 7; ++i)
        rightLabel(d, QLatin1String(stageLabels[i]), LC::stage[i], 0.3, w);
    label(d, QStringLiteral("sdpo"), QString(), 116.5, 0.3, 17);
    label(d, QStringLiteral("sdcolor"), QString(), 134, 0.3, 16);
    text(d, QStringLiteral("ppDBText6"), QStringLiteral("shpqty"), LC::shp - w, 0.3, w, true);
    text(d, QStringLiteral("ppDBText7"), QStringLiteral("spqty"), LC::sp1 - w, 0.3, w, true);
    text(d, QStringLiteral("ppDBText8"), QStringLiteral("spqty"), LC::sp2 - w, 0.3, w, true);
    text(d, QStringLiteral("ppDBText9"), QStringLiteral("writeoff"), LC::wo1 - w, 0.3, w, true);
    text(d, QStringLiteral("ppDBText10"), QStringLiteral("writeoff"), LC::wo2 - w, 0.3, w, true);
    rightLabel(d, QStringLiteral("v002"), LC::short1, 0.3, w);
    rightLabel(d, QStringLiteral("v001"), LC::short2, 0.3, w);
    label(d, QStringLiteral("ppLabel61"), QStringLiteral("n.a. "), LC::naLeft, 0.3, 8);
    rightLabel(d, QStringLiteral("v003"), LC::other, 0.3, w);
    text(d, QStringLiteral("sdd01"), QStringLiteral("diff"), LC::diff - 9, 0.3, 9, true);
    label(d, QStringLiteral("sdp01"), QString(), LC::pctLeft, 0.3, 14);
    // The handler runs for each row and has to set every label afresh, since the same components
    // are used again for the next row.
    d->BeforePrint = [this] { ppDetailBand1BeforePrint(); };

    ReportBand* fb = g14->Footer();
    fb->Height = 9;
    fb->add<ReportLine>(QStringLiteral("ppLine1"), 0, 0.3, 270, 0.3);
    label(fb, QStringLiteral("ppLabel30"), QStringLiteral("Grand total: "), 0, 1, 30, 6, true);
    // These totals restart with each seq1 group. Several of them are also read back by name in the
    // footer handler (ppDBCalc2, sbq01, v004, x001, x002 and sbd01), so they must stay calculated
    // components under those names.
    sum(fb, QStringLiteral("ppDBCalc2"), QStringLiteral("qty"), LC::qty, 1, g14, w);
    sum(fb, QStringLiteral("sbq01"), QStringLiteral("sqty"), LC::sqty, 1, g14, w);
    // The stage totals are labels because the rows have no single field to add up: each stage
    // figure is itself a sum over 18 slots. The footer handler gets the totals from a query
    // instead.
    const char* totalLabels[7] = {"sb101", "sb105", "sb103", "sb104", "sb106", "sb107", "sb108"};
    for (int i = 0; i < 7; ++i)
        rightLabel(fb, QLatin1String(totalLabels[i]), LC::stage[i], 1, w);
    sum(fb, QStringLiteral("v004"), QStringLiteral("shpqty"), LC::shp, 1, g14, w);
    sum(fb, QStringLiteral("x001"), QStringLiteral("spqty"), LC::sp1, 1, g14, w);
    sum(fb, QStringLiteral("ppDBCalc6"), QStringLiteral("spqty"), LC::sp2, 1, g14, w);
    sum(fb, QStringLiteral("x002"), QStringLiteral("writeoff"), LC::wo1, 1, g14, w);
    sum(fb, QStringLiteral("ppDBCalc7"), QStringLiteral("writeoff"), LC::wo2, 1, g14, w);
    rightLabel(fb, QStringLiteral("v005"), LC::short1, 1, w);
    rightLabel(fb, QStringLiteral("v007"), LC::short2, 1, w);
    label(fb, QStringLiteral("ppLabel62"), QStringLiteral("n.a. "), LC::naLeft, 1, 8);
    rightLabel(fb, QStringLiteral("v006"), LC::other, 1, w);
    sum(fb, QStringLiteral("sbd01"), QStringLiteral("diff"), LC::diff, 1, g14, 9);
    label(fb, QStringLiteral("sbp01"), QString(), LC::pctLeft, 1, 14);
    label(fb, QStringLiteral("ttl001"), QString(), 0, 5, 250, 7, true);
    fb->BeforePrint = [this] { ppGroupFooterBand14BeforePrint(); };
}

// ---- section B --------------------------------------------------------------------------

void Tfrmkestoactd1::ppHeaderBand1BeforePrint()
{
    Report* r = ppReport1;
    // The header may be prepared with no listing rows, so the lookup is made only when there is a
    // current row to take seq and seq1 from. Otherwise the date and version keep the captions they
    // have.
    if (Query4->Active() && !Query4->IsEmpty()) {
        const QVariantMap m = firstRow(actd_sql::sql("voyageHead"), {Query4->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                                                      Query4->FieldByName(QStringLiteral("seq1"))->AsInteger()});
        // A null date leaves the caption untouched, whereas the version below is overwritten even
        // by an empty text.
        if (actdHas(m.value(QStringLiteral("exfty"))))
            r->Component<ReportLabel>(QStringLiteral("exfty001"))->Caption = actdDate(m.value(QStringLiteral("exfty")), "yyyy-MM-dd");
        r->Component<ReportLabel>(QStringLiteral("ver001"))->Caption = m.value(QStringLiteral("ver")).toString();
    }
    // This report is for one manifest with one date, so the words and the second date that would
    // make it a range are taken out. The layout still contains them.
    r->Component<ReportLabel>(QStringLiteral("from001"))->Visible = false;
    r->Component<ReportLabel>(QStringLiteral("to001"))->Visible = false;
    r->Component<ReportLabel>(QStringLiteral("exfty002"))->Caption.clear();
}

namespace {

// Manifest name, ship mode, ex-factory date (short date) and time of a manifest heading.
void actdManifestHeading(Report* r, const QVariantMap& m, const char* bcn, const char* shpm, const char* exfty, const char* extm)
{
    // With an empty row all four captions become blank, so nothing is left over from a heading
    // printed earlier.
    r->Component<ReportLabel>(QLatin1String(bcn))->Caption = m.value(QStringLiteral("voyn")).toString();
    r->Component<ReportLabel>(QLatin1String(shpm))->Caption = m.value(QStringLiteral("shpm")).toString();
    // The date follows the default locale here, so its look can differ from the fixed yyyy-MM-dd
    // form in the page header.
    const QVariant d = m.value(QStringLiteral("exfty"));
    r->Component<ReportLabel>(QLatin1String(exfty))->Caption =
        actdHas(d) ? QLocale().toString(d.toDate(), QLocale::ShortFormat) : QString();
    r->Component<ReportLabel>(QLatin1String(extm))->Caption = actdTime(m.value(QStringLiteral("extm")));
}

} // namespace

// Looks up the manifest by seq and seq1 of the current listing row, which for a group header is
// the first row of that group.
void Tfrmkestoactd1::ppGroupHeaderBand18BeforePrint()
{
    const QVariantMap m = firstRow(actd_sql::sql("voyageRow"), {Query4->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                                                 Query4->FieldByName(QStringLiteral("seq1"))->AsInteger()});
    actdManifestHeading(ppReport1, m, "bcn002", "shpm002", "exfty004", "extm002");
}

// Fills the worked-out cells of one listing row: stage sums with their colours, difference and
// percentage, colour code, customer data and short-ship figures. It makes two database lookups per
// row, so more work added here is paid for on each line of the listing.
void Tfrmkestoactd1::ppDetailBand1BeforePrint()
{
    Report* r = ppReport1;
    auto q = [this](const QString& f) { return actdQty(Query4->FieldByName(f)->Value()); };
    // QN, picked, T1, T2, T3, AQL, ex-fty over slots 1 to 18, and the Kesto sum
    static const char* kSuffix[7] = {"qty", "pkqty", "t1qty", "t2qty", "t3qty", "aqqty", "t4qty"};
    static const char* kLabel[7] = {"sd101", "sd105", "sd103", "sd104", "sd106", "sd107", "sd108"};
    qint64 sums[7] = {0, 0, 0, 0, 0, 0, 0}, kesto = 0;
    // The field names are put together from slot number and suffix: slot 3 gives q3qty, q3pkqty
    // and so on up to q3t4qty, and q3pqty for the Kesto sum. All 18 slots must exist as fields in
    // Query4; slots that are null add 0.
    for (int k = 1; k <= 18; ++k) {
        for (int i = 0; i < 7; ++i)
            sums[i] += q(QStringLiteral("q%1%2").arg(k).arg(QLatin1String(kSuffix[i])));
        kesto += q(QStringLiteral("q%1pqty").arg(k));
    }
    for (int i = 0; i < 7; ++i)
        r->Component<ReportLabel>(QLatin1String(kLabel[i]))->Caption = QString::number(sums[i]);
    // T1 against Kesto, then each stage against the one before it
    r->Component<ReportLabel>(QStringLiteral("sd103"))->FontColor = slotmatrix::stageColor(kesto, sums[2]);
    // With i = 3 this compares T2 with T1, and with i = 6 ex-fty with AQL. A shortfall is thus
    // marked at the stage where it arises and not again at later stages that merely carry it on.
    for (int i = 3; i < 7; ++i)
        r->Component<ReportLabel>(QLatin1String(kLabel[i]))->FontColor = slotmatrix::stageColor(sums[i - 1], sums[i]);

    const double diff = double(q(QStringLiteral("diff")));
    auto* pct = r->Component<ReportLabel>(QStringLiteral("sdp01"));
    paintDifference(r->Component<ReportComponent>(QStringLiteral("sdd01")), pct, diff, true);
    // The difference is taken relative to the Kesto quantity: a diff of -12 on an sqty of 600 is
    // -2 percent.
    pct->Caption = slotmatrix::percentText(diff, double(q(QStringLiteral("sqty"))));

    const QVariant seq = Query4->FieldByName(QStringLiteral("seq"))->AsInteger();
    const QString jno = Query4->FieldByName(QStringLiteral("j_no"))->AsString();
    const QString job = Query4->FieldByName(QStringLiteral("j2_job"))->AsString();
    const QString acol = Query4->FieldByName(QStringLiteral("acol"))->AsString();
    // Asks for the style with the current row's own keys, including tm. The answer serves only to
    // choose the colour of the style text; the text itself is bound to the row.
    const QVariantMap before = firstRow(reports_sql::sql("styleBefore"),
                                        {seq, value(Query4, QStringLiteral("tm")), jno, job, value(Query4, QStringLiteral("rwo")),
                                         value(Query4, QStringLiteral("cstyle"))});
    // Blue when the lookup returns a style, otherwise black. Black has to be set explicitly, or a
    // row after a blue one would stay blue.
    r->Component<ReportComponent>(QStringLiteral("cstyle001"))->FontColor =
        actdHas(before.value(QStringLiteral("cstyle"))) ? QColor(0, 0, 255) : QColor(Qt::black);

    auto* colour = r->Component<ReportLabel>(QStringLiteral("acol001"));
    // The caption is assigned anew before anything is appended; without that, "TF" would pile up
    // from row to row.
    colour->Caption = acol;
    const QVariantMap line = firstRow(actd_sql::sql("rwoLine"),
                                      {seq, Query4->FieldByName(QStringLiteral("seq1"))->AsInteger(), jno, job, acol});
    // The colour name decides the suffix: code 01 with a name containing "-TF" prints as 01TF. The
    // test is case-sensitive, and a row without a match has an empty name and so gets no suffix.
    const QString cname = line.value(QStringLiteral("cname")).toString();
    if (cname.contains(QLatin1String("-TF")))
        colour->Caption += QStringLiteral("TF");
    r->Component<ReportLabel>(QStringLiteral("sdcolor"))->Caption = cname;
    r->Component<ReportLabel>(QStringLiteral("sdpo"))->Caption = line.value(QStringLiteral("custpo")).toString();

    // Short ship is the sample quantity plus the write-off, so 5 and 3 print as 8. Nulls count 0
    // through actdQty.
    const QString shortShip = QString::number(q(QStringLiteral("spqty")) + q(QStringLiteral("writeoff")));
    r->Component<ReportLabel>(QStringLiteral("v001"))->Caption = shortShip;
    r->Component<ReportLabel>(QStringLiteral("v002"))->Caption = shortShip;
    // What is left of the RWO after this manifest and earlier shipments: qty 1000, sqty 600 and
    // shpqty 250 give 150. The result may be negative and is printed as it is.
    r->Component<ReportLabel>(QStringLiteral("v003"))->Caption =
        QString::number(q(QStringLiteral("qty")) - q(QStringLiteral("sqty")) - q(QStringLiteral("shpqty")));
}

// Writes the grand total line, then the grade and the counts line. It has to run as the footer
// handler, because the calculated totals it reads are complete only after the last row of the
// group.
void Tfrmkestoactd1::ppGroupFooterBand14BeforePrint()
{
    Report* r = ppReport1;
    const int seq = Query4->FieldByName(QStringLiteral("seq"))->AsInteger();
    const int seq1 = Query4->FieldByName(QStringLiteral("seq1"))->AsInteger();
    const QVariantMap s = firstRow(actd_sql::sql("stageSums"), {value(Query4, QStringLiteral("tm")), seq, seq1});
    auto sq = [&s](const char* alias) { return s.value(QLatin1String(alias)); };
    struct T { const char* label; const char* alias; const char* earlier; };
    // Each entry names its label, its column in the query and the column it is measured against.
    // The chain is q02, q03, q04, q06, q07, q08; q05 (picked) stands outside it, as in the rows,
    // and q02 has no label here and serves only as the measure for T1.
    static const T kTotals[] = {{"sb101", "q01", nullptr}, {"sb105", "q05", nullptr}, {"sb103", "q03", "q02"},
                                {"sb104", "q04", "q03"},   {"sb106", "q06", "q04"},   {"sb107", "q07", "q06"},
                                {"sb108", "q08", "q07"}};
    for (const T& t : kTotals) {
        auto* l = r->Component<ReportLabel>(QLatin1String(t.label));
        l->Caption = slotmatrix::plain(sq(t.alias));
        // Entries without an earlier stage are set to black, so the null pointer is never used as
        // a column name.
        l->FontColor = t.earlier ? slotmatrix::stageColor(sq(t.earlier), sq(t.alias)) : QColor(Qt::black);
    }

    // Difference and Kesto sum are read from the printed totals and not queried again, so
    // percentage and grade agree with the figures on the same line.
    const double diff = r->Component<ReportDBCalc>(QStringLiteral("sbd01"))->Value();
    const double kesto = r->Component<ReportDBCalc>(QStringLiteral("sbq01"))->Value();
    const QColor dc = slotmatrix::differenceColor(diff);
    auto* grade = r->Component<ReportLabel>(QStringLiteral("grade001"));
    for (const char* n : {"sbd01", "sbp01", "grade001"})
        r->Component<ReportComponent>(QLatin1String(n))->FontColor = dc;
    r->Component<ReportLabel>(QStringLiteral("sbp01"))->Caption = slotmatrix::percentText(diff, kesto);
    grade->Caption = gradeCaption(diff, kesto);
    // Copies the finished caption to the page header, where no total is available when that band
    // is prepared.
    r->Component<ReportLabel>(QStringLiteral("grade002"))->Caption = grade->Caption;

    // The aliases carry no meaning of their own, and packCounts uses the same ones in another
    // order (there s1 is styles, here projects). The mapping must not be shared between the two
    // queries.
    const QVariantMap c = firstRow(actd_sql::sql("rwoCounts"), {seq, seq1});
    slotmatrix::Counts counts;
    counts.projects = c.value(QStringLiteral("s1"));
    counts.wos = c.value(QStringLiteral("s2"));
    counts.styles = c.value(QStringLiteral("s3"));
    counts.colours = c.value(QStringLiteral("s4"));
    counts.pos = c.value(QStringLiteral("s5"));
    counts.rwos = c.value(QStringLiteral("s6"));
    const Field* kestoNo = noticeField(QStringLiteral("kesto"));
    // If the Kesto number contains "GP" the colour count goes up by one, so 4 prints as 5. A null
    // count is left null and does not become 1, and noticeField may return no field, hence the
    // pointer test.
    if (actdHas(counts.colours) && kestoNo && kestoNo->AsString().contains(QLatin1String("GP")))
        counts.colours = counts.colours.toLongLong() + 1;
    counts.qns = firstRow(actd_sql::sql("rwoQns"), {seq, seq1}).value(QStringLiteral("s7"));
    r->Component<ReportLabel>(QStringLiteral("ttl001"))->Caption = slotmatrix::manifestCountsLine(counts, false);

    // The same rule as in the rows, applied to the column totals: samples from x001 plus
    // write-offs from x002.
    const qint64 shortShip = qint64(r->Component<ReportDBCalc>(QStringLiteral("x001"))->Value())
                             + qint64(r->Component<ReportDBCalc>(QStringLiteral("x002"))->Value());
    r->Component<ReportLabel>(QStringLiteral("v005"))->Caption = QString::number(shortShip);
    r->Component<ReportLabel>(QStringLiteral("v007"))->Caption = QString::number(shortShip);
    // Mirrors v003 of the rows, total qty minus total sqty minus total shpqty, so with whole
    // quantities this figure equals the sum of the column above it.
    r->Component<ReportLabel>(QStringLiteral("v006"))->Caption =
        QString::number(qint64(r->Component<ReportDBCalc>(QStringLiteral("ppDBCalc2"))->Value()) - qint64(kesto)
                        - qint64(r->Component<ReportDBCalc>(QStringLiteral("v004"))->Value()));
}

void Tfrmkestoactd1::ppGroupFooterBand1BeforePrint()
{
    noticefooter::fillNotepads(ppReport1->Component<ReportMemo>(QStringLiteral("ppMemo1")),
                               ppReport1->Component<ReportMemo>(QStringLiteral("ppMemo2")), notice());
}

// ---- section A ------------------------------------------------------------------------

void Tfrmkestoactd1::buildPacking(ReportBand* holder)
{
    auto* sub = holder->add<ReportSubReport>(QStringLiteral("ppSubReport2"), 0, 5, 280, 3);
    Report* r = SubReport2 = sub->SubReport();
    // Section A runs over Query5 through a pipeline of its own, independent of the row at which
    // the listing in Query4 stands. Its handlers must therefore read Query5 and look up components
    // in SubReport2, not in ppReport1.
    r->setPipeline(ppDBPipeline3);
    const double w = 7.5;

    ReportBand* t = r->Title();
    t->Height = 13;
    struct P { const char* name; const char* caption; double x, y, w; };
    // Captions and value labels alternate. The last argument below makes an entry bold when its
    // caption is not empty, so the headings stand out from the values filled in by
    // ppTitleBand1BeforePrint.
    for (const P& p : {P{"ppLabel70", "Manifest # ", 0, 0, 16}, P{"voyn001", "", 16, 0, 30},
                       P{"ppLabel71", "Ship mode ", 48, 0, 16}, P{"shipmode001", "", 64, 0, 22},
                       P{"ppLabel72", "Ex-fty Date / Time ", 88, 0, 26}, P{"exdt001", "", 114, 0, 14},
                       P{"exdt002", "", 128, 0, 10}, P{"ppLabel73", "Actual Ex-fty ", 140, 0, 20},
                       P{"exdttm002", "", 160, 0, 26}, P{"ppLabel74", "By Truck / Container ", 188, 0, 28},
                       P{"truck001", "", 216, 0, 30}, P{"ppLabel75", "Cargo In-door ", 0, 4, 20},
                       P{"indttm001", "", 20, 4, 26}, P{"ppLabel76", "On Board ", 48, 4, 14}, P{"ondt001", "", 62, 4, 14},
                       P{"ppLabel77", "Vessel / Flight ", 78, 4, 22}, P{"vess001", "", 100, 4, 38},
                       P{"ppLabel78", "Port of Loading ", 140, 4, 22}, P{"lport001", "", 162, 4, 40},
                       P{"ppLabel79", "Manifest Notepad: ", 0, 8, 26}, P{"mnotepad001", "", 26, 8, 220}})
        label(t, QLatin1String(p.name), QLatin1String(p.caption), p.x, p.y, p.w, 7, p.caption[0] != 0);
    t->BeforePrint = [this] { ppTitleBand1BeforePrint(); };
    r->Header()->Height = 0;
    r->setBandName(BandKind::Header, QStringLiteral("ppHeaderBand3"));

    // Totals and counts belong to this seq1 group. The two inner groups, by job and colour, are
    // added without giving their bands any content here.
    ReportGroup* g19 = r->addGroup(QStringLiteral("ppGroup19"), QStringLiteral("seq1"));
    r->addGroup(QStringLiteral("ppGroup20"), QStringLiteral("j2_job"));
    r->addGroup(QStringLiteral("ppGroup21"), QStringLiteral("acol"));
    ReportBand* gh = g19->Header();
    gh->Height = 14;
    label(gh, QStringLiteral("ppLabel80"), QStringLiteral("Booking "), 0, 0, 14, 7, true);
    label(gh, QStringLiteral("cpo001"), QString(), 14, 0, 16, 7, true);
    for (const P& p : {P{"ppLabel81", "Ttl Box ", 34, 0, 12}, P{"box001", "", 46, 0, 12}, P{"ppLabel82", "Ttl Wght (kg) ", 60, 0, 20},
                       P{"wght001", "", 80, 0, 16}, P{"ppLabel83", "Ttl CBM ", 98, 0, 12}, P{"cbm001", "", 110, 0, 16},
                       P{"ppLabel84", "Dest. ", 128, 0, 10}, P{"y005", "", 138, 0, 30}})
        label(gh, QLatin1String(p.name), QLatin1String(p.caption), p.x, p.y, p.w, 7, p.caption[0] != 0);
    // Quantity columns are again given as right edge minus width, so that a title starts where its
    // figures start: 95 - 7.5 = 87.5 for the Kesto quantity.
    titles(gh, QStringLiteral("ph"),
           {{{"Project # "}, 0}, {{"WO #  "}, 12}, {{"RWO "}, 20}, {{"Cust Style  "}, 27}, {{"Clr "}, 41},
            {{"Cust PO# "}, 47}, {{"Cust Clr Name "}, 64}, {{"PO Qty ", "(appt clr) "}, 87 - w},
            {{"Kesto ", "ttl Qty "}, 95 - w}, {{"RWO ", "Qty "}, 103 - w}, {{"Curr* ", "AQL Qty "}, 111 - w},
            {{"Curr* ", "Ex-fty Qty "}, 119 - w}, {{"Prev. Shpd ", "Qty "}, 127 - w}, {{"Short Ship ", "Qty Curr "}, 135 - w},
            {{"Short Ship ", "Qty Accu "}, 143 - w}, {{"Hold ", "Qty "}, 151 - w}, {{"Swung ", "Qty "}, 159 - w},
            {{"Coming Bal ", "Qty PO "}, 167 - w}, {{"Box "}, 169}, {{"Wght "}, 179}, {{"CBM "}, 189}, {{"Dest. "}, 198},
            {{"Diff Qty ", "(Kesto Vs ", "Ex-fty) "}, 223}, {{"(% ) "}, 234}},
           4.5);
    gh->BeforePrint = [this] { ppGroupHeaderBand19BeforePrint(); };

    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand2"));
    d->Height = 3.6;
    struct F { const char* name; const char* field; double x; double w; bool right; };
    // One table for the plain bound columns. The flag at the end right-aligns quantities; codes
    // and names stay left-aligned.
    for (const F& f : {F{"ppDBText40", "j_no", 0, 12, false}, F{"ppDBText41", "j2_job", 12, 8, false},
                       F{"ppDBText42", "rwo", 20, 7, false}, F{"ppDBText43", "cstyle", 27, 14, false},
                       F{"ppDBText44", "acol", 41, 6, false}, F{"ppDBText45", "custpo", 47, 17, false},
                       F{"ppDBText46", "cname", 64, 16, false}, F{"ppDBText47", "poqty", 87 - w, w, true},
                       F{"ppDBText48", "sqty", 95 - w, w, true}, F{"ppDBText49", "qty", 103 - w, w, true},
                       F{"ppDBText50", "aqqty", 111 - w, w, true}, F{"ppDBText51", "t4qty", 119 - w, w, true},
                       F{"ppDBText52", "shpqty", 127 - w, w, true}, F{"ppDBText53", "spqty", 135 - w, w, true},
                       F{"ppDBText54", "writeoff", 143 - w, w, true}, F{"ppDBText55", "bal", 167 - w, w, true},
                       F{"ppDBText26", "diff", 232 - w, w, true}})
        text(d, QLatin1String(f.name), QLatin1String(f.field), f.x, 0.3, f.w, f.right);
    // Hold and swung quantities are not fields of Query5, so these two are labels which the detail
    // handler fills from a separate lookup.
    rightLabel(d, QStringLiteral("dtl001"), 151, 0.3, w);
    rightLabel(d, QStringLiteral("dtl002"), 159, 0.3, w);
    // Box, weight, CBM and destination are created hidden and switched on by
    // ppDetailBand2BeforePrint. Without that handler these columns stay blank.
    text(d, QStringLiteral("y001"), QStringLiteral("box"), 169, 0.3, 8, true)->Visible = false;
    auto* wg = text(d, QStringLiteral("y002"), QStringLiteral("wght"), 177, 0.3, 9, true);
    auto* cb = text(d, QStringLiteral("y003"), QStringLiteral("cbm"), 187, 0.3, 9, true);
    wg->DisplayFormat = cb->DisplayFormat = QStringLiteral("#0.00;-#0.00");
    wg->Visible = cb->Visible = false;
    text(d, QStringLiteral("y004"), QStringLiteral("dest"), 198, 0.3, 24)->Visible = false;
    label(d, QStringLiteral("vdp001"), QString(), 234, 0.3, 14);
    d->BeforePrint = [this] { ppDetailBand2BeforePrint(); };

    ReportBand* f = g19->Footer();
    f->Height = 9;
    f->add<ReportLine>(QStringLiteral("ppLine5"), 0, 0.3, 250, 0.3);
    label(f, QStringLiteral("ppLabel85"), QStringLiteral("Total:  "), 0, 1, 20, 6, true);
    // The plain labels in this footer take totals from queries in ppGroupFooterBand19BeforePrint,
    // while the summed components next to them add up the printed rows. A new total has to follow
    // one way or the other.
    rightLabel(f, QStringLiteral("poqty001"), 87, 1, w);
    sum(f, QStringLiteral("ppDBCalc9"), QStringLiteral("sqty"), 95, 1, g19, w);
    sum(f, QStringLiteral("ppDBCalc13"), QStringLiteral("qty"), 103, 1, g19, w);
    sum(f, QStringLiteral("ppDBCalc10"), QStringLiteral("aqqty"), 111, 1, g19, w);
    sum(f, QStringLiteral("ppDBCalc11"), QStringLiteral("t4qty"), 119, 1, g19, w);
    rightLabel(f, QStringLiteral("s001"), 127, 1, w);
    rightLabel(f, QStringLiteral("s002"), 135, 1, w);
    rightLabel(f, QStringLiteral("s003"), 143, 1, w);
    rightLabel(f, QStringLiteral("sh001"), 151, 1, w);
    rightLabel(f, QStringLiteral("ss001"), 159, 1, w);
    rightLabel(f, QStringLiteral("s004"), 167, 1, w);
    sum(f, QStringLiteral("ppDBCalc12"), QStringLiteral("diff"), 232, 1, g19, w);
    label(f, QStringLiteral("vdp002"), QString(), 234, 1, 14);
    label(f, QStringLiteral("sum001"), QString(), 0, 5, 250, 7, true);
    f->BeforePrint = [this] { ppGroupFooterBand19BeforePrint(); };
    r->Summary()->Height = 0;
}

// Fills the manifest heading of section A. If Query5 is closed or empty the map stays empty, and
// each value label here is set to blank instead of being left with old text.
void Tfrmkestoactd1::ppTitleBand1BeforePrint()
{
    Report* r = SubReport2;
    QVariantMap m;
    if (Query5->Active() && !Query5->IsEmpty())
        m = firstRow(actd_sql::sql("voyageRow"), {Query5->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                                  Query5->FieldByName(QStringLiteral("seq1"))->AsInteger()});
    auto set = [r](const char* name, const QString& text) { r->Component<ReportLabel>(QLatin1String(name))->Caption = text; };
    auto v = [&m](const char* f) { return m.value(QLatin1String(f)); };
    set("exdt001", actdDate(v("exfty"), "yy-MM-dd"));
    set("exdt002", actdTime(v("extm")));
    // date " / " time; a time without a date shows alone
    auto dateTime = [&](const char* date, const char* time) {
        // With both parts the text reads like 24-03-05 / 14:30. The slash belongs to the date
        // part, so a date without a time keeps it.
        QString t = actdHas(v(date)) ? actdDate(v(date), "yy-MM-dd") + QStringLiteral(" / ") : QString();
        if (actdHas(v(time)))
            t += actdTime(v(time));
        return t;
    };
    set("exdttm002", dateTime("actdt", "acttm"));
    set("indttm001", dateTime("indt", "intm"));
    set("ondt001", actdDate(v("ondt"), "yy-MM-dd"));
    // Pairs of label and column whose text is copied unchanged. One entry spells out std::pair so
    // that the type of the whole list can be deduced; the bare braces of the others could not
    // supply it.
    for (auto [lab, field] : {std::pair{"truck001", "truck"}, {"shipmode001", "shpm"}, {"vess001", "vess"},
                                {"lport001", "lport"}, {"voyn001", "voyn"}, {"mnotepad001", "rair"}})
        set(lab, v(field).toString());
}

void Tfrmkestoactd1::ppGroupHeaderBand19BeforePrint()
{
    Report* r = SubReport2;
    const QVariantMap s = firstRow(actd_sql::sql("packCounts"), {Query5->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                                                  Query5->FieldByName(QStringLiteral("seq1"))->AsInteger()});
    auto n = [&s](const char* f) { return s.value(QLatin1String(f)).toDouble(); };
    r->Component<ReportLabel>(QStringLiteral("box001"))->Caption = QString::number(qint64(n("s6")));
    r->Component<ReportLabel>(QStringLiteral("wght001"))->Caption = QString::number(n("s7"), 'f', 2);
    r->Component<ReportLabel>(QStringLiteral("cbm001"))->Caption = QString::number(n("s8"), 'f', 2);
    // The destination in the heading is blanked; the destinations are printed on the individual
    // lines.
    r->Component<ReportLabel>(QStringLiteral("y005"))->Caption.clear();
}

void Tfrmkestoactd1::ppDetailBand2BeforePrint()
{
    Report* r = SubReport2;
    auto* pct = r->Component<ReportLabel>(QStringLiteral("vdp001"));
    const double dp = Query5->FieldByName(QStringLiteral("dp"))->AsFloat();
    pct->Caption = slotmatrix::percentText(dp, 100);   // dp is the percentage already
    // Red is used for a negative difference only; zero and surplus are black. The sign comes from
    // diff and not from dp, and both cells get the same colour.
    const QColor c = Query5->FieldByName(QStringLiteral("diff"))->AsInteger() < 0 ? QColor(Qt::red) : QColor(Qt::black);
    pct->FontColor = c;
    r->Component<ReportComponent>(QStringLiteral("ppDBText26"))->FontColor = c;
    // These four were built hidden. Once shown they stay shown, so repeating this for later rows
    // changes nothing.
    for (const char* y : {"y001", "y002", "y003", "y004"})
        r->Component<ReportComponent>(QLatin1String(y))->Visible = true;
    // One lookup per packing line, by manifest, project, job, RWO and colour. If there is no
    // match, hold and swung print as 0 and not as blanks, because actdQty turns missing values
    // into 0.
    const QVariantMap w = firstRow(actd_sql::sql("writeoffLine"),
                                   {Query5->FieldByName(QStringLiteral("seq"))->AsInteger(), value(Query5, QStringLiteral("j_no")),
                                    value(Query5, QStringLiteral("j2_job")), value(Query5, QStringLiteral("rwo")),
                                    value(Query5, QStringLiteral("acol"))});
    r->Component<ReportLabel>(QStringLiteral("dtl001"))->Caption = QString::number(actdQty(w.value(QStringLiteral("d1"))));
    r->Component<ReportLabel>(QStringLiteral("dtl002"))->Caption = QString::number(actdQty(w.value(QStringLiteral("d2"))));
}

// Returns the counts line and also hands the packCounts row back through s, which saves the caller
// a second query for the sums in that row. Whatever s held before is replaced.
QString Tfrmkestoactd1::packingCounts(int seq, int seq1, QVariantMap& s)
{
    s = firstRow(actd_sql::sql("packCounts"), {seq, seq1});
    slotmatrix::Counts counts;
    counts.projects = s.value(QStringLiteral("s3"));
    counts.styles = s.value(QStringLiteral("s1"));
    counts.colours = s.value(QStringLiteral("s2"));
    counts.pos = s.value(QStringLiteral("s5"));
    counts.wos = s.value(QStringLiteral("s4"));
    counts.rwos = s.value(QStringLiteral("s11"));
    // s7 means different things in the two queries: here it is the number of QNs, in packCounts
    // the total weight. Taking it from s would print the weight as a count. Reopening Query2 does
    // not disturb s, which is a copy.
    counts.qns = firstRow(actd_sql::sql("rwoQns"), {seq, seq1}).value(QStringLiteral("s7"));
    return slotmatrix::manifestCountsLine(counts, true);
}

// Writes the total line of section A from three sources: packCounts for counts and percentage,
// packTotals for five quantity columns, and holdSwing for hold and swung. The keys are read from
// Query5 first and kept in locals for all the queries.
void Tfrmkestoactd1::ppGroupFooterBand19BeforePrint()
{
    Report* r = SubReport2;
    const int seq = Query5->FieldByName(QStringLiteral("seq"))->AsInteger();
    const int seq1 = Query5->FieldByName(QStringLiteral("seq1"))->AsInteger();
    QVariantMap s;
    // This call must come first, because it fills s, from which the lambda below reads by
    // reference.
    r->Component<ReportLabel>(QStringLiteral("sum001"))->Caption = packingCounts(seq, seq1, s);
    auto v = [&s](const char* f) { return s.value(QLatin1String(f)); };

    auto* pct = r->Component<ReportLabel>(QStringLiteral("vdp002"));
    // s9 is set against s10 as its base, so -6 on 300 gives -2 percent. The colour below follows
    // the sign of the summed diff column instead.
    pct->Caption = slotmatrix::percentText(v("s9").toDouble(), v("s10").toDouble());
    auto* diff = r->Component<ReportDBCalc>(QStringLiteral("ppDBCalc12"));
    const QColor c = diff->Value() < 0 ? QColor(Qt::red) : QColor(Qt::black);
    diff->FontColor = c;
    pct->FontColor = c;

    qint64 totals[5] = {0, 0, 0, 0, 0};
    // Runs parallel to kLabels further down: the field at index i is added up in totals[i] and
    // printed in the label at index i. A new column must be put at the same place in both lists
    // and the sizes raised.
    static const char* kFields[5] = {"poqty", "shpqty", "spqty", "writeoff", "bal"};
    // The rows are already copied out of Query2, so the loop does not depend on its cursor when
    // pending events are handled between two rows.
    for (const QVariantMap& row : rowsOf(actd_sql::sql("packTotals"), {seq, seq1})) {
        for (int i = 0; i < 5; ++i)
            totals[i] += actdQty(row.value(QLatin1String(kFields[i])));
        QApplication::processEvents();
    }
    static const char* kLabels[5] = {"poqty001", "s001", "s002", "s003", "s004"};
    for (int i = 0; i < 5; ++i)
        r->Component<ReportLabel>(QLatin1String(kLabels[i]))->Caption = QString::number(totals[i]);

    // One row with both sums, d1 for hold and d2 for swung, the same meaning as in the line lookup
    // of the detail handler. No row at all prints 0 in both places.
    const QVariantMap h = firstRow(actd_sql::sql("holdSwing"), {seq, seq1});
    r->Component<ReportLabel>(QStringLiteral("sh001"))->Caption = QString::number(actdQty(h.value(QStringLiteral("d1"))));
    r->Component<ReportLabel>(QStringLiteral("ss001"))->Caption = QString::number(actdQty(h.value(QStringLiteral("d2"))));
}
