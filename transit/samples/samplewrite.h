#pragma once
// How a size line of the QN deductions (tbl_lwo_sample) is written back: its
// quantities, entries, user lists, destination and reasons, an empty quantity
// as 0 and an empty text as '', keyed by the size line's identity and guarded
// by the row version upd_no. The notices and dates of the entries are written
// QN-wide by the sample-entry dialog, never here.
#include "platform/data/writedescription.h"

#include <QString>
#include <QStringList>

const WriteDescription& LwoSampleWrite();
// The columns the row save leaves to others (server columns, notices, dates).
QStringList LwoSampleNotSaved();
// The refusal of a save whose size line changed after it was loaded.
QString LwoSampleChangedText();

// Width of the user-list columns: the sewn list is held to 30, the others to this.
inline constexpr int kSampleUserWidth = 100;
inline constexpr int kSewnUserWidth = 30;
