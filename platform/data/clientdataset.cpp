/*
 * Holds a query result in memory as an editable list of records with a current position, and
 * writes changes back to the database. Open runs the statement, copies the rows into rows_ and
 * builds fields_; view_ then lists the row numbers that pass the filter, in the chosen order, and
 * cur_ is a position in view_. Fields read and write through cellValue and writeCell, which pick
 * the row named by evalRow_, the edit buffer or the stored row. Edit and Insert fill editBuffer_;
 * Post puts it into rows_ and, by its switches, applies it, logs it for ApplyUpdates, or both.
 * Signals announce the changes, and DataSetModel and DataSource pass them on to views and
 * controls.
 */
#include "platform/data/clientdataset.h"
#include "platform/data/columnranges.h"
#include "platform/data/proctrace.h"
#include "platform/data/cdsfilter.h"
#include "platform/data/connection.h"
#include "platform/data/dberror.h"
#include "platform/data/fbwork.h"
#include "platform/data/namemap.h"
#include "platform/format/formatting.h"
#include "platform/data/rowsave.h"
#include "platform/data/sqlquote.h"
#include "platform/data/writedescription.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

// ---------------------------------------------------------------- zero date

namespace ZeroDate {
// A day on or before the constant date counts as no date at all, as an invalid one does.
bool isEmpty(const QDate& d)
{
    return !d.isValid() || d <= date;
}
bool isEmpty(const QDateTime& d)
{
    return !d.isValid() || d.date() <= date;
}
// Days since the zero date, with the time of day as the fraction: five days after it at 18:00
// gives 5.75. An invalid value gives 0, the same number as the zero date itself.
double toOleDays(const QDateTime& dt)
{
    if (!dt.isValid())
        return 0;
    const qint64 days = date.daysTo(dt.date());
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the zero date the fraction points away from zero: two days earlier at 06:00 is -2.25,
    // not -1.75. fromOleDays relies on this when it splits the number.
    return days >= 0 ? days + frac : days - frac;
}
// Reverse of toOleDays: the whole part counts days and the size of the fraction is the time of
// day, whatever the sign. -2.25 splits into -2 and 0.25, which is two days before the zero date at
// 06:00.
QDateTime fromOleDays(double days)
{
    const double whole = std::trunc(days);
    const double frac = std::fabs(days - whole);
    const QDate d = date.addDays(qint64(whole));
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(std::llround(frac * 86400000.0)) % 86400000));
}
} // namespace ZeroDate

// ---------------------------------------------------------------- params

Param::Param(const QString& name, FieldType type, ParamType kind)
    : name_(name), type_(type), kind_(kind)
{
}

// Each parameter lives in its own heap object, so the returned reference stays good when the list
// grows. A name that exists already is not refused; FindParam then returns the earlier one.
Param& Params::CreateParam(FieldType type, const QString& name, ParamType kind)
{
    items_.push_back(std::make_unique<Param>(name, type, kind));
    return *items_.back();
}

// Compares names without regard to case and returns the first match, or null when there is none.
Param* Params::FindParam(const QString& name)
{
    for (auto& p : items_)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

// For callers that cannot go on without the parameter: a missing name throws where FindParam
// returns null.
Param& Params::ParamByName(const QString& name)
{
    if (Param* p = FindParam(name))
        return *p;
    throw DataError(QStringLiteral("Parameter '%1' not found").arg(name));
}

// ---------------------------------------------------------------- helpers

namespace cds_detail {

// Boolean counts as a number here; a caller that wants it apart, such as the alignment in
// DataSetModel::data, has to exclude it itself.
bool isNumericType(FieldType t)
{
    switch (t) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::SmallInt:
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Boolean:
        return true;
    default:
        return false;
    }
}

// Goes by the type of the value, not of the field. Bool is included, so compareValues treats true
// and 1 as equal.
bool isNumericVariant(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// Unsigned types fold into the signed field type of the same width. A type without an entry gives
// Unknown, which inheritParamTypes and bindValue treat as not yet typed.
FieldType typeFromMeta(QMetaType mt)
{
    switch (mt.id()) {
    case QMetaType::QString:
        return FieldType::String;
    case QMetaType::Int:
    case QMetaType::UInt:
        return FieldType::Integer;
    case QMetaType::Short:
    case QMetaType::UShort:
        return FieldType::SmallInt;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return FieldType::LargeInt;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QTime:
        return FieldType::Time;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        return FieldType::Unknown;
    }
}

FieldType typeFromVariant(const QVariant& v)
{
    return typeFromMeta(v.metaType());
}

// The type normalize() gives a field's values, for typed storage.
QMetaType storageType(FieldType t)
{
    // Must agree with what normalize() returns for the same field type. DateTime, Blob and Unknown
    // reach the default and get an invalid type.
    switch (t) {
    case FieldType::String:
    case FieldType::Memo:
        return QMetaType::fromType<QString>();
    case FieldType::Integer:
    case FieldType::SmallInt:
        return QMetaType::fromType<int>();
    case FieldType::LargeInt:
        return QMetaType::fromType<qlonglong>();
    case FieldType::Float:
    case FieldType::Currency:
        return QMetaType::fromType<double>();
    case FieldType::Boolean:
        return QMetaType::fromType<bool>();
    case FieldType::Date:
        return QMetaType::fromType<QDate>();
    case FieldType::Time:
        return QMetaType::fromType<QTime>();
    default:
        return QMetaType();
    }
}

// Tries the fixed formats in turn, then ISO. Text that fits none gives an invalid date rather than
// an exception, so the caller has to test the result.
QDate parseDate(const QString& s)
{
    const QString t = s.trimmed();
    static const char* fmts[] = {"yyyy-MM-dd", "yyyy/MM/dd", "yyyy.MM.dd", "yyyyMMdd", "yyyy-M-d", "yyyy/M/d"};
    for (const char* f : fmts) {
        // The first ten characters are enough for a full date, so "2024-03-05 10:30" is read as
        // 2024-03-05 and its time is ignored.
        QDate d = QDate::fromString(t.left(10), QLatin1String(f));
        if (d.isValid())
            return d;
        d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    const QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
    return dt.isValid() ? dt.date() : QDate();
}

// Tries the formats with a time first, then the ISO form, and a plain date last. As in parseDate,
// unreadable text gives an invalid value and no exception.
QDateTime parseDateTime(const QString& s)
{
    const QString t = s.trimmed();
    static const char* fmts[] = {"yyyy-MM-dd hh:mm:ss.zzz", "yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm",
                                 "yyyy/MM/dd hh:mm:ss", "yyyy/MM/dd hh:mm"};
    for (const char* f : fmts) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
        if (dt.isValid())
            return dt;
    }
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (dt.isValid())
        return dt;
    // A date without a time means midnight: "2024-03-05" becomes 2024-03-05 00:00.
    const QDate d = parseDate(t);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// The one way a double becomes text here: normalize, valueText and keyMatches share it, so a
// number stored as text and one formatted for a comparison look alike.
QString numberText(double v)
{
    return SqlNumber(v);
}

// The definition further down uses a qualified name, which needs a declaration inside the
// namespace first.
QString valueText(const QVariant& v);

// A whole number for an integer field: refused when the column cannot hold it
// (a 32-bit column never wraps 99999999999 into another number).
QVariant checkedInteger(FieldType t, qint64 n, const QString& shown)
{
    // A 64-bit column takes the whole range of n, so there is nothing to check.
    if (t == FieldType::LargeInt)
        return QVariant(n);
    // For a SmallInt field 32767 passes and 40000 throws; an Integer field takes the full 32-bit
    // range. Both limits are included.
    const qint64 lo = t == FieldType::SmallInt ? -32768 : std::numeric_limits<qint32>::min();
    const qint64 hi = t == FieldType::SmallInt ? 32767 : std::numeric_limits<qint32>::max();
    if (n < lo || n > hi)
        throw ConversionError(QStringLiteral("'%1' is out of the range %2 to %3").arg(shown).arg(lo).arg(hi));
    // Both narrower types are stored as int, the type storageType names for them.
    return QVariant(int(n));
}

// Converts a value written to a field into the field's storage type.
QVariant normalize(const Field& f, const QVariant& v)
{
    // Every kind of null, typed or not, becomes the invalid QVariant, whatever the type of the
    // field.
    if (!v.isValid() || v.isNull())
        return QVariant();
    const FieldType t = f.DataType();
    const bool isText = v.typeId() == QMetaType::QString;
    switch (t) {
    case FieldType::String:
    case FieldType::Memo:
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        // Goes through numberText so that a number put into a text field reads the same as
        // valueText would show it.
        if (v.typeId() == QMetaType::Double)
            return numberText(v.toDouble());
        return v.toString();
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::LargeInt: {
        if (isText) {
            const QString s = v.toString().trimmed();
            // Blank text clears the field: it becomes null and not 0.
            if (s.isEmpty())
                return QVariant();
            bool ok = false;
            qlonglong n = s.toLongLong(&ok);
            // Text with a fraction or an exponent is accepted and rounded: "12.6" gives 13 and
            // "1e3" gives 1000. Text such as "abc" fails both readings and throws below.
            if (!ok) {
                const double d = s.toDouble(&ok);
                n = qRound64(d);
            }
            if (!ok)
                throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(s));
            return checkedInteger(t, n, s);
        }
        // Rounded to the nearest whole number before the range check, so 32767.4 still fits a
        // SmallInt field and 32767.6 does not.
        if (v.typeId() == QMetaType::Double)
            return checkedInteger(t, qRound64(v.toDouble()), FloatToStr(v.toDouble()));
        // 64-bit values need the check because they can exceed what an Integer or SmallInt field
        // holds; for a LargeInt field checkedInteger lets them through unchanged.
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::ULongLong)
            return checkedInteger(t, v.toLongLong(), v.toString());
        if (v.typeId() == QMetaType::Bool)
            return v.toBool() ? 1 : 0;
        // A 16-bit field can also be too small for a plain int, so the remaining source types are
        // checked for it too.
        if (t == FieldType::SmallInt)
            return checkedInteger(t, v.toLongLong(), v.toString());
        return t == FieldType::LargeInt ? QVariant(v.toLongLong()) : QVariant(v.toInt());
    }
    case FieldType::Float:
    case FieldType::Currency: {
        if (isText) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                return QVariant();
            bool ok = false;
            double d = s.toDouble(&ok);
            // A comma is taken as a thousands mark and dropped on the second try: "1,234.5" gives
            // 1234.5. It is not a decimal sign, so "1,5" reads as 15.
            if (!ok) {
                QString c = s;
                c.remove(QLatin1Char(','));
                d = c.toDouble(&ok);
            }
            if (!ok)
                throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
            return d;
        }
        return v.toDouble();
    }
    case FieldType::Boolean:
        // A fixed list of words means true and any other text means false. Blank text is therefore
        // false here, where number and date fields turn it into null.
        if (isText) {
            const QString s = v.toString().trimmed().toLower();
            return s == QLatin1String("1") || s == QLatin1String("true") || s == QLatin1String("t") ||
                   s == QLatin1String("y") || s == QLatin1String("yes");
        }
        return v.toBool();
    case FieldType::Date:
        if (isText) {
            if (v.toString().trimmed().isEmpty())
                return QVariant();
            // Unlike parseDate itself, which reports failure by an invalid date, writing to a
            // field throws, so the old value stays in place.
            const QDate d = parseDate(v.toString());
            if (!d.isValid())
                throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(v.toString()));
            return d;
        }
        // A date field drops the time of day.
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().date();
        return v.toDate();
    case FieldType::DateTime:
        if (isText) {
            if (v.toString().trimmed().isEmpty())
                return QVariant();
            const QDateTime d = parseDateTime(v.toString());
            if (!d.isValid())
                throw ConversionError(QStringLiteral("'%1' is not a valid date and time").arg(v.toString()));
            return d;
        }
        // A date without a time is stored as midnight of that day.
        if (v.typeId() == QMetaType::QDate)
            return QDateTime(v.toDate(), QTime(0, 0));
        return v.toDateTime();
    case FieldType::Time:
        if (isText) {
            if (v.toString().trimmed().isEmpty())
                return QVariant();
            // Seconds may be left out: "14:30" is read as 14:30:00.
            QTime tm = QTime::fromString(v.toString().trimmed(), QStringLiteral("hh:mm:ss"));
            if (!tm.isValid())
                tm = QTime::fromString(v.toString().trimmed(), QStringLiteral("hh:mm"));
            return tm;
        }
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().time();
        return v.toTime();
    default:
        // Blob and Unknown fields keep the value in the form it was given.
        return v;
    }
}

