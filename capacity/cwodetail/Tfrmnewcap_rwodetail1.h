#pragma once
// Detail Info of CWOs by product and customer: a factory, year, month,
// customer and product class, and one of six options. The first five open
// the CWO detail list of that kind; the sixth prints the aT3 sheet: each
// customer's aT3 quantity of the month in week frames and its negative aT3.
#include "platform/ui/forms.h"

class ClientDataSet;
class Report;
class RadioGroup;
class SpinEdit;
class UpperComboBox;
namespace Ui { class Tfrmnewcap_rwodetail1; }

class Tfrmnewcap_rwodetail1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_rwodetail1(QWidget* parent = nullptr);
    ~Tfrmnewcap_rwodetail1() override;
    Ui::Tfrmnewcap_rwodetail1* ui;
    ClientDataSet* qry_at3;    // the aT3 sheet's rows
    ClientDataSet* Query1;     // the customer list
    Report* ppReport2;         // the aT3 sheet

    // Refills the customer list (every plant's when the factory is empty).
    void ComboBox2Enter();
    // Runs the chosen option.
    Q_INVOKABLE void BitBtn1Click();
    // The shares of the five week frames in the total aT3 quantity.
    void ppSummaryBand2BeforePrint();
    // "(" + part x 100 / total as "0.00%" + ")", "(0.00%)" without a total.
    static QString share(double part, double total);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildReport();
};

extern FormVar<Tfrmnewcap_rwodetail1> frmnewcap_rwodetail1;
