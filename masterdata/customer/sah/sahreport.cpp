/*
 * Builds the printed SAH reports from column tables that describe a line once per layout. One
 * table drives the geometry, the headings, the bound fields and the computed labels, so details
 * and summaries line up. Building places and names the components; texts and colours that depend
 * on data are set later by before-print handlers, which find components by name and read the row
 * being printed. The style report borrows one auxiliary dataset for its lookups and closes it
 * after use, while the all-customers report filters two shared datasets by the factory being
 * printed.
 */
#include "masterdata/customer/sah/sahreport.h"

#include "masterdata/common/mdreport.h"
#include "masterdata/customer/Tfrmcustomer.h"
#include "masterdata/customer/customerrules.h"
#include "masterdata/customer/sah/sah_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

#include <QComboBox>
#include <cmath>

namespace sah {

// ---------------------------------------------------------------- inputs

QString Inputs::plant() const { return customer::plantOf(factory); }

// The test is on the plant that customer::plantOf derives, not on the factory text, so a factory
// that yields no plant also gives "All".
QString Inputs::tag() const
{
    const QString p = plant();
    return p.isEmpty() ? QStringLiteral("All") : p;
}

// Tests the factory text as chosen, unlike tag(), so the two can differ for the same inputs.
// setHeading prints this one.
QString Inputs::factoryOrAll() const { return factory.isEmpty() ? QStringLiteral("All") : factory; }

// An unset date is an invalid QDate, which is what remains when inputsOf finds the edit empty.
QDate Inputs::fromOrDefault() const { return from.isValid() ? from : QDate(2005, 1, 1); }

// The open end moves with the calendar: called in year Y it gives 31 December of Y + 1, so a value
// kept over New Year differs from a fresh one.
QDate Inputs::toOrDefault() const { return to.isValid() ? to : QDate(QDate::currentDate().year() + 1, 12, 31); }

// inputsOf accepts null, so a null form pointer gives default inputs rather than a crash.
Inputs profileInputs()
{
    return inputsOf(frmcustomer);
}

// Finds the controls by object name, nested ones included, so one reader serves different forms
// that use these names. A control that is absent or of another type leaves its input at the
// default; renaming one on a form would therefore drop that input without any message.
Inputs inputsOf(QWidget* f)
{
    Inputs in;
    if (!f)
        return in;
    if (auto* c = f->findChild<QComboBox*>(QStringLiteral("ComboBox1")))
        in.cust = c->currentText();
    if (auto* c = f->findChild<QComboBox*>(QStringLiteral("ComboBox6")))
        in.factory = c->currentText();
    // An empty edit is skipped as a whole, so date and text stay in step. The queries use the
    // date, the page header prints the text as the user sees it.
    if (auto* d = f->findChild<DateEdit*>(QStringLiteral("DateEdit1")); d && !d->isEmpty()) {
        in.from = d->Date();
        in.fromText = d->text();
    }
    if (auto* d = f->findChild<DateEdit*>(QStringLiteral("DateEdit2")); d && !d->isEmpty()) {
        in.to = d->Date();
        in.toText = d->text();
    }
    return in;
}

// ---------------------------------------------------------------- rules

static const QColor kGreen(0, 128, 0);

// Equal values give black, and so does NaN, where both tests are false. The rules below turn the
// direction round by swapping the arguments, so check the order of a and b before changing one of
// them.
static QColor threeWay(double a, double b)   // green when a > b, red when a < b
{
    if (a > b)
        return kGreen;
    if (a < b)
        return Qt::red;
    return Qt::black;
}

// A lower LB6 SAH is the good result: 0.42 against a sah1 of 0.50 is green, 0.55 is red.
QColor lb6Color(double sah1, double lb6shv) { return threeWay(sah1, lb6shv); }
// The efficiency is a percentage, so the limit is 100 and not 1; exactly 100 prints black.
QColor eff3Color(double eff3) { return threeWay(eff3, 100); }
// These two layouts have the computed lb4chg and pm labels, which colourFigures looks up only when
// this holds.
bool salesFigures(Layout layout) { return layout == Layout::Sales || layout == Layout::SalesSummary; }
// The sign reads the other way round in the sales layouts: a diff of -2 is green there and red in
// Production and Profile.
QColor diffColor(double diff, Layout layout) { return salesFigures(layout) ? threeWay(0, diff) : threeWay(diff, 0); }
QColor lb4ChangeColor(double lb4wf, double lb3wf) { return threeWay(lb3wf, lb4wf); }
// Green when sah3 lies below sah4, hence the swapped arguments.
QColor optPerfColor(double sah3, double sah4) { return threeWay(sah4, sah3); }

QString plusMinus(double eff2, double lb6shv, QColor* color)
{
    *color = threeWay(lb6shv, eff2);
    // The order of the two tests matters: with both values at zero the text is empty, not 0.00.
    // The second test keeps zero out of the division.
    if (eff2 <= 0)
        return QString();
    if (lb6shv <= 0)
        return QStringLiteral("0.00");
    return FormatFloat(QStringLiteral("0.00"), (eff2 - lb6shv) * 100 / lb6shv);
}

// Here qty is the quantity of the key size, sewn the quantity it is a share of and qty1 the placed
// order quantity of the line. With 30, 120 and 1000 the ratio is 25.00%. Profile prints the 30
// itself, while the other layouts scale the share to the order and print 30 / 120 * 1000 = 250.
KeySize keySize(const QVariant& qty, const QVariant& sewn, const QString& psize, const QString& pfit, double qty1,
                Layout layout)
{
    // The detail handler passes an invalid variant when its query returns no row. A quantity of 0
    // is a value like others and goes on below.
    if (qty.isNull() || !qty.isValid())
        return {QString(), QStringLiteral("0"), QStringLiteral("0.00%")};
    KeySize k;
    // The order follows the headings: "Cup / Sz" in Profile, "Sz / Cup" in the other layouts.
    k.size = layout == Layout::Profile ? pfit + psize : psize + pfit;
    const double q = qty.toDouble(), s = sewn.toDouble();
    if (layout == Layout::Profile)
        k.qty = QString::number(qty.toLongLong());
    // In Profile the quantity is already filled at this point; in the other layouts it stays empty
    // together with the ratio.
    if (s <= 0)
        return k;   // no ratio without a quantity to take it on
    k.ratio = FormatFloat(QStringLiteral("0.00"), q * 100 / s) + QLatin1Char('%');
    if (layout != Layout::Profile)
        k.qty = FormatFloat(QStringLiteral("#0"), double(Round(q / s * qty1)));
    return k;
}

// ---------------------------------------------------------------- layout

namespace {

// Display formats shared by the columns. An empty format has a second effect: placeColumns then
// takes a column with a field for text and does not right-align it.
const char kS4[] = "#,0.0000;-#,0.0000";
const char kE2[] = "#,0.00;-#,0.00";
const char kW1[] = "#,0.0";
const char kQ[] = "#,0";

// One column: the field (or a computed label when `field` is empty), the name
// of its component, the heading lines, the width, the display format, the
// captions of its block and of the area above the block, and for comparison
// columns the stage compared ("LB4" …).
struct Col {
    const char* field;
    // Handlers look components up by prefix plus this name, so it has to be unique within a
    // layout. It differs from the field where a field is printed twice or a handler expects
    // another name.
    const char* name;
    const char* heading;
    // A relative weight, scaled to the width of the band later.
    double w;
    const char* fmt;
    // Neighbours with the same caption are joined under one heading, so the columns of a block
    // have to stay next to each other.
    const char* block = "";
    const char* area = "";
    // When set, headings prints this stage with "vs" and a base label under it and ignores the
    // heading text.
    const char* cmp = "";
};

// Returns the shared table of a layout. The tables are local statics built on the first call in
// the order they stand, because Sales copies from Production and the all-customers table from
// Sales. Positions count: fields treats the first seven columns of the summaries' layouts as
// leading and key-size columns, and the averages row starts at index 9, so a column added near the
// front means changing those numbers too.
const std::vector<Col>& columns(Layout l)
{
    static const std::vector<Col> production = {
        {"cust", "cust", "Cust", 9, ""},
        {"lst2", "lst2", "Code", 6, ""},
        {"lst2d", "lst2d", "Brand / Style# / Name", 24, ""},
        {"flag6", "flag6", "Prod\nCat.", 8, ""},
        {"", "x502", "Sz /\nCup", 9, "", "", "Key size with highest size ratio %"},
        {"", "x503", "Key Sz\nQty", 9, "", "", "Key size with highest size ratio %"},
        {"", "x504", "Ratio", 9, "", "", "Key size with highest size ratio %"},
        {"qty1", "qty1", "Placed\nOrd Qty", 10, kQ},
        {"qty2", "qty2", "Sewn\nQty", 10, kQ},
        {"gsd", "gsd", "GSD SAH\n(Placed\nOrd Qty)", 10, kS4},
        {"bsiz", "bsiz", "GSD\n(Std Sz)", 8, ""},
        {"sah0", "sah0", "Line GSD\nSAH\n(W/Ave)", 10, kS4},
        {"lb3wf", "lb3wf", "L. WF\n(def.) (a)", 8, kW1, "GSD LB3", "SAH (Placed Ord Qty)"},
        {"lbu", "lbu", "LB %", 8, "#,0.00", "GSD LB3", "SAH (Placed Ord Qty)"},
        {"sah1", "sah1", "SAH", 10, kS4, "GSD LB3", "SAH (Placed Ord Qty)"},
        {"sah4", "sah4", "SAH\n(WFC)", 10, kS4, "Go live LB4", "SAH (Placed Ord Qty)"},
        {"lb4wf", "lb4wf", "L. WF\n(Actual)", 8, kW1, "Go live LB4", "SAH (Placed Ord Qty)"},
        {"lflag", "lflag", "PLC", 6, kW1, "Go live LB4", "SAH (Placed Ord Qty)"},
        {"lb4shv", "lb4shv", "SAH", 10, kS4, "Go live LB4", "SAH (Placed Ord Qty)"},
        {"sah2", "sah2", "SAH\n(WFC)", 10, kS4, "On-std LB5", "SAH (Sewn Qty)"},
        {"lb5wf", "lb5wf", "L. WF\n(Curr)", 8, kW1, "On-std LB5", "SAH (Sewn Qty)"},
        {"lb5shv", "lb5shv", "SAH", 10, kS4, "On-std LB5", "SAH (Sewn Qty)"},
        {"sah3", "sah3", "SAH\n(WFC)", 10, kS4, "Opt Perf LB6", "SAH (Sewn Qty)"},
        {"lb6wf", "lb6wf", "L. WF\n(Actual)\n(b)", 8, kW1, "Opt Perf LB6", "SAH (Sewn Qty)"},
        {"lb6shv", "lb6shv", "SAH", 10, kS4, "Opt Perf LB6", "SAH (Sewn Qty)"},
        {"eff4", "eff4", "", 9, kE2, "Related to SAH (L. WF change)", "Eff % Comparison", "LB4"},
        {"eff0", "eff0", "", 9, kE2, "Related to SAH (L. WF change)", "Eff % Comparison", "LB5"},
        {"eff1", "eff1", "", 9, kE2, "Related to SAH (L. WF change)", "Eff % Comparison", "LB6"},
        {"lb43", "lb43", "", 9, kE2, "Related to SAH", "Eff % Comparison", "LB4"},
        {"lb53", "lb53", "", 9, kE2, "Related to SAH", "Eff % Comparison", "LB5"},
        {"eff3", "eff3", "", 9, kE2, "Related to SAH", "Eff % Comparison", "LB6"},
        {"diff", "diff", "L. WF\nDiff\n(b-a)", 8, "#,0.0;-#,0.0"},
    };
    // Sales: the production columns up to LB3's SAH (workforce captions without
    // the point), then its own blocks.
    static const std::vector<Col> sales = [] {
        // The first 15 entries end with sah1, and index 12 is lb3wf. Adding or moving a column
        // among them in Production changes what Sales inherits and which heading is overwritten on
        // the next line.
        std::vector<Col> c(production.begin(), production.begin() + 15);
        c[12].heading = "L WF\n(def.) (a)";
        // sah0 is printed a second time here and is named bsah0 to keep the component names apart.
        // Of the entries without a field, colourFigures fills lb4chg and pm on the lines and the
        // footer handler fills them in the averages row, while pgsdna has a fixed text.
        const std::vector<Col> rest = {
            {"", "lb4chg", "L WFC\n(Actual)\n(-a)", 8, "", "Go live LB4", "SAH (Placed Ord Qty)"},
            {"lflag", "lflag", "PLC", 6, kW1, "Go live LB4", "SAH (Placed Ord Qty)"},
            {"lb4shv", "lb4shv", "SAH", 10, kS4, "Go live LB4", "SAH (Placed Ord Qty)"},
            {"lb5wf", "lb5wf", "L WF\n(Curr)", 8, kW1, "On-std LB5", "SAH (Sewn Qty)"},
            {"lb5shv", "lb5shv", "SAH", 10, kS4, "On-std LB5", "SAH (Sewn Qty)"},
            {"diff", "diff", "L WFC\n(Actual)\n(-a)", 8, "#,0.0;-#,0.0", "Opt Perf LB6", "SAH (Sewn Qty)"},
            {"lb6shv", "lb6shv", "SAH", 10, kS4, "Opt Perf LB6", "SAH (Sewn Qty)"},
            {"sah0", "bsah0", "Line GSD\nSAH", 10, kS4, "", "SAH (Benchmark)"},
            {"eff1", "eff1", "Proj Eff %\nLB6 vs\nLine GSD", 10, "#,0.00;-#,0.00;''", "", "SAH (Benchmark)"},
            {"eff2", "eff2", "Proj Opt\nPerf LB6\nSAH", 10, "#,0.0000;-#,0.0000;''", "", "SAH (Benchmark)"},
            {"", "pm", "+/- %", 9, "", "", "SAH (Benchmark)"},
            {"", "pgsdna", "Proj GSD\nSAH", 9, "", "", "SAH (Benchmark)"},
            {"lb43", "lb43", "", 9, kE2, "Related to SAH", "Eff % Comparison (based\non line gsd)", "LB4"},
            {"lb53", "lb53", "", 9, kE2, "Related to SAH", "Eff % Comparison (based\non line gsd)", "LB5"},
            {"eff3", "eff3", "", 9, kE2, "Related to SAH", "Eff % Comparison (based\non line gsd)", "LB6"},
        };
        c.insert(c.end(), rest.begin(), rest.end());
        return c;
    }();
    // The sah3 and diff columns are named s003 and d003 here. profileName derives the names used
    // in the summaries from these two.
    static const std::vector<Col> profile = {
        {"cust", "cust", "Cust  ", 9, ""},
        {"lst2", "lst2", "Code", 6, ""},
        {"lst2d", "lst2d", "Brand / Name / Style#", 24, ""},
        {"flag6", "flag6", "Prod  \nCat. ", 7, ""},
        {"", "x502", "Cup \n/ Sz  ", 8, "", "", "Key size with highest size ratio % "},
        {"", "x503", "Key Sz\nQty", 8, "", "", "Key size with highest size ratio % "},
        {"", "x504", "Ratio", 9, "", "", "Key size with highest size ratio % "},
        {"qty1", "qty1", "Placed \nOrd Qty ", 10, kQ},
        {"qty2", "qty2", "Sewn \nQty ", 9, kQ},
        {"sah0", "sah0", "GSD  \nSAH  \n(Placed\nOrd  \nQty)  ", 10, kS4},
        {"sah1", "sah1", "Line  \nGSD ", 10, kS4, "", "SAH (Sewn Qty)"},
        {"sah4", "sah4", "Go live  \nLB4  ", 10, kS4, "", "SAH (Sewn Qty)"},
        {"sah2", "sah2", "On-std  \nLB5  ", 10, kS4, "", "SAH (Sewn Qty)"},
        {"sah3", "s003", "Opt Perf  \nLB6  ", 10, kS4, "", "SAH (Sewn Qty)"},
        {"eff4", "eff4", "Go live\nvs Line\nGSD", 9, kE2, "Related to SAH (L. WF change)", "Eff % Comparison"},
        {"eff0", "eff0", "On-std\nvs Line\nGSD", 9, kE2, "Related to SAH (L. WF change)", "Eff % Comparison"},
        {"eff1", "eff1", "Opt Perf\nvs Line\nGSD", 9, kE2, "Related to SAH (L. WF change)", "Eff % Comparison"},
        {"eff2", "eff2", "Opt Perf\nvs\nOn-std", 9, kE2, "Related to SAH (L. WF change)", "Eff % Comparison"},
        {"eff3", "eff3", "Opt Perf\nvs Line\nGSD", 9, kE2, "* Related to line", "Eff % Comparison"},
        {"diff", "d003", "Diff", 8, kE2, "", "Eff % Comparison"},
    };
    // All customers: the sales columns without brand, style and key size.
    static const std::vector<Col> salesSummary = [] {
        // The filter works on component names, since the key-size labels have no field to test.
        // What is left starts with cust, flag6, qty1 and qty2, so index rules made for the other
        // layouts do not fit this table.
        std::vector<Col> c;
        for (const Col& x : sales)
            if (!QByteArray(x.name).startsWith("x50") && !QByteArray("lst2 lst2d bsiz").split(' ').contains(x.name))
                c.push_back(x);
        return c;
    }();
    switch (l) {
    case Layout::Production: return production;
    case Layout::Sales: return sales;
    case Layout::SalesSummary: return salesSummary;
    case Layout::Profile: break;
    }
    return profile;
}

// The summaries: dataset, component prefix, title, band name, which leading columns apply.
struct Summary {
    const char* prefix;
    const char* title;
    const char* band;      // detail band of the sub-report
    // brand lets lst2 and lst2d into the summary, category lets flag6 in; cust is printed in all
    // four.
    bool brand, category;
};
// The order is a contract with StyleReport::build: entry k goes with entry k of the footer and
// handler tables there, and with row k + 1 of the sales label names, row 0 being the page header.
// Reordering one list alone would print the data of one summary under the title of another.
const Summary kSummaries[] = {
    {"sc", "Summary by product category", "ppDetailBand12", false, true},
    {"sb", "Summary by product code / brand", "ppDetailBand10", true, true},
    {"sk", "Summary by product code", "ppDetailBand11", false, true},
    {"su", "Summary by customer", "ppDetailBand16", false, false},
};

// The "vs" and "LB3" labels the sales layout's callers name (Related to SAH:
// LB4, LB5, LB6), for the detail heading and the four summaries.
const char* const kSalesVs[5][3] = {{"ppLabel7", "ppLabel10", "ppLabel474"},
                                    {"ppLabel78", "ppLabel81", "ppLabel111"},
                                    {"ppLabel143", "ppLabel146", "ppLabel194"},
                                    {"ppLabel232", "ppLabel235", "ppLabel265"},
                                    {"ppLabel297", "ppLabel300", "ppLabel343"}};
// Runs parallel to kSalesVs: the same indexes name the base label under the "vs" label of the same
// column.
const char* const kSalesBase[5][3] = {{"ppLabel8", "ppLabel11", "ppLabel475"},
                                      {"ppLabel79", "ppLabel82", "ppLabel110"},
                                      {"ppLabel144", "ppLabel147", "ppLabel193"},
                                      {"ppLabel233", "ppLabel236", "ppLabel264"},
                                      {"ppLabel298", "ppLabel301", "ppLabel340"}};

// Profile summaries name the LB6 and difference texts of each dataset.
QString profileName(const Summary& s, const char* name)
{
    // An empty result tells fields to use prefix plus name. For the two special columns the third
    // character becomes the number of the summary: s003 turns into s013 for sc, s023 for sb, s033
    // for sk and s043 for su, and d003 likewise.
    const QString n = QLatin1String(name);
    if (n != QLatin1String("s003") && n != QLatin1String("d003"))
        return QString();
    const QString p = QLatin1String(s.prefix);
    const char* k = p == QLatin1String("sc") ? "1" : p == QLatin1String("sb") ? "2" : p == QLatin1String("sk") ? "3" : "4";
    return n.left(2) + QLatin1String(k) + QLatin1Char('3');
}

// The columns scaled to fill `width`; numbers and computed columns right-aligned.
BandColumns placeColumns(const std::vector<Col>& cols, double width)
{
    // The list keeps the order of the table, so position i in the geometry is the column i that
    // headings and fields ask for.
    std::vector<BandColumn> list;
    for (const Col& c : cols)
        list.push_back({QLatin1String(c.field), c.w, QLatin1String(c.fmt), *c.fmt || !*c.field});
    return BandColumns(std::move(list), width);
}

// The texts of a line: Arial 6, half a millimetre apart.
const ColumnLook kLineLook{0.3, 0, 6, false, true, 0.5};

// Column headings from `top`: area and block captions over their columns,
// the heading lines under them; comparison columns as "LBn" / "vs" / "LB3"
// with named "vs" and base labels. `group` picks the names of the sales layout.
void headings(ReportBand* b, double top, Layout layout, const BandColumns& g, const QString& prefix, int group)
{
    const std::vector<Col>& cols = columns(layout);
    const double rowH = 3.2;
    // cmpIndex numbers the comparison columns for the generated names; salesIndex walks the three
    // fixed names of a sales row and stops at the end of that row.
    int cmpIndex = 0, salesIndex = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        const Col& c = cols[i];
        const double w = g.width(i);
        // Area and block captions, once over each run of columns.
        for (int level = 0; level < 2; ++level) {
            const char* cap = level == 0 ? c.area : c.block;
            // A caption is printed at the first column of its run and skipped on the rest. In
            // Production "GSD LB3" starts at lb3wf and covers lbu and sah1 as well, weights 8 + 8
            // + 10 = 26, while the area caption above it runs on to lb4shv with a total weight of
            // 60.
            if (!*cap || (i > 0 && qstrcmp(level == 0 ? cols[i - 1].area : cols[i - 1].block, cap) == 0))
                continue;
            double span = 0;
            for (size_t j = i; j < cols.size() && qstrcmp(level == 0 ? cols[j].area : cols[j].block, cap) == 0; ++j)
                span += g.width(j);
            // The efficiency area gets a fixed ending instead of a column number, because
            // setLineGsdCaptions finds it by that ending.
            const bool eff = QByteArray(cap).startsWith("Eff %");
            const QString name = prefix + (level == 0 ? (eff ? QStringLiteral("effblk") : QStringLiteral("area%1").arg(i))
                                                      : QStringLiteral("block%1").arg(i));
            headingCell(b, name, QString::fromUtf8(cap), g.left(i), top + level * rowH * 2, span, 5.5, true);
        }
        const double y = top + 4 * rowH;
        if (*c.cmp) {
            QString vs = prefix + QStringLiteral("vs%1").arg(cmpIndex);
            QString base = prefix + QStringLiteral("b3%1").arg(cmpIndex);
            // A negative group, as the all-customers report passes, has no row in the name tables;
            // the test keeps it from being used as an index.
            if (layout == Layout::Sales && group >= 0 && salesIndex < 3) {
                vs = QLatin1String(kSalesVs[group][salesIndex]);
                base = QLatin1String(kSalesBase[group][salesIndex]);
                ++salesIndex;
            }
            ++cmpIndex;
            headingCell(b, prefix + QStringLiteral("h_") + QLatin1String(c.name), QLatin1String(c.cmp), g.left(i), y, w);
            // Every customer's summary compares with the line GSD only.
            const bool lineGsd = layout == Layout::SalesSummary;
            headingCell(b, vs, lineGsd ? QStringLiteral("vs Line") : QStringLiteral("vs"), g.left(i), y + rowH, w);
            headingCell(b, base, lineGsd ? QStringLiteral("GSD") : QStringLiteral("LB3"), g.left(i), y + 2 * rowH, w);
            continue;
        }
        // The page heading of lst2d has a fixed name. With a prefix it follows the general
        // pattern, which build relies on when it looks up the brand summary's heading to rename
        // it.
        const QString name = prefix.isEmpty() && QLatin1String(c.field) == QLatin1String("lst2d")
                                 ? QStringLiteral("ppLabel185")
                                 : prefix + QStringLiteral("h_") + QLatin1String(c.name);
        headingCell(b, name, QString::fromUtf8(c.heading), g.left(i), y, w);
    }
}

// The fields of a line; computed columns as empty labels.
// `keep`: the columns a line has (all when not given).
void fields(ReportBand* b, Layout layout, const BandColumns& g, const QString& prefix, const Summary* s,
            ReportPipeline* pipeline, const std::function<bool(const Col&)>& keep = {})
{
    // A column keeps its index from the full table even when others are skipped, so printed
    // columns stay under their headings and a gap remains where one is left out.
    const std::vector<Col>& cols = columns(layout);
    for (size_t i = 0; i < cols.size(); ++i) {
        const Col& c = cols[i];
        if (keep && !keep(c))
            continue;
        const QString field = QLatin1String(c.field);
        if (s) {
            // Summaries: the measure columns, led by the customer, the brand and the category as they apply.
            const bool lead = field == QLatin1String("cust") || (s->brand && (field == QLatin1String("lst2") || field == QLatin1String("lst2d")))
                              || (s->category && field == QLatin1String("flag6"));
            const bool keyCol = field.isEmpty() && QByteArray(c.name).startsWith("x50");
            // Below index 7 only the lead columns pass. Computed columns further right, such as
            // pm, are kept because the colouring handlers look them up.
            if (keyCol || (i < 7 && !lead))
                continue;
        }
        QString name = prefix + QLatin1String(c.name);
        // Without this the names would be sc_s003 and the like, and colourLine would not find the
        // components.
        if (layout == Layout::Profile && s) {
            const QString special = profileName(*s, c.name);
            if (!special.isEmpty())
                name = special;
        }
        ReportComponent* t = g.addText(b, i, name, kLineLook, pipeline);
        // The cast relies on pgsdna having no field, for which addText makes a label. Giving the
        // column a field would make the cast invalid.
        if (QLatin1String(c.name) == QLatin1String("pgsdna"))
            static_cast<ReportLabel*>(t)->Caption = QStringLiteral("n.a. ");
    }
}

DataPipeline* pipelineOf(QObject* owner, const QString& name, ClientDataSet* ds)
{
    auto* p = new DataPipeline(owner, name);
    p->setDataSet(ds);
    return p;
}

double num(ClientDataSet* ds, const char* f)
{
    return ds->FieldByName(QLatin1String(f))->AsFloat();
}

const QStringList& notes(Layout layout)
{
    static const QStringList common = {
        QStringLiteral("Notes :-"),
        QStringLiteral("1. Line opt perf efficiency is based on the sewn qty (0 means nothing sewn yet)."),
        QStringLiteral("2. Line efficiency relates to the line, not to the workforce; opt perf is the weighted average "
                       "of the current opt perf efficiency in the GAI records, as far as GAI data exists."),
        QStringLiteral("3. GSD's SAH  is solely based on accumulated TMU of @operation."),
        QStringLiteral("4. GSD LB3 is with the consideration of LB (LB is handled by IE team with a written program)"),
        QStringLiteral("5. Go live LB4 is same as abv plus the phase of learning curve, with the related QN ready to start."),
        QStringLiteral("6. On-std LB5 is same as abv, with the related QN active but not yet fully completed."),
        QStringLiteral("7. Opt Perf LB6 is same as abv but the QN is completed."),
        QStringLiteral("8. Figures by project apply to customer LVMS only."),
    };
    // The common notes are copied and extended, so an edit to notes 1 to 8 shows in both lists.
    static const QStringList sales = [] {
        QStringList l = common;
        l << QStringLiteral("9. Tip on the field SAH (Agreed/Paid by Cust):")
          << QStringLiteral("9.1 How to calculate Proj Line GSD SAH?")
          << QStringLiteral("- Line GSD SAH ÷ Proj Eff% LB6 vs Line GSD")
          << QStringLiteral("9.2 How to calculate Proj GSD SAH?")
          << QStringLiteral("- [(GSD SAH - Line GSD SAH) x 100%] + [ Proj Line GSD SAH]")
          << QStringLiteral("- The abv 100% is the Default Efficiency on Ws GSD SAH")
          << QStringLiteral("9.3 The abv calculation is based on style line, and figure in summary is not applicable.");
        return l;
    }();
    return layout == Layout::Sales ? sales : common;
}

} // namespace

