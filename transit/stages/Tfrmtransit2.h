#pragma once
// The Transit 2 dialog (opened from the simply-packed, T2 and individually
// packed columns): its "Zoda" is never disabled, and "Save" refuses a round
// date before the QN's sewing start when the QN's AL workshop mark holds "s"
// or "x". The start data are read from the QN's own planning row.
#include "transit/stages/StageDialog.h"

class Tfrmtransit2 : public StageDialog {
    Q_OBJECT
public:
    explicit Tfrmtransit2(QWidget* parent = nullptr);
    static StageSpec stage();

protected:
    bool dateAccepted() override;
};

extern FormVar<Tfrmtransit2> frmtransit2;
