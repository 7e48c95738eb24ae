#pragma once
// The banded layouts of the past-performance prints; their value labels are
// filled by the forms before they print.
class QObject;
class Report;

namespace pastcap {

// Capture form's period lines (ppReport1): head, then the five periods.
Report* BuildPeriodLinesReport(QObject* parent);
// Capture form's comparison among the China factories (ppReport3): sections
// A (1, 3, 6 months) and B (9, 12) in two nested sub-reports.
Report* BuildComparisonReport(QObject* parent);
// Summary form's print (ppReport1): the three class boxes and the workforce.
Report* BuildSummaryReport(QObject* parent);

} // namespace pastcap
