/*
 * Describes the packing stage as a table, with 20 rounds kept in ledger fields starting "fq" and
 * "fdt", and leaves the behaviour to the shared stage dialog.
 */
#include "transit/stages/Tfrmtransit3.h"

FormVar<Tfrmtransit3> frmtransit3;

StageSpec Tfrmtransit3::stage()
{
    StageSpec s{"QN - Packed + T3", "Transit Date", 20, "fq", "fdt", "r24",
                {{"PSIZ", "Size"},
                 {"PQTY", "QN Qty", false, true, false, 1, 0},
                 {"TQTY", "Picked Qty", false, true, false, 1, 1},
                 {"TSQTY", "Sewn Qty", false, true, false, 2, 1},
                 {"TFQTY", "cPacked Qty", false, true, false, 3, 1},
                 {"PADIFF", "Flow Diff (cPacked - T3 Qty)"},
                 {"TFQTY", "Total Transit 3 Qty", false, true},
                 {nullptr, "Transit", true, true},
                 {"CMP3", "Complete", true}}};
    // Changes round 19 alone, which is then captioned "The ninteenth time".
    s.spelling = RoundSpelling::Packing;
    return s;
}

Tfrmtransit3::Tfrmtransit3(QWidget* parent) : StageDialog(stage(), parent) {}
