/*
 * Pairs each area's name with its registration function in one fixed table and walks it from top
 * to bottom, naming the area to WriteRegistry before that area's function runs.
 */
#include "program/areas.h"

#include "achievement/achievementforms.h"
#include "analysis/analysisforms.h"
#include "app/appforms.h"
#include "board/boardforms.h"
#include "capacity/capacityforms.h"
#include "delivery/deliveryforms.h"
#include "ie/ieforms.h"
#include "masterdata/masterdataforms.h"
#include "platform/data/writeregistry.h"
#include "shipping/shippingforms.h"
#include "transit/transitforms.h"

std::span<const AreaRegistration> AreaRegistrations()
{
    // Static, because the returned span only points at the table and the table must outlive the
    // call.
    static const AreaRegistration all[] = {
        {"app", &registerAppForms},
        {"masterdata", &registerMasterdataForms},
        {"board", &registerBoardForms},
        {"transit", &registerTransitForms},
        {"achievement", &registerAchievementForms},
        {"delivery", &registerDeliveryForms},
        {"shipping", &registerShippingForms},
        {"ie", &registerIeForms},
        {"capacity", &registerCapacityForms},
        {"analysis", &registerAnalysisForms},
    };
    return all;
}

void RegisterAllAreas()
{
    for (const AreaRegistration& a : AreaRegistrations()) {
        WriteRegistry::setArea(QString::fromLatin1(a.area));
        a.registerForms();
    }
    // Cleared so that nothing registered after the loop is credited to the last area, "analysis".
    WriteRegistry::setArea(QString());
}
