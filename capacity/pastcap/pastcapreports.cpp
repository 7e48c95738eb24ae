/*
 * Builds three print layouts in code: the period lines, the summary and the comparison of three
 * plants. Small helpers place labels, frames and rules at millimetre positions, and the builders
 * work down a band with a running top from which the band height follows. Value labels are created
 * empty and carry generated names; these names are what filling code can find them by, so a
 * changed prefix or zero padding breaks that link. No data is read here, and the detail bands get
 * height 0 because the content sits in header, title and summary bands.
 */
#include "capacity/pastcap/pastcapreports.h"

#include "platform/report/report.h"

#include <QStringList>

namespace pastcap {

namespace {

// 210 mm less twice 6.35 mm is 197.3, so this constant and the margin set in newReport have to
// change together.
constexpr double kWidth = 197.3;   // A4 portrait inside 6.35 mm margins

ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                   double pt = 8, bool bold = false)
{
    // The height follows the font size: 8 pt gives 4 mm, a little more than the 2.8 mm the type
    // itself takes. Callers that wrap text set a larger Height afterwards.
    ReportLabel* l = b->addLabel(name, caption, left, top, width, pt * 0.5);
    l->Font.setPointSizeF(pt);
    l->Font.setBold(bold);
    // The label keeps the width it was given, which centred and right-aligned captions need to
    // line up.
    l->AutoSize = false;
    return l;
}

ReportLabel* value(ReportBand* b, const QString& name, double left, double top, double width, double pt = 8)
{
    ReportLabel* l = label(b, name, QString(), left, top, width, pt);
    // Blue sets filled-in figures apart from fixed captions; callers turn the plant, the dates and
    // the period ranges back to black.
    l->FontColor = Qt::blue;
    return l;
}

void frame(ReportBand* b, const QString& name, double top, double height)
{
    auto* s = b->add<ReportShape>(name, 0, top, kWidth, height);
    // Only the outline shows, so the frame cannot cover the labels placed inside it.
    s->BrushColor = Qt::transparent;
}

void rule(ReportBand* b, const QString& name, double left, double top, double width)
{
    auto* l = b->add<ReportLine>(name, left, top, width, 0.3);
    // The stroke sits on the top edge of the 0.3 mm box, so top is the exact position of the line.
    l->LinePosition = ReportLine::TopEdge;
}

// A4 portrait, 6.35 mm margins, two passes; the preview maximised at 100 %.
Report* newReport(QObject* parent, const QString& name)
{
    auto* r = new Report(parent, name);
    r->setMargins(6.35);
    // The page variable of the comparison needs the total number of pages, which is known only
    // after a first pass.
    r->Passes = PassSetting::TwoPass;
    r->OnPreviewFormCreate = [](ReportPreviewForm& f) {
        f.setZoomPercent(100);
        f.showMaximized();
    };
    return r;
}

// The lowest row ends at 11 + 4.5 = 15.5 mm, which is why both callers start their own content at
// 20.
void head(ReportBand* h, const QString& title)
{
    label(h, QStringLiteral("title001"), title, 0, 2, kWidth, 10, true)->Alignment = TextAlign::Center;
    label(h, QStringLiteral("lblfty"), QStringLiteral("Factory: "), 0, 11, 14, 9);
    value(h, QStringLiteral("fty001"), 14, 11, 30, 9)->FontColor = Qt::black;
    label(h, QStringLiteral("lblbackdt"), QStringLiteral("Calculation Backward Start on: "), 60, 11, 50, 9);
    value(h, QStringLiteral("backdt001"), 110, 11, 30, 9)->FontColor = Qt::black;
}

// Longest period first, as in kMonths, so an index i means the same period in both.
const QStringList kPeriodCaptions{QStringLiteral("12 months: "), QStringLiteral("9 months: "), QStringLiteral("6 months: "),
                                  QStringLiteral("3 months: "), QStringLiteral("1 month: ")};

} // namespace

