#pragma once
// How the head-count tables are written: the record, its lines, the rules and
// the workshop notes, each from one description.
class WriteDescription;

const WriteDescription& headcountRecordWrite();   // tbl_cap_wf
const WriteDescription& headcountLineWrite();     // tbl_cap_wf1 (ondutywf, inhand, remarks)
const WriteDescription& headcountRuleWrite();     // tbl_cap_wf_rules
const WriteDescription& headcountNoteWrite();     // tbl_cap_wf_notepad (remarks)

// The record's columns the save writes as numbers, in the update's order.
extern const char* const kHeadcountCounts[];
extern const int kHeadcountCountCount;

// Registers the head-count forms and write descriptions.
void registerHeadcountForms();
