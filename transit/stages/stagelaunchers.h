#pragma once
// The buttons of the QN summary's stage columns. Each checks the user's right
// for its stage (before anything is prepared), has the server prepare the rows
// some stages need, reads the stored date of the stage's first round and opens
// the stage's dialog on round 1, or brings the open one forward reset to it.
class Tfrmlwo;

namespace StageLaunchers {

// Puts the buttons on the stage columns of the summary's grid.
void attach(Tfrmlwo& f);

void DBGridEh1Columns4EditButtonClick(Tfrmlwo& f);    // Flow 1 Picked
void DBGridEh1Columns5EditButtonClick(Tfrmlwo& f);    // Flow 1 T1
void DBGridEh1Columns7EditButtonClick(Tfrmlwo& f);    // Flow 2 B Ws Sewn
void DBGridEh1Columns6EditButtonClick(Tfrmlwo& f);    // Flow 2 E Ws Sewn
void DBGridEh1Columns15EditButtonClick(Tfrmlwo& f);   // Flow 2 GX sP and T2, Flow 3 iP
void DBGridEh1Columns17EditButtonClick(Tfrmlwo& f);   // Flow 3 Carton Packed
void DBGridEh1Columns18EditButtonClick(Tfrmlwo& f);   // Flow 3 T3
void DBGridEh1Columns9EditButtonClick(Tfrmlwo& f);    // Flow 2 F Ws Sewn (a hidden column)
void DBGridEh1Columns14EditButtonClick(Tfrmlwo& f);   // GX sP notes (no column)
void DBGridEh1Columns19EditButtonClick(Tfrmlwo& f);   // Flow 4 AQL (Pass)
void DBGridEh1Columns10EditButtonClick(Tfrmlwo& f);   // Flow 4 Ex-fty
void DBGridEh1Columns11EditButtonClick(Tfrmlwo& f);   // Flow 4 Invoice

} // namespace StageLaunchers
