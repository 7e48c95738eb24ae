#pragma once
// Season Order Summary (Paired Statuses) (never shown): a generator of the season order summary.
#include "analysis/order_summary/seasongenerator.h"

class Tfrmordersummary_0 : public ordsum::SeasonGenerator {
    Q_OBJECT
public:
    explicit Tfrmordersummary_0(QWidget* parent = nullptr);
};

extern FormVar<Tfrmordersummary_0> frmordersummary_0;
