#pragma once
// "Talvex ---- Group Work Force/Machine Dashboard": the workshop dashboard's
// figures with one block per plant (never shown; driven through its controls and "Preview").
#include "analysis/workforce_balance/fwfdashform.h"

class Tfrmfwf2 : public fwf::WfDashboardForm {
    Q_OBJECT
public:
    explicit Tfrmfwf2(QWidget* parent = nullptr);
};

extern FormVar<Tfrmfwf2> frmfwf2;
