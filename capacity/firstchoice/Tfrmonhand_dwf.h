#pragma once
// "On-hand dWF (present)": each factory's present on-hand direct workforce,
// carried into every balancing option of the first-choice year and the next.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmonhand_dwf; }
class ClientDataSet;
class DataSource;

class Tfrmonhand_dwf : public TForm {
    Q_OBJECT
public:
    explicit Tfrmonhand_dwf(QWidget* parent = nullptr);
    ~Tfrmonhand_dwf() override;
    Ui::Tfrmonhand_dwf* ui;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    DataSource* DataSource1 = nullptr;

    void Query1AfterPost();
    void BitBtn1Click();
    // The first-choice form's year; the current year once that form is closed.
    static int BalancingYear();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmonhand_dwf> frmonhand_dwf;
