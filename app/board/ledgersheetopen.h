#pragma once
// The one opening of the QN ledger sheet (Tfrmzktd, by class name), shared by
// the planning board, the goal achievement index form and the report hub:
// the mode marker copied in, the seven twin columns bound to the mode's
// fields, the QN's live ledger rows loaded, the header bound to the caller's
// data source holding the QN, then shown (or not, for a print run).
#include "platform/ui/forms.h"

#include <QString>

class DataSource;

// mode "SPE": the 850 twins (the _sp columns), anything else the 915 columns.
// nullptr when the sheet is not built or not opened.
TForm* OpenQnLedgerSheet(const QString& mode, const QString& line, int seq, DataSource* header,
                         ShowAs show = ShowAs::Show);

// The daily operation report's ledger sheet of one QN: the sheet hidden (no
// owner when new), the QN's live ledger rows loaded, then its Preview.
// nullptr when not built.
TForm* PrintQnLedgerSheet(const QString& line, int seq);
