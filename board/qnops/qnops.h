#pragma once
// What the QN operation windows share: the planning board's current QN, one
// server call as one unit of work, the board's reload, and the run stamps of
// the size breakdowns.
#include "app/language/silang.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

class ClientDataSet;
class QWidget;
struct SqlText;

namespace qnops {

// The open planning board's dataset (nullptr when no board is open).
ClientDataSet* boardRows();
// The board's current QN; false without a board or a current row.
bool boardQn(QString* line, int* seq);
// Runs a named procedure call with its values bound, in one transaction of
// its own (no wait: a row another user holds makes it fail at once). Shows the
// procedure's refusal ("Can not save!" for any other failure) and returns false
// when the server refuses it; then nothing of it is written.
bool runUnit(const SqlText& call, const QVariantList& args);
// The message of a QN operation's refusal in the server's error text; empty
// when the error is no such refusal.
QString refusalOf(const QString& error);
// The board's "Confirm" (a reload from the server), the cursor back on the QN.
void reloadBoard(const QString& line, int seq);

// A breakdown run: its stamp and the QN it was made for. It serves only that
// QN and is cleared once a split has used it.
struct Stamp {
    QDateTime dt;
    QString line;
    int seq = 0;
    void start(const QString& l, int s);
    bool serves(const QString& l, int s) const { return dt.isValid() && l == line && s == seq; }
    void clear() { *this = Stamp(); }
};
Stamp& splitStamp();   // "SKU B/D" of the QN split
Stamp& haltStamp();    // "Size B/down Reorganize" of the SQN split

// FormCreate's translation step: the window's caption table (English,
// Traditional Chinese) in the main window's language.
TsiLang* translate(QWidget* form, std::initializer_list<TsiLang::Caption> captions);

} // namespace qnops
