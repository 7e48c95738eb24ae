#pragma once
// Registers the daily ledger area's forms with the form registry.
void registerAchievementForms();
// The QN ledger sheet and its dialogs (called by registerAchievementForms).
void registerLedgerSheetForms();
// The weekly end-phase GAI grid, the 915 remarks forms, the GAI action log and
// its cause list (called by registerAchievementForms).
void registerWeeklyGaiForms();
