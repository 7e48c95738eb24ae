#pragma once
// Season Order Summary (never shown): a generator of the season order summary.
#include "analysis/order_summary/seasongenerator.h"

class Tfrmordersummary_02 : public ordsum::SeasonGenerator {
    Q_OBJECT
public:
    explicit Tfrmordersummary_02(QWidget* parent = nullptr);
};

extern FormVar<Tfrmordersummary_02> frmordersummary_02;
