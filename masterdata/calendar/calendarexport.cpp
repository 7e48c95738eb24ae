/*
 * Asks for a file name, then writes the grid's rows as a workbook, through the plain grid export
 * when there is no title and through column and row adapters when there is one.
 */
#include "masterdata/calendar/calendarexport.h"

#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"

QString exportGridToChosenFile(DataGrid* grid, QWidget* parent, const QString& title)
{
    QString path = SaveFileDialog(parent, QString(), QStringLiteral("*.xlsx|*.xlsx"), QString(), QStringLiteral("xlsx"));
    if (path.isEmpty() || !grid || !grid->dataSet() || !grid->dataSet()->Active())
        return QString();
    // An old extension is lengthened, plan.xls to plan.xlsx; a name already ending in .xlsx does
    // not match.
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        path += QLatin1Char('x');
    grid->dataSet()->CheckBrowseMode();
    QString error;
    bool ok = false;
    if (title.isEmpty()) {
        ok = SaveDataGridToXlsx(grid, path, &error, &path);
    } else {
        std::vector<int> idx;
        const std::vector<ExportColumn> cols = DataGridExportColumns(grid, true, &idx);
        DataGridExportRows rows(grid, idx);
        ok = WriteGridWorkbook(path, cols, grid->showFooter() ? 1 : 0, rows, title, QString(), &error);
    }
    if (!ok) {
        ShowMessage(error);
        return QString();
    }
    ShowMessage(QStringLiteral("OK"));
    return path;
}
