/*
 * Builds the legend report in code and prints it from the caller's dataset. The page header
 * carries the title lines and column heads, the detail band one framed row per code, the group
 * footer the word Remarks and the summary the remark text. Texts wrap, so before a row prints its
 * three cells are measured, and the tallest one sets the cell heights and the frame around them.
 */
#include "achievement/flag/flagprint.h"

#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>

namespace {
// Column lines of the framed rows (mm from the left margin; Letter, 6.35 mm margins).
constexpr double kLegCode = 0, kLegChinese = 30, kLegEnglish = 116.6, kLegRight = 203.2;
// Least row height in mm; a row with short texts keeps this height.
constexpr double kLegendRowMin = 6;

// Height a wrapped text needs at a width, measured at printer resolution.
double legendHeightMm(const QFont& font, const QString& text, double widthMm)
{
    // The image is never drawn on; it only gives the font metrics a resolution of 600 dots per
    // inch (int(600 / 0.0254) = 23622 per metre). Being static, it is built once.
    static QImage device = [] {
        QImage i(4, 4, QImage::Format_ARGB32);
        i.setDotsPerMeterX(int(600 / 0.0254));
        i.setDotsPerMeterY(int(600 / 0.0254));
        return i;
    }();
    QFontMetricsF fm(font, &device);
    // Millimetres to pixels: the Chinese cell is 116.6 - 30 - 2 = 84.6 mm wide, so 84.6 / 25.4 *
    // 600 gives about 1998 pixels.
    const double wpx = widthMm / 25.4 * 600;
    // The huge height leaves the width as the one limit on wrapping. A blank replaces an empty
    // text so that it still measures as one line.
    const QRectF br = fm.boundingRect(QRectF(0, 0, wpx, 1e7), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                      text.isEmpty() ? QStringLiteral(" ") : text);
    return br.height() / 600 * 25.4;
}

ReportLabel* legendText(ReportBand* b, const QString& name, const QString& caption, double x, double y, double w,
                   double pt = 8, TextAlign a = TextAlign::Left)
{
    // The label height follows the font size: 8 pt gives 5.5 mm, 12 pt gives 7.5 mm.
    ReportLabel* l = b->addLabel(name, caption, x, y, w, pt / 2 + 1.5);
    l->Font.setPointSizeF(pt);
    l->Alignment = a;
    // Keeps the given width, which the centred title needs to sit in the middle of the page.
    l->AutoSize = false;
    return l;
}

// The frame of a row: column lines of height h and the line under it.
struct LegendFrame {
    std::vector<ReportLine*> sides;
    ReportLine* bottom = nullptr;
    // Moves the bottom line to h as well, so bottom must be set; legendFrame does that before it
    // returns the frame.
    void setHeight(double h)
    {
        for (ReportLine* l : sides) l->Height = h;
        bottom->Top = h;
    }
};

// With top false no upper line is drawn: the header's lower line or the bottom line of the row
// above closes the frame there.
LegendFrame legendFrame(ReportBand* b, const QString& prefix, double h, bool top)
{
    LegendFrame f;
    int n = 0;
    for (double x : {kLegCode, kLegChinese, kLegEnglish, kLegRight}) {
        auto* l = b->add<ReportLine>(prefix + QString::number(++n), x, 0, 0.1, h);
        l->LinePosition = ReportLine::LeftEdge;
        f.sides.push_back(l);
    }
    if (top) b->add<ReportLine>(prefix + QStringLiteral("T"), 0, 0, kLegRight, 0.1);
    f.bottom = b->add<ReportLine>(prefix + QStringLiteral("B"), 0, h, kLegRight, 0.1);
    return f;
}
} // namespace

