#pragma once
// The data grid (platform/ui) as a source for the grid export, and the plain
// export of a grid to a workbook file (the forms' "Export" buttons).

#include "platform/xlsx/gridexport.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class DataGrid;
class QWidget;

// Column descriptions of the grid: every column in grid order, or only the visible ones.
// Footer: the first footer of each column (static text, or the value it shows).
std::vector<ExportColumn> DataGridExportColumns(DataGrid* grid, bool visibleOnly = false,
                                                std::vector<int>* gridIndexes = nullptr);
QStringList DataGridTitles(DataGrid* grid);

// The grid's records (its dataset's visible rows, in order) for the given grid columns.
class DataGridExportRows : public ExportRows {
public:
    DataGridExportRows(DataGrid* grid, std::vector<int> gridIndexes);
    void first() override { row_ = 0; }
    bool eof() const override { return row_ >= count_; }
    void next() override { ++row_; }
    QString displayText(int column) const override;
    QVariant value(int column) const override;
private:
    DataGrid* grid_;
    std::vector<int> cols_;
    int count_ = 0;
    int row_ = 0;
};

// Writes every record of the grid with its visible columns (titles split at
// "|" and merged, display formats, the footer row when shown) to fileName.
// An ".xls" name is written as ".xlsx"; *writtenPath gets the file written.
// False with the reason in *error.
bool SaveDataGridToXlsx(DataGrid* grid, const QString& fileName, QString* error = nullptr,
                        QString* writtenPath = nullptr);

// A form's "Export": asks for the file with the save dialog (title, filter and
// extension as the form gives them), then writes the grid there. False when the
// dialog is cancelled; a failed write throws DataError.
bool ExportDataGrid(QWidget* parent, DataGrid* grid, const QString& title, const QString& filter,
                    const QString& defaultExt);