// Order of two cell values: null first, numbers by value, dates by date, text by text.
int compareValues(const QVariant& a, const QVariant& b, bool ci)
{
    // The result is negative, zero or positive; the text branch at the end may return other
    // numbers than -1 and 1, so callers should test the sign. Two nulls are equal.
    const bool an = !a.isValid() || a.isNull();
    const bool bn = !b.isValid() || b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    // Comparing as double lets columns of different number types, and booleans, be mixed freely.
    if (isNumericVariant(a) && isNumericVariant(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const int ta = a.typeId(), tb = b.typeId();
    auto isDt = [](int t) { return t == QMetaType::QDate || t == QMetaType::QDateTime; };
    // One date is enough to compare both sides as dates. A plain date counts as midnight and text
    // is parsed, so the date 2024-03-05 equals the text "2024-03-05".
    if (isDt(ta) || isDt(tb)) {
        auto toDt = [](const QVariant& v) {
            if (v.typeId() == QMetaType::QDate)
                return QDateTime(v.toDate(), QTime(0, 0));
            if (v.typeId() == QMetaType::QDateTime)
                return v.toDateTime();
            return parseDateTime(v.toString());
        };
        const QDateTime x = toDt(a), y = toDt(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // A number against text is compared by value when both sides read as numbers: 9 comes before
    // "10", while as text "10" would come first. If one side is no number, the text comparison at
    // the end decides.
    if (isNumericVariant(a) || isNumericVariant(b)) {
        bool ok1 = false, ok2 = false;
        const double x = a.toString().toDouble(&ok1), y = b.toString().toDouble(&ok2);
        if (ok1 && ok2)
            return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ta == QMetaType::QTime && tb == QMetaType::QTime) {
        const QTime x = a.toTime(), y = b.toTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // The ci flag has an effect in this last step alone; the branches above do not use it.
    return QString::compare(a.toString(), b.toString(), ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

// Replaces :name placeholders (outside quotes and comments) by '?' and
// returns the names in order of appearance.
QString toPositional(const QString& sql, QStringList* names)
{
    // Walks the text once and copies it piece by piece. For "a = :id or b = :id" the result is "a
    // = ? or b = ?" and the names are id, id: a repeated name is listed again, so names and
    // markers stay equal in number. The list is appended to, not cleared.
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        // A quoted piece is copied whole, so a colon inside it is no placeholder. A doubled quote
        // is part of the content: 'it''s :x' is one literal. When the closing quote is missing,
        // the rest of the text is copied.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += sql.mid(i, j - i + 1);
            // Each branch leaves i on the last character it has dealt with, because the loop then
            // steps on by one.
            i = j;
            continue;
        }
        // A line comment runs up to and including the line break, or to the end of the text when
        // none follows.
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            int j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n - 1;
            out += sql.mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            int j = sql.indexOf(QStringLiteral("*/"), i + 2);
            // indexOf finds the star of the closing mark, so one more takes in the slash. An
            // unclosed comment runs to the end.
            j = j < 0 ? n - 1 : j + 1;
            out += sql.mid(i, j - i + 1);
            i = j;
            continue;
        }
        // A placeholder needs a letter or underscore after the colon and no letter, digit or colon
        // before it. So "::name", "a:b" and ":1" are left as they stand.
        if (c == QLatin1Char(':') && i + 1 < n &&
            (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_')) &&
            (i == 0 || !(sql.at(i - 1).isLetterOrNumber() || sql.at(i - 1) == QLatin1Char(':')))) {
            int j = i + 1;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_') || sql.at(j) == QLatin1Char('$')))
                ++j;
            // The name is taken without its colon, and i then stops on its last character.
            names->append(sql.mid(i + 1, j - i - 1));
            out += QLatin1Char('?');
            i = j - 1;
            continue;
        }
        out += c;
    }
    return out;
}

// Shapes the value by the declared type of the parameter, not by the type of the value itself. A
// null is sent as a null of that type, so the driver still learns what kind of column it is meant
// for. Nothing is range-checked here, as normalize does for fields.
QVariant bindValue(const Param& p)
{
    const QVariant v = p.Value();
    const bool null = !v.isValid() || v.isNull();
    switch (p.DataType()) {
    case FieldType::String:
    case FieldType::Memo:
        return null ? QVariant(QMetaType::fromType<QString>()) : QVariant(v.toString());
    case FieldType::Integer:
    case FieldType::SmallInt:
        if (null)
            return QVariant(QMetaType::fromType<int>());
        if (v.typeId() == QMetaType::QString)
            return QVariant(v.toString().trimmed().toInt());
        // A double is rounded for an integer parameter: 2.6 is bound as 3.
        return v.typeId() == QMetaType::Double ? QVariant(int(qRound64(v.toDouble()))) : QVariant(v.toInt());
    case FieldType::LargeInt:
        return null ? QVariant(QMetaType::fromType<qlonglong>()) : QVariant(v.toLongLong());
    case FieldType::Float:
    case FieldType::Currency:
        return null ? QVariant(QMetaType::fromType<double>()) : QVariant(v.toDouble());
    case FieldType::Boolean:
        // Booleans travel as 1 and 0, and a null one as a null integer.
        return null ? QVariant(QMetaType::fromType<int>()) : QVariant(v.toBool() ? 1 : 0);
    case FieldType::Date:
        if (null)
            return QVariant(QMetaType::fromType<QDate>());
        // Text is read in the formats of parseDate, the same ones a date field accepts.
        if (v.typeId() == QMetaType::QString)
            return parseDate(v.toString());
        return v.typeId() == QMetaType::QDateTime ? QVariant(v.toDateTime().date()) : QVariant(v.toDate());
    case FieldType::DateTime:
        if (null)
            return QVariant(QMetaType::fromType<QDateTime>());
        if (v.typeId() == QMetaType::QString)
            return parseDateTime(v.toString());
        return v.typeId() == QMetaType::QDate ? QVariant(QDateTime(v.toDate(), QTime(0, 0))) : QVariant(v.toDateTime());
    case FieldType::Time:
        return null ? QVariant(QMetaType::fromType<QTime>()) : QVariant(v.toTime());
    default:
        // With no known type a null is sent as a null string. Other values go as they are, except
        // that a boolean again becomes 1 or 0.
        if (null)
            return QVariant(QMetaType::fromType<QString>());
        if (v.typeId() == QMetaType::Bool)
            return v.toBool() ? 1 : 0;
        return v;
    }
}

// The values of the named parameters in the order of the text's markers.
QVariantList boundValues(const QStringList& names, Params& params)
{
    // The list has one entry for each marker. With names id, id the first is found by position,
    // and the second through FindParam because the parameter at position 1 has another name or
    // does not exist.
    QVariantList out;
    out.reserve(names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QString& n = names[i];
        // Parameters are mostly created in the order the text names them.
        Param* p = i < params.Count() && params[i].Name().compare(n, Qt::CaseInsensitive) == 0 ? &params[i]
                                                                                              : params.FindParam(n);
        // A marker without a parameter gets one of unknown type, which stays in the collection, so
        // the statement still runs with a null there.
        if (!p)
            p = &params.CreateParam(FieldType::Unknown, n);
        out << bindValue(*p);
    }
    return out;
}

// Binds by position from 0 and so has to run after the query is prepared, with the names
// toPositional gave for that same text.
void bindAll(QSqlQuery& q, const QStringList& names, Params& params)
{
    const QVariantList values = boundValues(names, params);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
}

// Statements of a dataset go through the client library's kept statements
// when it keeps them prepared or when a unit of work is open on its connection.
bool onFbRoad(const QSqlDatabase& db, bool keepPrepared)
{
    return (keepPrepared || FbWork::current(db)) && FbRoadAvailable(db);
}

} // namespace cds_detail

using namespace cds_detail;

// ---------------------------------------------------------------- Field

Field::Field(ClientDataSet* ds, int index, const QString& name, FieldType type, int size)
    : ds_(ds), index_(index), name_(name), type_(type), size_(size)
{
}

// Turns a typed null into the invalid QVariant, which lets the As... methods test isValid() alone.
// Which row is read is decided by cellValue.
QVariant Field::Value() const
{
    QVariant v = ds_->cellValue(index_);
    if (v.isNull())
        return QVariant();
    return v;
}

bool Field::IsNull() const
{
    return ds_->cellIsNull(index_);
}

QString Field::AsString() const
{
    return valueText(Value());
}

// AsString of a stored value.
QString cds_detail::valueText(const QVariant& v)
{
    // A null has no text. The formats used here are ones parseDate and parseDateTime can read
    // back.
    if (!v.isValid())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(v.toDouble());
    case QMetaType::QDate:
        // The zero date shows as nothing, because it stands for "no date".
        return ZeroDate::isEmpty(v.toDate()) ? QString() : v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Dropped just when the time is midnight too; a zero day that carries a time is still
        // written out.
        if (ZeroDate::isEmpty(dt) && dt.time() == QTime(0, 0))
            return QString();
        // Midnight is taken as "no time given": 2024-03-05 00:00:00 shows as "2024-03-05".
        if (dt.time() == QTime(0, 0))
            return dt.toString(QStringLiteral("yyyy-MM-dd"));
        return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

// Shares the rules of AsLargeInt: null reads as 0 and text that is no number throws.
int Field::AsInteger() const
{
    return int(AsLargeInt());
}

// Null gives 0, a fraction is rounded (2.7 gives 3), and text may hold a whole or a decimal
// number. Blank text throws here, while AsFloat reads it as 0.
qint64 Field::AsLargeInt() const
{
    const QVariant v = Value();
    if (!v.isValid())
        return 0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return qRound64(v.toDouble());
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        bool ok = false;
        qint64 n = s.toLongLong(&ok);
        if (ok)
            return n;
        const double d = s.toDouble(&ok);
        if (ok)
            return qRound64(d);
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    }
    return v.toLongLong();
}

// Null and blank text give 0; other text has to be a number or it throws. Dates come back as days
// since the zero date, the number AsDateTime can turn into a date again.
double Field::AsFloat() const
{
    const QVariant v = Value();
    if (!v.isValid())
        return 0;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return 0;
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (!ok)
            throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
        return d;
    }
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return ZeroDate::toOleDays(v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime());
    return v.toDouble();
}

// For callers that must tell "nothing entered" from 0: null throws. Text has to be a plain whole
// number, so "12.5" throws although AsInteger would round it. Values of other types follow
// AsInteger.
int Field::AsIntegerStrict() const
{
    const QVariant v = Value();
    if (!v.isValid())
        throw ConversionError(QStringLiteral("'' is not a valid integer value"));
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        if (!ok)
            throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()));
        return n;
    }
    return AsInteger();
}

