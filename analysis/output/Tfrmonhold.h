#pragma once
// On-hold Time Analysis Report: per line of a factory and workshop the gross
// section hours beside the on-hold hours and their split over the reason
// codes 2A to 2H, by dates, weeks or months, optionally for one customer
// group; workshop sub-totals and a grand total.
#include "analysis/charts/analysisform.h"

namespace Ui { class Tfrmonhold; }

class Tfrmonhold : public AnalysisForm {
    Q_OBJECT
public:
    explicit Tfrmonhold(QWidget* parent = nullptr);
    ~Tfrmonhold() override;
    Ui::Tfrmonhold* ui;

    void FormShow() override;
    void BitBtn1Click() override;
    void xh1Click();

private:
    void buildReport();
};

extern FormVar<Tfrmonhold> frmonhold;
