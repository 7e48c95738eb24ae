/*
 * Turns the text of a refused save into a sentence for the user by matching regular expressions
 * against it. describeDbError puts the sentence together: tableObjectWords supplies the noun,
 * problematicKey the key values when the caller has none, and the first pattern that fits picks
 * the wording. Text that fits no pattern is passed on under a line that names the row.
 * describeMissingValue and describeTooLong word a problem from their arguments alone, without an
 * error text.
 */
#include "platform/data/dberror.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {
// Tables whose names do not read as their object.
const QHash<QString, QString>& objectWords()
{
    // Keys must be lower case, because tableObjectWords lower-cases the name before the lookup.
    static const QHash<QString, QString> words = {
        {QStringLiteral("tbluser"), QStringLiteral("User")},
        {QStringLiteral("tbl_logging"), QStringLiteral("Usage log entry")},
        {QStringLiteral("tplant_wk52"), QStringLiteral("Factory week")},
        {QStringLiteral("tbl_ver_engchn"), QStringLiteral("English-Chinese text")},
        {QStringLiteral("tbl_cap_email"), QStringLiteral("Mail address")},
        {QStringLiteral("tblline"), QStringLiteral("Line")},
        {QStringLiteral("tblline_log"), QStringLiteral("Line status")},
        {QStringLiteral("tblline_mapping"), QStringLiteral("Line mapping")},
        {QStringLiteral("tbl_line_wf"), QStringLiteral("Line workforce")},
        {QStringLiteral("tbl_shift"), QStringLiteral("Shift")},
        {QStringLiteral("week52"), QStringLiteral("Calendar week")},
        {QStringLiteral("tblshedule"), QStringLiteral("QN")},
        {QStringLiteral("line_shjs"), QStringLiteral("Line calendar day")},
        {QStringLiteral("tblplant"), QStringLiteral("Factory")},
        {QStringLiteral("tblwks"), QStringLiteral("Workshop")},
        {QStringLiteral("tbl_plc_01"), QStringLiteral("Learning curve")},
        {QStringLiteral("tbl_plc_02"), QStringLiteral("Learning curve step")},
        {QStringLiteral("tblplant_learn"), QStringLiteral("Factory learning curve")},
        {QStringLiteral("tbl_linelearn"), QStringLiteral("Line learning curve")},
        {QStringLiteral("cust_exfty"), QStringLiteral("Customer line")},
        {QStringLiteral("tblswfid"), QStringLiteral("Stationed worker")},
        {QStringLiteral("tblswfop"), QStringLiteral("Stationed worker operation")},
        {QStringLiteral("tblswfid_loan"), QStringLiteral("Worker loan")},
        {QStringLiteral("tblswftype"), QStringLiteral("Worker type")},
        {QStringLiteral("tblmwf"), QStringLiteral("Mobile pool")},
        {QStringLiteral("tblmwfid"), QStringLiteral("Mobile worker")},
        {QStringLiteral("tblmwfop"), QStringLiteral("Mobile worker operation")},
    };
    return words;
}

// The values of "Problematic key value is ("PLINE" = 'T002V', "TPLANT" = 'SL')".
struct KeyValue {
    QString column;
    QString value;
};
// Returns the pairs in the order the error lists them, so the example above yields pline with
// T002V and then tplant with SL. The list is empty when the text names no key.
QList<KeyValue> problematicKey(const QString& error)
{
    QList<KeyValue> out;
    // The greedy group runs to the last closing parenthesis on the line, so a value that contains
    // one stays whole.
    static const QRegularExpression line(QStringLiteral("Problematic key value is \\((.*)\\)"));
    const QRegularExpressionMatch m = line.match(error);
    if (!m.hasMatch())
        return out;
    // Group 1 is the column and group 2 the value as written. Group 3 takes part only for a quoted
    // value and holds its inside, where '' stands for one quote; a comma between quotes therefore
    // does not end the value.
    static const QRegularExpression pair(QStringLiteral("\"([^\"]+)\"\\s*=\\s*('((?:[^']|'')*)'|[^,]+)"));
    auto it = pair.globalMatch(m.captured(1));
    while (it.hasNext()) {
        const QRegularExpressionMatch p = it.next();
        // The test is for null, not for empty: a quoted value of no characters must give an empty
        // string, while an unquoted value such as 12 falls back to group 2.
        QString v = p.captured(3).isNull() ? p.captured(2).trimmed() : p.captured(3);
        v.replace(QStringLiteral("''"), QStringLiteral("'"));
        out << KeyValue{p.captured(1).toLower(), v};
    }
    return out;
}

// Joins the values without their columns: T002V and SL give "T002V / SL".
QString keyValues(const QList<KeyValue>& key)
{
    QStringList v;
    for (const KeyValue& k : key)
        v << k.value;
    return v.join(QStringLiteral(" / "));
}

QString sentenceStart(const QString& what)
{
    return what.isEmpty() ? what : what.at(0).toUpper() + what.mid(1);
}
}  // namespace

