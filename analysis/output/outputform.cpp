/*
 * Lays out and fills the printed comparison tables, and holds small helpers for window placement,
 * combo boxes and report headers. The plant table works in two passes joined only by component
 * names: BuildPlantTable adds empty boxes and labels to a header band, then FillPlantBlock and
 * FillPlantShares look the labels up by name and write their captions. Both passes rest on the
 * same row numbers, so a change of numbering must be made in the building, the name list and the
 * filling together. ClearPlantTable empties the cells and leaves the layout standing.
 */
#include "analysis/output/outputform.h"

#include "platform/ui/centred.h"
#include "analysis/analysisrun.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"

#include <QCoreApplication>
#include <QLineEdit>

void CentreOnMainWindow(QWidget* w)
{
    const QWidget* main = FormHost::mainWindow();
    // A hidden main window has no useful place on screen, so it counts as none.
    if (!main || !main->isVisible()) {
        centreOnDesktop(w);
        return;
    }
    // The widget's own half size is taken off the main window's centre, so its size must be final
    // before the call. A main frame of 1000 x 800 at 0,0 has its centre at 499,399; a 400 x 300
    // widget has 199,149 and moves to 300,250.
    w->move(main->frameGeometry().center() - w->rect().center());
}

void FillUpperBox(UpperComboBox* box, const QStringList& items, const QString& text)
{
    box->clear();
    box->addItems(items);
    // The text comes last, so that whatever clearing and adding items does to the edit line is
    // overwritten.
    box->setEditText(text);
}

void RefillUpperBox(UpperComboBox* box, ClientDataSet& q, const QString& sql)
{
    // Kept before clear(), which may empty the edit line, and put back once the rows are in.
    const QString typed = box->currentText();
    box->clear();
    q.Close();
    q.OpenWith(sql);
    for (q.First(); !q.Eof(); q.Next()) {
        box->addItem(q.Fields(0)->AsString());
        // Painting and timers run between rows, while clicks and keys wait in the queue. The box
        // is only partly filled at this point, and both the box and q must outlive the events
        // handled here.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    q.Close();
    box->setEditText(typed);
}

ReportBand* OutputReport(Report* r, ClientDataSet* rows)
{
    r->setMargins(6.35);
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
    // Without rows the report gets no pipeline and consists of what the caller puts in its bands.
    if (rows) {
        auto* pipe = new DataPipeline(r, QStringLiteral("ppDBPipeline1"));
        pipe->setDataSet(rows);
        r->setPipeline(pipe);
    }
    r->setBandName(BandKind::Header, QStringLiteral("ppHeaderBand1"));
    return r->Header();
}

void OutputPrintedAndPages(ReportBand* h, double y, const QString& printed, ReportSystemVariable::VarKind kind, const QString& format,
                           const QString& pageCaption)
{
    // The right-hand pair is measured back from the content width. At a width of 200 the caption
    // covers 162 to 174 and the page number 174 to 200. The date on the left ends at 60, so a
    // width under 98 would make the two pairs overlap.
    const double page = h->OwnerReport()->contentWidth();
    AnalysisLabel(h, QStringLiteral("l_printed"), printed, 0, y, 20, 4, 8, true);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 20, y, 40, 4);
    date->VarType = kind;
    date->DisplayFormat = format;
    date->Font = AnalysisFont(8, true);
    AnalysisLabel(h, QStringLiteral("l_page"), pageCaption, page - 38, y, 12, 4, 8, true);
    auto* pages = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), page - 26, y, 26, 4);
    pages->VarType = ReportSystemVariable::PageNoDesc;
    pages->DisplayFormat = QStringLiteral("%1 of %2");
    pages->Font = AnalysisFont(8, true);
}

ReportShape* OutputBox(ReportBand* b, const QString& name, double x, double y, double w, double h)
{
    return b->add<ReportShape>(name, x, y, w, h);
}

ReportLabel* OutputCell(Report* r, const QString& name) { return r->Component<ReportLabel>(name); }

// Indexed from 0, so month 3 is element 2, "Mar". A const array has internal linkage by default in
// C++; the extern declaration in the header is what lets other files use it.
const char* const kOutputMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void OutputProcessEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// 10 section hours for 150 pieces give 10 * 30 / 150 = 2.0. The test also keeps a zero or negative
// output out of the division.
double OutputSmv(double sect, double qty) { return qty > 0 ? sect * 30 / qty : 0.0; }

