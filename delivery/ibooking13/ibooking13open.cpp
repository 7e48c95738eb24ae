/*
 * Opens or prints the booking forms of a manifest or notice. The openers first ask the registry
 * whether the form is built and stop if it is not. The two manifest openers then bind the manifest
 * and load its current seq and seq1, while printing creates an unowned, unshown form just to fill
 * its report and send it off.
 */
#include "delivery/ibooking13/ibooking13open.h"

#include "delivery/cartons/cartons_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"

#include "delivery/ibooking13/Tfrmibooking.h"
#include "delivery/ibooking13/Tfrmkestosupplement.h"
#include "platform/ui/forms.h"

void OpenVendorBooking(ManifestContext& manifest, const QString& plant)
{
    if (!FormRegistry::built(QStringLiteral("Tfrmkestosupplement"), QStringLiteral("Kesto manifest - Vendor Booking")))
        return;
    const ManifestRef m = manifest.currentManifest();
    OpenRegistered<Tfrmkestosupplement>(QStringLiteral("Tfrmkestosupplement"), [&](Tfrmkestosupplement& f) {
        // Bound before load, so the form already holds its manifest while loading.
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

void PrintInspectionBooking(NoticeRef notice, const QString& plant, const QString& kesto)
{
    if (!FormRegistry::built(QStringLiteral("Tfrmibprint"), QStringLiteral("Inspection Booking")))
        return;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::None;
    Tfrmibprint* f = OpenRegistered<Tfrmibprint>(QStringLiteral("Tfrmibprint"), o);
    if (!f)
        return;
    f->Query1->OpenWith(cartons_sql::sql("bookingRows"), {notice.seq});
    if (f->Query1->IsEmpty())
        return;
    // The labels are found by object name; a layout without one of them prints without that text.
    for (const auto& [label, text] : {std::pair{"fty001", plant}, std::pair{"kesto001", kesto}})
        if (auto* l = f->findChild<ReportLabel*>(QLatin1String(label)))
            l->Caption = text;
    f->ppReport1->Print();
}
