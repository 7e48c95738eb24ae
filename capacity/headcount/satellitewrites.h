#pragma once
// How the head-count satellites write their tables, each from one description.
class WriteDescription;

const WriteDescription& recruitWrite();     // tbl_cap_wf_recruit
const WriteDescription& plusOnDutyWrite();  // tbl_cap_wf_detail
const WriteDescription& spwfImportWrite();  // tbl_cap_spwf01 (the import's insert)
const WriteDescription& spwfTotalWrite();   // tbl_cap_spwf1 (sect, eff)
