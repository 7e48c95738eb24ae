// "Customer Profile - SAH Change Tracking": the SHV versions of the styles
// of one run, with the older versions on a section of their own.
#include "masterdata/customer/sah/sahreport.h"

#include "masterdata/common/mdreport.h"
#include "masterdata/customer/sah/sah_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"

namespace sah {

namespace {

const QColor kTrackGreen(0, 128, 0);

// One printed column. Neighbouring columns with the same block text share one heading above them,
// and a computed column has no field, so a BeforePrint handler must write its caption for each
// line.
struct TCol {
    const char* name;      // component name; the field unless `computed`
    const char* heading;
    double w;
    const char* fmt;
    const char* block;
    bool computed = false;
};

const char kS[] = "0.0000";
const char kSb[] = "0.0000;-0.0000;''";
const char kEb[] = "0.00;-0.00;''";
const char kQb[] = "#0;-#0;''";

// The columns up to the standard's efficiency, shared by both sections.
std::vector<TCol> standardCols()
{
    // footerCells starts at index 6, which is "wf", so a column added or removed before it shifts
    // the footer cells. The names also become component names that the handlers look up, so
    // renaming a column means changing the handlers too.
    return {{"seq", "Seq\nNr.", 6, "", ""},
            {"cstyle", "Cust\nStyle", 18, "", ""},
            {"pattn", "3rd", 6, "", "Quorin Style's suffix"},
            {"cls1", "4th", 6, "", "Quorin Style's suffix"},
            {"brand", "5th", 6, "", "Quorin Style's suffix"},
            {"cls2", "Group\nClass\n(suffix)", 8, "", "IE"},
            {"wf", "L. WF", 7, "0.0", "IE"},
            {"qty1", "Placed\nOrd Qty", 10, "#0", "Qty"},
            {"qty2", "Sewn\nQty", 10, "#0", "Qty"},
            {"gsd", "SAH", 9, kS, "GSD SAH Flow"},
            {"stdsz", "Std Sz", 7, "", "GSD SAH Flow"},
            {"lb1", "Line\nSAH", 9, kS, "Standard"},
            {"lbp", "LB %", 8, "", "Standard", true},
            {"lb3", "LB3\nSAH", 9, kS, "Standard"},
            {"lb6", "LB6\nSAH", 9, kS, "QN's W/Ave"},
            {"eff", "Eff %\nRelated to\nLB6 SAH vs", 9, "0.00", "QN's W/Ave"}};
}

std::vector<TCol> mainCols()
{
    std::vector<TCol> c = standardCols();
    // Flow 2 blanks its zero figures, while the quantities, SAH and LB3 of flow 1 print them. The
    // last four columns have no format because their captions are written as finished text in
    // ppDetailBand1BeforePrint.
    const std::vector<TCol> versions = {
        {"fdt1", "Effective\n(Change)\nDate From", 10, "yy/MM/dd", "Tracking Flow 1 - last version"},
        {"fqty11", "Placed\nOrd Qty", 9, "#0", "Tracking Flow 1 - last version"},
        {"fgsd1", "SAH", 9, kS, "Tracking Flow 1 - last version"},
        {"flb11", "Standard\nLine SAH", 9, kSb, "Tracking Flow 1 - last version"},
        {"flb31", "Standard\nLB3 SAH", 9, kS, "Tracking Flow 1 - last version"},
        {"fqty12", "Sewn\nQty", 9, "#0", "Tracking Flow 1 - last version"},
        {"flb61", "QN's W/Ave\nLB6 SAH", 9, kSb, "Tracking Flow 1 - last version"},
        {"feff1", "Eff %\nRelated to\nLB6 SAH vs", 9, kEb, "Tracking Flow 1 - last version"},
        {"fdt2", "Effective\n(Change)\nDate From", 10, "yy/MM/dd", "Tracking Flow 2 - 2nd last version"},
        {"fqty21", "Placed\nOrd Qty", 9, kQb, "Tracking Flow 2 - 2nd last version"},
        {"fgsd2", "SAH", 9, kSb, "Tracking Flow 2 - 2nd last version"},
        {"flb12", "Standard\nLine SAH", 9, kSb, "Tracking Flow 2 - 2nd last version"},
        {"flb32", "Standard\nLB3 SAH", 9, kSb, "Tracking Flow 2 - 2nd last version"},
        {"fqty22", "Sewn\nQty", 9, kQb, "Tracking Flow 2 - 2nd last version"},
        {"flb62", "QN's W/Ave\nLB6 SAH", 9, kSb, "Tracking Flow 2 - 2nd last version"},
        {"feff2", "Eff %\nRelated to\nLB6 SAH vs", 9, kEb, "Tracking Flow 2 - 2nd last version"},
        {"tq1", "Placed\nOrd Qty", 9, "", "Flow 1-2 Qty Ttl", true},
        {"tq2", "Sewn\nQty", 9, "", "Flow 1-2 Qty Ttl", true},
        {"dq1", "Placed\nOrd Qty", 9, "", "Qty Diff", true},
        {"dq2", "Sewn\nQty", 9, "", "Qty Diff", true}};
    c.insert(c.end(), versions.begin(), versions.end());
    return c;
}

std::vector<TCol> olderCols()
{
    std::vector<TCol> c = standardCols();
    // Block texts are compared character by character in trackHeadings, so the trailing space has
    // to be the same on each row of a flow or the flow would split into two headings. Unlike dq1
    // and dq2 of the main section, diff1 and diff2 are fields here.
    const std::vector<TCol> versions = {
        {"fdt3", "Effective\n(Change)\nDate From", 10, "yy/MM/dd", "Tracking Flow 3 - 3rd last version "},
        {"fqty31", "Placed\nOrd Qty", 9, kQb, "Tracking Flow 3 - 3rd last version "},
        {"fgsd3", "SAH", 9, kSb, "Tracking Flow 3 - 3rd last version "},
        {"flb13", "Standard\nLine SAH", 9, kSb, "Tracking Flow 3 - 3rd last version "},
        {"flb33", "Standard\nLB3 SAH", 9, kSb, "Tracking Flow 3 - 3rd last version "},
        {"fqty32", "Sewn\nQty", 9, kQb, "Tracking Flow 3 - 3rd last version "},
        {"flb63", "QN's W/Ave\nLB6 SAH", 9, kSb, "Tracking Flow 3 - 3rd last version "},
        {"feff3", "Eff %\nRelated to\nLB6 SAH vs", 9, kEb, "Tracking Flow 3 - 3rd last version "},
        {"f4dt", "Effective\n(Change)\nDate From", 10, "", "Tracking Flow 4 - 4th last version ", true},
        {"f4q1", "Placed\nOrd Qty", 9, "", "Tracking Flow 4 - 4th last version ", true},
        {"f4eff", "Eff %\nRelated to\nLB6 SAH vs", 9, "", "Tracking Flow 4 - 4th last version ", true},
        {"t3q1", "Placed\nOrd Qty", 9, "", "Flow 3-4 Qty Ttl", true},
        {"t3q2", "Sewn\nQty", 9, "", "Flow 3-4 Qty Ttl", true},
        {"diff1", "Placed\nOrd Qty", 9, "#0", "Qty Diff"},
        {"diff2", "Sewn\nQty", 9, "#0", "Qty Diff"}};
    c.insert(c.end(), versions.begin(), versions.end());
    return c;
}

// Efficiency columns whose heading ends with the comparison base, and the names of those base labels.
QString baseLabel(const QString& prefix, const char* name)
{
    // The last digit of the field name goes into the label name: "feff2" without a prefix gives
    // "base2", and "feff3" with prefix "o_" gives "o_base3". Other columns give an empty string,
    // which trackHeadings takes as "no base label". setRun lists the resulting names by hand, so
    // both places must agree.
    const QString n = QLatin1String(name);
    if (n == QLatin1String("eff"))
        return prefix + QStringLiteral("base0");
    if (n.startsWith(QLatin1String("feff")))
        return prefix + QStringLiteral("base") + n.right(1);
    if (n == QLatin1String("f4eff"))
        return prefix + QStringLiteral("base4");
    return QString();
}

// The columns scaled to fill `width`; numbers and computed columns right-aligned.
BandColumns place(const std::vector<TCol>& cols, double width)
{
    // The widths are relative weights: the main columns add up to 319 and the older ones to 274,
    // so a shared column such as "gsd" prints wider in the older section. A format decides the
    // alignment, so "seq" and "stdsz", which have none, stay on the left and the date columns go
    // right.
    std::vector<BandColumn> list;
    for (const TCol& c : cols)
        list.push_back({c.computed ? QString() : QLatin1String(c.name), c.w, QLatin1String(c.fmt), *c.fmt || c.computed});
    return BandColumns(std::move(list), width);
}

// The texts of a line, Arial 6; the footer figures bold.
const ColumnLook kLine{0.3, 0, 6, false, true, 0.4};
const ColumnLook kFooter{0.5, 0, 6, true, true, 0.4};

void trackHeadings(ReportBand* b, const std::vector<TCol>& cols, const BandColumns& g, const QString& prefix)
{
    for (size_t i = 0; i < cols.size(); ++i) {
        const TCol& c = cols[i];
        // A block heading is drawn only at the first column of a run of equal block texts, and its
        // width is the sum of that run. "Standard" starts at index 11 and covers lb1, lbp and lb3,
        // weights 9 + 8 + 9. Columns with an empty block text, such as "seq", get none.
        if (*c.block && (i == 0 || qstrcmp(cols[i - 1].block, c.block) != 0)) {
            double span = 0;
            for (size_t j = i; j < cols.size() && qstrcmp(cols[j].block, c.block) == 0; ++j)
                span += g.width(j);
            headingCell(b, prefix + QStringLiteral("blk%1").arg(i), QString::fromUtf8(c.block), g.left(i), 0.5, span, 5.5, true);
        }
        headingCell(b, prefix + QStringLiteral("h_") + QLatin1String(c.name), QString::fromUtf8(c.heading), g.left(i), 5, g.width(i));
        // The comparison base sits at 5 + 4 * 3.75 = 20, below the three heading lines and inside
        // the 24 high band. It is a label of its own so that setRun can replace the "LB3" caption
        // without touching the heading.
        const QString base = baseLabel(prefix, c.name);
        if (!base.isEmpty())
            headingCell(b, base, QStringLiteral("LB3"), g.left(i), 5 + 4 * 3.75, g.width(i));
    }
}

void lineFields(ReportBand* b, const std::vector<TCol>& cols, const BandColumns& g, const QString& prefix,
                ReportPipeline* p)
{
    // The component name is the prefix plus the column name, for example "qty2" in the main
    // section and "o_lbp" in the older one. The detail handlers find the cells by these names, so
    // the prefix keeps the two sections apart within one report.
    for (size_t i = 0; i < cols.size(); ++i)
        g.addText(b, i, prefix + QLatin1String(cols[i].name), kLine, p);
}

// Footer labels under every column from "wf" on (average row and total row).
void footerCells(ReportBand* b, const std::vector<TCol>& cols, const BandColumns& g, const QString& prefix,
                 const QString& aveCaption, const QString& totCaption)
{
    b->Height = 9;
    mdr::label(b, prefix + QStringLiteral("ave"), aveCaption, 0, 0.5, 40, 6, true);
    mdr::label(b, prefix + QStringLiteral("tot"), totCaption, 0, 4.5, 40, 6, true);
    // Each column gets an "a_" label in the average row at 0.5 and a "t_" label in the total row
    // at 4.5. They start empty, and a column that the footer's handler does not fill stays blank.
    for (size_t i = 6; i < cols.size(); ++i)
        for (int row = 0; row < 2; ++row)
            g.addLabel(b, i, prefix + (row ? QStringLiteral("t_") : QStringLiteral("a_")) + QLatin1String(cols[i].name),
                       QString(), 0.5 + 4 * row, kFooter, TextAlign::Right);
}

QString fmtOr(const QVariant& v, const char* fmt, const QString& empty)
{
    // Null gives the caller's replacement text, while a real zero goes through the format. With
    // kSb and an empty replacement both print blank; with kS and "0.0000" both print 0.0000.
    return v.isNull() || !v.isValid() ? empty : FormatFloat(QLatin1String(fmt), v.toDouble());
}

QString lbPercent(const QVariant& lb1, const QVariant& lb3)
{
    // Null lb1 is tested first, so a row with neither figure prints 0.00. After that a zero or
    // null lb3 gives a blank, which also keeps the division below from running with zero. With lb1
    // 0.45 and lb3 0.50 the result is 90.00.
    if (lb1.isNull() || !lb1.isValid())
        return QStringLiteral("0.00");
    if (lb3.toDouble() == 0)
        return QString();
    return FormatFloat(QStringLiteral("0.00"), lb1.toDouble() * 100 / lb3.toDouble());
}

// Red when the newer figure is higher, green when lower (both above 0.0001 and the older one set).
QColor versionColor(const QVariant& newer, const QVariant& older)
{
    // Going from 0.50 to 0.52 gives red and from 0.50 to 0.48 gives green. A figure of exactly
    // 0.0001 still counts as not set and leaves the text black.
    if (older.isNull() || newer.toDouble() <= 0.0001 || older.toDouble() <= 0.0001)
        return Qt::black;
    if (newer.toDouble() < older.toDouble())
        return kTrackGreen;
    if (newer.toDouble() > older.toDouble())
        return Qt::red;
    return Qt::black;
}

QColor sewnColor(double placed, double sewn)
{
    // Red means fewer sewn than placed, green means more sewn than placed, and equal quantities
    // stay black.
    return placed > sewn ? QColor(Qt::red) : sewn > placed ? kTrackGreen : QColor(Qt::black);
}

const QStringList& closingNotes()
{
    // Built once and shared by the memos of both sections, so the two closing texts cannot drift
    // apart.
    static const QStringList n = {
        QStringLiteral("Tips :-"),
        QStringLiteral("A). Class suffix: 0 = GSD SAH equal to line SAH; 1 = line SAH without miscellaneous parts making "
                       "(shoulder straps, pad print and transfer flock labels and the like); 2 = as 1 plus core tech; "
                       "3 = as 1 plus bonding; 4 = as 2 plus bonding; 5 = without core tech only; 6 = without bonding only."),
        QStringLiteral("B). QN is color, class & class suffix dependent."),
        QStringLiteral("Key points to watch: the class suffix; the line workforce (the number of workers in each class "
                       "suffix); the standard against the QNs' weighted average; the efficiency related to LB6 SAH "
                       "against the line SAH.")};
    return n;
}

ReportMemo* notesMemo(ReportBand* b, const QString& name, double width)
{
    auto* m = b->add<ReportMemo>(name, 0, 1, width, 4);
    m->Lines = closingNotes();
    // The height of 4 is only the starting size; stretching lets the memo grow to hold the wrapped
    // notes.
    m->Stretch = true;
    m->Font = QFont(QStringLiteral("Arial"));
    m->Font.setPointSizeF(6.5);
    return m;
}

// An invisible running sum that starts again with each `reset` group. It is never printed itself:
// totals() finds it by name and reads its Value() when the footer is about to print, so size and
// position do not matter.
ReportDBCalc* total(ReportBand* b, const QString& name, const QString& field, ReportGroup* reset, ReportPipeline* p)
{
    auto* c = b->add<ReportDBCalc>(name, 0, 0, 1, 1);
    c->DataField = field;
    c->ResetGroup = reset;
    c->DataPipeline = p;
    c->Visible = false;
    return c;
}

} // namespace

TrackingReport::TrackingReport(QObject* owner, ClientDataSet* rows, ClientDataSet* reads)
    : BuiltReport(owner), rows_(rows), reads_(reads)
{
    // Two passes are needed for the page set text in the header, because the number of pages is
    // known only after the first one.
    report_ = mdr::lineReport(owner, QStringLiteral("ppReport1"), QPageLayout::Landscape, PassSetting::TwoPass, nullptr);
    build();
}

// Builds the layout once, with empty captions. The order of the groups matters: the first one
// added is the outermost, so the notes enclose the run and the run encloses the styles.
void TrackingReport::build()
{
    Report* r = report_;
    auto* p = new DataPipeline(r, QStringLiteral("ppDBPipeline1"));
    p->setDataSet(rows_);
    r->setPipeline(p);
    const double width = r->contentWidth();

    ReportBand* h = r->Header();
    h->Height = 16;
    mdr::label(h, QStringLiteral("ppLabel1"), QStringLiteral("Customer Profile - SAH Change Tracking / Style dependent"), 0, 0, 160, 11, true);
    mdr::label(h, QStringLiteral("ppLabel2"), QStringLiteral("(Assembly Line)"), 0, 5.5, 40, 8);
    mdr::label(h, QStringLiteral("ppLabel3"), QStringLiteral("Factory: "), 0, 10.5, 14, 8);
    mdr::label(h, QStringLiteral("fty001"), QString(), 14, 10.5, 20, 8, true);
    mdr::label(h, QStringLiteral("ppLabel4"), QStringLiteral("Customer: "), 36, 10.5, 16, 8);
    mdr::label(h, QStringLiteral("cust001"), QString(), 52, 10.5, 24, 8, true);
    mdr::label(h, QStringLiteral("period001"), QString(), 80, 10.5, 90, 8, true);
    mdr::label(h, QStringLiteral("ppLabel5"), QStringLiteral("Printed On: "), width - 60, 0, 20, 8);
    mdr::sysvar(h, QStringLiteral("ppSystemVariable1"), ReportSystemVariable::PrintDate, width - 40, 0, 40, QStringLiteral("yyyy/MM/dd"));
    mdr::label(h, QStringLiteral("ppLabel6"), QStringLiteral("Page: "), width - 60, 5, 20, 8);
    mdr::sysvar(h, QStringLiteral("ppSystemVariable2"), ReportSystemVariable::PageSetDesc, width - 40, 5, 40);
    mdr::label(h, QStringLiteral("ppLabel7"), QStringLiteral("Version: "), width - 60, 10, 20, 8);
    mdr::label(h, QStringLiteral("ver001"), QString(), width - 40, 10, 40, 8);

    const std::vector<TCol> cols = mainCols();
    const BandColumns g = place(cols, width);
    // Both this group and the next break on "tm" and so cover the same rows. Keeping the notes in
    // a group of their own lets setRun hide them without hiding the run totals. Since groups break
    // when a value changes, the rows must arrive ordered by "tm" and then "seq".
    ReportGroup* notes = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("tm"));
    ReportGroup* run = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("tm"));
    ReportGroup* style = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("seq"));
    style->KeepTogether = true;
    notes->Header()->Height = 0;
    notes->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand1"));
    notes->Footer()->Height = 6;
    notesMemo(notes->Footer(), QStringLiteral("ppMemo1"), width);
    run->Header()->setObjectName(QStringLiteral("ppGroupHeaderBand2"));
    run->Header()->Height = 24;
    // Repeats the column headings on each further page of the run.
    run->ReprintOnSubsequentPage = true;
    trackHeadings(run->Header(), cols, g, QString());
    style->Header()->Height = 0;

    ReportBand* d = r->Detail();
    d->setObjectName(QStringLiteral("ppDetailBand1"));
    d->Height = 3.6;
    lineFields(d, cols, g, QString(), nullptr);
    // The handlers capture this object and read rows_ through it, so it has to stay alive for as
    // long as the report can print.
    d->BeforePrint = [this] { ppDetailBand1BeforePrint(); };

    ReportBand* sf = style->Footer();
    sf->setObjectName(QStringLiteral("ppGroupFooterBand2"));
    footerCells(sf, cols, g, QStringLiteral("sf_"), QStringLiteral("W/Ave (style dependent) :-  "),
                QStringLiteral("Total (style dependent) :-  "));
    // The names, "sfc_" plus the field, are the ones ppGroupFooterBand2BeforePrint passes to
    // totals(). A pair added there needs its two sums here.
    for (const char* f : {"qty1", "qty2", "fqty11", "fqty12", "fqty21", "fqty22"})
        total(sf, QStringLiteral("sfc_") + QLatin1String(f), QLatin1String(f), style, nullptr);
    sf->BeforePrint = [this] { ppGroupFooterBand2BeforePrint(); };

    ReportBand* rf = run->Footer();
    rf->setObjectName(QStringLiteral("ppGroupFooterBand3"));
    footerCells(rf, cols, g, QStringLiteral("rf_"), QStringLiteral("W/Ave  :-  "), QStringLiteral("Total  :-  "));
    // The same fields are summed a second time because these sums reset with the run, not with
    // each style.
    for (const char* f : {"qty1", "qty2", "fqty11", "fqty12", "fqty21", "fqty22"})
        total(rf, QStringLiteral("rfc_") + QLatin1String(f), QLatin1String(f), run, nullptr);
    rf->BeforePrint = [this] { ppGroupFooterBand3BeforePrint(); };

    // Older versions: a section on the same rows.
    ReportBand* sum = r->Summary();
    // The older versions start on a fresh page. The whole band, with the sub-report in it, is
    // switched on or off by setRun.
    sum->NewPage = true;
    sum->Height = 8;
    auto* sub = sum->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, width, 6);
    Report* sr = sub->SubReport();
    // The sub-report gets its own pipeline, but on the same dataset, so it goes through rows_ a
    // second time and ppDetailBand2BeforePrint can read the current line from rows_ directly.
    auto* p2 = new DataPipeline(r, QStringLiteral("ppDBPipeline2"));
    p2->setDataSet(rows_);
    sr->setPipeline(p2);
    const std::vector<TCol> old = olderCols();
    const BandColumns g2 = place(old, width);
    ReportGroup* orun = sr->addGroup(QStringLiteral("ppGroup4"), QStringLiteral("tm"));
    ReportGroup* ostyle = sr->addGroup(QStringLiteral("ppGroup5"), QStringLiteral("seq"));
    ostyle->KeepTogether = true;
    orun->Header()->Height = 24;
    trackHeadings(orun->Header(), old, g2, QStringLiteral("o_"));
    ostyle->Header()->Height = 0;
    ReportBand* d2 = sr->Detail();
    d2->setObjectName(QStringLiteral("ppDetailBand2"));
    d2->Height = 3.6;
    lineFields(d2, old, g2, QStringLiteral("o_"), p2);
    d2->BeforePrint = [this] { ppDetailBand2BeforePrint(); };
    ReportBand* of = ostyle->Footer();
    of->setObjectName(QStringLiteral("ppGroupFooterBand5"));
    footerCells(of, old, g2, QStringLiteral("of_"), QStringLiteral("W/Ave (style dependent) :-  "),
                QStringLiteral("Total (style dependent) :-  "));
    // diff1 and diff2 are summed like the quantities because they are fields of the rows. The main
    // section instead takes its differences from the footer read in flowTotals.
    for (const char* f : {"qty1", "qty2", "fqty31", "fqty32", "diff1", "diff2"})
        total(of, QStringLiteral("ofc_") + QLatin1String(f), QLatin1String(f), ostyle, p2);
    of->BeforePrint = [this] { ppGroupFooterBand5BeforePrint(); };
    ReportBand* orf = orun->Footer();
    orf->setObjectName(QStringLiteral("ppGroupFooterBand4"));
    footerCells(orf, old, g2, QStringLiteral("orf_"), QStringLiteral("W/Ave  :-  "), QStringLiteral("Total  :-  "));
    for (const char* f : {"qty1", "qty2", "fqty31", "fqty32", "diff1", "diff2"})
        total(orf, QStringLiteral("orfc_") + QLatin1String(f), QLatin1String(f), orun, p2);
    orf->BeforePrint = [this] { ppGroupFooterBand4BeforePrint(); };
    ReportBand* osum = sr->Summary();
    osum->Height = 6;
    // These notes print at the end of the older section. setRun hides the ones in the main part in
    // that case, so they appear once.
    notesMemo(osum, QStringLiteral("ppMemo2"), width);
}

