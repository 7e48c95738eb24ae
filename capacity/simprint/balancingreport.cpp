/*
 * Lays out two printed reports in millimetres and supplies the rules for levels, state codes and
 * group filters that go with them. Heads, detail cells and summary cells line up because they take
 * their left edges from the same function, constants or array. Many labels and the month cells are
 * created without text or field; their object names are then the handle for filling them, so a
 * renamed one is no longer found. The builders return the report without printing it.
 */
#include "capacity/simprint/balancingreport.h"

#include "capacity/comparison/comparisonkit.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"

#include <cmath>
#include <vector>

namespace simprint {

namespace {
const QString kBpFigure = QStringLiteral("#,0.00;-#,0.00");
const QString kBpQty = QStringLiteral("#,0;-#,0");

QFont bpFont(double pt, bool bold = false, bool underline = false)
{
    QFont f = comparisonkit::arial(pt, bold);
    f.setUnderline(underline);
    return f;
}

ReportLabel* bpText(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                  double pt, TextAlign align = TextAlign::Left, bool bold = false)
{
    // The height grows with the type size: 7 pt gives 4.5 mm and 14 pt gives 8 mm. AutoSize is
    // switched off below so that the label keeps its given width, which centring and right
    // alignment need.
    ReportLabel* l = b->addLabel(name, caption, left, top, width, pt / 2 + 1);
    l->Font = bpFont(pt, bold);
    l->Alignment = align;
    l->AutoSize = false;
    return l;
}

ReportDBText* bpFigure(ReportBand* b, const QString& name, const QString& field, double left, double top, double width,
                     double pt, const QString& format)
{
    ReportDBText* t = b->addDBText(name, field, left, top, width, pt / 2 + 1, format);
    t->Font = bpFont(pt);
    t->Alignment = TextAlign::Right;
    return t;
}

ReportLine* bpVline(ReportBand* b, const QString& name, double left, double top, double height)
{
    auto* l = b->add<ReportLine>(name, left, top, 0.3, height);
    l->LinePosition = ReportLine::LeftEdge;
    return l;
}

// "Printed on: " with the print time and "Page: " with the number, at x, y.
void bpPrintedOnAndPage(ReportBand* h, const QString& first, const QString& second, double x, double y)
{
    // Captions take 16 mm and values 44 mm, so callers pass width - 60 to end the block at the
    // right edge. The two variable names are fixed, so a second call on one report would repeat
    // them.
    bpText(h, first, QStringLiteral("Printed on: "), x, y, 16, 7);
    auto* printed = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), x + 16, y, 44, 4.5);
    printed->VarType = ReportSystemVariable::PrintDateTime;
    printed->DisplayFormat = QStringLiteral("yyyy/MM/dd hh:mm");
    printed->Font = bpFont(7);
    bpText(h, second, QStringLiteral("Page: "), x, y + 3.5, 16, 7);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), x + 16, y + 3.5, 44, 4.5);
    page->VarType = ReportSystemVariable::PageNo;
    page->Font = bpFont(7);
}

// A report of two passes with 6.35 mm margins on `rows`, previewed maximised at 100 %.
Report* bpNewReport(QObject* owner, const QString& name, ReportPipeline* rows)
{
    auto* r = new Report(owner, name);
    r->setMargins(6.35);
    r->Passes = PassSetting::TwoPass;
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.showMaximized();
        p.setZoomPercent(100);
    };
    r->setPipeline(rows);
    return r;
}

// The origin, year and period lines from `top`, 3.5 mm apart: fixed texts
// named first..first+2 and the value labels named in `values`.
void bpOriginYearPeriod(ReportBand* h, int first, const QString& origin, const char* const values[3], double top,
                        double labelWidth)
{
    // With first = 2 the captions are named ppLabel2 to ppLabel4, and with top = 8 the lines stand
    // at 8, 11.5 and 15 mm. The value labels begin empty, where the caption's width ends.
    const QString captions[3] = {origin, QStringLiteral("Year: "), QStringLiteral("Month period: ")};
    for (int i = 0; i < 3; ++i) {
        bpText(h, QStringLiteral("ppLabel%1").arg(first + i), captions[i], 0, top + 3.5 * i, labelWidth, 7);
        bpText(h, QLatin1String(values[i]), QString(), labelWidth, top + 3.5 * i, 60, 7, TextAlign::Left, true);
    }
}

