#pragma once
// How a ledger row (line_shjs) is written back when it is posted: the saved
// columns in their order, keyed by pline, seq and dseq and guarded by the row
// version upd_no. An empty number is written as 0, an empty text as '', an
// empty dt1 as null; sjrs1, sjrs2, sjrs, sjyc, pqty, aqty, diff, eff1 and eff2
// are written as they stand (null stays null). The GAI form's row also writes
// qnf, cfm1 and ppccfm. Remarks and generated columns are never written.
#include "platform/data/writedescription.h"

#include <QString>
#include <QStringList>

const WriteDescription& LedgerRowWrite();      // the QN ledger sheet
const WriteDescription& LedgerGaiRowWrite();   // the goal achievement index form
// The columns of line_shjs the row save leaves to the server and the remark forms.
QStringList LedgerRowNotSaved();

// The refusal of a save whose ledger row changed after it was loaded.
QString LedgerChangedText();
