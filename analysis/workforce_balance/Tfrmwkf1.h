#pragma once
// Workshop LB report, on standard: the dashboard's loaded day, one row per QN,
// with the summary band of its member (never shown; only its report previews).
#include "analysis/workforce_balance/lbdayreport.h"

class Tfrmwkf1 : public lbday::TfrmwkfLb {
    Q_OBJECT
public:
    explicit Tfrmwkf1(QWidget* parent = nullptr);
    static const lbday::Member& member();
};

extern FormVar<Tfrmwkf1> frmwkf1;
