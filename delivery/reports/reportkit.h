#pragma once
// Layout pieces the plan and WIP reports share: 6 pt Arial labels, data
// texts and sums placed in millimetres, the page header of a notice report,
// and the difference and percentage colours.
#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

class ClientDataSet;
class QObject;
class Report;
class ReportPipeline;
class ReportBand;
class ReportComponent;
class ReportDBCalc;
class ReportDBText;
class ReportGroup;
class ReportLabel;
class ReportPipeline;
class QObject;

namespace reportkit {

inline constexpr double kDiffRight = 253.3;   // right edge of the difference column
inline constexpr double kPctLeft = 256.4;     // left edge of the percentage column

QFont arial(int pt, bool bold = false);
// The A4 landscape two-pass report "ppReport1" of a report form over the
// pipeline: margins 6.35 mm, previewed maximised at 100 %.
Report* landscapeReport(QObject* owner, ReportPipeline* pipeline);
ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double left, double top, double w,
                   int pt = 6, bool bold = false);
ReportLabel* rightLabel(ReportBand* b, const QString& name, double right, double top, double w = 9);
ReportDBText* text(ReportBand* b, const QString& name, const QString& field, double left, double top, double w,
                   bool right = false);
ReportDBCalc* sum(ReportBand* b, const QString& name, const QString& field, double right, double top, ReportGroup* reset,
                  double w = 10);
// Title (design text), "- with SKU", factory, notice, ex-factory dates, week,
// print time and page of a landscape notice report.
void noticePageHeader(Report* r, const QString& title, const QString& withSku, const QString& from, const QString& to);
// Fixed column titles of up to three lines, named <prefix><n>.
struct Title {
    const char* lines[3];
    double x;
};
void titles(ReportBand* b, const QString& prefix, const std::initializer_list<Title>& ts, double top);

QVariant value(ClientDataSet* q, const QString& field);
// Difference colours: red below 0, black at 0, green above; a positive
// difference leaves the percentage black unless greenPercent.
void paintDifference(ReportComponent* diff, ReportComponent* pct, double d, bool greenPercent);

} // namespace reportkit