// ---------------------------------------------------------------- report

ReportLabel* headingCell(ReportBand* b, const QString& name, const QString& caption, double x, double y, double w,
                         double pt, bool bold, TextAlign a)
{
    ReportLabel* l = mdr::label(b, name, caption, x, y, w, pt, bold, a);
    // With AutoSize off the label keeps the width of its column and does not grow into its
    // neighbour.
    l->AutoSize = false;
    l->WordWrap = true;
    // The height counts explicit line breaks alone: at 6 points with two breaks it is (6 * 0.5 +
    // 1) * 3 = 12. Text that wraps by itself gets no extra room, so long headings need their
    // breaks written out.
    l->Height = (pt * 0.5 + 1) * (1 + caption.count(QLatin1Char('\n')));
    return l;
}

// The lines and the four summaries come from the form by query name, aux and sku from the caller.
// aux must be a dataset of its own, because the handlers reopen it while the lines are being
// printed.
StyleData styleDatasets(QObject* form, ClientDataSet* aux, ClientDataSet* sku)
{
    StyleData d;
    d.lines = FormKit::dataSet(form, "Query7");
    d.sku = sku;
    d.byBrand = FormKit::dataSet(form, "Query11");
    d.byCode = FormKit::dataSet(form, "Query12");
    d.byCat = FormKit::dataSet(form, "Query13");
    d.byCust = FormKit::dataSet(form, "Query14");
    d.aux = aux;
    return d;
}

