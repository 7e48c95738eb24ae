#pragma once
// The QN's daily line ledger from the board: its rows made again by the three
// server steps, and the ledger form opened on them in the board's mode.
#include "app/board/qnref.h"

#include <QString>

class BoardContext;
class ClientDataSet;
class TForm;

// SP_DIVIDEDSHJS (run stamp now), SP_updlineshjs_001, SP_updlineshjslst.
void RegenerateQnLedger(ClientDataSet& ds, const QString& line, int seq);
// The QN ledger sheet (OpenQnLedgerSheet) on the QN's live rows, its
// columns after the board's mode `mode` ("SPE": 850), its header the board's row.
TForm* OpenQnLedgerDays(BoardContext& board, const QnRef& qn, const QString& mode);
