#pragma once
// "Talvex ---- Workshop Work Force/Machine Dashboard": one block per line and
// one per workshop over a range (never shown; driven through its controls and "Preview").
#include "analysis/workforce_balance/fwfdashform.h"

class Tfrmfwf1 : public fwf::WfDashboardForm {
    Q_OBJECT
public:
    explicit Tfrmfwf1(QWidget* parent = nullptr);
    // The columns, shared with the group dashboard.
    static const fwf::Member& member();
};

extern FormVar<Tfrmfwf1> frmfwf1;