// Adds the SKU table as a sub-report at the given height of the band and returns it, so that the
// caller can tie further components to its position. The label for single or dual starts empty;
// beforeDetail has to look it up under the same name as dualLabel. The other names are fixed, so a
// second call on the same report would duplicate them.
ReportSubReport* skuSummary(ReportBand* band, double top, ClientDataSet* sku, const QString& detailName,
                            const QString& dualLabel, std::function<void()> beforeDetail)
{
    Report* r = band->OwnerReport();
    auto* sub = band->add<ReportSubReport>(QStringLiteral("ppSubReport_sku"), 0, top, r->contentWidth(), 6);
    Report* sr = sub->SubReport();
    ReportPipeline* p = pipelineOf(r, QStringLiteral("ppDBPipeline_sku"), sku);
    sr->setPipeline(p);
    ReportBand* tb = sr->Title();
    tb->Height = 17;
    mdr::label(tb, QStringLiteral("ppLabel200"), QStringLiteral("SKU Summary : -  "), 0, 1, 80, 7, true);
    headingCell(tb, QStringLiteral("ppLabel201"), QStringLiteral("Product Category  "), 0, 6, 50, 6, true, TextAlign::Left);
    headingCell(tb, QStringLiteral("ppLabel202"), QStringLiteral("Range-SO Sz/Clr dependent (From Min to Max)"), 50, 6, 60, 6, true);
    headingCell(tb, QStringLiteral("ppLabel203"), QStringLiteral("Weighted Average - SO Sz/Clr dependent"), 110, 6, 60, 6, true);
    headingCell(tb, dualLabel + QLatin1Char('h'), QStringLiteral("Single\n/ dual\nsize"), 170, 6, 16, 6, true);
    const char* counts[] = {"Nr. of Sz", "Nr. of Clr", "Nr. of SKU"};
    // Gives ppLabel210 to ppLabel212 from x = 50 and ppLabel220 to ppLabel222 from x = 110, 20
    // apart, matching the positions of sz1, clr1, sku1 and sz, clr, sku in the detail table below.
    for (int i = 0; i < 3; ++i) {
        headingCell(tb, QStringLiteral("ppLabel21%1").arg(i), QLatin1String(counts[i]), 50 + 20 * i, 11, 20, 6);
        headingCell(tb, QStringLiteral("ppLabel22%1").arg(i), QLatin1String(counts[i]), 110 + 20 * i, 11, 20, 6);
    }
    ReportBand* sd = sr->Detail();
    sd->setObjectName(detailName);
    sd->Height = 3.8;
    const struct { const char* f; double x, w; const char* fmt; } skuCols[] = {
        {"flag", 0, 12, ""}, {"dflag", 12, 38, ""}, {"sz1", 50, 20, ""}, {"clr1", 70, 20, ""}, {"sku1", 90, 20, ""},
        {"sz", 110, 20, "#,0.00"}, {"clr", 130, 20, "#,0.00"}, {"sku", 150, 20, "#,0.00"}};
    // From x = 50 on the columns are right-aligned even without a format, which covers the range
    // texts. The fields are tied to the SKU pipeline one by one.
    for (const auto& c : skuCols)
        mdr::text(sd, QStringLiteral("sku_") + QLatin1String(c.f), QLatin1String(c.f), c.x, 0.3, c.w - 1,
                  QLatin1String(c.fmt), *c.fmt || c.x >= 50 ? TextAlign::Right : TextAlign::Left, 6.5)
            ->DataPipeline = p;
    mdr::label(sd, dualLabel, QString(), 170, 0.3, 16, 6.5, false, TextAlign::Center);
    sd->BeforePrint = std::move(beforeDetail);
    return sub;
}

