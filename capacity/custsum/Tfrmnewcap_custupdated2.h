#pragma once
// The customer sales order summary's second layout (group C, the factory-work
// start time): the run block splits each division into the projection's
// outstanding and the CWOs; the other data summary sets the run against its
// delivery and stock-in time and the projection.
#include "capacity/custsum/custsumlayout.h"

class Tfrmnewcap_custupdated2 : public CustSumLayout {
    Q_OBJECT
public:
    explicit Tfrmnewcap_custupdated2(QWidget* parent = nullptr);

private:
    void divisionBlock();              // ppGroupFooterBand5 and ppSummaryBand2
};

extern FormVar<Tfrmnewcap_custupdated2> frmnewcap_custupdated2;
