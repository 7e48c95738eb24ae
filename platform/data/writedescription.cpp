/*
 * Holds the column rules of one table and makes from them the look-up, insert, update and delete
 * statements for a row, with bound parameters or with the values in the text. A description is
 * built by chained calls in which a column modifier changes the column declared last, so it must
 * follow that column. Rows are maps from lower-case column names to values. The plain forms pass a
 * value through type conversion, null replacement and default date, while the guarded forms set
 * the row's values as they are and compare with the loaded row. A description can also be cut to
 * reproduce given SQL texts exactly.
 */
#include "platform/data/writedescription.h"

#include "platform/data/clientdataset.h"
#include "platform/data/sqlquote.h"
#include "platform/format/formatting.h"

#include <QDate>
#include <QRegularExpression>
#include <QDateTime>
#include <QTime>

namespace {

bool wdNull(const QVariant& v)
{
    // An empty string does not count as null here; wdNormal() decides by column type what it
    // means.
    return !v.isValid() || v.isNull();
}

QDateTime wdStamp(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        // If the ISO form fails, the first ten characters are read as a date at midnight, so
        // "2024-03-05 noon" still gives that day. Text with no readable date gives an invalid
        // stamp, which wdNormal() turns into null.
        QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
        if (!dt.isValid())
            dt = QDateTime(QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
        return dt;
    }
    return v.toDateTime();
}

bool wdFlag(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        // T and Y count in upper case alone, unlike true. Other text goes to the number test
        // below: "1" is set, while "0" and "N" are not, since text that is no number converts to
        // 0.
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s == QLatin1String("T")
            || s == QLatin1String("Y"))
            return true;
    }
    return v.toDouble() != 0;
}

// A value as the column's type; null (invalid) when it holds nothing.
QVariant wdNormal(WriteType t, const QVariant& v)
{
    if (wdNull(v))
        return QVariant();
    switch (t) {
    case WriteType::Text: {
        const QString s = v.toString();
        // Empty text is null, so the column's null value replaces it too.
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case WriteType::Integer: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        // Blank text is null, but other text that is no number becomes 0. A fraction goes through
        // Round() instead of being cut off.
        if (!ok && v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
            return QVariant();
        return QVariant(qint64(Round(ok ? d : 0)));
    }
    case WriteType::Number: {
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
            return QVariant();
        return QVariant(v.toDouble());
    }
    case WriteType::Flag:
    case WriteType::Boolean:
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
            return QVariant();
        // Both kinds hold 1 or 0 from here on; wdParamType() and literal() tell a number from a
        // true boolean.
        return QVariant(wdFlag(v) ? 1 : 0);
    case WriteType::Date: {
        const QDateTime dt = wdStamp(v);
        if (!dt.isValid() || ZeroDate::isEmpty(dt.date()))
            return QVariant();
        // The time of day survives when the value came in as a QDateTime; text and plain dates
        // give a bare date. wdParamType() picks the parameter type by the same test.
        return v.typeId() == QMetaType::QDateTime ? QVariant(dt) : QVariant(dt.date());
    }
    case WriteType::Time: {
        const QTime tm = v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
        return tm.isValid() ? QVariant(tm) : QVariant();
    }
    case WriteType::Stamp: {
        const QDateTime dt = wdStamp(v);
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    }
    return v;
}

QString wdTypeName(WriteType t)
{
    switch (t) {
    case WriteType::Text: return QStringLiteral("String");
    case WriteType::Integer: return QStringLiteral("Integer");
    case WriteType::Number: return QStringLiteral("Double");
    case WriteType::Flag:
    case WriteType::Boolean: return QStringLiteral("Boolean");
    case WriteType::Date:
    case WriteType::Time:
    case WriteType::Stamp: return QStringLiteral("Date");
    }
    return QString();
}

FieldType wdParamType(WriteType t, const QVariant& v)
{
    switch (t) {
    case WriteType::Text: return FieldType::String;
    case WriteType::Integer: return FieldType::LargeInt;
    case WriteType::Number: return FieldType::Float;
    case WriteType::Flag: return FieldType::Integer;
    case WriteType::Boolean: return FieldType::Boolean;
    case WriteType::Date: return v.typeId() == QMetaType::QDateTime ? FieldType::DateTime : FieldType::Date;
    case WriteType::Time: return FieldType::Time;
    case WriteType::Stamp: return FieldType::DateTime;
    }
    return FieldType::Unknown;
}

WriteType wdTypeOfField(FieldType t)
{
    switch (t) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt: return WriteType::Integer;
    case FieldType::Float:
    case FieldType::Currency: return WriteType::Number;
    case FieldType::Boolean: return WriteType::Boolean;
    case FieldType::Date:
    // DateTime fields become the Date kind, not Stamp; wdNormal() still keeps their time when the
    // value is a QDateTime.
    case FieldType::DateTime: return WriteType::Date;
    case FieldType::Time: return WriteType::Time;
    default: return WriteType::Text;
    }
}

} // namespace

