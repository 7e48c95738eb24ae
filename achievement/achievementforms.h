#pragma once
// Registers the daily ledger area's forms with the form registry.
void registerAchievementForms();
// The QN ledger sheet and its dialogs (called by registerAchievementForms).
void registerLedgerSheetForms();
