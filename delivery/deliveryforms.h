#pragma once
// Registers the delivery-notice area's forms with the form registry.
void registerDeliveryForms();