// Refuses null, where AsFloat would return 0; for the rest it follows AsFloat.
double Field::AsFloatStrict() const
{
    const QVariant v = Value();
    if (!v.isValid())
        throw ConversionError(QStringLiteral("'' is not a valid floating point value"));
    return AsFloat();
}

// Reads text with the same word list that normalize uses for a boolean field; other text is false,
// and so is null. For numbers, any value but 0 is true.
bool Field::AsBoolean() const
{
    const QVariant v = Value();
    if (!v.isValid())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        return s == QLatin1String("1") || s == QLatin1String("true") || s == QLatin1String("t") ||
               s == QLatin1String("y") || s == QLatin1String("yes");
    }
    if (isNumericVariant(v))
        return v.toDouble() != 0;
    return v.toBool();
}

// Brings every kind of value to a date with time, and gives an invalid one for null, for
// unreadable text and for the zero date.
QDateTime Field::AsDateTime() const
{
    const QVariant v = Value();
    if (!v.isValid())
        return QDateTime();
    QDateTime dt;
    switch (v.typeId()) {
    case QMetaType::QDate:
        dt = QDateTime(v.toDate(), QTime(0, 0));
        break;
    case QMetaType::QDateTime:
        dt = v.toDateTime();
        break;
    case QMetaType::QTime:
        // Returned at once: the day is the zero date, so the check at the end would throw the time
        // away as "no date".
        return QDateTime(ZeroDate::date, v.toTime());
    case QMetaType::QString:
        dt = parseDateTime(v.toString());
        break;
    default:
        // A number counts days since the zero date, the reverse of AsFloat: 2.5 is noon two days
        // after it.
        if (isNumericVariant(v))
            dt = ZeroDate::fromOleDays(v.toDouble());
    }
    if (ZeroDate::isEmpty(dt))
        return QDateTime();
    return dt;
}

QDate Field::AsDate() const
{
    const QVariant v = Value();
    if (v.typeId() == QMetaType::QDate) {   // no local time to build
        const QDate d = v.toDate();
        return ZeroDate::isEmpty(d) ? QDate() : d;
    }
    const QDateTime dt = AsDateTime();
    return dt.isValid() ? dt.date() : QDate();
}

// Writes a value to the row being edited or, during a calculation, to a calculated field. The
// checks and the conversion come before the write, so when one of them throws the cell keeps its
// old value.
void Field::setValue(const QVariant& v)
{
    ds_->fieldChanged(this);   // checks state; then the value is written below
    if (!ds_->cellWritable(index_))
        throw DataError(QStringLiteral("Dataset not in edit or insert mode"));
    ds_->writeCell(index_, normalize(*this, v));
    // While calculated fields are being worked out, a write is not a change by the user: no
    // modified flag, no OnChange, no signal and no new calculation.
    if (ds_->inCalc_)
        return;
    // The order matters: OnChange may set further fields, calcBuffer then computes from the final
    // values, and the signal goes out last so that listeners see both.
    ds_->modified_ = true;
    if (OnChange)
        OnChange(*this);
    ds_->calcBuffer();
    ds_->emitData(this);
}

// A handler takes over completely: it has to store the value itself, and UpperCase is not applied
// for it.
void Field::setText(const QString& text)
{
    if (OnSetText) {
        OnSetText(*this, text);
        return;
    }
    setValue(UpperCase ? text.toUpper() : text);
}

// The text for showing. A display format is used for numbers, dates and times; values of other
// types, and fields without a format, show the text of AsString. Null gives an empty text.
QString Field::DisplayText() const
{
    QString text;
    const QVariant v = Value();
    if (v.isValid()) {
        if (!DisplayFormat.isEmpty() && isNumericVariant(v))
            text = FormatFloat(DisplayFormat, v.toDouble());
        else if (!DisplayFormat.isEmpty() && v.typeId() == QMetaType::QDate)
            text = ZeroDate::isEmpty(v.toDate()) ? QString() : FormatDateTime(DisplayFormat, v.toDate());
        else if (!DisplayFormat.isEmpty() && v.typeId() == QMetaType::QDateTime)
            text = ZeroDate::isEmpty(v.toDateTime()) ? QString() : FormatDateTime(DisplayFormat, v.toDateTime());
        else if (!DisplayFormat.isEmpty() && v.typeId() == QMetaType::QTime)
            text = FormatTime(DisplayFormat, v.toTime());
        else
            text = valueText(v);
    }
    // The handler gets the finished text and may replace it. It is called for null as well, so it
    // can show something for an empty field.
    if (OnGetText) {
        QString t = text;
        OnGetText(const_cast<Field&>(*this), t, true);
        return t;
    }
    return text;
}

// ---------------------------------------------------------------- ClientDataSet

ClientDataSet::ClientDataSet(QObject* parent, const QString& objectName)
    : QObject(parent)
{
    setObjectName(objectName);
}

ClientDataSet::~ClientDataSet() = default;

// A connection set on the dataset wins; otherwise the common default one is used, and it may be
// null, which database() allows for.
RemoteConnection* ClientDataSet::RemoteServer() const
{
    return remote_ ? remote_ : defaultRemoteConnection();
}

// The source is chosen in this order: the resolver function, the remote connection, then the
// database key derived from ProviderName. It is asked again for each statement, so a changed
// setting takes effect with the next one.
QSqlDatabase ClientDataSet::database() const
{
    if (resolver_)
        return resolver_();
    RemoteConnection* c = RemoteServer();
    if (c)
        return c->database(ProviderName);
    return Databases::byKey(RemoteConnection::databaseKeyFor(ProviderName));
}

// Opens a statement whose values are named :x1, :x2 and so on, in the order of the list. Closing
// first is needed because Open does nothing on an open dataset, and earlier parameters are cleared
// so that none is left under the same names.
void ClientDataSet::OpenWith(const QString& sql, const QVariantList& values)
{
    Close();
    params_.Clear();
    for (int i = 0; i < values.size(); ++i) {
        Param& p = params_.CreateParam(typeFromVariant(values[i]), QStringLiteral("x%1").arg(i + 1));
        p.setValue(values[i].typeId() == QMetaType::Bool ? QVariant(values[i].toBool() ? 1 : 0) : values[i]);
    }
    CommandText = sql;
    Open();
}

// The counterpart of OpenWith for statements that are run and not opened, with the same x1, x2
// names. An open result is closed first, along with any unposted edit.
void ClientDataSet::ExecuteWith(const QString& sql, const QVariantList& values)
{
    Close();
    params_.Clear();
    for (int i = 0; i < values.size(); ++i) {
        Param& p = params_.CreateParam(typeFromVariant(values[i]), QStringLiteral("x%1").arg(i + 1));
        p.setValue(values[i].typeId() == QMetaType::Bool ? QVariant(values[i].toBool() ? 1 : 0) : values[i]);
    }
    CommandText = sql;
    Execute();
}

// Gives a type to parameters that have a value but none declared, so bindValue can convert them. A
// type set by code is left alone.
void ClientDataSet::inheritParamTypes()
{
    for (int i = 0; i < params_.Count(); ++i) {
        Param& p = params_[i];
        if (p.DataType() == FieldType::Unknown && p.Value().isValid())
            p.setDataType(typeFromVariant(p.Value()));
    }
}

