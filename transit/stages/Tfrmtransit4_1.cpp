/*
 * Describes the invoiced stage as a table, with its rounds kept in ledger fields starting "iq" and
 * "idt", and adds no behaviour to the shared stage dialog.
 */
#include "transit/stages/Tfrmtransit4_1.h"

FormVar<Tfrmtransit4_1> frmtransit4_1;

StageSpec Tfrmtransit4_1::stage()
{
    // The entry without a field name is the round column, just right of its total.
    return {"QN - Invoiced", "Invoiced Date", 15, "iq", "idt", "r23",
            {{"PSIZ", "Size"},
             {"PQTY", "QN Qty", false, true, false, 1, 0},
             {"TQTY", "Picked Qty", false, true, false, 1, 1},
             {"TFQTY", "T3 Qty", false, true, false, 3, 1},
             {"TEQTY", "Ex-fty Qty", false, true, false, 4, 0},
             {"IDIFF", "Flow Diff (Ex-fty - Total Invoiced)"},
             {"TIQTY", "Total Invoiced Qty", false, true},
             {nullptr, "Invoiced Qty", true, true},
             {"CMPI", "Complete", true}}};
}

Tfrmtransit4_1::Tfrmtransit4_1(QWidget* parent) : StageDialog(stage(), parent) {}
