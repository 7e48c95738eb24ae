#pragma once
// Direct workforce by GSD (tbl_line_wf): what the Line Profile's page 2 and the
// stand-alone window Tfrmline_wf share: the grid layout and the three handlers.
#include <QString>
#include <functional>

class ClientDataSet;
class DataGrid;
class Field;
class IQuorinService;

namespace linewf {

// Client order by seq (kept across re-opens).
void prepare(ClientDataSet& ds);
// The dataset's text.
QString selectText();
// Banded grid: English (language 0) or Traditional Chinese texts.
void setupGrid(DataGrid& grid, int languageIndex);
// AfterOpen: display formats and the totals computation
// as the change event of the 16 count columns (onCountChange).
void afterOpen(ClientDataSet& ds, const std::function<void(Field&)>& onCountChange);
// Recomputes the totals of the row being edited.
void recalcTotals(ClientDataSet& ds);
// Writes the posted row; "Can not save!" when the service reports a failure.
void afterPost(ClientDataSet& ds, IQuorinService& service);

} // namespace linewf