// Fills in the header and selects the sections, and has to run before printing because build()
// leaves these captions empty. It does not set stamp, which the footer reads bind, so stamp must
// separately match the run held in rows_.
void TrackingReport::setRun(const Inputs& in, bool older)
{
    component<ReportLabel>(QStringLiteral("fty001"))->Caption = in.factory;
    component<ReportLabel>(QStringLiteral("cust001"))->Caption = in.cust;
    component<ReportLabel>(QStringLiteral("period001"))->Caption =
        QStringLiteral("Delivery Date from ") + FormatDateTime(QStringLiteral("yyyy/MM/dd"), in.from) + QStringLiteral(" to ")
        + FormatDateTime(QStringLiteral("yyyy/MM/dd"), in.to);
    // These two switches are opposites: with older versions the summary prints and carries the
    // closing notes itself, without them the notes come from the group footer of the main part.
    report_->Summary()->Visible = older;
    component<ReportBand>(QStringLiteral("ppGroupFooterBand1"))->Visible = !older;
    component<ReportLabel>(QStringLiteral("ver001"))->Caption = QStringLiteral("3.1.1");
    // These are the names that baseLabel builds for eff, feff1 and feff2 in the main section and
    // for eff, feff3 and f4eff in the older one.
    for (const char* n : {"base0", "base1", "base2", "o_base0", "o_base3", "o_base4"})
        component<ReportLabel>(QLatin1String(n))->Caption = QStringLiteral("line gsd");
}

