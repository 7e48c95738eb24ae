#pragma once
// How other forms open the QN summary: the opener runs the ledger procedure,
// loads the QN's ledger and binds the summary's header to its own current-QN
// data source, then shows the summary (its show steps run on the first showing
// only). The report hub takes an instance that is never shown.
#include <QString>

class DataSource;
class TForm;
class Tfrmlwo;

// The planning board's QN quantity button (wait cursor; a line code holding
// "S." opens nothing and gives nullptr). `header` is the board's current-QN
// source with TPLANT, Pline, J_no, J2_job, CWO, RWO, FCCS, Acol, Scqty, PFYC,
// EYC and LBL_DIFF.
TForm* OpenQnSummaryFromBoard(const QString& line, int seq, DataSource* header);
// The goal achievement index's QN button: marks the origin "GAI" and binds
// J_no, J2_job, RWO, FCCS, Acol, Scqty, Pline and TPLANT.
TForm* OpenQnSummaryFromGai(const QString& line, int seq, DataSource* header);
// The report hub's instance, created afresh and never shown; the one on
// screen (if any) stays open but is no longer the one `frmlwo` names.
Tfrmlwo* QnSummaryForPrints();
