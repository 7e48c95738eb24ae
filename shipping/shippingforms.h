#pragma once
// Registers the shipping area's forms with the form registry.
void registerShippingForms();
