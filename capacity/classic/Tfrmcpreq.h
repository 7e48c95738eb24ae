#pragma once
// Capacity requisition: the weekly capacity each team requests and books for
// its customers, by factory, month, week and product code, in dozens.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmcpreq; }
class ClientDataSet;
class DataSource;

class Tfrmcpreq : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcpreq(QWidget* parent = nullptr);
    ~Tfrmcpreq() override;
    Ui::Tfrmcpreq* ui;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    DataSource* DataSource1 = nullptr;

    void BitBtn5Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterOpen();
    bool wasInsert_ = false;
};

extern FormVar<Tfrmcpreq> frmcpreq;
