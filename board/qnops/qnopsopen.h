#pragma once
// How other families open the QN operation windows: typed openers, each for
// the QN the board hands over (the window acts on that QN, whatever the
// board's cursor does meanwhile).
#include "app/board/qnref.h"

#include <QString>

class BoardContext;
class TForm;

// "Split QN, divided logs" for `qn`, its original quantity `qty`.
TForm* OpenQnSplit(BoardContext& board, const QnRef& qn, const QString& qty);
// QN/SQN Dynamic Process at workshop Select for the board's current QN (r12);
// `haltOnly`: only a halt can be submitted.
void OpenWorkshopProcess(BoardContext& board, bool haltOnly);
