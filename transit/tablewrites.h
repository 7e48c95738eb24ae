#pragma once
// The write descriptions of the tables transit's named texts write (one per
// table), and its work tables; registered by registerTransitForms. The texts
// keep their statements; the descriptions declare the columns for the round
// trip and for the forms that move onto them.
class WriteDescription;

const WriteDescription& QnMarksWrite();      // tbl_lwo_dt: a QN's confirmation mark and stage notes
const WriteDescription& GlossaryWrite();     // tbl_glossary: a glossary entry
const WriteDescription& AqlFlowWrite();      // tbl_aqlflow_cust: a project's AQL flow

void registerTransitTableWrites();
