#pragma once
// The write descriptions of the tables master data's named texts write (one
// per table); registered by registerMasterdataForms. The texts keep their
// statements; the descriptions declare the columns for the round trip and
// for the forms that move onto them.
class WriteDescription;

const WriteDescription& LineLogWrite();     // tblline_log: a line's activation and its planned/actual periods
const WriteDescription& WorkerLoanWrite();  // tblswfid_loan: a worker lent to another line

void registerMasterdataTableWrites();
