/*
 * Builds and prints the transit flow report of a Kesto manifest. The constructor creates the
 * datasets and then lays out the whole report: the title band holds sections A and B1 as
 * subreports over Query4, the main bands print the size lines of B2 from Query1, and the summary
 * band holds section C over Query5. Column tables drive headings, lines and totals alike. At print
 * time the BeforePrint handlers find components by name and set captions and colours. They share
 * Query2 as a scratch dataset, so its values must be read before it is opened again.
 */
#include "delivery/reports/Tfrmkesto_transitflowdetails.h"

#include "delivery/reports/reports_sql.h"
#include "delivery/reports/reportkit.h"
#include "delivery/reports/slotmatrix.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

#include <QTime>

FormVar<Tfrmkesto_transitflowdetails> frmkesto_transitflowdetails;

namespace {

using reportkit::arial;
using reportkit::label;

// Decides what tfdLine creates for a column. Qty, Boxes and Decimal print a field and are summed
// in totals; Text prints a field and leaves its place empty in totals. Percent is a blank label
// filled at print time, Zero prints a fixed 0, and Dash prints a hyphen on detail lines and
// nothing in totals.
enum class TfdKind { Text, Qty, Boxes, Decimal, Percent, Zero, Dash };

// One column of a section: its field, what it shows, its width and up to
// three head lines.
struct TfdCol {
    // Empty for the Percent, Zero and Dash columns, which have no dataset field; tfdName then
    // makes up a name for the component.
    const char* field;
    TfdKind kind;
    // Columns have no position of their own: x is the sum of the widths before it, so changing one
    // width moves everything to its right.
    double w;
    const char* h1;
    const char* h2 = "";
    const char* h3 = "";
};

const QColor kTfdShade(217, 217, 217);
// Full width of bands, rules and shades. The columns of section A add up to 279, which leaves 5
// for widening before they pass the right edge.
constexpr double kTfdWidth = 284;

// The order and PO columns every section starts with.
std::vector<TfdCol> tfdIdentity()
{
    // These nine widths add up to 79, where the quantity columns begin. Section A places its part
    // headings at 40, the start of custpo, and at 79, so a change of width here must be carried
    // over to those positions.
    return {{"j_no", TfdKind::Text, 12, "Project#"},   {"j2_job", TfdKind::Text, 9, "WO#"},
            {"cwo", TfdKind::Text, 6, "WOc #"},        {"rwo", TfdKind::Text, 7, "RWO #"},
            {"cls", TfdKind::Text, 6, "Fty.", "Style", "class"}, {"custpo", TfdKind::Text, 12, "PO#"},
            {"cstyle", TfdKind::Text, 12, "Cust Style"}, {"acol", TfdKind::Text, 5, "Clr", "code"},
            {"cname", TfdKind::Text, 10, "Clr name", "(if avail)"}};
}

// Built once on the first call and returned by reference. Headings, detail lines and totals of
// section A use this same list, which is what keeps them aligned.
const std::vector<TfdCol>& tfdColumnsA()
{
    static const std::vector<TfdCol> cols = [] {
        std::vector<TfdCol> c = tfdIdentity();
        // The letters in the heads define the percentage: b is the Kesto quantity and c the
        // ex-factory quantity. With b = 100 and c = 80 the outstanding part is -20/100.
        const std::vector<TfdCol> more = {
            {"qty", TfdKind::Qty, 8, "PO Qty", "(chosen", "SKU) (a)"},
            {"sqty_diff", TfdKind::Qty, 8, "Diff Qty", "vs this", "Kesto (a-b)"},
            {"sqty", TfdKind::Qty, 8, "Kesto", "Qty (b)"},
            {"pk_p", TfdKind::Qty, 7.5, "Cut &", "picked"},
            {"t1_p", TfdKind::Qty, 7.5, "T1"},
            {"t2_p", TfdKind::Qty, 7.5, "T2"},
            {"t3_p", TfdKind::Qty, 7.5, "T3"},
            {"aq_p", TfdKind::Qty, 7.5, "AQL", "(pass)"},
            {"t4_p", TfdKind::Qty, 7.5, "Ex-fty", "acc. (c)"},
            {"", TfdKind::Percent, 8, "o/s%", "[(c-b)/b]"},
            {"shpqty", TfdKind::Qty, 7, "Shpd"},
            {"ssqty", TfdKind::Qty, 7, "Short-", "shpd"},
            {"phold", TfdKind::Qty, 7, "Non-shpt", "Hold"},
            {"", TfdKind::Zero, 4.5, "C x L"},
            {"ntoshp", TfdKind::Qty, 7, "Others", "WIP"},
            {"t4d2", TfdKind::Qty, 7, "WIP or", "Shpd"},
            {"cs_defect", TfdKind::Qty, 7, "Defect"},
            {"cs_lst", TfdKind::Qty, 7, "Lost"},
            {"chold", TfdKind::Qty, 7, "Non-shpt", "Hold"},
            {"cswing", TfdKind::Qty, 7, "Swung"},
            {"", TfdKind::Zero, 4.5, "C x L"},
            {"bqty", TfdKind::Qty, 7, "Future", "shpt bal."},
            {"box", TfdKind::Boxes, 8, "No. of", "Carton"},
            {"wght", TfdKind::Decimal, 13, "Ttl Gr.", "Weight (kgs)"},
            {"v_wght", TfdKind::Decimal, 13, "Volumetric", "Weight (kgs)"},
            {"cbm", TfdKind::Decimal, 10, "CBMs"},
        };
        c.insert(c.end(), more.begin(), more.end());
        return c;
    }();
    return cols;
}

// Sections B1 and B2: the size (or "-"), the quantities and each stage's
// accumulated and outstanding quantity.
std::vector<TfdCol> tfdColumnsB(bool sizes)
{
    std::vector<TfdCol> c = tfdIdentity();
    // Both variants are 7 wide, so the quantities start at 86 in B1 and B2 alike. B1 has no size
    // to show, because its rows stand for a colour, and prints the dash instead.
    c.push_back(sizes ? TfdCol{"psiz", TfdKind::Text, 7, "Size"} : TfdCol{"", TfdKind::Dash, 7, "Size"});
    // Each stage has a pair of columns: the accumulated quantity and, in the field ending in _d1,
    // its difference from the Kesto quantity. The differences come ready from the dataset and are
    // negative while the stage is short.
    const std::vector<TfdCol> more = {
        {"qty", TfdKind::Qty, 8, "PO Qty", "(a)"},
        {"sqty_diff", TfdKind::Qty, 8, "Diff", "(a-b)"},
        {"sqty", TfdKind::Qty, 8, "Kesto", "Qty (b)"},
        {"pk_p", TfdKind::Qty, 8, "Cut &", "Picked", "(c)"},     {"pk_p_d1", TfdKind::Qty, 8, "Cut &", "Picked", "(c-b)"},
        {"t1_p", TfdKind::Qty, 8, "T1", "(c)"},                  {"t1_p_d1", TfdKind::Qty, 8, "T1", "(c-b)"},
        {"t2_p", TfdKind::Qty, 8, "T2", "(c)"},                  {"t2_p_d1", TfdKind::Qty, 8, "T2", "(c-b)"},
        {"t3_p", TfdKind::Qty, 8, "T3", "(c)"},                  {"t3_p_d1", TfdKind::Qty, 8, "T3", "(c-b)"},
        {"aq_p", TfdKind::Qty, 8, "AQL", "(pass)", "(c)"},       {"aq_p_d1", TfdKind::Qty, 8, "AQL", "(pass)", "(c-b)"},
        {"t4_p", TfdKind::Qty, 8, "Ex-fty", "(c)"},              {"t4_p_d1", TfdKind::Qty, 8, "Ex-fty", "(c-b)"},
        {"", TfdKind::Percent, 10, "o/s%", "[(c-b)/b]"},
    };
    c.insert(c.end(), more.begin(), more.end());
    return c;
}

// The fields that turn red when negative. tfdPaintRow and tfdPaintTotals look up a component for
// each of them, so they suit lines built from tfdColumnsB; section A has no such set of columns.
const char* const kTfdOutstanding[] = {"pk_p_d1", "t1_p_d1", "t2_p_d1", "t3_p_d1", "aq_p_d1", "t4_p_d1"};

// The print handlers find components by the names made here, so the rule must stay in step with
// them. Field sqty with prefix bt_ gives bt_sqty, and a Percent column gives bt_pct, which allows
// one such column per line. Other columns without a field use their index: the two C x L columns
// of section A become a_col22 and a_col29.
QString tfdName(const QString& prefix, const TfdCol& c, size_t i)
{
    return *c.field ? prefix + QLatin1String(c.field)
                    : prefix + (c.kind == TfdKind::Percent ? QStringLiteral("pct") : QStringLiteral("col%1").arg(i));
}

// These kinds have a number in the dataset, so they can take a display format and be summed.
bool tfdNumeric(TfdKind k) { return k == TfdKind::Qty || k == TfdKind::Boxes || k == TfdKind::Decimal; }

// Qty gets an empty format; cartons print without decimals and weights and volumes with two.
QString tfdFormat(TfdKind k)
{
    return k == TfdKind::Boxes ? QStringLiteral("#0") : k == TfdKind::Decimal ? QStringLiteral("#0.00") : QString();
}

// Head lines of the columns, 5 pt, from top.
void tfdHeads(ReportBand* b, const QString& prefix, const std::vector<TfdCol>& cols, double top)
{
    double x = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        const char* lines[3] = {cols[i].h1, cols[i].h2, cols[i].h3};
        // Empty head lines get no label. Three lines at a pitch of 2.3 take up 6.9, which leaves
        // the rule below them at 7.2 clear of the text.
        for (int k = 0; k < 3; ++k)
            if (*lines[k]) {
                ReportLabel* l = label(b, prefix + QStringLiteral("%1_%2").arg(i).arg(k), QLatin1String(lines[k]), x,
                                       top + k * 2.3, cols[i].w, 5, true);
                // The label must keep the column's width, otherwise right alignment would have no
                // fixed edge to line up with the figures below.
                l->AutoSize = false;
                if (cols[i].kind != TfdKind::Text)
                    l->Alignment = TextAlign::Right;
            }
        x += cols[i].w;
    }
    b->add<ReportLine>(prefix + QStringLiteral("line"), 0, top + 7.2, kTfdWidth, 0.3);
}

