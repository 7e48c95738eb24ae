#pragma once
// The opt-perf factory summary: the twin of Tfrmwkfsum1 on the optimal-performance
// basis (never shown; only its report previews).
#include "analysis/workforce_balance/wkfsumform.h"

class Tfrmwkfsum2 : public fwf::FactorySummaryForm {
    Q_OBJECT
public:
    explicit Tfrmwkfsum2(QWidget* parent = nullptr);
    static const fwf::Member& member();
};

extern FormVar<Tfrmwkfsum2> frmwkfsum2;