// The report object has to exist before build() fills it. inputs and mode are kept as callbacks
// and asked while printing, so a report built once follows later changes on the form. Either may
// be empty; the handlers check before calling.
StyleReport::StyleReport(QObject* owner, Layout layout, const StyleData& data, std::function<Inputs()> inputs,
                         std::function<QString()> mode)
    : BuiltReport(owner), layout_(layout), data_(data), inputs_(std::move(inputs)), mode_(std::move(mode))
{
    report_ = mdr::lineReport(owner, QStringLiteral("ppReport6"),
                              layout == Layout::Profile ? QPageLayout::Portrait : QPageLayout::Landscape,
                              PassSetting::TwoPass, nullptr);
    build();
}

// Lays the report out once and reads no row. The geometry g is worked out a single time and shared
// by the page header, the detail, the averages and the summaries, which keeps their columns
// aligned.
void StyleReport::build()
{
    Report* r = report_;
    r->setPipeline(pipelineOf(r, QStringLiteral("ppDBPipeline2"), data_.lines));
    const double width = r->contentWidth();
    const BandColumns g = placeColumns(columns(layout_), width);

    // Page header: titles, run and column headings.
    ReportBand* h = r->Header();
    h->Height = 50;
    const QString title = layout_ == Layout::Production ? QStringLiteral("Customer Profile for Production people - SAH")
                          : layout_ == Layout::Sales     ? QStringLiteral("Customer Profile for Sales people - SAH")
                                                         : QStringLiteral("Customer Profile - SAH");
    mdr::label(h, QStringLiteral("ppLabel170"), title, 0, 0, 120, 11, true);
    mdr::label(h, QStringLiteral("ppLabel171"), QStringLiteral("(Weighted average)"), 0, 5.5, 40, 8);
    // This label and cust001, dt001, dt002 and fty001 start empty; setHeading fills them before a
    // print.
    mdr::label(h, QStringLiteral("ppLabel180"), QString(), 40, 5.5, 110, 8, true);
    mdr::printedAndPage(h, width, 0, QStringLiteral("Printed On"), QStringLiteral("Page"));
    mdr::label(h, QStringLiteral("ppLabel175"), QStringLiteral("Version   3.1.1"), width - 60, 10, 60, 8);
    mdr::label(h, QStringLiteral("ppLabel176"), QStringLiteral("Customer "), 0, 11, 18, 8);
    mdr::label(h, QStringLiteral("cust001"), QString(), 18, 11, 30, 8, true);
    mdr::label(h, QStringLiteral("ppLabel177"), QStringLiteral("Delivery Date from "), 50, 11, 30, 8);
    mdr::label(h, QStringLiteral("dt001"), QString(), 80, 11, 22, 8, true);
    mdr::label(h, QStringLiteral("ppLabel178"), QStringLiteral("To"), 103, 11, 6, 8);
    mdr::label(h, QStringLiteral("dt002"), QString(), 110, 11, 22, 8, true);
    mdr::label(h, QStringLiteral("ppLabel179"), QStringLiteral("Factory "), 135, 11, 14, 8);
    mdr::label(h, QStringLiteral("fty001"), QString(), 149, 11, 20, 8, true);
    headings(h, 17, layout_, g, QString(), 0);

    // Groups, outermost first: the four customer summaries, then type, brand, category.
    ReportGroup* gCust = r->addGroup(QStringLiteral("ppGroup28"), QStringLiteral("cust"));
    // Four groups break on the same field because each one supplies a footer for one summary.
    // Footers close from the innermost outwards, so after a customer's lines come the totals with
    // the category summary, then the brand, code and customer summaries.
    ReportGroup* gCode = r->addGroup(QStringLiteral("ppGroup21"), QStringLiteral("cust"));
    ReportGroup* gBrand = r->addGroup(QStringLiteral("ppGroup22"), QStringLiteral("cust"));
    ReportGroup* gTotal = r->addGroup(QStringLiteral("ppGroup23"), QStringLiteral("cust"));
    // With both bands at height 0 a change in these fields takes no room on the page.
    for (const char* f : {"ptyp", "lst2", "flag6"}) {
        ReportGroup* x = r->addGroup(QStringLiteral("ppGroup_") + QLatin1String(f), QLatin1String(f));
        x->Header()->Height = 0;
        x->Footer()->Height = 0;
    }
    for (ReportGroup* x : {gCust, gCode, gBrand, gTotal})
        x->Header()->Height = 0;
    gCust->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand28"));
    gCode->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand21"));
    gBrand->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand22"));
    gTotal->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand23"));

    // Style line.
    ReportBand* d = r->Detail();
    d->setObjectName(QStringLiteral("ppDetailBand6"));
    d->Height = 3.6;
    fields(d, layout_, g, QString(), nullptr, nullptr);
    d->BeforePrint = [this] { ppDetailBand6BeforePrint(); };

    // Total and weighted averages.
    ReportBand* t = gTotal->Footer();
    // Profile needs room for the totals row only; the other layouts have a second row at 4.5 for
    // the weighted averages. The category summary is placed under this height.
    t->Height = layout_ == Layout::Profile ? 5 : 9;
    const std::vector<Col>& cols = columns(layout_);
    // An unknown name gives -1, which must not reach g.left(). The two names asked for below exist
    // in every layout.
    auto xOf = [&](const char* name) {
        for (size_t i = 0; i < cols.size(); ++i)
            if (qstrcmp(cols[i].name, name) == 0)
                return int(i);
        return -1;
    };
    mdr::label(t, QStringLiteral("ppLabel190"), QStringLiteral("Total: - "), 0, 0.5, 30, 6, true);
    for (const char* f : {"qty1", "qty2"}) {
        const int i = xOf(f);
        auto* c = t->add<ReportDBCalc>(QStringLiteral("tot_") + QLatin1String(f), g.left(i), 0.5, g.width(i) - 0.5, 3);
        c->DataField = QLatin1String(f);
        c->DisplayFormat = QLatin1String(kQ);
        // gTotal breaks on cust, so the sums start again with each customer.
        c->ResetGroup = gTotal;
        c->Alignment = TextAlign::Right;
        c->Font = QFont(QStringLiteral("Arial"));
        c->Font.setPointSizeF(6);
        c->Font.setBold(true);
    }
    if (layout_ != Layout::Profile) {
        mdr::label(t, QStringLiteral("ppLabel191"), QStringLiteral("W/Ave: - "), 0, 4.5, 30, 6, true);
        // Index 9 is the first column after qty2 in Production and Sales. The footer handler
        // starts at the same index and looks up these w_ names, so the two loops have to change
        // together.
        for (size_t i = 9; i < cols.size(); ++i) {
            ReportLabel* l = mdr::label(t, QStringLiteral("w_") + QLatin1String(cols[i].name), QString(), g.left(i), 4.5,
                                        g.width(i) - 0.5, 6, true, TextAlign::Right);
            l->AutoSize = false;
        }
        t->BeforePrint = [this] { ppGroupFooterBand23BeforePrint(); };
    }

    // The four summaries, each a sub-report in its group footer.
    const std::pair<ReportGroup*, ClientDataSet*> where[] = {
        {gTotal, data_.byCat}, {gBrand, data_.byBrand}, {gCode, data_.byCode}, {gCust, data_.byCust}};
    for (int k = 0; k < 4; ++k) {
        const Summary& s = kSummaries[k];
        ReportBand* fb = where[k].first->Footer();
        // The present height of the footer becomes the top of the sub-report, and the band then
        // grows by 8 to hold it. In the total footer that is 9, or 5 in Profile, just under the
        // rows placed above.
        const double top = fb->Height;
        fb->Height = top + 8;
        auto* sub = fb->add<ReportSubReport>(QStringLiteral("ppSubReport_") + QLatin1String(s.prefix), 0, top, width, 6);
        Report* sr = sub->SubReport();
        sr->setObjectName(QStringLiteral("ppReport_") + QLatin1String(s.prefix));
        ReportPipeline* p = pipelineOf(r, QStringLiteral("ppDBPipeline_") + QLatin1String(s.prefix), where[k].second);
        sr->setPipeline(p);
        ReportBand* tb = sr->Title();
        tb->Height = 38;
        if (k == 1)
            tb->setObjectName(QStringLiteral("ppTitleBand3"));
        const QString prefix = QLatin1String(s.prefix) + QLatin1Char('_');
        const QString caption = QLatin1String(s.title)
                                + (layout_ == Layout::Profile ? QStringLiteral(" : -  ")
                                                              : QStringLiteral(" (those figure related to SAH is weighted average) : -  "));
        mdr::label(tb, prefix + QStringLiteral("title"), caption, 0, 1, width, 7, true);
        headings(tb, 5.5, layout_, g, prefix, k + 1);
        if (k == 1 && layout_ == Layout::Profile) {
            // The brand summary's "Name" heading follows the report mode.
            component<ReportLabel>(prefix + QStringLiteral("h_lst2d"))->setObjectName(QStringLiteral("ppLabel361"));
            // The handler looks the heading up by its new name, so the rename has to follow
            // headings(), which creates the label, and precede the first print.
            tb->BeforePrint = [this] { ppTitleBand3BeforePrint(); };
        }
        ReportBand* sd = sr->Detail();
        sd->setObjectName(QLatin1String(s.band));
        sd->Height = 3.6;
        fields(sd, layout_, g, prefix, &s, p);
        // Stands in the order of kSummaries. The lambda below takes a copy of the member pointer,
        // since k no longer exists when the band prints.
        static constexpr void (StyleReport::*kLineHandlers[4])() = {
            &StyleReport::ppDetailBand12BeforePrint, &StyleReport::ppDetailBand10BeforePrint,
            &StyleReport::ppDetailBand11BeforePrint, &StyleReport::ppDetailBand16BeforePrint};
        sd->BeforePrint = [this, h = kLineHandlers[k]] { (this->*h)(); };
    }

    // SKU summary and notes.
    ReportBand* sum = r->Summary();
    sum->Height = 12;
    ReportSubReport* sub = skuSummary(sum, 1, data_.sku, QStringLiteral("ppDetailBand9"), QStringLiteral("sz002"),
                                      [this] { ppDetailBand9BeforePrint(); });
    // The top of 8 is only a starting point: tied to the sub-report, the memo moves down as SKU
    // lines make that one taller.
    auto* memo = sum->add<ReportMemo>(QStringLiteral("ppMemo6"), 0, 8, width, 4);
    memo->Lines = notes(layout_);
    memo->Stretch = true;
    memo->ShiftRelativeTo = sub;
    memo->Font = QFont(QStringLiteral("Arial"));
    memo->Font.setPointSizeF(6.5);
}