// One line of field texts (detail) or of running sums reset by the group
// (totals); the percentage and "C x L" are labels.
void tfdLine(ReportBand* b, const QString& prefix, const std::vector<TfdCol>& cols, double top, ReportGroup* sums,
             bool totals)
{
    double x = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        const TfdCol& c = cols[i];
        const QString name = tfdName(prefix, c, i);
        // The 0.4 is a gap at the right edge, so that right-aligned figures do not run into the
        // next column. Text fields use the full width.
        const double w = c.w - 0.4;
        if (c.kind == TfdKind::Text && !totals) {
            reportkit::text(b, name, QLatin1String(c.field), x, top, c.w);
        } else if (tfdNumeric(c.kind) && !totals) {
            ReportDBText* t = reportkit::text(b, name, QLatin1String(c.field), x, top, w, true);
            t->DisplayFormat = tfdFormat(c.kind);
        } else if (tfdNumeric(c.kind)) {
            // The sum is tied to the group passed in, which decides where it starts again from
            // zero. The handlers later read its value for the colours and the percentage.
            ReportDBCalc* s = reportkit::sum(b, name, QLatin1String(c.field), x + w, top, sums, w);
            s->DisplayFormat = tfdFormat(c.kind);
        } else if (c.kind == TfdKind::Percent || c.kind == TfdKind::Zero || (c.kind == TfdKind::Dash && !totals)) {
            // A percentage has to be worked out from two quantities, so its label is created empty
            // and tfdPercent fills it before the band prints.
            ReportLabel* l = reportkit::rightLabel(b, name, x + w, top, w);
            l->Caption = c.kind == TfdKind::Zero ? QStringLiteral("0") : c.kind == TfdKind::Dash ? QStringLiteral("-") : QString();
        }
        // The position also advances past columns that created nothing, such as text columns in a
        // totals line. Without this the sums would slide left, away from their headings.
        x += c.w;
    }
}

