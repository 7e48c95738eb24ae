/*
 * Turns two static column tables into the placed columns of four logistics prints. A print picks
 * its table through layoutOf and its side of that table through useOf; pick then drops the columns
 * the print does not have and hands the rest, left to right, to BandColumns together with the fill
 * width. The heading pointers are collected in the same pass, so heading i and column i belong
 * together. Layout keeps pointers into the static tables and does not copy the heading strings
 * until labels are made from them.
 */
#include "delivery/pastperf/logcolumns.h"

namespace logcolumns {
namespace {

// Thousands separators and two decimals, with a section of its own for negatives: -1234.5 prints
// as -1,234.50.
const char* const kMoney = "#,0.00;-#,0.00";

// Hub's print, past performance's print.
constexpr Column kInfo[] = {
    {"j_no", false, {{18, "", {"Project # ", ""}}, {18, "", {"Project # ", ""}}}},
    {"custpo", false, {{20, "", {"Cust PO# ", ""}}, {18, "", {"Cust PO# ", ""}}}},
    {"flag6", false, {{12, "", {"Prod ", "Category "}}, {11, "", {"Prod ", "Category "}}}},
    {"cstyle", false, {{22, "", {"Cust Style ", ""}}, {20, "", {"Cust Style ", ""}}}},
    {"t4qty", true, {{13, "#,0", {"Shipped ", "Qty "}}, {13, "#0", {"Shipped ", "Qty "}}}},
    {"", false, {{8, "", {"Qty ", "Unit "}}, {8, "", {"Qty ", "Unit "}}}},
    {"box", true, {{12, "#,0.##", {"Total ", "Carton "}}, {11, "#0.##", {"Total ", "Carton "}}}},
    {"wght", true, {{16, kMoney, {"", "Weight (kgs) "}}, {15, kMoney, {"Total ", "Weight (kgs) "}}}},
    {"cbm", true, {{13, kMoney, {"", "CBMs "}}, {13, kMoney, {"Total ", "CBMs "}}}},
    {"xbox", true, {{13, kMoney, {"EA per  ", "Carton "}}, {13, kMoney, {"EA per  ", "Carton "}}}},
    {"", true, {{14, "", {"(Per 1,000 EA)  ", "Vol. Wt. (kgs) "}}, {14, "", {"(Per 1,000 EA)  ", "Vol. Wt. (kgs) "}}}},
    {"xwght", true, {{14, kMoney, {"", "Weight (kgs) "}}, {14, kMoney, {"", "Weight (kgs) "}}}},
    {"xcbm", true, {{13, kMoney, {"", "CBMs "}}, {13, kMoney, {"", "CBMs "}}}},
    {"pkm", false, {{}, {12, "", {"Packing  ", "method  "}}}},
    {"shpm", false, {{14, "", {"Ship mode  ", ""}}, {13, "", {"Ship mode  ", ""}}}},
    {"dest", false, {{22, "", {"Destination  ", ""}}, {18, "", {"Destination  ", ""}}}},
    {"kesto", false, {{18, "", {"Kesto #   ", ""}}, {17, "", {"Kesto #   ", ""}}}},
    {"bcn", false, {{16, "", {"Manifest #  ", "(if avaliable)  "}}, {15, "", {"Manifest #  ", "(if avaliable)  "}}}},
    {"exfty", false, {{18, "yyyy-MM-dd", {"Actual   ", "ex-fty date  "}}, {16, "yyyy-MM-dd", {"Actual   ", "ex-fty date  "}}}},
};

// Per notice, plant summary.
constexpr Column kCost[] = {
    {"kesto", false, {{17, "", {"Kesto # ", ""}}, {}}},
    {"j_no", false, {{17, "", {"Project # ", ""}}, {}}},
    {"cust", false, {{}, {12, "", {"Kesto ", "Code ", ""}}}},
    {"flag6", false, {{10, "", {"Prod ", "Cat. "}}, {9, "", {"Prod ", "Code ", ""}}}},
    {"cstyle", false, {{19, "", {"Cust Style ", ""}}, {}}},
    {"t4qty", true, {{13, "#,0;-#,0", {"Shipped ", "Qty "}}, {15, "#,0;-#,0", {"Shipped ", "Qty ", ""}}}},
    {"", false, {{7, "", {"Qty ", "Unit "}}, {7, "", {"", "", ""}}}},
    {"box", true, {{10, "#,0", {"Carton ", ""}}, {11, "#,0", {"Carton ", "", ""}}}},
    {"wght", true, {{14, kMoney, {"Total ", "Weight (kgs) "}}, {16, kMoney, {"Total ", "Weight ", "(kgs) "}}}},
    {"cbm", true, {{12, kMoney, {"CBMs ", ""}}, {13, kMoney, {"CBMs ", "", ""}}}},
    {"", true, {{11, "", {"EA per  ", "Carton "}}, {12, "", {"EA per  ", "Carton ", ""}}}},
    {"shpm", false, {{13, "", {"Transit  ", "Mode "}}, {}}},
    {"pkm", false, {{11, "", {"Packing ", "Method "}}, {}}},
    {"acost", true, {{14, kMoney, {"   Air  ", "/ Carton "}}, {14, kMoney, {"   Air ", "/ Carton ", ""}}}},
    {"bcost", true, {{14, kMoney, {"Ocean  ", "/ Carton "}}, {14, kMoney, {"Ocean ", "/ Carton ", ""}}}},
    {"ocost", true, {{14, kMoney, {"Extra Inland ", "/ Carton "}}, {14, kMoney, {"Extra Inland ", "/ Carton ", ""}}}},
    {"", true, {{12, "", {"   Air  ", "/ Piece "}}, {12, "", {"   Air ", "/ Piece ", ""}}}},
    {"", true, {{12, "", {"Ocean  ", "/ Piece "}}, {12, "", {"Ocean ", "/ Piece ", ""}}}},
    {"", true, {{12, "", {"Extra Inland ", "/ Piece "}}, {12, "", {"Extra Inland ", "/ Piece ", ""}}}},
    {"tcost", true, {{16, kMoney, {"Actual ", "Logistics Cost "}}, {18, kMoney, {"Actual ", "Logistics Cost ", "Sub-total "}}}},
    {"", false, {{}, {10, "", {"Incoterm ", "", ""}}}},
    {"", false, {{}, {14, "", {"Default ", "Transit", "Mode"}}}},
    {"", true, {{}, {14, "", {"Budgeted ", "Logistic Cost", "on Def"}}}},
    {"", true, {{}, {14, "", {"Diff ", "(Budgeted ", "vs actual) "}}}},
};

// The two info prints share kInfo and the two cost prints share kCost; useOf then selects the half
// of each entry. PlantCost reads kCost with use[1], so it has the cust column of width 12 that
// NoticeCost, reading use[0], does not.
std::span<const Column> layoutOf(Print p)
{
    // Both branches are made spans explicitly because the bare arrays would decay to pointers and
    // lose their lengths, which differ.
    return p == Print::HubInfo || p == Print::PastInfo ? std::span<const Column>(kInfo) : std::span<const Column>(kCost);
}

int useOf(Print p) { return p == Print::PastInfo || p == Print::PlantCost ? 1 : 0; }

// heads grows in the same iteration as the result, so an index into one is valid for the other.
std::vector<BandColumn> pick(Print p, std::vector<const char* const*>& heads)
{
    std::vector<BandColumn> out;
    for (const Column& c : layoutOf(p)) {
        const Use& u = c.use[useOf(p)];
        // An entry written {} has width 0. Leaving it out also closes the numbering: shpm is
        // column 13 for HubInfo, which has no pkm, and column 14 for PastInfo, so names built from
        // an index differ between the prints.
        if (u.width <= 0)
            continue;
        out.push_back({QLatin1String(c.field), u.width, QLatin1String(u.format), c.number});
        heads.push_back(u.heads);
    }
    return out;
}

} // namespace

// pick fills heads_ while cols_ is being initialised. That works because heads_ is declared first
// in the class and is already constructed; with the two members swapped, heads_ would be used
// before its lifetime began.
Layout::Layout(Print p, double fill) : cols_(pick(p, heads_), fill) {}

void Layout::addHeadings(ReportBand* b, std::span<const char* const> names, std::span<const double> tops,
                         const ColumnLook& look) const
{
    // The number of heading lines is the smallest of names, tops and the three a column can hold.
    // A list written with two texts leaves its third pointer null, which is turned into an empty
    // label here.
    for (size_t i = 0; i < cols_.size(); ++i)
        for (size_t k = 0; k < names.size() && k < tops.size() && k < 3; ++k)
            cols_.addLabel(b, i, QString::fromLatin1(names[k]).arg(i), QString::fromUtf8(heads_[i][k] ? heads_[i][k] : ""), tops[k], look);
}

// The index is the one addHeadings uses, so a handler that knows a column's number can find its
// text and its headings alike.
void Layout::addTexts(ReportBand* b, const char* name, const ColumnLook& look) const
{
    for (size_t i = 0; i < cols_.size(); ++i)
        cols_.addText(b, i, QString::fromLatin1(name).arg(i), look);
}

} // namespace logcolumns