void PrintFlagSheet(ClientDataSet& list, const FlagLegend& sheet)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    r.PaperSize = QPageSize::Letter;
    r.setMargins(6.35);
    r.DocumentTitle = sheet.title;
    DataPipeline pipe(&r, QStringLiteral("ppDBPipeline1"));
    pipe.setDataSet(&list);
    r.setPipeline(&pipe);

    ReportBand* h = r.Header();
    // Must hold the column heads, which end at 18.5 + 6 = 24.5 mm.
    h->Height = 25;
    legendText(h, QStringLiteral("ppTitle"), sheet.title, 0, 0, kLegRight, 12, TextAlign::Center);
    legendText(h, QStringLiteral("ppOperation"), sheet.operation, 0, 8, 120);
    legendText(h, QStringLiteral("ppSubtitle"), sheet.subtitle, 0, 12.5, 120);
    legendText(h, QStringLiteral("ppPrintedOn"), QStringLiteral("Printed On"), 150, 8, 18);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("ppPrintDate"), 168, 8, 35, 5.5);
    date->VarType = ReportSystemVariable::PrintDate;
    date->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    legendText(h, QStringLiteral("ppPage"), QStringLiteral("Page"), 150, 12.5, 18);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppPageNo"), 168, 12.5, 35, 5.5);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->DisplayFormat = QStringLiteral("%1 of %2");
    ReportBand* head = h;
    const double headTop = 18.5;
    legendText(head, QStringLiteral("ppHeadCode"), QStringLiteral("代號/Code"), kLegCode + 1, headTop + 0.8, kLegChinese - 2);
    legendText(head, QStringLiteral("ppHeadCn"), QStringLiteral("中文解釋/Chinese Explanation"), kLegChinese + 1, headTop + 0.8,
          kLegEnglish - kLegChinese - 2);
    legendText(head, QStringLiteral("ppHeadEn"), QStringLiteral("英文解釋/English Explanation"), kLegEnglish + 1, headTop + 0.8,
          kLegRight - kLegEnglish - 2);
    for (auto* l : {head->add<ReportLine>(QStringLiteral("ppHeadT"), 0, headTop, kLegRight, 0.1),
                    head->add<ReportLine>(QStringLiteral("ppHeadB"), 0, headTop + 6, kLegRight, 0.1)})
        l->LinePosition = ReportLine::TopEdge;
    // int(x) gives the four lines distinct names: 0, 30, 116 and 203.
    for (double x : {kLegCode, kLegChinese, kLegEnglish, kLegRight})
        head->add<ReportLine>(QStringLiteral("ppHeadL%1").arg(int(x)), x, headTop, 0.1, 6)->LinePosition =
            ReportLine::LeftEdge;

    // A change of fseq starts a new group on a new page, so rows of one fseq have to be adjacent
    // in the list.
    ReportGroup* g = r.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("fseq"));
    g->NewPage = true;
    g->Header()->Height = 0;
    g->Footer()->Height = 7;
    legendText(g->Footer(), QStringLiteral("ppRemarks"), QStringLiteral("Remarks : -  "), 0, 2, 60);

    ReportBand* d = r.Detail();
    d->Height = kLegendRowMin;
    // Leaves 1 mm free on both sides of a cell: the code cell runs from 1 to 29 mm.
    auto cell = [d](const char* name, const char* field, double x0, double x1) {
        auto* t = d->add<ReportDBMemo>(QString::fromLatin1(name), x0 + 1, 0.8, x1 - x0 - 2, kLegendRowMin - 1);
        t->DataField = QString::fromLatin1(field);
        t->WordWrap = true;
        return t;
    };
    ReportDBMemo* code = cell("ppCode", "fcode", kLegCode, kLegChinese);
    ReportDBMemo* cn = cell("ppChinese", "fmarks", kLegChinese, kLegEnglish);
    ReportDBMemo* en = cell("ppEnglish", "fmarks1", kLegEnglish, kLegRight);
    LegendFrame rowFrame = legendFrame(d, QStringLiteral("ppRowLine"), kLegendRowMin, false);
    // Takes the tallest of the three texts plus 1.6 mm, but at least 6. A text of 10 mm gives a
    // need of 11.6: the cells become 10.6 high and the bottom line moves to 11.6. The lambda holds
    // references to locals of this function, so it must not run after the function returns.
    d->BeforePrint = [&] {
        double need = kLegendRowMin;
        for (ReportDBMemo* m : {code, cn, en}) need = std::max(need, legendHeightMm(m->Font, m->Text(), m->Width) + 1.6);
        for (ReportDBMemo* m : {code, cn, en}) m->Height = need - 1;
        rowFrame.setHeight(need);
    };

    ReportBand* s = r.Summary();
    s->Height = 6;
    auto* memo = s->add<ReportMemo>(QStringLiteral("ppMemo1"), 0, 1, kLegRight, 5);
    memo->Lines = sheet.memo.split(QLatin1Char('\n'));
    memo->Stretch = true;
    // Lets a long remark run on over a page break instead of moving as one block.
    memo->KeepTogether = false;
    r.Print();
}