Report* BuildPeriodLinesReport(QObject* parent)
{
    Report* r = newReport(parent, QStringLiteral("ppReport1"));
    ReportBand* h = r->Header();
    head(h, QStringLiteral("Capture Factory Past Performance Data for FC Setup"));
    label(h, QStringLiteral("lblnotcst"), QStringLiteral("(NoT + CsT)  "), kWidth - 30, 11, 30, 9)->Alignment = TextAlign::Right;
    const QStringList captions{QStringLiteral("12 Months "), QStringLiteral("9 Months "), QStringLiteral("6 Months "),
                               QStringLiteral("3 Months "), QStringLiteral("1 Month ")};
    double top = 20;
    // Each period takes a block of 20 mm: check box, caption and range on top, the wrapped product
    // line from 6 to 16 mm below. The first pass creates chk001, cap001, lbl1001 and lbl1002, the
    // last one chk005 to lbl5002.
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        h->add<ReportCheckBox>(QStringLiteral("chk00") + n, 2, top, 4, 4);
        label(h, QStringLiteral("cap00") + n, captions[i], 8, top, 22, 9, true);
        value(h, QStringLiteral("lbl") + n + QStringLiteral("001"), 32, top, 60, 9)->FontColor = Qt::black;
        ReportLabel* line = value(h, QStringLiteral("lbl") + n + QStringLiteral("002"), 8, top + 6, kWidth - 8, 9);
        line->WordWrap = true;
        line->Height = 10;
        top += 20;
    }
    // Five blocks from 20 end at 120, so the header becomes 122 mm high.
    h->Height = top + 2;
    r->Detail()->Height = 0;
    return r;
}

