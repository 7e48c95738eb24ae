/*
 * Lays out a printed table of the layout's leading columns followed by its flow columns. build
 * scales them to the page, adds header, detail and totals, and returns the tick boxes it left
 * unbound. When ticks apply to the whole run, runTicks reads the flags by the run's stamp and
 * Ticks::set puts them on those boxes; when they apply per row, the boxes follow the data and the
 * returned set stays empty.
 */
#include "transit/flows/trsummarykit.h"

#include "platform/data/clientdataset.h"
#include "transit/flows/sheetkit.h"
#include "transit/flows/trsummary_sql.h"

namespace trsummary {

namespace {

using sheetkit::label;

constexpr double kPt = 6;          // the table's point size
constexpr double kHeadLine = 2.8;  // one heading line

// The fourth value decides the tick box: a flag name gives one that can be ticked, "" one that
// stays empty, nullptr none; the last marks a column with a total. Columns on the same field, such
// as the three on t1b, print the same figure. build places the flow titles by position, so adding
// or moving a column means changing its firstOf.
constexpr Col kFlows[] = {
    {"Cut ", "tip", Kind::Qty},
    {"Picked", "tqty", Kind::Qty, "cmp", true},
    {"  T1  ", "ttqty", Kind::Qty, "cmp1", true},
    {"F工場 |Served", "t1b", Kind::Qty, "", true},
    {"F工場 |Sewn ", "t1b", Kind::Qty, "", true},
    {"AL工場 |Served", "t1b", Kind::Qty, "", true},
    {"AL工場 |Sewn ", "taql", Kind::Qty, "", true},
    {"E工場 |Served", "taql", Kind::Qty, "", true},
    {"E工場 |Sewn ", "tsqty", Kind::Qty, "cmps", true},
    {"  T2  ", "tpqty", Kind::Qty, "cmp2", true},
    {"iPacked ", "tpqty", Kind::Qty, nullptr, true},
    {"cPacked ", "tfqty", Kind::Qty, nullptr, true},
    {"  T3  ", "tfqty", Kind::Qty, "cmp3", true},
    {"  AQL  ", "teqty", Kind::Qty, "cmp4", true},
    {"Ex-fty", "teqty", Kind::Qty, "cmp4", true},
    {"Invd", "tiqty", Kind::Qty, "cmpi", true},
    {"輪制單 |離廠日期 ", "yqlcrq", Kind::Date},
};
// Same fields, ticks and order as kFlows; keep the two in step, since build counts columns the
// same way for both.
constexpr Col kFlowsEnglish[] = {
    {"Cut ", "tip", Kind::Qty},
    {"Picked", "tqty", Kind::Qty, "cmp", true},
    {"  T1  ", "ttqty", Kind::Qty, "cmp1", true},
    {"Front Opt Ws |Served", "t1b", Kind::Qty, "", true},
    {"Front Opt Ws |Sewn ", "t1b", Kind::Qty, "", true},
    {"Assembly Opt Ws |Served", "t1b", Kind::Qty, "", true},
    {"Assembly Opt Ws |Sewn ", "taql", Kind::Qty, "", true},
    {"End Opt Ws |Served", "taql", Kind::Qty, "", true},
    {"End Opt Ws |Sewn ", "tsqty", Kind::Qty, "cmps", true},
    {"  T2  ", "tpqty", Kind::Qty, "cmp2", true},
    {"iPacked ", "tpqty", Kind::Qty, nullptr, true},
    {"cPacked ", "tfqty", Kind::Qty, nullptr, true},
    {"  T3  ", "tfqty", Kind::Qty, "cmp3", true},
    {"  AQL  ", "teqty", Kind::Qty, "cmp4", true},
    {"Ex-fty", "teqty", Kind::Qty, "cmp4", true},
    {"Invd", "tiqty", Kind::Qty, "cmpi", true},
    {"RWO|ex-fty |date", "yqlcrq", Kind::Date},
};
constexpr const char* kTitles[] = {"流程1 ", "流程2 ", "流程3 ", "流程4 "};
constexpr const char* kTitlesEnglish[] = {"Flow 1 ", "Flow 2 ", "Flow 3 ", "Flow 4 "};
constexpr const char* kFlowFields[] = {"flow1", "flow2", "flow3", "flow4"};

// Widths are relative, for build scales them to fill the page. A quantity with a tick box gets 3
// more to make room for it.
double widthOf(const Col& c)
{
    switch (c.kind) {
    case Kind::Text: return 13;
    case Kind::Date: return 11;
    case Kind::Number: return 9;
    case Kind::Qty: return c.tick ? 13 : 10;
    }
    return 10;
}

QString formatOf(Kind k)
{
    switch (k) {
    case Kind::Date: return QStringLiteral("yy/MM/dd");
    case Kind::Qty: return QStringLiteral("#,0");
    default: return QString();
    }
}

} // namespace

// A box whose flag is missing from the map is unticked, so nothing stays from an earlier run.
void Ticks::set(const QMap<QString, bool>& ticked)
{
    for (auto& [flag, box] : boxes_) box->Checked = ticked.value(flag, false);
}

void Ticks::clear()
{
    for (auto& b : boxes_) b.second->Checked = false;
}

std::span<const Col> flowColumns(bool shops)
{
    if (shops) return kFlowsEnglish;
    return kFlows;
}

const char* const* flowTitles(bool english) { return english ? kTitlesEnglish : kTitles; }

// A flag is true only if its minimum over the run is 1: rows of 1, 1 and 0 give 0 and no tick.
// With no row, all seven are false. The caller's q loses its earlier result and is left closed.
QMap<QString, bool> runTicks(ClientDataSet& q, const QVariant& tm)
{
    QMap<QString, bool> ticked;
    q.OpenWith(trsummary_sql::sql("runFlags"), {tm});
    for (const char* f : {"cmp", "cmp1", "cmps", "cmp2", "cmp3", "cmp4", "cmpi"})
        ticked[QString::fromLatin1(f)] = !q.IsEmpty() && q.FieldByName(QString::fromLatin1(f))->AsInteger() == 1;
    q.Close();
    return ticked;
}

// The returned Ticks refers to boxes on r's detail band, so it must not be used after r is gone.
Ticks build(Report& r, ReportPipeline* pipe, const Layout& l)
{
    Ticks ticks;
    r.PaperSize = QPageSize::Letter;
    r.Orientation = QPageLayout::Landscape;
    r.setMargins(6.35);
    r.Passes = PassSetting::TwoPass;
    r.setPipeline(pipe);
    r.OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };

    std::vector<const Col*> cols;
    for (const Col& c : l.leading) cols.push_back(&c);
    for (const Col& c : l.flows) cols.push_back(&c);
    double sum = 0;
    for (const Col* c : cols) sum += widthOf(*c);
    // Widths 13, 13 and 10 on a page 72 wide, for example, scale by 2 to 26, 26 and 20, starting
    // at 0, 26 and 52. x then ends at 72, the length of the ruled lines.
    const double scale = r.contentWidth() / sum;
    std::vector<double> left, width;
    double x = 0;
    for (const Col* c : cols) {
        left.push_back(x);
        width.push_back(widthOf(*c) * scale);
        x += width.back();
    }

    // Page header: title, header fields, print date and page.
    ReportBand* h = r.Header();
    label(h, QStringLiteral("title"), QString::fromUtf8(l.title), 0, 0, 150, 8, 16, true);
    label(h, QStringLiteral("title001"), QString(), 152, 1.5, 40, 6, 12, true);
    double y = 8;
    if (l.subtitle) {
        label(h, QStringLiteral("subtitle"), QString::fromUtf8(l.subtitle), 0, y, 120, 5, 11, true);
        y += 5;
    }
    double fx = 0;
    int i = 0;
    for (const HeadField& f : l.fields) {
        const QString n = QString::number(++i);
        const QString cap = QString::fromUtf8(f.caption);
        // Estimates the width from the first character: 3.2 a character if it lies above U+2000,
        // as Chinese does, else 1.7, and at least 8. "Factory" gets 7 * 1.7 = 11.9. The caption
        // must not be empty, as at(0) is read.
        const double cw = std::max(8.0, cap.size() * (cap.at(0).unicode() > 0x2000 ? 3.2 : 1.7));
        label(h, QStringLiteral("hcap") + n, cap, fx, y, cw, 4.5, 9);
        fx += cw;
        // With label set, field names an empty label to be filled later; otherwise it is a
        // pipeline field, optionally followed by a dash and a second field.
        if (f.label) {
            label(h, QString::fromLatin1(f.field), QString(), fx, y, 24, 4.5, 9);
            fx += 26;
        } else {
            ReportDBText* t = sheetkit::field(h, QStringLiteral("hval") + n, QString::fromLatin1(f.field), fx, y, 24,
                                              pipe, TextAlign::Left);
            t->Font.setPointSizeF(9);
            t->Height = 4.5;
            fx += 24;
            if (f.after) {
                label(h, QStringLiteral("hdash") + n, QStringLiteral("- "), fx, y, 4, 4.5, 9);
                ReportDBText* a = sheetkit::field(h, QStringLiteral("hafter") + n, QString::fromLatin1(f.after),
                                                  fx + 4, y, 24, pipe, TextAlign::Left);
                a->Font.setPointSizeF(9);
                a->Height = 4.5;
                fx += 28;
            }
            fx += 2;
        }
    }
    y += 5;
    label(h, QStringLiteral("lprinted"), l.english ? QStringLiteral("Printed On") : QStringLiteral("打印日期 "), 0, y,
          18, 4.5, 9);
    sheetkit::sysvar(h, QStringLiteral("printDate"), ReportSystemVariable::PrintDate, 18, y, 22,
                     QStringLiteral("yyyy/MM/dd"));
    label(h, QStringLiteral("lpage"), l.english ? QStringLiteral("Page") : QStringLiteral("頁碼 "), 44, y, 10, 4.5, 9);
    sheetkit::sysvar(h, QStringLiteral("pageNo"), ReportSystemVariable::PageNo, 54, y, 6);
    label(h, QStringLiteral("lof"), QStringLiteral("/"), 60, y, 3, 4.5, 9);
    sheetkit::sysvar(h, QStringLiteral("pageCount"), ReportSystemVariable::PageCount, 63, y, 6);
    y += 6;