WriteDescription::WriteDescription(const QString& table) : table_(table) {}

WriteColumn& WriteDescription::last()
{
    // Modifiers need a declared column to act on. The reference must not be kept across a later
    // column(), since adding may move the stored columns.
    if (cols_.empty())
        throw DataError(QStringLiteral("Write description of %1: no column declared").arg(table_));
    return cols_.back();
}

WriteDescription& WriteDescription::column(const QString& name, WriteType type, const QVariant& nullValue)
{
    // Case is ignored, as in find(). A second entry under the same name could not be reached by
    // name, because find() returns the first.
    if (find(name))
        throw DataError(QStringLiteral("Write description of %1: column %2 declared twice").arg(table_, name));
    WriteColumn c;
    c.name = name;
    c.type = type;
    // One null value serves both statements until insertNull() or updateNull() changes one side.
    c.insertNull = nullValue;
    c.updateNull = nullValue;
    cols_.push_back(c);
    return *this;
}

WriteDescription& WriteDescription::columns(const QStringList& names, WriteType type, const QVariant& nullValue)
{
    // A modifier called after this reaches the last name of the list, not the whole list.
    for (const QString& n : names)
        column(n, type, nullValue);
    return *this;
}

WriteDescription& WriteDescription::key(const QString& name, WriteType type, const QVariant& nullValue)
{
    column(name, type, nullValue);
    // A key stays in the insert but is left out of the set list. In where conditions its value
    // comes from insertValue(), so the search uses the value the insert writes.
    last().key = true;
    last().update = false;
    return *this;
}

