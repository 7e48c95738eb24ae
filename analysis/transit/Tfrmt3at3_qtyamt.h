#pragma once
// Report of Outstanding T3/aT3 Quantity and Amount: per customer of a
// factory the quantities still to pack of the open QNs due by the end of a
// month, by T3 and by advanced T3 date, with their standard hours
// (sp_t3at3_outstanding under a run stamp), previewed as a list.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;
namespace Ui {
class Tfrmt3at3_qtyamt;
}

class Tfrmt3at3_qtyamt : public TForm {
    Q_OBJECT
public:
    explicit Tfrmt3at3_qtyamt(QWidget* parent = nullptr);
    ~Tfrmt3at3_qtyamt() override;
    Ui::Tfrmt3at3_qtyamt* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;
    DataPipeline* ppDBPipeline1;
    Report* ppReport1;

public slots:
    void BitBtn1Click();   // Preview

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildReport();
};

extern FormVar<Tfrmt3at3_qtyamt> frmt3at3_qtyamt;
