#pragma once
// The write descriptions of the tables the achievement area's named texts
// write (one per table), and its work tables; registered by
// registerAchievementForms. The texts keep their statements; the descriptions
// declare the columns for the round trip and for the forms that move onto them.
class WriteDescription;

const WriteDescription& SewLogWrite();          // tbl_lwo_sew_log: a save of sewn counts (a log)
const WriteDescription& LineQuantityLogWrite(); // tbl_lineaqty: a ledger row's change (a log)
const WriteDescription& WorkshopRemarksWrite(); // tbl_wksremarks: a workshop day's remarks row

void registerAchievementTableWrites();
