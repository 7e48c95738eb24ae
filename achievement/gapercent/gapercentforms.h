#pragma once
// Registers the GAI % and opt perf analysis, the same-style comparison, the
// productivity efficiency charts, the factory performance matrix and the PLC
// tracking selection.
void registerGaPercentForms();