static QVariant val(ClientDataSet* ds, const char* f)
{
    // Returns the variant, not a number, so that callers can tell null from zero.
    return ds->FieldByName(QLatin1String(f))->Value();
}

void TrackingReport::ppDetailBand1BeforePrint()
{
    ClientDataSet* ds = rows_;
    auto num = [&](const char* f) { return ds->FieldByName(QLatin1String(f))->AsFloat(); };
    // The same component prints each line, so its colour is set every time, black included;
    // otherwise the colour of the previous line would remain.
    component<ReportDBText>(QStringLiteral("qty2"))->FontColor = sewnColor(num("qty1"), num("qty2"));
    const double lb3 = num("lb3"), lb6 = num("lb6");
    component<ReportDBText>(QStringLiteral("lb6"))->FontColor = lb3 > lb6 ? kTrackGreen : lb3 < lb6 ? QColor(Qt::red) : QColor(Qt::black);
    component<ReportDBText>(QStringLiteral("fqty12"))->FontColor = sewnColor(num("fqty11"), num("fqty12"));
    component<ReportDBText>(QStringLiteral("fqty22"))->FontColor = sewnColor(num("fqty21"), num("fqty22"));
    component<ReportDBText>(QStringLiteral("flb61"))->FontColor = versionColor(val(ds, "flb61"), val(ds, "flb62"));
    // The second version is coloured against the third, although flb63 itself is printed only in
    // the older section.
    component<ReportDBText>(QStringLiteral("flb62"))->FontColor = versionColor(val(ds, "flb62"), val(ds, "flb63"));
    // The flow total is rounded first and then taken from the rounded quantity, so the printed
    // whole numbers agree. With qty1 1000, fqty11 600 and fqty21 300, tq1 shows 900 and dq1 shows
    // 100.
    const qint64 t1 = Round(num("fqty11") + num("fqty21")), t2 = Round(num("fqty12") + num("fqty22"));
    component<ReportLabel>(QStringLiteral("tq1"))->Caption = QString::number(t1);
    component<ReportLabel>(QStringLiteral("tq2"))->Caption = QString::number(t2);
    component<ReportLabel>(QStringLiteral("dq1"))->Caption = QString::number(Round(num("qty1")) - t1);
    component<ReportLabel>(QStringLiteral("dq2"))->Caption = QString::number(Round(num("qty2")) - t2);
    component<ReportLabel>(QStringLiteral("lbp"))->Caption = lbPercent(val(ds, "lb1"), val(ds, "lb3"));
}

