/*
 * Builds reports and the Arial text items on their bands, then prints them or writes a PDF. The
 * two label helpers share one static function and differ only in the height they pass. A report is
 * either found again by name under its owner and given the new data source, or made anew on each
 * call around the caller's pipeline.
 */
#include "masterdata/common/mdreport.h"

namespace mdr {

static ReportLabel* mdrLabel(ReportBand* b, const QString& name, const QString& caption, double l, double t,
                             double w, double h, double pt, bool bold, TextAlign a)
{
    ReportLabel* x = b->addLabel(name, caption, l, t, w, h);
    x->Font = QFont(QStringLiteral("Arial"));
    x->Font.setPointSizeF(pt);
    x->Font.setBold(bold);
    x->Alignment = a;
    return x;
}

ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double l, double t,
                   double w, double pt, bool bold, TextAlign a)
{
    // The height grows with the type size: 8 pt gives 8 * 0.5 + 1 = 5 mm.
    return mdrLabel(b, name, caption, l, t, w, pt * 0.5 + 1, pt, bold, a);
}

ReportLabel* lineLabel(ReportBand* b, const QString& name, const QString& caption, double l, double t,
                       double w, double pt, bool bold, TextAlign a)
{
    return mdrLabel(b, name, caption, l, t, w, 4, pt, bold, a);
}

ReportDBText* text(ReportBand* b, const QString& name, const QString& field, double l, double t,
                   double w, const QString& fmt, TextAlign a, double pt)
{
    ReportDBText* x = b->addDBText(name, field, l, t, w, pt * 0.5 + 1, fmt);
    x->Font = QFont(QStringLiteral("Arial"));
    x->Font.setPointSizeF(pt);
    x->Alignment = a;
    return x;
}

ReportLine* vline(ReportBand* b, const QString& name, double x, double top, double h)
{
    // The item is 0.3 wide but draws only its left edge, so the rule stands exactly at x.
    auto* l = b->add<ReportLine>(name, x, top, 0.3, h);
    l->LinePosition = ReportLine::LeftEdge;
    return l;
}

ReportShape* box(ReportBand* b, const QString& name, double l, double t, double w, double h)
{
    return b->add<ReportShape>(name, l, t, w, h);
}

ReportSystemVariable* sysvar(ReportBand* b, const QString& name, ReportSystemVariable::VarKind k,
                             double l, double t, double w, const QString& fmt)
{
    auto* v = b->add<ReportSystemVariable>(name, l, t, w, 4);
    v->VarType = k;
    v->DisplayFormat = fmt;
    v->Font = QFont(QStringLiteral("Arial"));
    v->Font.setPointSizeF(8);
    return v;
}

void printedAndPage(ReportBand* b, double right, double top, const QString& printed, const QString& page)
{
    // Item names start with the band's object name, which keeps the items of different bands
    // apart. With right = 200 the captions start at 140 and the values at 162, ending at 200.
    label(b, b->objectName() + QStringLiteral("_pl"), printed, right - 60, top, 22);
    sysvar(b, b->objectName() + QStringLiteral("_pd"), ReportSystemVariable::PrintDate, right - 38, top, 38,
           QStringLiteral("yyyy-MM-dd"));
    label(b, b->objectName() + QStringLiteral("_gl"), page, right - 60, top + 5, 22);
    sysvar(b, b->objectName() + QStringLiteral("_gn"), ReportSystemVariable::PageSetDesc, right - 38, top + 5, 38);
}

Report* makeReport(QObject* owner, const QString& name, QPageSize::PageSizeId paper,
                   QPageLayout::Orientation orientation, DataSource* source, bool* fresh)
{
    Report* r = owner->findChild<Report*>(name);
    // Must come before the creation below, which makes r non-null.
    if (fresh)
        *fresh = !r;
    // Paper, orientation and margins count only at creation; other values passed later for the
    // same name are ignored.
    if (!r) {
        r = new Report(owner, name);
        r->PaperSize = paper;
        r->Orientation = orientation;
        r->setMargins(6.35);
        r->setPipeline(new DataPipeline(r, QStringLiteral("ppDBPipeline1")));
    }
    // The cast relies on the pipeline set at creation being a DataPipeline.
    static_cast<DataPipeline*>(r->Pipeline())->setDataSource(source);
    return r;
}

Report* lineReport(QObject* owner, const QString& name, QPageLayout::Orientation orientation,
                   PassSetting passes, ReportPipeline* pipeline)
{
    // There is no search by name here: each call adds another report to the owner.
    Report* r = new Report(owner, name);
    r->PaperSize = QPageSize::A4;
    r->Orientation = orientation;
    r->setMargins(6.35);
    r->Passes = passes;
    r->setPipeline(pipeline);
    r->OnPreviewFormCreate = [](ReportPreviewForm& f) {
        f.setWindowState(f.windowState() | Qt::WindowMaximized);
        f.setZoomPercent(100);
    };
    return r;
}

void run(Report* r, const QString& pdfFile)
{
    if (!pdfFile.isEmpty())
        r->PrintToPdf(pdfFile);
    else
        r->Print();
}

} // namespace mdr
