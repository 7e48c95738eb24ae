#pragma once
// The write descriptions of the shipping advice's tables, one per table; each
// form writes its part of one (only()).
class WriteDescription;

// tbl_kesto_shpadvice1, an advice header (tplant, shpno): every column.
//   made by the manifest selection (AdviceNewHeaderWrite), its notes saved and
//   signed by the advice (AdviceNotesWrite, AdviceSignWrite), its dates and
//   transit category by the enquiry (AdviceDatesWrite).
const WriteDescription& AdviceHeaderWrite();
const WriteDescription& AdviceNewHeaderWrite();
const WriteDescription& AdviceNotesWrite();
const WriteDescription& AdviceSignWrite();
const WriteDescription& AdviceDatesWrite();

// tbl_kesto_shpadvice2, an advice line (tplant, shpno, sseq, found together
// with its source seq, seq1, dseq): the figures the advice form edits. The lines are made by sp_kesto_genshpadvice; the
// contract, customs and rate columns are set by statements over the whole
// advice (shpadvice_sql, customs_sql).
const WriteDescription& AdviceLineWrite();

// tbl_kesto_exit, a goods exit pass (ex_no): every column. Issued with its
// date and advices (ExitPassNewWrite), filled in by the pass form
// (ExitPassWrite; the signing date only when one is given: see ExitPassWrite).
const WriteDescription& ExitPassRowWrite();
const WriteDescription& ExitPassNewWrite();
// The pass form's columns; without a signing date the stored one is kept.
const WriteDescription& ExitPassWrite(bool withSigningDate);
