#pragma once
// The layouts of the transit flow summaries (WO, RWO, project, the WO
// supplement and the two size-level prints): Letter landscape, a page header
// with title and header fields, column headings of several lines, one detail
// row per query row with a tick box beside each stage, and a Total row.
#include "platform/report/report.h"

#include <QMap>
#include <QString>
#include <span>
#include <utility>
#include <vector>

class ClientDataSet;

namespace trsummary {

enum class Kind { Text, Date, Qty, Number };

struct Col {
    const char* heads;   // heading lines, '|' between them
    const char* field;
    Kind kind;
    const char* tick = nullptr;   // the stage flag of its tick box; "" a box never ticked
    bool total = false;           // summed in the Total row
};

struct HeadField {
    const char* caption;
    const char* field;   // a field of the rows, or (label) the name of a label the caller fills
    bool label = false;
    const char* after = nullptr;   // a second field after " - " ("j2_job- rwo")
};

struct Layout {
    const char* title;
    const char* subtitle;          // nullptr: none
    bool english;                  // "Printed On" / "Page" / "Total" for the Chinese captions
    std::span<const HeadField> fields;
    std::span<const Col> leading;
    std::span<const Col> flows;
    const char* const* flowTitles; // four: over Flow 1 .. Flow 4
    const char* middleTitle;       // over the middle flows
    bool perRowTicks;              // true: a tick reads the row's own flag
};

// Ticks a handler sets: the boxes of each flag.
class Ticks {
public:
    void add(const QString& flag, ReportCheckBox* box) { boxes_.push_back({flag, box}); }
    // flag -> ticked; an absent flag clears its boxes.
    void set(const QMap<QString, bool>& ticked);
    void clear();
private:
    std::vector<std::pair<QString, ReportCheckBox*>> boxes_;
};

// Lays the layout out on r; returns the boxes the handler ticks (run-wide or per size).
Ticks build(Report& r, ReportPipeline* pipe, const Layout& l);

// The flow columns of the quantity layouts; shops: the English workshop names.
std::span<const Col> flowColumns(bool shops);
// The flow titles: "流程1 " .. "流程4 " or "Flow 1 " .. "Flow 4 ".
const char* const* flowTitles(bool english);

// The stages complete in the whole run tm: flag -> no row of the run has it at 0.
QMap<QString, bool> runTicks(ClientDataSet& q, const QVariant& tm);

} // namespace trsummary
