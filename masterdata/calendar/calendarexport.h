#pragma once
// The export of the calendar family's grids: a save dialog, then every row of
// the grid written as an .xlsx workbook to the chosen file ("OK" when done).
#include <QString>

class DataGrid;
class QWidget;

// The path written, or empty when cancelled or failed (the reason is shown).
// With a title the sheet starts with the title and subtitle rows.
QString exportGridToChosenFile(DataGrid* grid, QWidget* parent, const QString& title = QString());