// Turns the comparison headings from "vs LB3" into "vs Line GSD" on a built report. Most labels
// are matched by caption, which reaches them in the page header and the summaries whatever number
// they have. A second call changes nothing more, but nothing here restores the old captions
// either.
void StyleReport::setLineGsdCaptions()
{
    const bool production = layout_ == Layout::Production;
    for (ReportLabel* l : report_->findChildren<ReportLabel*>()) {
        const QString n = l->objectName();
        if (production && n.endsWith(QLatin1String("effblk")))
            l->Caption = QStringLiteral("Eff% Comparison (based on Line GSD)");
        else if (l->Caption == QLatin1String("vs"))
            l->Caption = QStringLiteral("vs Line");
        else if (l->Caption == QLatin1String("LB3") && !n.startsWith(QLatin1String("block")))
            l->Caption = QStringLiteral("GSD");
    }
}

// The colour rules of a production or sales line (and the texts of its
// computed sales columns), on the row `ds` stands on.
static void colourFigures(const BuiltReport& r, Layout layout, ClientDataSet* ds, const QString& prefix)
{
    // The field reads below need a current row. Without one nothing is reset, and the components
    // keep their last texts and colours.
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    // The prefix must be the one given to fields() for the band that prints this dataset, or the
    // lookup asks for a component of another band.
    auto text = [&](const char* name) { return r.component<ReportDBText>(prefix + QLatin1String(name)); };
    text("lb6shv")->FontColor = lb6Color(num(ds, "sah1"), num(ds, "lb6shv"));
    text("eff3")->FontColor = eff3Color(num(ds, "eff3"));
    text("diff")->FontColor = diffColor(num(ds, "diff"), layout);
    if (salesFigures(layout)) {
        const double lb4wf = num(ds, "lb4wf"), lb3wf = num(ds, "lb3wf");
        ReportLabel* chg = r.component<ReportLabel>(prefix + QStringLiteral("lb4chg"));
        // The change is LB4 minus LB3: 28.0 against 30.0 prints -2.0, in green.
        chg->Caption = FormatFloat(QStringLiteral("0.0"), lb4wf - lb3wf);
        chg->FontColor = lb4ChangeColor(lb4wf, lb3wf);
        QColor c;
        ReportLabel* pm = r.component<ReportLabel>(prefix + QStringLiteral("pm"));
        pm->Caption = plusMinus(num(ds, "eff2"), num(ds, "lb6shv"), &c);
        pm->FontColor = c;
    }
}

