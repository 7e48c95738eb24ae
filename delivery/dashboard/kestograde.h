#pragma once
// The grade ladder of a notice: the per cent difference between ex-factory
// and notice quantity graded A (within 1 %), B, C, D, F (within 5 %) or U;
// a boundary takes the better grade.
#include <QColor>
#include <QString>

namespace kestograde {
QString grade(double dp);
// The grade of sums: "A" when the notice quantity is not above 0.
QString gradeOfSums(double diff, double sqty);
// 100 + dp, two decimals, halves away from zero.
QString percent(double dp);
// Red when short (below 0), black when even, green when over.
QColor signColor(double v);
// A quantity against its reference: red when the reference is greater, black
// when equal, green when smaller.
QColor flowColor(double qty, double reference);
}
