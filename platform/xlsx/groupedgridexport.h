#pragma once
// The grouped grid (platform/ui) to a workbook: the shown columns' titles,
// then every group row ("Title : value") and record in the grid's order, the
// rows inside a group on the next outline level, the groups collapsed.

#include <QString>

class GroupedGrid;

// An ".xls" name is written as ".xlsx"; *writtenPath gets the file written.
// False with the reason in *error.
bool SaveGroupedGridToXlsx(GroupedGrid* grid, const QString& fileName, QString* error = nullptr,
                           QString* writtenPath = nullptr);
