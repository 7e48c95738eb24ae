/*
 * Turns numbers, dates and times into text by pattern, rounds numbers, counts weeks and spells
 * amounts in English words. Patterned numbers go through Decimal: toDecimal() reads 15 significant
 * digits, roundDecimal() rounds them as text, and formatDecimalSection() lays them into one
 * section of the pattern. Dates go through render(), which walks the pattern code by code and
 * calls itself for composite codes. convertnumeric() and placewordNumber() spell numbers
 * separately and differ in hyphens, AND and the treatment of zero. The one thing kept between
 * calls is FormatFloat()'s per-thread store of finished texts.
 */
#include "platform/format/formatting.h"

#include <QHash>
#include <QLocale>
#include <cmath>
#include <QStringList>
#include <initializer_list>

namespace fmtnum_detail {

// A non-negative value as decimal digits: value = 0.<digits> * 10^intLen
// (intLen digits before the decimal point).
struct Decimal {
    // 12.5 is held as 125000000000000 with intLen 2, 0.05 as digits starting with 5 and intLen -1.
    // The sign is not stored, so callers add it themselves.
    QString digits;
    int intLen = 0;
};

// 15 significant digits, as the old platform reads a double.
Decimal toDecimal(double v)
{
    Decimal d;
    if (v == 0) { d.digits = QStringLiteral("0"); d.intLen = 1; return d; }
    // Fourteen places after the first digit hide binary noise: 1.005 is stored slightly below
    // itself but reads 1.00500000000000, so rounding it to two places later gives 1.01.
    const QString e = QString::number(std::fabs(v), 'e', 14);   // d.dddddddddddddde+XX
    const int ePos = e.indexOf(QLatin1Char('e'));
    d.digits = e.left(ePos).remove(QLatin1Char('.'));
    d.intLen = e.mid(ePos + 1).toInt() + 1;
    return d;
}

// Rounds to `decimals` places, halves away from zero.
void roundDecimal(Decimal& d, int decimals)
{
    // The number of digits that stay: 9.995 to two places keeps 1 + 2 = 3. Below zero the value is
    // under a tenth of the last place and becomes 0; at exactly 0 the first digit alone decides,
    // so 0.005 turns into 0.01 and 0.004 into 0.
    const int keep = d.intLen + decimals;
    if (keep >= d.digits.size()) return;
    if (keep < 0) { d.digits = QStringLiteral("0"); d.intLen = 1; return; }
    const bool up = d.digits.at(keep) >= QLatin1Char('5');
    d.digits.truncate(keep);
    if (up) {
        // The carry runs left over nines. If it leaves the front, a 1 is added and the point
        // moves: 9.995 is cut to 999, becomes 1000 with intLen 2, which is 10.00.
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (d.digits[i] == QLatin1Char('9')) {
                d.digits[i] = QLatin1Char('0');
            } else {
                d.digits[i] = QChar(d.digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) { d.digits.prepend(QLatin1Char('1')); ++d.intLen; }
    }
    if (d.digits.isEmpty()) { d.digits = QStringLiteral("0"); d.intLen = 1; }
}

bool isZero(const Decimal& d)
{
    for (QChar c : d.digits)
        if (c != QLatin1Char('0')) return false;
    return true;
}

// Leading zeros are stripped, so a value below 1 gives empty text and the caller decides whether a
// 0 is shown. Digits shorter than intLen are filled with zeros, as for 1E20 with its 15 digits.
QString intText(const Decimal& d)
{
    QString s;
    if (d.intLen <= 0) return s;
    s = d.digits.left(d.intLen);
    while (s.size() < d.intLen) s.append(QLatin1Char('0'));
    int i = 0;
    while (i < s.size() && s[i] == QLatin1Char('0')) ++i;
    return s.mid(i);
}

QString fracText(const Decimal& d)
{
    QString s;
    // A negative intLen stands for zeros right after the point: digits 5 with intLen -1 give 05.
    if (d.intLen < 0) s.fill(QLatin1Char('0'), -d.intLen);
    s += d.digits.mid(qMax(0, d.intLen));
    return s;
}

// Quotes stay in the sections because analyse() and formatDecimalSection() read them again; a
// semicolon inside quotes does not split. The list has at least one element, which formatFloat()
// relies on.
QStringList splitSections(const QString& pattern)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            cur += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            cur += c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

// What one section asks for: "#,##0.0#" gives minInt 1, maxDec 2, minDec 1 and grouping.
struct SectionInfo {
    int minInt = 0;
    int maxDec = 0;
    int minDec = 0;
    bool grouping = false;
    bool hasDigits = false;
};

SectionInfo analyse(const QString& sec)
{
    SectionInfo info;
    QChar quote;
    bool afterPoint = false;
    int intCount = 0, firstZero = -1, decCount = 0;
    for (QChar c : sec) {
        if (!quote.isNull()) { if (c == quote) quote = QChar(); continue; }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) { quote = c; continue; }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            info.hasDigits = true;
            if (afterPoint) {
                ++decCount;
                // Overwritten at each 0, so the last one counts: "0.#0" must show both decimals.
                if (c == QLatin1Char('0')) info.minDec = decCount;
            } else {
                if (c == QLatin1Char('0') && firstZero < 0) firstZero = intCount;
                ++intCount;
            }
        } else if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
        } else if (c == QLatin1Char(',') && !afterPoint) {
            info.grouping = true;
        }
    }
    info.maxDec = decCount;
    // Every placeholder from the first 0 up to the point is mandatory, so "0##" asks for three
    // digits just as "000" does.
    info.minInt = firstZero < 0 ? 0 : intCount - firstZero;
    return info;
}

