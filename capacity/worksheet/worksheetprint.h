#pragma once
// "Capacity Planning - Ratio by Week": the factory capacity and the sales
// projection of a month spread over its first five weeks (A4 portrait, one
// header band).
#include <QString>

class ClientDataSet;
class QObject;
class Report;

namespace worksheet {
Report* BuildRatioReport(QObject* parent);
// Fills the header band: year, month, week captions, SL capacity and the
// plant's projection ratios.
void FillRatioReport(Report& r, ClientDataSet& q, const QString& tplant, int yr, int m1);
} // namespace worksheet