// Runs the statement and reads the complete result into memory. It goes in steps: bind and run,
// copy the rows, build the fields, compute calculated fields, then filter and order. Does nothing
// when already open.
void ClientDataSet::Open()
{
    if (Active())
        return;
    if (BeforeOpen)
        BeforeOpen(*this);
    inheritParamTypes();
    QSqlDatabase db = database();
    boundNames_.clear();
    const QString sql = toPositional(sqlText(), &boundNames_);
    NoteProcedureCalls(sql);
    NoteStatementText(CommandText);

    // Rows and column data are collected in locals first. If the statement fails, the exception
    // leaves before fields_ and rows_ are touched, and the dataset stays closed.
    RowStore rows;
    QList<QPair<QString, QPair<FieldType, int>>> cols;
    QStringList origins;   // the table of each column, where the row set names one
    QList<int> scales;     // decimals of each scaled number column
    {
        // Two ways lead to the rows: a kept statement returns them all at once, and a plain query
        // is stepped through. The two small functions below hide the difference from the copying
        // loop.
        const bool road = onFbRoad(db, KeepPrepared);
        FbResult kept;
        std::optional<QSqlQuery> qq;
        QSqlRecord rec;
        if (road) {
            kept = FbRun(db, sql, boundValues(boundNames_, params_));
            if (!kept.isSelect)
                throw DataError(QStringLiteral("CommandText does not return a result set"));
            rec = kept.record;
        } else {
            QSqlQuery& q = qq.emplace(db);
            q.setForwardOnly(true);
            if (!q.prepare(sql))
                throw DataError(q.lastError().text());
            bindAll(q, boundNames_, params_);
            if (!q.exec())
                throw DataError(q.lastError().text());
            if (!q.isSelect())
                throw DataError(QStringLiteral("CommandText does not return a result set"));
            rec = q.record();
        }
        size_t fetched = 0;
        // For kept rows this just tests whether one is left; the step to the next one is the
        // ++fetched at the end of the loop. A plain query moves on with the call itself.
        auto next = [&] { return road ? fetched < kept.rows.size() : qq->next(); };
        auto value = [&](int i) { return road ? kept.rows[fetched].at(i) : qq->value(i); };
        const int n = rec.count();
        // Firebird gives text lengths in bytes of the connection's UTF8 (four per character).
        const int bytesPerChar = db.driverName() == QLatin1String("QIBASE") ? 4 : 1;
        for (int i = 0; i < n; ++i) {
            const QSqlField f = rec.field(i);
            FieldType t = typeFromMeta(f.metaType());
            // Firebird's SMALLINT (type 500) arrives as a 32-bit int: the field keeps its own range.
            if (t == FieldType::Integer && bytesPerChar == 4 && (f.typeID() & ~1) == 500)
                t = FieldType::SmallInt;
            // Bytes become characters, rounded up: with four bytes per character, 40 gives 10 and
            // 10 gives 3.
            int size = int(f.length());
            if (t == FieldType::String && size > 0)
                size = (size + bytesPerChar - 1) / bytesPerChar;
            // A name the row set repeats (a join's second "zb") comes back as "zb_1", "zb_2" ….
            QString name = f.name();
            // Compared without regard to case, since fields are found that way. The number goes up
            // until the name is free: three columns "zb" become zb, zb_1 and zb_2.
            for (int k = 1;; ++k) {
                bool taken = false;
                for (const auto& c : cols)
                    taken = taken || c.first.compare(name, Qt::CaseInsensitive) == 0;
                if (!taken)
                    break;
                name = f.name() + QStringLiteral("_%1").arg(k);
            }
            cols.append({name, {t, size}});
            origins.append(f.tableName().trimmed().toLower());
            // Decimals are kept just for floating point columns; 0 means no scale is known.
            scales.append(t == FieldType::Float && f.precision() > 0 ? f.precision() : 0);
        }
        std::vector<bool> isBlob(n), isChar(n);
        for (int i = 0; i < n; ++i) {
            isBlob[i] = cols[i].second.first == FieldType::Blob;
            // CHAR columns (and text literals) arrive blank-padded to their byte
            // length; the client always sees them without trailing blanks.
            isChar[i] = rec.field(i).typeID() == 452;
            // Blob columns are stored as text because their bytes are decoded while the rows are
            // copied.
            rows.addColumn(isBlob[i] ? QMetaType::fromType<QString>() : rec.field(i).metaType());
        }
        // Columns for calculated fields come after those of the query, in the order of
        // calcFieldDefs_. The fields are appended in that same order below, so a field's index is
        // also its column number.
        const int total = n + int(calcFieldDefs_.size());
        for (const auto& c : calcFieldDefs_)
            rows.addColumn(storageType(c->DataType()));
        while (next()) {
            for (int i = 0; i < n; ++i) {
                QVariant v = value(i);
                if (isBlob[i] && !v.isNull() && v.typeId() == QMetaType::QByteArray)
                    v = QString::fromUtf8(v.toByteArray());
                else if (isChar[i] && v.typeId() == QMetaType::QString) {
                    // Reads the string inside v without copying it. left() builds its result
                    // before v is overwritten, and v is replaced just when there were blanks to
                    // cut. "AB  " becomes "AB" and a blank value becomes empty text.
                    const QString& s = *static_cast<const QString*>(v.constData());
                    int e = int(s.size());
                    while (e > 0 && s.at(e - 1) == QLatin1Char(' '))
                        --e;
                    if (e != s.size())
                        v = s.left(e);
                }
                rows.append(i, v);
            }
            // Calculated cells start as null, so that every column of the row has an entry before
            // the row is ended.
            for (int i = n; i < total; ++i)
                rows.append(i, QVariant());
            rows.endRow();
            ++fetched;
        }
        if (qq)
            qq->finish();
    }

    // Fields: reuse objects by name so settings made on them survive a re-open.
    std::vector<std::unique_ptr<Field>> old;
    old.swap(fields_);
    fieldIndexOf_.clear();
    fields_.reserve(cols.size() + calcFieldDefs_.size());
    for (int i = 0; i < cols.size(); ++i) {
        std::unique_ptr<Field> f;
        for (auto& o : old)
            if (o && o->name_.compare(cols[i].first, Qt::CaseInsensitive) == 0 && !o->Calculated) {
                f = std::move(o);
                break;
            }
        FieldType t = cols[i].second.first;
        // The bytes were decoded to text above, so the field is a text field from here on.
        if (t == FieldType::Blob)
            t = FieldType::Memo;
        if (!f)
            f = std::make_unique<Field>(this, i, cols[i].first, t, cols[i].second.second);
        f->index_ = i;
        f->type_ = t;
        f->size_ = cols[i].second.second;
        f->name_ = cols[i].first;
        f->Origin = origins.value(i);
        f->Scale = scales.value(i);
        // A declared range of the column; one set by code on the field stays.
        if (IsNumericType(t) && !f->HasRange())
            if (const auto r = ColumnRanges::find(f->Origin, f->name_)) {
                f->MinValue = r->first;
                f->MaxValue = r->second;
            }
        fields_.push_back(std::move(f));
    }
    for (auto& o : old)
        if (o && !o->Calculated)
            retired_.push_back(std::move(o));
    // The same objects come back that Close put aside, so a pointer to a calculated field and its
    // settings survive closing and opening. The index is set anew because the number of query
    // columns may have changed.
    for (auto& c : calcFieldDefs_) {
        c->index_ = int(fields_.size());
        fields_.push_back(std::move(c));
    }
    calcFieldDefs_.clear();

    rows_ = std::move(rows);
    changes_.clear();
    state_ = DataSetState::Browse;
    modified_ = false;
    // Done before the view is built, because the filter and the order may use calculated fields.
    if (OnCalcFields && !calcFieldDefsEmpty()) {
        for (int r = 0; r < rows_.rowCount(); ++r)
            calcRaw(r);
    }
    rebuildView();
    // The first visible record becomes current; -1 stands for none. Bof is set either way and eof
    // just for an empty result, so a loop that runs until eof skips an empty dataset.
    cur_ = view_.empty() ? -1 : 0;
    eof_ = bof_ = true;
    if (!view_.empty())
        eof_ = false;
    // The dataset is complete by now, so listeners and the AfterOpen handler can already read and
    // move in it.
    emitState();
    emitLayout();
    if (AfterOpen)
        AfterOpen(*this);
    if (AfterScroll)
        AfterScroll(*this);
    emitScrolled();
}

// Looks at fields_ and not at calcFieldDefs_: true when the open dataset has no calculated field.
// It therefore gives a useful answer once Open has built the fields.
bool ClientDataSet::calcFieldDefsEmpty() const
{
    for (const auto& f : fields_)
        if (f->Calculated)
            return false;
    return true;
}

// Drops the rows, an unposted edit and the change log without saving them; a caller who wants to
// keep an edit has to post it first. BeforeClose still sees the open dataset.
void ClientDataSet::Close()
{
    if (!Active())
        return;
    if (BeforeClose)
        BeforeClose(*this);
    // Calculated fields go back to the waiting list for the next Open. The others move to retired_
    // and are not destroyed here, so pointers to them do not dangle at this point.
    for (auto& f : fields_) {
        if (f->Calculated)
            calcFieldDefs_.push_back(std::move(f));
        else
            retired_.push_back(std::move(f));
    }
    fields_.clear();
    fieldIndexOf_.clear();
    rows_.clear();
    view_.clear();
    editBuffer_.clear();
    changes_.clear();
    cur_ = -1;
    insertRaw_ = -1;
    eof_ = bof_ = true;
    // Set before the signals go out, so that listeners find the dataset closed.
    state_ = DataSetState::Inactive;
    emitState();
    emitLayout();
    if (AfterClose)
        AfterClose(*this);
}

// Runs a statement without opening the dataset: rows_ and the current position stay as they are.
// The number of affected rows is kept in rowsAffected_.
void ClientDataSet::Execute()
{
    QSqlDatabase db = database();
    boundNames_.clear();
    inheritParamTypes();
    const QString sql = toPositional(sqlText(), &boundNames_);
    NoteProcedureCalls(sql);
    NoteStatementText(CommandText);
    // Output values of "execute procedure" and "returning" come back as one row.
    auto takeOutputs = [this](const QSqlRecord& rec, const std::function<QVariant(int)>& value) {
        // Columns are matched to parameters by name, and input parameters are passed over:
        // "returning id" fills an output parameter named id. Columns without such a parameter are
        // ignored.
        for (int i = 0; i < rec.count(); ++i)
            for (int k = 0; k < params_.Count(); ++k)
                if (params_[k].Kind() != ParamType::Input &&
                    params_[k].Name().compare(rec.fieldName(i), Qt::CaseInsensitive) == 0)
                    params_[k].setValue(value(i));
    };
    if (onFbRoad(db, KeepPrepared)) {
        const FbResult r = FbRun(db, sql, boundValues(boundNames_, params_));
        rowsAffected_ = r.rowsAffected;
        if (r.isSelect && !r.rows.empty())
            takeOutputs(r.record, [&r](int i) { return r.rows.front().at(i); });
        return;
    }
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw DataError(q.lastError().text());
    bindAll(q, boundNames_, params_);
    // The driver reports an error raised at commit after a successful execute.
    if (!q.exec() || q.lastError().isValid())
        throw DataError(q.lastError().text());
    rowsAffected_ = q.numRowsAffected();
    if (q.isSelect()) {
        // Just the first row is used, since the parameters can hold one value each.
        if (q.next())
            takeOutputs(q.record(), [&q](int i) { return q.value(i); });
        q.finish();
    }
}

// Lets the database check the statement and throws its error. The prepared query ends with this
// method, so Open and Execute prepare their own.
void ClientDataSet::Prepare()
{
    QSqlDatabase db = database();
    QStringList names;
    const QString sql = toPositional(sqlText(), &names);
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw DataError(q.lastError().text());
}

// Reads the data again and returns to the same position, not to the same record: if rows were
// added before it, another one is current. When the list has become too short, the first record
// stays current.
void ClientDataSet::Refresh()
{
    const int rec = cur_;
    const bool wasActive = Active();
    if (wasActive) {
        // Posts a pending edit, which Close would otherwise discard.
        CheckBrowseMode();
        Close();
    }
    Open();
    if (rec >= 0 && rec < int(view_.size()))
        setCurrent(rec);
}

int ClientDataSet::RecordCount() const
{
    return int(view_.size());
}

// Counts from 1, and 0 means there is no current record.
int ClientDataSet::RecNo() const
{
    return cur_ < 0 ? 0 : cur_ + 1;
}

// Numbers outside the list are moved to its nearest end: 99 in a list of 10 goes to the tenth
// record, 0 goes to the first.
void ClientDataSet::setRecNo(int n)
{
    CheckBrowseMode();
    if (view_.empty())
        return;
    setCurrent(std::clamp(n - 1, 0, int(view_.size()) - 1));
    eof_ = bof_ = false;
}

// Common last step of the moves. It neither checks the range nor sets eof_ and bof_, so the
// callers do both. AfterScroll and the signal come even if the row is the same, while BeforeScroll
// needs a real move.
void ClientDataSet::setCurrent(int row, bool fireScroll)
{
    const bool moved = row != cur_;
    if (moved && fireScroll && BeforeScroll)
        BeforeScroll(*this);
    cur_ = row;
    if (fireScroll) {
        if (AfterScroll)
            AfterScroll(*this);
        emitScrolled();
    }
}

// Posts a pending edit, as the other moves do. An empty list is at its start and its end at once.
void ClientDataSet::First()
{
    CheckBrowseMode();
    bof_ = true;
    if (view_.empty()) {
        eof_ = true;
        return;
    }
    eof_ = false;
    setCurrent(0);
}

// Sets eof_ at once, unlike Next, which sets it on the attempt to go past the last record.
void ClientDataSet::Last()
{
    CheckBrowseMode();
    eof_ = true;
    if (view_.empty()) {
        bof_ = true;
        return;
    }
    bof_ = false;
    setCurrent(int(view_.size()) - 1);
}

// On the last record it stays there and sets eof_. A loop until eof over three records moves
// twice, handles the third, and ends with the third call.
void ClientDataSet::Next()
{
    CheckBrowseMode();
    if (view_.empty() || cur_ >= int(view_.size()) - 1) {
        eof_ = true;
        return;
    }
    bof_ = false;
    eof_ = false;
    setCurrent(cur_ + 1);
}

// Mirror of Next: on the first record it stays and sets bof_.
void ClientDataSet::Prior()
{
    CheckBrowseMode();
    if (view_.empty() || cur_ <= 0) {
        bof_ = true;
        return;
    }
    eof_ = false;
    bof_ = false;
    setCurrent(cur_ - 1);
}

// Moves by a signed number of records and stops at the ends, noting which one was passed: from
// position 2 of 5 records, +10 lands on the last one with eof_ set.
void ClientDataSet::MoveBy(int n)
{
    CheckBrowseMode();
    if (view_.empty())
        return;
    const int target = cur_ + n;
    eof_ = target >= int(view_.size());
    bof_ = target < 0;
    setCurrent(std::clamp(target, 0, int(view_.size()) - 1));
}

