#pragma once
// Text rules shared by the send-mail dialogs: address lists, picking and
// completing addresses, and decoding encoded words of mail headers.
// Positions are 1-based where the old routines were.

#include <QString>
#include <QStringList>

namespace mailtext {

// Last occurrence of subStr in s (1-based), 0 when none.
int ReversePos(const QString& subStr, const QString& s);
// Decodes the encoded words of a header text.
QString CheckTxt(const QString& src);
QString DecodeEncodedWord(const QString& s);
void SplitText(const QString& separator, const QString& text, QStringList& list);
// The part of a path after its backslashes (at most seven steps, 200 characters each).
QString acc_filename(const QString& path);

// The box text cut at commas in at most `limit` steps; empty pieces skipped
// (they still use a step); pieces neither trimmed nor checked.
QStringList AddressList(const QString& text, int limit);

// Picking an address from the address book into a box.
enum class PickStyle {
    AppendWithComma,   // trimmed text + address + ","; empty box: address + ","
    JoinWithComma      // trimmed text + "," + address; empty box: the address alone
};
QString PickAddress(const QString& boxText, const QString& address, PickStyle style);

// Address completion on Enter: the prefix looked up (at most 20 characters
// after the last comma) and the box text made from the address found.
struct Completion {
    int commaPos = 0;          // ReversePos(",", text)
    QString prefix;            // as typed (untrimmed)
};
Completion CompletionPrefix(const QString& boxText);
QString CompleteAddress(const QString& boxText, const Completion& c, const QString& foundOrEmpty);

} // namespace mailtext
