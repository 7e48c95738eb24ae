/*
 * Writes strings, dates and numbers as SQL literals, and passes a name on for use in SQL text only
 * if it needs no quoting.
 */
#include "platform/data/sqlquote.h"
#include "platform/data/clientdataset.h"

QString QuotedStr(const QString& s)
{
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('\'');
    for (QChar c : s) {
        // O'Brien becomes 'O''Brien'.
        if (c == QLatin1Char('\''))
            out += QLatin1Char('\'');
        out += c;
    }
    out += QLatin1Char('\'');
    return out;
}

QString SqlDate(const QDate& d)
{
    if (!d.isValid())
        return QStringLiteral("NULL");
    return QLatin1Char('\'') + d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
}

QString SqlDateTime(const QDateTime& dt)
{
    if (!dt.isValid())
        return QStringLiteral("NULL");
    return QLatin1Char('\'') + dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")) + QLatin1Char('\'');
}

QString SqlNumber(double v)
{
    // NaN and infinity have no plain number form, so they become 0.
    if (qIsNaN(v) || qIsInf(v))
        return QStringLiteral("0");
    QString s = QString::number(v, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        // Plain form for large or tiny magnitudes.
        s = QString::number(v, 'f', 15);
        // 1e20 prints with a point and 15 zeros after it; the loop stops at the point, so the
        // zeros of the whole part stay. 1e-20 has no digit left within 15 places and ends as 0.
        if (s.contains(QLatin1Char('.'))) {
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
        }
    }
    // -1e-20 arrives here as -0.
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

bool IsSqlIdentifier(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QChar first = name.at(0);
    // isLetter also accepts letters outside ASCII; the limit of 128 keeps them out.
    if (!(first.isLetter() && first.unicode() < 128) && first != QLatin1Char('_'))
        return false;
    for (QChar c : name)
        if (!((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('_') || c == QLatin1Char('$')))
            return false;
    return true;
}

// Returns the argument itself, so the result lives only as long as the string passed in.
const QString& SqlIdentifier(const QString& name)
{
    if (!IsSqlIdentifier(name))
        throw DataError(QStringLiteral("'%1' is not a valid name").arg(name));
    return name;
}