// Column 3 gives m03 and column 10 gives m10; a lookup by name must pad the same way.
QString bpTwo(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Column lefts of the description, yearly and periodic totals.
constexpr double kBpDescLeft = 0, kBpDescWidth = 61, kBpYearLeft = 61.5, kBpPeriodLeft = 81.7, kBpTotalWidth = 19.3;
} // namespace

int matchto(double value)
{
    // Picks the nearer of 64 and 67 first, then sets the winner against 70. Both comparisons are
    // strict, so 65.5 (1.5 from 64 and 67) and 68.5 (1.5 from 67 and 70) both give 67. There is no
    // range check: 10 gives 64 and 100 gives 70.
    const double d64 = std::fabs(value - 64), d67 = std::fabs(value - 67), d70 = std::fabs(value - 70);
    const int candidate = d64 < d67 ? 64 : 67;
    const double dc = candidate == 64 ? d64 : d67;
    return dc > d70 ? 70 : candidate;
}

QString matchto1(double value)
{
    // The distances are absolute, so the text does not tell on which side of a level the value
    // lies: 66 gives 2.00 1.00 4.00.
    return FormatFloat(QStringLiteral("0.00"), std::fabs(value - 64)) + QLatin1Char(' ')
           + FormatFloat(QStringLiteral("0.00"), std::fabs(value - 67)) + QLatin1Char(' ')
           + FormatFloat(QStringLiteral("0.00"), std::fabs(value - 70));
}

// The comparison is exact in case, so lck matches but Lck does not; an unknown state gives a null
// string.
QString sbcode1(const QString& status)
{
    if (status == QLatin1String("Setup"))
        return QStringLiteral("SET");
    if (status == QLatin1String("Chn"))
        return QStringLiteral("CHO");
    if (status == QLatin1String("Cfm"))
        return QStringLiteral("CFM");
    if (status == QLatin1String("lck"))
        return QStringLiteral("LCK");
    return QString();
}

GroupFilter groupFilter(const QString& xh, bool lastVersion)
{
    // The two lists follow the two SQL filters. The current print compares the first seven
    // characters of grp, so a short title must be exactly seven long; the last version compares
    // the whole of grp and needs the full title letter for letter.
    static const char* const shortTitle[4] = {"Group A", "Group B", "Group C", "Group D"};
    static const char* const fullTitle[4] = {"Group A (Factory Capacity)", "Group B (Data from SP)",
                                             "Group C (FC Utilization vs SP)", "Group D (Time Dependent)"};
    // Groups of each code, 0-based (A = 0).
    std::vector<int> groups;
    if (xh == QLatin1String("1"))
        groups = {0};
    else if (xh == QLatin1String("2"))
        groups = {1};
    else if (xh == QLatin1String("3"))
        groups = {0, 1};
    else if (xh == QLatin1String("4"))
        groups = {2, 3};
    else if (xh == QLatin1String("5"))
        groups = {1, 2, 3};
    else if (xh == QLatin1String("6"))
        groups = {0, 1, 2};
    // Codes outside 1 to 6 leave groups empty. For the current print 7 sets keyFigure while on
    // stays 0, so the groups are not restricted; for the last version 7 ends in the same
    // unfiltered result as 0.
    GroupFilter f;
    if (xh == QLatin1String("7") && !lastVersion) {
        f.keyFigure = 1;
        return f;
    }
    if (groups.empty())
        return f;
    f.on = 1;
    // Code 5 picks B, C and D and fills all three slots; code 1 fills g1 and leaves the other two
    // null. A code with four groups would write past this array.
    QVariant* slot[3] = {&f.g1, &f.g2, &f.g3};
    for (size_t i = 0; i < groups.size(); ++i)
        *slot[i] = QString::fromLatin1(lastVersion ? fullTitle[groups[i]] : shortTitle[groups[i]]);
    return f;
}