// A shaded section heading across the page.
void tfdHeading(ReportBand* b, const QString& name, const QString& caption, double top)
{
    auto* s = b->add<ReportShape>(name + QStringLiteral("_shade"), 0, top, kTfdWidth, 4.6);
    s->BrushColor = kTfdShade;
    s->Pen = false;
    label(b, name, caption, 1, top + 0.6, 200, 8, true);
}

// The count labels of a "Total:-" line, side by side.
void tfdCountLabels(ReportBand* b, const QString& tag, double top)
{
    // fillCounts looks the labels up by these endings, for example a_cnt_prj, so both lists have
    // to change together. Eight labels of 30 take 240 of the 284 available. They stay blank until
    // the counts are read.
    const char* names[] = {"prj", "wo", "rwo", "po", "style", "clr", "cname", "qn"};
    for (int i = 0; i < 8; ++i)
        label(b, tag + QStringLiteral("_cnt_") + QLatin1String(names[i]), QString(), i * 30, top, 30, 6, true);
}

void tfdNotes(ReportBand* b, const QString& prefix, const QStringList& lines, double top)
{
    // Lines are 3.2 apart, so the five notes of section A, starting at 10, end at 26 within a
    // footer of height 30. Further notes need a higher band.
    for (int i = 0; i < lines.size(); ++i)
        label(b, prefix + QString::number(i), lines[i], 0, top + i * 3.2, kTfdWidth, 6);
}

// Shared by the notes of sections A and B2. The number is part of the text, so it must remain the
// second note in both.
const QString kTfdTransitNote = QStringLiteral(
    "2. Where is transit point? We have 3 transit point (T1, T2 & T3) at Production flow. T1 = Received by Sewing "
    "Dept, T2 = Received by Packing Dept & T3 = Received by Finished Garments Warehouse");

QString tfdText(ClientDataSet* q, const char* field) { return q->FieldByName(QLatin1String(field))->AsString(); }
double tfdNumber(ClientDataSet* q, const char* field) { return q->FieldByName(QLatin1String(field))->AsFloat(); }

// Outstanding is done minus planned: below zero means the stage is still short of the Kesto
// quantity. Zero counts as complete and stays black.
QColor tfdOutstandingColor(double v) { return v < 0 ? QColor(Qt::red) : QColor(Qt::black); }

// "hh:nn" of a time column; empty for a null or empty one.
QString tfdTime(ClientDataSet* q, const char* field)
{
    // The null test comes first so that a missing time gives an empty text. Midnight is a valid
    // time and prints as 00:00, so callers can tell the two apart.
    Field* f = q->FieldByName(QLatin1String(field));
    if (f->IsNull())
        return QString();
    const QTime t = f->AsDateTime().time();
    return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString();
}

} // namespace

