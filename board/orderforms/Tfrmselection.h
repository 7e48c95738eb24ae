#pragma once
// 生產計劃查詢: the QN quantity whose required ex-factory date falls in a
// period, for QNs not shipped, shipped, or all.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmselection; }
class ClientDataSet;

class Tfrmselection : public TForm {
    Q_OBJECT
public:
    explicit Tfrmselection(QWidget* parent = nullptr);
    ~Tfrmselection() override;
    Ui::Tfrmselection* ui;
    ClientDataSet* Query1 = nullptr;
    void BitBtn1Click();   // 確定

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmselection> frmselection;