void TrackingReport::ppDetailBand2BeforePrint()
{
    component<ReportLabel>(QStringLiteral("o_lbp"))->Caption = lbPercent(val(rows_, "lb1"), val(rows_, "lb3"));
    auto whole = [&](const char* f) { return QString::number(Round(rows_->FieldByName(QLatin1String(f))->AsFloat())); };
    component<ReportLabel>(QStringLiteral("o_t3q1"))->Caption = whole("fqty31");
    component<ReportLabel>(QStringLiteral("o_t3q2"))->Caption = whole("fqty32");
}

// The standard averages of a footer and their colours.
static void standardAverages(TrackingReport& r, const QString& prefix, ClientDataSet* q)
{
    // Needs q open on a footer read that supplies gsd, lb1, lb3, lb6 and eff, so it must be called
    // before the Close of the handler. Null averages print as zeros here, not as blanks.
    auto put = [&](const char* name, const char* f, const char* fmt, const char* empty) {
        r.component<ReportLabel>(prefix + QStringLiteral("a_") + QLatin1String(name))->Caption =
            fmtOr(val(q, f), fmt, QLatin1String(empty));
    };
    put("gsd", "gsd", kS, "0.0000");
    put("lb1", "lb1", kS, "0.0000");
    put("lb3", "lb3", kS, "0.0000");
    put("lb6", "lb6", kS, "0.0000");
    put("eff", "eff", "0.00", "0.00");
    // The percentage is worked out from the two averages and is not an average of the line
    // percentages: 0.40 and 0.50 give 80.00.
    r.component<ReportLabel>(prefix + QStringLiteral("a_lbp"))->Caption = lbPercent(val(q, "lb1"), val(q, "lb3"));
    const double lb3 = val(q, "lb3").toDouble(), lb6 = val(q, "lb6").toDouble();
    r.component<ReportLabel>(prefix + QStringLiteral("a_lb6"))->FontColor =
        lb6 > lb3 ? QColor(Qt::red) : lb6 < lb3 ? kTrackGreen : QColor(Qt::black);
}

