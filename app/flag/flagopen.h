#pragma once
// The one opening of the flag explanation (Tfrmflag, by class name), shared by
// the planning board, the RWO forms, the GAI form and the QN ledger sheet:
// the flag number in Label1, the caption (marked in test mode), the flag's
// list in Query1; shown with editing by a right, or printed without showing.
// Until the form registers, each opener says it is not built yet.
#include <QString>

#include <utility>
#include <vector>

class TForm;

// Shows flag `fseq`, editable when the user holds `editRight` (empty: read-only).
// nullptr when not built or not opened.
TForm* OpenFlagExplanation(int fseq, const QString& caption, const QString& editRight);

// Prints one sheet per (flag, caption) through the form's Preview, in order,
// never showing it; flag 16's list is the one of `customerCode`. Shared: a
// form made for the run is released after its last sheet; an open one is
// re-used and stays open. OwnForm: every sheet runs on a form of its own; an
// open one prints the first sheet and is let go (it stays open, the next
// opening makes a new form); a form made for a sheet is released after it.
// False when not built.
enum class FlagSheetForms { Shared, OwnForm };
bool PrintFlagSheets(const std::vector<std::pair<int, QString>>& sheets, const QString& customerCode = QString(),
                     FlagSheetForms forms = FlagSheetForms::Shared);
