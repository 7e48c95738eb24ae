#pragma once
// The column layouts of the logistics reports. The logistic information for
// cost analysis is printed by the hub (per notice) and by the past
// performance (per period, with the packing method); the logistics cost is
// printed per notice and as the plant summary against the budget. Each
// layout lists its columns once, left to right; what its two prints differ
// in (which columns they have, widths, formats and heading lines) is data of
// the column.
#include "platform/report/bandcolumns.h"

#include <span>

namespace logcolumns {

enum class Print { HubInfo, PastInfo, NoticeCost, PlantCost };

// One print's use of a column: width 0 when the print has no such column.
struct Use {
    double width = 0;
    const char* format = "";
    const char* heads[3] = {"", "", ""};   // heading lines, top first (null: empty)
};

struct Column {
    const char* field;   // "" a label the print's band handler fills
    bool number;         // right-aligned
    Use use[2];          // the info layout: hub, past; the cost layout: notice, plant
};

// The columns of one print, placed to fill `fill` millimetres.
class Layout {
public:
    Layout(Print p, double fill);
    const BandColumns& columns() const { return cols_; }
    // Heading line k of every column, each label named by names[k] ("hu%1":
    // %1 the column's index) at tops[k].
    void addHeadings(ReportBand* b, std::span<const char* const> names, std::span<const double> tops,
                     const ColumnLook& look) const;
    // The field text (or label) of every column, named by name ("d%1").
    void addTexts(ReportBand* b, const char* name, const ColumnLook& look) const;

private:
    std::vector<const char* const*> heads_;
    BandColumns cols_;
};

} // namespace logcolumns
