#pragma once
// 計劃人數 (planned headcount): the planned F, AL and E workforce per line of
// a factory (and workshop) on one date, from sp_qn_alrs1.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;
namespace Ui { class Tfrmenquiry_wf; }

class Tfrmenquiry_wf : public TForm {
    Q_OBJECT
public:
    explicit Tfrmenquiry_wf(QWidget* parent = nullptr);
    ~Tfrmenquiry_wf() override;
    Ui::Tfrmenquiry_wf* ui;

    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    void BitBtn1Click();   // OK
    void BitBtn2Click();   // Export

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmenquiry_wf> frmenquiry_wf;