namespace {
// Widths of the caption, total and SMV columns and the height of a row, in report units. The whole
// table is placed from these four, so a wider column moves everything to its right.
constexpr double kPtCaption = 52, kPtTotal = 30, kPtSmv = 22, kPtRow = 6;
const char* const kPtRowCaptions[] = {"Sect Hr ", "Total Output ", "Chase back Sect Hr ", "Chase back Total Output ",
                                    "Total Output - NoT+CsT "};

// There are only two column letters. A third year would get the names of the second, so the table
// takes at most two years.
QString ptYearCol(int year) { return year == 0 ? QStringLiteral("x") : QStringLiteral("y"); }

// Year 0 starts at 52, year 1 at 104. Called with the number of years it gives the left edge of
// the "Diff" column: 156 for two years.
double ptYearLeft(int year) { return kPtCaption + year * (kPtTotal + kPtSmv); }

// A ruled value cell, centred, 10 pt.
void ptValueCell(ReportBand* h, const QString& name, double x, double y, double w, double hgt, bool bold = false)
{
    // The frame is a component of its own, named f_ plus the cell name, and the label lies
    // slightly inside it so that the text stays clear of the lines. Lookups by the plain name
    // therefore reach the label only.
    OutputBox(h, QStringLiteral("f_") + name, x, y, w, hgt);
    AnalysisLabel(h, name, QString(), x + 0.5, y + 0.8, w - 1, hgt - 1.6, 10, bold, TextAlign::Center);
}

void ptCaptionCell(ReportBand* h, const QString& name, const QString& caption, double y, bool bold, bool underline = false)
{
    OutputBox(h, QStringLiteral("f_") + name, 0, y, kPtCaption, kPtRow);
    auto* l = AnalysisLabel(h, name, caption, 1, y + 0.8, kPtCaption - 2, kPtRow - 1.6, 10, bold);
    l->Font.setUnderline(underline);
}

// Names the cells that ClearPlantTable empties: 19 per year and 12 for the differences, so 50 for
// two years with "Diff". The year heads a001, a002 and a003 are not among them and keep their
// captions.
QStringList ptCellNames(int years, bool diff)
{
    QStringList names;
    for (int y = 0; y < years; ++y) {
        const QString c = ptYearCol(y);
        for (int n = 1; n <= 14; ++n) names << AnalysisCellName(c, n);
        for (int n = 1; n <= 5; ++n) names << AnalysisCellName(c + QLatin1Char('0'), n);
    }
    if (diff)
        for (int n = 1; n <= 12; ++n) names << AnalysisCellName(QStringLiteral("d"), n);
    return names;
}
} // namespace

void BuildPlantTable(ReportBand* h, double top, int years, bool diff)
{
    double y = top;
    // column heads: the years (a001, a002) and "Diff" over "Total " and "SMV/pc "
    for (int k = 0; k < years; ++k) {
        const double x = ptYearLeft(k);
        // The row of year heads is needed only when there is something to tell apart. A single
        // year without "Diff" has one head row instead of two, and then no a001 label exists.
        if (years > 1 || diff) {
            OutputBox(h, QStringLiteral("f_a00%1").arg(k + 1), x, y, kPtTotal + kPtSmv, kPtRow);
            AnalysisLabel(h, QStringLiteral("a00%1").arg(k + 1), QString(), x, y + 0.8, kPtTotal + kPtSmv, kPtRow - 1.6, 10, true,
                        TextAlign::Center);
        }
        const double y2 = (years > 1 || diff) ? y + kPtRow : y;
        OutputBox(h, QStringLiteral("f_tot%1").arg(k + 1), x, y2, kPtTotal, kPtRow);
        AnalysisLabel(h, QStringLiteral("l_tot%1").arg(k + 1), QStringLiteral("Total "), x, y2 + 0.8, kPtTotal, kPtRow - 1.6, 10, true,
                    TextAlign::Center);
        OutputBox(h, QStringLiteral("f_smv%1").arg(k + 1), x + kPtTotal, y2, kPtSmv, kPtRow);
        AnalysisLabel(h, QStringLiteral("l_smv%1").arg(k + 1), QStringLiteral("SMV/pc "), x + kPtTotal, y2 + 0.8, kPtSmv, kPtRow - 1.6, 10,
                    true, TextAlign::Center);
    }
    // The table grows downward through y from here on. It is 96 high for one year without "Diff"
    // and 108 with "Diff"; the band's own height is not touched.
    const double dx = ptYearLeft(years);
    if (diff) {
        OutputBox(h, QStringLiteral("f_diff"), dx, y, kPtTotal, kPtRow);
        AnalysisLabel(h, QStringLiteral("l_diff"), QStringLiteral("Diff"), dx, y + 0.8, kPtTotal, kPtRow - 1.6, 10, true, TextAlign::Center);
        OutputBox(h, QStringLiteral("f_a003"), dx, y + kPtRow, kPtTotal, kPtRow);
        AnalysisLabel(h, QStringLiteral("a003"), QString(), dx, y + kPtRow + 0.8, kPtTotal, kPtRow - 1.6, 8, false, TextAlign::Center);
    }
    y += (years > 1 || diff) ? 2 * kPtRow : kPtRow;
    // the two plant blocks
    for (int b = 0; b < 2; ++b) {
        ptCaptionCell(h, QStringLiteral("l_fty%1").arg(b + 1), b == 0 ? QStringLiteral("SL Fty ") : QStringLiteral("KB Fty "), y, true,
                    true);
        y += kPtRow;
        for (int r = 0; r < 5; ++r) {
            // Rows are numbered through both plants: the third row of the second block (b = 1, r =
            // 2) is 8, which names its value and difference cells.
            const int n = 5 * b + r + 1;
            ptCaptionCell(h, QStringLiteral("l_row%1").arg(n), QString::fromLatin1(kPtRowCaptions[r]), y + r * kPtRow, false);
            for (int k = 0; k < years; ++k)
                ptValueCell(h, AnalysisCellName(ptYearCol(k), n), ptYearLeft(k), y + r * kPtRow, kPtTotal, kPtRow);
            if (diff) ptValueCell(h, AnalysisCellName(QStringLiteral("d"), n), dx, y + r * kPtRow, kPtTotal, kPtRow);
        }
        // SMV per piece beside rows 1-2 and 3-4
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < years; ++k)
                ptValueCell(h, AnalysisCellName(ptYearCol(k) + QLatin1Char('0'), 2 * b + s + 1), ptYearLeft(k) + kPtTotal,
                          y + 2 * s * kPtRow, kPtSmv, 2 * kPtRow);
        y += 5 * kPtRow;
    }
    // totals of both plants
    if (diff) {
        ptCaptionCell(h, QStringLiteral("l_ttlsect"), QStringLiteral("Ttl Sect Hr - SL & KB "), y, true);
        for (int k = 0; k < years; ++k) {
            ptValueCell(h, AnalysisCellName(ptYearCol(k), 14), ptYearLeft(k), y, kPtTotal, kPtRow, true);
            ptValueCell(h, AnalysisCellName(ptYearCol(k) + QLatin1Char('0'), 5), ptYearLeft(k) + kPtTotal, y, kPtSmv, 2 * kPtRow, true);
        }
        ptValueCell(h, QStringLiteral("d012"), dx, y, kPtTotal, kPtRow, true);
        y += kPtRow;
    }
    ptCaptionCell(h, QStringLiteral("l_ttlout"), QStringLiteral("Total Output - SL & KB "), y, true);
    for (int k = 0; k < years; ++k) ptValueCell(h, AnalysisCellName(ptYearCol(k), 11), ptYearLeft(k), y, kPtTotal, kPtRow, true);
    if (diff) ptValueCell(h, QStringLiteral("d011"), dx, y, kPtTotal, kPtRow, true);
    y += kPtRow;
    // The two share lines have no frame and span both columns of their year.
    for (int n = 12; n <= 13; ++n, y += kPtRow)
        for (int k = 0; k < years; ++k)
            AnalysisLabel(h, AnalysisCellName(ptYearCol(k), n), QString(), ptYearLeft(k), y + 0.8, kPtTotal + kPtSmv, kPtRow - 1.6, 10, false,
                        TextAlign::Center);
}

