#pragma once
// Order Summary: a customer's season summary through its generator
// (Tfrmordersummary_02 for SALL and AFGH, Tfrmordersummary_03 for the
// others), or with no customer the per-season report of a plant's customers
// from the standing totals; opens the overall order summary.
#include "platform/ui/forms.h"

#include <QString>

class ClientDataSet;
class Report;
namespace Ui {
class Tfrmordersummary;
}

class Tfrmordersummary : public TForm {
    Q_OBJECT
public:
    explicit Tfrmordersummary(QWidget* parent = nullptr);
    ~Tfrmordersummary() override;

    ClientDataSet* Query1 = nullptr;   // per-season lines
    ClientDataSet* Query3 = nullptr;   // order-out look-up
    Report* ppReport2 = nullptr;

    void ComboBox2Change();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void FormClose(CloseAction& action) override;

private:
    void perSeason(const QString& plant, const QString& season);
    void buildReport();
    void ppDetailBand3BeforePrint();
    Ui::Tfrmordersummary* ui;
    QString season_;   // the season of the report being printed
};

extern FormVar<Tfrmordersummary> frmordersummary;
