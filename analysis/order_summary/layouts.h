#pragma once
// The status columns, headings and row fields of the order-summary layouts:
// statuses in pairs (Tfrmordersummary_01, Tfrmordersummary_0) and the seven
// statuses apart (Tfrmordersummary1; moved right or kept by the season layouts).
#include "analysis/order_summary/summaryreport.h"

#include <array>

namespace ordsum {
namespace paired {
using ordsum::FieldColumn;
using ordsum::Heading;
using ordsum::StatusColumn;

// Repeat and flow styles together: checking, no change, revision; then new.
inline constexpr StatusColumn kColumns[] = {
    {{"G", "P"}, "ck001", "ck002", "ck003", "ck004", "ck005", "chk001", "chk002", "chk003", "chk004",
     70.4, 96.3, 152.9, 42.9, 70.1, " / Flow  / Chkg ", "Style No.(Flow)  / Chkg  / (Under   / Checking) "},
    {{"O", "Q"}, "x01", "x03", "x05", "x07", "x09", "y01", "y03", "y05", "y07",
     77.8, 104.8, 185.2, 49.2, 78.6, " /  / Chkd / NC ", " / Chkd(Checked)  / NC   / (No Change) "},
    {{"R", "T"}, "ra01", "ra02", "ra03", "ra04", "ra05", "r001", "r002", "r003", "r004",
     81.8, 112.7, 215.9, 54.0, 87.3, " /  /  / Rvs ", " / Chkd(Checked)  / Rvs(Revised) "},
    {{"N", "N"}, "x02", "x04", "x06", "x08", "x10", "y02", "y04", "y06", "y08",
     86.3, 120.7, 247.1, 59.3, 95.8, " /  Ini.  ", "Style No.(Initial) "},
};

inline constexpr Heading kHeadings[] = {
    {3.2, "Range (Collection) ", "rx001"}, {37.8, "Cd "}, {50.0, "Ship  / date "}, {61.4, "Ship  / mode "},
    {70.4, "Styles "}, {91.8, " / Ttl "}, {96.3, "Qty (pcs)  "}, {128.6, " /   Ttl  "},
    {137.8, "Colors  / Flow "}, {143.1, " /  Ini. "}, {147.9, " / Ttl "},
};

inline constexpr Heading kItemHeadings[] = {
    {3.2, "Style Item "}, {37.8, "Cd "}, {42.9, "Styles "}, {65.1, " / Ttl "}, {70.1, "Qty (pcs)  "},
    {104.2, " /    Ttl  "}, {113.0, "Colors  / Flow "}, {118.3, " /  Ini. "}, {123.0, " / Ttl "},
};

inline constexpr FieldColumn kFields[] = {
    {"ppDBText9", "XH", -1.3, 3.0, 6, true}, {"ppDBText5", "JHRS1", 3.4, 34, 6},
    {"ppDBText10", "DCDATE", 41.8, 8, 5}, {"ppDBText8", "DUEDT", 50.0, 11, 5}, {"ppDBText11", "SHPM", 61.4, 9, 5},
};


inline constexpr Layout kLayout{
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
    nullptr,
};
} // namespace paired

namespace seven {
using ordsum::FieldColumn;
using ordsum::Heading;
using ordsum::StatusColumn;

// Repeat (P, Q, T), flow (G, O, R), new (N).
inline constexpr StatusColumn kColumns[] = {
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

inline constexpr Heading kHeadings[] = {
    {4.0, "Range (Collection) ", "rx001"}, {38.4, "Cd "}, {50.5, "Ship  / mode "}, {59.3, "Styles "},
    {92.0, " / Ttl "}, {96.6, "Qty (pcs)  "}, {150.0, " /   Ttl  "},
    {157.4, "Colors  / Flow "}, {163.0, " / New "}, {167.5, " / Ttl "},
};

inline constexpr Heading kItemHeadings[] = {
    {4.0, "Style Item "}, {38.4, "Cd "}, {43.4, "Styles "}, {81.0, " / Ttl "}, {86.0, "Qty (pcs)  "},
    {146.0, " /    Ttl  "}, {152.4, "Colors  / Flow "}, {157.7, " / New "}, {162.5, " / Ttl "},
};

inline constexpr FieldColumn kFields[] = {
    {"ppDBText9", "XH", 0, 2.9, 6, true}, {"ppDBText5", "JHRS1", 4.0, 34, 6},
    {"ppDBText10", "DCDATE", 42.3, 8, 5}, {"ppDBText11", "SHPM", 50.5, 8.5, 5},
};


inline constexpr Layout kLayout{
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
    nullptr,
};
} // namespace seven

// The season layouts of the seven statuses (Tfrmordersummary_02 and _03): two
// style lists (repeat and flow with their marks, initial), the style counts
// under their headings, the status box of the seven statuses.
namespace season {
inline constexpr StatusSet kRepeatFlowSets[] = {{"O", "O"}, {"R", "R"}, {"P", "P"}, {"Q", "Q"}, {"T", "T"}, {"G", "G"}};
inline constexpr StatusSet kInitialSets[] = {{"N", "N"}};
inline constexpr const char* kMarks = "O^Q^R*T*P!G!";

inline constexpr Heading kItemHeadings[] = {
    {4.0, "Style Item "}, {38.4, "Cd "}, {43.4, "Styles "}, {81.0, " / Ttl "}, {86.0, "Qty (pcs)  "},
    {146.0, " /    Ttl  "}, {152.4, "Colors  / Rep       / Flow "}, {157.7, " / Ini. "}, {162.5, " / Ttl "},
};

inline constexpr BoxRow kBox[] = {
    {0, "Chkg(Under Checking) Repeat Styles ", "rpt006", "rpt007", "rpt008", "rpt009", 0, 136.0, "Checking:  "},
    {1, "No Change Repeat Styles ", "rnc006", "rnc007", "rnc008", "rnc009", 0, 168.0, "No Change:  "},
    {2, "Rvs Repeat Styles ", "rvs006", "rvs007", "rvs008", "rvs009", 0, 200.0, "Rvs:  "},
    {3, "Chkg(Under Checking) Flow Styles ", "ck006", "ck007", "ck008", "ck009", 1, 136.0, "Checking:  "},
    {4, "No Change Flow Styles ", "x002", "x003", "x004", "x010", 1, 168.0, "No Change:  "},
    {5, "Rvs Flow Styles  ", "ra06", "ra07", "ra08", "ra09", 1, 200.0, "Rvs:  "},
    {6, "Initial Styles  ", "x005", "x006", "x007", "x011", 2, 136.0, nullptr},
};

// The seven columns moved right by dx, the initial styles headed "Ini. ".
inline std::array<StatusColumn, 7> columns(double dx)
{
    std::array<StatusColumn, 7> c;
    for (size_t i = 0; i < c.size(); ++i) {
        c[i] = seven::kColumns[i];
        c[i].stylesLeft += dx;
        c[i].qtyLeft += dx;
    }
    c[6].heading = " / Ini. ";
    return c;
}

// The two style lists (repeat and flow, initial) with their headings and
// the style counts below them.
struct Lists {
    Lists(double repeatLeft, double initialLeft, double width)
    {
        const double step = (initialLeft - repeatLeft) / 6;
        headings = {{{repeatLeft, "Nr of Style/Style#  / Repeat / Chkg(!) "},
                     {repeatLeft + step, " / Chkd  / NC(^)  "},
                     {repeatLeft + 2 * step, " /  / Rvs(*) "},
                     {repeatLeft + 3 * step, " / Flow / Chkg(!) "},
                     {repeatLeft + 4 * step, " / Chkd  / NC(^)  "},
                     {repeatLeft + 5 * step, " /  / Rvs(*) "},
                     {initialLeft, " / Initial / [Changing check not apply to this field]  "}}};
        const char* letters[] = {"P", "Q", "T", "G", "O", "R", "N"};
        const char* names[] = {"z001", "z002", "z003", "z004", "z005", "z006", "z007"};
        for (size_t i = 0; i < counts.size(); ++i)
            counts[i] = {names[i], letters[i], headings[i].left};
        lists = {{{"rpt003", repeatLeft, width, kRepeatFlowSets, kMarks}, {"x06", initialLeft, width, kInitialSets, ""}}};
    }
    std::array<Heading, 7> headings;
    std::array<StyleCount, 7> counts;
    std::array<StyleList, 2> lists;
};

inline constexpr const char* kNotepad = "Notepad: - Revision for flow style(s)   ";

// A season layout on an order-out one: its range headings, the title of the
// season summaries, the notepad of the revisions, the totals row's words.
inline Layout on(const Layout& base, std::span<const Heading> headings, const Season& s)
{
    Layout l = base;
    l.headings = headings;
    l.titleLeft = 57.9;
    l.titleRight = 207.7;
    l.cdLeft = 37.8;
    l.newLeft = paired::kLayout.newLeft;
    l.wordLeft = paired::kLayout.wordLeft;
    l.notepadCaption = kNotepad;
    l.seven = false;
    l.season = &s;
    return l;
}
} // namespace season

} // namespace ordsum
