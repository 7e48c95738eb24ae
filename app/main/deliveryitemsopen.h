#pragma once
// The main window's list items whose forms the delivery area builds ("Carton
// Measurement for Kesto", "Destination Country"). The main window reads the
// user's right and calls these; the delivery area gives them their bodies when
// it registers its forms. Until then each says "<caption> - not built yet".
#include <functional>

class TForm;

// Opens the list, editable (grid and its AddNew, Delete and Save) when canEdit.
using DeliveryListOpener = std::function<TForm*(bool canEdit)>;

// The carton master (Tfrmcartonmeasurement). nullptr when not built or not opened.
TForm* OpenCartonMeasurement(bool canEdit);
// The destination countries (Tfrmkesto_dest). nullptr when not built or not opened.
TForm* OpenDestinationCountries(bool canEdit);

// Set by the delivery area's registration.
void SetCartonMeasurementOpener(DeliveryListOpener open);
void SetDestinationCountriesOpener(DeliveryListOpener open);
