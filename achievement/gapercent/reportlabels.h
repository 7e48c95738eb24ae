#pragma once
// Labels of the analysis reports: Arial texts placed in millimetres.
#include "platform/report/report.h"

namespace gareport {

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

// "01" .. "99": the number of a column name.
inline QString nn(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }

} // namespace gareport