Field* ClientDataSet::FindField(const QString& name) const
{
    // Per-row code asks for the same names again and again: the last find is tried first.
    const auto known = fieldIndexOf_.constFind(name);
    // A remembered index may be out of date after the fields were rebuilt, so its range and name
    // are checked before it is trusted.
    if (known != fieldIndexOf_.cend() && *known < int(fields_.size())
        && fields_[size_t(*known)]->name_.compare(name, Qt::CaseInsensitive) == 0)
        return fields_[size_t(*known)].get();
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i]->name_.compare(name, Qt::CaseInsensitive) == 0) {
            fieldIndexOf_.insert(name, int(i));
            return fields_[i].get();
        }
    // Calculated fields added before opening wait in calcFieldDefs_; looking there lets code set
    // them up while the dataset is closed.
    if (!Active())
        for (const auto& f : calcFieldDefs_)
            if (f->name_.compare(name, Qt::CaseInsensitive) == 0)
                return f.get();
    return nullptr;
}

// Throws with the name of the dataset, or a general one if it has none, where FindField returns
// null.
Field* ClientDataSet::FieldByName(const QString& name) const
{
    if (Field* f = FindField(name))
        return f;
    const QString owner = objectName().isEmpty() ? QStringLiteral("ClientDataSet") : objectName();
    throw DataError(QStringLiteral("%1: Field '%2' not found").arg(owner, name));
}

QStringList ClientDataSet::FieldNames() const
{
    QStringList l;
    for (const auto& f : fields_)
        l << f->name_;
    return l;
}

// Adds a field whose value OnCalcFields supplies. If the name is taken, the existing field is
// returned as it is and the given type and size are not used. The pointer stays good afterwards,
// since moving the owner does not move the object.
Field* ClientDataSet::AddCalculatedField(const QString& name, FieldType type, int size)
{
    if (Field* f = FindField(name))
        return f;
    auto f = std::make_unique<Field>(this, 0, name, type, size);
    f->Calculated = true;
    f->ReadOnly = false;
    Field* p = f.get();
    if (Active()) {
        // The field and its column are both added at the end, which keeps index and column number
        // equal.
        f->index_ = int(fields_.size());
        fields_.push_back(std::move(f));
        rows_.addColumn(storageType(type));
        // A record in edit needs a cell for the new column too, or reads of it would give null and
        // writes would be refused.
        if (!editBuffer_.empty())
            editBuffer_.resize(fields_.size());
        for (int r = 0; r < rows_.rowCount(); ++r)
            calcRaw(r);
        emitLayout();
    } else {
        calcFieldDefs_.push_back(std::move(f));
    }
    return p;
}

// The row a field reads from is chosen in a fixed order: evalRow_ first, then the edit buffer,
// then the stored current row. With evalRow_ ahead of the buffer, a filter, a calculation or the
// display can read any row while another one is being edited.
QVariant ClientDataSet::cellValue(int col) const
{
    if (evalRow_ >= 0)
        return col < rows_.columnCount() ? rows_.value(evalRow_, col) : QVariant();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return col < int(editBuffer_.size()) ? editBuffer_[col] : QVariant();
    // cur_ is a position in the view and has to be turned into a row number of rows_; a negative
    // one means no current record.
    const int raw = rawAt(cur_);
    if (raw < 0 || col >= rows_.columnCount())
        return QVariant();
    return rows_.value(raw, col);
}

// Follows the same choice of row as cellValue, and the two must stay in step. It saves building
// the value just to test it.
bool ClientDataSet::cellIsNull(int col) const
{
    if (evalRow_ >= 0)
        return col >= rows_.columnCount() || rows_.isNull(evalRow_, col);
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return col >= int(editBuffer_.size()) || !editBuffer_[col].isValid() || editBuffer_[col].isNull();
    const int raw = rawAt(cur_);
    return raw < 0 || col >= rows_.columnCount() || rows_.isNull(raw, col);
}

// With evalRow_ set the stored row is written directly; otherwise a record must be in edit or
// insert and the buffer must have that column.
bool ClientDataSet::cellWritable(int col) const
{
    if (evalRow_ >= 0)
        return true;
    return (state_ == DataSetState::Edit || state_ == DataSetState::Insert) && col < int(editBuffer_.size());
}

// Does no checks of its own: outside a calculation a missing edit buffer would be written past its
// end, so cellWritable has to be asked first.
void ClientDataSet::writeCell(int col, const QVariant& v)
{
    if (evalRow_ >= 0)
        rows_.setValue(evalRow_, col, v);
    else
        editBuffer_[col] = v;
}

// Called before the write and does nothing but check whether it is allowed. During a calculation
// calculated fields may be written and others may not; outside of it the dataset must be in edit
// or insert and the field must not be read-only.
void ClientDataSet::fieldChanged(Field* f)
{
    if (inCalc_) {
        if (!f->Calculated)
            throw DataError(QStringLiteral("Field '%1' cannot be modified").arg(f->name_));
        return;
    }
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) {
        if (state_ == DataSetState::Browse && !view_.empty() && CanModify)
            throw DataError(QStringLiteral("Dataset not in edit or insert mode"));
        throw DataError(QStringLiteral("Dataset not in edit or insert mode"));
    }
    if (f->ReadOnly)
        throw DataError(QStringLiteral("Field '%1' cannot be modified").arg(f->name_));
}

// Runs OnCalcFields for one stored row. evalRow_ makes the handler's reads and writes go to that
// row, whatever record is current.
void ClientDataSet::calcRaw(int rawRow)
{
    if (!OnCalcFields || rawRow < 0)
        return;
    // Cleared first, so a field the handler leaves alone is null and does not keep an earlier
    // result.
    for (const auto& f : fields_)
        if (f->Calculated)
            rows_.setValue(rawRow, f->index_, QVariant());
    // The earlier values are restored and not simply reset, because this can run inside another
    // evaluation. The same is done when the handler throws; otherwise later reads would stay on
    // this row.
    const bool prev = inCalc_;
    const int prevRow = evalRow_;
    inCalc_ = true;
    evalRow_ = rawRow;
    try {
        OnCalcFields(*this);
    } catch (...) {
        inCalc_ = prev;
        evalRow_ = prevRow;
        throw;
    }
    inCalc_ = prev;
    evalRow_ = prevRow;
}

// The same for the record in edit: evalRow_ is not set here, so the handler works on the edit
// buffer. inCalc_ keeps setValue in the handler from starting another round.
void ClientDataSet::calcBuffer()
{
    if (!OnCalcFields || inCalc_ || calcFieldDefsEmpty())
        return;
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    for (const auto& f : fields_)
        if (f->Calculated)
            editBuffer_[f->index_] = QVariant();
    inCalc_ = true;
    try {
        OnCalcFields(*this);
    } catch (...) {
        inCalc_ = false;
        throw;
    }
    inCalc_ = false;
}

// Takes a position in the view; a position without a row is ignored by calcRaw.
void ClientDataSet::calcFields(int visibleRow)
{
    calcRaw(rawAt(visibleRow));
}

// Does nothing when a record is already in edit or insert. On an empty list there is nothing to
// edit, so a new record is appended instead.
void ClientDataSet::Edit()
{
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    if (!Active())
        throw DataError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    if (!CanModify)
        throw DataError(QStringLiteral("Cannot modify a read-only dataset"));
    if (view_.empty()) {
        Append();
        return;
    }
    if (BeforeEdit)
        BeforeEdit(*this);
    const int raw = rawAt(cur_);
    // Changes go to this copy and the stored row stays untouched until Post, so Cancel has just
    // the copy to drop. oldValues_ keeps the row as read, which applyChange needs to find it in
    // the table.
    editBuffer_ = rows_.row(raw);
    oldValues_ = editBuffer_;
    state_ = DataSetState::Edit;
    modified_ = false;
    emitState();
    if (AfterEdit)
        AfterEdit(*this);
}

// Checks and Before events shared by Insert and Append.
void ClientDataSet::beginInsert()
{
    if (!Active())
        throw DataError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    if (!CanModify)
        throw DataError(QStringLiteral("Cannot modify a read-only dataset"));
    // Posts a pending edit before the new row is placed, since that may still move records or
    // throw.
    CheckBrowseMode();
    if (BeforeInsert)
        BeforeInsert(*this);
    if (BeforeScroll)
        BeforeScroll(*this);
}

// The new empty row raw stands at visible position at: Insert state, new-record
// defaults, After events.
void ClientDataSet::finishInsert(int raw, int at)
{
    // Needs the row to be in rows_ and view_ already. oldValues_ is emptied, as a new record has
    // no earlier state.
    insertRaw_ = raw;
    cur_ = at;
    editBuffer_.assign(fields_.size(), QVariant());
    oldValues_.clear();
    state_ = DataSetState::Insert;
    modified_ = false;
    eof_ = bof_ = false;
    emitLayout();
    emitState();
    inCalc_ = false;
    // Runs in Insert state, so the handler can set defaults through the fields. Calculated fields
    // follow, based on those defaults.
    if (OnNewRecord)
        OnNewRecord(*this);
    calcBuffer();
    // Defaults do not count as a change by the user.
    modified_ = false;
    if (AfterInsert)
        AfterInsert(*this);
    if (AfterScroll)
        AfterScroll(*this);
    emitScrolled();
}

void ClientDataSet::Insert()
{
    beginInsert();
    // Read after beginInsert, because posting there can change the current position.
    const int at = cur_ < 0 ? 0 : cur_;
    // The new row goes before the current one. When the view is empty it goes to the end, since
    // the store can still hold rows the filter hides.
    const int raw = view_.empty() ? rows_.rowCount() : view_[at];
    rows_.insertRow(raw);
    // Inserting moves the later rows up by one, so their numbers in the view follow. With view 2,
    // 0, 1 and position 1 the new row is 0: the view becomes 3, 1, 2 and then 3, 0, 1, 2.
    for (int& v : view_)
        if (v >= raw)
            ++v;
    view_.insert(view_.begin() + at, raw);
    finishInsert(raw, at);
}

// The new row is last in the store and in the view, so no other row number changes.
void ClientDataSet::Append()
{
    beginInsert();
    const int raw = rows_.rowCount();
    rows_.insertRow(raw);
    view_.push_back(raw);
    finishInsert(raw, int(view_.size()) - 1);
}

// Takes over the record in edit: controls write back, handlers and required fields are checked,
// the database comes next if ApplyOnPost is set, and rows_ last. An exception on the way leaves
// the record in edit.
void ClientDataSet::Post()
{
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    emit updateRecord();     // bound controls write typed text (may throw a conversion error)
    // A listener may have posted or cancelled the record itself; then there is nothing left to do.
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    if (BeforePost)
        BeforePost(*this);   // may throw Abort: the record stays in edit
    // Checked after BeforePost, so that its handler can still fill in values. Calculated fields
    // are left out.
    for (const auto& f : fields_)
        if (f->Required && !f->Calculated && (!editBuffer_[f->index_].isValid() || editBuffer_[f->index_].isNull()))
            throw DataError(describeMissingValue(f->name_, f->ControlLabel.isEmpty() ? f->DisplayLabel : f->ControlLabel));
    // Noted now because the state is set back to Browse before the last use of the answer.
    const bool inserting = state_ == DataSetState::Insert;
    const int raw = inserting ? insertRaw_ : rawAt(cur_);
    if (ApplyOnPost) {
        QString err;
        // The database is written before the list: if it refuses, the list still holds the old row
        // and the user can correct the entry. The kinds are 1 for a change, 2 for a new record and
        // 3 for a deletion.
        if (!applyChange(inserting ? 2 : 1, oldValues_, editBuffer_, &err))
            throw DataError(err);
    }
    rows_.setRow(raw, editBuffer_);
    if (LogChanges)
        changes_.push_back({inserting ? 2 : 1, inserting ? std::vector<QVariant>() : oldValues_, editBuffer_});
    state_ = DataSetState::Browse;
    insertRaw_ = -1;
    editBuffer_.clear();
    modified_ = false;
    // Keep the posted record current even when an order or filter moves it.
    if (!indexFields_.isEmpty() || !indexName_.isEmpty() || filtered_) {
        rebuildView();
        auto it = std::find(view_.begin(), view_.end(), raw);
        // If the filter now hides the record, the position is kept as far as possible: being on
        // the last of five with four left gives position 3, and an empty view gives -1.
        cur_ = it != view_.end() ? int(it - view_.begin()) : std::min(cur_, int(view_.size()) - 1);
        emitLayout();
    }
    emitState();
    emitData(nullptr);
    if (AfterPost)
        AfterPost(*this);
}

