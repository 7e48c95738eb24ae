#pragma once
// 生產線製單情況: the open QNs of a line, taken into the notice by hand as
// current ("xk") or following ("jh") QNs.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmscxzd; }

class Tfrmscxzd : public TForm {
    Q_OBJECT
public:
    explicit Tfrmscxzd(QWidget* parent = nullptr);
    ~Tfrmscxzd() override;
    Ui::Tfrmscxzd* ui;
    ClientDataSet* ClientDataSet1;
    ClientDataSet* ClientDataSet2;
    ClientDataSet* ClientDataSet3;
    ClientDataSet* ClientDataSet4;
    DataSource* DataSource1;
public slots:
    void Edit1KeyPress();   // Enter: list the QNs
    void BitBtn1Click();    // 確定
protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmscxzd> frmscxzd;
