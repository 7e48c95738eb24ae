/*
 * Routes two typed calls to bodies stored at run time under a form id. The setters fill a shared
 * table and the open calls look the body up there, so a call made before its setter has run
 * returns nullptr.
 */
#include "app/main/deliveryitemsopen.h"

#include "platform/ui/awaitedforms.h"

#include <QHash>

namespace {
const char* const kCartonMeasurementForm = "Tfrmcartonmeasurement";
const char* const kDestinationCountriesForm = "Tfrmkesto_dest";

// The bodies the delivery area gives, by form id.
DeliveryListOpener& deliveryListBody(const char* id)
{
    // Created on first use, so a setter can run at any point of start-up.
    static QHash<QString, DeliveryListOpener> bodies;
    return bodies[QString::fromLatin1(id)];
}

TForm* openDeliveryListBy(const char* id, bool canEdit)
{
    // Both tests are needed, since calling an empty std::function throws.
    if (!AwaitedForms::built(QString::fromLatin1(id)) || !deliveryListBody(id))
        return nullptr;
    return deliveryListBody(id)(canEdit);
}
} // namespace

TForm* OpenCartonMeasurement(bool canEdit) { return openDeliveryListBy(kCartonMeasurementForm, canEdit); }

TForm* OpenDestinationCountries(bool canEdit) { return openDeliveryListBy(kDestinationCountriesForm, canEdit); }

void SetCartonMeasurementOpener(DeliveryListOpener open) { deliveryListBody(kCartonMeasurementForm) = std::move(open); }

void SetDestinationCountriesOpener(DeliveryListOpener open)
{
    deliveryListBody(kDestinationCountriesForm) = std::move(open);
}
