#pragma once
// Registers the transit-ledger area's forms with the form registry.
void registerTransitForms();
