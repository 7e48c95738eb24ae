#pragma once
// The CWO detail family: the detail list of a quantity's CWO lines, its
// option form by product and customer, the customer styles with SAH and
// the work orders without SAH.
#include "platform/data/sqltext.h"

#include <QString>
#include <vector>

class ClientDataSet;
class DataGrid;
class DataSource;
class QWidget;
class ReportBand;
class ReportLabel;

void registerCwoDetailForms();
// The family's workbook filter, and Export of a grid to a workbook the user names.
inline constexpr char kCwoXlsxFilter[] = "Excel Files (*.xlsx)|*.xlsx";
void ExportCwoDetailGrid(QWidget* parent, DataGrid* grid);
// A column of a read-only list: field, title, width and display format.
struct CwoListColumn {
    CwoListColumn(const char* f, const QString& t, int w, const QString& fmt = QString())
        : field(f), title(t), width(w), format(fmt)
    {
    }
    const char* field;
    QString title;
    int width;
    QString format;
};
// Query1 and DataSource1 of a read-only list form, its grid on them with these columns.
void SetUpCwoList(QWidget* form, DataGrid* grid, const std::vector<CwoListColumn>& columns, ClientDataSet*& query,
                  DataSource*& source);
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
