#include "delivery/writeoff/writeoffopen.h"

#include "delivery/writeoff/Tfrmkestowrite.h"
#include "platform/ui/forms.h"

bool OpenWriteOff(int seq, const QString& mode)
{
    const QString form = QStringLiteral("Tfrmkestowrite");
    if (!FormRegistry::built(form, QStringLiteral("Write off")))
        return false;
    FormRegistry::open(form, [mode, seq](TForm& f) {
        if (auto* w = qobject_cast<Tfrmkestowrite*>(&f))
            w->start(seq, mode);
    });
    return true;
}
