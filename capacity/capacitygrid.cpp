/*
 * Turns a table of column descriptions into grid columns, in table order.
 */
#include "capacity/capacitygrid.h"

#include "platform/ui/datagrid.h"

namespace CapacityGrid {

void addColumns(DataGrid* grid, std::span<const Column> columns, const QColor& readOnlyShade)
{
    for (const Column& c : columns) {
        GridColumn& col = grid->addColumn(QLatin1String(c.field), c.title, 70);
        col.setReadOnly(c.readOnly);
        // The default shade is an invalid colour, which leaves read-only columns unshaded.
        if (c.readOnly && readOnlyShade.isValid())
            col.setColor(readOnlyShade);
        // This reads the first character, so a format must be a string, "" at the least, and not
        // null.
        if (*c.format)
            col.setDisplayFormat(QLatin1String(c.format));
    }
}

}
