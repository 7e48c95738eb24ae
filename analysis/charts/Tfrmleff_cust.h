#pragma once
// Line Eff% by Customers: the default efficiency beside the opt perf efficiency
// of each key customer of a factory over a date range, a line chart over a grid
// of five rows and up to twelve customers.
#include "app/analysis/analysissetups.h"
#include "analysis/charts/analysisform.h"

namespace Ui { class Tfrmleff_cust; }

class Tfrmleff_cust : public AnalysisForm, public SetUpBy<ChartDatesSetUp> {
    Q_OBJECT
public:
    void applySetUp(const ChartDatesSetUp& s) override;
    explicit Tfrmleff_cust(QWidget* parent = nullptr);
    ~Tfrmleff_cust() override;
    Ui::Tfrmleff_cust* ui;

    void BitBtn1Click() override;
    void ppHeaderBand1BeforePrint();

private:
    void buildReport();
};

extern FormVar<Tfrmleff_cust> frmleff_cust;
