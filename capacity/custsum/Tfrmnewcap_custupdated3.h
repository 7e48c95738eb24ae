#pragma once
// The customer sales order summary's third layout (the "Total" options of
// groups A and B): each plant block splits the divisions into the
// projection's outstanding and the CWOs; the other-time-base summary closes it.
#include "capacity/custsum/custsumlayout.h"

class Tfrmnewcap_custupdated3 : public CustSumLayout {
    Q_OBJECT
public:
    explicit Tfrmnewcap_custupdated3(QWidget* parent = nullptr);

private:
    void plantBlock();                 // ppGroupFooterBand3BeforePrint
    void otherData();                  // ppSummaryBand2BeforePrint
    bool groupA() const;
    bool value() const;
};

extern FormVar<Tfrmnewcap_custupdated3> frmnewcap_custupdated3;
