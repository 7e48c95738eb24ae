#pragma once
// Capacity grids whose columns come from a table of field, title, read-only
// flag and display format.
#include <QColor>
#include <QString>

#include <span>

class DataGrid;

namespace CapacityGrid {

struct Column {
    const char* field;
    QString title;
    bool readOnly;
    const char* format;   // "" keeps the field's own format
};

// Adds the columns, 70 wide; read-only ones take `readOnlyShade` when it is
// valid.
void addColumns(DataGrid* grid, std::span<const Column> columns, const QColor& readOnlyShade = QColor());

}
