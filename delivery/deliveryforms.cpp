#include "delivery/deliveryforms.h"
#include "platform/ui/awaitedforms.h"

#include "delivery/kesto/Tfrmkesto.h"
#include "delivery/voyage/Tfrmvoyage.h"
#include "delivery/bcn/Tfrmbcn.h"
#include "delivery/checklists/checklistforms.h"
#include "delivery/notepad/Tfrmkesto_notepad.h"

void registerDeliveryForms()
{
    // Forms the notice form opens before they are built.
    static const AwaitedForm awaited[] = {
        {"Tfrmkestowrite", "Write off"},
        {"Tfrmselkesto", "Kesto Selection"},
        {"Tfrmkestopast", "Kesto Past Performance Analysis Report"},
        {"Tfrmkestoprint", "Kesto Reports"},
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
}