Report* BuildSummaryReport(QObject* parent)
{
    Report* r = newReport(parent, QStringLiteral("ppReport1"));
    ReportBand* h = r->Header();
    head(h, QStringLiteral("Capture Factory Past Performance Data for FC Setup & WF Shortage"));
    double top = 20;
    const QStringList titles{QStringLiteral("1) NoT: - "), QStringLiteral("2) CsT: - "), QStringLiteral("3) NoT + CsT: - ")};
    const QStringList prefixes{QStringLiteral("lbln"), QStringLiteral("lblc"), QStringLiteral("lblcn")};
    // A box is 6 + 45 = 51 mm high with a gap of 3, so the boxes start at 20, 74 and 128 and the
    // workforce box at 182. The value names run from lbln001 to lbln005, and likewise for lblc and
    // lblcn.
    for (int b = 0; b < 3; ++b) {
        const QString p = prefixes[b];
        frame(h, p + QStringLiteral("box"), top, 6 + 5 * 9);
        label(h, p + QStringLiteral("head"), titles[b], 2, top + 1, 60, 9, true);
        for (int i = 0; i < 5; ++i) {
            const double y = top + 6 + i * 9;
            rule(h, p + QStringLiteral("rule") + QString::number(i + 1), 0, y, kWidth);
            label(h, p + QStringLiteral("cap") + QString::number(i + 1), kPeriodCaptions[i], 2, y + 1, 22, 8);
            ReportLabel* v = value(h, p + QStringLiteral("00") + QString::number(i + 1), 24, y + 1, kWidth - 26, 8);
            v->WordWrap = true;
            // With the offset of 1 this fills the 9 mm row exactly; a taller label would run into
            // the next period.
            v->Height = 8;
        }
        top += 6 + 5 * 9 + 3;
    }
    // Workforce box: one row per period, values right-aligned under their heads.
    frame(h, QStringLiteral("wfbox"), top, 12 + 5 * 5);
    label(h, QStringLiteral("wfhead"), QStringLiteral("WF Shortage in Assembly Line: - "), 2, top + 1, 60, 9, true);
    label(h, QStringLiteral("wfcol1"), QStringLiteral("On-line WF (LB3) "), 60, top + 6, 40, 8)->Alignment = TextAlign::Right;
    label(h, QStringLiteral("wfcol2"), QStringLiteral("On-line WF (LB6) "), 105, top + 6, 40, 8)->Alignment = TextAlign::Right;
    label(h, QStringLiteral("wfcol3"), QStringLiteral("WF Diff (LB6 vs LB3 (+/-%) "), 150, top + 6, 45, 8)->Alignment = TextAlign::Right;
    // The first name of each list has an extra zero because lbllb3001, lbllb6001 and lbllb36001
    // belong to the line of the checked period below. Making the lists regular would give two
    // labels the same name.
    const QStringList lb3{QStringLiteral("lbllb30001"), QStringLiteral("lbllb3002"), QStringLiteral("lbllb3003"),
                          QStringLiteral("lbllb3004"), QStringLiteral("lbllb3005")};
    const QStringList lb6{QStringLiteral("lbllb60001"), QStringLiteral("lbllb6002"), QStringLiteral("lbllb6003"),
                          QStringLiteral("lbllb6004"), QStringLiteral("lbllb6005")};
    const QStringList lb36{QStringLiteral("lbllb360001"), QStringLiteral("lbllb36002"), QStringLiteral("lbllb36003"),
                           QStringLiteral("lbllb36004"), QStringLiteral("lbllb36005")};
    for (int i = 0; i < 5; ++i) {
        const double y = top + 11 + i * 5;
        rule(h, QStringLiteral("wfrule") + QString::number(i + 1), 0, y, kWidth);
        label(h, QStringLiteral("wfcap") + QString::number(i + 1), kPeriodCaptions[i], 2, y + 0.5, 22, 8);
        value(h, lb3[i], 60, y + 0.5, 40, 8)->Alignment = TextAlign::Right;
        value(h, lb6[i], 105, y + 0.5, 40, 8)->Alignment = TextAlign::Right;
        value(h, lb36[i], 150, y + 0.5, 45, 8)->Alignment = TextAlign::Right;
    }
    top += 12 + 5 * 5 + 3;
    // The checked period.
    label(h, QStringLiteral("lblmn001"), QString(), 2, top, 22, 8, true);
    label(h, QStringLiteral("chkcap1"), QStringLiteral("On-line WF (LB3): "), 24, top, 28, 8);
    value(h, QStringLiteral("lbllb3001"), 52, top, 28, 8);
    label(h, QStringLiteral("chkcap2"), QStringLiteral("On-line WF (LB6): "), 82, top, 28, 8);
    value(h, QStringLiteral("lbllb6001"), 110, top, 28, 8);
    label(h, QStringLiteral("chkcap3"), QStringLiteral("WF Diff (LB6 vs LB3 (+/-%): "), 140, top, 40, 8);
    value(h, QStringLiteral("lbllb36001"), 180, top, 17, 8);
    // 182 + 40 + 6 = 228 mm, which fits the 284.3 mm that A4 portrait leaves between the margins.
    h->Height = top + 6;
    r->Detail()->Height = 0;
    return r;
}

