/*
 * Declares a stage dialog that differs from its base only in its table.
 */
#pragma once
// The invoiced dialog: 15 rounds.
#include "transit/stages/StageDialog.h"

class Tfrmtransit4_1 : public StageDialog {
    Q_OBJECT
public:
    explicit Tfrmtransit4_1(QWidget* parent = nullptr);
    static StageSpec stage();
};

extern FormVar<Tfrmtransit4_1> frmtransit4_1;
