#pragma once
// Registers the time-efficiency family: the labour's time efficiency by day
// (with its notepad) and by month, the sewers' working hours and the output
// and FAE SAH by customer.
void registerTimeEffForms();