// Production and sales lines share colourFigures. Profile colours two texts by its own rules: sah3
// against sah4, and diff by its sign.
void StyleReport::colourLine(ClientDataSet* ds, const QString& prefix)
{
    if (layout_ != Layout::Profile) {
        colourFigures(*this, layout_, ds, prefix);
        return;
    }
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    // The empty prefix of the detail line matches no summary and keeps these base names, while sb_
    // for example leads to s023 and d023.
    QString s3 = QStringLiteral("s003"), d3 = QStringLiteral("d003");
    for (const Summary& s : kSummaries)
        if (prefix == QLatin1String(s.prefix) + QLatin1Char('_')) {
            s3 = profileName(s, "s003");
            d3 = profileName(s, "d003");
        }
    component<ReportDBText>(s3)->FontColor = optPerfColor(num(ds, "sah3"), num(ds, "sah4"));
    component<ReportDBText>(d3)->FontColor = diffColor(num(ds, "diff"), layout_);
}

// Finds the key size of a style line with a query of its own, fills the three labels and then
// colours the line. The query runs each time the band prints, so its cost grows with the number of
// lines.
void StyleReport::ppDetailBand6BeforePrint()
{
    ClientDataSet* ds = data_.lines;
    const Inputs in = inputs_ ? inputs_() : Inputs();
    // Decides whether the style takes part in the lookup. Profile goes by the report mode and
    // treats a missing callback as by style; the other layouts go by the row and leave the style
    // out when pstl52 is empty.
    const bool byStyle = layout_ == Layout::Profile ? (mode_ ? mode_() != QLatin1String("0") : true)
                                                    : !ds->FieldByName(QStringLiteral("pstl52"))->AsString().isEmpty();
    QVariantList args{in.from, in.to, in.plant(), in.cust, ds->FieldByName(QStringLiteral("lst2"))->AsString(),
                      ds->FieldByName(QStringLiteral("flag6"))->AsString()};
    // The arguments are positional, and the style may be added only when keySizeStyle is opened
    // below; both places test byStyle so that list and query agree.
    if (byStyle)
        args << ds->FieldByName(QStringLiteral("pstl52"))->AsString();
    ClientDataSet* q = data_.aux;
    q->OpenWith(byStyle ? sah_sql::sql("keySizeStyle") : sah_sql::sql("keySize"), args);
    // Without a row no field is read, and the invalid variants make keySize return an empty size,
    // 0 and 0.00%.
    const bool found = !q->IsEmpty();
    const KeySize k = keySize(found ? q->FieldByName(QStringLiteral("qty"))->Value() : QVariant(),
                              found ? q->FieldByName(QStringLiteral("sewn"))->Value() : QVariant(),
                              found ? q->FieldByName(QStringLiteral("psize"))->AsString() : QString(),
                              found ? q->FieldByName(QStringLiteral("pfit"))->AsString() : QString(),
                              num(ds, "qty1"), layout_);
    // keySize has turned the values into texts by now, so the shared dataset can be closed for the
    // next handler.
    q->Close();
    component<ReportLabel>(QStringLiteral("x502"))->Caption = k.size;
    component<ReportLabel>(QStringLiteral("x503"))->Caption = k.qty;
    component<ReportLabel>(QStringLiteral("x504"))->Caption = k.ratio;
    colourLine(ds, QString());
}

