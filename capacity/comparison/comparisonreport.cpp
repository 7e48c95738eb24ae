// ppReport1 of the comparison reports: five sections (the report and the
// sub-reports chained through the summary bands), each with the totals block
// and four customer slots, grouped by run, period and row group, and the
// band rules that set shading, formats, colours and the footers' lines.
#include "capacity/comparison/Tfrmnewcap_com.h"
#include "ui_Tfrmnewcap_com.h"

#include "capacity/comparison/comparison_sql.h"
#include "capacity/comparison/comparisonkit.h"
#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"

#include <QMetaType>

using namespace comparisonkit;

namespace {
const QColor kGreen(0, 128, 0);
// Built format of the fifth cell in every slot: two decimals, a thousands separator and a minus
// sign for negatives, so 1234.5 prints as 1,234.50. In lineRule only the first section replaces it
// row by row; the others keep this one there.
const QString kPct = QStringLiteral("#,0.00;-#,0.00");

// Names and numbers that tell the components of one section from those of another. buildReport
// reads one row of the table per pass. Nothing in here affects the layout: positions and widths
// come out the same for all five sections.
struct SectionNames {
    const char* figures;   // ax, bx, cx
    // Added to the running number of a slot cell. Three sections share the prefix cx, so the
    // offset keeps their names apart: their first cells are cx001, cx021 and cx041.
    int offset;            // 0, 20, 40
    const char* captions[4];
    const char* shades[4]; // period, group, description, total
    // Numbers for the ppGroup names. In each row they equal the four band numbers that follow, so
    // ppGroup7 has ppGroupHeaderBand7 and ppGroupFooterBand7. Change both lists together to keep
    // the names matched.
    int groups[4];         // tm, wk, XDES, XDES
    int tmFooter, wkFooter, infoFooter, closeFooter;
    const char* noteEx;
    const char* noteT3;
    const char* totalsLine;
    const char* info;
    const char* rule;
    int detail, summary;
};
// The row order is the order in which buildReport nests the sections. In the last row the note
// names run against their numbers: ppRichText10 takes the Ex-fty note and ppRichText9 the T3 note,
// so go by the field and not by the number.
const SectionNames kNames[5] = {
    {"ax", 0, {"ac01", "ac02", "ac03", "ac04"}, {"spa01", "sp101", "pst01", "spt01"}, {7, 8, 13, 17}, 7, 8, 13, 17,
     "ppRichText1", "ppRichText2", "ttl001", "xt001", "ppLine113", 3, 3},
    {"bx", 0, {"bc001", "bc002", "bc003", "bc004"}, {"spb01", "sp201", "pst02", "spt02"}, {5, 6, 14, 18}, 5, 6, 14, 18,
     "ppRichText3", "ppRichText4", "ttl002", "xt002", "ppLine114", 4, 4},
    {"cx", 0, {"cc001", "cc002", "cc003", "cc004"}, {"spc01", "sp301", "pst03", "spt03"}, {9, 10, 15, 19}, 9, 10, 15, 19,
     "ppRichText5", "ppRichText6", "ttl003", "xt003", "ppLine115", 5, 5},
    {"cx", 20, {"cc005", "cc006", "cc007", "cc008"}, {"spd01", "sp401", "pst04", "spt04"}, {11, 12, 16, 20}, 11, 12, 16, 20,
     "ppRichText7", "ppRichText8", "ttl005", "xt004", "ppLine116", 6, 6},
    {"cx", 40, {"cc009", "cc010", "cc011", "cc012"}, {"spe01", "sp501", "pst05", "spt05"}, {21, 22, 23, 24}, 21, 22, 23, 24,
     "ppRichText10", "ppRichText9", "ppLabel31", "xt005", "ppLine141", 7, 7},
};

} // namespace

namespace comparisonkit {

QFont arial(double pt, bool bold, bool italic)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The height follows the font size: pt / 2 + 1 gives 5 for 8 pt and 9 for 16 pt. AutoSize is off
// so that the given width holds; the centred and right-aligned headings need it to line up with
// the cells below them.
ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                   double pt, bool bold, TextAlign align)
{
    ReportLabel* l = b->addLabel(name, caption, left, top, width, pt / 2 + 1);
    l->Font = arial(pt, bold);
    l->Alignment = align;
    l->AutoSize = false;
    return l;
}