QString group3(const QString& s)
{
    QString out;
    const int n = s.size();
    for (int i = 0; i < n; ++i) {
        // A comma goes in where the digits still to come are a multiple of three: in 1234567
        // before the 2 and the 5.
        if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char(',');
        out += s[i];
    }
    return out;
}

// Position of a scientific marker "E+", "E-", "e+" or "e-" outside quotes, or -1.
int exponentPos(const QString& sec)
{
    QChar quote;
    // Stops one short of the end because the sign after the E is read too; an E without a sign is
    // plain text.
    for (int i = 0; i + 1 < sec.size(); ++i) {
        const QChar c = sec[i];
        if (!quote.isNull()) { if (c == quote) quote = QChar(); continue; }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) { quote = c; continue; }
        if ((c == QLatin1Char('E') || c == QLatin1Char('e'))
            && (sec[i + 1] == QLatin1Char('+') || sec[i + 1] == QLatin1Char('-')))
            return i;
    }
    return -1;
}

QString formatDecimalSection(const QString& sec, Decimal d);

// "0.00E+00": the mantissa keeps as many integer digits as the pattern has
// placeholders before the point; "E+" always signs the exponent, "E-" only
// when negative; the zeros after the sign give its least number of digits.
QString formatScientific(const QString& sec, int ePos, double absValue)
{
    const QString mant = sec.left(ePos);
    const bool alwaysSign = sec[ePos + 1] == QLatin1Char('+');
    int k = ePos + 2, expDigits = 0;
    while (k < sec.size() && (sec[k] == QLatin1Char('0') || sec[k] == QLatin1Char('#'))) { ++expDigits; ++k; }
    const QString tail = sec.mid(k);
    const SectionInfo info = analyse(mant);
    int intDigits = 0;
    for (QChar c : mant.left(mant.indexOf(QLatin1Char('.')) < 0 ? mant.size() : mant.indexOf(QLatin1Char('.'))))
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) ++intDigits;
    intDigits = std::max(1, intDigits);
    Decimal d = toDecimal(absValue);
    int exp = 0;
    if (absValue != 0) {
        // 12345 with "0.00E+00" has one integer digit, so exp is 5 - 1 = 4; the digits are then
        // read as 1.2345 and rounded, which gives 1.23E+04.
        exp = d.intLen - intDigits;
        d.intLen = intDigits;
        roundDecimal(d, info.maxDec);
        // Rounding may carry into a new digit: 9.999 becomes 10.00, shown as 1.00 with the
        // exponent one higher.
        if (d.intLen > intDigits) { ++exp; d.intLen = intDigits; }
    }
    // Zeros are filled in before the sign goes in front, so the sign takes up none of the places:
    // 4 with "E+00" gives +04.
    QString e = QString::number(std::abs(exp)).rightJustified(std::max(1, expDigits), QLatin1Char('0'));
    if (exp < 0) e.prepend(QLatin1Char('-'));
    else if (alwaysSign) e.prepend(QLatin1Char('+'));
    // The tail is the text after the exponent's placeholders; sending it through the section
    // formatter takes off its quotes.
    return formatDecimalSection(mant, d) + sec[ePos] + e + formatDecimalSection(tail, Decimal{QStringLiteral("0"), 1});
}

