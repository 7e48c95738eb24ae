#include "analysis/order_summary/Tfrmordersummary_01.h"
#include "analysis/order_summary/layouts.h"
#include "ui_Tfrmordersummary_01.h"

FormVar<Tfrmordersummary_01> frmordersummary_01;

namespace ordout01 {
using namespace ordsum::paired;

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
    nullptr,
};
} // namespace ordout01

Tfrmordersummary_01::Tfrmordersummary_01(QWidget* parent) : SummaryForm(parent, "frmordersummary_01", ordout01::kLayout)
{
    Ui::Tfrmordersummary_01 ui;
    ui.setupUi(this); // the caption
}
