/*
 * Lays out the captions, titles, cells and totals of a report band as a grid of slots, and settles
 * the colours, percentages and count lines that go with them. The layout functions count rows from
 * 0 and columns from 1, and cellRight turns row, column and item into a right edge, so one
 * Geometry keeps titles, cells and totals in line. An item's place in its list picks the edge,
 * while its code goes into the component name. addCaptions and addTotals return the next free top,
 * so a caller can stack blocks. stageColor and plain keep a null apart from 0.
 */
#include "delivery/reports/slotmatrix.h"

#include "delivery/dashboard/kestograde.h"
#include "platform/report/report.h"

#include <cmath>

namespace slotmatrix {

const std::vector<Item>& planItems()
{
    // Built on the first call and shared by later ones, so the returned reference stays good while
    // the program runs. Moving an item here moves its cell to another edge but leaves its
    // component name as it was.
    static const std::vector<Item> items = {{1, "qty", "QN "},     {2, "pqty", "Kesto "}, {3, "t1qty", "T1 "},
                                            {4, "t2qty", "T2 "},   {6, "t3qty", "T3 "},   {7, "aqqty", "AQL "},
                                            {8, "t4qty", "Ex-fty "}};
    return items;
}

const std::vector<Item>& actedItems()
{
    // Two items share the title Curr*, and codes 7 and 8 keep their component names apart. A
    // Geometry used with this list needs eight right edges, against seven for planItems.
    static const std::vector<Item> items = {{2, "pqty", "Kesto "}, {1, "qty", "QN "},  {5, "pkqty", "Picked "},
                                            {3, "t1qty", "T1 "},   {4, "t2qty", "T2 "}, {6, "t3qty", "T3 "},
                                            {7, "aqqty", "Curr* "}, {8, "t4qty", "Curr* "}};
    return items;
}

int chooseRows(const std::function<bool(int)>& hasQn, int perRow, int maxRows)
{
    // Searches from the last row up, so the first hit is the answer and gaps above it still print.
    // With perRow 3 and maxRows 4 it asks for slots 10, 7 and 4; a QN in slot 7 gives 3 rows. Row
    // 0 is not asked about, as it prints in any case.
    for (int r = maxRows - 1; r >= 1; --r)
        if (hasQn(r * perRow + 1))
            return r + 1;
    return 1;
}

QString field(int slot, const Item& item)
{
    return QStringLiteral("q") + QString::number(slot) + QLatin1String(item.suffix);
}

namespace {

ReportLabel* numberLabel(ReportBand* band, const QString& name, double right, double top, double width)
{
    // The label is placed by its left edge, so the width is taken off the right edge. AutoSize is
    // off to hold that width, without which right alignment would not line the numbers up.
    ReportLabel* l = band->addLabel(name, QString(), right - width, top, width, 3);
    l->Alignment = TextAlign::Right;
    l->AutoSize = false;
    l->Font = QFont(QStringLiteral("Arial"), 6);
    return l;
}

double cellRight(const Geometry& g, int row, int col, size_t item)
{
    // Columns count from 1 and rows from 0, so slot column 1 of row 0 gets the bare edge. With the
    // default steps, an edge of 80 in row 1, column 2 becomes 80 + 59 + 0.53 = 139.53. The index
    // is not checked: rightEdges must hold an entry for each item of the list in use.
    return g.rightEdges[item] + (col - 1) * g.colStep + row * g.rowIndent;
}

} // namespace

double addCaptions(ReportBand* band, const Shape& s, const Names& n, const Geometry& g, double top)
{
    for (int r = 0; r < s.rows; ++r)
        for (int c = 1; c <= s.perRow; ++c) {
            // Caption rows are 3.4 apart, not g.rowStep, so two rows from top 0 return 6.8.
            ReportLabel* l = band->addLabel(n.caption(r, c), QString(), g.captionLeft + (c - 1) * g.colStep + r * g.rowIndent,
                                            top + r * 3.4, g.captionWidth, 3);
            l->AutoSize = false;
            l->Font = QFont(QStringLiteral("Arial"), 6, QFont::Bold);
        }
    return top + s.rows * 3.4;
}

void addTitles(ReportBand* band, const Shape& s, const Names& n, const Geometry& g, const std::vector<Item>& items,
               double top)
{
    for (int c = 1; c <= s.perRow; ++c)
        for (size_t i = 0; i < items.size(); ++i)
            for (int line = 0; line < 2; ++line) {
                // Row 0 is passed for both lines, so titles follow the edges of the first row and
                // take no row indent.
                ReportLabel* l = numberLabel(band, n.title(c, line, items[i].code), cellRight(g, 0, c, i), top + line * 3,
                                             g.cellWidth);
                l->Caption = line == 0 ? QLatin1String(items[i].title) : QStringLiteral("Qty ");
                // Titles start hidden and print only once something sets Visible on them by name.
                l->Visible = false;
            }
}

void addCells(ReportBand* band, const Shape& s, const Names& n, const Geometry& g, const std::vector<Item>& items,
              double top)
{
    for (int r = 0; r < s.rows; ++r)
        for (int c = 1; c <= s.perRow; ++c)
            for (size_t i = 0; i < items.size(); ++i)
                numberLabel(band, n.cell(r, c, items[i].code), cellRight(g, r, c, i), top + r * g.rowStep, g.cellWidth);
}

double addTotals(ReportBand* band, const Shape& s, const Names& n, const Geometry& g, const std::vector<Item>& items,
                 ReportGroup* reset, double top)
{
    for (int r = 0; r < s.rows; ++r)
        for (int c = 1; c <= s.perRow; ++c)
            for (size_t i = 0; i < items.size(); ++i) {
                const double right = cellRight(g, r, c, i);
                auto* t = band->add<ReportDBCalc>(n.total(r, c, items[i].code), right - g.cellWidth, top + r * g.rowStep,
                                                  g.cellWidth, 3);
                t->Alignment = TextAlign::Right;
                t->Font = QFont(QStringLiteral("Arial"), 6);
                // The sum reads the same slot numbering as the data: with perRow 3, row 1 and
                // column 2 are slot 5, and the T1 item gives q5t1qty.
                t->DataField = field(s.slot(r, c), items[i]);
                t->ResetGroup = reset;
            }
    return top + s.rows * g.rowStep;
}

void addColumnTotals(ReportBand* band, const Shape& s, const Names& n, const Geometry& g,
                     const std::vector<Item>& items, double top)
{
    // Calling an empty std::function throws, so a naming scheme without column totals must leave
    // here.
    if (!n.columnTotal)
        return;
    for (int c = 1; c <= s.perRow; ++c)
        for (size_t i = 0; i < items.size(); ++i)
            numberLabel(band, n.columnTotal(c, items[i].code), cellRight(g, 0, c, i), top, g.cellWidth);
}

QColor stageColor(const QVariant& earlier, const QVariant& later)
{
    const bool e = earlier.isValid() && !earlier.isNull();
    const bool l = later.isValid() && !later.isNull();
    if (!e && !l)
        return Qt::black;
    if (!e)
        return QColor(0, 128, 0);
    if (!l)
        return QColor(Qt::red);
    // flowColor takes the later stage first, the reverse of this function's own order.
    return kestograde::flowColor(later.toDouble(), earlier.toDouble());
}

QColor differenceColor(double diff) { return kestograde::signColor(diff); }

QString percent(double diff, double qty)
{
    // Written as a negated test so that a qty that is not a number also ends here instead of
    // reaching the division.
    if (!(qty > 0))
        return QStringLiteral("0.0%");
    const double v = diff * 100 / qty;
    // Rounds the size without its sign, so halves go away from zero both ways; the 1e-9 lifts
    // values that binary fractions leave just under a half. For 1 of 16, v is 6.25 and r is 6.3.
    const double r = std::floor(std::fabs(v) * 10 + 0.5 + 1e-9) / 10;
    // The sign is added after rounding and only to a nonzero result: -1 of 10000 rounds to 0 and
    // prints 0.0%, not -0.0%.
    return (v < 0 && r > 0 ? QStringLiteral("-") : QString()) + QString::number(r, 'f', 1) + QStringLiteral("%");
}

QString percentText(double diff, double qty) { return QStringLiteral("(") + percent(diff, qty) + QStringLiteral(")"); }

QString plain(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    return QString::number(qint64(std::llround(v.toDouble())));
}

QString countsLine(const Counts& c)
{
    auto has = [](const QVariant& v) { return v.isValid() && !v.isNull(); };
    QString t;
    // The projects count decides for the whole group. Another count that is null then leaves its
    // label with nothing after the equals sign, because plain returns an empty text.
    if (has(c.projects))
        t = QStringLiteral("Ttl:    Project=") + plain(c.projects) + QStringLiteral("    Cust Style=") + plain(c.styles)
            + QStringLiteral("    Clr=") + plain(c.colours) + QStringLiteral("    WO=") + plain(c.wos)
            + QStringLiteral("    Cust PO=") + plain(c.pos) + QStringLiteral("    RWO=") + plain(c.rwos);
    // With no projects count the QN part starts the line, without the leading spaces.
    if (has(c.qns))
        t = t.isEmpty() ? QStringLiteral("QN=") + plain(c.qns) : t + QStringLiteral("    QN=") + plain(c.qns);
    return t;
}

QString manifestCountsLine(const Counts& c, bool always)
{
    auto has = [](const QVariant& v) { return v.isValid() && !v.isNull(); };
    // Unlike countsLine, a null count prints as 0 here, which is what fills the line when always
    // is set and there are no counts.
    auto n = [&](const QVariant& v) { return has(v) ? plain(v) : QStringLiteral("0"); };
    QString t;
    if (always || has(c.projects))
        t = QStringLiteral("Ttl:    Project=") + n(c.projects) + QStringLiteral("    Cust Style=") + n(c.styles)
            + QStringLiteral("    Style Clr Code=") + n(c.colours) + QStringLiteral("    Cust Clr Name=") + n(c.colours)
            + QStringLiteral("    Cust PO=") + n(c.pos) + QStringLiteral("    WO=") + n(c.wos) + QStringLiteral("    RWO=")
            + n(c.rwos);
    if (has(c.qns))
        t = t.isEmpty() ? QStringLiteral("QN=") + plain(c.qns) : t + QStringLiteral("    QN=") + plain(c.qns);
    return t;
}

} // namespace slotmatrix
