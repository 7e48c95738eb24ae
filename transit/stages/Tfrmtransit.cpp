/*
 * Only supplies the spec: StageDialog does the rest, stepping through ttq1 to ttq20 and ttd1 to
 * ttd20. CMP stays hidden, CMP1 can be ticked.
 */
#include "transit/stages/Tfrmtransit.h"

FormVar<Tfrmtransit> frmtransit;

StageSpec Tfrmtransit::stage()
{
    return {"QN - Transit 1", "Transit Date", 20, "ttq", "ttd", "r22",
            {{"PSIZ", "Size"},
             {"TTQTY", "Total Transit 1 Qty", false, true},
             {nullptr, "Transit 1 Qty", true, true},
             {"CMP", "Complete", false, false, true},
             {"CMP1", "Complete", true}}};
}

Tfrmtransit::Tfrmtransit(QWidget* parent) : StageDialog(stage(), parent) {}