WriteDescription& WriteDescription::text(const QString& name, const QVariant& nullValue)
{
    return column(name, WriteType::Text, nullValue);
}
WriteDescription& WriteDescription::integer(const QString& name, const QVariant& nullValue)
{
    return column(name, WriteType::Integer, nullValue);
}
WriteDescription& WriteDescription::number(const QString& name, const QVariant& nullValue)
{
    return column(name, WriteType::Number, nullValue);
}
WriteDescription& WriteDescription::flag(const QString& name, const QVariant& nullValue)
{
    return column(name, WriteType::Flag, nullValue);
}
WriteDescription& WriteDescription::date(const QString& name)
{
    return column(name, WriteType::Date);
}
WriteDescription& WriteDescription::time(const QString& name, const QVariant& nullValue)
{
    return column(name, WriteType::Time, nullValue);
}
WriteDescription& WriteDescription::updateNull(const QVariant& v)
{
    last().updateNull = v;
    return *this;
}
WriteDescription& WriteDescription::insertNull(const QVariant& v)
{
    last().insertNull = v;
    return *this;
}
WriteDescription& WriteDescription::fixed(const QVariant& v)
{
    // A valid fixed value wins over the row: written() returns it before looking at the row's
    // value, even when nullRefused() is set.
    last().fixed = v;
    return *this;
}
WriteDescription& WriteDescription::param(const QString& p)
{
    last().param = p;
    return *this;
}
WriteDescription& WriteDescription::updateParam(const QString& p)
{
    last().updateParam = p;
    return *this;
}
WriteDescription& WriteDescription::insertLiteral(const QString& sqlLiteral)
{
    // The text goes into the values list as it stands, with no parameter bound and no row value
    // read.
    last().insertLiteral = sqlLiteral;
    return *this;
}
WriteDescription& WriteDescription::nullRefused()
{
    // A null or absent row value then raises ConversionError before the null value can stand in.
    // An empty text is not null to this test and still passes.
    last().nullRefused = true;
    return *this;
}
WriteDescription& WriteDescription::insertRounded()
{
    // The update sends the number unrounded, but key conditions do round, because they use
    // insertValue().
    last().insertRounded = true;
    return *this;
}
WriteDescription& WriteDescription::insertToday()
{
    // Today's date comes last: if the column's null value yields something, that is written
    // instead.
    last().insertToday = true;
    return *this;
}
WriteDescription& WriteDescription::todayForNull()
{
    last().insertToday = true;
    last().updateToday = true;
    return *this;
}
WriteDescription& WriteDescription::insertOnly()
{
    last().update = false;
    return *this;
}
WriteDescription& WriteDescription::updateOnly()
{
    last().insert = false;
    return *this;
}
WriteDescription& WriteDescription::blobLast(bool blob)
{
    // Blob columns are left out when addOriginalCondition() compares with the loaded row.
    last().blob = blob;
    return *this;
}
WriteDescription& WriteDescription::version(const QString& column)
{
    version_ = column;
    return *this;
}
WriteDescription& WriteDescription::style(const WriteTextStyle& s)
{
    style_ = s;
    return *this;
}

WriteDescription& WriteDescription::updateAfter(const QString& column)
{
    // The name is resolved in updateColumns(), so the other column may be declared later. It must
    // match the declared spelling exactly, since that search is case-sensitive.
    last().updateAfter = column;
    return *this;
}

