#pragma once
// What the waiting list (TfrmRWO) and Create QN (Tfrmworder) share: the list's
// columns, its filter, "Complete Project" and the RWO print program.
#include <QColor>
#include <QDate>
#include <QString>

class ClientDataSet;
class DataGrid;
class QWidget;

namespace WaitingList {
// The list's columns; `worder` gives Create QN's captions and order.
void addColumns(DataGrid& grid, bool worder);
// The columns of a covered data grid over the list: read-only, two-level
// titles, the RWO column titled `rwoTitle` with an ellipsis button that starts
// the RWO print program for the current row.
void addCoveredColumns(DataGrid& grid, ClientDataSet& list, const QString& rwoTitle, QWidget* form);
// Reopens the list on tbl_sop without the PPWS sample lines: the project as a
// prefix, the factory when given (the caller leaves out "ALL").
void filter(ClientDataSet& list, const QString& project, const QString& plant);
// Asks, then takes the current row's project off the list (tbl_sop, or
// tbl_sop_ppws) in one transaction. True when done.
bool completeProject(QWidget* form, ClientDataSet& list, bool ppws);
// Font colour of a row of the covered grid: red with a WO suffix or a
// delivery within 30 days, purple within 60, green within 90, else black.
QColor deliveryColour(const QDate& ddt, const QString& cwo, const QDate& today);
// Starts the maker's RWO print program of merovan.ini (programs/rwo_print)
// for the current row; says so when it is not set up.
void printRwo(const ClientDataSet& list);
}
