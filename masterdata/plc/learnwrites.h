#pragma once
// Write descriptions of the learning-curve tables and the default
// efficiencies, and the statements their forms send.
class WriteDescription;

namespace plc {

// Declared in the order of the update text each form sends.
const WriteDescription& lineCurveWrite();          // tbl_linelearn
const WriteDescription& plantCurveWrite();         // tblplant_learn
const WriteDescription& defaultEfficiencyWrite();  // tbl_merovan_defeff (updated only)

// The look-up and insert texts of the curve forms; the update as text.
const WriteDescription& lineCurveSave();
const WriteDescription& plantCurveSave();

} // namespace plc
