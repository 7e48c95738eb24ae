#include "analysis/order_summary/Tfrmordersummary_03.h"
#include "analysis/order_summary/layouts.h"
#include "ui_Tfrmordersummary_03.h"

FormVar<Tfrmordersummary_03> frmordersummary_03;

// The seven statuses without the SO delivery date column; no time table, no
// tip, the out counts "N/A".
namespace summary03 {
using namespace ordsum;

const auto kColumns = season::columns(0);
const season::Lists kLists(172.8, 227.5, 53.7);

constexpr Heading kHeadings[] = {
    {3.2, "Range (Collection) ", "rx001"}, {37.8, "Cd "}, {50.5, "Ship  / mode "},
    {59.3, "Styles "}, {92.0, " / Ttl "}, {96.8, "Qty (pcs)  "}, {150.0, " /   Ttl  "},
    {157.4, "Colors  / Rep       / Flow "}, {162.7, " / Ini. "}, {167.5, " / Ttl "},
};

const Season kSeason{
    kLists.lists, nullptr, kLists.headings, kLists.counts, season::kBox, {"Repeat:  ", "Flow:  ", "Initial:  "},
    true, true, false,   // subtotals, pictures, tip
    false, false,        // by SO delivery date, out counts
    &stagecode03,
};

// The seven-status order-out layout with the season's columns and headings.
Layout layout()
{
    Layout l = season::on(seven::kLayout, kHeadings, kSeason);
    l.columns = kColumns;
    l.itemHeadings = season::kItemHeadings;
    l.colourLeft[0] = 157.4;
    l.colourLeft[1] = 162.7;
    l.colourLeft[2] = 167.5;
    l.itemColourLeft[2] = 162.5;
    return l;
}
const Layout kLayout = layout();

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