// Looks the name up first and derives words from it only when it is not listed: "tbl_work_area"
// loses its prefix, gets a blank for the underscore and becomes "Work area".
QString tableObjectWords(const QString& table)
{
    const QString t = table.trimmed().toLower();
    const auto it = objectWords().constFind(t);
    if (it != objectWords().constEnd())
        return *it;
    QString w = t;
    if (w.startsWith(QLatin1String("tbl_")))
        w = w.mid(4);
    else if (w.startsWith(QLatin1String("tbl")) && w.size() > 3)
        w = w.mid(3);
    w.replace(QLatin1Char('_'), QLatin1Char(' '));
    w = w.trimmed();
    // A name with nothing left after its prefix, such as "tbl_", is returned as the caller wrote
    // it. A bare "tbl" is kept by the size test above and becomes "Tbl".
    return w.isEmpty() ? table : sentenceStart(w);
}

namespace {
// Columns whose names do not read as what the user types.
const QHash<QString, QString>& columnWords()
{
    static const QHash<QString, QString> words = {
        {QStringLiteral("pline"), QStringLiteral("line code")},
        {QStringLiteral("m_pline"), QStringLiteral("mapped line code")},
        {QStringLiteral("tplant"), QStringLiteral("factory")},
        {QStringLiteral("tshop"), QStringLiteral("workshop")},
        {QStringLiteral("sftc"), QStringLiteral("shift code")},
        {QStringLiteral("usr"), QStringLiteral("user id")},
        {QStringLiteral("cust"), QStringLiteral("customer")},
        {QStringLiteral("date1"), QStringLiteral("date")},
        {QStringLiteral("j_no"), QStringLiteral("project number")},
        {QStringLiteral("seq"), QStringLiteral("sequence number")},
    };
    return words;
}
}  // namespace

QString describeMissingValue(const QString& field, const QString& label)
{
    QString what = label.trimmed();
    // A label that is blank after trimming counts as none. The field's entry in columnWords is
    // used then, or the lower-cased field name when it has no entry.
    if (what.isEmpty())
        what = columnWords().value(field.trimmed().toLower(), field.trimmed().toLower());
    return QStringLiteral("Enter the %1.").arg(what);
}

namespace {
QString limitWords(const QString& limit, const QString& given)
{
    return QStringLiteral("(at most %1 characters, %2 given)").arg(limit, given);
}
}  // namespace

QString describeTooLong(const QString& what, int limit, int given)
{
    return QStringLiteral("The %1 is too long %2.").arg(what, limitWords(QString::number(limit), QString::number(given)));
}

QString describeDbError(const QString& table, const QString& keyText, const QString& error)
{
    const QString object = tableObjectWords(table);
    const QList<KeyValue> key = problematicKey(error);
    QString key0 = keyText.trimmed();
    // The caller's key takes precedence; the one in the error serves only when keyText is blank.
    if (key0.isEmpty())
        key0 = keyValues(key);
    const QString what = key0.isEmpty() ? object : object + QLatin1Char(' ') + key0;
    const QString cannot = QStringLiteral("%1 cannot be saved: ").arg(what);

    static const QRegularExpression unique(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression foreign(
        QStringLiteral("violation of FOREIGN KEY constraint \"[^\"]*\" on table \"([^\"]+)\""),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression truncation(QStringLiteral("string right truncation"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lengths(QStringLiteral("expected length (\\d+), actual (\\d+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression notNull(
        QStringLiteral("validation error for column \"?([^\"\\s,]+)\"?(?:\\.\"([^\"]+)\")?, value \"\\*\\*\\* null \\*\\*\\*\""),
        QRegularExpression::CaseInsensitiveOption);

    if (unique.match(error).hasMatch())
        return QStringLiteral("%1 already exists.").arg(what);
    if (const QRegularExpressionMatch m = foreign.match(error); m.hasMatch()) {
        // This phrase tells the two directions apart: with it, other rows still point to this one;
        // without it, this row points to one that is missing.
        if (error.contains(QLatin1String("references are present"), Qt::CaseInsensitive))
            return QStringLiteral("%1 is still used by %2 and cannot be removed or changed.")
                .arg(what, tableObjectWords(m.captured(1)).toLower());
        // Names the first column only, followed by all values, as in " (pline T002V / SL)".
        // Without a key in the error the parenthesis is left out.
        const QString ref = key.isEmpty() ? QString()
                                          : QStringLiteral(" (%1 %2)").arg(key.first().column, keyValues(key));
        return cannot + QStringLiteral("what it refers to%1 does not exist.").arg(ref);
    }
    if (truncation.match(error).hasMatch()) {
        // The lengths are optional: "expected length 10, actual 12" adds "(at most 10 characters,
        // 12 given)" to the sentence.
        const QRegularExpressionMatch m = lengths.match(error);
        if (m.hasMatch())
            return cannot + QStringLiteral("a text is too long %1.").arg(limitWords(m.captured(1), m.captured(2)));
        return cannot + QStringLiteral("a text is too long.");
    }
    if (const QRegularExpressionMatch m = notNull.match(error); m.hasMatch()) {
        // The error may name the column alone or as "TBLLINE"."PLINE". In the second form group 1
        // is the table, so group 2 is taken when it is filled.
        const QString column = (m.captured(2).isEmpty() ? m.captured(1) : m.captured(2)).toLower();
        return cannot + QStringLiteral("%1 must have a value.").arg(column);
    }
    return QStringLiteral("%1 cannot be saved.\n%2").arg(what, error.trimmed());
}
