#pragma once
// Productivity Efficiency Analysis: a factory or workshop and a period (dates,
// line-calendar weeks or months); the productivity efficiency of its workshops
// or lines charted period by period against 82.45 % and printed with a table
// on the report-only form Tfrmpechart1.
#include "achievement/lineeff/periodresolver.h"
#include "platform/ui/forms.h"

class ClientDataSet;
namespace Ui { class Tfrmpechart; }

class Tfrmpechart : public TForm {
    Q_OBJECT
public:
    explicit Tfrmpechart(QWidget* parent = nullptr);
    ~Tfrmpechart() override;
    Ui::Tfrmpechart* ui;

    ClientDataSet* Query2;     // the procedure, lists and the period

    void BitBtn2Click();       // Analysis Chart
    PeriodInput periodInput() const;

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    PeriodControls period_;
};

extern FormVar<Tfrmpechart> frmpechart;