// Totals of a footer from its running sums: placed and sewn pairs, the sewn
// one red when its placed total is greater.
static void totals(TrackingReport& r, const QString& prefix, const QString& calcPrefix,
                   std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    // The quantities come from the running sums made in build(), not from the footer read, so this
    // part does not depend on the open query.
    for (const auto& [placed, sewn] : pairs) {
        const double a = r.component<ReportDBCalc>(calcPrefix + QLatin1String(placed))->Value();
        const double b = r.component<ReportDBCalc>(calcPrefix + QLatin1String(sewn))->Value();
        r.component<ReportLabel>(prefix + QStringLiteral("t_") + QLatin1String(placed))->Caption = QString::number(Round(a));
        ReportLabel* s = r.component<ReportLabel>(prefix + QStringLiteral("t_") + QLatin1String(sewn));
        s->Caption = QString::number(Round(b));
        // More sewn than placed stays black here, while sewnColor turns the same case green on the
        // detail lines.
        s->FontColor = a > b ? QColor(Qt::red) : QColor(Qt::black);
    }
}

// Flow totals and quantity differences from x1 … x4 of a footer read (empty when not read).
static void flowTotals(TrackingReport& r, const QString& prefix, ClientDataSet* q)
{
    // x3 and x4 are the placed and sewn flow totals, and x1 and x2 the quantities they are
    // subtracted from.
    const QVariant x1 = val(q, "x1"), x2 = val(q, "x2"), x3 = val(q, "x3"), x4 = val(q, "x4");
    auto whole = [](const QVariant& v) { return v.isNull() ? QString() : QString::number(Round(v.toDouble())); };
    r.component<ReportLabel>(prefix + QStringLiteral("t_tq1"))->Caption = whole(x3);
    ReportLabel* t2 = r.component<ReportLabel>(prefix + QStringLiteral("t_tq2"));
    t2->Caption = whole(x4);
    t2->FontColor = x3.toDouble() > x4.toDouble() ? QColor(Qt::red) : QColor(Qt::black);
    // The difference is taken first and rounded afterwards, the reverse of the detail line. With
    // fractions it can be one off the printed figures: 10.4 less 7.6 prints 3, though the two
    // round to 10 and 8. Either side being null leaves the cell blank.
    r.component<ReportLabel>(prefix + QStringLiteral("t_dq1"))->Caption =
        x1.isNull() || x3.isNull() ? QString() : QString::number(Round(x1.toDouble() - x3.toDouble()));
    r.component<ReportLabel>(prefix + QStringLiteral("t_dq2"))->Caption =
        x2.isNull() || x4.isNull() ? QString() : QString::number(Round(x2.toDouble() - x4.toDouble()));
}

