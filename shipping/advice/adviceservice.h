#pragma once
// What other shipping families ask of the shipping advice.
#include <QString>

// An invoice renamed elsewhere: the open advice whose current row carries the
// old number shows the new one (its row left in edit, as the user's own edit).
void AdviceInvoiceRenamed(const QString& old, const QString& fresh);

// The plant of the open shipment enquiry (Tfrmshpadvice2); empty when it is
// closed or has none.
QString AdviceEnquiryPlant();
