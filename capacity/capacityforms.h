#pragma once
// Registers the capacity-planning area's forms.
void registerCapacityForms();
