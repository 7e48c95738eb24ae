#pragma once
// The Transit 1 dialog: the family's pattern itself.
#include "transit/stages/StageDialog.h"

class Tfrmtransit : public StageDialog {
    Q_OBJECT
public:
    explicit Tfrmtransit(QWidget* parent = nullptr);
    static StageSpec stage();
};

extern FormVar<Tfrmtransit> frmtransit;
