#pragma once
// The computed cells of the classic weekly capacity reports (group plan with
// and without SAH, group performance with and without SAH, plant plan): the
// week's date range, DIFF, W/Ave and the month's status breakdown. One member
// description per report says which work table, flag table and rules apply.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>

class ClientDataSet;

namespace classic {

struct WeekBandMember {
    enum class Kind { GroupPlan, GroupPerformance, PlantPlan };
    Kind kind;
    bool withSah;
    const char* dateFormat; // of the week's date range
    bool monthFallback;     // a week without dates prints ny-01 .. ny-30
};
extern const WeekBandMember kCpS001Sah;  // Tfrmcpreport's own layout
extern const WeekBandMember kCpS001;     // without SAH (Tfrmcprep1)
extern const WeekBandMember kCpS003Sah;  // Tfrmcpreport1's own layout
extern const WeekBandMember kCpS003;     // without SAH (Tfrmcp1rep1)
extern const WeekBandMember kOcpS001;    // the plant plan

// Running sums of a line, product or month (dozens and SAH). The plant plan
// reads them as a = qty3, c1 = qty1, c2 = qty01, d = qty2, e = qty5, f = qty.
struct WeekSums {
    double qty = 0, qty1 = 0, qty01 = 0, qty2 = 0, qty3 = 0, qty5 = 0, sah = 0;
    WeekSums& operator+=(const WeekSums& o);
};

enum class BandLevel { Line, SubTotal, Month };

struct DiffCell {
    QString text;
    bool red = false;
};
// Supply less requisition of a group-plan or performance band.
DiffCell weekDiff(const WeekBandMember& member, BandLevel level, const WeekSums& sums);
// The plant plan's differences: b = a - d - e - f and h = a - c1 - c2, red
// when 0 or less; g = d + e + f - c1 - c2, "+" when above 0, always black.
struct PlantDiffs {
    DiffCell b, g, h;
};
PlantDiffs plantDiffs(const WeekSums& sums);
// The SAH of one garment, "0.0000"; "0.0000" when the quantity is 0 or less.
QString weekAverage(double sah, double qty);

// The keys of the current line for its week's date range; null keys filter nothing.
struct WeekKeys {
    QDateTime dt;
    QVariant grp, cust, ny, f6;
    int wk = 0;
};
// First and last date of the week's rows of the run, formatted.
std::pair<QString, QString> weekRange(const WeekBandMember& member, ClientDataSet& q, const WeekKeys& keys);

struct MonthKeys {
    QDateTime dt;
    QString tplant, grp, cust, ny;
};
struct StatusRow {
    QString caption, qty, sah, share;
};
// The five status rows of a month ("Shipped" .. "Outstanding") with the
// shares of the month's quantity.
std::array<StatusRow, 5> monthStatus(const WeekBandMember& member, ClientDataSet& q, const MonthKeys& keys,
                                     double monthQty);
// The left cell of a month total: the performance counts the month's
// customer styles and sewing lines on the board; the plans leave it empty.
QString monthLeftCell(const WeekBandMember& member, ClientDataSet& q, const MonthKeys& keys);

} // namespace classic
