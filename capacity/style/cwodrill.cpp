/*
 * Turns a click on a month cell of the projection grids into the queries and titles of the CWO
 * detail form. A caller gets month and kind from cells or monthKindOf, asks actionOf what the row
 * allows, and passes them to opening, which picks the texts from kKinds and binds the values.
 * Nothing here opens a query or holds state that changes; the tables are constant once built.
 */
#include "capacity/style/cwodrill.h"

#include "capacity/style/style_sql.h"

namespace CwoDrill {
namespace {
// Pads to two digits as the field names need: 3 gives "03", 12 stays "12".
QString mm(int m) { return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')); }

// Holds references, not copies, of the SQL texts; they point into the static table in style_sql.h,
// which lives as long as the program.
struct KindText {
    const SqlText& list;
    const SqlText& count;
    const char* qtyTitle;
    const char* caption;
    const char* sortCaption;
};
// Indexed by kind minus 1, so the order must follow the Kind enum. The quantity titles must differ
// from each other, because kindOfQtyTitle finds the kind by them.
const KindText kKinds[] = {
    {style_sql::sql("cwoList1"), style_sql::sql("cwoCount1"), "Del Qty", "Detail Info of CWOs - Del Qty ",
     "Delivery Date"},
    {style_sql::sql("cwoList2"), style_sql::sql("cwoCount2"), "T3 Qty", "Detail Info of CWOs - T3 Qty", "T3 Date"},
    {style_sql::sql("cwoList3"), style_sql::sql("cwoCount3"), "aT3 Qty", "Detail Info of CWOs - aT3 Qty",
     "aT3 Date"},
    {style_sql::sql("cwoList4"), style_sql::sql("cwoCount4"), "Go to previous Qty",
     "Detail Info of CWOs - T3/aT3 Qty go to previous months", "Delivery Date"},
    {style_sql::sql("cwoList5"), style_sql::sql("cwoCount5"), "Come fm future Qty",
     "Detail Info of CWOs - T3/aT3 Qty come from future months", "Delivery Date"},
};
} // namespace

// Built at the first call and shared afterwards. The summary grid's 60 cells come first, then the
// same 60 for the style breakdown grid, by month and then by kind.
const std::vector<Cell>& cells()
{
    static const std::vector<Cell> c = [] {
        std::vector<Cell> v;
        for (bool summary : {true, false})
            for (int m = 1; m <= 12; ++m) {
                const QString d = mm(m);
                // Listed in Kind order, so entry k - 1 belongs to kind k: for March, kind 4 gives
                // "REF0301".
                const QString fields[] = {QStringLiteral("Q") + d, QStringLiteral("TW") + d, QStringLiteral("TSAH") + d,
                                          QStringLiteral("REF") + d + QStringLiteral("01"),
                                          QStringLiteral("REF") + d + QStringLiteral("02")};
                for (int k = 1; k <= 5; ++k)
                    v.push_back({summary, fields[k - 1], m, k});
            }
        return v;
    }();
    return c;
}

// Compares in upper case, so "ref0302" gives month 3 and kind 5. Searching the summary half is
// enough, as both grids use the same field names.
std::optional<std::pair<int, int>> monthKindOf(const QString& field)
{
    const QString f = field.toUpper();
    for (const Cell& c : cells())
        if (c.summary && c.field == f)
            return std::make_pair(c.month, c.kind);
    return std::nullopt;
}

QDate firstDay(int year, int month) { return QDate(year, month, 1); }
// Goes one month on and one day back, so month lengths, leap years and December need no special
// case: February 2024 gives 1 March, then 29 February.
QDate lastDay(int year, int month) { return firstDay(year, month).addMonths(1).addDays(-1); }

// Needs a kind from 1 to 5 and a month from 1 to 12, as neither is checked.
CwoDetailOpening opening(const QString& plant, int year, int month, int scope, int kind, const Row& row)
{
    const KindText& k = kKinds[kind - 1];
    const QString style = scope == OneStyle ? QString::fromLatin1(style_sql::kCwoOneStyle) : QString();
    const QDate first = firstDay(year, month);
    const QDate last = lastDay(year, month);
    CwoDetailOpening o;
    o.listText = k.list.arg(style);
    o.countText = k.count.arg(style);
    // The order is x1 to x8. x4 is read only when the style condition is in the text, and x7 and
    // x8 only by kinds 4 and 5; the list keeps its length so the numbers never shift.
    o.values = {plant, row.cust, row.flag6, row.cstyle, first, last, first, last};
    o.styleShown = scope != OneStyle;
    o.at3Shown = kind != T3;
    o.qtyTitle = QString::fromLatin1(k.qtyTitle);
    o.caption = QString::fromLatin1(k.caption);
    o.sortCaption = QString::fromLatin1(k.sortCaption);
    o.month = month;
    o.year = year;
    o.cust = row.cust;
    o.flag6 = row.flag6;
    return o;
}

int kindOfQtyTitle(const QString& title)
{
    for (int k = 1; k <= 5; ++k)
        if (title == QLatin1String(kKinds[k - 1].qtyTitle))
            return k;
    return 0;
}

// In the style breakdown grid only rows with seq1 equal to 4 and no "CWO" in cstyle open the list;
// a null seq1 does nothing.
Action actionOf(bool summary, int kind, const QString& cstyle, const QVariant& seq1)
{
    if (!summary)
        return !cstyle.contains(QLatin1String("CWO")) && !seq1.isNull() && seq1.toInt() == 4 ? Action::List
                                                                                             : Action::Nothing;
    // Tested before the CWO rule, so a summary row holding both "1)" and "CWO" opens the worksheet
    // for Delivery and the list for the other kinds.
    if (kind == Delivery && cstyle.contains(QLatin1String("1)")))
        return Action::Worksheet;
    return cstyle.contains(QLatin1String("CWO")) ? Action::List : Action::Nothing;
}

} // namespace CwoDrill
