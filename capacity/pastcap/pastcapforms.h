#pragma once
// Registration of the past-performance forms and the one write description of
// the reference periods.
class WriteDescription;

// Registers Tfrmnewcap_ref1 and Tfrmnewcap_pastperf and the write of tbl_cap_date.
void registerPastCapForms();

// tbl_cap_date: a plant's reference period, keyed plant, start and months.
const WriteDescription& ReferencePeriodWrite();
