#pragma once
// How the board opens its side views of the rows it holds: typed openers.
class TForm;
struct BoardHandOver;

// "QN Qty with Flow 1 & 2" of the board's rows.
TForm* OpenQnQtyDetail(const BoardHandOver& h);
// "How to calculate Ttl sect hr of diff Ws" of the board's rows.
TForm* OpenSectionHoursView(const BoardHandOver& h);
