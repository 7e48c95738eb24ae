#pragma once
// Export of a data grid to a new workbook: title and subtitle rows, the
// column titles split at "|" into merged header rows, one row per record and
// the footer. The workbook is written to the temporary folder and opened with
// the desktop's spreadsheet program.

#include <QString>
#include <functional>

class DataGrid;

// True when the workbook was written and handed to the spreadsheet program.
// A failure shows the error text and "数据导出异常，操作取消！" (caption "提示")
// and returns false.
bool ExportDBGridEhToExcel(DataGrid* Grid, const QString& Title, const QString& SubTitle);

// Column letters "A".."IV"; "Error" below 1 or above 256.
QString ExcelColumnName(int n);
int TitleLevelCount(const QString& Caption);
int GridTitleLevels(DataGrid* Grid);
// Grid columns are 1-based here; Level 1, 2 or 3.
void TitleMergeRange(DataGrid* Grid, int Column, int Level, int& First, int& Last);

// How a written workbook is opened. By default the desktop's program; while
// message boxes are being recorded (tests) the file is only remembered.
using ExportFileOpener = std::function<bool(const QString& path)>;
void setExportFileOpener(ExportFileOpener opener);   // empty = the default
QString LastExportedWorkbook();                       // path of the last written workbook