ReportShape* shade(ReportBand* b, const QString& name, double left, double width, double height, const QColor& c)
{
    auto* s = b->add<ReportShape>(name, left, 0, width, height);
    s->BrushColor = c;
    s->Pen = false;
    return s;
}

Report* newReport(QObject* owner, const QString& title)
{
    auto* r = new Report(owner, QStringLiteral("ppReport1"));
    r->Orientation = QPageLayout::Landscape;
    r->MarginLeft = r->MarginRight = 6.35;
    r->MarginTop = r->MarginBottom = 3.81;
    r->Passes = PassSetting::TwoPass;
    r->DocumentTitle = title;
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.showMaximized();
        p.setZoomPercent(100);
    };
    return r;
}

// Clear comes first, so a second call rebuilds the text instead of adding to it. Both variants
// share the heading, the basis line and the two closing explanations; T3 puts two equation lines
// in between.
void note(ReportRichText* t, bool t3)
{
    t->Clear();
    t->AddRun(QStringLiteral("TIP"), Qt::black, true);
    t->AddLineBreak();
    t->AddRun(t3 ? QStringLiteral("Sales projection / Scheduled based on T3") : QStringLiteral("Sales projection / Scheduled based on Ex-fty"),
              Qt::black, true);
    t->AddLineBreak();
    if (t3) {
        t->AddRun(QStringLiteral("1a)+1b) = 2a)+2b)"));
        t->AddLineBreak();
        t->AddRun(QStringLiteral("2b)=3a)+3b)"));
        t->AddLineBreak();
    }
    t->AddRun(QStringLiteral("How to measure Quorin Fty capacity? Based on the customers' and factories' past performance on "
                             "efficiency and learning curve, calculated on GSD."));
    t->AddLineBreak();
    t->AddRun(QStringLiteral("What is GSD Fty capacity? The 100 % efficiency GSD manhours, without learning-curve and "
                             "line-balancing factors, of the lines and workers that each factory provides per month of working days."));
}

} // namespace comparisonkit

QColor ComparisonPercentColour(double v)
{
    if (v == 100)
        return Qt::blue;
    if (v > 90 && v <= 110)
        return kGreen;
    return Qt::red;
}

template <class T>
T* Tfrmnewcap_com::part(const QString& name) const
{
    return ppReport1->Component<T>(name);
}
// The template body is in this source file, so other files can link only to the types instantiated
// here. Calling part with another component type from elsewhere needs one more line like this.
template ReportLabel* Tfrmnewcap_com::part<ReportLabel>(const QString&) const;

