#pragma once
// The manifest form's "Vendor Booking" and "Inspection Booking": the booking
// forms of the manifest on show, kept on the manifest and its notice they
// were handed. Until a form is built the opener says so.
#include "app/delivery/noticecontext.h"

#include <QString>

void OpenVendorBooking(ManifestContext& manifest, const QString& plant);
void OpenInspectionBooking(ManifestContext& manifest);
