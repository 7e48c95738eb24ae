#pragma once
// The size-level transit flow summaries of a WO (ppReport1) and of its CWOs
// (ppReport2): a report holder, never shown. The transit flow summary loads
// Query3 with the run's rows by RWO, QN and size, sets ttlwo and prints; the
// stage ticks of each RWO and size are read once per print.
#include "platform/ui/forms.h"
#include "transit/flows/trsummarykit.h"

#include <QMap>

class ClientDataSet;
class Report;
class ReportLabel;

class Tfrmtrsummary2 : public TForm {
public:
    explicit Tfrmtrsummary2(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;   // the ticks
    ClientDataSet* Query2 = nullptr;   // the total the caller sets
    ClientDataSet* Query3 = nullptr;   // the rows
    Report* ppReport1 = nullptr;       // "WO Transit Flow Summary  -  SKU"
    Report* ppReport2 = nullptr;       // "CWO Transit Flow Summary  -  SKU"
    ReportLabel* ttlwo = nullptr;

private:
    void readTicks();                  // once per print
    void tickRow(trsummary::Ticks& t); // ppDetailBand1BeforePrint / ppDetailBand3BeforePrint
    trsummary::Ticks woTicks_, cwoTicks_;
    QMap<QString, QMap<QString, bool>> ticks_;   // "rwo\tpsiz" -> flag -> ticked
};

extern FormVar<Tfrmtrsummary2> frmtrsummary2;
