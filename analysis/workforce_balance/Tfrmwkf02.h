#pragma once
// LB report in the new narrow layout, opt perf: the dashboard's loaded day, one row per QN,
// with the summary band of its member (never shown; only its report previews).
#include "analysis/workforce_balance/lbdayreport.h"

class Tfrmwkf02 : public lbday::TfrmwkfLb {
    Q_OBJECT
public:
    explicit Tfrmwkf02(QWidget* parent = nullptr);
    static const lbday::Member& member();
};

extern FormVar<Tfrmwkf02> frmwkf02;
