#pragma once
// Edits a user has begun in a form and not saved yet: text typed into a bound
// control or a grid's open editor, a record in Edit or Insert, posted changes of
// a change log not yet applied. Sign-off and closing the main window settle them
// (save, discard or stay) before any form closes.
#include <QList>

class QWidget;
class TForm;

bool HasPendingEdits(QWidget* form);
// Saves them as the form's own Save does: the typed text into its record, the
// record posted (the form's post handlers write it), a change log applied.
// What cannot be saved shows why and is discarded: false then.
bool SavePendingEdits(QWidget* form);
// Drops them: typed text, the record's edit or insert, the change log.
void DiscardPendingEdits(QWidget* form);

// Asks for each form with pending edits "Save the changes in <caption>?" (Save,
// Discard, Cancel) and does what was answered. False when Cancel was answered:
// that form and those after it keep their edits.
bool SettlePendingEdits(const QList<TForm*>& forms);

// Bound controls inside form holding typed text (dbcontrols.cpp).
bool HasPendingControlEdits(const QWidget* form);
void CommitPendingControlEdits(QWidget* form);
void DropPendingControlEdits(QWidget* form);
