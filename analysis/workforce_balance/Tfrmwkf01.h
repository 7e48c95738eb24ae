#pragma once
// LB report in the new narrow layout, on standard: the dashboard's loaded day, one row per QN,
// with the summary band of its member (never shown; only its report previews).
#include "analysis/workforce_balance/lbdayreport.h"

class Tfrmwkf01 : public lbday::TfrmwkfLb {
    Q_OBJECT
public:
    explicit Tfrmwkf01(QWidget* parent = nullptr);
    static const lbday::Member& member();
};

extern FormVar<Tfrmwkf01> frmwkf01;