Tfrmkesto_transitflowdetails::Tfrmkesto_transitflowdetails(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("frmkesto_transitflowdetails"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    // Has no data source, because no pipeline prints from it; the handlers open it with their own
    // statements and read it directly.
    Query2 = FormKit::dataSet(this, "Query2");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource4 = FormKit::dataSource(this, "DataSource4", Query4);
    DataSource5 = FormKit::dataSource(this, "DataSource5", Query5);
    // Must come last: build connects the pipelines to the data sources created above.
    build();
}

// The names carry a trailing space, which dtwk relies on between month and day. A month outside 1
// to 12 gives an empty text instead of reading past the array.
QString Tfrmkesto_transitflowdetails::dt_mth(int month)
{
    static const char* const names[] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ",
                                        "Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};
    return month >= 1 && month <= 12 ? QLatin1String(names[month - 1]) : QString();
}

QString Tfrmkesto_transitflowdetails::dt_wkd(const QDate& d)
{
    static const char* const names[] = {"(Sun)", "(Mon)", "(Tue)", "(Wed)", "(Thu)", "(Fri)", "(Sat)"};
    // Qt numbers the days from 1 for Monday to 7 for Sunday. The remainder by 7 turns Sunday into
    // 0 and leaves the others unchanged, which fits a list that starts with Sunday.
    return d.isValid() ? QLatin1String(names[d.dayOfWeek() % 7]) : QString();
}

QString Tfrmkesto_transitflowdetails::dtwk(const QDate& d)
{
    if (!d.isValid())
        return QString();
    // The day is padded to two digits, so Tuesday the 5th of March gives "Mar 05 (Tue)" followed
    // by two spaces. Those spaces separate the time that callers append. The year is not printed.
    return dt_mth(d.month()) + QStringLiteral("%1 ").arg(d.day(), 2, 10, QLatin1Char('0')) + dt_wkd(d)
           + QStringLiteral("  ");
}

// The pipelines are created first because the main report and the subreports are attached to them.
// The sections themselves are created in printing order: A, B1, B2 and C.
void Tfrmkesto_transitflowdetails::build()
{
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource1);
    ppDBPipeline4 = new DataPipeline(this, QStringLiteral("ppDBPipeline4"));
    ppDBPipeline4->setDataSource(DataSource4);
    ppDBPipeline5 = new DataPipeline(this, QStringLiteral("ppDBPipeline5"));
    ppDBPipeline5->setDataSource(DataSource5);

    Report* r = ppReport1 = reportkit::landscapeReport(this, ppDBPipeline1);

    // page header
    ReportBand* h = r->Header();
    r->setBandName(BandKind::Header, QStringLiteral("ppHeaderBand1"));
    h->Height = 15;
    auto* shade = h->add<ReportShape>(QStringLiteral("ppShape1"), 0, 0, kTfdWidth, 7);
    shade->BrushColor = kTfdShade;
    shade->Pen = false;
    ReportLabel* t = label(h, QStringLiteral("title001"), QString(), 1, 1, kTfdWidth - 2, 11, true);
    // The caption is set at print time and varies in length, so the label is held to the fixed
    // size of the shaded bar.
    t->AutoSize = false;
    t->Height = 5;
    struct P { const char* name; const char* caption; double x; };
    // The labels with an empty caption are filled by ppHeaderBand1BeforePrint, which finds them by
    // these names. The version 1 and the stage WIP are defaults that remain when no manifest row
    // is found.
    for (const P& p : {P{"ppLabel1", "Factory: ", 0}, P{"fty001", "", 13}, P{"ppLabel2", "Kesto: ", 30},
                       P{"kesto001", "", 40}, P{"ppLabel3", "Week: ", 72}, P{"week001", "", 81},
                       P{"ppLabel4", "Version: ", 92}, P{"ver001", "1", 104}, P{"ppLabel5", "Manifest: ", 114},
                       P{"voyn001", "", 128}, P{"ppLabel6", "Stage: ", 150}, P{"stage001", "WIP", 160},
                       P{"ppLabel7", "Printed on: ", 185}, P{"ppLabel8", "Page: ", 255}})
        label(h, QLatin1String(p.name), QLatin1String(p.caption), p.x, 9, 30, 7);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 201, 9, 34, 4);
    pd->VarType = ReportSystemVariable::PrintDateTime;
    pd->DisplayFormat = QStringLiteral("yyyy/MM/dd hh:nn:ss");
    pd->Font = arial(7);
    auto* pn = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 264, 9, 12, 4);
    pn->VarType = ReportSystemVariable::PageNo;
    pn->Font = arial(7);
    // Layout and data are kept apart: the bands are built once, and their handlers look up the
    // values when the band is about to print.
    h->BeforePrint = [this] { ppHeaderBand1BeforePrint(); };

    // sections A and B1 over the RWO-colour rows, before the size lines
    ReportBand* title = r->Title();
    r->setBandName(BandKind::Title, QStringLiteral("ppTitleBand1"));
    title->Height = 2;
    // Both subreports sit in the title band, so they print once, ahead of the detail lines of B2.
    // B1 asks for a new page and so does not follow on directly below A.
    buildSectionA(title);
    buildSectionB1(title);
    buildSectionB2();
    ReportBand* s = r->Summary();
    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand1"));
    s->Height = 2;
    // In the summary band, section C follows the last size line.
    buildSectionC(s);
}

