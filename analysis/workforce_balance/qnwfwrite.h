#pragma once
// How a dashboard row of tbl_qnwf is written back: every column, keyed by
// pline, seq and dseq and guarded by the row version upd_no; an empty figure
// is written as 0, except eff1, eff2, dbxl and ulb, written as they stand.
#include "platform/data/writedescription.h"

#include <QString>

const WriteDescription& QnwfRowWrite();

// The refusal of a save whose row changed after it was loaded.
QString QnwfChangedText();
