#pragma once
// Capacity Performance (CP_S003): what a plant, team and customer shipped
// week by week against the requisition, by actual ex-factory date, with or
// without SAH.
#include "capacity/classic/weekreport.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmcpreport1; }
class ClientDataSet;

class Tfrmcpreport1 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcpreport1(QWidget* parent = nullptr);
    ~Tfrmcpreport1() override;
    Ui::Tfrmcpreport1* ui;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    classic::WeekReport* ppReport1 = nullptr;

    void BitBtn1Click();

protected:
    void FormClose(CloseAction& action) override;
};

// The report holder of the without-SAH layout: never shown.
class Tfrmcp1rep1 : public classic::WeekReportHolder {
    Q_OBJECT
public:
    explicit Tfrmcp1rep1(QWidget* parent = nullptr);
};

extern FormVar<Tfrmcpreport1> frmcpreport1;
extern FormVar<Tfrmcp1rep1> frmcp1rep1;
