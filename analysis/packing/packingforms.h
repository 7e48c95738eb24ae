#pragma once
// The packing forms: operations with their dialogs, and the packing plan.
void registerPackingForms();
