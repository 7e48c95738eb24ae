#include "delivery/deliveryforms.h"
#include "platform/ui/awaitedforms.h"

#include "delivery/kesto/Tfrmkesto.h"

void registerDeliveryForms()
{
    // Forms the notice form opens before they are built.
    static const AwaitedForm awaited[] = {
        {"Tfrmvoyage", "Manifest Instruction"},
        {"Tfrmkestowrite", "Write off"},
        {"Tfrmselkesto", "Kesto Selection"},
        {"Tfrmkesto_notepad", "Kesto Notepad"},
        {"Tfrmkestopast", "Kesto Past Performance Analysis Report"},
        {"Tfrmkestoprint", "Kesto Reports"},
    };
    for (const AwaitedForm& a : awaited) AwaitedForms::add(a);
    RegisterForm(QStringLiteral("Tfrmkesto"), frmkesto, {{FormOwner::Application, ShowAs::Maximized, {}, true}});
}
