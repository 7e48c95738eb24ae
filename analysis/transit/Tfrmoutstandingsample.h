#pragma once
// Outstanding Sample Qty without Kesto: the sample quantities taken out of QN
// size lines that no delivery notice carries yet (sp_lwo_sample, a new run at
// each showing), listed by date and exported to a workbook. Stays on top.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui {
class Tfrmoutstandingsample;
}

class Tfrmoutstandingsample : public TForm {
    Q_OBJECT
public:
    explicit Tfrmoutstandingsample(QWidget* parent = nullptr);
    ~Tfrmoutstandingsample() override;
    Ui::Tfrmoutstandingsample* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;

public slots:
    void BitBtn1Click();   // Export to Excel

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmoutstandingsample> frmoutstandingsample;