// Gives up the record in edit. A changed record needs just its buffer dropped; a new one also has
// its row taken out of the store and the view.
void ClientDataSet::Cancel()
{
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        return;
    if (BeforeCancel)
        BeforeCancel(*this);
    const bool inserting = state_ == DataSetState::Insert;
    state_ = DataSetState::Browse;
    editBuffer_.clear();
    modified_ = false;
    if (inserting && insertRaw_ >= 0) {
        const int raw = insertRaw_;
        insertRaw_ = -1;
        rows_.eraseRow(raw);
        // The reverse of Insert: the row number leaves the view and the higher ones go down by
        // one.
        view_.erase(std::remove(view_.begin(), view_.end(), raw), view_.end());
        for (int& v : view_)
            if (v > raw)
                --v;
        if (cur_ >= int(view_.size()))
            cur_ = int(view_.size()) - 1;
        emitLayout();
    }
    emitState();
    emitData(nullptr);
    if (AfterCancel)
        AfterCancel(*this);
    // After a cancelled insert another record is current, so this counts as a scroll; after an
    // edit the position is the same.
    if (inserting) {
        if (AfterScroll)
            AfterScroll(*this);
        emitScrolled();
    }
}

// Removes the current record. One that is still being inserted exists nowhere else, so it is just
// cancelled. Nothing is asked of the user here.
void ClientDataSet::Delete()
{
    if (!Active())
        throw DataError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (view_.empty())
        throw DataError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (!CanModify)
        throw DataError(QStringLiteral("Cannot modify a read-only dataset"));
    // Changes in progress are dropped and not posted, as the record goes away in any case.
    if (state_ == DataSetState::Edit) {
        state_ = DataSetState::Browse;
        editBuffer_.clear();
    }
    if (BeforeDelete)
        BeforeDelete(*this);
    const int raw = rawAt(cur_);
    // As in Post, the database comes first: if it refuses, the record stays in the list.
    if (ApplyOnPost) {
        QString err;
        if (!applyChange(3, rows_.row(raw), {}, &err, nullptr))
            throw DataError(err);
    }
    if (LogChanges)
        changes_.push_back({3, rows_.row(raw), {}});
    // The row number raw is gone after this; the higher numbers in the view are lowered to match
    // the store.
    rows_.eraseRow(raw);
    view_.erase(view_.begin() + cur_);
    for (int& v : view_)
        if (v > raw)
            --v;
    // The following record moves up and becomes current; after deleting the last one, the new last
    // becomes current, or -1 if none is left.
    if (cur_ >= int(view_.size()))
        cur_ = int(view_.size()) - 1;
    eof_ = view_.empty();
    emitLayout();
    emitState();
    if (AfterDelete)
        AfterDelete(*this);
    if (AfterScroll)
        AfterScroll(*this);
    emitScrolled();
}

// Called before moves, searches and changes of order. It posts and does not ask, so those calls
// can throw what Post throws and then do not take place.
void ClientDataSet::CheckBrowseMode()
{
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        Post();
}

// ---------------------------------------------------------------- locate

namespace cds_detail {
// Decides whether a cell fits a search value. Null fits null and nothing else. A number cell
// compares by value, with text keys too, so 12 is found by "12"; partialKey does not apply then,
// and 12 does not find 123.
bool keyMatches(const QVariant& cellv, const QVariant& key, const LocateOptions& opt)
{
    const bool cn = !cellv.isValid() || cellv.isNull();
    const bool kn = !key.isValid() || key.isNull();
    if (cn || kn)
        return cn && kn;
    if (isNumericVariant(cellv)) {
        bool ok = false;
        const double k = key.toString().trimmed().toDouble(&ok);
        if (isNumericVariant(key))
            return cellv.toDouble() == key.toDouble();
        if (ok)
            return cellv.toDouble() == k;
    }
    // Dates also match text in the known date formats; the options for case and partial keys have
    // no effect on them.
    if (cellv.typeId() == QMetaType::QDate || cellv.typeId() == QMetaType::QDateTime)
        return compareValues(cellv, key, false) == 0;
    QString a = cellv.typeId() == QMetaType::Double ? numberText(cellv.toDouble()) : cellv.toString();
    QString b = key.typeId() == QMetaType::Double ? numberText(key.toDouble()) : key.toString();
    const Qt::CaseSensitivity cs = opt.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The cell must begin with the key: "Ber" finds "Berlin", not the other way round.
    if (opt.partialKey)
        return a.startsWith(b, cs);
    return a.compare(b, cs) == 0;
}
} // namespace cds_detail

// Searches the visible records from the first, in their current order, and makes the first match
// current. Without a match the position, eof_ and bof_ stay as they are, though a pending edit has
// been posted.
bool ClientDataSet::Locate(const QString& keyFields, const QVariant& values, LocateOptions opt)
{
    if (!Active())
        return false;
    CheckBrowseMode();
    const QStringList names = keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    std::vector<int> cols;
    for (const QString& n : names)
        cols.push_back(FieldByName(n.trimmed())->Index());
    QVariantList keys;
    // For a single field the value may be given plain or as a list of one; several fields need a
    // list with a value for each.
    if (cols.size() == 1)
        keys << (values.typeId() == QMetaType::QVariantList && values.toList().size() == 1 ? values.toList().first() : values);
    else
        keys = values.toList();
    if (keys.size() != int(cols.size()))
        throw DataError(QStringLiteral("Locate: %1 fields but %2 values").arg(cols.size()).arg(keys.size()));
    for (int r = 0; r < int(view_.size()); ++r) {
        bool ok = true;
        for (size_t k = 0; k < cols.size() && ok; ++k)
            ok = keyMatches(rows_.value(view_[r], cols[k]), keys[int(k)], opt);
        if (ok) {
            eof_ = bof_ = false;
            setCurrent(r);
            return true;
        }
    }
    return false;
}

// Like Locate but without moving or posting: it reads the stored rows, so an unposted edit is not
// seen. One result field gives its value, several give a list, and no match gives an invalid
// value.
QVariant ClientDataSet::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields)
{
    if (!Active())
        return QVariant();
    const QStringList names = keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    std::vector<int> cols;
    for (const QString& n : names)
        cols.push_back(FieldByName(n.trimmed())->Index());
    QVariantList keys = cols.size() == 1 ? QVariantList{keyValues} : keyValues.toList();
    const QStringList res = resultFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int r = 0; r < int(view_.size()); ++r) {
        const int raw = view_[r];
        // A wrong number of key values means that no row fits; Locate throws in that case.
        bool ok = keys.size() == int(cols.size());
        for (size_t k = 0; k < cols.size() && ok; ++k)
            ok = keyMatches(rows_.value(raw, cols[k]), keys[int(k)], {});
        if (ok) {
            if (res.size() == 1)
                return rows_.value(raw, FieldByName(res.first().trimmed())->Index());
            QVariantList out;
            for (const QString& n : res)
                out << rows_.value(raw, FieldByName(n.trimmed())->Index());
            return out;
        }
    }
    return QVariant();
}

// ---------------------------------------------------------------- order and filter

void ClientDataSet::setIndexFieldNames(const QString& fields)
{
    // Field names and a named index exclude each other: setting one clears the other, and the last
    // call decides.
    CheckBrowseMode();
    indexFields_ = fields;
    indexName_.clear();
    reorderKeepingCurrent();
}

// A new order: the current record stays current.
void ClientDataSet::reorderKeepingCurrent()
{
    if (!Active())
        return;
    // The row number stays the same when the view is sorted anew, so it serves to find the record
    // again. If it is no longer visible, the first one becomes current.
    const int raw = rawAt(cur_);
    rebuildView();
    auto it = std::find(view_.begin(), view_.end(), raw);
    cur_ = it != view_.end() ? int(it - view_.begin()) : (view_.empty() ? -1 : 0);
    emitLayout();
    emitScrolled();
}

// Defines an order without using it; setIndexName does that. An existing name gets the new
// definition. descFields names those of the fields that sort downwards.
void ClientDataSet::AddIndex(const QString& name, const QString& fields, const QString& descFields)
{
    for (auto& i : indexes_)
        if (i.name.compare(name, Qt::CaseInsensitive) == 0) {
            i.fields = fields;
            i.desc = descFields;
            return;
        }
    indexes_.push_back({name, fields, descFields});
}

// An unknown or empty name leaves orderKeys without keys, so the records then stand in the order
// of the store.
void ClientDataSet::setIndexName(const QString& name)
{
    CheckBrowseMode();
    indexName_ = name;
    indexFields_.clear();
    reorderKeepingCurrent();
}

// Goes to the first visible record, unlike a change of order, which keeps the current one. Setting
// it to true again applies a changed filter, and setFilterText uses that.
void ClientDataSet::setFiltered(bool f)
{
    CheckBrowseMode();
    filtered_ = f;
    if (!Active())
        return;
    rebuildView();
    cur_ = view_.empty() ? -1 : 0;
    eof_ = view_.empty();
    bof_ = true;
    emitLayout();
    if (AfterScroll)
        AfterScroll(*this);
    emitScrolled();
}

void ClientDataSet::setFilterText(const QString& text)
{
    filterText_ = text;
    filterTextPred_ = nullptr;
    // Blank text means no text filter. The parsed expression is shared by the copies of the
    // function and lives as long as one of them.
    if (!text.trimmed().isEmpty()) {
        auto expr = std::make_shared<CdsFilterExpr>(text);   // throws DataError on a bad text
        filterTextPred_ = [expr](ClientDataSet& ds) { return expr->eval(ds); };
    }
    if (filtered_ && Active())
        setFiltered(true);
}

// Lets the filter read fields as if rawRow were the current record, by way of evalRow_. The text
// filter and OnFilterRecord must both agree, and the handler is not asked once the text filter has
// refused.
bool ClientDataSet::matchesFilter(int rawRow)
{
    if (!filtered_)
        return true;
    const int prev = evalRow_;
    evalRow_ = rawRow;
    bool ok = true;
    try {
        if (filterTextPred_)
            ok = filterTextPred_(*this);
        if (ok && OnFilterRecord)
            ok = OnFilterRecord(*this);
    } catch (...) {
        evalRow_ = prev;
        throw;
    }
    evalRow_ = prev;
    return ok;
}

