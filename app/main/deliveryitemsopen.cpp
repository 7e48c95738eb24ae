#include "app/main/deliveryitemsopen.h"

#include "platform/ui/awaitedforms.h"

namespace {
DeliveryListOpener& cartonMeasurementBody()
{
    static DeliveryListOpener body;
    return body;
}
DeliveryListOpener& destinationCountriesBody()
{
    static DeliveryListOpener body;
    return body;
}
TForm* openDeliveryListBy(const DeliveryListOpener& body, const char* id, bool canEdit)
{
    if (!AwaitedForms::built(QString::fromLatin1(id)) || !body)
        return nullptr;
    return body(canEdit);
}
} // namespace

TForm* OpenCartonMeasurement(bool canEdit)
{
    return openDeliveryListBy(cartonMeasurementBody(), "Tfrmcartonmeasurement", canEdit);
}

TForm* OpenDestinationCountries(bool canEdit)
{
    return openDeliveryListBy(destinationCountriesBody(), "Tfrmkesto_dest", canEdit);
}

void SetCartonMeasurementOpener(DeliveryListOpener open) { cartonMeasurementBody() = std::move(open); }

void SetDestinationCountriesOpener(DeliveryListOpener open) { destinationCountriesBody() = std::move(open); }
