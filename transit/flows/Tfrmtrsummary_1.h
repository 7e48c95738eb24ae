#pragma once
// The WO supplement sheet of the transit flow summary ("Supplement sheet of
// transit qty diff"): a report holder, never shown. Each stage column prints
// the stage less the one before it; the stage ticks are those of the whole run.
#include "platform/ui/forms.h"
#include "transit/flows/trsummarykit.h"

class ClientDataSet;
class Report;
class ReportLabel;

class Tfrmtrsummary_1 : public TForm {
public:
    explicit Tfrmtrsummary_1(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;   // the ticks
    ClientDataSet* Query2 = nullptr;   // the totals the caller sets
    ClientDataSet* Query3 = nullptr;   // the rows
    Report* ppReport1 = nullptr;
    ReportLabel* ttlwo = nullptr;
    ReportLabel* ttlloss = nullptr;
    QString loss;                      // the WO's invoiced less its quantity, shown once invoicing is complete

private:
    void prepare();                    // once per print
    trsummary::Ticks ticks_;
};

extern FormVar<Tfrmtrsummary_1> frmtrsummary_1;