// Each of these four pairs a summary's dataset with its name prefix. The pairs must agree with
// kSummaries and the footer table in build.
void StyleReport::ppDetailBand10BeforePrint() { colourLine(data_.byBrand, QStringLiteral("sb_")); }
void StyleReport::ppDetailBand11BeforePrint() { colourLine(data_.byCode, QStringLiteral("sk_")); }
void StyleReport::ppDetailBand12BeforePrint() { colourLine(data_.byCat, QStringLiteral("sc_")); }
void StyleReport::ppDetailBand16BeforePrint() { colourLine(data_.byCust, QStringLiteral("su_")); }

// Fills the averages row of a customer from one result row whose fields are x and a number. The w_
// labels it writes to are not made for Profile, hence the early return.
void StyleReport::ppGroupFooterBand23BeforePrint()
{
    if (layout_ == Layout::Profile)
        return;
    const std::vector<Col>& cols = columns(layout_);
    // The labels are reused from footer to footer and put leaves them alone on a null value, so
    // figures of the previous customer would remain if they were not cleared first.
    for (size_t i = 9; i < cols.size(); ++i) {
        ReportLabel* l = component<ReportLabel>(QStringLiteral("w_") + QLatin1String(cols[i].name));
        l->Caption.clear();
        l->FontColor = Qt::black;
    }
    const bool sales = layout_ == Layout::Sales;
    if (sales)
        component<ReportLabel>(QStringLiteral("w_pgsdna"))->Caption = QStringLiteral("n.a. ");
    ClientDataSet* q = data_.aux;
    q->OpenWith(sales ? sah_sql::sql("salesWave") : sah_sql::sql("wave"));
    auto value = [&](int n) { return q->FieldByName(QStringLiteral("x%1").arg(n))->Value(); };
    // Tells whether a value was printed, which decides below whether some of the colours are set.
    // It reads the open dataset, so the Close() has to stay behind the last use of put and value.
    auto put = [&](const char* name, int n, const char* fmt) {
        const QVariant v = value(n);
        if (!v.isNull())
            component<ReportLabel>(QStringLiteral("w_") + QLatin1String(name))->Caption = FormatFloat(QLatin1String(fmt), v.toDouble());
        return !v.isNull();
    };
    put("gsd", 24, "#0.0000");
    put("lb3wf", 2, "#0.0");
    put("lbu", 3, "#0.00");
    put("sah1", 4, "#0.0000");
    put("lflag", 7, "#0.0");
    put("lb4shv", 8, "#0.0000");
    put("lb5wf", 10, "#0.0");
    put("lb5shv", 11, "#0.0000");
    put("lb6shv", 14, "#0.0000");
    // The field number is picked by letters of the name: eff3 starts with e and takes x22, lb43
    // has a 4 in third place and takes x20, lb53 takes x21.
    for (const char* f : {"lb43", "lb53", "eff3"})
        put(f, f[0] == 'e' ? 22 : f[2] == '4' ? 20 : 21, "#0.00");
    const bool diffShown = put("diff", 23, "#0.0");
    if (sales) {
        put("sah0", 1, "0.0000");
        put("bsah0", 1, "#0.0000");
        // In Sales x6 goes into the change column, whereas the other branch prints the same number
        // as lb4wf.
        const bool chg = put("lb4chg", 6, "#0.0");
        put("eff1", 18, "#0.00;-#0.00;''");
        put("eff2", 15, "#0.0000;-#0.0000;''");
        const double x14 = value(14).toDouble(), x15 = value(15).toDouble();
        ReportLabel* pm = component<ReportLabel>(QStringLiteral("w_pm"));
        // The same formula as in plusMinus: x14 0.50 and x15 0.60 give 0.10 * 100 / 0.50 = 20.00,
        // in red because x15 is the larger. Without a positive x14 there is no divisor and the
        // text is empty.
        pm->Caption = x14 > 0 ? FormatFloat(QStringLiteral("0.00"), (x15 - x14) * 100 / x14) : QString();
        pm->FontColor = threeWay(x14, x15);
        if (chg)
            component<ReportLabel>(QStringLiteral("w_lb4chg"))->FontColor = diffColor(value(6).toDouble(), layout_);
    } else {
        put("sah0", 1, "0.0000");
        put("sah4", 5, "#0.0000");
        put("sah2", 9, "#0.0000");
        put("sah3", 12, "#0.0000");
        put("lb4wf", 6, "#0.0");
        put("lb6wf", 13, "#0.0");
        put("eff4", 16, "#0.00");
        put("eff0", 17, "#0.00");
        put("eff1", 18, "#0.00");
    }
    component<ReportLabel>(QStringLiteral("w_lb6shv"))->FontColor = lb6Color(value(4).toDouble(), value(14).toDouble());
    component<ReportLabel>(QStringLiteral("w_eff3"))->FontColor = eff3Color(value(22).toDouble());
    if (diffShown)
        component<ReportLabel>(QStringLiteral("w_diff"))->FontColor = diffColor(value(23).toDouble(), layout_);
    q->Close();
}

// ---------------------------------------------------------------- all customers

SalesSummaryReport::SalesSummaryReport(QObject* owner, ClientDataSet* lines, ClientDataSet* byCode,
                                       ClientDataSet* total)
    : BuiltReport(owner), lines_(lines), byCode_(byCode), total_(total)
{
    // The three datasets are kept as plain pointers and used again by each run, so they have to
    // outlive the report.
    report_ = mdr::lineReport(owner, QStringLiteral("ppReport9"), QPageLayout::Landscape, PassSetting::TwoPass, nullptr);
    build();
}

// The main report walks the lines grouped by factory. The factory's footer holds a sub-report over
// the product-code rows, and the summary band of that sub-report prints the factory's total. The
// code and total datasets can hold several factories, so the group header handler has to filter
// them before the footer prints.
void SalesSummaryReport::build()
{
    const Layout layout = Layout::SalesSummary;
    Report* r = report_;
    r->setPipeline(pipelineOf(r, QStringLiteral("ppDBPipeline5"), lines_));
    const double width = r->contentWidth();
    const std::vector<Col>& cols = columns(layout);
    const BandColumns g = placeColumns(cols, width);

    ReportBand* h = r->Header();
    h->Height = 16;
    mdr::label(h, QStringLiteral("ppLabel500"), QStringLiteral("Customer Profile for Sales people - SAH"), 0, 0, 120, 11, true);
    mdr::label(h, QStringLiteral("ppLabel501"), QStringLiteral("(Weighted average)"), 0, 5.5, 40, 8);
    mdr::label(h, QStringLiteral("ppLabel502"), QStringLiteral(" / Summary by Product Code & Customer independent"), 40,
               5.5, 110, 8, true);
    mdr::label(h, QStringLiteral("ppLabel503"), QStringLiteral("(Assembly Line)"), 0, 10, 40, 8);
    mdr::printedAndPage(h, width, 0, QStringLiteral("Printed On"), QStringLiteral("Page"));
    mdr::label(h, QStringLiteral("ppLabel504"), QStringLiteral("Version   3.1.1"), width - 60, 10, 60, 8);

    // A factory a page: factory, dates and the column headings over its lines.
    ReportGroup* plant = r->addGroup(QStringLiteral("ppGroup30"), QStringLiteral("tplant"));
    plant->NewPage = true;
    // Repeating the header means its handler runs more than once for a factory;
    // ppGroupHeaderBand30BeforePrint allows for that.
    plant->ReprintOnSubsequentPage = true;
    ReportBand* gh = plant->Header();
    gh->setObjectName(QStringLiteral("ppGroupHeaderBand30"));
    gh->Height = 36;
    mdr::label(gh, QStringLiteral("ppLabel505"), QStringLiteral("Factory "), 0, 1, 14, 8);
    mdr::text(gh, QStringLiteral("ppDBText500"), QStringLiteral("tplant"), 14, 1, 20, QString(), TextAlign::Left, 8)
        ->Font.setBold(true);
    mdr::label(gh, QStringLiteral("ppLabel506"), QStringLiteral("Delivery Date from "), 50, 1, 30, 8);
    mdr::label(gh, QStringLiteral("dt00001"), QString(), 80, 1, 22, 8, true);
    mdr::label(gh, QStringLiteral("ppLabel507"), QStringLiteral("To"), 103, 1, 6, 8);
    mdr::label(gh, QStringLiteral("dt00002"), QString(), 110, 1, 22, 8, true);
    headings(gh, 7, layout, g, QString(), -1);
    gh->BeforePrint = [this] { ppGroupHeaderBand30BeforePrint(); };
    ReportGroup* cust = r->addGroup(QStringLiteral("ppGroup31"), QStringLiteral("cust"));
    cust->Header()->Height = 0;
    cust->Footer()->Height = 0;

    ReportBand* d = r->Detail();
    d->setObjectName(QStringLiteral("ppDetailBand17"));
    d->Height = 3.6;
    fields(d, layout, g, QString(), nullptr, nullptr);
    d->BeforePrint = [this] { ppDetailBand17BeforePrint(); };

    // The factory's summary by product code and its total.
    ReportBand* f = plant->Footer();
    f->Height = 14;
    mdr::label(f, QStringLiteral("ppLabel508"), QStringLiteral("Summary by product code: - "), 0, 1, 80, 7, true);
    auto* sub = f->add<ReportSubReport>(QStringLiteral("ppSubReport9"), 0, 6, width, 6);
    Report* sr = sub->SubReport();
    sr->setPipeline(pipelineOf(r, QStringLiteral("ppDBPipeline6"), byCode_));
    ReportBand* cd = sr->Detail();
    cd->setObjectName(QStringLiteral("ppDetailBand18"));
    cd->Height = 3.6;
    // The cust column is left out but its space remains. The filter has to let pc_lb4chg and pc_pm
    // through, since colourFigures looks them up.
    fields(cd, layout, g, QStringLiteral("pc_"), nullptr, sr->Pipeline(),
           [](const Col& c) { return qstrcmp(c.field, "cust") != 0; });
    cd->BeforePrint = [this] { ppDetailBand18BeforePrint(); };
    ReportBand* sb = sr->Summary();
    sb->setObjectName(QStringLiteral("ppSummaryBand14"));
    sb->Height = 9;
    ReportPipeline* tp = pipelineOf(r, QStringLiteral("ppDBPipeline7"), total_);
    mdr::label(sb, QStringLiteral("ppLabel509"), QStringLiteral("W/Ave: - "), 0, 0.3, 30, 6, true);
    // The sub-report itself runs on the code rows, so the pipeline of the total is passed for
    // these fields. Columns without a field pass the filter, as the split list has no empty entry,
    // and colourFigures needs two of them. The quantities are left to the row below.
    fields(sb, layout, g, QStringLiteral("tt_"), nullptr, tp, [](const Col& c) {
        return !QByteArray("cust flag6 qty1 qty2").split(' ').contains(c.field);
    });
    mdr::label(sb, QStringLiteral("ppLabel510"), QStringLiteral("Total: - "), 0, 4.3, 30, 6, true);
    // Second row of the same band: a copy of the line look, moved down and set bold. The extra t
    // in the names, as in tt_tqty1, marks the fields of this row.
    ColumnLook totals = kLineLook;
    totals.top = 4.3;
    totals.bold = true;
    for (const char* q : {"qty1", "qty2"})
        for (size_t i = 0; i < cols.size(); ++i)
            if (qstrcmp(cols[i].field, q) == 0)
                g.addText(sb, i, QStringLiteral("tt_t") + QLatin1String(q), totals, tp);
    sb->BeforePrint = [this] { ppSummaryBand14BeforePrint(); };
}

