#pragma once
// Opt Perf Eff, CU and PE by Ws: the opt perf efficiency, the DCU and the
// production efficiency of each workshop of a factory (or each line of one
// workshop) over a date range, a line chart over a grid of four rows.
#include "app/analysis/analysissetups.h"
#include "analysis/charts/analysisform.h"

namespace Ui { class Tfrmprod_ws; }

class Tfrmprod_ws : public AnalysisForm, public SetUpBy<ChartDatesSetUp> {
    Q_OBJECT
public:
    void applySetUp(const ChartDatesSetUp& s) override;
    explicit Tfrmprod_ws(QWidget* parent = nullptr);
    ~Tfrmprod_ws() override;
    Ui::Tfrmprod_ws* ui;

    void BitBtn1Click() override;
    void ppHeaderBand1BeforePrint();

private:
    void buildReport();
};

extern FormVar<Tfrmprod_ws> frmprod_ws;
