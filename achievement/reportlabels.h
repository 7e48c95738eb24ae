#pragma once
// Labels of the ledger and analysis reports: Arial texts placed in millimetres.
#include "platform/report/report.h"

namespace achreport {

inline QFont arial(double pt, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

// A fixed-size label of `pt` points at (x, y), w wide.
inline ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double x, double y, double w, double pt,
                          bool bold = false, TextAlign align = TextAlign::Left)
{
    auto* l = b->addLabel(name, caption, x, y, w, pt / 2 + 1);
    l->Font = arial(pt, bold);
    l->Alignment = align;
    l->AutoSize = false;
    return l;
}

// A report of `owner` on the rows of `rows` (none: a layout without data),
// two passes, its preview at 100 %.
inline Report* newReport(QObject* owner, const QString& name, ClientDataSet* rows,
                         QPageLayout::Orientation orientation = QPageLayout::Portrait,
                         QPageSize::PageSizeId paper = QPageSize::A4)
{
    auto* r = new Report(owner, name);
    r->PaperSize = paper;
    r->Orientation = orientation;
    r->OnPreviewFormCreate = [](ReportPreviewForm& p) { p.setZoomPercent(100); };
    if (rows) {
        auto* pipe = new DataPipeline(r, QStringLiteral("ppDBPipeline1"));
        pipe->setDataSet(rows);
        r->setPipeline(pipe);
    }
    return r;
}

// A system variable text (print date in `format`, page number ...) at (x, y).
inline ReportSystemVariable* sysText(ReportBand* b, const QString& name, ReportSystemVariable::VarKind kind, double x,
                                     double y, double w, double pt = 8, const QString& format = QString())
{
    auto* v = b->add<ReportSystemVariable>(name, x, y, w, pt / 2 + 1);
    v->VarType = kind;
    v->DisplayFormat = format;
    v->Font = arial(pt);
    return v;
}

// "01" .. "99": the number of a column name.
inline QString nn(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }

} // namespace achreport
