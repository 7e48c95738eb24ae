#pragma once
// Order-out summary with paired statuses (never shown): a generator's "Out
// Summary" fills a run and prints it through PrintOrderOut.
#include "analysis/order_summary/summaryreport.h"

class Tfrmordersummary_01 : public ordsum::SummaryForm {
    Q_OBJECT
public:
    explicit Tfrmordersummary_01(QWidget* parent = nullptr);
};

extern FormVar<Tfrmordersummary_01> frmordersummary_01;
