#pragma once
// How other code opens the machine forms: the pool, the capacity enquiry and
// the machine-preparation notice (the main window's entries go the same way).
class Tfrmallmc;
class Tfrmmachcapacity;
class Tfrmmematch;

Tfrmallmc* OpenMachinePool();
Tfrmmachcapacity* OpenMachineCapacity();
Tfrmmematch* OpenMachinePreparation();
