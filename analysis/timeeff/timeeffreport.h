#pragma once
// Small pieces the time-efficiency reports are laid out with.
#include "platform/report/report.h"

// A font of the family at the point size.
QFont TimeEffFont(const QString& family, double pt, bool bold = false);
// A label of fixed width in that font, as high as the font needs.
ReportLabel* TimeEffLabel(ReportBand* b, const QString& name, const QString& text, double left, double top, double width,
                          const QFont& font, TextAlign align = TextAlign::Left);
// A running sum or average of a field, right-aligned, reset by `group` (null: the whole report).
ReportDBCalc* TimeEffCalc(ReportBand* b, const QString& name, const QString& field, ReportDBCalc::CalcKind kind,
                          const QString& format, double left, double top, double width, const QFont& font, ReportGroup* group);
// The preview opens maximised at 100 %.
void TimeEffPreviewFullSize(Report* r);
