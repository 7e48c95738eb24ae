#include "analysis/order_summary/Tfrmordersummary1.h"
#include "ui_Tfrmordersummary1.h"

FormVar<Tfrmordersummary1> frmordersummary1;

namespace seven {
using ordsum::FieldColumn;
using ordsum::Heading;
using ordsum::StatusColumn;

// Repeat (P, Q, T), flow (G, O, R), new (N).
constexpr StatusColumn kColumns[] = {
    {{"P", "P"}, "rpt001", "rpt002", "rpt003", "rpt004", "rpt005", "rp001", "rp002", "rp003", "rp004",
     59.3, 96.8, 172.8, 43.4, 86.0, " / Repeat  / Chkg ", "Style No.(Repeat)  / Chkg  / (Under   / Checking) "},
    {{"Q", "Q"}, "rnc001", "rnc002", "rnc003", "rnc004", "rnc005", "rn001", "rn002", "rn003", "rn004",
     64.6, 103.7, 188.4, 49.5, 93.4, " /  / Chkd / NC ", " / Chkd(Checked)  / NC   / (No Change) "},
    {{"T", "T"}, "rvs001", "rvs002", "rvs003", "rvs004", "rvs005", "rv001", "rv002", "rv003", "rv004",
     68.5, 110.1, 204.0, 54.0, 101.9, " /  /  / Rvs ", " / Rvs(Revised) "},
    {{"G", "G"}, "ck001", "ck002", "ck003", "ck004", "ck005", "chk001", "chk002", "chk003", "chk004",
     72.8, 116.7, 219.6, 59.0, 110.6, " / Flow  / Chkg ", "Style No.(Flow)  / Chkg  / (Under   / Checking) "},
    {{"O", "O"}, "x01", "x03", "x05", "x07", "x09", "y01", "y03", "y05", "y07",
     78.3, 124.6, 235.2, 65.1, 118.0, " /  / Chkd / NC ", " / Chkd(Checked)  / NC   / (No Change) "},
    {{"R", "R"}, "ra01", "ra02", "ra03", "ra04", "ra05", "r001", "r002", "r003", "r004",
     82.3, 132.6, 250.8, 69.8, 126.7, " /  /  / Rvs ", " / Rvs(Revised) "},
    {{"N", "N"}, "x02", "x04", "x06", "x08", "x10", "y02", "y04", "y06", "y08",
     86.8, 140.5, 266.4, 75.1, 135.2, " / New ", "Style No.(New) "},
};

constexpr Heading kHeadings[] = {
    {4.0, "Range (Collection) ", "rx001"}, {38.4, "Cd "}, {50.5, "Ship  / mode "}, {59.3, "Styles "},
    {92.0, " / Ttl "}, {96.6, "Qty (pcs)  "}, {150.0, " /   Ttl  "},
    {157.4, "Colors  / Flow "}, {163.0, " / New "}, {167.5, " / Ttl "},
};

constexpr Heading kItemHeadings[] = {
    {4.0, "Style Item "}, {38.4, "Cd "}, {43.4, "Styles "}, {81.0, " / Ttl "}, {86.0, "Qty (pcs)  "},
    {146.0, " /    Ttl  "}, {152.4, "Colors  / Flow "}, {157.7, " / New "}, {162.5, " / Ttl "},
};

constexpr FieldColumn kFields[] = {
    {"ppDBText9", "XH", 0, 2.9, 6, true}, {"ppDBText5", "JHRS1", 4.0, 34, 6},
    {"ppDBText10", "DCDATE", 42.3, 8, 5}, {"ppDBText11", "SHPM", 50.5, 8.5, 5},
};

const ordsum::Layout kLayout{
    kColumns, kHeadings, kItemHeadings, kFields,
    59.3, 206.1,            // title
    38.4, 42.3, 14.8, 123.0,  // code, date, memo width, notepad width
    13.0, 20.1, 30.2,       // range count, new001, rx002
    95.3, 156.3,            // Ttl edges
    {157.7, 163.0, 165.0},  // colours
    {84.6, 151.0},          // sub-report Ttl edges
    {152.4, 157.7, 161.0}, 38.4,
    282.3, 167.5,
    "Notepad: - Reason for out    ",
    true,
};
} // namespace seven

Tfrmordersummary1::Tfrmordersummary1(QWidget* parent) : OrderOutForm(parent, "frmordersummary1", seven::kLayout)
{
    Ui::Tfrmordersummary1 ui;
    ui.setupUi(this); // the caption
}