const WriteColumn* WriteDescription::find(const QString& name) const
{
    // The pointer leads into cols_ and is null for an unknown name. Callers that dereference it
    // unchecked pass names taken from keys() or updateColumns().
    for (const WriteColumn& c : cols_)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QStringList WriteDescription::keys() const
{
    // An order fixed by shaped() wins over declaration order. The position matters, because
    // lookup() picks its parameter names by it.
    if (!keyOrder_.isEmpty())
        return keyOrder_;
    QStringList out;
    for (const WriteColumn& c : cols_)
        if (c.key)
            out << c.name;
    return out;
}

QStringList WriteDescription::insertColumns() const
{
    QStringList out;
    for (const WriteColumn& c : cols_)
        if (c.insert)
            out << c.name;
    return out;
}

QStringList WriteDescription::updateColumns() const
{
    if (!updateOrder_.isEmpty())
        return updateOrder_;
    QStringList out;
    for (const WriteColumn& c : cols_)
        if (c.update)
            out << c.name;
    // A second pass lets the column to follow stand anywhere in the first list. With a, b, c and a
    // after c: a is removed, c is found at 1, a goes in at 2, giving b, c, a. If two columns
    // follow the same one, the later declared ends up directly behind it.
    for (const WriteColumn& c : cols_) {
        if (!c.update || c.updateAfter.isEmpty())
            continue;
        out.removeOne(c.name);
        const int at = int(out.indexOf(c.updateAfter));
        if (at < 0)
            throw DataError(QStringLiteral("Write description of %1: %2 follows %3, which the update does not write")
                                .arg(table_, c.name, c.updateAfter));
        out.insert(at + 1, c.name);
    }
    return out;
}

QVariant WriteDescription::written(const WriteColumn& c, const QVariant& raw, const QVariant& nullValue) const
{
    if (c.fixed.isValid())
        return wdNormal(c.type, c.fixed);
    if (c.nullRefused && wdNull(raw))
        throw ConversionError(QStringLiteral("Could not convert variant of type (Null) into type (%1)").arg(wdTypeName(c.type)));
    const QVariant v = wdNormal(c.type, raw);
    if (v.isValid())
        return v;
    // A null text value may be written as "" (kept: not normalised to null).
    if (c.type == WriteType::Text && nullValue.isValid())
        return nullValue.toString();
    // Other kinds convert their null value like a row value, so 0 stays 0 for an integer, and an
    // absent null value leaves the result null.
    return wdNormal(c.type, nullValue);
}

QVariant WriteDescription::insertValue(const WriteColumn& c, const QVariantMap& row) const
{
    // The row map must have lower-case keys, as RowOf() makes them; a name under another spelling
    // reads as null.
    const QVariant v = written(c, row.value(c.name.toLower()), c.insertNull);
    if (c.insertToday && !v.isValid())
        return QDate::currentDate();
    if (c.insertRounded && v.isValid())
        return QVariant(qint64(Round(v.toDouble())));
    return v;
}

QVariant WriteDescription::updateValue(const WriteColumn& c, const QVariantMap& row) const
{
    const QVariant v = written(c, row.value(c.name.toLower()), c.updateNull);
    if (c.updateToday && !v.isValid())
        return QDate::currentDate();
    return v;
}

QString WriteDescription::literal(WriteType t, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("null");
    switch (t) {
    case WriteType::Text: return QuotedStr(v.toString());
    case WriteType::Integer: return QString::number(v.toLongLong());
    case WriteType::Number: return SqlNumber(v.toDouble());
    // Flag and Boolean hold the same 1 or 0 but differ in text: a number for the one, the word
    // true or false for the other.
    case WriteType::Flag: return v.toInt() ? QStringLiteral("1") : QStringLiteral("0");
    case WriteType::Boolean: return v.toInt() ? QStringLiteral("true") : QStringLiteral("false");
    case WriteType::Date: return QuotedStr(wdStamp(v).date().toString(QStringLiteral("yyyy-MM-dd")));
    case WriteType::Time: return QuotedStr(v.toTime().toString(QStringLiteral("hh:mm:ss")));
    case WriteType::Stamp: return SqlDateTime(v.toDateTime());
    }
    return QStringLiteral("null");
}

BoundStatement WriteDescription::lookup(const QVariantMap& row) const
{
    BoundStatement st;
    QStringList conds;
    for (const QString& k : keys()) {
        const WriteColumn& c = *find(k);
        // The count of names bound so far is the position of this key and picks its parameter
        // name; a list that is too short falls back to the column name. With keys id, no and
        // lookupParams p0, the marks are :p0 and :no.
        const QString p = style_.lookupParams.value(int(st.names.size()), c.name);
        conds << c.name + QStringLiteral("=:") + p;
        const QVariant v = insertValue(c, row);
        st.names << p;
        st.values << v;
        st.types.push_back(c.type);
    }
    // lookupWhere and lookupAnd are joined in as they stand, so they must bring their own keywords
    // and spaces.
    const QString what = style_.lookupColumns.isEmpty() ? keys().join(QLatin1Char(',')) : style_.lookupColumns;
    st.sql = QStringLiteral("select ") + what + QStringLiteral(" from ") + table_ + style_.lookupWhere
        + conds.join(style_.lookupAnd);
    return st;
}

BoundStatement WriteDescription::insert(const QVariantMap& row) const
{
    BoundStatement st;
    QStringList cols, marks;
    for (const WriteColumn& c : cols_) {
        if (!c.insert)
            continue;
        // cols and marks grow together, so a column stays opposite its value. A literal adds no
        // name, value or type, so those three lists stay in step with one another but can be
        // shorter.
        cols << c.name;
        if (!c.insertLiteral.isEmpty()) {
            marks << c.insertLiteral;
            continue;
        }
        const QString p = c.param.isEmpty() ? c.name : c.param;
        marks << QLatin1Char(':') + p;
        st.names << p;
        st.values << insertValue(c, row);
        st.types.push_back(c.type);
    }
    st.sql = QStringLiteral("insert into ") + table_ + QLatin1Char('(') + cols.join(QLatin1Char(','))
        + QStringLiteral(") values(") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    return st;
}

BoundStatement WriteDescription::boundUpdate(const QVariantMap& row, const QVariantMap* keyRow,
                                             const QVariant& loadedVersion) const
{
    BoundStatement st;
    QStringList sets, conds;
    for (const QString& n : updateColumns()) {
        const WriteColumn& c = *find(n);
        const QString p = c.updateParam.isEmpty() ? c.name : c.updateParam;
        sets << c.name + QStringLiteral("=:") + p;
        st.names << p;
        st.values << updateValue(c, row);
        st.types.push_back(c.type);
    }
    // keyRow carries the key values to search for when they differ from those in row; without it
    // the row's own keys are used.
    addKeyCondition(st, conds, keyRow ? *keyRow : row);
    if (!version_.isEmpty()) {
        const QString p = QStringLiteral("loaded_") + version_;
        conds << version_ + QStringLiteral("=:") + p;
        st.names << p;
        // A row loaded without a version is compared with 0. For a version column ver the
        // condition reads ver=:loaded_ver, so a row whose version has changed since loading is not
        // matched.
        st.values << QVariant(loadedVersion.isValid() && !loadedVersion.isNull() ? loadedVersion.toLongLong() : 0LL);
        st.types.push_back(WriteType::Integer);
    }
    st.sql = QStringLiteral("update ") + table_ + QStringLiteral(" set ") + sets.join(QLatin1Char(','))
        + QStringLiteral(" where ") + conds.join(QStringLiteral(" and "));
    return st;
}

void WriteDescription::addKeyCondition(BoundStatement& st, QStringList& conds, const QVariantMap& keyRow) const
{
    for (const QString& k : keys()) {
        const WriteColumn& c = *find(k);
        // The k_ prefix keeps the key searched for apart from the key being set: guardedUpdate()
        // can write "set id=:id where id=:k_id" and so change a key.
        const QString p = c.updateParam.isEmpty() ? QStringLiteral("k_") + c.name : c.updateParam;
        conds << c.name + QStringLiteral("=:") + p;
        st.names << p;
        st.values << insertValue(c, keyRow);
        st.types.push_back(c.type);
    }
}

void WriteDescription::addOriginalCondition(BoundStatement& st, QStringList& conds, const QVariantMap& original) const
{
    // When the loaded row carries the version, that one comparison replaces the column by column
    // check below.
    if (!version_.isEmpty() && original.contains(version_.toLower())) {
        const QString p = QStringLiteral("o_") + version_;
        conds << version_ + QStringLiteral("=:") + p;
        st.names << p;
        st.values << QVariant(original.value(version_.toLower()).toLongLong());
        st.types.push_back(WriteType::Integer);
        return;
    }
    for (const WriteColumn& c : cols_) {
        if (c.key || c.blob)
            continue;
        const QVariant v = original.value(c.name.toLower());
        if (!v.isValid() || v.isNull()) {
            // In SQL, = with null is never true, so a null original needs "is null", which takes
            // no parameter.
            conds << c.name + QStringLiteral(" is null");
            continue;
        }
        const QString p = QStringLiteral("o_") + c.name;
        conds << c.name + QStringLiteral("=:") + p;
        st.names << p;
        st.values << v;
        st.types.push_back(c.type);
    }
}

BoundStatement WriteDescription::guardedUpdate(const QVariantMap& row, const QVariantMap& original) const
{
    BoundStatement st;
    QStringList sets, conds;
    for (const QString& n : updateColumns()) {
        const WriteColumn& c = *find(n);
        sets << c.name + QStringLiteral("=:") + c.name;
        st.names << c.name;
        // Null values, fixed values and today's date are not applied here, unlike in
        // boundUpdate(); a typed null is sent as a plain one.
        const QVariant v = row.value(c.name.toLower());
        st.values << ((v.isValid() && !v.isNull()) ? v : QVariant());
        st.types.push_back(c.type);
    }
    // key() takes keys out of the update list, so they are added here to let an edited key be
    // saved. The search below uses the old key from original.
    for (const WriteColumn& c : cols_)
        if (c.key) {
            sets << c.name + QStringLiteral("=:") + c.name;
            st.names << c.name;
            st.values << row.value(c.name.toLower());
            st.types.push_back(c.type);
        }
    addKeyCondition(st, conds, original);
    addOriginalCondition(st, conds, original);
    st.sql = QStringLiteral("update ") + table_ + QStringLiteral(" set ") + sets.join(QLatin1Char(','))
        + QStringLiteral(" where ") + conds.join(QStringLiteral(" and "));
    return st;
}

BoundStatement WriteDescription::guardedDelete(const QVariantMap& original) const
{
    BoundStatement st;
    QStringList conds;
    // These are the same two conditions as in guardedUpdate(), so a row whose compared values have
    // changed since loading is not deleted.
    addKeyCondition(st, conds, original);
    addOriginalCondition(st, conds, original);
    st.sql = QStringLiteral("delete from ") + table_ + QStringLiteral(" where ") + conds.join(QStringLiteral(" and "));
    return st;
}

QString WriteDescription::updateText(const QVariantMap& row) const
{
    QStringList sets, conds;
    for (const QString& n : updateColumns()) {
        const WriteColumn& c = *find(n);
        sets << c.name + QLatin1Char('=') + literal(c.type, updateValue(c, row));
    }
    for (const QString& k : keys()) {
        const WriteColumn& c = *find(k);
        // The search value and the new values come from the same row, and no key is in the set
        // list, so this form cannot change a key.
        conds << c.name + QLatin1Char('=') + literal(c.type, insertValue(c, row));
    }
    return QStringLiteral("update ") + table_ + QStringLiteral(" set ") + sets.join(QLatin1Char(','))
        + style_.updateWhere + conds.join(QStringLiteral(" and "));
}

bool WriteDescription::needsBoundUpdate(const QVariantMap& row) const
{
    for (const WriteColumn& c : cols_) {
        if (c.type != WriteType::Text || !(c.update || c.key))
            continue;
        const QString s = (c.key ? insertValue(c, row) : updateValue(c, row)).toString();
        // Exactly kMaxLiteralChars characters still fit; one more, or a zero character, asks for
        // the bound form. Keys are measured with insertValue(), the value updateText() puts in its
        // condition.
        if (s.size() > kMaxLiteralChars || s.contains(QChar(0)))
            return true;
    }
    return false;
}

WriteDescription WriteDescription::fromDataSet(const ClientDataSet& ds, const QString& table, const QStringList& keys)
{
    WriteDescription d(table);
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const Field* f = ds.Fields(i);
        // Calculated and look-up fields are not stored in the table, so they must not reach a
        // write.
        if (f->Calculated || f->Lookup)
            continue;
        const bool isKey = keys.contains(f->FieldName(), Qt::CaseInsensitive);
        if (isKey)
            d.key(f->FieldName(), wdTypeOfField(f->DataType()));
        else
            d.column(f->FieldName(), wdTypeOfField(f->DataType()));
        // Must come after key() or column(), as it acts on the column just added.
        d.blobLast(f->DataType() == FieldType::Memo || f->DataType() == FieldType::Blob);
    }
    return d;
}

