#pragma once
// What the board's side lists share: their grid columns from a table, the
// read-back of a run, and "Export" to a workbook.
#include "platform/ui/forms.h"

#include <QDateTime>
#include <QString>

#include <initializer_list>

class ClientDataSet;
class DataGrid;

namespace SideList {

struct Column {
    const char* field;
    const char* title;           // levels split at "|"
    const char* format = "";     // display format, empty: the field's own
    bool visible = true;
};

// The grid's columns, in order.
void setUpColumns(DataGrid& grid, std::initializer_list<Column> columns);

// Sum footers of those columns in that format.
void sumFooters(DataGrid& grid, std::initializer_list<const char*> fields, const QString& format);

// Opens the rows the procedure wrote under the run stamp.
void openRun(ClientDataSet& ds, const QString& rowsSql, const QDateTime& tm);

// "Export": a save dialog for "*.xlsx" and the grid written to the chosen file.
void exportGrid(QWidget* form, DataGrid* grid);

} // namespace SideList