// Query4 must exist before this runs, because each pipeline is connected to it. The loop builds
// one section per pass into the report r, then moves r into the sub-report just placed in the
// summary band, so the second section sits inside the first, the third inside the second, and so
// on. Whatever depends on the current row is left to the BeforePrint handlers.
void Tfrmnewcap_com::buildReport()
{
    ppReport1 = newReport(this, QStringLiteral("Capacity Planning - Comparison Reports"));
    const double width = ppReport1->contentWidth();

    // Page header of every page.
    ReportBand* h = ppReport1->Header();
    h->Height = 12.7;
    label(h, QStringLiteral("ppLabel1"), QStringLiteral("Capacity Planning "), 0, 0, 60, 16, true);
    label(h, QStringLiteral("title001"), QString(), 60, 1.5, 180, 12, true);
    // Running left edge of the second header line. Each item moves it on, so a label inserted here
    // shifts those after it; the first pair takes 14 + 12 and leaves x at 26. The page number does
    // not follow x but is placed from the right edge.
    double x = 0;
    // A fixed caption and the label the print fills, side by side.
    const auto pair = [&](const char* fixedName, const char* caption, double w1, const char* name, double w2) {
        label(h, QLatin1String(fixedName), QLatin1String(caption), x, 8.5, w1, 7, true);
        label(h, QLatin1String(name), QString(), x + w1, 8.5, w2, 7, true);
        x += w1 + w2;
    };
    pair("ppLabel2", "Factory   ", 14, "fty001", 12);
    label(h, QStringLiteral("tm001"), QStringLiteral("Team   "), x, 8.5, 24, 7, true);
    x += 24;
    pair("ppLabel3", "Year   ", 10, "yr001", 10);
    label(h, QStringLiteral("x001"), QStringLiteral("Week from    "), x, 8.5, 18, 7, true);
    x += 18;
    label(h, QStringLiteral("wk001"), QString(), x, 8.5, 7, 7, true);
    x += 7;
    label(h, QStringLiteral("x002"), QStringLiteral("to    "), x, 8.5, 7, 7, true);
    x += 7;
    label(h, QStringLiteral("wk002"), QString(), x, 8.5, 10, 7, true);
    // The label is 10 wide but x moves by 14, which leaves a gap of 4 before the print date.
    x += 14;
    label(h, QStringLiteral("ppLabel4"), QStringLiteral("Printed On  "), x, 8.5, 16, 7, true);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), x + 16, 8.5, 30, 4.5);
    date->VarType = ReportSystemVariable::PrintDateTime;
    date->DisplayFormat = QStringLiteral("yyyy/MM/dd hh:nn");
    date->Font = arial(7, true);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), width - 21, 8.5, 21, 4.5);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->Font = arial(7, true);

    // Columns: period, group, description, totals, four slots of five.
    std::vector<BandColumn> cols{{QStringLiteral("VDES"), 9, {}, false},
                                 {QStringLiteral("XDES"), 11, {}, false},
                                 {QStringLiteral("SDSC"), 23, {}, false}};
    for (const char* f : {"TB", "TK", "TU", "TTL"})
        cols.push_back({QLatin1String(f), 11.5, QStringLiteral("#0"), true});
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 5; ++j)
            cols.push_back({QString(), j < 4 ? 10.2 : 9.8, {}, true});
    const BandColumns bc(cols, width);
    // Turns a slot and a cell into a column index. The 7 skips the three text columns and the four
    // totals, so slot 0 cell 0 is column 7 and slot 3 cell 4 is column 26, the last of the 27.
    // Adding a column before the slots means changing the 7 as well.
    const auto slotCol = [](int slot, int cell) { return size_t(7 + slot * 5 + cell); };

    Report* r = ppReport1;
    for (int si = 0; si < 5; ++si) {
        const SectionNames& nm = kNames[si];
        ComparisonSection& s = sections[si];
        s.number = si + 1;
        s.report = r;
        r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand%1").arg(nm.detail));
        r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand%1").arg(nm.summary));
        // Each section has a pipeline of its own, and all five are fed by the same data set. The
        // print rules read SEQ and WK through the pipeline of the section they are called for.
        s.pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline%1").arg(si + 1));
        s.pipe->setDataSet(Query4);
        r->setPipeline(s.pipe);

        ReportGroup* gTm = r->addGroup(QStringLiteral("ppGroup%1").arg(nm.groups[0]), QStringLiteral("TM"));
        ReportGroup* gWk = r->addGroup(QStringLiteral("ppGroup%1").arg(nm.groups[1]), QStringLiteral("WK"));
        // Two groups break on the same field because the section needs two separate footers at the
        // end of a row group: one with the information line and one with the closing rule, each
        // with its own height and visibility.
        ReportGroup* gX1 = r->addGroup(QStringLiteral("ppGroup%1").arg(nm.groups[2]), QStringLiteral("XDES"));
        ReportGroup* gX2 = r->addGroup(QStringLiteral("ppGroup%1").arg(nm.groups[3]), QStringLiteral("XDES"));
        gTm->ReprintOnSubsequentPage = true;
        gWk->KeepTogether = true;
        gTm->Header()->setObjectName(QStringLiteral("ppGroupHeaderBand%1").arg(nm.tmFooter));
        gTm->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand%1").arg(nm.tmFooter));
        gWk->Header()->setObjectName(QStringLiteral("ppGroupHeaderBand%1").arg(nm.wkFooter));
        gWk->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand%1").arg(nm.wkFooter));
        gX1->Header()->setObjectName(QStringLiteral("ppGroupHeaderBand%1").arg(nm.infoFooter));
        gX1->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand%1").arg(nm.infoFooter));
        gX2->Header()->setObjectName(QStringLiteral("ppGroupHeaderBand%1").arg(nm.closeFooter));
        gX2->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand%1").arg(nm.closeFooter));
        for (ReportGroup* g : {gWk, gX1, gX2})
            g->Header()->Height = 0;

        // Column headings.
        ReportBand* hd = gTm->Header();
        hd->Height = 10.8;
        auto* frame = hd->add<ReportShape>(QStringLiteral("ppShapeHead%1").arg(si + 1), 0, 0, width, 10.8);
        frame->BrushColor = Qt::transparent;
        shade(hd, QStringLiteral("ppShapeTotal%1").arg(si + 1), bc.left(6), bc.width(6), 10.8, kPink)->Top = 0;
        label(hd, QStringLiteral("w000%1").arg(si + 1), QString(), bc.left(0), 1, bc.left(2) + bc.width(2), 8, true);
        label(hd, QStringLiteral("tc0%1").arg(si + 1), QString(), bc.left(3), 1, bc.left(6) + bc.width(6) - bc.left(3), 8,
              true, TextAlign::Center);
        static const char* const heads[5] = {"   B   ", "   K   ", "   U   ", "Total ", "    %   "};
        for (int j = 0; j < 4; ++j)
            label(hd, QStringLiteral("ppHeadT%1_%2").arg(si + 1).arg(j), QLatin1String(heads[j]), bc.left(3 + j), 5.8,
                  bc.width(3 + j), 8, true, TextAlign::Right);
        for (int k = 0; k < 4; ++k) {
            // The caption spans its whole slot: the width runs from the left edge of the first
            // cell to the right edge of the fifth. Its text is blank here, and the pointer is kept
            // in the section so that it can be filled later.
            s.captions[k] = label(hd, QLatin1String(nm.captions[k]), QString(), bc.left(slotCol(k, 0)), 1,
                                  bc.left(slotCol(k, 4)) + bc.width(slotCol(k, 4)) - bc.left(slotCol(k, 0)), 8, true,
                                  TextAlign::Center);
            // Heading names take the first letter of the figure prefix and a t, then the same
            // number as the cell below. In the fourth section, slot 1 cell 0 gives 20 + 5 + 0 + 1,
            // so ct026 stands above cx026.
            for (int j = 0; j < 5; ++j)
                s.titles[k][j] = label(hd, QStringLiteral("%1t%2").arg(QLatin1Char(nm.figures[0]))
                                               .arg(nm.offset + k * 5 + j + 1, 3, 10, QLatin1Char('0')),
                                       QLatin1String(heads[j]), bc.left(slotCol(k, j)), 5.8, bc.width(slotCol(k, j)), 8,
                                       true, TextAlign::Right);
        }

        // Detail line.
        ReportBand* d = r->Detail();
        d->Height = 3.7;
        s.period = shade(d, QLatin1String(nm.shades[0]), bc.left(0), bc.width(0), 3.7, kPink);
        s.group = shade(d, QLatin1String(nm.shades[1]), bc.left(1), bc.width(1), 3.7, kCyan);
        s.description = shade(d, QLatin1String(nm.shades[2]), bc.left(2), bc.width(2), 3.7, kPink);
        s.total = shade(d, QLatin1String(nm.shades[3]), bc.left(6), bc.width(6), 3.7, kPink);
        auto* vdes = d->addDBText(QStringLiteral("ppDBVdes%1").arg(si + 1), QStringLiteral("VDES"), bc.left(0), 0.2,
                                  bc.width(0), 3.4);
        vdes->Font = arial(6);
        vdes->Alignment = TextAlign::Center;
        vdes->SuppressRepeatedValues = true;
        auto* xdes = d->addDBText(QStringLiteral("ppDBXdes%1").arg(si + 1), QStringLiteral("XDES"), bc.left(1), 0.2,
                                  bc.width(1), 3.4);
        xdes->Font = arial(6);
        xdes->Alignment = TextAlign::Center;
        xdes->SuppressRepeatedValues = true;
        // A new period starts the suppression afresh, so the row group is named again there even
        // if it equals the last one of the period before.
        xdes->SuppressResetGroup = gWk;
        auto* sdsc = d->addDBText(QStringLiteral("ppDBSdsc%1").arg(si + 1), QStringLiteral("SDSC"), bc.left(2), 0.2,
                                  bc.width(2), 3.4);
        sdsc->Font = arial(6);
        static const char* const totals[4] = {"TB", "TK", "TU", "TTL"};
        for (int j = 0; j < 4; ++j) {
            // The number runs on through the sections, four to each: TB is t001 in the first and
            // t005 in the second, and TTL of the fifth is t020.
            auto* t = d->addDBText(QStringLiteral("t%1").arg(si * 4 + j + 1, 3, 10, QLatin1Char('0')),
                                   QLatin1String(totals[j]), bc.left(3 + j), 0, bc.width(3 + j), 3.7, QStringLiteral("#0"));
            t->Font = arial(7);
            t->Alignment = TextAlign::Right;
            s.totals[j] = t;
        }
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 5; ++j) {
                // The data field stays empty at this point, so a slot can remain unbound; lineRule
                // allows for that when it reads the values.
                auto* c = d->addDBText(QStringLiteral("%1%2").arg(QLatin1String(nm.figures))
                                           .arg(nm.offset + k * 5 + j + 1, 3, 10, QLatin1Char('0')),
                                       QString(), bc.left(slotCol(k, j)), 0, bc.width(slotCol(k, j)), 3.7,
                                       j == 4 ? kPct : QStringLiteral("#0"));
                c->Font = arial(7);
                c->Alignment = TextAlign::Right;
                s.cells[k][j] = c;
            }
        // The handler runs at print time, long after the loop has ended, so si is captured by
        // value and the section is looked up through this. The two footer handlers below do the
        // same.
        d->BeforePrint = [this, si] { lineRule(sections[si]); };

        // Additional-information line and closing rule.
        s.infoFooter = gX1->Footer();
        s.infoFooter->Height = 4.0;
        s.info = label(s.infoFooter, QLatin1String(nm.info), QString(), bc.left(2), 0.3, width - bc.left(2), 7);
        s.info->Font = arial(7, false, true);
        s.infoFooter->BeforePrint = [this, si] { infoLine(sections[si]); };
        ReportBand* close = gX2->Footer();
        close->Height = 0.6;
        s.closingRule = close->add<ReportLine>(QLatin1String(nm.rule), bc.left(2), 0.2, width - bc.left(2), 0.3);
        close->BeforePrint = [this, si] { closingRule(sections[si]); };
        ReportBand* wkEnd = gWk->Footer();
        wkEnd->Height = 1.4;
        wkEnd->add<ReportLine>(QStringLiteral("ppLineWk%1a").arg(si + 1), 0, 0.3, width, 0.3);
        wkEnd->add<ReportLine>(QStringLiteral("ppLineWk%1b").arg(si + 1), 0, 0.9, width, 0.3);

        // Notes and the totals line under the section.
        s.tmFooter = gTm->Footer();
        s.tmFooter->Height = 25.7;
        auto* box = s.tmFooter->add<ReportShape>(QStringLiteral("ppShapeFoot%1").arg(si + 1), 0, 0.5, width, 25);
        box->BrushColor = Qt::transparent;
        // Both notes fill the same rectangle, so just one of them may be visible in a print.
        // Nothing in this function hides either.
        s.noteExFty = s.tmFooter->add<ReportRichText>(QLatin1String(nm.noteEx), 2, 1, width - 4, 18);
        s.noteT3 = s.tmFooter->add<ReportRichText>(QLatin1String(nm.noteT3), 2, 1, width - 4, 18);
        for (ReportRichText* t : {s.noteExFty, s.noteT3}) {
            t->Stretch = false;
            t->Font = arial(7);
        }
        note(s.noteExFty, false);
        note(s.noteT3, true);
        s.totalsLine = label(s.tmFooter, QLatin1String(nm.totalsLine), QString(), 2, 20.5, width - 4, 8, true);

        s.summary = r->Summary();
        s.summary->Height = 4;
        auto* sub = s.summary->add<ReportSubReport>(QStringLiteral("ppSubReport%1").arg(si + 2), 0, 0, width, 4);
        sub->NewPage = true;
        sub->PrintBehavior = ReportSubReport::Child;
        s.next = sub;
        // The next pass builds into this sub-report. After the fifth pass r is a sixth report that
        // gets no pipeline and no bands here, and its holder is hidden below.
        r = sub->SubReport();
    }
    // The sixth section is never shown.
    sections[4].next->Visible = false;
}

