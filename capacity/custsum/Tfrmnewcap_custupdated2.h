#pragma once
// The customer sales order summary's second layout (group C, the factory-work
// start time): never shown; the summary form sets its options and data
// and prints its report, whose run block splits each division into the
// projection's outstanding and the CWOs, with the other-time-base summary.
#include "platform/ui/forms.h"

#include <memory>

class ClientDataSet;
class CustSumReport;

class Tfrmnewcap_custupdated2 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_custupdated2(QWidget* parent = nullptr);
    ~Tfrmnewcap_custupdated2() override;

    ClientDataSet* Query1 = nullptr;   // single-value lookups
    ClientDataSet* Query2 = nullptr;   // main rows, opened by the caller
    ClientDataSet* Query3 = nullptr;   // plant rows, opened by the caller
    ClientDataSet* Query5 = nullptr;   // multi-row lookups
    std::unique_ptr<CustSumReport> rpt;   // ppReport1; its options hold the caller's

protected:
    void FormClose(CloseAction& action) override;

private:
    void divisionBlock();              // ppGroupFooterBand5 and ppSummaryBand2
};

extern FormVar<Tfrmnewcap_custupdated2> frmnewcap_custupdated2;
