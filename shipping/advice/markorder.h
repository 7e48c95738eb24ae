#pragma once
// The rows of a multi-select grid in the order the user marked them (the
// grid itself keeps its marks sorted).
#include <QList>

class DataGrid;

class MarkOrder {
public:
    // Follows the grid's marks from now on; the order starts empty.
    void attach(DataGrid* grid);
    void clear() { order_.clear(); }
    // The marked rows (0-based visible rows), first marked first.
    QList<int> rows();

private:
    void sync();
    DataGrid* grid_ = nullptr;
    QList<int> order_;
};