// Line rule of a section: shaded cells, then formats and colours by row kind.
void Tfrmnewcap_com::lineRule(const ComparisonSection& s)
{
    // Comparisons numbered 2 and up use other row numbers, so the tests below come in two sets.
    // Percentage rows start at 21 instead of 17, difference rows are 16 and 19 instead of 13 and
    // 16, and row 13 joins the highlighted ones.
    const bool t3 = comparison() >= 2;
    const int seq = s.pipe->Value(QStringLiteral("SEQ")).toInt();
    const int wk = s.pipe->Value(QStringLiteral("WK")).toInt();
    const int P = t3 ? 21 : 17;
    const bool highlight = seq == 2 || seq == 6 || seq == 10 || (t3 && seq == 13);
    const bool diff = t3 ? (seq == 16 || seq == 19) : (seq == 13 || seq == 16);
    const bool pctRow = seq >= P;

    // The shapes keep their settings from one row to the next, so visibility and both colours are
    // set again for every row. Without the pink reset, the description cell would stay cyan after
    // a percentage row.
    s.description->Visible = s.total->Visible = highlight || pctRow;
    s.description->BrushColor = kPink;
    s.total->BrushColor = kPink;
    if (pctRow) {
        s.total->Visible = false;
        s.description->BrushColor = kCyan;
    }
    s.group->Visible = false;
    // Only periods with WK of 98 or more get this shade, and only on one row number: 1 when Label6
    // reads A, otherwise 9.
    s.period->Visible = wk >= 98 && seq == (ui->Label6->text() == QLatin1String("A") ? 1 : 9);

    // The shading above applies to every section, but the second one stops here when a team other
    // than C is chosen. Its cells then keep the formats and colours they already have.
    if (s.number == 2 && !(ui->ComboBox2->currentText().isEmpty() || ui->ComboBox2->currentText() == QLatin1String("C")))
        return;
    const bool first = s.number == 1;
    QString format = QStringLiteral("#0");
    QString pctFormat = QStringLiteral("0.00");
    enum { Black, Percent, Zero } colour = Black;
    if (pctRow) {
        // Percentage rows show their four figures with two decimals. The quoted literal makes the
        // fifth cell print n.a. in place of a number, since a percentage of a percentage row has
        // no meaning.
        format = QStringLiteral("0.00");
        pctFormat = QStringLiteral("'n.a.'");
        colour = Percent;
    } else if (diff) {
        // In difference rows a zero is printed blue and anything else red, whatever its sign.
        colour = Zero;
    } else if (seq == 3 && first) {
        format = QStringLiteral("0.00");
        pctFormat = QStringLiteral("'n.a.'");
    }
    const auto paint = [&](ReportDBText* c, const QVariant& v) {
        c->DisplayFormat = format;
        const double d = v.toDouble();
        c->FontColor = colour == Percent ? ComparisonPercentColour(d) : colour == Zero ? (d == 0 ? QColor(Qt::blue) : QColor(Qt::red))
                                                                              : QColor(Qt::black);
    };
    static const char* const totals[4] = {"TB", "TK", "TU", "TTL"};
    for (int j = 0; j < 4; ++j)
        paint(s.totals[j], s.pipe->Value(QLatin1String(totals[j])));
    for (const auto& slot : s.cells) {
        // A cell without a data field passes an empty QVariant, which converts to 0, so the
        // pipeline is not asked for a field with no name.
        for (int j = 0; j < 4; ++j)
            paint(slot[j], slot[j]->DataField.isEmpty() ? QVariant() : s.pipe->Value(slot[j]->DataField));
        if (first)
            slot[4]->DisplayFormat = pctFormat;
    }
}