    // Flow titles over their columns, the middle title over flows 2 and 3.
    const size_t lead = l.leading.size();
    // Flow 1 starts at Picked, 2 at the first Served, 3 at T2 and 4 at AQL; the fifth entry, the
    // date column, only closes flow 4. With 3 leading columns these are 4, 6, 12, 16 and 19, so
    // l.flows needs at least 17 columns.
    const size_t firstOf[] = {lead + 1, lead + 3, lead + 9, lead + 13, lead + 16};
    const char* const* titles = l.flowTitles;
    label(h, QStringLiteral("middle"), QString::fromUtf8(l.middleTitle), left[firstOf[1]], y,
          left[firstOf[3]] - left[firstOf[1]], 3.5, kPt, true, TextAlign::Center);
    y += 3.5;
    for (int k = 0; k < 4; ++k)
        label(h, QString::fromLatin1(kFlowFields[k]), QString::fromUtf8(titles[k]), left[firstOf[k]], y,
              left[firstOf[k + 1]] - left[firstOf[k]], 3.5, kPt, true, TextAlign::Center);
    y += 3.5;
    // The tallest heading sets the height for all: "RWO|ex-fty |date" has 3 lines, so y moves on
    // by 3 * 2.8 + 0.5 = 8.9.
    int most = 1;
    for (const Col* c : cols) most = std::max<int>(most, QString::fromUtf8(c->heads).split(QLatin1Char('|')).size());
    for (size_t c = 0; c < cols.size(); ++c) {
        const QStringList lines = QString::fromUtf8(cols[c]->heads).split(QLatin1Char('|'));
        for (int k = 0; k < lines.size(); ++k)
            label(h, QStringLiteral("head%1_%2").arg(c).arg(k), lines[k], left[c], y + k * kHeadLine, width[c], kHeadLine,
                  kPt, false, TextAlign::Center);
    }
    y += most * kHeadLine + 0.5;
    h->add<ReportLine>(QStringLiteral("headRule"), 0, y, x, 0.3);
    // Set last, as the subtitle and the heading lines change the height.
    h->Height = y + 0.8;

    // Detail: one row each; a tick box right of its stage's figure.
    ReportBand* d = r.Detail();
    d->Height = 3.6;
    for (size_t c = 0; c < cols.size(); ++c) {
        const Col& col = *cols[c];
        const bool text = col.kind == Kind::Text;
        const double inset = text ? 1 : 0;   // a text never runs into the figure before it
        // In a ticked column 13 wide the figure ends at 9.8 and its box runs from 10.2 to 12.8.
        const double w = (col.tick ? width[c] - 3.2 : width[c]) - inset;
        ReportDBText* t = sheetkit::field(d, QStringLiteral("d_%1").arg(c), QString::fromLatin1(col.field),
                                          left[c] + inset, 0.2, w, pipe, text ? TextAlign::Left : TextAlign::Right);
        t->Font.setPointSizeF(kPt);
        t->Height = 3.2;
        t->DisplayFormat = formatOf(col.kind);
        if (!col.tick) continue;
        auto* box = d->add<ReportCheckBox>(QStringLiteral("ck_%1").arg(c), left[c] + width[c] - 2.8, 0.4, 2.6, 2.6);
        box->Font.setPointSizeF(kPt);
        if (*col.tick == '\0') continue;   // never ticked
        // Per-row boxes read the flag from each row. Otherwise the one box prints alike on each
        // row, as Ticks::set left it.
        if (l.perRowTicks) {
            box->DataPipeline = pipe;
            box->DataField = QString::fromLatin1(col.tick);
        } else {
            ticks.add(QString::fromLatin1(col.tick), box);
        }
    }

    // Total: the quantity column and the stage columns.
    ReportBand* s = r.Summary();
    s->Height = 6;
    s->add<ReportLine>(QStringLiteral("sumRule"), 0, 0.5, x, 0.3);
    label(s, QStringLiteral("ltotal"), l.english ? QStringLiteral("Total") : QStringLiteral("總計 "), 0, 1.2, 14, 3.5,
          kPt, true);
    for (size_t c = 0; c < cols.size(); ++c) {
        const Col& col = *cols[c];
        if (!col.total) continue;
        // Same width as in the detail, so a sum lines up under its figures.
        const double w = col.tick ? width[c] - 3.2 : width[c];
        ReportDBCalc* t = sheetkit::total(s, QStringLiteral("s_%1").arg(c), QString::fromLatin1(col.field), left[c], 1.2, w,
                                          pipe, nullptr);
        t->Font.setPointSizeF(kPt);
        t->DisplayFormat = QStringLiteral("#,0");
    }
    return ticks;
}

} // namespace trsummary