// Formats a non-negative value with one section.
QString formatSection(const QString& sec, double absValue)
{
    const int ePos = exponentPos(sec);
    if (ePos >= 0) return formatScientific(sec, ePos, absValue);
    return formatDecimalSection(sec, toDecimal(absValue));
}

QString formatDecimalSection(const QString& sec, Decimal d)
{
    const SectionInfo info = analyse(sec);
    // Rounding comes before the split into integer and fraction, so a carry out of the decimals
    // reaches the integer part: 0.999 as "0.00" gives 1.00.
    roundDecimal(d, info.maxDec);
    QString ip = intText(d);
    while (ip.size() < info.minInt) ip.prepend(QLatin1Char('0'));
    // Grouping follows the zero fill, so filled zeros are grouped too: 5 as "0,000" gives 0,005.
    if (info.grouping) ip = group3(ip);
    // The fraction is filled to maxDec and then loses trailing zeros down to minDec: 1234.5 as
    // "#,##0.0#" has 50, then 5, and ends as 1,234.5.
    QString fp = fracText(d).left(info.maxDec);
    while (fp.size() < info.maxDec) fp.append(QLatin1Char('0'));
    while (fp.size() > info.minDec && fp.endsWith(QLatin1Char('0'))) fp.chop(1);

    QString out;
    QChar quote;
    bool afterPoint = false, intDone = false;
    int fracPos = 0;
    // Puts out the whole integer part once, at the first placeholder or the point. A number with
    // more digits than the pattern has placeholders keeps them all, and later integer placeholders
    // add nothing.
    auto flushInt = [&] {
        if (!intDone) { out += ip; intDone = true; }
    };
    for (QChar c : sec) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar(); else out += c;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) { quote = c; continue; }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!afterPoint) flushInt();
            else {
                flushInt();
                if (fracPos < fp.size()) out += fp[fracPos++];
            }
        } else if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
            flushInt();
            // Without decimals left the point goes as well: 5 as "0.##" gives a bare 5.
            if (!fp.isEmpty()) out += QLatin1Char('.');
        } else if (c == QLatin1Char(',')) {
            // grouping marker only
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace fmtnum_detail

namespace {
QString formatFloat(const QString& pattern, double value);
}

QString FormatFloat(const QString& pattern, double value)
{
    // NaN equals nothing, itself included, so it has to leave before the look-up; once stored it
    // would never be found again.
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (pattern.isEmpty()) return FloatToStr(value);
    // Reports and grids format the same few values with the same patterns
    // over and over: the texts are kept per pattern.
    thread_local QHash<QString, QHash<double, QString>> memo;
    // A reference into memo: formatFloat() must not call back into FormatFloat(), whose
    // memo.clear() would destroy the table this refers to.
    QHash<double, QString>& texts = memo[pattern];
    auto it = texts.constFind(value);
    if (it != texts.cend()) return *it;
    if (texts.size() >= 4096) texts.clear();
    if (memo.size() >= 256) {
        // This destroys the table behind texts, so the path returns without touching it or storing
        // the new text.
        memo.clear();
        return formatFloat(pattern, value);
    }
    return *texts.insert(value, formatFloat(pattern, value));
}

namespace {
QString formatFloat(const QString& pattern, double value)
{
    using namespace fmtnum_detail;
    const QStringList secs = splitSections(pattern);
    const QString& pos = secs.at(0);
    Decimal r = toDecimal(value);
    const bool scientific = exponentPos(pos) >= 0;
    // The first section's decimals decide what counts as zero, for negative values too: -0.001
    // with "0.00" is shown as 0.00 without a minus. A scientific pattern is exempt, as its
    // exponent keeps small values visible.
    if (!scientific) roundDecimal(r, analyse(pos).maxDec);
    if (value == 0 || (!scientific && isZero(r))) {
        if (secs.size() >= 3) {
            // An empty third section blanks zeros: "0;-0;" shows nothing for 0.
            if (secs.at(2).isEmpty()) return QString();
            return formatSection(secs.at(2), 0);
        }
        return formatSection(pos, 0);
    }
    if (value < 0) {
        // The second section gets the value without its sign and brings its own mark: -1234 with
        // "#,##0;(#,##0)" gives (1,234). An empty or absent one falls back to the first section
        // with a minus in front.
        if (secs.size() >= 2 && !secs.at(1).isEmpty())
            return formatSection(secs.at(1), -value);
        return QLatin1Char('-') + formatSection(pos, -value);
    }
    return formatSection(pos, value);
}
} // namespace

QString FloatToStr(double value)
{
    using namespace fmtnum_detail;
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0) return QStringLiteral("0");
    // With 15 digits and the trailing zeros cut, 0.1 + 0.2 gives 0.3.
    Decimal d = toDecimal(value);
    while (d.digits.size() > 1 && d.digits.endsWith(QLatin1Char('0'))) d.digits.chop(1);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const int exp = d.intLen - 1;
    // The plain form reaches from 0.00001 up to fifteen integer digits; beyond that an exponent is
    // written, as in 1E15 and 1E-6.
    if (exp >= 15 || exp < -5) {
        QString m = d.digits.left(1);
        if (d.digits.size() > 1) m += QLatin1Char('.') + d.digits.mid(1);
        return sign + m + QLatin1Char('E') + QString::number(exp);
    }
    QString ip = intText(d);
    if (ip.isEmpty()) ip = QStringLiteral("0");
    QString fp = fracText(d);
    while (fp.endsWith(QLatin1Char('0'))) fp.chop(1);
    return sign + ip + (fp.isEmpty() ? QString() : QLatin1Char('.') + fp);
}

