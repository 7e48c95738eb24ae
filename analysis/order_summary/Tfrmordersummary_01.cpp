#include "analysis/order_summary/Tfrmordersummary_01.h"
#include "ui_Tfrmordersummary_01.h"

FormVar<Tfrmordersummary_01> frmordersummary_01;

namespace paired {
using ordsum::FieldColumn;
using ordsum::Heading;
using ordsum::StatusColumn;

// Repeat and flow styles together: checking, no change, revision; then new.
constexpr StatusColumn kColumns[] = {
    {{"G", "P"}, "ck001", "ck002", "ck003", "ck004", "ck005", "chk001", "chk002", "chk003", "chk004",
     70.4, 96.3, 152.9, 42.9, 70.1, " / Flow  / Chkg ", "Style No.(Flow)  / Chkg  / (Under   / Checking) "},
    {{"O", "Q"}, "x01", "x03", "x05", "x07", "x09", "y01", "y03", "y05", "y07",
     77.8, 104.8, 185.2, 49.2, 78.6, " /  / Chkd / NC ", " / Chkd(Checked)  / NC   / (No Change) "},
    {{"R", "T"}, "ra01", "ra02", "ra03", "ra04", "ra05", "r001", "r002", "r003", "r004",
     81.8, 112.7, 215.9, 54.0, 87.3, " /  /  / Rvs ", " / Chkd(Checked)  / Rvs(Revised) "},
    {{"N", "N"}, "x02", "x04", "x06", "x08", "x10", "y02", "y04", "y06", "y08",
     86.3, 120.7, 247.1, 59.3, 95.8, " /  Ini.  ", "Style No.(Initial) "},
};

constexpr Heading kHeadings[] = {
    {3.2, "Range (Collection) ", "rx001"}, {37.8, "Cd "}, {50.0, "Ship  / date "}, {61.4, "Ship  / mode "},
    {70.4, "Styles "}, {91.8, " / Ttl "}, {96.3, "Qty (pcs)  "}, {128.6, " /   Ttl  "},
    {137.8, "Colors  / Flow "}, {143.1, " /  Ini. "}, {147.9, " / Ttl "},
};

constexpr Heading kItemHeadings[] = {
    {3.2, "Style Item "}, {37.8, "Cd "}, {42.9, "Styles "}, {65.1, " / Ttl "}, {70.1, "Qty (pcs)  "},
    {104.2, " /    Ttl  "}, {113.0, "Colors  / Flow "}, {118.3, " /  Ini. "}, {123.0, " / Ttl "},
};

constexpr FieldColumn kFields[] = {
    {"ppDBText9", "XH", -1.3, 3.0, 6, true}, {"ppDBText5", "JHRS1", 3.4, 34, 6},
    {"ppDBText10", "DCDATE", 41.8, 8, 5}, {"ppDBText8", "DUEDT", 50.0, 11, 5}, {"ppDBText11", "SHPM", 61.4, 9, 5},
};

const ordsum::Layout kLayout{
    kColumns, kHeadings, kItemHeadings, kFields,
    57.9, 205.8,           // title
    37.8, 41.8, 31, 123.0,   // code, date, memo width, notepad width
    0, 10.0, 28.0,         // range count (hidden), new001, rx002
    95.3, 137.0,           // Ttl edges
    {137.8, 143.1, 147.9}, // colours
    {69.4, 112.2},         // sub-report Ttl edges
    {113.0, 118.3, 123.0}, 37.8,
    282.3, 128.6,
    "Notepad: - Revision for out   ",
    false,
};
} // namespace paired

Tfrmordersummary_01::Tfrmordersummary_01(QWidget* parent) : OrderOutForm(parent, "frmordersummary_01", paired::kLayout)
{
    Ui::Tfrmordersummary_01 ui;
    ui.setupUi(this); // the caption
}
