#pragma once
// The carton-packed and Transit 3 dialog; its launchers set its caption, date
// label and the titles of its total and round columns.
#include "transit/stages/StageDialog.h"

class Tfrmtransit3 : public StageDialog {
    Q_OBJECT
public:
    explicit Tfrmtransit3(QWidget* parent = nullptr);
    static StageSpec stage();
};

extern FormVar<Tfrmtransit3> frmtransit3;
