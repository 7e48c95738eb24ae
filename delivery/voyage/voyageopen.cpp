#include "delivery/voyage/voyageopen.h"

#include "delivery/voyage/Tfrmvoyage.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"

#include <QLabel>
#include <QPushButton>

namespace {

const char* const kManifestForm = "Tfrmvoyage";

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

} // namespace

bool ManifestFormBuilt()
{
    return FormRegistry::built(QString::fromLatin1(kManifestForm), QStringLiteral("Manifest Instruction"));
}

// The controls by mode; a control a mode leaves alone keeps the state of the
// previous opening.
bool OpenManifest(int seq, ManifestMode mode, bool custQtyEditable)
{
    if (!ManifestFormBuilt())
        return false;
    return OpenRegistered<Tfrmvoyage>(QString::fromLatin1(kManifestForm), std::nullopt, [&](Tfrmvoyage& f) {
        f.openManifest(seq, 1);
        const bool edit = mode == ManifestMode::Edit, confirm = mode == ManifestMode::Confirm;
        f.DBText1->setEnabled(edit || confirm);
        f.DBText2->setEnabled(edit);
        editable(f.DBDTEdit1, edit);
        editable(f.DBDTEdit2, edit || confirm);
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
