#pragma once
// How a note of the capacity-planning notepad is written.
class WriteDescription;

// tbl_cap_notepad: keyed by seq; amd is the table's default on insert and
// the form's count of saved edits on update.
const WriteDescription& CapNotepadWrite();