void ClearPlantTable(Report* r, int years, bool diff)
{
    for (const QString& n : ptCellNames(years, diff))
        if (auto* l = r->findChild<ReportLabel*>(n)) l->Caption.clear();
}

void FillPlantBlock(Report* r, const QString& col, int block, const PlantYear& v)
{
    const QString whole = QStringLiteral("#,0"), smv = QStringLiteral("0.00");
    // The order must match kPtRowCaptions, since the position alone decides the row. The fifth
    // value is the sum of normal and chase output.
    const double values[] = {v.sect, v.qty, v.csect, v.cqty, v.qty + v.cqty};
    for (int i = 0; i < 5; ++i) OutputCell(r, AnalysisCellName(col, 5 * block + i + 1))->Caption = FormatFloat(whole, values[i]);
    // SMV is worked out from smvSect and csmvSect, not from the section hours printed in the rows.
    // The cells are written directly, so BuildPlantTable must have made this column first.
    OutputCell(r, AnalysisCellName(col + QLatin1Char('0'), 2 * block + 1))->Caption = FormatFloat(smv, OutputSmv(v.smvSect, v.qty));
    OutputCell(r, AnalysisCellName(col + QLatin1Char('0'), 2 * block + 2))->Caption = FormatFloat(smv, OutputSmv(v.csmvSect, v.cqty));
}

void FillPlantShares(Report* r, const QString& col, double sl, double kb)
{
    // Only cells 011 to 013 are written; the caller has to fill 014, 0005 and the difference
    // cells.
    const double both = sl + kb;
    OutputCell(r, AnalysisCellName(col, 11))->Caption = FormatFloat(QStringLiteral("#,0"), both);
    auto share = [&](const char* plant, double q) {
        // The value is already multiplied by 100 and the format just adds the sign: 125 and 875
        // pieces give 12.50% and 87.50%. A sum of zero or less shows 0.00% instead of dividing.
        return QString::fromLatin1(plant) + FormatFloat(QStringLiteral("0.00%"), q > 0 && both > 0 ? q * 100 / both : 0.0);
    };
    OutputCell(r, AnalysisCellName(col, 12))->Caption = share("SL: ", sl);
    OutputCell(r, AnalysisCellName(col, 13))->Caption = share("KB: ", kb);
}
