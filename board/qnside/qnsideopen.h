#pragma once
// How other families open the QN side forms: typed openers for the QN the
// board hands over.
#include "app/board/qnref.h"

#include <QString>
#include <QVariantList>

class BoardContext;
class TForm;
struct BoardHandOver;

// "Current factory start date" of the QN's RWO colour (`keys`: j_no, j2_job,
// rwo, acol): the standby figures editable with rmc, the history with rpur.
TForm* OpenCurrentStart(BoardContext& board, const QnRef& qn, const QVariantList& keys, bool rmc);
// "Lock Sewing Start dd - AL Ws" for the QN.
TForm* OpenLockStart(BoardContext& board, const QnRef& qn);
// The style image (`style`) or the colour image of `key`.
TForm* OpenQnImage(bool style, const QString& key);

// The kick-off view ("Items standby, sample approval & Prdn kick off command")
// on the board's rows, its rights applied.
TForm* OpenKickOffView(const BoardHandOver& h);
// "QN PII Control" of the QN.
TForm* OpenQnPii(const BoardHandOver& h);
// The approval flow of QNs ("QN/QN二部審批流程").
TForm* OpenApprovalProcessing(const BoardHandOver& h);
