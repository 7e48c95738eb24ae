#pragma once
// The QN slot matrix of the notice and manifest reports: slot n of an RWO
// colour sits in row (n - 1) / perRow and column (n - 1) % perRow + 1; each
// slot shows one cell per quantity item. The bands' captions, cells and totals
// are laid out here from their naming schemes, never placed by hand, and the
// colour, percentage and counts rules of these reports live here once.
#include <QColor>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class ReportBand;
class ReportDBCalc;
class ReportGroup;
class ReportLabel;
class ReportPipeline;

namespace slotmatrix {

// One quantity of a slot: the digit that ends its components' names, the
// field suffix after q<n> and its two title lines.
struct Item {
    int code;
    const char* suffix;
    const char* title;
};
// QN, Kesto, T1, T2, T3, AQL, Ex-fty (codes 1, 2, 3, 4, 6, 7, 8).
const std::vector<Item>& planItems();
// The acted-performance slot in print order: Kesto, QN, picked, T1, T2, T3,
// AQL, Ex-fty (codes 2, 1, 5, 3, 4, 6, 7, 8).
const std::vector<Item>& actedItems();

struct Shape {
    int perRow = 3;
    int rows = 1;
    int count() const { return perRow * rows; }
    int row(int n) const { return (n - 1) / perRow; }
    int col(int n) const { return (n - 1) % perRow + 1; }
    int slot(int row, int col) const { return row * perRow + col; }
};

// The rows an RWO colour prints in: up to the last row (of maxRows) whose
// first slot holds a QN; one row when no later row starts with a QN.
int chooseRows(const std::function<bool(int slot)>& hasQn, int perRow, int maxRows);

// Component names by row, column and item code.
struct Names {
    std::function<QString(int row, int col)> caption;
    std::function<QString(int col, int line, int code)> title;    // line 0 the title, 1 "Qty "
    std::function<QString(int row, int col, int code)> cell;
    std::function<QString(int row, int col, int code)> total;
    std::function<QString(int col, int code)> columnTotal;         // empty: none
};

// Where the items of slot column 1 of row 0 end (right edges, mm); later
// columns and rows are shifted.
struct Geometry {
    std::vector<double> rightEdges;
    double cellWidth = 8;
    double colStep = 59.0;
    double rowStep = 3.175;
    double rowIndent = 0.53;
    double captionLeft = 71.0;
    double captionWidth = 56.0;
};

// The field of a slot's item: q<n><suffix>.
QString field(int slot, const Item& item);

// Caption labels of every slot, one row under the other from top; returns the
// top below the last row.
double addCaptions(ReportBand* band, const Shape& s, const Names& n, const Geometry& g, double top);
// The item titles and "Qty " line above each slot column, at top.
void addTitles(ReportBand* band, const Shape& s, const Names& n, const Geometry& g, const std::vector<Item>& items,
               double top);
// One cell per slot and item, rows from top.
void addCells(ReportBand* band, const Shape& s, const Names& n, const Geometry& g, const std::vector<Item>& items,
              double top);
// One running sum per slot and item, reset by the group; returns the top
// below the last row.
double addTotals(ReportBand* band, const Shape& s, const Names& n, const Geometry& g, const std::vector<Item>& items,
                 ReportGroup* reset, double top);
// The column totals of each slot column and item, at top.
void addColumnTotals(ReportBand* band, const Shape& s, const Names& n, const Geometry& g,
                     const std::vector<Item>& items, double top);

// ---- rules ---------------------------------------------------------------------

// A stage against the stage before it: red when the earlier is greater, black
// when equal, green when smaller; a null is less than any number and equal to
// another null.
QColor stageColor(const QVariant& earlier, const QVariant& later);
// Red below 0, black at 0, green above.
QColor differenceColor(double diff);
// diff x 100 / qty as "0.0%"; "0.0%" when qty is not above 0.
QString percent(double diff, double qty);
// The same in brackets: "(-5.0%)".
QString percentText(double diff, double qty);
// Whole number as plain text; empty for a null.
QString plain(const QVariant& v);

// The counts line of a notice or manifest; an invalid projects count leaves
// it empty, an invalid QN count leaves the QN part out.
struct Counts {
    QVariant projects, wos, styles, colours, pos, rwos, qns;
};
QString countsLine(const Counts& c);
// The counts line of a manifest: "Ttl:    Project=" ... "    RWO=" with the
// colour count under both colour entries, then "    QN="; unless always, an
// invalid projects count leaves the first part out.
QString manifestCountsLine(const Counts& c, bool always);

} // namespace slotmatrix
