#pragma once
// Registers the workforce and machine balance dashboard and its write description.
void registerWorkforceBalanceForms();
