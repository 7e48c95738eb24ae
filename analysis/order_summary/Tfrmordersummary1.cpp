#include "analysis/order_summary/Tfrmordersummary1.h"
#include "analysis/order_summary/layouts.h"
#include "ui_Tfrmordersummary1.h"

FormVar<Tfrmordersummary1> frmordersummary1;

namespace ordout1 {
using namespace ordsum::seven;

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
    nullptr,
};
} // namespace ordout1

Tfrmordersummary1::Tfrmordersummary1(QWidget* parent) : SummaryForm(parent, "frmordersummary1", ordout1::kLayout)
{
    Ui::Tfrmordersummary1 ui;
    ui.setupUi(this); // the caption
}
