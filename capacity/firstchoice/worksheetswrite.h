#pragma once
// The writes of the option worksheets. Every value is bound.
class WriteDescription;

namespace worksheets {
const WriteDescription& LineRowWrite();      // tbl_cap_ftyelements_wk_dtl, keyed by dseq
const WriteDescription& FactoryRowWrite();   // tbl_cap_ftyelements_wk_dtl1: the week's hours, days, CU %
const WriteDescription& SheetRowWrite();     // tbl_cap_ftyelements_worksheet_new: the 15 figures
const WriteDescription& SubRowWrite();       // tbl_cap_ftyelements_wk_sub: the weeks and the total
void RegisterWrites();
} // namespace worksheets
