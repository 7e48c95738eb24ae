#pragma once
// The enquiry's two small tools: the shipment-date export of the advices of an
// ex-fty range, and the FOB unit-price percentage of each customer (kept in
// the maker database).
#include "platform/ui/forms.h"

class AdoQuery;
class ClientDataSet;
class DataGrid;
class DataSource;
class DateEdit;

class TfrmShp_Export : public TForm {
    Q_OBJECT
public:
    explicit TfrmShp_Export(QWidget* parent = nullptr);

    DateEdit* DateEdit1 = nullptr;   // From
    DateEdit* DateEdit2 = nullptr;   // to
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    void BitBtn1Click();   // 導出

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

class Tfrmexport_percent : public TForm {
    Q_OBJECT
public:
    explicit Tfrmexport_percent(QWidget* parent = nullptr);

    AdoQuery* ADOQuery1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;

    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<TfrmShp_Export> frmShp_Export;
extern FormVar<Tfrmexport_percent> frmexport_percent;

// The export percentage, owned by no form, maximised; the shipment export,
// owned by no form, shown.
TForm* OpenExportPercentage();
TForm* OpenShipmentExport();
