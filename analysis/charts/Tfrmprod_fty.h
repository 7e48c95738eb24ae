#pragma once
// Productivity Eff% by Factory: the productivity efficiency of each factory
// month by month over a range of months, one line per factory.
#include "app/analysis/analysissetups.h"
#include "analysis/charts/analysisform.h"

namespace Ui { class Tfrmprod_fty; }

class Tfrmprod_fty : public AnalysisForm, public SetUpBy<ChartMonthsSetUp> {
    Q_OBJECT
public:
    void applySetUp(const ChartMonthsSetUp& s) override;
    explicit Tfrmprod_fty(QWidget* parent = nullptr);
    ~Tfrmprod_fty() override;
    Ui::Tfrmprod_fty* ui;

    void BitBtn1Click() override;

private:
    void buildReport();
};

extern FormVar<Tfrmprod_fty> frmprod_fty;
