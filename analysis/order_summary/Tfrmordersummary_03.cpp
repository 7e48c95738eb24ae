#include "analysis/order_summary/Tfrmordersummary_03.h"
#include "analysis/order_summary/layouts.h"
#include "ui_Tfrmordersummary_03.h"

FormVar<Tfrmordersummary_03> frmordersummary_03;

// The seven statuses without the SO delivery date column; no time table, no
// tip, the out counts "N/A".
namespace summary03 {
using namespace ordsum;

constexpr double kRepeatList = 172.8, kInitialList = 227.5, kListWidth = 53.7;
const auto kColumns = season::columns(0);
const auto kListHeadings = season::listHeadings(kRepeatList, kInitialList);
const auto kCounts = season::counts(kRepeatList, kInitialList);
const StyleList kLists[] = {
    {"rpt003", kRepeatList, kListWidth, season::kRepeatFlowSets, season::kMarks},
    {"x06", kInitialList, kListWidth, season::kInitialSets, ""},
};

constexpr Heading kHeadings[] = {
    {3.2, "Range (Collection) ", "rx001"}, {37.8, "Cd "}, {50.5, "Ship  / mode "},
    {59.3, "Styles "}, {92.0, " / Ttl "}, {96.8, "Qty (pcs)  "}, {150.0, " /   Ttl  "},
    {157.4, "Colors  / Rep       / Flow "}, {162.7, " / Ini. "}, {167.5, " / Ttl "},
};

const Season kSeason{
    kLists, nullptr, kListHeadings, kCounts, season::kBox, {"Repeat:  ", "Flow:  ", "Initial:  "},
    true, true, false,   // subtotals, pictures, tip
    false, false,        // by SO delivery date, out counts
    &stagecode03,
};

const Layout kLayout{
    kColumns, kHeadings, season::kItemHeadings, seven::kFields,
    57.9, 207.7,              // title
    37.8, 42.3, 14.8, 123.0,  // code, date, memo width, notepad width
    0, 10.0, 28.0,            // range count (hidden), new001, rx002
    95.3, 156.3,              // Ttl edges
    {157.4, 162.7, 167.5},    // colours
    {84.6, 151.0},            // sub-report Ttl edges
    {152.4, 157.7, 162.5}, 38.4,
    282.3, 167.5,
    "Notepad: - Revision for flow style(s)   ",
    false,
    &kSeason,
};

// Every customer but SALL and AFGH: the plant's procedure, labels always
// rewritten, SO dates, "SALL1" handed to Tfrmordersummary_0.
const Generator kGenerator{Bounds::None, true, false, "", false, &stagecode03, OrderOutLayout::Seven, true};
} // namespace summary03

Tfrmordersummary_03::Tfrmordersummary_03(QWidget* parent)
    : SeasonGenerator(parent, "frmordersummary_03", summary03::kLayout, summary03::kGenerator)
{
    Ui::Tfrmordersummary_03 ui;
    ui.setupUi(this);
    setUpControls();
}
