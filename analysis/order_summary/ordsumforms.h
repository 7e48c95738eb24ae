#pragma once
// Registers the order-summary forms.
void registerOrderSummaryForms();
