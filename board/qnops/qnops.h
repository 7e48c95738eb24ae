#pragma once
// What the QN operation windows share: one server call as one unit of work
// and the run stamps of the size breakdowns. The windows act on the QN they
// were opened for (BoardBound), never on the board's cursor.
#include "app/language/silang.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

class ClientDataSet;
class QWidget;
class WriteDescription;
struct SqlText;

namespace qnops {

// Runs a named procedure call with its values bound, in one transaction of
// its own (no wait: a row another user holds makes it fail at once). Shows the
// procedure's refusal ("Can not save!" for any other failure) and returns false
// when the server refuses it; then nothing of it is written.
bool runUnit(const SqlText& call, const QVariantList& args);
// The message of a QN operation's refusal in the server's error text; empty
// when the error is no such refusal.
QString refusalOf(const QString& error);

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

// The tables the QN operation windows write.
const WriteDescription& haltNoteWrite();         // tbl_qnhalt_notepad: the QN's halt note
const WriteDescription& splitBreakdownWrite();   // tbl_lwo_tmp: a size row's transfers of a split breakdown
const WriteDescription& haltBreakdownWrite();    // tbl_lwo_halt: a size row's SQN quantities of a halt breakdown

// FormCreate's translation step: the window's caption table (English,
// Traditional Chinese) in the main window's language.
TsiLang* translate(QWidget* form, std::initializer_list<TsiLang::Caption> captions);

} // namespace qnops
