#pragma once
// The hub's opener of the shipping advice's manifest selection. The shipping
// area builds on this one, so the hub declares the opener and the shipping
// area gives it its body when it registers its forms; until then it says
// "Shipping Advice - not built yet".
#include <QString>
#include <functional>

using ManifestSelectionOpener = std::function<void(const QString& plant, int year, int week)>;

// Opens the manifest selection for a plant and an ISO week of a year.
void OpenHubManifestSelection(const QString& plant, int year, int week);
// Set by the shipping area's registration.
void SetHubManifestSelectionOpener(ManifestSelectionOpener open);
