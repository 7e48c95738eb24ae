#pragma once
// What the hidden order forms share: the order-processing datasets
// (dspQuorinG), the ERP century number, the application server's methods that
// refill the sales-order lines, the material groups of the matching grids and
// their drill-downs.
#include <QDate>
#include <QString>
#include <QVariant>

class ClientDataSet;
class DataGrid;
class DataSource;
class QObject;
class QWidget;

namespace orderforms {

// A dataset on the provider dspQuorinG: its T-SQL (four-part names,
// brackets) is rewritten for the database behind the provider.
ClientDataSet* quoringDataSet(QObject* owner, const char* name);

// The ERP's century-year number of a date: year*10000 + month*100 + day - 19000000.
int centuryNumber(const QDate& d);

// getdata1, geterpdata / GETERPDATA and GETQUORINISDATA on the AppServer.
void registerServerMethods();

// The material groups in grid order: number, name, the days a null day count is saved as.
struct Group {
    int n;
    const char* name;
    int days;
};
inline constexpr Group kGroups[] = {{8, "加工物料", 7}, {1, "裁床物料", 5}, {2, "手裁物料", 3}, {3, "布杯", 6},
                                    {7, "棉杯", 3},     {4, "車縫物料", 2}, {5, "裝璜物料", 2}, {6, "包裝物料", 3}};

// A double-click on a matching grid (material or production matching): the
// mark column of a group opens that group's remarks, the purchase-order and
// order-processing views open for the row's project, and the work-order
// column opens the supplied-material follow-up. `editable`: the material
// matching (remarks editable, follow-up rows generated and editable).
void matchingDrillDown(DataGrid& grid, DataSource* rows, bool editable);

// The order-processing view statement of Tfrmgavrin for some columns.
QString gavrinText(const QString& columns);

} // namespace orderforms