// Columns 1 to 9 step by 20.1084 mm, from 101.865 to 262.7322. With a cell width of 19.315 that
// leaves about 0.8 mm between neighbours. Column 10 is outside the step, at a fixed 290, beyond
// the ninth column's end.
double monthColumnLeft(int j) { return j <= 9 ? 101.865 + (j - 1) * 20.1084 : 290; }

Report* buildBalancingReport(QObject* owner, ReportPipeline* rows)
{
    Report* r = bpNewReport(owner, QStringLiteral("ppReport1"), rows);
    // Turned to landscape before the width is read, so that the items placed by width are measured
    // on the turned page. The value right is the end of the ninth column, 262.7322 + 19.315 =
    // 282.0472 mm, and bounds the frame, the bars and the shading.
    r->Orientation = QPageLayout::Landscape;
    const double width = r->contentWidth();
    const double right = monthColumnLeft(9) + kMonthColumnWidth;

    // Page header: titles, the print's labels, the boxed column heads.
    ReportBand* h = r->Header();
    h->setObjectName(QStringLiteral("ppHeaderBand1"));
    h->Height = 35;
    bpText(h, QStringLiteral("ppLabel1"), QStringLiteral("Capacity Planning - Balancing"), 0, 0, width, 14,
         TextAlign::Center, true);
    bpText(h, QStringLiteral("title001"), QStringLiteral("- Current Status   "), 0, 7.5, width, 9, TextAlign::Center, true);
    static const char* const values1[3] = {"fty001", "yr001", "mn001"};
    bpOriginYearPeriod(h, 2, QStringLiteral("Factory origin: "), values1, 8, 22);
    bpPrintedOnAndPage(h, QStringLiteral("ppLabel5"), QStringLiteral("ppLabel6"), width - 60, 8);
    auto* frame = h->add<ReportShape>(QStringLiteral("ppShape1"), 0, 18.5, right, 16);
    frame->BrushColor = Qt::transparent;
    bpText(h, QStringLiteral("ppLabel7"), QStringLiteral("Item(s) Description  "), kBpDescLeft + 1, 23.7, kBpDescWidth - 2, 8,
         TextAlign::Left, true);
    bpText(h, QStringLiteral("ppLabel8"), QStringLiteral("Yearly Total "), kBpYearLeft, 19.2, kBpTotalWidth, 7,
         TextAlign::Center, true);
    bpText(h, QStringLiteral("ppLabel9"), QStringLiteral("(12 months) "), kBpYearLeft, 22.9, kBpTotalWidth, 6, TextAlign::Center);
    bpText(h, QStringLiteral("yrttl001"), QString(), kBpYearLeft, 27.131, kBpTotalWidth, 6, TextAlign::Center);
    bpText(h, QStringLiteral("ppLabel10"), QStringLiteral("Periodic Total "), kBpPeriodLeft, 19.2, kBpTotalWidth, 7,
         TextAlign::Center, true);
    bpText(h, QStringLiteral("head001"), QString(), kBpPeriodLeft, 22.9, kBpTotalWidth, 6, TextAlign::Center);
    bpText(h, QStringLiteral("pdttl001"), QString(), kBpPeriodLeft, 27.131, kBpTotalWidth, 6, TextAlign::Center);
    bpVline(h, QStringLiteral("ppLine1"), kBpYearLeft - 0.2, 18.5, 16);
    bpVline(h, QStringLiteral("ppLine2"), kBpPeriodLeft - 0.2, 18.5, 16);
    // A column gets four stacked labels, m, c, t and v, 3.704 mm apart and still without text. The
    // tenth is built under its names but hidden and without a line, so a lookup of m10 still finds
    // a label. The lines stand 0.4 mm before their column, about the middle of the gap.
    for (int j = 1; j <= 10; ++j) {
        const double x = monthColumnLeft(j);
        ReportLabel* m = bpText(h, QStringLiteral("m") + bpTwo(j), QString(), x, 19.194, kMonthColumnWidth, 6, TextAlign::Center);
        m->Font.setUnderline(true);
        bpText(h, QStringLiteral("c") + bpTwo(j), QString(), x, 22.898, kMonthColumnWidth, 6, TextAlign::Center);
        bpText(h, QStringLiteral("t") + bpTwo(j), QString(), x, 26.602, kMonthColumnWidth, 6, TextAlign::Center);
        bpText(h, QStringLiteral("v") + bpTwo(j), QString(), x, 30.306, kMonthColumnWidth, 6, TextAlign::Center);
        if (j == 10)
            for (const char* p : {"m", "c", "t", "v"})
                r->Component<ReportLabel>(QLatin1String(p) + bpTwo(j))->Visible = false;
        else
            bpVline(h, QStringLiteral("ppLineM") + bpTwo(j), x - 0.4, 18.5, 16);
    }

    // Groups: the print flag, the group title over its bar, section, class.
    ReportGroup* gPg = r->addGroup(QStringLiteral("ppGroup4"), QStringLiteral("pg"));
    // Rows that share a pg value are to stay together on a page. Header and footer have no height,
    // so the group steers page breaks without printing anything itself.
    gPg->KeepTogether = true;
    gPg->Header()->Height = 0;
    gPg->Footer()->Height = 0;
    // The groups are added from the outermost inwards, and their headings are indented by 1, 3 and
    // 5 mm to show the level. The rows must arrive sorted to match, or a heading is printed again
    // when its value returns.
    ReportGroup* gGrp = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("grp"));
    ReportBand* g1 = gGrp->Header();
    g1->Height = 5.5;
    auto* bar = g1->add<ReportShape>(QStringLiteral("sg01"), 0, 0.4, right, 4.6);
    bar->BrushColor = QColor(255, 255, 0);
    bar->Pen = false;
    auto* grp = g1->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("grp"), 1, 0.8, 120, 4.5);
    grp->Font = bpFont(8, true);
    gGrp->Footer()->Height = 0;
    ReportGroup* gSec = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("grp1"));
    ReportBand* g2 = gSec->Header();
    g2->Height = 4.5;
    auto* sec = g2->addDBText(QStringLiteral("ppDBText2"), QStringLiteral("grp1"), 3, 0.5, 120, 4);
    sec->Font = bpFont(7, true, true);
    gSec->Footer()->Height = 0;
    ReportGroup* gCls = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("grp2"));
    ReportBand* g3 = gCls->Header();
    g3->Height = 4;
    auto* cls = g3->addDBText(QStringLiteral("ppDBText3"), QStringLiteral("grp2"), 5, 0.3, 120, 3.8);
    cls->Font = bpFont(7, false);
    cls->Font.setItalic(true);
    gCls->Footer()->Height = 0;

    // Detail: the shaded bar, description, totals and the month cells.
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    ReportBand* d = r->Detail();
    d->Height = 4;
    // Added before the cells so that it lies behind them; white and without an outline, it does
    // not show until its colour is changed.
    auto* shade = d->add<ReportShape>(QStringLiteral("shp01"), 0, 0, right, 4);
    shade->BrushColor = Qt::white;
    shade->Pen = false;
    auto* desc = d->addDBText(QStringLiteral("ppDBText4"), QStringLiteral("sdesc1"), kBpDescLeft + 6, 0.3, kBpDescWidth - 7, 3.6);
    desc->Font = bpFont(7);
    bpFigure(d, QStringLiteral("ppDBText6"), QStringLiteral("ttl"), kBpYearLeft, 0.3, kBpTotalWidth - 0.6, 7, kBpFigure);
    bpFigure(d, QStringLiteral("ppDBText5"), QStringLiteral("ttl1"), kBpPeriodLeft, 0.3, kBpTotalWidth - 0.6, 7, kBpFigure);
    for (int j = 1; j <= 10; ++j) {
        // The cell for print column j is not tied to one of the twelve month fields here. It is
        // created without a field and needs one before it can show a figure.
        ReportDBText* c = bpFigure(d, QStringLiteral("d") + bpTwo(j), QString(), monthColumnLeft(j), 0.3,
                                 kMonthColumnWidth - 0.6, 7, kBpFigure);
        c->Visible = j <= 9;
    }

    // Footer: the key-bpFigure note.
    ReportBand* f = r->Footer();
    f->setObjectName(QStringLiteral("ppFooterBand1"));
    f->Height = 5;
    ReportLabel* note = bpText(f, QStringLiteral("ppLabel11"),
                             QStringLiteral("PS: Group A's pt. 3 & 4, Group B's pt. 1-3 & Group D is not shown on this key "
                                            "bpFigure report. If necessary, you can read them on \"full bpFigure\" report."),
                             0, 0.5, width - 30, 7);
    note->Font.setUnderline(true);
    ReportLabel* red = bpText(f, QStringLiteral("ppLabel12"), QString(), width - 28, 0.5, 28, 6, TextAlign::Right);
    red->FontColor = QColor(255, 0, 0);

    // Summary: bookings and the aT3 line under the month columns.
    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand1"));
    ReportBand* s = r->Summary();
    s->Height = 9;
    auto* box = s->add<ReportShape>(QStringLiteral("ppShape2"), 0, 0, right, 8.6);
    box->BrushColor = QColor(189, 225, 194);
    bpText(s, QStringLiteral("ppLabel13"), QStringLiteral("No. of booking (ttl/complete): -"), 1, 0.5, 60, 7);
    bpText(s, QStringLiteral("ppLabel14"), QStringLiteral("Qty on aT3 with % - RWO: -"), 1, 4.5, 60, 7);
    bpText(s, QStringLiteral("ay001"), QString(), kBpYearLeft, 4.5, kBpTotalWidth - 0.6, 7, TextAlign::Right);
    bpText(s, QStringLiteral("ap001"), QString(), kBpPeriodLeft, 4.5, kBpTotalWidth - 0.6, 7, TextAlign::Right);
    // There is no hidden tenth column here: the names run from bk001 to bk009 and ar001 to ar009,
    // so a loop up to 10, as used for the heads, would find no label for its last step.
    for (int j = 1; j <= 9; ++j) {
        bpText(s, QStringLiteral("bk0") + bpTwo(j), QString(), monthColumnLeft(j), 0.5, kMonthColumnWidth - 0.6, 7,
             TextAlign::Right);
        bpText(s, QStringLiteral("ar0") + bpTwo(j), QString(), monthColumnLeft(j), 4.5, kMonthColumnWidth - 0.6, 7,
             TextAlign::Right);
    }
    return r;
}

