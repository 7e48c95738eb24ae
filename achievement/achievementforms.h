#pragma once
// Registers the daily ledger area's forms with the form registry.
void registerAchievementForms();
