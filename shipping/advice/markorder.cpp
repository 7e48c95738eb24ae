/*
 * Keeps rows in marking order by matching its own list against the grid's marks on each selection
 * change and again before each read.
 */
#include "shipping/advice/markorder.h"

#include "platform/ui/datagrid.h"

void MarkOrder::attach(DataGrid* grid)
{
    grid_ = grid;
    order_.clear();
    grid->OnSelectionChanged = [this](DataGrid&) { sync(); };
}

void MarkOrder::sync()
{
    if (!grid_)
        return;
    const QList<int> marks = grid_->selectedRows();
    order_.removeIf([&marks](int r) { return !marks.contains(r); });
    // Rows marked in one go are appended in the grid's own order.
    for (int r : marks)
        if (!order_.contains(r))
            order_.append(r);
}

QList<int> MarkOrder::rows()
{
    sync();
    return order_;
}