// Additional-information line: the counts of the group's row from the server.
void Tfrmnewcap_com::infoLine(const ComparisonSection& s)
{
    // With any other text in Label6 the footer keeps the visibility and caption it already has.
    if (ui->Label6->text() != QLatin1String("A"))
        return;
    const bool t3 = comparison() >= 2;
    const int P = t3 ? 21 : 17;
    const int O = t3 ? 20 : 15;
    const int seq = s.pipe->Value(QStringLiteral("SEQ")).toInt();
    s.infoFooter->Visible = seq < P;
    // Rows up to 5 carry ftyDate, rows 6 to 8 oaDate and later ones today's date. An invalid date
    // turns into an empty string in the caption.
    const QDate date = seq <= 5 ? ftyDate : seq <= 8 ? oaDate : QDate::currentDate();
    QString counts[6];
    // Just three row numbers have a query: 5, 8 and O, which is 20 or 15. On other rows the counts
    // stay empty and the caption prints its labels with blanks.
    const SqlText* query = seq == 5 ? &comparison_sql::sql("defAdd") : seq == 8 ? &comparison_sql::sql("prjAdd")
                           : seq == O ? &comparison_sql::sql("currAdd") : nullptr;
    if (query) {
        const QString fty = ui->ComboBox1->currentText();
        QString team = ui->ComboBox2->currentText();
        if (team.isEmpty()) {
            // Stands in for an empty team box: one row per section, with columns for SL, KB and
            // any other factory. SL in the fourth section gives C. A null entry leaves the team
            // empty, and the query then gets a typed NULL instead of an empty string.
            static const char* const defaults[5][3] = {{"A", "B", nullptr}, {"A", "C", nullptr}, {"B", "B", "B"},
                                                       {"C", "C", "C"}, {"C", "C", "C"}};
            const int f = fty == QLatin1String("SL") ? 0 : fty == QLatin1String("KB") ? 1 : 2;
            if (const char* t = defaults[s.number - 1][f])
                team = QLatin1String(t);
        }
        const bool weeks = ui->opt1->isChecked();
        // The 1 or 2 tells the query whether the two period bounds are weeks or months, and the
        // bounds come from the matching pair of spin edits. The order of the values must follow
        // the parameters of all three statements.
        Query5->OpenWith(*query, {fty, team.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(team),
                                  weeks ? 1 : 2, ui->SpinEdit1->Value(),
                                  weeks ? ui->SpinEdit2->Value() : ui->SpinEdit4->Value(),
                                  weeks ? ui->SpinEdit3->Value() : ui->SpinEdit5->Value(),
                                  s.pipe->Value(QStringLiteral("WK")).toInt()});
        if (!Query5->IsEmpty()) {
            static const char* const names[6] = {"o_cust", "o_line", "o_day", "o_istyle", "o_rstyle", "o_tstyle"};
            // The three style counts are read only for row O; rows 5 and 8 fill just customers,
            // lines and days. A missing or NULL field leaves its count blank.
            for (int i = 0; i < (seq == O ? 6 : 3); ++i)
                if (const Field* f = Query5->FindField(QLatin1String(names[i])); f && !f->IsNull())
                    counts[i] = f->AsString();
        }
    }
    s.info->Caption = QStringLiteral("As at ") + date.toString(QStringLiteral("yy-MM-dd")) +
                      QStringLiteral("    Additional Information:-    # of Cust: ") + counts[0] +
                      QStringLiteral("      # of Line: ") + counts[1] + QStringLiteral("      # of work days: ") + counts[2] +
                      QStringLiteral("      # of sect hr/line/work day(normal day: 22      Saturday: 18)      # of style(initial: ") +
                      counts[3] + QStringLiteral("      flow/repeat: ") + counts[4] + QStringLiteral("      ttl: ") + counts[5] +
                      QStringLiteral(")  ");
}

void Tfrmnewcap_com::closingRule(const ComparisonSection& s)
{
    // Uses the same limit as infoLine: SEQ 16 gets no rule and 17 does, or 20 and 21 when the
    // comparison number is 2 or more.
    const int P = comparison() >= 2 ? 21 : 17;
    s.closingRule->Visible = s.pipe->Value(QStringLiteral("SEQ")).toInt() >= P;
}
