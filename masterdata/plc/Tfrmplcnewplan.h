#pragma once
// New plan of the start phases: a copy of the current version under a later date.
#include "platform/ui/forms.h"

class ClientDataSet;
namespace Ui { class Tfrmplcnewplan; }

class Tfrmplcnewplan : public TForm {
    Q_OBJECT
public:
    explicit Tfrmplcnewplan(QWidget* parent = nullptr);
    ~Tfrmplcnewplan() override;
    Ui::Tfrmplcnewplan* ui;
    ClientDataSet* Query1;
public slots:
    void BitBtn1Click();
protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmplcnewplan> frmplcnewplan;
