#pragma once
// Line's Time Eff% and its dialogs and report forms (called by registerAchievementForms).
void registerLineEffForms();
