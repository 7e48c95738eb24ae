#pragma once
// Opens the breakdown of a flow grid's date on the rows the breakdown
// procedure left under the run (line, sequence, flow type, stamp).
#include <QDateTime>
#include <QString>

class TransitFlowGrid;

void OpenFlowBreakdown(TransitFlowGrid& grid, const QString& line, int seq, const QString& typ, const QDateTime& tm);
