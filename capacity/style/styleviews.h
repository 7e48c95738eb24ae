#pragma once
// The three views of the style-level projection: the summary and style
// breakdown grids (76 columns, B/K/U/TTL footers) and the banded view, with
// their titles, month groups and bands, and the drawing of the row kinds.
#include <QString>
#include <QStringList>

class BandedView;
class DataGrid;
class GridColumn;

namespace StyleViews {

constexpr int kFirstMonthColumn = 12;   // January's delivery column
constexpr int kColumns = 76;

// The grid's columns; the summary grid (summary true) or the style breakdown grid.
void setupGrid(DataGrid& grid, bool summary);
void setupBands(BandedView& view);

// Month m (1..12): its head ("Jan (wk") and its Chinese name (" | 一月").
QString monthHead(int m);
QString chineseMonth(int m);
// The titles of month m's five grid columns after a load: head + weeks + marker, then the column's part.
QStringList monthTitles(const QString& head);
QString monthBand(int m);
// A caption's bar "|" drawn as "\u2223" in the banded view, whose titles use "|" between levels.
QString bandText(const QString& caption);

// The 65 quantity columns and the alias of each in the footer queries (x1 .. x39, s01 .. s26).
struct FooterField {
    QString field;
    QString alias;
};
const QList<FooterField>& footerFields();

// Footer rows of the grids.
enum FooterRow { RowB = 0, RowK = 1, RowU = 2, RowTTL = 3 };

} // namespace StyleViews
