#pragma once
// The write descriptions of the notice tables that several delivery forms
// write: one description per table, each form writing its part (only()).
class WriteDescription;

// tbl_kesto_pack, a packing line (seq, seq1, dseq): the vendor booking's and
// the logistics cost's columns (PackBookingWrite) and the inspection
// booking's (PackInspectionWrite).
const WriteDescription& KestoPackWrite();
const WriteDescription& PackBookingWrite();
const WriteDescription& PackInspectionWrite();

// tbl_kesto_writeoff, a size row of a notice's write-off (seq, j_no, j2_job,
// rwo, acol, did): the write-off form's quantities (WriteoffQtyWrite) and the
// dead-stock form's garment defect (GmtDefectWrite).
const WriteDescription& KestoWriteoffWrite();
const WriteDescription& WriteoffQtyWrite();
const WriteDescription& GmtDefectWrite();
