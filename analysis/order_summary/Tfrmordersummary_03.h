#pragma once
// Season Order Summary (Single Customer) (never shown): a generator of the season order summary.
#include "analysis/order_summary/seasongenerator.h"

class Tfrmordersummary_03 : public ordsum::SeasonGenerator {
    Q_OBJECT
public:
    explicit Tfrmordersummary_03(QWidget* parent = nullptr);
};

extern FormVar<Tfrmordersummary_03> frmordersummary_03;
