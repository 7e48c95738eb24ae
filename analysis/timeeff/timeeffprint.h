#pragma once
// The four-sheet monthly analysis of the labour's time efficiency of the
// factories SL, FJ, GG and RX (the "Preview" of Tfrmtimeeff_new): each sheet
// a group on the run stamp with its title, column heads, one line per month,
// the factory totals and monthly averages, the region figures and the
// notepad; the next sheet a sub-report in its summary band.
#include <QDate>

class Report;
class Tfrmtimeeff_new;

// The layout ppReport2 on the form's Query3 (through DataSource2).
Report* BuildTimeEffAnalysis(Tfrmtimeeff_new& form);
// Runs sp_tmeffprint for d1..d2 under a new stamp, sets the region averages
// and the notepad memos, and prints ppReport2 to the screen; nothing when
// the range has no month. False when nothing was printed.
bool PrintTimeEffAnalysis(Tfrmtimeeff_new& form, const QDate& d1, const QDate& d2);
