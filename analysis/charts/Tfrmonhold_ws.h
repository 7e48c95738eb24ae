#pragma once
// On-hold Time Analysis (by Ws): the on-hold hours of each workshop of a factory
// (or each line of one workshop) per week of a date range, a line chart over a
// grid of the hours and their share of the default working time.
#include "app/analysis/analysissetups.h"
#include "analysis/charts/analysisform.h"

namespace Ui { class Tfrmonhold_ws; }

class Tfrmonhold_ws : public AnalysisForm, public SetUpBy<ChartDatesSetUp> {
    Q_OBJECT
public:
    void applySetUp(const ChartDatesSetUp& s) override;
    explicit Tfrmonhold_ws(QWidget* parent = nullptr);
    ~Tfrmonhold_ws() override;
    Ui::Tfrmonhold_ws* ui;

    void BitBtn1Click() override;
    void ppHeaderBand1BeforePrint();

private:
    void buildReport();
};

extern FormVar<Tfrmonhold_ws> frmonhold_ws;
