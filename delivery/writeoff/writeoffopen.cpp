/*
 * Opens the write-off form through the form registry: seq is taken from the current notice
 * beforehand, and the notice is bound before start runs with it.
 */
#include "delivery/writeoff/writeoffopen.h"

#include "delivery/writeoff/Tfrmkestowrite.h"
#include "platform/ui/forms.h"

bool OpenWriteOff(NoticeContext& notice, const QString& mode)
{
    const QString form = QStringLiteral("Tfrmkestowrite");
    if (!FormRegistry::built(form, QStringLiteral("Write off")))
        return false;
    const int seq = notice.currentNotice().seq;
    FormRegistry::open(form, [&notice, mode, seq](TForm& f) {
        if (auto* w = qobject_cast<Tfrmkestowrite*>(&f)) {
            w->bindNotice(notice);
            w->start(seq, mode);
        }
    });
    return true;
}
