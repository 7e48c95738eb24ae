#pragma once
// How a QN row (tblshedule) is written back: the columns of the board's
// write-back in their order, each with the value an empty cell writes, keyed
// by line and sequence and guarded by the row version upd_no.
#include "platform/data/writedescription.h"

#include <QString>
#include <QVariantMap>

const WriteDescription& TblsheduleWrite();

// tbl_schstatus: the stage marks of a QN, keyed by line and sequence. Each
// mark is a triple <p>sta<n> (text, empty as ''), <p>dt<n> (date, empty as
// null), <p>sect<n> (section, empty as 0); p is "" (AL), "pf", "b" or "e".
const WriteDescription& SchStatusWrite();
QStringList SchStatusMark(const QString& prefix, int n);

// The first column written back that must not be empty but is (empty: none).
QString QnEmptyRequiredColumn(const QVariantMap& row);

// The refusal of a write-back whose row changed after it was loaded.
QString QnChangedText();
// The refusal of a write-back with an empty column that has no substitute.
QString QnEmptyColumnText(const QString& column);
