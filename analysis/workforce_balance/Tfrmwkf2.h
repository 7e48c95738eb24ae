#pragma once
// Opt Perf LB report: the dashboard's loaded day, one row per QN,
// with the summary band of its member (never shown; only its report previews).
#include "analysis/workforce_balance/lbdayreport.h"

class Tfrmwkf2 : public lbday::TfrmwkfLb {
    Q_OBJECT
public:
    explicit Tfrmwkf2(QWidget* parent = nullptr);
    static const lbday::Member& member();
};

extern FormVar<Tfrmwkf2> frmwkf2;
