#include "delivery/ibooking13/ibooking13open.h"

#include "delivery/ibooking13/Tfrmibooking.h"
#include "delivery/ibooking13/Tfrmkestosupplement.h"
#include "platform/ui/forms.h"

void OpenVendorBooking(ManifestContext& manifest, const QString& plant)
{
    if (!FormRegistry::built(QStringLiteral("Tfrmkestosupplement"), QStringLiteral("Kesto manifest - Vendor Booking")))
        return;
    const ManifestRef m = manifest.currentManifest();
    OpenRegistered<Tfrmkestosupplement>(QStringLiteral("Tfrmkestosupplement"), [&](Tfrmkestosupplement& f) {
        f.bindManifest(manifest);
        f.load(m.seq, m.seq1, plant);
    });
}

void OpenInspectionBooking(ManifestContext& manifest)
{
    if (!FormRegistry::built(QStringLiteral("Tfrmibooking"), QStringLiteral("Inspection Booking")))
        return;
    const ManifestRef m = manifest.currentManifest();
    OpenRegistered<Tfrmibooking>(QStringLiteral("Tfrmibooking"), [&](Tfrmibooking& f) {
        f.bindManifest(manifest);
        f.load(m.seq, m.seq1);
    });
}
