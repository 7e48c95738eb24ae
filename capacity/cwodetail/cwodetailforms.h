#pragma once
// The CWO detail family: the detail list of a quantity's CWO lines, its
// option form by product and customer, the customer styles with SAH and
// the work orders without SAH.
#include "platform/data/sqltext.h"

#include <vector>

class DataGrid;
class QString;
class QWidget;
class ReportBand;
class ReportLabel;

void registerCwoDetailForms();
// The family's workbook filter, and Export of a grid to a workbook the user names.
inline constexpr char kCwoXlsxFilter[] = "Excel Files (*.xlsx)|*.xlsx";
void ExportCwoDetailGrid(QWidget* parent, DataGrid* grid);
// A fixed-size label of the family's prints, its height from the point size.
ReportLabel* CwoReportLabel(ReportBand* b, const QString& name, const QString& caption, double left, double top,
                            double width, double pt = 7, bool bold = false);

namespace cwodetail {
// A new demo database's first start: the demo CWO lines (demo/9a7_cwodetail.sql)
// again after the CWO synchronisation has replaced the copy's dated lines; the
// script adds nothing when they are there.
void LoadDemo();
} // namespace cwodetail
std::vector<SqlFamily> cwoDetailSqlTexts();
