#include "delivery/voyage/voyageopen.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/forms.h"

#include <QLabel>
#include <QWidget>

namespace {

const char* const kManifestForm = "Tfrmvoyage";

void reopen(TForm& f, const char* name, const QString& sql, int seq)
{
    if (auto* ds = f.findChild<ClientDataSet*>(QString::fromLatin1(name)))
        ds->OpenWith(sql, {seq});
}

void enable(TForm& f, const char* name, bool on)
{
    if (auto* w = f.findChild<QWidget*>(QString::fromLatin1(name)))
        w->setEnabled(on);
}

} // namespace

bool ManifestFormBuilt()
{
    return FormRegistry::built(QString::fromLatin1(kManifestForm), QStringLiteral("Manifest Instruction"));
}

bool OpenManifest(int seq, ManifestMode mode, bool custQtyEditable)
{
    if (!ManifestFormBuilt())
        return false;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    return FormRegistry::open(QString::fromLatin1(kManifestForm), o, [&](TForm& f) {
        reopen(f, "Query1", QStringLiteral("select * from tbl_kesto_voyage_m where seq=:x1 and seq1=1"), seq);
        reopen(f, "Query2",
               QStringLiteral("select * from tbl_kesto_voyage_rwo where seq=:x1 and seq1=1 order by seq,seq1,dseq"), seq);
        reopen(f, "Query4", QStringLiteral("select * from tbl_kesto_rwo where seq=:x1 order by seq,dseq"), seq);
        const bool edit = mode == ManifestMode::Edit, confirm = mode == ManifestMode::Confirm;
        enable(f, "DBText1", edit || confirm);
        enable(f, "DBText2", edit);
        enable(f, "DBDTEdit1", edit);
        enable(f, "DBDTEdit2", edit || confirm);
        if (mode != ManifestMode::Confirm)
            enable(f, "DBDTEdit3", edit);
        if (confirm)
            enable(f, "DBTimeEdit1", false);
        enable(f, "DBTimeEdit2", edit || confirm);
        enable(f, "SpeedButton2", edit);
        enable(f, "BitBtn2", confirm);
        enable(f, "DBEditEh1", custQtyEditable);
        if (auto* l = f.findChild<QLabel*>(QStringLiteral("Label9")))
            l->setText(edit ? QStringLiteral("Edit") : confirm ? QStringLiteral("Confirm") : QStringLiteral("View"));
        if (confirm)
            f.setCaption(QStringLiteral("Manifest Confirmation"));
    }) != nullptr;
}
