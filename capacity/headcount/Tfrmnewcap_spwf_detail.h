#pragma once
// "Detail information by operation": the imported operations behind one total
// of the ending-operation efficiency, with the sums of pieces and SAH.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmnewcap_spwf_detail; }

class Tfrmnewcap_spwf_detail : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_spwf_detail(QWidget* parent = nullptr);
    ~Tfrmnewcap_spwf_detail() override;
    Ui::Tfrmnewcap_spwf_detail* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_spwf_detail> frmnewcap_spwf_detail;
