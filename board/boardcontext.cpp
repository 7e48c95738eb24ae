#include "board/boardcontext.h"

#include "platform/ui/forms.h"

void BoardBound::bindQn(BoardContext& board, const QnRef& qn)
{
    board_ = &board;
    boardAlive_ = board.boardForm();
    qn_ = qn;
    row_ = board.qnRow(qn);
    qnBound();
}

void BindToBoard(QObject& form, BoardContext& board, const QnRef& qn)
{
    if (auto* b = dynamic_cast<BoardBound*>(&form)) b->bindQn(board, qn);
}

QVariant BoardBound::qnValue(const QString& field) const
{
    const QString key = field.toLower();
    if (BoardContext* b = board()) {
        const QVariantMap now = b->qnRow(qn_);
        if (!now.isEmpty()) return now.value(key);
    }
    return row_.value(key);
}
