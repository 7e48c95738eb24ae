#pragma once
// The manifest form's "Vendor Booking" and "Inspection Booking": the booking
// forms of the manifest on show, kept on the manifest and its notice they
// were handed. Until a form is built the opener says so.
#include "app/delivery/noticecontext.h"

#include <QString>

void OpenVendorBooking(ManifestContext& manifest, const QString& plant);
void OpenInspectionBooking(ManifestContext& manifest);

// The notice form's "Print Inspection Booking": the packing lines of `notice`
// printed on the inspection booking with its plant and number; nothing when
// it has none. Until the print form is built the opener says so.
void PrintInspectionBooking(NoticeRef notice, const QString& plant, const QString& kesto);
