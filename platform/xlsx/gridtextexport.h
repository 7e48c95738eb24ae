#pragma once
// The data grid's exports beside the workbook: comma-separated text, HTML,
// RTF and plain (tab-separated) text, each with the visible columns (title
// levels joined by a blank), every record as the grid shows it, and the first
// footer row when the grid shows footers. And the five-format "Export" of a
// grid that lets the user pick the kind by the save dialog's filter.
#include <QString>

class DataGrid;
class QWidget;

enum class GridTextFormat { Csv, Html, Rtf, Text };

// Writes the grid to fileName as given. False with the reason in *error.
bool SaveDataGridToText(DataGrid* grid, const QString& fileName, GridTextFormat format, QString* error = nullptr);

// The Export of a grid in five kinds: a save dialog with the filter
// "*.xls|*.xls|*.csv|*.csv|*.htm|*.htm|*.rtf|*.rtf|*.txt|*.txt" and a name of
// one blank; the chosen filter gives the extension, appended (after a ".")
// when the name's last three characters differ from it, case aside; an
// existing file is overwritten only after "File existed, overwrite it?" is
// answered OK; a failed export shows "NO". ".xls" is written as ".xlsx".
// Returns the file written, empty when nothing was.
QString ExportDataGridFiveFormats(QWidget* parent, DataGrid* grid);
