#pragma once
// The figures of the capacity utilisation analysis that are not SQL: the
// vertical axis bounds, the pie's title text and the report line.
#include <QColor>
#include <QString>

namespace curules {

// Axis bounds of a value range: the lower bound (min - 5, or min when below 5,
// rounded) and the upper bound (max + 10, rounded), each down to tens.
int axisLower(double min);
int axisUpper(double max);

// " (D sect hr, P)" of the pie title: D = net - default ("+0.0;-0.0"),
// P = net x 100 / default - 100 ("+0.00%;-0.00%"; "0.00%" without a default).
QString lossText(double defaultSect, double netSect);

// One report line from its sums.
struct ReportLine {
    QString optimum, bottom, deflt, diffOptimum, diffBottom, net, loss;
    QString average, toTarget, actualLoss;   // "--" without a default
    bool averageReached = false;             // W/Ave at or above 97
};
ReportLine reportLine(double optimum, double bottom, double deflt, double net);

// Colour of a DCU figure against the 97 % target.
QColor targetColour(double value);

} // namespace curules