void Tfrmkesto_transitflowdetails::buildSectionA(ReportBand* holder)
{
    auto* sub = holder->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, kTfdWidth, 2);
    Report* r = SubReportA = sub->SubReport();
    r->setPipeline(ppDBPipeline4);
    const std::vector<TfdCol>& cols = tfdColumnsA();

    // Grouping by seq1 gives each shipment its own booking block, headings and totals.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup8"), QStringLiteral("seq1"));
    ReportBand* gh = g->Header();
    gh->Height = 38;
    tfdHeading(gh, QStringLiteral("ppLabel10"), QStringLiteral("A) Booking Information & Logistic Time Management"), 0);
    label(gh, QStringLiteral("ppLabel11"), QStringLiteral("Booking Information (by shipment):-"), 0, 6, 80, 7, true);
    struct Box { const char* value; const char* l1; const char* l2; };
    // The first member names the value label that a handler fills later. exfty01 and shpm01 are
    // set by the page header handler, the others by ppGroupHeaderBand8BeforePrint. Renaming one
    // here breaks the lookup there.
    const Box boxes[] = {{"exfty01", "Scheduled Ex-fty", "date/time"}, {"actdt01", "Actual Ex-fty", "date/time"},
                         {"indt01", "Forwarder closing", "date/time"}, {"ondt01", "On board", "date"},
                         {"truck01", "Inland", "transportation"},      {"shpm01", "Ship", "mode"},
                         {"vess01", "Vessel name", "/Flight#"},        {"lport01", "Port of", "loading"},
                         {"dest01", "Destination", ""}};
    double x = 0;
    int n = 0;
    for (const Box& b : boxes) {
        ++n;
        gh->add<ReportShape>(QStringLiteral("bbox%1").arg(n), x, 10, 25, 12)->BrushColor = Qt::transparent;
        label(gh, QStringLiteral("bcap%1a").arg(n), QLatin1String(b.l1), x + 1, 10.5, 23, 6, true);
        if (*b.l2)
            label(gh, QStringLiteral("bcap%1b").arg(n), QLatin1String(b.l2), x + 1, 13, 23, 6, true);
        label(gh, QLatin1String(b.value), QString(), x + 1, 17, 23, 6)->AutoSize = false;
        x += 25;
    }
    // Takes what the nine boxes of 25 leave over: 284 - 225 = 59. Another box would come out of
    // the width of the notepad.
    gh->add<ReportShape>(QStringLiteral("bbox10"), x, 10, kTfdWidth - x, 12)->BrushColor = Qt::transparent;
    label(gh, QStringLiteral("bcap10a"), QStringLiteral("Manifest Notepad:"), x + 1, 10.5, 40, 6, true);
    auto* memo = gh->add<ReportMemo>(QStringLiteral("ppMemo1"), x + 1, 13, kTfdWidth - x - 2, 8.5);
    memo->Font = arial(6);
    struct Part { const char* text; double x; };
    // The positions follow the columns below: 40 is where custpo starts, 79 the PO quantity and
    // 235 the cartons. The component name is made from the position, so two parts must not share
    // the same whole number.
    for (const Part& p : {Part{"Fty. Order Information", 0}, Part{"Cust. PO Information", 40},
                          Part{"This Kesto's production flow summary of chosen colors", 79},
                          Part{"Logistic Time Management", 158}, Part{"Additional Booking Information", 235}})
        label(gh, QStringLiteral("gpart%1").arg(int(p.x)), QLatin1String(p.text), p.x, 24, 76, 6, true);
    // The heads start at 28 and their rule lies at 35.2, inside the band height of 38.
    tfdHeads(gh, QStringLiteral("ah"), cols, 28);
    gh->BeforePrint = [this] { ppGroupHeaderBand8BeforePrint(); };

    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    d->Height = 3.4;
    tfdLine(d, QStringLiteral("a_"), cols, 0.2, nullptr, false);
    d->BeforePrint = [this] { ppDetailBand1BeforePrint(); };

    ReportBand* f = g->Footer();
    f->Height = 30;
    f->add<ReportLine>(QStringLiteral("aline1"), 0, 0.3, kTfdWidth, 0.3);
    // Uses the same columns as the detail line, with the prefix at_ in place of a_ to keep the
    // names apart. The sums are reset by the shipment group.
    tfdLine(f, QStringLiteral("at_"), cols, 1, g, true);
    label(f, QStringLiteral("ppLabel12"), QStringLiteral("Total:-"), 0, 1, 20, 6, true);
    // the ex-factory outstanding quantity behind the total's percentage
    reportkit::sum(f, QStringLiteral("at_t4_p_d1"), QStringLiteral("t4_p_d1"), 10, 1, g)->Visible = false;
    tfdCountLabels(f, QStringLiteral("a"), 5);
    tfdNotes(f, QStringLiteral("anote"),
             {QStringLiteral("1. Kesto = Quorin Grp Delivery Notice"), kTfdTransitNote,
              QStringLiteral("3. How to calculate the airfreight volumetric weight formula? They are using cubic "
                             "conversion factor of 167 to convert the volume in CBM to the volumetric weight in kgs."),
              QStringLiteral("1) For e.g. if the volume in CBM is 14.02. The volumetric weight = 14.02 x 167 kgs = 2341.34 kgs."),
              QStringLiteral("2) Air freight is charged per kilogram on the greater of the actual gross weight and the "
                             "volumetric weight.")},
             10);
    // The handler belongs to the footer because the sums for the percentage are complete only once
    // the group's rows have been printed.
    f->BeforePrint = [this] { ppGroupFooterBand8BeforePrint(); };
}

void Tfrmkesto_transitflowdetails::buildSectionB1(ReportBand* holder)
{
    auto* sub = holder->add<ReportSubReport>(QStringLiteral("ppSubReport2"), 0, 1, kTfdWidth, 1);
    sub->NewPage = true;
    Report* r = SubReportB1 = sub->SubReport();
    // Reads the same rows as section A through the same pipeline, but shows the outstanding
    // quantity of each stage instead of the shipping details.
    r->setPipeline(ppDBPipeline4);
    const std::vector<TfdCol> cols = tfdColumnsB(false);

    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup6"), QStringLiteral("seq1"));
    ReportBand* gh = g->Header();
    gh->Height = 14;
    tfdHeading(gh, QStringLiteral("ppLabel20"), QStringLiteral("B1) Production Flow Summary"), 0);
    tfdHeads(gh, QStringLiteral("bh"), cols, 6);

    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand2"));
    d->Height = 3.4;
    tfdLine(d, QStringLiteral("b_"), cols, 0.2, nullptr, false);
    d->BeforePrint = [this] { ppDetailBand2BeforePrint(); };

    ReportBand* f = g->Footer();
    f->Height = 10;
    f->add<ReportLine>(QStringLiteral("bline1"), 0, 0.3, kTfdWidth, 0.3);
    // The bt_ names, sqty and the six _d1 sums among them, are what tfdPaintTotals reads in the
    // footer handler.
    tfdLine(f, QStringLiteral("bt_"), cols, 1, g, true);
    label(f, QStringLiteral("ppLabel21"), QStringLiteral("Total:-"), 0, 1, 20, 6, true);
    tfdCountLabels(f, QStringLiteral("b"), 5);
    f->BeforePrint = [this] { ppGroupFooterBand6BeforePrint(); };
}

