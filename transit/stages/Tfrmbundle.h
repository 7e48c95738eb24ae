#pragma once
// The picked-quantity dialog: the family's pattern with the picked stage's
// complete flag, rows that may be appended and deleted, a header bound by the
// summary's origin, and the picked quantities fetched from the cutting data.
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
