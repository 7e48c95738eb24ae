/*
 * Holds one replaceable function and calls it with plant, year and week once the awaited form is
 * built and a function has been set.
 */
#include "delivery/dashboard/manifestselectionopen.h"

#include "platform/ui/awaitedforms.h"

namespace {
ManifestSelectionOpener& hubManifestSelectionBody()
{
    // Created on first use, whichever of setter or opener comes first.
    static ManifestSelectionOpener body;
    return body;
}
} // namespace

void OpenHubManifestSelection(const QString& plant, int year, int week)
{
    if (!AwaitedForms::built(QStringLiteral("Tfrmshpadvice")) || !hubManifestSelectionBody())
        return;
    hubManifestSelectionBody()(plant, year, week);
}

void SetHubManifestSelectionOpener(ManifestSelectionOpener open)
{
    hubManifestSelectionBody() = std::move(open);
}