Report* buildSupplementReport(QObject* owner, ReportPipeline* rows)
{
    Report* r = bpNewReport(owner, QStringLiteral("ppReport2"), rows);
    const double width = r->contentWidth();
    // Customer, five time frames and the total.
    const double left[7] = {0, 26, 52, 78, 104, 130, 160};
    // The time frames step by 26 mm, so this width leaves 2 mm between them; the total at 160
    // stands 6 mm after the last frame's end.
    const double colWidth = 24;

    ReportBand* h = r->Header();
    h->Height = 34;
    bpText(h, QStringLiteral("ppLabel1"), QStringLiteral("Capacity Planning - Balancing    "), 0, 0, width, 14,
         TextAlign::Center, true);
    bpText(h, QStringLiteral("ppLabel2"), QStringLiteral("Supplement Sheet  "), 0, 7.5, width, 10, TextAlign::Center, true);
    static const char* const values2[3] = {"fty0001", "yr0001", "mth0001"};
    bpOriginYearPeriod(h, 3, QStringLiteral("Country origin: "), values2, 13, 24);
    bpPrintedOnAndPage(h, QStringLiteral("ppLabel6"), QStringLiteral("ppLabel7"), width - 60, 13);
    auto* frame = h->add<ReportShape>(QStringLiteral("ppShape1"), 0, 24, left[6] + colWidth + 1, 10);
    frame->BrushColor = Qt::transparent;
    bpText(h, QStringLiteral("ppLabel8"), QStringLiteral("Customer "), 1, 29, colWidth, 7, TextAlign::Left, true);
    bpText(h, QStringLiteral("ppLabel9"), QStringLiteral("aT3 Quantity (excl. manually aT3) with time frame "), left[1], 24.5,
         left[6] - left[1], 7, TextAlign::Center, true);
    const char* heads[5][2] = {{"within 1 week ", ""},
                               {"more than 1 week ", "within 2 weeks "},
                               {"more than 2 weeks ", "within 3 weeks "},
                               {"more than 3 weeks ", "Within 4 weeks "},
                               {"more than 4 weeks ", ""}};
    // Counts the labels as they are made: a head with a second line uses two numbers, one without
    // uses one. The total's caption takes the number reached and the summary's caption the next,
    // so adding a line to a head shifts both names.
    int n = 10;
    for (int k = 0; k < 5; ++k) {
        bpText(h, QStringLiteral("ppLabel%1").arg(n++), QLatin1String(heads[k][0]), left[k + 1], 28.2, colWidth, 6,
             TextAlign::Right);
        if (*heads[k][1])
            bpText(h, QStringLiteral("ppLabel%1").arg(n++), QLatin1String(heads[k][1]), left[k + 1], 31, colWidth, 6,
                 TextAlign::Right);
    }
    bpText(h, QStringLiteral("ppLabel%1").arg(n), QStringLiteral("Total aT3 Qty "), left[6], 29, colWidth, 7,
         TextAlign::Right, true);

    // The index is shared with left: wk1 has index 1 and stands at 26 mm, wk has index 6 and
    // stands at 160 mm. The detail and summary loops both rely on this.
    static const char* const fields[7] = {"cust", "wk1", "wk2", "wk3", "wk4", "wk5", "wk"};
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand2"));
    ReportBand* d = r->Detail();
    d->Height = 4.5;
    auto* cust = d->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("cust"), 1, 0.4, colWidth, 4);
    cust->Font = bpFont(7);
    for (int k = 1; k < 7; ++k)
        bpFigure(d, QStringLiteral("ppDBText%1").arg(k + 1), QLatin1String(fields[k]), left[k], 0.4, colWidth, 7, kBpQty);

    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand2"));
    ReportBand* s = r->Summary();
    s->Height = 8.202;
    bpText(s, QStringLiteral("ppLabel%1").arg(n + 1), QStringLiteral("Total: "), 1, 0.5, colWidth, 7, TextAlign::Left, true);
    // The calculation under a column uses the same field as the detail cell above it. The first
    // five columns also get a label, p0001 to p0005, which shows its own name until its text is
    // set. These labels end at 4.2 + 4 = 8.2 mm, just inside the band's 8.202.
    for (int k = 1; k < 7; ++k) {
        auto* c = s->add<ReportDBCalc>(QStringLiteral("ppDBCalc%1").arg(k), left[k], 0.5, colWidth, 4.5);
        c->DataField = QLatin1String(fields[k]);
        c->DisplayFormat = kBpQty;
        c->Font = bpFont(7, true);
        c->Alignment = TextAlign::Right;
        if (k <= 5)
            bpText(s, QStringLiteral("p000%1").arg(k), QStringLiteral("p000%1").arg(k), left[k], 4.2, colWidth, 6,
                 TextAlign::Right);
    }
    return r;
}

} // namespace simprint