// Executes the preparing statement first and then opens the three queries with the same arguments,
// so lines, code rows and total cover the same period and plant. Returns false without printing
// when there is no line or the first one has a null factory. The datasets are left open in both
// cases.
bool SalesSummaryReport::run(ClientDataSet* exec, const QDate& from, const QDate& to, const QString& plant)
{
    const QVariantList args{from, to, plant};
    exec->ExecuteWith(sah_sql::sql("runSalesSummary"), args);
    byCode_->OpenWith(sah_sql::sql("salesSummaryByCode"), args);
    total_->OpenWith(sah_sql::sql("salesSummaryTotal"), args);
    lines_->OpenWith(sah_sql::sql("salesSummaryLines"), args);
    if (lines_->IsEmpty() || lines_->FieldByName(QStringLiteral("tplant"))->IsNull())
        return false;
    component<ReportLabel>(QStringLiteral("dt00001"))->Caption = from.toString(QStringLiteral("yyyy-MM-dd"));
    component<ReportLabel>(QStringLiteral("dt00002"))->Caption = to.toString(QStringLiteral("yyyy-MM-dd"));
    // The code lines and the total show the factory being printed; the
    // datasets serve other prints afterwards.
    struct PlantFilter {
        std::vector<ClientDataSet*> sets;
        // The destructor takes the filters off on every way out, an exception from Print()
        // included. The callback holds a pointer to this report, so it must not stay behind on
        // datasets that others use.
        ~PlantFilter()
        {
            for (ClientDataSet* ds : sets) {
                ds->setFiltered(false);
                ds->OnFilterRecord = nullptr;
            }
        }
    } filter{{byCode_, total_}};
    // The callback compares with plant_ at the time a row is tested, not with a copy, which lets
    // the group header move both datasets on to another factory.
    for (ClientDataSet* ds : filter.sets)
        ds->OnFilterRecord = [this](ClientDataSet& x) { return x.FieldByName(QStringLiteral("tplant"))->AsString() == plant_; };
    // Forgets the factory of an earlier run before the first header compares with it.
    plant_.clear();
    report_->Print();
    return true;
}

void SalesSummaryReport::ppGroupHeaderBand30BeforePrint()
{
    const QString p = lines_->FieldByName(QStringLiteral("tplant"))->AsString();
    // The Filtered() test matters for the first header of a run: plant_ is empty then, and a
    // factory with an empty tplant would otherwise pass for a repeat and print unfiltered.
    if (p == plant_ && byCode_->Filtered())
        return;   // the factory's header again on its next page
    // Has to change before the filters are switched on, because the callback tests the rows
    // against it.
    plant_ = p;
    byCode_->setFiltered(true);
    total_->setFiltered(true);
}

// Detail, code rows and total share one set of colour rules and differ in dataset and prefix,
// which must be those given to fields() in build.
void SalesSummaryReport::ppDetailBand17BeforePrint() { colourFigures(*this, Layout::SalesSummary, lines_, QString()); }
void SalesSummaryReport::ppDetailBand18BeforePrint()
{
    colourFigures(*this, Layout::SalesSummary, byCode_, QStringLiteral("pc_"));
}
void SalesSummaryReport::ppSummaryBand14BeforePrint()
{
    colourFigures(*this, Layout::SalesSummary, total_, QStringLiteral("tt_"));
}

// A null, closed or empty dataset counts as single; the order of the tests keeps the field read
// for last. Otherwise the current row decides, and a seq of 9 there gives dual.
QString singleOrDual(ClientDataSet* sku)
{
    const bool dual = sku && sku->Active() && !sku->IsEmpty() && sku->FieldByName(QStringLiteral("seq"))->AsInteger() == 9;
    return dual ? QStringLiteral("dual") : QStringLiteral("single");
}

// sz002 is the name build hands to skuSummary. The handler runs before each SKU line, so the text
// follows the row being printed.
void StyleReport::ppDetailBand9BeforePrint()
{
    component<ReportLabel>(QStringLiteral("sz002"))->Caption = singleOrDual(data_.sku);
}

// With another mode, or without a callback, the caption stays as it was, at first the "Brand /
// Name / Style#" of the column table.
void StyleReport::ppTitleBand3BeforePrint()
{
    const QString m = mode_ ? mode_() : QString();
    ReportLabel* l = component<ReportLabel>(QStringLiteral("ppLabel361"));
    if (m == QLatin1String("0"))
        l->Caption = QStringLiteral("Name");
    else if (m == QLatin1String("1"))
        l->Caption = QStringLiteral("Name / Style#");
}

// Call it before printing, and again when the inputs change, since no handler refreshes these
// labels. The dates are printed as the text of the edits and stay blank when none was given,
// although the defaults of Inputs may be used elsewhere; an empty factory reads "All".
void setHeading(StyleReport& r, const Inputs& in, const QString& subtitle)
{
    r.component<ReportLabel>(QStringLiteral("ppLabel180"))->Caption = subtitle;
    r.component<ReportLabel>(QStringLiteral("cust001"))->Caption = in.cust;
    r.component<ReportLabel>(QStringLiteral("dt001"))->Caption = in.fromText;
    r.component<ReportLabel>(QStringLiteral("dt002"))->Caption = in.toText;
    r.component<ReportLabel>(QStringLiteral("fty001"))->Caption = in.factoryOrAll();
    r.component<ReportLabel>(QStringLiteral("ppLabel175"))->Caption = QStringLiteral("Version   3.1.1");
}

} // namespace sah
