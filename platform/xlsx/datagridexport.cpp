/*
 * Describes a data grid to the workbook writer as a list of export columns and a row source to
 * step through. The two are tied by a list of grid indexes, which lets the row source turn an
 * export column back into a grid column when some are hidden. SaveDataGridToXlsx joins these
 * parts, and ExportDataGrid puts a file dialog in front and turns a failure into an exception.
 */
#include "platform/xlsx/datagridexport.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/xlsxbook.h"

namespace {

ExportFieldKind dataGridExportKind(const Field* f)
{
    // A column without a field gets None, which the writer treats as a row number column.
    if (!f)
        return ExportFieldKind::None;
    const FieldType t = f->DataType();
    if (IsTextType(t))
        return ExportFieldKind::Text;
    if (IsNumericType(t))
        return ExportFieldKind::Number;
    switch (t) {
    case FieldType::Date:
        return ExportFieldKind::Date;
    case FieldType::DateTime:
        return ExportFieldKind::DateTime;
    case FieldType::Time:
        return ExportFieldKind::Time;
    default:
        return ExportFieldKind::Other;
    }
}

} // namespace

QStringList DataGridTitles(DataGrid* grid)
{
    QStringList caps;
    if (!grid)
        return caps;
    for (int i = 0; i < grid->columnCount(); ++i)
        caps << grid->column(i).title();
    return caps;
}

std::vector<ExportColumn> DataGridExportColumns(DataGrid* grid, bool visibleOnly, std::vector<int>* gridIndexes)
{
    std::vector<ExportColumn> cols;
    if (!grid)
        return cols;
    for (int i = 0; i < grid->columnCount(); ++i) {
        GridColumn& gc = grid->column(i);
        if (visibleOnly && !gc.visible())
            continue;
        ExportColumn c;
        c.title = gc.title();
        Field* f = gc.field();
        c.fieldName = gc.fieldName();
        // A check box column is Other whatever its field type, so its cells are written as the
        // text the grid shows.
        c.kind = gc.isCheckBox() ? ExportFieldKind::Other : dataGridExportKind(f);
        // The column's own format wins, and the field's is used only when that is empty.
        c.displayFormat = gc.displayFormat().isEmpty() && f ? f->DisplayFormat : gc.displayFormat();
        // A field that shows a text of its own is written as that text.
        c.valueIsDisplay = !(f && f->OnGetText);
        switch (gc.footerType()) {
        case FooterType::None:
            break;
        case FooterType::StaticText:
            c.footer = ExportFooterKind::Text;
            c.footerText = gc.footerValue();
            break;
        default:
            c.footer = ExportFooterKind::Value;
            c.footerValue = grid->footerText(i);
            c.footerFormat = !gc.footerFormat().isEmpty() ? gc.footerFormat() : c.displayFormat;
            break;
        }
        // Row 0 is already held by the footer members above, so footer row k lands at index k - 1
        // of moreFooterTexts.
        for (int row = 1; row < grid->footerRowCount(); ++row)
            c.moreFooterTexts << grid->footerText(i, row);
        cols.push_back(c);
        // Runs parallel to cols: with grid column 1 of three hidden it receives 0 and 2. Entries
        // are appended, so the caller passes an empty vector.
        if (gridIndexes)
            gridIndexes->push_back(i);
    }
    return cols;
}

// The record count is taken once here. A null grid or a closed dataset gives 0, so eof is true at
// once and the cell methods, which use grid_ untested, are not reached by a loop that asks eof
// first.
DataGridExportRows::DataGridExportRows(DataGrid* grid, std::vector<int> gridIndexes)
    : grid_(grid), cols_(std::move(gridIndexes)),
      count_(grid && grid->dataSet() && grid->dataSet()->Active() ? grid->dataSet()->RecordCount() : 0)
{
}

QString DataGridExportRows::displayText(int column) const
{
    return grid_->displayText(row_, cols_[size_t(column)]);
}

QVariant DataGridExportRows::value(int column) const
{
    return grid_->rawValue(row_, cols_[size_t(column)]);
}

bool SaveDataGridToXlsx(DataGrid* grid, const QString& fileName, QString* error, QString* writtenPath)
{
    if (!grid || !grid->dataSet() || !grid->dataSet()->Active()) {
        if (error)
            *error = QStringLiteral("Cannot perform this operation on a closed dataset");
        return false;
    }
    const QString path = XlsxFileName(fileName);
    // Settles an edit in progress before DataGridExportRows takes its record count.
    grid->dataSet()->CheckBrowseMode();
    std::vector<int> idx;
    const std::vector<ExportColumn> cols = DataGridExportColumns(grid, true, &idx);
    DataGridExportRows rows(grid, idx);
    GridExportOptions opt;
    // Without title rows the header starts in sheet row 1, and the empty title and subtitle passed
    // below are not written.
    opt.titleRows = false;
    const bool ok = WriteGridWorkbook(path, cols, grid->showFooter() ? grid->footerRowCount() : 0, rows, QString(), QString(), error,
                                      nullptr, opt);
    if (ok && writtenPath)
        *writtenPath = path;
    return ok;
}

bool ExportDataGrid(QWidget* parent, DataGrid* grid, const QString& title, const QString& filter,
                    const QString& defaultExt)
{
    const QString name = SaveFileDialog(parent, title, filter, QString(), defaultExt);
    if (name.isEmpty())
        return false;
    QString error;
    if (!SaveDataGridToXlsx(grid, name, &error))
        throw DataError(error);
    return true;
}
