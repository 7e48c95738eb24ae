#pragma once
// Talvex data for Danvira: the T2 output of a factory's work orders per
// colour and line in a date range (sp_getdate4danvira), exported to a
// workbook.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui {
class TfrmDanviraData;
}

class TfrmDanviraData : public TForm {
    Q_OBJECT
public:
    explicit TfrmDanviraData(QWidget* parent = nullptr);
    ~TfrmDanviraData() override;
    Ui::TfrmDanviraData* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;

public slots:
    void BitBtn2Click();    // OK
    void BitBtn13Click();   // Export

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<TfrmDanviraData> frmDanviraData;
