#pragma once
// The QN's daily line ledger from the board: its rows made again by the three
// server steps, and the ledger form opened on them in the board's mode.
#include <QString>

class ClientDataSet;
class Tworksheet1;

// SP_DIVIDEDSHJS (run stamp now), SP_updlineshjs_001, SP_updlineshjslst.
void RegenerateQnLedger(ClientDataSet& ds, const QString& line, int seq);
// Tfrmzktd on the QN's live rows, its columns after the board's lbl850.
void OpenQnLedger(Tworksheet1& board, const QString& line, int seq);
