#pragma once
// The CWO lines behind a month cell of the style-level projection: the
// table of the 120 drill-down cells of its two data grids, the month's
// bounds, and the list and count queries that fill the CWO detail form.
#include "app/capacity/capacityopen.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace CwoDrill {

// 1 delivery (Qmm), 2 T3 (TWmm), 3 aT3 (TSAHmm), 4 go to previous (REFmm01),
// 5 come from future (REFmm02).
enum Kind { Delivery = 1, T3 = 2, AT3 = 3, ToPrevious = 4, FromFuture = 5 };
// 1 every style of the row's customer and product code (summary grid),
// 2 the row's style only (style breakdown grid).
enum Scope { AllStyles = 1, OneStyle = 2 };

struct Cell {
    bool summary;    // the summary grid DBGridEh2, else the style breakdown grid DBGridEh1
    QString field;   // "Q03", "TW03", "TSAH03", "REF0301", "REF0302"
    int month;
    int kind;
};
// The 120 cells: 12 months x 5 kinds x 2 grids.
const std::vector<Cell>& cells();
// The month and kind of a month-cell field (any grid), none for other fields.
std::optional<std::pair<int, int>> monthKindOf(const QString& field);

// First and last day of the month (both bounds inclusive).
QDate firstDay(int year, int month);
QDate lastDay(int year, int month);

// What the drill-down reads of the current row.
struct Row {
    QString cust;
    QString flag6;
    QString cstyle;
};
// The detail form's filling for a cell of that month, scope and kind, every value bound.
CwoDetailOpening opening(const QString& plant, int year, int month, int scope, int kind, const Row& row);

// The kind whose quantity column bears that title ("Del Qty", "T3 Qty", ...); 0 for none.
int kindOfQtyTitle(const QString& title);

// The cell rules: what a click on a cell of that grid does for a row.
enum class Action { Nothing, List, Worksheet };
Action actionOf(bool summary, int kind, const QString& cstyle, const QVariant& seq1);

} // namespace CwoDrill