// ---- dates ----------------------------------------------------------------

namespace fmtdate_detail {

// Starts with Sunday to fit dayOfWeek() % 7, where Qt's 7 for Sunday becomes 0. These names are
// English whatever the system's language.
const char* const kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kLongDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                                   "August", "September", "October", "November", "December"};

QString pad(int v, int width) { return QString::number(v).rightJustified(width, QLatin1Char('0')); }

// The letter must be passed in lower case, since only the pattern's character is folded.
int runLength(const QString& p, int i, QChar lower)
{
    int n = 0;
    while (i + n < p.size() && p[i + n].toLower() == lower) ++n;
    return n;
}

bool startsWithCi(const QString& p, int i, const char* what)
{
    return p.mid(i, int(qstrlen(what))).compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
}

QString render(const QString& p, const QDate& date, const QTime& time)
{
    // Searched over the whole pattern first, because an hour usually stands before its marker:
    // 13:05 as "h:nn am/pm" gives 1:05 pm.
    const bool twelve = p.contains(QLatin1String("am/pm"), Qt::CaseInsensitive)
                        || p.contains(QLatin1String("a/p"), Qt::CaseInsensitive)
                        || p.contains(QLatin1String("ampm"), Qt::CaseInsensitive);
    QString out;
    // Decides what an m means. Separators and quoted text leave it set, so in "yyyy-mm-dd hh:mm"
    // the first mm is the month and the second the minute.
    bool lastWasHour = false;
    int i = 0;
    while (i < p.size()) {
        const QChar c = p[i];
        const QChar lc = c.toLower();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = p.indexOf(c, i + 1);
            // An unclosed quote takes the rest of the pattern as text.
            if (j < 0) j = p.size();
            out += p.mid(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        if (lc == QLatin1Char('y')) {
            const int n = runLength(p, i, lc);
            out += n <= 2 ? pad(date.year() % 100, 2) : pad(date.year(), 4);
            i += n; lastWasHour = false; continue;
        }
        if (lc == QLatin1Char('m')) {
            const int n = runLength(p, i, lc);
            // Three or more letters stay a month name even right after an hour.
            if (lastWasHour && n <= 2) {
                out += n == 1 ? QString::number(time.minute()) : pad(time.minute(), 2);
            } else if (n == 1) out += QString::number(date.month());
            else if (n == 2) out += pad(date.month(), 2);
            else if (n == 3) out += QLatin1String(kShortMonths[date.month() - 1]);
            else out += QLatin1String(kLongMonths[date.month() - 1]);
            i += n; lastWasHour = false; continue;
        }
        if (lc == QLatin1Char('d')) {
            // Five or more letters call render() with a fixed pattern that holds no composite code
            // itself, so the recursion ends after one level; t and c below work the same way.
            const int n = runLength(p, i, lc);
            const int dow = date.dayOfWeek() % 7;   // 0 = Sunday
            if (n == 1) out += QString::number(date.day());
            else if (n == 2) out += pad(date.day(), 2);
            else if (n == 3) out += QLatin1String(kShortDays[dow]);
            else if (n == 4) out += QLatin1String(kLongDays[dow]);
            else if (n == 5) out += render(QStringLiteral("yyyy-mm-dd"), date, time);
            else out += render(QStringLiteral("dddd, mmmm d, yyyy"), date, time);
            i += n; lastWasHour = false; continue;
        }
        if (lc == QLatin1Char('h')) {
            const int n = runLength(p, i, lc);
            int h = time.hour();
            // Midnight and noon both leave 0 here and are written as 12.
            if (twelve) { h %= 12; if (h == 0) h = 12; }
            out += n == 1 ? QString::number(h) : pad(h, 2);
            i += n; lastWasHour = true; continue;
        }
        if (lc == QLatin1Char('n')) {
            const int n = runLength(p, i, lc);
            out += n == 1 ? QString::number(time.minute()) : pad(time.minute(), 2);
            i += n; lastWasHour = false; continue;
        }
        if (lc == QLatin1Char('s')) {
            const int n = runLength(p, i, lc);
            out += n == 1 ? QString::number(time.second()) : pad(time.second(), 2);
            i += n; lastWasHour = false; continue;
        }
        if (lc == QLatin1Char('z')) {
            const int n = runLength(p, i, lc);
            // One or two letters write the bare count, three or more fill it to three digits: 7 ms
            // gives 7 or 007.
            out += n < 3 ? QString::number(time.msec()) : pad(time.msec(), 3);
            i += n; lastWasHour = false; continue;
        }
        if (lc == QLatin1Char('a')) {
            // The am/pm and a/p markers are copied from the pattern and keep its letter case; ampm
            // gives capitals. An a that starts none of the three falls through and is copied as
            // text.
            const bool pm = time.hour() >= 12;
            if (startsWithCi(p, i, "am/pm")) {
                const QString src = p.mid(i, 5);
                out += pm ? src.mid(3, 2) : src.left(2);
                i += 5; continue;
            }
            if (startsWithCi(p, i, "a/p")) {
                out += pm ? p.mid(i + 2, 1) : p.mid(i, 1);
                i += 3; continue;
            }
            if (startsWithCi(p, i, "ampm")) {
                out += pm ? QStringLiteral("PM") : QStringLiteral("AM");
                i += 4; continue;
            }
        }
        if (lc == QLatin1Char('t')) {
            const int n = runLength(p, i, lc);
            out += render(n == 1 ? QStringLiteral("hh:nn") : QStringLiteral("hh:nn:ss"), date, time);
            i += n; lastWasHour = false; continue;
        }
        if (lc == QLatin1Char('c')) {
            out += render(QStringLiteral("yyyy-mm-dd"), date, time);
            // Midnight is taken as a date without a time, so the time is left out.
            if (time != QTime(0, 0)) out += QLatin1Char(' ') + render(QStringLiteral("hh:nn:ss"), date, time);
            i += 1; lastWasHour = false; continue;
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace fmtdate_detail

QString FormatDateTime(const QString& pattern, const QDateTime& value)
{
    if (!value.isValid() || IsEmptyDate(value)) return QString();
    return fmtdate_detail::render(pattern, value.date(), value.time());
}

QString FormatDateTime(const QString& pattern, const QDate& value)
{
    if (IsEmptyDate(value)) return QString();
    return fmtdate_detail::render(pattern, value, QTime(0, 0));
}

QString FormatTime(const QString& pattern, const QTime& value)
{
    if (!value.isValid()) return QString();
    // A valid date has to go in because the month and day codes index the name tables by it; such
    // codes show 30 December 1899.
    return fmtdate_detail::render(pattern, ZeroDateValue(), value);
}

QString FormatVariant(const QVariant& value, const QString& pattern)
{
    if (!value.isValid() || value.isNull()) return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
        if (pattern.isEmpty()) {
            if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
                return FloatToStr(value.toDouble());
            return value.toString();
        }
        // Integers pass through double here and keep 15 significant digits; without a pattern they
        // use toString() and keep all.
        return FormatFloat(pattern, value.toDouble());
    case QMetaType::QDate:
        return FormatDateTime(pattern.isEmpty() ? QStringLiteral("yyyy-MM-dd") : pattern, value.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (pattern.isEmpty())
            return FormatDateTime(dt.time() == QTime(0, 0) ? QStringLiteral("yyyy-MM-dd")
                                                           : QStringLiteral("yyyy-MM-dd hh:nn:ss"), dt);
        return FormatDateTime(pattern, dt);
    }
    case QMetaType::QTime:
        return FormatTime(pattern.isEmpty() ? QStringLiteral("hh:nn:ss") : pattern, value.toTime());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

QString DateToStr(const QDate& d)
{
    if (IsEmptyDate(d)) return QString();
    // Follows the machine's locale, so the text may differ between systems, unlike the fixed
    // default of FormatVariant().
    return QLocale::system().toString(d, QLocale::ShortFormat);
}

// ---- rounding ---------------------------------------------------------------

qint64 Round(double x)
{
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5, with floor -3, gives
    // -2. The comparison with 0.5 is made on the stored double, without the 15-digit reading
    // RoundHalfAway() uses.
    const double f = std::floor(x);
    const double diff = x - f;
    double r;
    if (diff > 0.5) r = f + 1;
    else if (diff < 0.5) r = f;
    else r = (std::fmod(f, 2.0) == 0) ? f : f + 1;
    return qint64(r);
}

qint64 Trunc(double x) { return qint64(std::trunc(x)); }

qint64 RoundUp(double x)
{
    const qint64 t = Trunc(x);
    // From 0 up, a whole number stays and any fraction adds one: 2.0 gives 2, 2.1 gives 3.
    return double(t) == x ? t : t + 1;
}

double RoundHalfAway(double x, int decimals)
{
    using namespace fmtnum_detail;
    // toDecimal() drops the sign and the last line puts it back, so both sides round alike: 1.005
    // and -1.005 to two places give 1.01 and -1.01, though the stored doubles lie a little nearer
    // zero.
    Decimal d = toDecimal(x);
    roundDecimal(d, decimals);
    QString s = intText(d);
    if (s.isEmpty()) s = QStringLiteral("0");
    const QString f = fracText(d).left(decimals);
    if (!f.isEmpty()) s += QLatin1Char('.') + f;
    const double v = s.toDouble();
    return x < 0 ? -v : v;
}

// ---- dates and weeks -----------------------------------------------------------

QDate ZeroDateValue() { return QDate(1899, 12, 30); }

bool IsEmptyDate(const QDate& d) { return !d.isValid() || d <= ZeroDateValue(); }

bool IsEmptyDate(const QDateTime& d)
{
    if (!d.isValid()) return true;
    if (d.date() < ZeroDateValue()) return true;
    // Day zero with a time after midnight is not empty: it holds a time without a date. The QDate
    // form has no time to go by and treats the day itself as empty.
    return d.date() == ZeroDateValue() && d.time() == QTime(0, 0);
}

int calcdayno(int year, int month, int day)
{
    // Days before the first of each month, so the result counts from 1: 1 March is 59 + 1 = 60, in
    // a leap year 61. The month indexes the table and must be 1 to 12.
    static const int common[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    static const int leap[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    const bool isLeap = QDate::isLeapYear(year);
    return day + (isLeap ? leap : common)[month - 1];
}

int DayOfWeekSun(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

int calcweekno(const QDate& d)
{
    const int n = calcdayno(d.year(), d.month(), d.day());
    const int w = DayOfWeekSun(QDate(d.year(), 1, 1));
    // Weeks start on Sunday and week 1 holds 1 January. In 2024 that day is a Monday, so w is 2:
    // the 6th gives (6 + 2 + 5) / 7 = 1, Sunday the 7th gives 14 / 7 = 2.
    return (n + w + 5) / 7;
}

// ISO weeks start on Monday, and the first days of January may belong to the last week of the year
// before; isoYear then receives that year.
int IsoWeekNo(const QDate& d, int* isoYear) { return d.weekNumber(isoYear); }

// ---- amounts in words ---------------------------------------------------------

QString convert1(int d, int place)
{
    static const char* const ones[] = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN",
                                       "ELEVEN", "TWELVE", "THIRTEEN", "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN",
                                       "EIGHTEEN", "NINETEEN"};
    static const char* const tens[] = {"TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};
    // Zero has no entry, hence the d - 1. Ten to nineteen are single words found under place 1, so
    // callers must not split them: place 2 with a 1 gives empty text.
    if (place == 1 && d >= 1 && d <= 19) return QString::fromLatin1(ones[d - 1]);
    if (place == 2 && d >= 2 && d <= 9) return QString::fromLatin1(tens[d - 2]);
    if (place == 3 && d >= 1 && d <= 9) return QString::fromLatin1(ones[d - 1]) + QStringLiteral(" HUNDRED");
    return {};
}

QString convertnumeric(qint64 n)
{
    // Millions and billions by the rule of thousands: the head's words, the
    // scale word, then the rest (nothing for a zero rest).
    if (n > 999999) {
        const qint64 scale = n >= 1000000000 ? 1000000000 : 1000000;
        // A head above 999 billion is not spelled; the result is empty.
        if (n / scale > 999) return {};
        // Head and rest are each spelled by a further call, and the scale word brings its own
        // blanks, so a round million ends in a blank.
        return convertnumeric(n / scale) + (scale == 1000000 ? QStringLiteral(" MILLION ") : QStringLiteral(" BILLION ")) +
               convertnumeric(n % scale);
    }
    // Zero gives no words, which the calls for a rest rely on: 5000 ends after THOUSAND.
    if (n <= 0) return {};
    const QString s = QString::number(n);
    auto digit = [&s](int i) { return s[i].digitValue(); };
    switch (s.size()) {
    case 1:
        return convert1(int(n), 1);
    case 2:
        if (n < 20) return convert1(int(n), 1);
        return convert1(digit(0), 2) + (digit(1) == 0 ? QString() : QLatin1Char('-') + convert1(digit(1), 1));
    case 3:
        // AND joins the hundreds to their rest: 105 gives ONE HUNDRED AND FIVE, while 1005,
        // handled below, gives ONE THOUSAND FIVE.
        return convert1(digit(0), 3) + (s.mid(1) == QLatin1String("00") ? QString()
                                                                        : QStringLiteral(" AND ") + convertnumeric(s.mid(1).toLongLong()));
    default: {
        // A whole thousand keeps the blank after THOUSAND.
        const int head = int(s.size()) - 3;
        const QString first = head == 1 ? convert1(digit(0), 1) : convertnumeric(s.left(head).toLongLong());
        return first + QStringLiteral(" THOUSAND ") + convertnumeric(s.right(3).toLongLong());
    }
    }
}

// Places count from 0 here but from 1 in convert1(), and 0 has a word of its own, the letter O. A
// digit out of range for its place, such as 0 hundreds, gives empty text, which joinWords() drops.
QString placeword(int n, int place)
{
    static const char* const ones[] = {"O",       "ONE",     "TWO",       "THREE",    "FOUR",
                                       "FIVE",    "SIX",     "SEVEN",     "EIGHT",    "NINE",
                                       "TEN",     "ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN",
                                       "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
    static const char* const tens[] = {"TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};
    switch (place) {
    case 0:
        return n >= 0 && n <= 19 ? QString::fromLatin1(ones[n]) : QString();
    case 1:
        return n >= 2 && n <= 9 ? QString::fromLatin1(tens[n - 2]) : QString();
    case 2:
        return n >= 1 && n <= 9 ? QString::fromLatin1(ones[n]) + QStringLiteral(" HUNDRED") : QString();
    case 3:
        return n >= 1 && n <= 9 ? QString::fromLatin1(ones[n]) + QStringLiteral(" THOUSAND") : QString();
    default:
        return QString();
    }
}

namespace {

// Words joined by one blank; empty parts add nothing.
QString joinWords(std::initializer_list<QString> parts)
{
    QStringList out;
    for (const QString& p : parts)
        if (!p.isEmpty())
            out << p;
    return out.join(QLatin1Char(' '));
}

// Expects 20 to 99, as a 1 in the tens has no word here. There is no hyphen: 45 gives FORTY FIVE,
// and 40 just FORTY.
QString twoDigits(int t) { return joinWords({placeword(t / 10, 1), t % 10 ? placeword(t % 10, 0) : QString()}); }

// 0..99 after a larger place: nothing for 0.
QString lastTwo(int t) { return t == 0 ? QString() : t < 20 ? placeword(t, 0) : twoDigits(t); }

QString threeDigits(int h) { return joinWords({placeword(h / 100, 2), lastTwo(h % 100)}); }

// A lone 0 becomes O here, while lastTwo() leaves it out after a larger place.
QString belowThousand(int n) { return n < 20 ? placeword(n, 0) : n < 100 ? twoDigits(n) : threeDigits(n); }

} // namespace

QString placewordNumber(qint64 n)
{
    if (n < 0)
        return QStringLiteral("MINUS ") + placewordNumber(-n);
    if (n < 1000)
        return belowThousand(int(n));
    if (n < 10000) {
        const int v = int(n);
        return joinWords({placeword(v / 1000, 3), placeword(v / 100 % 10, 2), lastTwo(v % 100)});
    }
    if (n < 1000000) {
        const int h = int(n % 1000);
        // A rest below 100 skips the hundreds: 12045 gives TWELVE THOUSAND FORTY FIVE.
        return joinWords({belowThousand(int(n / 1000)), QStringLiteral("THOUSAND"), h < 100 ? lastTwo(h) : threeDigits(h)});
    }
    const qint64 rest = n % 1000000;
    // There is no word for billions: the head is spelled by this same function, so 1000000000
    // gives ONE THOUSAND MILLION. A zero rest is left out, as it would add an O.
    return joinWords({placewordNumber(n / 1000000), QStringLiteral("MILLION"), rest ? placewordNumber(rest) : QString()});
}

QString placewordAmount(double amount, const QString& currency)
{
    // Rounding once, as text, lets whole part and cents come from the same figure: 1.999 gives
    // 2.00. For a finite amount the pattern guarantees the point and two decimals that the cuts
    // below need.
    QString text = FormatFloat(QStringLiteral("0.00"), amount);
    const bool negative = text.startsWith(QLatin1Char('-'));
    // The minus is taken off first because -0.50 has the whole part 0, which cannot carry a sign.
    if (negative)
        text.remove(0, 1);
    const int dot = int(text.indexOf(QLatin1Char('.')));
    const qint64 whole = text.left(dot).toLongLong();
    const int cents = text.mid(dot + 1, 2).toInt();
    QString words = placewordNumber(whole);
    if (negative)
        words = QStringLiteral("MINUS ") + words;
    QString out = QStringLiteral("SAY TOTAL VALUE ") + currency + QLatin1Char(' ') + words;
    // 1234.5 in USD ends as SAY TOTAL VALUE USD ONE THOUSAND TWO HUNDRED THIRTY FOUR POINT FIFTY
    // CENT***, with a blank after it; zero cents leave out the POINT part.
    if (cents)
        out += QStringLiteral(" POINT ") + (cents < 20 ? placeword(cents, 0) : twoDigits(cents)) + QStringLiteral(" CENT");
    return out + QStringLiteral("*** ");
}
