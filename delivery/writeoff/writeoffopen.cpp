#include "delivery/writeoff/writeoffopen.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/forms.h"

#include <QLabel>

bool OpenWriteOff(int seq, const QString& mode)
{
    const QString form = QStringLiteral("Tfrmkestowrite");
    if (!FormRegistry::built(form, QStringLiteral("Write off")))
        return false;
    FormRegistry::open(form, [mode, seq](TForm& f) {
        if (auto* l = f.findChild<QLabel*>(QStringLiteral("Label1")))
            l->setText(mode);
        if (auto* q = f.findChild<ClientDataSet*>(QStringLiteral("Query1")))
            q->OpenWith(QStringLiteral("select * from tbl_kesto_writeoff where seq=:x1"), {seq});
    });
    return true;
}
