#pragma once
// The picked-quantity dialog: the family's pattern with the picked stage's
// complete flag, a header bound by the summary's origin, and the picked
// quantities fetched from the cutting data. Its grid keeps the ledger's size
// lines: no row is appended or deleted there.
#include "transit/stages/StageDialog.h"

class QPushButton;

class Tfrmbundle : public StageDialog {
    Q_OBJECT
public:
    explicit Tfrmbundle(QWidget* parent = nullptr);
    static StageSpec stage();
    ClientDataSet* Query1;   // statements
    QPushButton* BitBtn4;    // "Retrieve Cutplan Data"

    void BitBtn4Click();
};

extern FormVar<Tfrmbundle> frmbundle;
