#pragma once
// Order-out summary with the seven statuses, repeat styles apart from flow
// styles (never shown): printed through PrintOrderOut.
#include "analysis/order_summary/summaryreport.h"

class Tfrmordersummary1 : public ordsum::SummaryForm {
    Q_OBJECT
public:
    explicit Tfrmordersummary1(QWidget* parent = nullptr);
};

extern FormVar<Tfrmordersummary1> frmordersummary1;
