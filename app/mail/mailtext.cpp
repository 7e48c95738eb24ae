/*
 * Provides the text handling behind the mail dialogs and mail headers, without touching widgets or
 * the database. CheckTxt cuts a header at runs of three spaces and passes the pieces to
 * DecodeEncodedWord, which hands the data to decodeB or decodeQ. CompletionPrefix and
 * CompleteAddress form a pair: the first records where the last comma stands, and the second
 * rebuilds the text from that position. Several helpers count from 1 and use 0 for "not found", so
 * mixing them with Qt's 0-based calls needs care.
 */
#include "app/mail/mailtext.h"

namespace mailtext {

int ReversePos(const QString& subStr, const QString& s)
{
    // Qt finds an empty string at the end of the text, which would look like a match, so it is
    // answered with 0 here.
    if (subStr.isEmpty())
        return 0;
    // Adding 1 turns Qt's -1 into 0 and a 0-based index into a 1-based one: for a comma in "a,b,"
    // the result is 4.
    return int(s.lastIndexOf(subStr)) + 1;
}

namespace {

// Start (1-based) of the last "?=" that starts at or before the second-last character.
int lastWordEnd(const QString& s)
{
    // Searches backwards; for "=?x?Q?ab?=" it returns 9, the 1-based place of the closing question
    // mark.
    for (int p = int(s.size()) - 1; p >= 1; --p)
        if (s.at(p - 1) == QLatin1Char('?') && s.at(p) == QLatin1Char('='))
            return p;
    return 0;
}

// Characters from position a to b (1-based, inclusive); empty when b < a.
QString between(const QString& s, int a, int b)
{
    if (b < a || a < 1)
        return {};
    return s.mid(a - 1, b - a + 1);
}

QString dropThroughQuestionMark(const QString& s)
{
    // Removes the character set name: "x?Q?ab" becomes "Q?ab". Text without a question mark comes
    // back whole.
    const int q = int(s.indexOf(QLatin1Char('?')));
    return q < 0 ? s : s.mid(q + 1);
}

int base64Value(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 'A' && u <= 'Z') return u - 'A';
    if (u >= 'a' && u <= 'z') return u - 'a' + 26;
    if (u >= '0' && u <= '9') return u - '0' + 52;
    if (u == '+') return 62;
    if (u == '/') return 63;
    // Padding gets a value outside the 0 to 63 range; decodeB tests the characters themselves and
    // leaves out the bytes that padding would affect.
    if (u == '=') return 64;
    return 0;
}

QString decodeB(const QString& data)
{
    QString out;
    // Four characters give up to three bytes. "QUI=" has the values 16, 20, 8 and 64, so b1 is
    // 16*4+1 = 65 and b2 is 322 % 256 = 66, giving "AB". Each byte becomes the character with that
    // code.
    for (int i = 0; i < data.size(); i += 4) {
        QChar ch[4];
        int v[4];
        for (int k = 0; k < 4; ++k) {
            // A short last group is filled up with padding, so reading stays within the data.
            ch[k] = i + k < data.size() ? data.at(i + k) : QLatin1Char('=');
            v[k] = base64Value(ch[k]);
        }
        const int b1 = (v[0] * 4 + v[1] / 16) % 256;
        const int b2 = (v[1] * 16 + v[2] / 4) % 256;
        const int b3 = (v[2] * 64 + v[3]) % 256;
        if (ch[2] == QLatin1Char('=')) {
            out += QChar(b1);
        } else if (ch[3] == QLatin1Char('=')) {
            out += QChar(b1);
            out += QChar(b2);
        } else if (ch[0] == QLatin1Char('=')) {
            // nothing
        } else {
            out += QChar(b1);
            out += QChar(b2);
            out += QChar(b3);
        }
    }
    return out;
}

bool hexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

QString decodeQ(const QString& data)
{
    QString out;
    for (int i = 0; i < data.size(); ++i) {
        const QChar c = data.at(i);
        // Needs two upper-case hex digits after the sign: "=41" becomes "A", while an incomplete
        // or lower-case sequence is copied as it is.
        if (c == QLatin1Char('=') && i + 2 < data.size() && hexDigit(data.at(i + 1)) && hexDigit(data.at(i + 2))) {
            out += QChar(data.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else if (c == QLatin1Char('_')) {
            out += QStringLiteral("   ");
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString DecodeEncodedWord(const QString& s)
{
    const int b = int(s.indexOf(QStringLiteral("=?"))) + 1;
    const int z = lastWordEnd(s);
    if (b == 0 || z == 1)
        return s;
    // For "=?x?Q?ab?=" b is 1 and z is 9, so the inner text "x?Q?ab" shrinks to "Q?ab". When no
    // end was found z is 0, the cut is empty and the text is returned unchanged.
    QString inner = dropThroughQuestionMark(between(s, b + 2, z - 1));
    if (inner.isEmpty())
        return s;
    const QChar e = inner.at(0);
    const QString data = inner.mid(2);
    QString decoded;
    if (e == QLatin1Char('B'))
        decoded = decodeB(data);
    else if (e == QLatin1Char('Q'))
        decoded = decodeQ(data);
    // Keeps the text before the word and up to 999 characters after its closing "?=".
    QString result = s.left(b - 1) + decoded + s.mid(z + 1, 999);
    // A zero character in the decoded text ends the result.
    const int nul = int(result.indexOf(QChar(0)));
    if (nul >= 0)
        result.truncate(nul);
    // With this marker present, everything up to and including the first dash goes: "***SPAM***
    // x-Re" becomes "Re".
    if (result.contains(QStringLiteral("***SPAM***"))) {
        const int dash = int(result.indexOf(QLatin1Char('-')));
        if (dash >= 0)
            result.remove(0, dash + 1);
    }
    return result;
}

void SplitText(const QString& separator, const QString& text, QStringList& list)
{
    list.clear();
    QString t = text;
    int p;
    // The test for an empty separator prevents an endless loop, since an empty string is found at
    // 0 and removes nothing. Neighbouring separators give an empty piece, but an empty rest is not
    // added.
    while (!separator.isEmpty() && (p = int(t.indexOf(separator))) >= 0) {
        list << t.left(p);
        t.remove(0, p + separator.size());
    }
    if (!t.isEmpty())
        list << t;
}

QString CheckTxt(const QString& src)
{
    const int a = int(src.indexOf(QStringLiteral("=?"))) + 1;
    const int z = lastWordEnd(src);
    if (a == 0 || z == 1)
        return src;
    // The same tests as in DecodeEncodedWord, made on the whole text first, so a text without an
    // encoded word keeps its runs of spaces.
    if (dropThroughQuestionMark(between(src, a + 2, z - 1)).isEmpty())
        return src;
    QStringList pieces;
    SplitText(QStringLiteral("   "), src, pieces);
    QString out;
    for (const QString& piece : pieces)
        out += DecodeEncodedWord(piece);
    return out;
}

QString acc_filename(const QString& path)
{
    QString s = path;
    for (int step = 0; step < 7; ++step) {
        const int p = int(s.indexOf(QLatin1Char('\\')));
        if (p < 0)
            break;
        s = s.mid(p + 1, 200);
    }
    return s;
}

QStringList AddressList(const QString& text, int limit)
{
    QStringList out;
    QString rest = text;
    // Empty pieces count as steps: "a,,b" with a limit of 2 gives just "a".
    for (int step = 0; step < limit; ++step) {
        QString piece;
        const int c = int(rest.indexOf(QLatin1Char(',')));
        if (c >= 0) {
            piece = rest.left(c);
            rest = rest.mid(c + 1);
        } else {
            piece = rest;
            rest.clear();
        }
        if (!piece.isEmpty())
            out << piece;
    }
    return out;
}

QString PickAddress(const QString& boxText, const QString& address, PickStyle style)
{
    // An address already in the text is not added a second time.
    if (boxText.contains(address))
        return boxText;
    if (style == PickStyle::AppendWithComma)
        return boxText.isEmpty() ? address + QLatin1Char(',') : boxText.trimmed() + address + QLatin1Char(',');
    return boxText.isEmpty() ? address : boxText.trimmed() + QLatin1Char(',') + address;
}

Completion CompletionPrefix(const QString& boxText)
{
    Completion c;
    c.commaPos = ReversePos(QStringLiteral(","), boxText);
    // The 1-based place of the comma is also the 0-based index of the character after it; with no
    // comma it is 0 and the prefix starts at the beginning.
    c.prefix = boxText.mid(c.commaPos, 20);
    return c;
}

QString CompleteAddress(const QString& boxText, const Completion& c, const QString& foundOrEmpty)
{
    const QString address = foundOrEmpty.isEmpty() ? c.prefix : foundOrEmpty;
    return boxText.left(c.commaPos) + address + QLatin1Char(',');
}

} // namespace mailtext
