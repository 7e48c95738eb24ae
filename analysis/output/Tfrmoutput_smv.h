#pragma once
// Output Vs SMV: for one year the section hours and output of the plants SL
// and KB, normal and chase-back, with the SMV per piece and each plant's
// share of the output.
#include "app/analysis/analysissetups.h"
#include "analysis/charts/analysisform.h"

namespace Ui { class Tfrmoutput_smv; }

class Tfrmoutput_smv : public AnalysisForm, public SetUpBy<OutputYearSetUp> {
    Q_OBJECT
public:
    void applySetUp(const OutputYearSetUp& s) override;
    explicit Tfrmoutput_smv(QWidget* parent = nullptr);
    ~Tfrmoutput_smv() override;
    Ui::Tfrmoutput_smv* ui;

    void BitBtn1Click() override;

private:
    void buildReport();
    // The block of plant P (0 SL, 1 KB); its output.
    double fillPlant(const QString& plant, int block);
};

extern FormVar<Tfrmoutput_smv> frmoutput_smv;
