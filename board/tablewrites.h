#pragma once
// The write descriptions of the tables the board's named texts write (one per
// table), and its work and staging tables; registered by registerBoardForms.
// The texts keep their statements; the descriptions declare the columns for
// the round trip and for the forms that move onto them.
class WriteDescription;

const WriteDescription& StyleChartWrite();    // tbl_stylechart: a style's chart pictures and pattern dates
const WriteDescription& ColourChartWrite();   // tbl_colchart: a colour's chart picture
const WriteDescription& PpwsLineWrite();      // tbl_sop_ppws: a PPWS order line's quantities
const WriteDescription& CompletedProjectWrite();   // tbl_erpcmpsop: a project marked complete
const WriteDescription& QnConfirmWrite();     // tbl_qn_confirm: a QN's three confirmations
const WriteDescription& WeekNoteWrite();      // qn_notepad_week: a plant's note of a week

void registerBoardTableWrites();