// Turns the chosen order into pairs of column and descending flag. A named index "name;date" with
// "date" in its descending list gives name upwards, then date downwards. A field that does not
// exist throws.
std::vector<std::pair<int, bool>> ClientDataSet::orderKeys() const
{
    QString fields = indexFields_, desc;
    if (!indexName_.isEmpty())
        for (const auto& i : indexes_)
            if (i.name.compare(indexName_, Qt::CaseInsensitive) == 0) {
                fields = i.fields;
                desc = i.desc;
            }
    std::vector<std::pair<int, bool>> keys;
    const QStringList descList = desc.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& n : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        Field* f = FindField(n.trimmed());
        if (!f)
            throw DataError(QStringLiteral("Field '%1' not found").arg(n.trimmed()));
        bool d = false;
        for (const QString& x : descList)
            d = d || x.trimmed().compare(n.trimmed(), Qt::CaseInsensitive) == 0;
        keys.push_back({f->Index(), d});
    }
    return keys;
}

// Compares the values with the leading fields of the order; fewer values than fields are allowed
// and surplus ones are ignored. It moves to the first match and stays put without one.
bool ClientDataSet::FindKey(const QVariantList& values)
{
    CheckBrowseMode();
    const auto keys = orderKeys();
    if (keys.empty() || values.isEmpty())
        throw DataError(QStringLiteral("No index currently active"));
    for (int r = 0; r < int(view_.size()); ++r) {
        bool ok = true;
        for (int k = 0; k < values.size() && k < int(keys.size()) && ok; ++k)
            ok = keyMatches(rows_.value(view_[r], keys[k].first), values[k], {});
        if (ok) {
            eof_ = bof_ = false;
            setCurrent(r);
            return true;
        }
    }
    return false;
}

// Moves to the first record that does not come before the key in the current order, or to the last
// if all do. It depends on the view being sorted by those same keys.
void ClientDataSet::FindNearest(const QVariantList& values)
{
    CheckBrowseMode();
    const auto keys = orderKeys();
    if (keys.empty() || values.isEmpty())
        throw DataError(QStringLiteral("No index currently active"));
    if (view_.empty())
        return;
    int target = int(view_.size()) - 1;
    for (int r = 0; r < int(view_.size()); ++r) {
        int c = 0;
        for (int k = 0; k < values.size() && k < int(keys.size()) && c == 0; ++k) {
            const QVariant cellv = rows_.value(view_[r], keys[k].first);
            QVariant key = values[k];
            // Text is compared over the length of the key, so "Be" already stops at "Berlin".
            if (cellv.typeId() == QMetaType::QString && key.typeId() == QMetaType::QString)
                c = cellv.toString().left(key.toString().size()).compare(key.toString());   // partial key
            else
                c = compareValues(cellv, key, false);
            // A descending field turns the sign round. With 9, 7, 5 and key 8, the 9 counts as
            // before the key and the search stops at 7.
            if (keys[k].second)
                c = -c;
        }
        if (c >= 0) {
            target = r;
            break;
        }
    }
    eof_ = bof_ = false;
    setCurrent(target);
}

// Collects the row numbers that pass the filter and sorts them; the rows themselves do not move.
// cur_ is not adjusted, so the caller has to set it afterwards.
void ClientDataSet::rebuildView()
{
    view_.clear();
    view_.reserve(size_t(rows_.rowCount()));
    for (int r = 0; r < rows_.rowCount(); ++r)
        if (matchesFilter(r))
            view_.push_back(r);
    const auto keys = orderKeys();
    if (keys.empty())
        return;
    // A stable sort, so records with equal keys keep the order in which they stand in the store.
    std::stable_sort(view_.begin(), view_.end(), [&](int a, int b) {
        for (const auto& [c, d] : keys) {
            int r = 0;
            // The store compares two cells of a column directly where it can; where it reports
            // that it cannot, the general comparison takes over.
            if (!rows_.compareTyped(a, b, c, &r))
                r = compareValues(rows_.value(a, c), rows_.value(b, c), false);
            // The first field that differs decides. Equal rows end in false both ways, as the sort
            // requires.
            if (r != 0)
                return d ? r > 0 : r < 0;
        }
        return false;
    });
}

// ---------------------------------------------------------------- change log

int ClientDataSet::ChangeCount() const
{
    return int(changes_.size());
}

// Just forgets the logged changes: the rows keep their new values and nothing is sent to the
// database.
void ClientDataSet::MergeChangeLog()
{
    changes_.clear();
}

// The rows already hold the changes, so they are undone by reading the data again.
void ClientDataSet::CancelUpdates()
{
    changes_.clear();
    if (Active())
        Refresh();
}

// Fills in the table and the key fields where code has not set them. The table is the first name
// after "from" in the statement, so "select * from orders o join items i" gives orders; the key is
// the table's primary key, in lower case.
void ClientDataSet::resolveUpdateMeta()
{
    if (UpdateTableName.isEmpty()) {
        static const QRegularExpression re(QStringLiteral("\\bfrom\\s+([A-Za-z0-9_$]+)"),
                                           QRegularExpression::CaseInsensitiveOption);
        const auto m = re.match(sqlText());
        if (m.hasMatch())
            UpdateTableName = m.captured(1);
    }
    if (KeyFields.isEmpty() && !UpdateTableName.isEmpty()) {
        QSqlDatabase db = database();
        const QSqlIndex pk = db.primaryIndex(NameMap::shortName(UpdateTableName).toUpper());
        for (int i = 0; i < pk.count(); ++i)
            KeyFields << pk.fieldName(i).toLower();
    }
}

// The statement as it is sent: first the translator, then the name map, then closing blanks and
// semicolons are cut, so "select 1 ; " ends as "select 1".
QString ClientDataSet::sqlText() const
{
    QString t = NameMap::apply(translator_ ? translator_(CommandText) : CommandText);
    // A closing terminator as typed in an SQL tool is not part of the statement.
    while (!t.isEmpty() && (t.back().isSpace() || t.back() == QLatin1Char(';')))
        t.chop(1);
    return t;
}

// The row of a change as a map by lower-case field name.
static QVariantMap cdsRowMap(const std::vector<std::unique_ptr<Field>>& fields, const std::vector<QVariant>& row)
{
    // Fields beyond the end of the row are left out, so the empty old row of a new record gives an
    // empty map.
    QVariantMap m;
    for (const auto& f : fields)
        if (f->Index() < int(row.size()))
            m.insert(f->FieldName().toLower(), row[size_t(f->Index())]);
    return m;
}

// Writes one change to the table; kind is 1 for an update, 2 for an insert and 3 for a delete. On
// failure it returns false with a message in error. conflict is set when the statement ran but met
// no row, and saved then receives the row as it stands now, if there is one.
bool ClientDataSet::applyChange(int kind, const std::vector<QVariant>& oldRow, const std::vector<QVariant>& newRow,
                                QString* error, bool* conflict, QVariantMap* saved)
{
    if (conflict)
        *conflict = false;
    resolveUpdateMeta();
    if (UpdateTableName.isEmpty()) {
        if (error)
            *error = QStringLiteral("Unable to find record. No key specified");
        return false;
    }
    const QString table = SqlIdentifier(NameMap::shortName(UpdateTableName));
    for (const QString& k : KeyFields)
        SqlIdentifier(k);
    QSqlDatabase db = database();
    const QSqlRecord tableRec = db.record(table.toUpper());
    // The fields that are columns of the table, keys as given.
    WriteDescription all = WriteDescription::fromDataSet(*this, table, KeyFields);
    WriteDescription d(table);
    bool hasKey = false;
    for (const WriteColumn& c : all.all()) {
        // Fields that are no columns of the table, such as calculated ones or those of a joined
        // table, are left out of the statement.
        if (tableRec.indexOf(c.name.toUpper()) < 0 && tableRec.indexOf(c.name) < 0)
            continue;
        // This column is registered as the version and not as data, so it skips the key and column
        // calls below.
        if (c.name.compare(QLatin1String("upd_no"), Qt::CaseInsensitive) == 0) {
            d.version(c.name);
            continue;
        }
        if (c.key)
            d.key(c.name, c.type);
        else
            d.column(c.name, c.type);
        d.blobLast(c.blob);
        hasKey = hasKey || c.key;
    }
    // An insert can do without a key; an update or a delete without one could not name its row and
    // is refused.
    if (d.all().empty() || (kind != 2 && !hasKey)) {
        if (error)
            *error = QStringLiteral("Unable to find record. No key specified");
        return false;
    }
    const QVariantMap oldMap = cdsRowMap(fields_, oldRow);
    const QVariantMap newMap = cdsRowMap(fields_, newRow);
    BoundStatement st;
    if (kind == 2) {
        st = d.insert(newMap);
        // The change log writes the values as posted: no null rules.
        for (int i = 0; i < st.names.size(); ++i) {
            const QVariant v = newMap.value(d.insertColumns().at(i).toLower());
            st.values[i] = (v.isValid() && !v.isNull()) ? v : QVariant();
        }
    } else if (kind == 1) {
        st = d.guardedUpdate(newMap, oldMap);
    } else {
        st = d.guardedDelete(oldMap);
    }
    QStringList names;
    const QString sql = toPositional(st.sql, &names);
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    // names lists the markers in the order of the text, so values are added in that order. Each is
    // looked up by name in st.names, which also serves a name that occurs twice.
    for (const QString& n : names) {
        const int i = int(st.names.indexOf(n));
        Param p(n, WriteParamType(st.types[size_t(i)], st.values[i]));
        p.setValue(st.values[i]);
        q.addBindValue(bindValue(p));
    }
    if (!q.exec()) {
        if (error) {
            QStringList key;
            // The message names the record by its key values, joined as in "12 / 3". A new record
            // has them in the new row, the others in the old one.
            for (const QString& k : d.keys())
                key << (kind == 2 ? newMap : oldMap).value(k.toLower()).toString();
            *error = describeDbError(UpdateTableName, key.join(QStringLiteral(" / ")), q.lastError().text());
        }
        return false;
    }
    // No row met the condition, so the record was changed or deleted since it was read. An insert
    // has no such condition and is not tested.
    if (kind != 2 && q.numRowsAffected() <= 0) {
        if (conflict)
            *conflict = true;
        // The row as saved now: reloaded into the list by the caller.
        QSqlQuery e(db);
        BoundStatement look = d.lookup(oldMap);
        // The list of columns is widened to all of them, so that the caller can renew the complete
        // row.
        e.prepare(toPositional(look.sql.replace(QRegularExpression(QStringLiteral("^select .* from ")),
                                                QStringLiteral("select * from ")),
                               &names));
        for (int i = 0; i < look.names.size(); ++i) {
            Param p(look.names[i], WriteParamType(look.types[size_t(i)], look.values[i]));
            p.setValue(look.values[i]);
            e.addBindValue(bindValue(p));
        }
        // A failing query is treated like a missing row.
        const bool gone = !e.exec() || !e.next();
        if (!gone && saved) {
            const QSqlRecord r = e.record();
            for (int i = 0; i < r.count(); ++i)
                saved->insert(r.fieldName(i).toLower(), r.isNull(i) ? QVariant() : r.value(i));
        }
        if (error)
            *error = gone ? DeletedMeanwhileText() : kind == 1 ? ChangedMeanwhileText() : NotDeletedChangedText();
        return false;
    }
    return true;
}

