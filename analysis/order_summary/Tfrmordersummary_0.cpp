#include "analysis/order_summary/Tfrmordersummary_0.h"
#include "analysis/order_summary/layouts.h"
#include "ui_Tfrmordersummary_0.h"

FormVar<Tfrmordersummary_0> frmordersummary_0;

// The paired statuses of the order-out summary, split by SO delivery date,
// repeat styles marked "*", a four-row status box without pictures.
namespace summary0 {
using namespace ordsum;

constexpr Heading kHeadings[] = {
    {3.2, "Range (Collection) ", "rx001"}, {37.8, "Cd "}, {50.0, "SO  / del.  / date "}, {61.4, "Ship  / mode "},
    {70.4, "Styles "}, {91.8, " / Ttl "}, {96.3, "Qty (pcs)  "}, {128.6, " /   Ttl  "},
    {137.8, "Colors  / Flow "}, {143.1, " /  Ini. "}, {147.9, " / Ttl "},
};

constexpr BoxRow kBox[] = {
    {0, "Chkg(Under Checking) Flow Styles ", "ck006", "ck007", "ck008", "ck009", 1, 136.0, "Checking:  "},
    {1, "No Change Flow Styles ", "x002", "x003", "x004", "x010", 1, 168.0, "No Change:  "},
    {2, "Rvs Flow Styles  ", "ra06", "ra07", "ra08", "ra09", 1, 200.0, "Rvs:  "},
    {3, "Initial Styles  ", "x005", "x006", "x007", "x011", 2, 136.0, nullptr},
};

const Season kSeason{
    {}, "Q*T*P*", {}, {}, kBox, {nullptr, "Flow:  ", "Initial:  "},
    false, false, true,   // subtotals, pictures, tip
    true, true,           // by SO delivery date, out counts
    &stagecode,
};

const Layout kLayout = season::on(paired::kLayout, kHeadings, kSeason);

// "SALL1" from Tfrmordersummary_03: DC dates for SALL only, SALL's labels
// kept from the smallest projection season on.
const Generator kGenerator{Bounds::Season, false, true, " SALL ", true, &stagecode, OrderOutLayout::Paired, false};
} // namespace summary0

Tfrmordersummary_0::Tfrmordersummary_0(QWidget* parent)
    : SeasonGenerator(parent, "frmordersummary_0", summary0::kLayout, summary0::kGenerator)
{
    Ui::Tfrmordersummary_0 ui;
    ui.setupUi(this);
    setUpControls();
}
