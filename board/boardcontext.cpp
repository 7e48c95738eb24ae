/*
 * Opens forms for the planning board and keeps each bound to the board and its QN. OpenForBoard
 * binds through BindToBoard, which passes over a form that is not a BoardBound; bindQn then stores
 * the QN and a copy of its row. Later reads prefer the board's present row and fall back on that
 * copy. Before a write, qnAsOpened compares the stored version with the server's.
 */
#include "board/boardcontext.h"

#include "board/qnrow/qnrow_sql.h"
#include "board/qnrow/qnwrite.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/forms.h"

TForm* OpenForBoard(const QString& id, const QString& caption, const BoardHandOver& h)
{
    if (!FormRegistry::built(id, caption)) return nullptr;
    return FormRegistry::open(id, [&h](TForm& f) {
        BindToBoard(f, h.board, h.qn);
        if (!h.filter.isEmpty())
            if (auto* g = f.findChild<DataGrid*>()) g->setFilterText(h.filter);
    });
}

void BoardBound::bindQn(BoardContext& board, const QnRef& qn)
{
    board_ = &board;
    // board_ is a plain pointer; this guarded one turns null when the board's form is destroyed,
    // and board() tests it first.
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

bool BoardBound::qnAsOpened()
{
    // Without a QN or with version 0 there is nothing to compare, so the write may go on.
    if (qn_.isNull() || qn_.version == 0) return true;
    ClientDataSet q;
    q.OpenWith(qnrow_sql::sql("version"), {qn_.line, qn_.seq});
    const bool gone = q.IsEmpty();
    const qint64 now = gone ? 0 : q.Fields(0)->AsInteger();
    if (!gone && now == qn_.version) return true;
    DataNotice(QnChangedText(), true);
    // The reload comes before retakeQn(), which copies the board's row. Opened at version 4 with 5
    // on the server, this call returns false and the next one compares 5 with 5.
    if (BoardContext* b = board()) b->reloadQn(qn_);
    if (!gone) retakeQn();
    return false;
}

void BoardBound::retakeQn()
{
    if (qn_.isNull()) return;
    ClientDataSet q;
    q.OpenWith(qnrow_sql::sql("version"), {qn_.line, qn_.seq});
    if (q.IsEmpty()) return;
    qn_.version = q.Fields(0)->AsInteger();
    if (BoardContext* b = board()) {
        const QVariantMap now = b->qnRow(qn_);
        if (!now.isEmpty()) row_ = now;
    }
}