// Sends the logged changes in the order they were made and returns how many failed. maxErrors is
// the number of failures allowed: 0 stops at the first one, a negative number means no limit.
int ClientDataSet::ApplyUpdates(int maxErrors)
{
    CheckBrowseMode();
    applyConflicts_ = 0;
    if (changes_.empty())
        return 0;
    int failures = 0;
    std::vector<Change> left;
    for (size_t i = 0; i < changes_.size(); ++i) {
        const Change& ch = changes_[i];
        QString err;
        bool conflict = false;
        QVariantMap saved;
        if (!applyChange(ch.kind, ch.oldRow, ch.newRow, &err, &conflict, &saved)) {
            ++failures;
            if (conflict) {
                // Refused for good: nothing is overwritten, and a later apply must not try again.
                ++applyConflicts_;
                // An updated record that still exists gets its saved values back into the list;
                // for a deleted one there is nothing to load.
                if (ch.kind == 1 && !saved.isEmpty())
                    reloadRow(ch.newRow, saved);
                DataNotice(err, true);
            } else {
                // A failure of another kind stays in the log, so the next call tries it again.
                left.push_back(ch);
            }
            if (maxErrors >= 0 && failures > maxErrors) {
                // Changes not tried yet are kept. With five changes, maxErrors 0 and an ordinary
                // error in the second, the first is written and the other four remain.
                for (size_t j = i + 1; j < changes_.size(); ++j)
                    left.push_back(changes_[j]);
                break;
            }
        }
    }
    changes_ = std::move(left);
    return failures;
}

// Puts the values saved in the database into the row of the list that was posted. The row is found
// by its key values; without key fields, or when no row fits, nothing happens.
void ClientDataSet::reloadRow(const std::vector<QVariant>& posted, const QVariantMap& saved)
{
    // The list's row holding the posted values of the key fields.
    std::vector<int> keyCols;
    for (const QString& k : KeyFields)
        if (Field* f = FindField(k))
            keyCols.push_back(f->index_);
    if (keyCols.empty())
        return;
    for (int raw = 0; raw < rows_.rowCount(); ++raw) {
        bool match = true;
        for (int c : keyCols)
            if (c >= int(posted.size()) || rows_.value(raw, c) != posted[size_t(c)]) {
                match = false;
                break;
            }
        if (!match)
            continue;
        // Calculated and lookup fields are not columns of the table, so they are skipped; the
        // calculated ones are worked out again afterwards from the new values.
        for (const auto& f : fields_)
            if (!f->Calculated && !f->Lookup && saved.contains(f->FieldName().toLower()))
                rows_.setValue(raw, f->index_, saved.value(f->FieldName().toLower()));
        calcRaw(raw);
        emitLayout();
        emitData(nullptr);
        return;
    }
}

// Renews the current record in the list without edit state, field events or change log, for values
// that are already saved. It does nothing during an edit or without a current record, and names
// that are no fields are skipped.
void ClientDataSet::RefreshCurrentValues(const QVariantMap& values)
{
    const int raw = rawAt(cur_);
    if (raw < 0 || state_ != DataSetState::Browse)
        return;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        if (Field* f = FindField(it.key()))
            if (!f->Calculated && !f->Lookup)
                rows_.setValue(raw, f->index_, it.value());
    calcRaw(raw);
    emitData(nullptr);
}

// ---------------------------------------------------------------- controls and signals

void ClientDataSet::DisableControls()
{
    // Calls may be nested; signals of scrolling, layout and data are held back until
    // EnableControls has been called as often.
    ++disableCount_;
}

void ClientDataSet::EnableControls()
{
    // The last call sends one layout and one scroll signal in place of those held back. A call too
    // many is ignored, so the counter does not go below zero.
    if (disableCount_ > 0 && --disableCount_ == 0) {
        emit layoutChanged();
        emit scrolled();
    }
}

void ClientDataSet::emitScrolled()
{
    if (!disableCount_)
        emit scrolled();
}

void ClientDataSet::emitLayout()
{
    if (!disableCount_)
        emit layoutChanged();
}

void ClientDataSet::emitData(Field* f)
{
    if (!disableCount_)
        emit dataChanged(f);
}

void ClientDataSet::emitState()
{
    // Sent even while controls are disabled, so listeners do not miss that the dataset was opened,
    // closed or put into edit.
    emit stateChanged();
}

DataSetModel* ClientDataSet::model()
{
    // Made on first use. The dataset becomes its parent, so Qt deletes the model together with it.
    if (!model_)
        model_ = new DataSetModel(this);
    return model_;
}

// Takes visible positions. The record in edit is read from its buffer, so a grid shows what has
// been typed before it is posted.
QVariant ClientDataSet::valueAt(int row, int col) const
{
    if (row < 0 || row >= int(view_.size()) || col < 0 || col >= int(fields_.size()))
        return QVariant();
    if (row == cur_ && (state_ == DataSetState::Edit || state_ == DataSetState::Insert))
        return editBuffer_[col];
    return rows_.value(view_[row], col);
}

// Adds up a column over the visible records, with the unposted value for the record in edit. Cells
// without a number are not counted: 10, null and 5 give 15 and a count of 2, so an average can be
// formed from both.
double ClientDataSet::sumAt(int col, int* count) const
{
    double sum = 0;
    int n = 0;
    if (col >= 0 && col < int(fields_.size()) && col < rows_.columnCount()) {
        const bool editing = state_ == DataSetState::Edit || state_ == DataSetState::Insert;
        for (int r = 0; r < int(view_.size()); ++r) {
            double x = 0;
            if (editing && r == cur_) {
                const QVariant& v = editBuffer_[col];
                if (!v.isValid() || v.isNull())
                    continue;
                x = v.toDouble();
            } else if (!rows_.number(view_[r], col, &x)) {
                continue;
            }
            sum += x;
            ++n;
        }
    }
    if (count)
        *count = n;
    return sum;
}

// Borrows evalRow_ so that the field, and an OnGetText handler that reads other fields, see the
// asked row. The current record does not move and no scroll event fires, which matters because
// views ask for many cells.
QString ClientDataSet::displayTextAt(int row, int col) const
{
    if (row < 0 || row >= int(view_.size()) || col < 0 || col >= int(fields_.size()))
        return QString();
    auto* self = const_cast<ClientDataSet*>(this);
    // The record in edit is read without evalRow_, which would lead past the edit buffer to the
    // stored row.
    if (row == cur_ && (state_ == DataSetState::Edit || state_ == DataSetState::Insert))
        return fields_[col]->DisplayText();
    const int prev = self->evalRow_;
    self->evalRow_ = view_[row];
    QString t;
    try {
        t = fields_[col]->DisplayText();
    } catch (...) {
        self->evalRow_ = prev;
        throw;
    }
    // Restored here as well as after an exception, since a value left behind would send all later
    // field reads to this row.
    self->evalRow_ = prev;
    return t;
}

// Entry point for typing into a grid: makes the row current, starts an edit if needed and writes
// through the field, with its checks and events. Positions outside the list give false; a refused
// value throws.
bool ClientDataSet::setValueAt(int row, int col, const QVariant& v)
{
    if (row < 0 || row >= int(view_.size()) || col < 0 || col >= int(fields_.size()))
        return false;
    if (row != cur_) {
        // The record left behind is posted before the move, as the single edit buffer belongs to
        // the current row.
        CheckBrowseMode();
        eof_ = bof_ = false;
        setCurrent(row);
    }
    if (state_ == DataSetState::Browse)
        Edit();
    fields_[col]->setValue(v);
    return true;
}

// ---------------------------------------------------------------- DataSetModel

DataSetModel::DataSetModel(ClientDataSet* ds)
    : QAbstractTableModel(ds), ds_(ds)
{
    // A change of layout can alter both rows and columns, so it resets the model as a whole.
    connect(ds, &ClientDataSet::layoutChanged, this, &DataSetModel::reset);
    // The whole current row is reported and not just the one field, because calculated fields may
    // have changed with it.
    connect(ds, &ClientDataSet::dataChanged, this, [this](Field*) {
        const int r = ds_->currentRow();
        if (r >= 0 && r < rowCount() && columnCount() > 0)
            emit QAbstractTableModel::dataChanged(index(r, 0), index(r, columnCount() - 1));
    });
}

void DataSetModel::reset()
{
    beginResetModel();
    endResetModel();
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    // A table has no children, so a valid parent gets 0, as Qt expects of flat models.
    return parent.isValid() ? 0 : ds_->RecordCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ds_->FieldCount();
}

QVariant DataSetModel::data(const QModelIndex& idx, int role) const
{
    if (!idx.isValid())
        return QVariant();
    // Display gives the formatted text, editing the plain value, so an editor does not start from
    // a text with formatting in it.
    switch (role) {
    case Qt::DisplayRole:
        return ds_->displayTextAt(idx.row(), idx.column());
    case Qt::EditRole:
        return ds_->valueAt(idx.row(), idx.column());
    case Qt::TextAlignmentRole: {
        // Numbers stand on the right. Boolean is taken out because isNumericType counts it as a
        // number.
        const FieldType t = ds_->Fields(idx.column())->DataType();
        if (isNumericType(t) && t != FieldType::Boolean)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    default:
        return QVariant();
    }
}

bool DataSetModel::setData(const QModelIndex& idx, const QVariant& v, int role)
{
    if (!idx.isValid() || role != Qt::EditRole)
        return false;
    try {
        return ds_->setValueAt(idx.row(), idx.column(), v);
    } catch (const ClientDataSet::Abort&) {
        return false;
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Rows are numbered from 1, like RecNo.
    if (o == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= ds_->FieldCount())
        return QVariant();
    Field* f = ds_->Fields(section);
    // The field name stands in when no label has been set.
    return f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel;
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& idx) const
{
    if (!idx.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    Field* f = ds_->Fields(idx.column());
    // Stops the view from opening an editor for fields that setValue would refuse, and also for
    // calculated ones.
    if (ds_->CanModify && !f->ReadOnly && !f->Calculated)
        fl |= Qt::ItemIsEditable;
    return fl;
}

// ---------------------------------------------------------------- DataSource

DataSource::DataSource(QObject* parent, const QString& objectName)
    : QObject(parent)
{
    setObjectName(objectName);
}

// Connects to another dataset, or to none with null. The same dataset again changes nothing, so
// its signals are not connected twice.
void DataSource::setDataSet(ClientDataSet* ds)
{
    if (ds_ == ds)
        return;
    // The old dataset must be let go first, or its changes would still reach the controls bound
    // here.
    disconnect(c1_);
    disconnect(c2_);
    disconnect(c3_);
    disconnect(c4_);
    disconnect(c5_);
    ds_ = ds;
    if (ds) {
        // Passes on the request that Post makes at its start, so bound controls write their typed
        // text before the record is stored.
        c5_ = connect(ds, &ClientDataSet::updateRecord, this, &DataSource::updateRecord);
        // The handler runs before the signal, here and below, so controls see what it has done. A
        // null field means that the whole record may be different.
        c1_ = connect(ds, &ClientDataSet::scrolled, this, [this] {
            if (OnDataChange)
                OnDataChange(*this, nullptr);
            emit recordChanged(nullptr);
        });
        // Here the changed field is passed along; it is null when the dataset reports the record
        // as a whole, as after Post.
        c2_ = connect(ds, &ClientDataSet::dataChanged, this, [this](Field* f) {
            if (OnDataChange)
                OnDataChange(*this, f);
            emit recordChanged(f);
        });
        c3_ = connect(ds, &ClientDataSet::stateChanged, this, [this] {
            if (OnStateChange)
                OnStateChange(*this);
            emit stateChanged();
        });
        // A new layout can put another record in the current place, so it is passed on like a
        // scroll.
        c4_ = connect(ds, &ClientDataSet::layoutChanged, this, [this] {
            if (OnDataChange)
                OnDataChange(*this, nullptr);
            emit recordChanged(nullptr);
        });
    }
    // Sent after the connections are made, and for null too, so controls can clear themselves.
    emit dataSetChanged();
}
