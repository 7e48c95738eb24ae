#pragma once
// Total Output: the monthly output of a factory in two years as a line chart
// and a month table, or without a factory the SL / KB comparison of the two
// years (section hours, output, chase-back, SMV per piece, shares).
#include "app/analysis/analysissetups.h"
#include "analysis/charts/analysisform.h"

namespace Ui { class Tfrmoutput_ttl; }

class Tfrmoutput_ttl : public AnalysisForm, public SetUpBy<OutputYearSetUp> {
    Q_OBJECT
public:
    void applySetUp(const OutputYearSetUp& s) override;
    explicit Tfrmoutput_ttl(QWidget* parent = nullptr);
    ~Tfrmoutput_ttl() override;
    Ui::Tfrmoutput_ttl* ui;
    Report* ppReport2;

    void BitBtn1Click() override;
    void ppHeaderBand1BeforePrint();
    void ppHeaderBand2BeforePrint();

private:
    void buildReport1();
    void buildReport2();
    int year1() const;
    int year2() const;
};

extern FormVar<Tfrmoutput_ttl> frmoutput_ttl;
