#pragma once
// The on-standard factory summary: for the dashboard's plant and range, one
// block per workshop and one for the plant (never shown; only its report previews).
#include "analysis/workforce_balance/wkfsumform.h"

class Tfrmwkfsum1 : public fwf::FactorySummaryForm {
    Q_OBJECT
public:
    explicit Tfrmwkfsum1(QWidget* parent = nullptr);
    static const fwf::Member& member();
};

extern FormVar<Tfrmwkfsum1> frmwkfsum1;