QVariantMap RowOf(const ClientDataSet& ds)
{
    QVariantMap row;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const Field* f = ds.Fields(i);
        row.insert(f->FieldName().toLower(), f->IsNull() ? QVariant() : f->Value());
    }
    return row;
}

// Parameter type of a written value (used by the row save to bind).
FieldType WriteParamType(WriteType t, const QVariant& v)
{
    return wdParamType(t, v);
}

// ---------------------------------------------------------------- statements a form's texts fix

namespace {

// One column=value term of a set list or where clause, with the column in lower case.
struct ShapeTerm {
    QString column;
    QString value;   // ":p" or a literal
};

QList<ShapeTerm> wdTerms(const QString& list, const QString& sep, const QString& text)
{
    QList<ShapeTerm> out;
    // A value may hold neither blanks nor the separator, so a spaced expression is refused.
    // "a=:p,b=:q" split at the comma gives a with :p and b with :q. An empty list is refused too,
    // as it splits into one empty part.
    static const QRegularExpression term(QStringLiteral("^\\s*([A-Za-z0-9_$]+)\\s*=\\s*(\\S+)\\s*$"));
    for (const QString& part : list.split(sep)) {
        const auto m = term.match(part);
        if (!m.hasMatch())
            throw DataError(QStringLiteral("Write description: cannot read \"%1\" in %2").arg(part, text));
        out.append({m.captured(1).toLower(), m.captured(2)});
    }
    return out;
}

QString wdParamOf(const QString& value, const QString& text)
{
    if (!value.startsWith(QLatin1Char(':')) || value.size() < 2)
        throw DataError(QStringLiteral("Write description: %1 is no parameter in %2").arg(value, text));
    return value.mid(1);
}

} // namespace

