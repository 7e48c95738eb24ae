#pragma once
// How other families open the QN side forms: typed openers for the QN the
// board hands over.
#include "app/board/qnref.h"

#include <QString>
#include <QVariantList>

class BoardContext;
class TForm;

// "Current factory start date" of the QN's RWO colour (`keys`: j_no, j2_job,
// rwo, acol): the standby figures editable with rmc, the history with rpur.
TForm* OpenCurrentStart(BoardContext& board, const QnRef& qn, const QVariantList& keys, bool rmc);
// "Lock Sewing Start dd - AL Ws" for the QN.
TForm* OpenLockStart(BoardContext& board, const QnRef& qn);
// The style image (`style`) or the colour image of `key`.
TForm* OpenQnImage(bool style, const QString& key);
