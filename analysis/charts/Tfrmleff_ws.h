#pragma once
// Line Eff% by Ws: the default efficiency beside the opt perf efficiency of each
// workshop of a factory (or each line of one workshop) over a date range, a line
// chart over a grid of five rows.
#include "app/analysis/analysissetups.h"
#include "analysis/charts/analysisform.h"

namespace Ui { class Tfrmleff_ws; }

class Tfrmleff_ws : public AnalysisForm, public SetUpBy<ChartDatesSetUp> {
    Q_OBJECT
public:
    void applySetUp(const ChartDatesSetUp& s) override;
    explicit Tfrmleff_ws(QWidget* parent = nullptr);
    ~Tfrmleff_ws() override;
    Ui::Tfrmleff_ws* ui;

    void BitBtn1Click() override;
    void ppHeaderBand1BeforePrint();

private:
    void buildReport();
};

extern FormVar<Tfrmleff_ws> frmleff_ws;
