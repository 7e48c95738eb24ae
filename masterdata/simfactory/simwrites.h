#pragma once
// Write descriptions of the simulated factory's tables (keyed by the run
// stamp, so every statement is bound; null stays null).
class WriteDescription;

namespace simfactory {

const WriteDescription& candidateLineWrite();   // tblline_tmp: tm, pline
const WriteDescription& simLineWrite();         // tbl_simline: tm, pline, yr1, wk1

} // namespace simfactory
