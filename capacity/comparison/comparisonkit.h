#pragma once
// Pieces the comparison prints share: fonts, labels, shaded cells and the two
// tip notes of the run footer.
#include "platform/report/report.h"

#include <QColor>
#include <QFont>

namespace comparisonkit {

inline const QColor kPink(251, 198, 199);
inline const QColor kCyan(230, 255, 254);

QFont arial(double pt, bool bold = false, bool italic = false);
ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                   double pt, bool bold = false, TextAlign align = TextAlign::Left);
// A borderless coloured cell at the band's top.
ReportShape* shade(ReportBand* b, const QString& name, double left, double width, double height, const QColor& c);
// A comparison print: A4 landscape, margins 6.35 / 3.81 mm, two passes, the
// preview maximised at 100 %.
Report* newReport(QObject* owner, const QString& title);
// The tip of the run footer: based on Ex-fty, or on T3.
void note(ReportRichText* t, bool t3);

} // namespace comparisonkit
