/*
 * Holds the grid and data set steps that the side lists have in common. A form calls setUpColumns
 * first and then sumFooters, which looks up columns by field name. OpenRun and exportGrid serve
 * later, once a run has been written.
 */
#include "board/sideforms/sidelist.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/datagridexport.h"

namespace SideList {

void setUpColumns(DataGrid& grid, std::initializer_list<Column> columns)
{
    grid.beginUpdate();
    for (const Column& c : columns) {
        GridColumn& gc = grid.addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
        // The format is dereferenced, so it must not be null; an empty string, the default, means
        // none.
        if (*c.format) gc.setDisplayFormat(QString::fromLatin1(c.format));
        gc.setVisible(c.visible);
        gc.setReadOnly(true);
    }
    grid.endUpdate();
}

void sumFooters(DataGrid& grid, std::initializer_list<const char*> fields, const QString& format)
{
    for (const char* f : fields) {
        GridColumn& c = grid.column(QString::fromLatin1(f));
        c.setFooterType(FooterType::Sum);
        c.setFooterFormat(format);
    }
    grid.setShowFooter(true);
}

void openRun(ClientDataSet& ds, const QString& rowsSql, const QDateTime& tm)
{
    // Closing first lets the same data set be loaded again with another stamp.
    ds.Close();
    ds.OpenWith(rowsSql, {tm});
}

void exportGrid(QWidget* form, DataGrid* grid)
{
    ExportDataGrid(form, grid, QStringLiteral("Export"), QStringLiteral("*.xlsx|*.xlsx"), QStringLiteral("xlsx"));
}

} // namespace SideList
