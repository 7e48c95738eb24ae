/*
 * Hands the seven-status layout to the shared SummaryForm and sets the caption; the ui object is
 * needed only during construction.
 */
#include "analysis/order_summary/Tfrmordersummary1.h"
#include "analysis/order_summary/layouts.h"
#include "ui_Tfrmordersummary1.h"

FormVar<Tfrmordersummary1> frmordersummary1;

Tfrmordersummary1::Tfrmordersummary1(QWidget* parent) : SummaryForm(parent, "frmordersummary1", ordsum::seven::kLayout)
{
    Ui::Tfrmordersummary1 ui;
    ui.setupUi(this); // the caption
}
