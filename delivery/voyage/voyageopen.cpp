/*
 * Decides how the manifest form may be opened for the notice on show and sets its controls to
 * match. openFor picks the mode from the opening asked for, the user's rights and the notice's
 * status text, and OpenManifest then loads manifest 1 and applies that mode. Any status write or
 * creation of the manifest comes before the form opens, so the form loads data that is already up
 * to date.
 */
#include "delivery/voyage/voyageopen.h"

#include "app/rights/rights.h"
#include "delivery/voyage/Tfrmvoyage.h"
#include "delivery/voyage/voyage_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QLabel>
#include <QPushButton>

namespace {

const char* const kManifestForm = "Tfrmvoyage";

enum class ManifestMode { Edit, View, Confirm };

// Sets the control's own ReadOnly member and the widget's setReadOnly together, so the two flags
// cannot disagree.
void editable(DBEdit* e, bool on)
{
    e->ReadOnly = !on;
    e->setReadOnly(!on);
}

void editable(DBDateEdit* e, bool on)
{
    e->ReadOnly = !on;
    e->setReadOnly(!on);
}

bool ManifestFormBuilt()
{
    return FormRegistry::built(QString::fromLatin1(kManifestForm), QStringLiteral("Manifest Instruction"));
}

// The controls by mode; a control a mode leaves alone keeps the state of the
// previous opening.
bool OpenManifest(NoticeContext& notice, int seq, ManifestMode mode, bool custQtyEditable)
{
    if (!ManifestFormBuilt())
        return false;
    return OpenRegistered<Tfrmvoyage>(QString::fromLatin1(kManifestForm), std::nullopt, [&](Tfrmvoyage& f) {
        f.bindNotice(notice);
        f.openManifest(seq, 1);
        const bool edit = mode == ManifestMode::Edit, confirm = mode == ManifestMode::Confirm;
        f.DBText1->setEnabled(edit || confirm);
        f.DBText2->setEnabled(edit);
        editable(f.DBDTEdit1, edit);
        editable(f.DBDTEdit2, edit || confirm);
        // Confirm mode does not touch DBDTEdit3, nor DBEditEh1 below, so custQtyEditable has no
        // effect in that mode.
        if (!confirm)
            editable(f.DBDTEdit3, edit);
        if (confirm)
            f.DBTimeEdit1->setEnabled(false);
        f.DBTimeEdit2->setEnabled(edit || confirm);
        f.findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->setEnabled(edit);
        f.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->setEnabled(confirm);
        if (!confirm)
            editable(f.DBEditEh1, custQtyEditable);
        f.Label9->setText(edit ? QStringLiteral("Edit") : confirm ? QStringLiteral("Confirm") : QStringLiteral("View"));
        if (confirm)
            f.setCaption(QStringLiteral("Manifest Confirmation"));
    }) != nullptr;
}

} // namespace

namespace manifest {

bool openFor(ManifestOpening mode, NoticeContext& notice)
{
    if (mode == ManifestOpening::Confirmation && !HasRight(QStringLiteral("r58"))) {
        ShowMessage(QStringLiteral("You have no right!"));
        return false;
    }
    const int seq = notice.currentNotice().seq;
    if (seq == 0)
        return false;
    if (mode == ManifestOpening::Confirmation) {
        const QString st = notice.loadedStatus();
        // This compares text, not numbers: "2" passes, while "10" sorts below it and "20" or "3"
        // above the range. The status is written only after OK, and the form opens only if that
        // write succeeds.
        if (QString::compare(st, QStringLiteral("2")) >= 0 && QString::compare(st, QStringLiteral("20")) < 0 &&
            Confirm(QStringLiteral("Want to confirm manifest?"), mbOKCancel) && notice.writeNoticeStatus(st, QStringLiteral("20")))
            return OpenManifest(notice, seq, ManifestMode::Confirm, true);
        return false;
    }
    const bool r54 = HasRight(QStringLiteral("r54")), r58 = HasRight(QStringLiteral("r58"));
    const QString st = notice.loadedStatus();
    // Also a text comparison: an empty status, "1", "10" and "2" pass, while "20" and "3" fall
    // through to the view.
    if (r54 && QString::compare(st, QStringLiteral("2")) <= 0) {
        // The form is checked before firstVoyage runs, so no manifest is made that could not be
        // shown.
        if (!Confirm(QStringLiteral("Want to do manifest?"), mbOKCancel) || !ManifestFormBuilt())
            return false;
        ClientDataSet p;
        p.ExecuteWith(voyage_sql::sql("firstVoyage"), {seq});
        notice.reloadNotice();   // the notice is at stage 2 now
        return OpenManifest(notice, seq, ManifestMode::Edit, r58);
    }
    // Reached without r54 or at a later status; r58 still leaves DBEditEh1 editable in this view.
    return OpenManifest(notice, seq, ManifestMode::View, r58);
}

} // namespace manifest
