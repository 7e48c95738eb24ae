#include "delivery/kesto/kestoopen.h"

#include "delivery/kesto/Tfrmkesto.h"
#include "platform/ui/datagrid.h"
#include "ui_Tfrmkesto.h"

TForm* OpenDeliveryNotices(NoticeEntry entry)
{
    const QString id = QStringLiteral("Tfrmkesto");
    if (TForm* cur = FormRegistry::current(id)) {
        const QString cap = cur->Caption();
        const bool daduz = cap.contains(QLatin1String("DADUZ")), rera = cap.contains(QLatin1String("RERA"));
        const bool other = entry == NoticeEntry::General ? (daduz || rera) : entry == NoticeEntry::Daduz ? !daduz : !rera;
        if (other) cur->Close();
    }
    return OpenRegistered<Tfrmkesto>(id, [entry](Tfrmkesto& f) {
        f.setCaption(entry == NoticeEntry::General ? QStringLiteral("Merovan - Kesto 出貨通知單")
                     : entry == NoticeEntry::Daduz ? QStringLiteral("Merovan - Kesto for DADUZ")
                                                   : QStringLiteral("Merovan - Kesto for RERA"));
        DataGrid* g = f.ui->DBGridEh2;
        if (g->columnCount() > 11) g->column(11).setVisible(entry == NoticeEntry::General);
    });
}
