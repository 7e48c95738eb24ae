#pragma once
// Order enquiry selection: the enquiries by number, customer, category and
// delivery dates; Select loads one into the enquiry form; OESS prints the
// status summary of the listed enquiries with their SO lines.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmselenq; }
class ClientDataSet;
class DataSource;
class Report;

class Tfrmselenq : public TForm {
    Q_OBJECT
public:
    explicit Tfrmselenq(QWidget* parent = nullptr);
    ~Tfrmselenq() override;
    Ui::Tfrmselenq* ui;
    ClientDataSet* Query1 = nullptr;   // the enquiries
    ClientDataSet* Query2 = nullptr;   // the current one's lines
    ClientDataSet* Query3 = nullptr;
    DataSource* DataSource1 = nullptr;
    Report* ppReport1 = nullptr;

    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void loadLines();
    void buildReport();
    bool filling_ = false;
};

extern FormVar<Tfrmselenq> frmselenq;
