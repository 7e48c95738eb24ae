#pragma once
// How a size row of the transit ledger (tbl_lwo) is written back: its round
// quantities, totals, differences and flags in their order, an empty quantity
// or flag written as 0, keyed by the whole size-line identity and guarded by
// the row version upd_no. Dates, tqn and the columns other forms and the
// server keep are never written.
#include "platform/data/writedescription.h"

#include <QString>
#include <QStringList>

const WriteDescription& LwoWrite();
// The columns of tbl_lwo the row save leaves to others: the size, the round
// dates and notes, and what the sample, pack and ex-factory forms keep.
QStringList LwoNotSaved();

// The refusal of a save whose size row changed after it was loaded.
QString LwoChangedText();

// Round quantity fields of the stages, in round order.
namespace LwoRounds {
QStringList picked();    // tq1..tq20
QStringList transit1();  // ttq1..ttq20
QStringList transit2();  // pq1..pq20
QStringList transit3();  // fq1..fq20
QStringList packType();  // ip1..ip5
QStringList exFactory(); // eq1..eq15
QStringList invoiced();  // iq1..iq15
QStringList aql();       // aq1, aq2, aq3, aq01, aq02, aq03, aq001, aq002, aq003, aq10..aq20
// Every field whose change runs the cross-stage check: pqty and the rounds above.
QStringList checked();
} // namespace LwoRounds
