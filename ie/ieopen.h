#pragma once
// How other code opens the machine forms: the pool, the capacity enquiry and
// the machine-preparation notice (the main window's entries go the same way).
class Tfrmallmc;
class Tfrmgsdtmu;
class Tfrmmachcapacity;
class Tfrmmematch;

Tfrmallmc* OpenMachinePool();
Tfrmmachcapacity* OpenMachineCapacity();
Tfrmmematch* OpenMachinePreparation();

// The GSD/TMU ratios on their third page, the plant box focused (the main
// window's entry).
Tfrmgsdtmu* OpenGsdTmu();
