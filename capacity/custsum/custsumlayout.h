#pragma once
// The layout forms of the customer sales order summary (second and third):
// never shown; the summary form sets their options and data and prints
// their report. Their common part: the datasets and the shared report.
#include "platform/ui/forms.h"

#include <memory>

class ClientDataSet;
class CustSumReport;

class CustSumLayout : public TForm {
    Q_OBJECT
public:
    // tmGroup: the plant list closes with a run block (ppGroupFooterBand5).
    CustSumLayout(QWidget* parent, const char* name, bool tmGroup);
    ~CustSumLayout() override;

    ClientDataSet* Query1 = nullptr;   // single-value lookups
    ClientDataSet* Query2 = nullptr;   // main rows, opened by the caller
    ClientDataSet* Query3 = nullptr;   // plant rows, opened by the caller
    ClientDataSet* Query5 = nullptr;   // multi-row lookups
    std::unique_ptr<CustSumReport> rpt;   // ppReport1; its options hold the caller's

protected:
    void FormClose(CloseAction& action) override;
};