void TrackingReport::ppGroupFooterBand2BeforePrint()
{
    ClientDataSet* q = reads_;
    // The seq is taken from the current row of rows_, so that row must still belong to the style
    // whose footer prints. The read uses reads_ to leave the position in rows_ alone.
    q->OpenWith(sah_sql::sql("trackingStyle"), {stamp, rows_->FieldByName(QStringLiteral("seq"))->AsInteger()});
    standardAverages(*this, QStringLiteral("sf_"), q);
    auto put = [&](const char* name, const char* f, const char* fmt, const char* empty) {
        component<ReportLabel>(QStringLiteral("sf_a_") + QLatin1String(name))->Caption = fmtOr(val(q, f), fmt, QLatin1String(empty));
    };
    // The x fields are numbered by query, not by column: wf is x15 here and x10 in the older style
    // read, while x10 here is the SAH of flow 2. Check the matching query before changing any of
    // these pairs.
    put("wf", "x15", "0.0", "0.0");
    put("fgsd1", "x5", kS, "0.0000");
    put("flb11", "x6", kS, "0.0000");
    put("flb31", "x7", kS, "0.0000");
    put("flb61", "x8", kS, "0.0000");
    put("feff1", "x9", "0.00", "0.00");
    // Flow 2 prints blanks for null and zero, so a style without a second version leaves its cells
    // empty, while flow 1 above shows 0.0000.
    put("fgsd2", "x10", kSb, "");
    put("flb12", "x11", kSb, "");
    put("flb32", "x12", kSb, "");
    put("flb62", "x13", kSb, "");
    put("feff2", "x14", kEb, "");
    totals(*this, QStringLiteral("sf_"), QStringLiteral("sfc_"), {{"qty1", "qty2"}, {"fqty11", "fqty12"}, {"fqty21", "fqty22"}});
    flowTotals(*this, QStringLiteral("sf_"), q);
    // reads_ is shared by the four footer handlers, so each one closes it after its last value has
    // been taken.
    q->Close();
}