void Tfrmkesto_transitflowdetails::buildSectionB2()
{
    Report* r = ppReport1;
    const std::vector<TfdCol> cols = tfdColumnsB(true);
    // Groups are added from the outside in: shipment, work order, colour. Query1 has to deliver
    // its rows in that order, because a group ends whenever its field changes and scattered rows
    // would split the subtotals.
    ReportGroup* manifest = r->addGroup(QStringLiteral("ppGroup4"), QStringLiteral("seq1"));
    ReportGroup* wo = r->addGroup(QStringLiteral("ppGroup5"), QStringLiteral("j2_job"));
    ReportGroup* colour = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("acol"));
    // The work order group prints nothing itself. It is there to close the colour group when
    // j2_job changes, so that the same colour code in two successive work orders gets two
    // subtotals instead of one.
    wo->Header()->Height = 0;
    wo->Footer()->Height = 0;
    colour->Header()->Height = 0;

    ReportBand* gh = manifest->Header();
    gh->Height = 20;
    tfdHeading(gh, QStringLiteral("ppLabel30"), QStringLiteral("B2) Production Flow Details"), 2);
    label(gh, QStringLiteral("ppLabel31"), QStringLiteral("This Kesto's production flow details of chosen SKU"), 0, 8,
          120, 7, true);
    tfdHeads(gh, QStringLiteral("dh"), cols, 12);

    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand3"));
    d->Height = 3.4;
    tfdLine(d, QStringLiteral("d_"), cols, 0.2, nullptr, false);
    d->BeforePrint = [this] { ppDetailBand3BeforePrint(); };

    ReportBand* cf = colour->Footer();
    cf->Height = 4.4;
    // 86 is the end of the order columns and the size, so the rule covers the summed columns and
    // leaves the text columns free.
    cf->add<ReportLine>(QStringLiteral("sline1"), 86, 0.2, kTfdWidth - 86, 0.3);
    label(cf, QStringLiteral("ppLabel32"), QStringLiteral("Sub ttl:--"), 0, 0.6, 20, 6, true);
    // The same columns are summed twice: here per colour with prefix s_, and in the shipment
    // footer with prefix t_. The group passed in makes the difference.
    tfdLine(cf, QStringLiteral("s_"), cols, 0.6, colour, true);
    cf->BeforePrint = [this] { ppGroupFooterBand3BeforePrint(); };

    ReportBand* f = manifest->Footer();
    f->Height = 16;
    f->add<ReportLine>(QStringLiteral("tline1"), 0, 0.3, kTfdWidth, 0.3);
    label(f, QStringLiteral("ppLabel33"), QStringLiteral("Total:-"), 0, 1, 20, 6, true);
    tfdLine(f, QStringLiteral("t_"), cols, 1, manifest, true);
    tfdNotes(f, QStringLiteral("tnote"),
             {QStringLiteral("1. Kesto = Quorin Grp Delivery Notice"), kTfdTransitNote,
              QStringLiteral("3. PO Qty = Accumulated Kesto Qty excluding bulk sample Qty, RWO Qty = PO Qty + bulk "
                             "sample Qty")},
             5);
    f->BeforePrint = [this] { ppGroupFooterBand4BeforePrint(); };
}

void Tfrmkesto_transitflowdetails::buildSectionC(ReportBand* holder)
{
    auto* sub = holder->add<ReportSubReport>(QStringLiteral("ppSubReport3"), 0, 0, kTfdWidth, 2);
    Report* r = SubReportC = sub->SubReport();
    r->setPipeline(ppDBPipeline5);
    struct C { const char* head; const char* field; const char* count; double x; };
    // The third member is the field of transitLineCounts that counts this column. The numbering
    // does not follow the order on the page: Cust Style is f04, while Color is f02 and QN# is f03.
    const C cols[] = {{"Line#", "pline", "f01", 0}, {"Cust Style", "cstyle", "f04", 20}, {"Color", "acol", "f02", 60},
                      {"QN#", "tqn", "f03", 75}};
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup9"), QStringLiteral("tm"));
    ReportBand* gh = g->Header();
    gh->Height = 16;
    tfdHeading(gh, QStringLiteral("ppLabel40"), QStringLiteral("C) Production Line Arrangment excluding Bulk Sample"), 3);
    label(gh, QStringLiteral("ppLabel41"), QStringLiteral("Production Lines Arrangement"), 0, 9, 80, 7, true);
    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand4"));
    d->Height = 3.4;
    ReportBand* f = g->Footer();
    f->Height = 5;
    f->add<ReportLine>(QStringLiteral("cline1"), 0, 0.3, 110, 0.3);
    // One pass creates the heading, the field text and the count label of a column at the same x,
    // so they cannot drift apart.
    for (const C& c : cols) {
        label(gh, QStringLiteral("ch_") + QLatin1String(c.field), QLatin1String(c.head), c.x, 13, 30, 6, true);
        reportkit::text(d, QStringLiteral("c_") + QLatin1String(c.field), QLatin1String(c.field), c.x, 0.2, 35);
        label(f, QStringLiteral("c_cnt_") + QLatin1String(c.count), QString(), c.x, 1, 30, 6, true);
    }
    f->BeforePrint = [this] { ppGroupFooterBand9BeforePrint(); };
}

// ---- page header and booking data ---------------------------------------------------

