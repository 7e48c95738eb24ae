#pragma once
// What the planning board offers the dialogs and forms it opens: the QN they
// were opened for, the criteria of its load, the QN's row as loaded, edits of
// that row written back through the board's rules, and reloads. Dialogs keep
// the board and their QN from their opening (BoardBound) and never read the
// board's widgets, its dataset or its form variable.
#include "app/board/qnref.h"
#include "board/worksheet/worksheetclauses.h"
#include "platform/ui/forms.h"

#include <QPointer>
#include <QVariantMap>
#include <functional>

class ClientDataSet;
class DataSource;
class TForm;

class BoardContext {
public:
    virtual ~BoardContext() = default;
    virtual TForm* boardForm() = 0;
    // The board's current QN (null when it has no current row).
    virtual QnRef currentQn() const = 0;
    virtual WorksheetCriteria criteria() const = 0;
    // "Shipped" (chk8) ticked.
    virtual bool shippedOnly() const = 0;
    // The board in the GAI mode "SPE" (its mode label).
    virtual bool speMode() const = 0;
    // "Waiting for packing (without Kesto)" of a period: the box ticked, the
    // period in its date boxes, the board loaded for it.
    virtual void showWaitingForPacking(const QDate& from, const QDate& to) = 0;
    // The QN's row as the board holds it (empty when it does not); the cursor stays.
    virtual QVariantMap qnRow(const QnRef& qn) const = 0;
    // Edits the QN's row and writes it back through the board's rules; the
    // cursor stays. False when the board does not hold the QN.
    virtual bool editQn(const QnRef& qn, const std::function<void(ClientDataSet&)>& set) = 0;
    // The QN's row refreshed from the server, the cursor kept.
    virtual void refreshQn(const QnRef& qn) = 0;
    // "Confirm" (a reload from the server), the cursor back on the QN (on the
    // last row for a null QN).
    virtual void reloadQn(const QnRef& qn) = 0;
    // "Re-scheduling" of the QN's line, the board reloaded with that line on the QN.
    virtual void rescheduleQn(const QnRef& qn) = 0;
    // The QN's dates passed to the work-process database (the row as the server holds it).
    virtual void sendSchedule(const QVariantMap& row) = 0;
    // Posts the row being edited ("Save").
    virtual void saveEdits() = 0;
    // The rows themselves, for the views that show the board's list.
    virtual ClientDataSet& rows() = 0;
    virtual DataSource* rowsSource() = 0;
};

// A dialog or form opened by the board for one QN.
class BoardBound {
public:
    virtual ~BoardBound() = default;
    void bindQn(BoardContext& board, const QnRef& qn);
    // nullptr once the board has closed.
    BoardContext* board() const { return boardAlive_ ? board_ : nullptr; }
    const QnRef& qn() const { return qn_; }
    // The QN's row as the board held it at opening (the board's current values
    // when it still holds the QN).
    QVariant qnValue(const QString& field) const;
    // Before the dialog writes its QN: true when the QN is as it was at
    // opening (its row version). A QN changed or removed since is refused with
    // the row-version message; the board reloads it and the dialog takes the
    // QN as it now is, so a second try acts on what the user sees.
    bool qnAsOpened();
    // After the dialog's own write and the board's reload: the QN as it now is.
    void retakeQn();

protected:
    // After a binding: a form that shows the board's rows binds its controls here.
    virtual void qnBound() {}

private:
    BoardContext* board_ = nullptr;
    QPointer<TForm> boardAlive_;
    QnRef qn_;
    QVariantMap row_;
};

// The open planning board; nullptr when none is open. The board's families
// reach the board here, never through its form variable.
BoardContext* OpenBoardContext();

// Binds a form the board opens to the board and a QN, when it is a BoardBound.
void BindToBoard(QObject& form, BoardContext& board, const QnRef& qn);

// What the board hands a form it opens for its current QN: itself, the QN and
// the filter of its grid, which the form's grid takes over.
struct BoardHandOver {
    BoardContext& board;
    QnRef qn;
    QString filter;
};

// The typed openers' way to a form of the board's families: opens the
// registered form `id` bound to the board and its QN, its grid filtered as the
// board's; until the form registers it says "<caption> - not built yet".
TForm* OpenForBoard(const QString& id, const QString& caption, const BoardHandOver& h);
