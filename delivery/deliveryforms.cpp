#include "delivery/deliveryforms.h"
#include "platform/ui/awaitedforms.h"
#include "app/board/boardcommands.h"
#include "delivery/kesto/kestoopen.h"

#include "delivery/booking/Tfrmkestorpt11.h"
#include "delivery/dashboard/Tfrmkestorpt5.h"
#include "delivery/dashboard/Tfrmselkesto.h"
#include "delivery/dispatch/Tfrmkestorpt7.h"
#include "delivery/hub/Tfrmkestoprint.h"
#include "delivery/kesto/Tfrmkesto.h"
#include "delivery/voyage/Tfrmvoyage.h"
#include "delivery/bcn/Tfrmbcn.h"
#include "delivery/checklists/checklistforms.h"
#include "delivery/notepad/Tfrmkesto_notepad.h"
#include "delivery/deadstock/Tfrmkesto_deadstock.h"
#include "delivery/logcost/Tfrmkestologcst.h"
#include "delivery/writeoff/Tfrmkesto_defectnotepad.h"
#include "delivery/writeoff/Tfrmkestowrite.h"

void registerDeliveryForms()
{
    // Forms the notice form opens before they are built.
    static const AwaitedForm awaited[] = {
        {"Tfrmshpadvice", "Shipping Advice"},
        {"Tfrmibprint", "Inspection Booking"},
        {"Tfrmkestoqty_enq", "Kesto Qty Enquiry by project"},
        {"Tfrmrwotrans", "Transit Flow 3 / Flow 4 by RWO"},
        {"TfrmKESTO_T3AQLEXFTY", "Departmental Transit [T3 / AQL (pass) / Ex-fty]"},
        {"Tfrmkestopast", "Kesto Past Performance Analysis Report"},
        {"Tfrmkestorpt10", "Kesto Plan & WIP Report by WO with SKU"},
        {"Tfrmkestorpt8", "Kesto Plan & WIP Report by RWO with SKU"},
        {"Tfrmkestorpt4_new", "Kesto Manifest - RWO (by Color)"},
        {"Tfrmkestoactd1", "Kesto Manifest acted performance by RWO"},
        {"Tfrmkesto_transitflowdetails", "Kesto Manifest Transit Flow Details"},
        {"Tfrmstirling_qcbooking", "QC Inspection Booking"},
        {"Tfrmetam_ibooking", "QC Inspection Booking"},
        {"Tfrmlard_ibooking", "QC Inspection Booking"},
        {"Tfrmcmyr_ibooking", "QC Inspection Booking"},
        {"Tfrmwarn_ibooking", "QC Inspection Booking"},
    };
    for (const AwaitedForm& a : awaited) AwaitedForms::add(a);
    static const AwaitedForm manifestAwaited[] = {
        {"Tfrmkestosupplement", "Kesto manifest - Vendor Booking"},
        {"Tfrmibooking", "Inspection Booking"},
        {"Tfrmairrequestform", "Air Request Form"},
    };
    for (const AwaitedForm& a : manifestAwaited) AwaitedForms::add(a);
    RegisterForm(QStringLiteral("Tfrmkesto"), frmkesto, {{FormOwner::Application, ShowAs::Maximized, {}, true}});
    RegisterForm(QStringLiteral("Tfrmvoyage"), frmvoyage, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmkesto_osrwos"), frmkesto_osrwos, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmmissingrwo"), frmmissingrwo, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmcmpkestomnf"), frmcmpkestomnf, {{FormOwner::None, ShowAs::Maximized}});
    RegisterForm(QStringLiteral("Tfrmkestomarks"), frmkestomarks, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmkesto_notepad"), frmkesto_notepad, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmbcn"), frmbcn, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmsplitpo"), frmsplitpo, {{FormOwner::None, ShowAs::Show}});
    RegisterForm(QStringLiteral("Tfrmkestoprint"), frmkestoprint, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmselkesto"), frmselkesto, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestorpt5"), frmkestorpt5, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestorpt11"), frmkestorpt11, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestorpt7"), frmkestorpt7, {{FormOwner::None, ShowAs::None, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestowrite"), frmkestowrite, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkesto_deadstock"), frmkesto_deadstock, {{FormOwner::None, ShowAs::Show, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkestologcst"), frmkestologcst, {{FormOwner::None, ShowAs::Maximized, {}, false}});
    RegisterForm(QStringLiteral("Tfrmkesto_defectnotepad"), frmkesto_defectnotepad, {{FormOwner::None, ShowAs::Show, {}, false}});
    // The main window's items whose form this area sets up.
    BoardCommands::add(QStringLiteral("tbn09"), [] { OpenDeliveryNotices(NoticeEntry::General); });
    BoardCommands::add(QStringLiteral("tbn091"), [] { OpenDeliveryNotices(NoticeEntry::Daduz); });
    BoardCommands::add(QStringLiteral("tbn092"), [] { OpenDeliveryNotices(NoticeEntry::Rera); });
}
