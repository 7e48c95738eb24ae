/*
 * Hands the paired-status layout to the shared SummaryForm and sets the caption; the class adds no
 * printing code itself.
 */
#include "analysis/order_summary/Tfrmordersummary_01.h"
#include "analysis/order_summary/layouts.h"
#include "ui_Tfrmordersummary_01.h"

FormVar<Tfrmordersummary_01> frmordersummary_01;

Tfrmordersummary_01::Tfrmordersummary_01(QWidget* parent) : SummaryForm(parent, "frmordersummary_01", ordsum::paired::kLayout)
{
    Ui::Tfrmordersummary_01 ui;
    ui.setupUi(this); // the caption
}