namespace {

// One section of the comparison: three class blocks of windows, each window a
// heading and the rows SL, GG, RX, then the workforce table.
struct SectionSpec {
    QStringList windows;        // window headings per class (the third class may differ)
    QStringList lastWindows;    // headings of the NoT + CsT block
    // Sets the zero padding of the value names and also goes into the names of frames and
    // captions, which keeps the two sections apart.
    int digits;                 // 3: section A, 4: section B
};

// Fills the band from the top and returns the position just below the workforce table, which the
// caller uses as the least height of the band. The period text is only a caption for that table;
// periodName is the name of the label that shows it.
double buildSection(ReportBand* band, const SectionSpec& spec, const QString& period, const QString& periodName)
{
    const QStringList classes{QStringLiteral("1) NoT: - "), QStringLiteral("2) CsT: - "), QStringLiteral("3) NoT + CsT: - ")};
    const QStringList prefixes{QStringLiteral("lbln"), QStringLiteral("lblc"), QStringLiteral("lblcn")};
    const QStringList plants{QStringLiteral("SL"), QStringLiteral("GG"), QStringLiteral("RX")};
    // Offsets that keep the columns of a row apart: product entries are numbered from 1, averages
    // from 101 or 1001, CsT times from 201 or 2001. Row 5 of the CsT block is lblc005, lblc105 and
    // lblc205 in section A, and lblc0005, lblc1005 and lblc2005 in section B.
    const int avg = spec.digits == 3 ? 100 : 1000;
    const int cst = spec.digits == 3 ? 200 : 2000;
    auto num = [&](int base, int n) { return QStringLiteral("%1").arg(base + n, spec.digits, 10, QLatin1Char('0')); };
    const QString sfx = QString::number(spec.digits);
    double top = 1;
    for (int c = 0; c < 3; ++c) {
        label(band, QStringLiteral("class%1_%2").arg(sfx).arg(c + 1), classes[c], 0, top, 60, 8, true);
        top += 4.5;
        const QStringList& windows = c == 2 ? spec.lastWindows : spec.windows;
        for (int w = 0; w < windows.size(); ++w) {
            label(band, QStringLiteral("win%1_%2_%3").arg(sfx).arg(c + 1).arg(w + 1), windows[w], 2, top, 40, 8);
            top += 4;
            frame(band, QStringLiteral("box%1_%2_%3").arg(sfx).arg(c + 1).arg(w + 1), top, 3 * 4 + 1);
            for (int p = 0; p < 3; ++p) {
                const double y = top + 0.5 + p * 4;
                // Numbering runs on through the windows of a class: GG in the second window is 1 *
                // 3 + 1 + 1 = 5. Section A reaches 9 and section B 6, far below the first offset.
                const int n = w * 3 + p + 1;
                label(band, QStringLiteral("plant%1_%2_%3").arg(sfx).arg(c + 1).arg(n), plants[p] + QStringLiteral(":"), 5.3, y, 9, 7);
                value(band, prefixes[c] + num(0, n), 15.3, y, 109, 7)->Font.setFamily(QStringLiteral("Arial"));
                // In the CsT block the average column shrinks from 66 to 38.5 mm and ends at
                // 163.4, leaving room for the CsT time at 163.5.
                value(band, prefixes[c] + num(avg, n), 124.9, y, c == 1 ? 38.5 : 66, 7);
                if (c == 1)
                    value(band, prefixes[c] + num(cst, n), 163.5, y, 33.5, 7);
            }
            // 13 mm of frame and 1 mm of gap before the next window.
            top += 3 * 4 + 2;
        }
        top += 1;
    }
    // Workforce table.
    const double wfTop = top;
    frame(band, QStringLiteral("wfbox") + sfx, wfTop, 24);
    label(band, QStringLiteral("wfhead") + sfx, QStringLiteral("WF Shortage in Assembly Line    "), 2, wfTop + 1, 60, 7, true);
    label(band, QStringLiteral("wfper") + sfx, QStringLiteral("Period:- "), 140, wfTop + 1, 14, 7);
    label(band, periodName, period, 154, wfTop + 1, 30, 7, true);
    const QStringList heads{QStringLiteral("Factory "), QStringLiteral("On-line WF (LB3): "), QStringLiteral("On-line WF (LB6): "),
                            QStringLiteral("WF Diff (LB6 vs LB3 (+/-%)  ")};
    // Heads and values share these positions and widths, so the right-aligned columns end together
    // at 85, 135 and 195 mm.
    const double cols[4] = {2, 40, 90, 140};
    const double widths[4] = {30, 45, 45, 55};
    for (int i = 0; i < 4; ++i) {
        ReportLabel* t = label(band, QStringLiteral("wfcol%1_%2").arg(sfx).arg(i + 1), heads[i], cols[i], wfTop + 6, widths[i], 7);
        t->Font.setUnderline(true);
        if (i > 0)
            t->Alignment = TextAlign::Right;
    }
    // The row number below always has three digits, so the fourth digit of section B sits in the
    // prefix: lbllb3001 in section A, lbllb30001 in section B.
    const QString lb3 = spec.digits == 3 ? QStringLiteral("lbllb3") : QStringLiteral("lbllb30");
    const QString lb6 = spec.digits == 3 ? QStringLiteral("lbllb6") : QStringLiteral("lbllb60");
    const QString lb36 = spec.digits == 3 ? QStringLiteral("lbllb36") : QStringLiteral("lbllb360");
    for (int p = 0; p < 3; ++p) {
        const double y = wfTop + 11 + p * 4;
        const QString n = QStringLiteral("%1").arg(p + 1, 3, 10, QLatin1Char('0'));
        label(band, QStringLiteral("wfplant%1_%2").arg(sfx).arg(p + 1), plants[p] + QStringLiteral(" "), cols[0], y, widths[0], 7);
        value(band, lb3 + n, cols[1], y, widths[1], 8)->Alignment = TextAlign::Right;
        value(band, lb6 + n, cols[2], y, widths[2], 8)->Alignment = TextAlign::Right;
        value(band, lb36 + n, cols[3], y, widths[3], 8)->Alignment = TextAlign::Right;
    }
    return wfTop + 24 + 1;
}

} // namespace

