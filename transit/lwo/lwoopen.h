#pragma once
// How other forms open the QN summary: the opener runs the ledger procedure,
// loads the QN's ledger and binds the summary's header to its own current-QN
// data source, then shows the summary (its show steps run on the first showing
// only). The report hub takes an instance that is never shown.
#include <QDateTime>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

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

// The print runs of the daily report, on the report hub's instance.
// The transit summary of each QN ("Summary").
void PrintQnTransitSummaries(const std::vector<std::pair<QString, int>>& qns);
// Each QN's four flows under the run stamp, each printed right after its
// computation: `state` reads the QN's flag4 state and whether its second flow
// takes the AQL procedure; `calc` computes flow typ ("1" to "4") of the QN.
struct QnFlowState {
    QString stateCode;
    bool aql = false;
};
void PrintQnTransitFlows(const std::vector<std::pair<QString, int>>& qns, const QDateTime& tm,
                         const std::function<QnFlowState(const QString& line, int seq)>& state,
                         const std::function<void(const QString& line, int seq, const char* typ, bool aql)>& calc);
