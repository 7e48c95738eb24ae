#pragma once
// The classic capacity module: registration of its forms and write
// descriptions, its SQL texts, the openings its hub makes and the pieces its
// prints share.
#include "platform/data/sqltext.h"
#include "platform/report/report.h"

#include <vector>

class TForm;

void registerClassicForms();
std::vector<SqlFamily> classicSqlTexts();

namespace classic {

// A report of the module: two passes, the preview maximised at 100 %.
Report* newReport(QObject* parent, const QString& name, QPageLayout::Orientation orientation,
                  QPageSize::PageSizeId paper = QPageSize::A4);
// A label of 8 pt (bold when asked).
ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                   bool bold = false, TextAlign align = TextAlign::Left);
// A field text of 8 pt on the report's pipeline (or `pipeline`).
ReportDBText* text(ReportBand* b, const QString& name, const QString& field, double left, double top, double width,
                   TextAlign align = TextAlign::Left, const QString& format = QString(),
                   ReportPipeline* pipeline = nullptr, bool bold = false);
// "Printed On" with the date and "Page" with the page set at `top` of a header.
void printedOnAndPage(ReportBand* h, double top);

} // namespace classic