// Nests the two sections: the summary band of the main report holds the first subreport, whose
// title band is section A and whose own summary band holds the second subreport with section B.
// That order puts A before B, under the main report's header with title, start date and page
// number.
Report* BuildComparisonReport(QObject* parent)
{
    Report* r = newReport(parent, QStringLiteral("ppReport3"));
    ReportBand* h = r->Header();
    label(h, QStringLiteral("title003"),
          QStringLiteral("Factory Past Performance Data capture of SAH, Line's Time Eff%* & WF shortage comparison among China Factories"),
          0, 1, kWidth, 9, true)
        ->Alignment = TextAlign::Center;
    label(h, QStringLiteral("lblbackdt3"), QStringLiteral("Calculation Backward Start on: "), 0, 7, 48, 8);
    value(h, QStringLiteral("backdt003"), 48, 7, 30, 8)->FontColor = Qt::black;
    label(h, QStringLiteral("lblpage3"), QStringLiteral("Page: "), kWidth - 30, 7, 10, 8);
    auto* pages = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), kWidth - 20, 7, 20, 4);
    pages->VarType = ReportSystemVariable::PageSetDesc;
    h->Height = 12;
    r->Detail()->Height = 0;

    auto* sub1 = r->Summary()->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, kWidth, 5);
    r->Summary()->Height = 5;
    Report* child1 = sub1->SubReport();
    child1->setObjectName(QStringLiteral("ppChildReport1"));
    child1->setBandName(BandKind::Title, QStringLiteral("ppTitleBand1"));
    const double a = buildSection(child1->Title(),
                                  {{QStringLiteral("1 month: - "), QStringLiteral("3 months: - "), QStringLiteral("6 months: - ")},
                                   {QStringLiteral("1 month: - "), QStringLiteral("3 months: - "), QStringLiteral("6 months: - ")},
                                   3},
                                  QStringLiteral("6 months "), QStringLiteral("lblmn001"));
    // Section A needs 204.5 mm: 1, three classes of 59.5 and 25 for the workforce table. The fixed
    // 234.95 therefore wins, and under the 12 mm header it leaves 37.35 mm of the page, too little
    // for section B.
    child1->Title()->Height = qMax(234.95, a);
    child1->Detail()->Height = 0;
    child1->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand2"));
    auto* sub2 = child1->Summary()->add<ReportSubReport>(QStringLiteral("ppSubReport2"), 0, 0, kWidth, 5);
    child1->Summary()->Height = 5;
    Report* child2 = sub2->SubReport();
    child2->setObjectName(QStringLiteral("ppChildReport2"));
    child2->setBandName(BandKind::Title, QStringLiteral("ppTitleBand3"));
    const double b = buildSection(child2->Title(),
                                  {{QStringLiteral("9 months: - "), QStringLiteral("12 months: - ")},
                                   {QStringLiteral("9 month: - "), QStringLiteral("12 months: - ")},
                                   4},
                                  QStringLiteral("12 months "), QStringLiteral("lblmn0001"));
    // Section B has two windows per class and needs 1 + 3 * 41.5 + 25 = 150.5 mm, so 177.8 applies
    // until rows are added.
    child2->Title()->Height = qMax(177.8, b);
    child2->Detail()->Height = 0;
    return r;
}

} // namespace pastcap
