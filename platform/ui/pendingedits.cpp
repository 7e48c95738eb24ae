/*
 * Finds, saves or drops what a user has begun in a form, on three levels: text in an open grid
 * editor, text in bound controls, and datasets with an open record or an unapplied change log.
 * Saving walks the levels in that order, since typed text has to reach its record before the
 * record is posted and the log applied. SettlePendingEdits runs the whole exchange form by form
 * and relies on the other functions here. Datasets and forms are held through QPointer wherever
 * handlers or a dialog may run in between.
 */
#include "platform/ui/pendingedits.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointer>

namespace {
// The open editor of a grid, with its text typed and not yet written.
QWidget* typedEditor(QAbstractItemView* view)
{
    // Item views parent their editors to the viewport, so direct children suffice. The line edit
    // may be the editor itself or sit inside it, and isModified leaves out an editor that was
    // opened but not typed into.
    for (QWidget* w : view->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (!edit)
            edit = w->findChild<QLineEdit*>();
        if (edit && edit->isModified())
            return w;
    }
    return nullptr;
}

QList<QAbstractItemView*> views(QWidget* form)
{
    return form->findChildren<QAbstractItemView*>();
}

bool pendingRecord(const ClientDataSet* ds)
{
    // A posted record leaves the dataset in Browse but its change stays in the log, so the state
    // alone would miss it.
    return ds->State() == DataSetState::Edit || ds->State() == DataSetState::Insert ||
           (ds->LogChanges && ds->ChangeCount() > 0);
}

// As the delegate ends an edit itself: its value written (or not), the editor closed.
void endEditor(QAbstractItemView* view, QWidget* editor, bool save)
{
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex());
    if (!delegate)
        return;
    // commitData has to come before closeEditor, because the view lets go of the editor on closing
    // and its text would be lost.
    if (save)
        emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, save ? QAbstractItemDelegate::NoHint : QAbstractItemDelegate::RevertModelCache);
}
}  // namespace

bool HasPendingEdits(QWidget* form)
{
    if (!form)
        return false;
    if (HasPendingControlEdits(form))
        return true;
    for (QAbstractItemView* v : views(form))
        if (typedEditor(v))
            return true;
    for (const ClientDataSet* ds : form->findChildren<ClientDataSet*>())
        if (pendingRecord(ds))
            return true;
    return false;
}

bool SavePendingEdits(QWidget* form)
{
    bool saved = true;
    for (QAbstractItemView* v : views(form))
        if (QWidget* e = typedEditor(v)) {
            // A value its column refuses is said and dropped.
            if (auto* g = qobject_cast<DataGrid*>(v); g && g->refuseTypedValue()) {
                saved = false;
                // Looked up again instead of using e, because the refusal may already have closed
                // that editor.
                if (QWidget* still = typedEditor(v))
                    endEditor(v, still, false);
                continue;
            }
            // The call stands left of && so that this editor is still committed after an earlier
            // one has failed.
            saved = guarded(form, [&] { endEditor(v, e, true); }) && saved;
        }
    CommitPendingControlEdits(form);
    if (HasPendingControlEdits(form)) {   // a text that does not convert: shown as typed, never kept
        saved = false;
        DropPendingControlEdits(form);
    }
    // The pointers are collected before anything is posted: a handler may delete a dataset, which
    // then reads as null in the list.
    for (const QPointer<ClientDataSet>& ds : [form] {
             QList<QPointer<ClientDataSet>> l;
             for (ClientDataSet* d : form->findChildren<ClientDataSet*>()) l << d;
             return l;
         }()) {
        if (!ds || !pendingRecord(ds))
            continue;
        // Posting comes first so that the open record is in the log when it is applied. A count
        // above 0 from ApplyUpdates becomes an exception, which makes guarded return false like a
        // failed post.
        const bool ok = guarded(form, [&] {
            ds->CheckBrowseMode();
            if (ds->LogChanges && ds->ChangeCount() > 0 && ds->ApplyUpdates(-1) > 0)
                throw DataError(QStringLiteral("Some changes could not be saved."));
        });
        if (!ok && ds) {
            saved = false;
            // The open record is cancelled before the log is, and a dataset the failure left in
            // Browse or closed has nothing to cancel.
            if (ds->State() != DataSetState::Browse && ds->State() != DataSetState::Inactive)
                ds->Cancel();
            if (ds->LogChanges)
                ds->CancelUpdates();
        }
    }
    return saved;
}

void DiscardPendingEdits(QWidget* form)
{
    // Editors are closed without a commit before the records are cancelled, so their text does not
    // reach a record.
    for (QAbstractItemView* v : views(form))
        if (QWidget* e = typedEditor(v))
            endEditor(v, e, false);
    DropPendingControlEdits(form);
    for (ClientDataSet* ds : form->findChildren<ClientDataSet*>()) {
        if (ds->State() == DataSetState::Edit || ds->State() == DataSetState::Insert)
            ds->Cancel();
        if (ds->LogChanges && ds->ChangeCount() > 0)
            ds->CancelUpdates();
    }
}

bool SettlePendingEdits(const QList<TForm*>& forms)
{
    QList<QPointer<TForm>> list;
    for (TForm* f : forms)
        list << f;
    for (const QPointer<TForm>& f : list) {
        if (!f || !HasPendingEdits(f))
            continue;
        // A value typed into a cell that its column refuses is said first; the form stays.
        for (DataGrid* g : f->findChildren<DataGrid*>())
            if (g->refuseTypedValue())
                return false;
        QString caption = f->Caption();
        caption.remove(QStringLiteral(" - Test"));
        const int answer = MessageDlg(QStringLiteral("Save the changes in \"%1\"?").arg(caption),
                                      MsgDlgType::Confirmation, mbSave | mbDiscard | mbCancel);
        if (answer == mrCancel)
            return false;
        // The form can be destroyed while the question is open, and again by the handlers a save
        // runs, so f is tested after both.
        if (!f)
            continue;
        if (answer == mrYes)
            SavePendingEdits(f);
        // Reached after Discard, and after a save that left something pending, so the form does
        // not go on with unsettled edits.
        if (f && HasPendingEdits(f))
            DiscardPendingEdits(f);
    }
    return true;
}
