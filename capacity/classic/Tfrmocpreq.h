#pragma once
// Factory capacity: the weekly sewing capacity of a factory by month, week
// number and product code, in dozens per week, with its two-column print.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmocpreq; }
class ClientDataSet;
class DataSource;
class Report;

class Tfrmocpreq : public TForm {
    Q_OBJECT
public:
    explicit Tfrmocpreq(QWidget* parent = nullptr);
    ~Tfrmocpreq() override;
    Ui::Tfrmocpreq* ui;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    DataSource* DataSource1 = nullptr;
    Report* ppReport1 = nullptr;

    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildReport();
    bool wasInsert_ = false;
};

extern FormVar<Tfrmocpreq> frmocpreq;
