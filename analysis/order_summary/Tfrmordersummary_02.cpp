#include "analysis/order_summary/Tfrmordersummary_02.h"
#include "analysis/order_summary/layouts.h"
#include "ui_Tfrmordersummary_02.h"

FormVar<Tfrmordersummary_02> frmordersummary_02;

// The seven statuses with the SO delivery date column: everything right of it
// 9.8 mm to the right of the layout without it (Tfrmordersummary_03).
namespace summary02 {
using namespace ordsum;

const auto kColumns = season::columns(9.8);
const season::Lists kLists(182.6, 232.6, 49.0);

constexpr Heading kHeadings[] = {
    {3.2, "Range (Collection) ", "rx001"}, {37.8, "Cd "}, {50.0, "SO  / del.  / date "}, {60.3, "Ship  / mode "},
    {69.1, "Styles "}, {101.8, " / Ttl "}, {106.6, "Qty (pcs)  "}, {159.8, " /   Ttl  "},
    {167.2, "Colors  / Rep       / Flow "}, {172.5, " / Ini. "}, {177.3, " / Ttl "},
};

constexpr FieldColumn kFields[] = {
    {"ppDBText9", "XH", -1.3, 3.0, 6, true}, {"ppDBText5", "JHRS1", 3.4, 34, 6},
    {"ppDBText10", "DCDATE", 41.8, 8, 5}, {"ppDBText8", "DUEDT", 50.0, 10, 5}, {"ppDBText11", "SHPM", 60.3, 8.5, 5},
};

const Season kSeason{
    kLists.lists, nullptr, kLists.headings, kLists.counts, season::kBox, {"Repeat:  ", "Flow:  ", "Initial:  "},
    true, true, true,   // subtotals, pictures, tip
    true, true,         // by SO delivery date, out counts
    &stagecode,
};

const Layout kLayout{
    kColumns, kHeadings, season::kItemHeadings, kFields,
    57.9, 207.7,              // title
    37.8, 41.8, 14.8, 123.0,  // code, date, memo width, notepad width
    0, 10.0, 28.0,            // range count (hidden), new001, rx002
    105.1, 166.1,             // Ttl edges
    {167.2, 172.5, 177.3},    // colours
    {84.6, 151.0},            // sub-report Ttl edges
    {152.4, 157.7, 162.5}, 38.4,
    282.3, 167.5,
    season::kNotepad,
    false,
    &kSeason,
};

// SALL and AFGH: their DC dates, the time table; SALL's labels kept from the
// smallest projection season on.
const Generator kGenerator{Bounds::SeasonAndSequence, false, true, " SALL AFGH ", true, &stagecode, OrderOutLayout::Paired, false};
} // namespace summary02

Tfrmordersummary_02::Tfrmordersummary_02(QWidget* parent)
    : SeasonGenerator(parent, "frmordersummary_02", summary02::kLayout, summary02::kGenerator)
{
    Ui::Tfrmordersummary_02 ui;
    ui.setupUi(this);
    setUpControls();
}
