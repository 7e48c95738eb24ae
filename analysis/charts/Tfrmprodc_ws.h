#pragma once
// Production Eff% by Ws: the productivity efficiency month by month, one line
// per month and one column per workshop of a factory (or line of one workshop).
#include "app/analysis/analysissetups.h"
#include "analysis/charts/analysisform.h"

namespace Ui { class Tfrmprodc_ws; }

class Tfrmprodc_ws : public AnalysisForm, public SetUpBy<ChartMonthsSetUp> {
    Q_OBJECT
public:
    void applySetUp(const ChartMonthsSetUp& s) override;
    explicit Tfrmprodc_ws(QWidget* parent = nullptr);
    ~Tfrmprodc_ws() override;
    Ui::Tfrmprodc_ws* ui;

    void BitBtn1Click() override;
    void ppHeaderBand1BeforePrint();

private:
    void buildReport();
};

extern FormVar<Tfrmprodc_ws> frmprodc_ws;
