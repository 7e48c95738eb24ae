#pragma once
// Change Line: gives a line a new code wherever line codes are kept.
#include "platform/data/clientdataset.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmchangeline; }

class Tfrmchangeline : public TForm {
    Q_OBJECT
public:
    explicit Tfrmchangeline(QWidget* parent = nullptr);
    ~Tfrmchangeline() override;

    Ui::Tfrmchangeline* ui;
    ClientDataSet* Query1;

    void BitBtn1Click();       // OK
};

extern FormVar<Tfrmchangeline> frmchangeline;