void Tfrmkesto_transitflowdetails::ppHeaderBand1BeforePrint()
{
    Report* r = ppReport1;
    QString title = QStringLiteral("Kesto Manifest with transit flow Qty of chosen colors + SKU related to Cust's PO -  ");
    // The manifest is looked up by seq and seq1 of the current Query1 row, so Query1 must be open
    // and positioned when a page header prints.
    Query2->OpenWith(reports_sql::sql("transitManifest"),
                     {Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                      Query1->FieldByName(QStringLiteral("seq1"))->AsInteger()});
    // Without a manifest row the title keeps its fixed part and the other labels are left
    // untouched.
    if (Query2->IsEmpty()) {
        r->Component<ReportLabel>(QStringLiteral("title001"))->Caption = title;
        return;
    }
    const QString memo = tfdText(Query2, "memo1");
    title += memo == QLatin1String("DIRI") ? QStringLiteral("VIZ's DIRI") : memo;
    r->Component<ReportLabel>(QStringLiteral("title001"))->Caption = title;
    // An empty value does not overwrite the label, which is how a manifest without a version keeps
    // the default 1.
    auto keep = [](ReportLabel* l, const QString& v) {
        if (!v.isEmpty())
            l->Caption = v;
    };
    keep(r->Component<ReportLabel>(QStringLiteral("fty001")), tfdText(Query2, "tplant"));
    keep(r->Component<ReportLabel>(QStringLiteral("kesto001")), tfdText(Query2, "kesto"));
    keep(r->Component<ReportLabel>(QStringLiteral("week001")), tfdText(Query2, "wk"));
    keep(r->Component<ReportLabel>(QStringLiteral("ver001")), tfdText(Query2, "ver"));
    keep(r->Component<ReportLabel>(QStringLiteral("voyn001")), tfdText(Query2, "voyn"));
    // This label and exfty01 stand in section A, yet they are set from here because their values
    // come from the same manifest row as the page header.
    keep(SubReportA->Component<ReportLabel>(QStringLiteral("shpm01")), tfdText(Query2, "shpm"));
    // The status is compared as text; whatever is not exactly 6, an empty status included, prints
    // as WIP.
    r->Component<ReportLabel>(QStringLiteral("stage001"))->Caption =
        tfdText(Query2, "status") == QLatin1String("6") ? QStringLiteral("Acted") : QStringLiteral("WIP");
    const QDate exfty = Query2->FieldByName(QStringLiteral("exfty"))->AsDate();
    if (exfty.isValid()) {
        // A scheduled date without a time is shown with 17:00. A stored midnight comes back as
        // 00:00 and is kept.
        const QString tm = tfdTime(Query2, "extm");
        SubReportA->Component<ReportLabel>(QStringLiteral("exfty01"))->Caption =
            dtwk(exfty) + (tm.isEmpty() ? QStringLiteral("17:00") : tm);
    }
}

void Tfrmkesto_transitflowdetails::ppGroupHeaderBand8BeforePrint()
{
    Report* r = SubReportA;
    auto* memo = r->Component<ReportMemo>(QStringLiteral("ppMemo1"));
    // The notepad is written only when rair has text, so it is emptied first; otherwise the notes
    // of the previous shipment would be printed again.
    memo->Lines.clear();
    // Taken from Query4, the dataset this subreport prints, and kept in a variable because both
    // lookups below use it.
    const QVariantList key{Query4->FieldByName(QStringLiteral("seq"))->AsInteger(),
                           Query4->FieldByName(QStringLiteral("seq1"))->AsInteger()};
    Query2->OpenWith(reports_sql::sql("transitBooking"), key);
    if (!Query2->IsEmpty()) {
        auto set = [r](const char* name, const QString& v) {
            if (!v.isEmpty())
                r->Component<ReportLabel>(QLatin1String(name))->Caption = v;
        };
        set("truck01", tfdText(Query2, "truck"));
        const QDate indt = Query2->FieldByName(QStringLiteral("indt"))->AsDate();
        // A missing time adds nothing, so the date then stands alone. An invalid date skips the
        // label altogether, even if a time is present.
        if (indt.isValid())
            set("indt01", dtwk(indt) + tfdTime(Query2, "intm"));
        const QDate ondt = Query2->FieldByName(QStringLiteral("ondt"))->AsDate();
        if (ondt.isValid())
            set("ondt01", dtwk(ondt));
        set("vess01", tfdText(Query2, "vess"));
        set("lport01", tfdText(Query2, "lport"));
        const QString rair = tfdText(Query2, "rair");
        if (!rair.isEmpty())
            memo->Lines = rair.split(QLatin1Char('\n'));
        set("dest01", tfdText(Query2, "dest"));
    }
    // Opening this statement replaces the booking row, so the booking fields have to be read
    // before this point.
    Query2->OpenWith(reports_sql::sql("transitActed"), key);
    if (!Query2->IsEmpty()) {
        const QDate actdt = Query2->FieldByName(QStringLiteral("actdt"))->AsDate();
        if (actdt.isValid())
            r->Component<ReportLabel>(QStringLiteral("actdt01"))->Caption = dtwk(actdt) + tfdTime(Query2, "acttm");
    }
}

// ---- colours, percentages and counts ------------------------------------------------

namespace {

// The o/s% label of ex-factory outstanding d on Kesto quantity b, red below 0.
void tfdPercent(ReportLabel* l, double d, double b)
{
    // The colour follows d and not the finished text, so it agrees with the colour of the
    // outstanding quantity in the same line.
    l->Caption = slotmatrix::percent(d, b);
    l->FontColor = tfdOutstandingColor(d);
}

// Outstanding quantities of a line of field texts (values from the dataset).
void tfdPaintRow(Report* r, const QString& prefix, ClientDataSet* q)
{
    // The colour is set for both outcomes, not just for negatives, because one component serves
    // all rows and would otherwise stay red after a short one. q must be the dataset the band is
    // printing from, so that it stands on the same row.
    for (const char* f : kTfdOutstanding)
        r->Component<ReportComponent>(prefix + QLatin1String(f))->FontColor = tfdOutstandingColor(tfdNumber(q, f));
}

// ... and of a totals line; then its percentage.
void tfdPaintTotals(Report* r, const QString& prefix)
{
    for (const char* f : kTfdOutstanding) {
        auto* c = r->Component<ReportDBCalc>(prefix + QLatin1String(f));
        // A total has no dataset field, so the value is read from the calculation itself, which at
        // the footer holds the sum of its group.
        c->FontColor = tfdOutstandingColor(c->Value());
    }
    // The percentage is worked out from the sums and is not an average of the rows. With one row
    // 20 short of 100 and another complete at 300, the result is -20/400, or 5 percent short,
    // where averaging the rows would give 10.
    tfdPercent(r->Component<ReportLabel>(prefix + QStringLiteral("pct")),
               r->Component<ReportDBCalc>(prefix + QStringLiteral("t4_p_d1"))->Value(),
               r->Component<ReportDBCalc>(prefix + QStringLiteral("sqty"))->Value());
}

} // namespace

