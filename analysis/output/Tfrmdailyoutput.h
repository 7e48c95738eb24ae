#pragma once
// Daily Output by Line: per day of a range the NoT section hours of the sewing
// lines and their output per line weighted by those hours, closed by the same
// weighted average over the whole range.
#include "analysis/charts/analysisform.h"

namespace Ui { class Tfrmdailyoutput; }

class Tfrmdailyoutput : public AnalysisForm {
    Q_OBJECT
public:
    explicit Tfrmdailyoutput(QWidget* parent = nullptr);
    ~Tfrmdailyoutput() override;
    Ui::Tfrmdailyoutput* ui;

    void FormShow() override;
    void BitBtn1Click() override;
    void ppSummaryBand1BeforePrint();

private:
    void buildReport();
    // The dates and the factory and workshop filters, bound after them.
    QVariantList filterValues(QString& filter) const;
};

extern FormVar<Tfrmdailyoutput> frmdailyoutput;
