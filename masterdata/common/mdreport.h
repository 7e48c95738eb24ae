#pragma once
// Small helpers for the reports of the learning-curve and workforce forms.
#include "platform/report/report.h"

namespace mdr {

ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double l, double t,
                   double w = 20, double pt = 8, bool bold = false, TextAlign a = TextAlign::Left);
// The same at the fixed 4 mm height of the line prints.
ReportLabel* lineLabel(ReportBand* b, const QString& name, const QString& caption, double l, double t,
                       double w = 20, double pt = 8, bool bold = false, TextAlign a = TextAlign::Left);
ReportDBText* text(ReportBand* b, const QString& name, const QString& field, double l, double t,
                   double w = 20, const QString& fmt = QString(), TextAlign a = TextAlign::Left, double pt = 8);
ReportSystemVariable* sysvar(ReportBand* b, const QString& name, ReportSystemVariable::VarKind k,
                             double l, double t, double w = 30, const QString& fmt = QString());
// A vertical rule at x from top, h long (column rules of boxed tables).
ReportLine* vline(ReportBand* b, const QString& name, double x, double top, double h);
// A frame (rectangle without shading).
ReportShape* box(ReportBand* b, const QString& name, double l, double t, double w, double h);
// "Printed on" with the date, "Page" with page n of m, at the right of a header.
void printedAndPage(ReportBand* b, double right, double top, const QString& printed = QStringLiteral("Printed On "),
                    const QString& page = QStringLiteral("Page "));
// The form's report `name` with 6.35 mm margins and a data pipeline
// "ppDBPipeline1" on `source`; made at the first call, found afterwards
// (`fresh` tells which). The pipeline takes `source` on every call.
Report* makeReport(QObject* owner, const QString& name, QPageSize::PageSizeId paper,
                   QPageLayout::Orientation orientation, DataSource* source, bool* fresh = nullptr);
// A print of the line forms: A4, 6.35 mm margins, on `pipeline`, its
// preview maximised at 100 %.
Report* lineReport(QObject* owner, const QString& name, QPageLayout::Orientation orientation,
                   PassSetting passes, ReportPipeline* pipeline);
// Prints to a PDF when a file is given, else as the report's device says.
void run(Report* r, const QString& pdfFile);

} // namespace mdr
