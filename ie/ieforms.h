#pragma once
// Registers the IE operation-data and machine-pool area's forms.
void registerIeForms();