void Tfrmkesto_transitflowdetails::ppDetailBand1BeforePrint()
{
    // Section A has no t4_p_d1 column, so the outstanding quantity is read directly from the
    // current row.
    tfdPercent(SubReportA->Component<ReportLabel>(QStringLiteral("a_pct")), tfdNumber(Query4, "t4_p_d1"),
               tfdNumber(Query4, "sqty"));
}

void Tfrmkesto_transitflowdetails::ppGroupFooterBand8BeforePrint()
{
    Report* r = SubReportA;
    // at_t4_p_d1 is the hidden sum added in buildSectionA; removing it as unneeded would break
    // this lookup. tfdPaintTotals does not fit here, because the footer lacks the sums of the
    // other stages.
    tfdPercent(r->Component<ReportLabel>(QStringLiteral("at_pct")),
               r->Component<ReportDBCalc>(QStringLiteral("at_t4_p_d1"))->Value(),
               r->Component<ReportDBCalc>(QStringLiteral("at_sqty"))->Value());
    fillCounts(r, QStringLiteral("a"));
}

void Tfrmkesto_transitflowdetails::ppDetailBand2BeforePrint()
{
    // Colours the six stage differences; the percentage below is set separately because it is a
    // label without a field.
    tfdPaintRow(SubReportB1, QStringLiteral("b_"), Query4);
    tfdPercent(SubReportB1->Component<ReportLabel>(QStringLiteral("b_pct")), tfdNumber(Query4, "t4_p_d1"),
               tfdNumber(Query4, "sqty"));
}

void Tfrmkesto_transitflowdetails::ppGroupFooterBand6BeforePrint()
{
    // Depends on the sums of the footer, so it belongs in this band's handler and not in the
    // detail's.
    tfdPaintTotals(SubReportB1, QStringLiteral("bt_"));
    fillCounts(SubReportB1, QStringLiteral("b"));
}

void Tfrmkesto_transitflowdetails::ppDetailBand3BeforePrint() { tfdPaintRow(ppReport1, QStringLiteral("d_"), Query1); }

// The s_ sums restart with each colour, the t_ sums of the handler below with each shipment; the
// painting is the same.
void Tfrmkesto_transitflowdetails::ppGroupFooterBand3BeforePrint() { tfdPaintTotals(ppReport1, QStringLiteral("s_")); }

void Tfrmkesto_transitflowdetails::ppGroupFooterBand4BeforePrint() { tfdPaintTotals(ppReport1, QStringLiteral("t_")); }

void Tfrmkesto_transitflowdetails::fillCounts(Report* r, const QString& tag)
{
    // Both calling sections print from Query4, so its tm selects the counts. The tag, a or b,
    // decides whose labels are filled.
    const QVariant tm = Query4->FieldByName(QStringLiteral("tm"))->Value();
    // A null count leaves its label blank, so no heading appears without a number behind it.
    auto set = [r, &tag](const char* name, const QString& caption, const QVariant& v) {
        if (v.isValid() && !v.isNull())
            r->Component<ReportLabel>(tag + QStringLiteral("_cnt_") + QLatin1String(name))->Caption =
                caption + v.toString();
    };
    Query2->OpenWith(reports_sql::sql("transitCounts"), {tm});
    if (!Query2->IsEmpty()) {
        auto v = [this](const char* f) { return Query2->FieldByName(QLatin1String(f))->Value(); };
        set("prj", QStringLiteral("Project = "), v("f1"));
        set("wo", QStringLiteral("WO = "), v("f2"));
        set("rwo", QStringLiteral("RWO = "), v("f3"));
        set("po", QStringLiteral("Cust PO = "), v("f5"));
        set("style", QStringLiteral("Cust Style = "), v("f6"));
        set("clr", QStringLiteral("Clr Code = "), v("f7"));
        const qint64 codes = v("f7").toLongLong(), names = v("f8").toLongLong();
        set("cname", QStringLiteral("Cust Clr Name = "), names < codes ? QVariant(0) : QVariant(codes));
    }
    // The QN count has a statement of its own. It reuses Query2, so the counts above must already
    // have been written to their labels.
    Query2->OpenWith(reports_sql::sql("transitQnCount"), {tm});
    if (!Query2->IsEmpty())
        set("qn", QStringLiteral("QN = "), Query2->FieldByName(QStringLiteral("f4"))->Value());
}

void Tfrmkesto_transitflowdetails::ppGroupFooterBand9BeforePrint()
{
    Report* r = SubReportC;
    // The counts are selected by the tm of the current Query5 row, the field this section is
    // grouped by.
    Query2->OpenWith(reports_sql::sql("transitLineCounts"), {Query5->FieldByName(QStringLiteral("tm"))->Value()});
    if (Query2->IsEmpty())
        return;
    // The query's field names double as the endings of the label names made in buildSectionC, so
    // one list serves both lookups. A null count leaves its label empty.
    for (const char* f : {"f01", "f02", "f03", "f04"}) {
        const QVariant v = Query2->FieldByName(QLatin1String(f))->Value();
        if (v.isValid() && !v.isNull())
            r->Component<ReportLabel>(QStringLiteral("c_cnt_") + QLatin1String(f))->Caption = v.toString();
    }
}