void TrackingReport::ppGroupFooterBand3BeforePrint()
{
    ClientDataSet* q = reads_;
    // Bound to the run only. Just the standard columns get averages in this footer; the average
    // cells of wf and of the flows stay blank.
    q->OpenWith(sah_sql::sql("trackingRun"), {stamp});
    standardAverages(*this, QStringLiteral("rf_"), q);
    totals(*this, QStringLiteral("rf_"), QStringLiteral("rfc_"), {{"qty1", "qty2"}, {"fqty11", "fqty12"}, {"fqty21", "fqty22"}});
    flowTotals(*this, QStringLiteral("rf_"), q);
    q->Close();
}

void TrackingReport::ppGroupFooterBand5BeforePrint()
{
    ClientDataSet* q = reads_;
    q->OpenWith(sah_sql::sql("trackingOlderStyle"), {stamp, rows_->FieldByName(QStringLiteral("seq"))->AsInteger()});
    standardAverages(*this, QStringLiteral("of_"), q);
    auto put = [&](const char* name, const char* f, const char* fmt, const char* empty) {
        component<ReportLabel>(QStringLiteral("of_a_") + QLatin1String(name))->Caption = fmtOr(val(q, f), fmt, QLatin1String(empty));
    };
    // In this read x5 to x9 hold the third version, where the style footer of the main section
    // finds the last version under the same names.
    put("fgsd3", "x5", kSb, "");
    put("flb13", "x6", kSb, "");
    put("flb33", "x7", kSb, "");
    put("flb63", "x8", kSb, "");
    put("feff3", "x9", kEb, "");
    put("wf", "x10", "0.0", "0.0");
    totals(*this, QStringLiteral("of_"), QStringLiteral("ofc_"), {{"qty1", "qty2"}, {"fqty31", "fqty32"}, {"diff1", "diff2"}});
    q->Close();
}

void TrackingReport::ppGroupFooterBand4BeforePrint()
{
    ClientDataSet* q = reads_;
    q->OpenWith(sah_sql::sql("trackingOlderRun"), {stamp});
    standardAverages(*this, QStringLiteral("orf_"), q);
    // The "orfc_" sums reset with the run, so they cover all styles, unlike the "ofc_" sums used
    // in the style footer.
    totals(*this, QStringLiteral("orf_"), QStringLiteral("orfc_"), {{"qty1", "qty2"}, {"fqty31", "fqty32"}, {"diff1", "diff2"}});
    q->Close();
}

} // namespace sah