WriteDescription WriteDescription::only(const QStringList& columns) const
{
    for (const QString& n : columns)
        if (!find(n))
            throw DataError(QStringLiteral("Write description of %1: no column %2").arg(table_, n));
    WriteDescription out(table_);
    out.style_ = style_;
    out.version_ = version_;
    // Keys come along whether listed or not, and columns keep their declared order, not that of
    // the list. An updated column with updateAfter() needs the column it follows kept too, or
    // updateColumns() throws.
    for (const WriteColumn& c : cols_)
        if (c.key || columns.contains(c.name, Qt::CaseInsensitive))
            out.cols_.push_back(c);
    return out;
}

WriteDescription WriteDescription::shaped(const QString& lookupText, const QString& insertText,
                                          const QString& updateText) const
{
    // The version column is not carried over, so boundUpdate() on the result adds no version
    // condition that the given text lacks.
    WriteDescription d(table_);
    d.style_ = style_;
    auto base = [this](const QString& name, const QString& text) {
        const WriteColumn* c = find(name);
        if (!c)
            throw DataError(QStringLiteral("Write description of %1: %2 in \"%3\" is not declared").arg(table_, name, text));
        return *c;
    };
    auto add = [&d](WriteColumn c) -> WriteColumn& {
        // A column named in several texts stays one entry: the first mention adds a copy with its
        // statement roles cleared, and later ones return it to set more. Type and null handling
        // stay as declared. The reference is good until the next add(), which may move the stored
        // columns.
        if (WriteColumn* have = const_cast<WriteColumn*>(d.find(c.name)))
            return *have;
        c.insert = false;
        c.update = false;
        c.key = false;
        c.param.clear();
        c.updateParam.clear();
        c.insertLiteral.clear();
        c.updateAfter.clear();
        d.cols_.push_back(c);
        return d.cols_.back();
    };
    auto checkTable = [this](const QString& t, const QString& text) {
        if (t.compare(table_.trimmed(), Qt::CaseInsensitive) != 0)
            throw DataError(QStringLiteral("Write description of %1: \"%2\" writes another table").arg(table_, text));
    };
    if (!insertText.isEmpty()) {
        static const QRegularExpression re(QStringLiteral("^insert into ([^\\s(]+)\\(([^)]*)\\) values\\((.*)\\)$"));
        const auto m = re.match(insertText);
        if (!m.hasMatch())
            throw DataError(QStringLiteral("Write description: cannot read \"%1\"").arg(insertText));
        checkTable(m.captured(1), insertText);
        const QStringList cols = m.captured(2).split(QLatin1Char(','));
        // The split ignores nesting, so a literal with a comma inside gives too many values and is
        // refused below. "insert into t(a,b) values(:x,0)" gives a the parameter x and b the
        // literal 0.
        const QStringList vals = m.captured(3).split(QLatin1Char(','));
        if (cols.size() != vals.size())
            throw DataError(QStringLiteral("Write description: columns and values differ in \"%1\"").arg(insertText));
        for (int i = 0; i < cols.size(); ++i) {
            WriteColumn& c = add(base(cols[i].trimmed().toLower(), insertText));
            c.insert = true;
            if (vals[i].startsWith(QLatin1Char(':')))
                c.param = wdParamOf(vals[i], insertText);
            else
                c.insertLiteral = vals[i];
        }
    }
    if (!updateText.isEmpty()) {
        // The set part is greedy and reaches to the last " where " in the text. Values on both
        // sides must be parameters, as wdParamOf() refuses a literal.
        static const QRegularExpression re(QStringLiteral("^update (\\S+) set (.*) where (.*)$"));
        const auto m = re.match(updateText);
        if (!m.hasMatch())
            throw DataError(QStringLiteral("Write description: cannot read \"%1\"").arg(updateText));
        checkTable(m.captured(1), updateText);
        for (const ShapeTerm& t : wdTerms(m.captured(2), QStringLiteral(","), updateText)) {
            WriteColumn& c = add(base(t.column, updateText));
            c.update = true;
            c.updateParam = wdParamOf(t.value, updateText);
            d.updateOrder_ << c.name;
        }
        for (const ShapeTerm& t : wdTerms(m.captured(3), QStringLiteral(" and "), updateText)) {
            WriteColumn& c = add(base(t.column, updateText));
            c.key = true;
            c.updateParam = wdParamOf(t.value, updateText);
            d.keyOrder_ << c.name;
        }
    }
    if (updateText.isEmpty()) {
        // No bound update of its own: the description's update (sent as text).
        for (const QString& n : updateColumns())
            add(base(n, QString())).update = true;
        // The order is stored because add() cleared updateAfter, so it could not be worked out
        // again from the copied columns.
        d.updateOrder_ = updateColumns();
    }
    if (!lookupText.isEmpty()) {
        static const QRegularExpression re(QStringLiteral("^select (.+) from (\\S+) where (.*)$"));
        const auto m = re.match(lookupText);
        if (!m.hasMatch())
            throw DataError(QStringLiteral("Write description: cannot read \"%1\"").arg(lookupText));
        checkTable(m.captured(2), lookupText);
        QStringList keys, params;
        for (const ShapeTerm& t : wdTerms(m.captured(3), QStringLiteral(" and "), lookupText)) {
            WriteColumn& c = add(base(t.column, lookupText));
            c.key = true;
            keys << c.name;
            params << wdParamOf(t.value, lookupText);
        }
        // One keyOrder_ serves both statements, so the two texts must name the same keys in the
        // same order.
        if (!d.keyOrder_.isEmpty() && d.keyOrder_ != keys)
            throw DataError(QStringLiteral("Write description of %1: the look-up and the update differ in keys").arg(table_));
        d.keyOrder_ = keys;
        // The whole style goes back to its defaults, updateWhere included; the default separators
        // must give the look-up text back or the check at the end throws.
        d.style_ = WriteTextStyle();
        d.style_.lookupColumns = m.captured(1);
        d.style_.lookupParams = params;
    }
    if (d.keyOrder_.isEmpty()) {
        for (const QString& k : keys())
            add(base(k, QString())).key = true;
        d.keyOrder_ = keys();
    }
    // A key the insert writes keeps its insert parameter; the update never sets it.
    for (WriteColumn& c : d.cols_)
        if (c.key)
            c.update = false;
    // The texts made from the result must be the texts given.
    // (checked on an empty row: a column that refuses nulls takes them here)
    WriteDescription probe = d;
    // Cleared on the copy, so the result itself still refuses nulls.
    for (WriteColumn& c : probe.cols_)
        c.nullRefused = false;
    const QVariantMap none;
    auto same = [this](const QString& made, const QString& given) {
        // The match is exact, case and spacing included, and an empty text is skipped. It catches
        // column names spelled unlike the declaration, which the parsing above accepts in either
        // case.
        if (!given.isEmpty() && made != given)
            throw DataError(QStringLiteral("Write description of %1: made \"%2\" for \"%3\"").arg(table_, made, given));
    };
    same(probe.insert(none).sql, insertText);
    if (!updateText.isEmpty())
        same(probe.boundUpdate(none).sql, updateText);
    if (!lookupText.isEmpty())
        same(probe.lookup(none).sql, lookupText);
    return d;
}
