#pragma once
// The customer sales order summary's third layout (the "Total" options of
// groups A and B): never shown; the summary form sets its options and data
// and prints its report, whose plant blocks split each division into the
// projection's outstanding and the CWOs, with the other-time-base summary.
#include "platform/ui/forms.h"

#include <memory>

class ClientDataSet;
class CustSumReport;

class Tfrmnewcap_custupdated3 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_custupdated3(QWidget* parent = nullptr);
    ~Tfrmnewcap_custupdated3() override;

    ClientDataSet* Query1 = nullptr;   // single-value lookups
    ClientDataSet* Query2 = nullptr;   // main rows, opened by the caller
    ClientDataSet* Query3 = nullptr;   // plant rows, opened by the caller
    ClientDataSet* Query5 = nullptr;   // multi-row lookups
    std::unique_ptr<CustSumReport> rpt;   // ppReport1; its options hold the caller's

protected:
    void FormClose(CloseAction& action) override;

private:
    void plantBlock();                 // ppGroupFooterBand3BeforePrint
    void otherData();                  // ppSummaryBand2BeforePrint
    bool groupA() const;
    bool value() const;
};

extern FormVar<Tfrmnewcap_custupdated3> frmnewcap_custupdated3;
