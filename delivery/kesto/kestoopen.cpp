/*
 * Opens the delivery-notice form and the destination list by registry id. The entry a notice form
 * was opened for can be told here only from its caption, so the caption written on opening is what
 * the next call tests.
 */
#include "delivery/kesto/kestoopen.h"

#include "delivery/kesto/Tfrmkesto.h"
#include "delivery/kesto/kesto_sql.h"
#include "platform/data/adoconnection.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/datagrid.h"
#include "ui_Tfrmkesto.h"

TForm* OpenDeliveryNotices(NoticeEntry entry)
{
    const QString id = QStringLiteral("Tfrmkesto");
    if (TForm* cur = FormRegistry::current(id)) {
        const QString cap = cur->Caption();
        const bool daduz = cap.contains(QLatin1String("DADUZ")), rera = cap.contains(QLatin1String("RERA"));
        // A form captioned for RERA does not contain "DADUZ", so a Daduz request closes it first.
        // A General request closes a form that has either name.
        const bool other = entry == NoticeEntry::General ? (daduz || rera) : entry == NoticeEntry::Daduz ? !daduz : !rera;
        if (other) cur->Close();
    }
    return OpenRegistered<Tfrmkesto>(id, [entry](Tfrmkesto& f) {
        f.setCaption(entry == NoticeEntry::General ? QStringLiteral("Merovan - Kesto 出貨通知單")
                     : entry == NoticeEntry::Daduz ? QStringLiteral("Merovan - Kesto for DADUZ")
                                                   : QStringLiteral("Merovan - Kesto for RERA"));
        DataGrid* g = f.ui->DBGridEh2;
        // The count must exceed 11 before index 11 may be used.
        if (g->columnCount() > 11) g->column(11).setVisible(entry == NoticeEntry::General);
    });
}

TForm* OpenDestinationCountryList(bool canEdit)
{
    const QString id = QStringLiteral("Tfrmkesto_dest");
    if (!AwaitedForms::built(id)) return nullptr;
    OpenOptions o;
    o.owner = FormOwner::Application;
    o.show = ShowAs::Maximized;
    return FormRegistry::open(id, o, [canEdit](TForm& f) {
        auto& ds = Member<AdoQuery>(f, QStringLiteral("ADODataSet1"));
        // The set is closed before its SQL text is replaced, and opening it then reads the list
        // anew.
        ds.Close();
        ds.SQL.setText(kesto_sql::sql("destinations"));
        ds.Open();
        Member<DataGrid>(f, QStringLiteral("DBGridEh1")).setReadOnly(!canEdit);
        for (const char* b : {"BitBtn1", "BitBtn2", "BitBtn3"})
            Member<QWidget>(f, QString::fromLatin1(b)).setEnabled(canEdit);
    });
}

TForm* OpenDeliveryNoticesAsOpen() { return OpenRegistered<Tfrmkesto>(QStringLiteral("Tfrmkesto")); }
