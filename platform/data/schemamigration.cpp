/*
 * Turns the statements of a migration list into steps and applies them to a database that may or
 * may not need them. parse sorts each statement into a kind and takes out its names in the
 * catalogue's spelling; run then looks each step up by the hash of its script and text, checks the
 * catalogue for the object it changes, executes it and records it. The record, not the state of
 * the schema, decides whether a step is considered again. A failure leaves as DataError and ends
 * the run at that step, so the steps after it stay unrecorded.
 */
#include "platform/data/schemamigration.h"

#include "platform/data/catalog.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/data_sql.h"
#include "platform/data/sqlquote.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Brings a name to the form the Firebird catalogue stores: old_name becomes OLD_NAME, while "Old"
// loses its quotes and keeps its case. The catalogue lookups and smQuote rely on this form.
QString smIdent(const QString& s)
{
    return s.startsWith(QLatin1Char('"')) ? s.mid(1, s.size() - 2) : s.toUpper();
}

void smExec(QSqlDatabase& db, const QString& sql, const QString& what)
{
    QString err;
    if (!fbExecuteOwnTransaction(db, sql, &err))
        throw DataError(QStringLiteral("%1: %2\n--- statement:\n%3").arg(what, err, sql));
}

using Catalog::scalar;

// Names in a Step are already in catalogue form, so they go back into SQL quoted; unquoted, a
// mixed-case name would be folded to upper case and miss its column.
QString smQuote(const QString& ident)
{
    return QLatin1Char('"') + QString(ident).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Reads the columns in key order, which smDropKeepingData needs to build its row key. A table
// without a primary key gives an empty list.
QStringList smKeyColumns(QSqlDatabase& db, const QString& t)
{
    QStringList out;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select trim(s.rdb$field_name) from rdb$relation_constraints c "
                             "join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name "
                             "where c.rdb$relation_name = ? and c.rdb$constraint_type = 'PRIMARY KEY' "
                             "order by s.rdb$field_position"));
    q.addBindValue(t);
    if (q.exec())
        while (q.next())
            out << q.value(0).toString();
    q.finish();
    return out;
}

// The identity of a step. Spacing and letter case do not count, so reformatting a statement does
// not run it again. Other edits do: varchar(40) changed to varchar(60) gives a new id and so a new
// step, and so does another script name.
QString smId(const QString& script, const QString& text)
{
    const QString norm = text.simplified().toLower();
    return QString::fromLatin1(
        QCryptographicHash::hash((script + QLatin1Char('\n') + norm).toUtf8(), QCryptographicHash::Sha256).toHex());
}

void smRecord(QSqlDatabase& db, const QString& script, const SchemaMigration::Step& s, bool ran)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("update or insert into merovan_migration (id, script, stmt, ran, applied) "
                             "values (?, ?, ?, ?, current_timestamp) matching (id)"));
    q.addBindValue(smId(script, s.text));
    q.addBindValue(script);
    // Cut to the width of the stmt column. The id is hashed from the whole text, so long
    // statements with the same beginning stay apart.
    q.addBindValue(s.text.left(2000));
    q.addBindValue(ran ? 1 : 0);
    if (!q.exec())
        throw DataError(q.lastError().text());
}

// Copies the column's non-null values to MEROVAN_DROPPED, then drops it. The order matters: smExec
// throws when the copy fails, so the drop is reached only after the copy succeeded.
void smDropKeepingData(QSqlDatabase& db, const SchemaMigration::Step& s, const QString& what)
{
    const QStringList keys = smKeyColumns(db, s.table);
    QStringList keyParts;
    for (const QString& k : keys)
        keyParts << QStringLiteral("coalesce(cast(%1 as varchar(100)), '')").arg(smQuote(k));
    // A key of 7 and A gives the row key 7/A; the coalesce in each part keeps a null from making
    // the whole key null. Without a primary key the row key is empty and the value cannot be
    // traced to its row.
    const QString rowKey = keyParts.isEmpty() ? QStringLiteral("''") : keyParts.join(QStringLiteral(" || '/' || "));
    const bool blob = scalar(db, data_sql::sql("columnType"), {s.table, s.column}).toInt() == 261;
    // A blob goes over as it is; other types are cast to text first, since val is one text column
    // for values of different types.
    const QString value = blob ? smQuote(s.column) : QStringLiteral("cast(%1 as varchar(8191))").arg(smQuote(s.column));
    smExec(db,
           QStringLiteral("insert into merovan_dropped (tbl, col, row_key, val, dropped) select %1, %2, %3, %4, "
                          "current_timestamp from %5 where %6 is not null")
               .arg(QuotedStr(s.table), QuotedStr(s.column), rowKey, value, smQuote(s.table), smQuote(s.column)),
           what);
    smExec(db, QStringLiteral("alter table %1 drop %2").arg(smQuote(s.table), smQuote(s.column)), what);
}

// Tries the engine's own type change first. When that is refused, it adds a column of the new
// type, fills it by cast, drops the old one and gives the copy its name and place. A value that
// cannot be cast throws at the update, before the old column is dropped.
void smRetype(QSqlDatabase& db, const SchemaMigration::Step& s, const QString& what)
{
    QString err;
    if (fbExecuteOwnTransaction(db, QStringLiteral("alter table %1 alter column %2 type %3")
                                        .arg(smQuote(s.table), smQuote(s.column), s.to),
                                &err))
        return;
    // Not in place (a narrower or another kind of type): through a copy.
    const int pos = scalar(db, data_sql::sql("columnPosition"), {s.table, s.column}).toInt();
    // At most 25 + 5 = 30 characters, so the suffix still fits after a long column name.
    const QString tmp = s.column.left(25) + QStringLiteral("__MIG");
    const QString t = smQuote(s.table);
    smExec(db, QStringLiteral("alter table %1 add %2 %3").arg(t, smQuote(tmp), s.to), what);
    smExec(db, QStringLiteral("update %1 set %2 = cast(%3 as %4)").arg(t, smQuote(tmp), smQuote(s.column), s.to), what);
    smExec(db, QStringLiteral("alter table %1 drop %2").arg(t, smQuote(s.column)), what);
    smExec(db, QStringLiteral("alter table %1 alter column %2 to %3").arg(t, smQuote(tmp), smQuote(s.column)), what);
    // pos was read before the drop, because afterwards the catalogue no longer has the old column.
    // Firebird counts from 0 in the catalogue but from 1 in this statement, so a stored 2 becomes
    // position 3.
    smExec(db, QStringLiteral("alter table %1 alter column %2 position %3").arg(t, smQuote(s.column)).arg(pos + 1), what);
}

} // namespace

namespace SchemaMigration {

QList<Step> parse(const QStringList& statements, const QString& script)
{
    static const QRegularExpression rename(
        QStringLiteral("^alter\\s+table\\s+(\"[^\"]+\"|\\w+)\\s+alter\\s+(?:column\\s+)?(\"[^\"]+\"|\\w+)\\s+to\\s+(\"[^\"]+\"|\\w+)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression retype(
        QStringLiteral("^alter\\s+table\\s+(\"[^\"]+\"|\\w+)\\s+alter\\s+(?:column\\s+)?(\"[^\"]+\"|\\w+)\\s+type\\s+(.+)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dropKey(
        QStringLiteral("^alter\\s+table\\s+(\"[^\"]+\"|\\w+)\\s+drop\\s+constraint\\s+(\"[^\"]+\"|\\w+)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression drop(
        QStringLiteral("^alter\\s+table\\s+(\"[^\"]+\"|\\w+)\\s+drop\\s+(?:column\\s+)?(\"[^\"]+\"|\\w+)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dropIndex(QStringLiteral("^drop\\s+index\\s+(\"[^\"]+\"|\\w+)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    QList<Step> out;
    for (const QString& raw : statements) {
        // Puts the statement on one line, which the type pattern needs: its dot does not match a
        // line break.
        const QString text = raw.simplified();
        Step s;
        s.text = text;
        QRegularExpressionMatch m;
        if ((m = dropIndex.match(text)).hasMatch()) {
            // An index statement names no table, so table stays empty and the step is stored here;
            // the code at the end of the loop reads two names.
            s.kind = Step::DropIndex;
            s.column = smIdent(m.captured(1));
            out << s;
            continue;
        }
        if ((m = rename.match(text)).hasMatch()) {
            s.kind = Step::Rename;
            s.to = smIdent(m.captured(3));
        } else if ((m = retype.match(text)).hasMatch()) {
            s.kind = Step::Retype;
            // Kept as written, because a type is pasted into the SQL unquoted, unlike the new name
            // of a rename.
            s.to = m.captured(3).trimmed();
        } else if ((m = dropKey.match(text)).hasMatch()) {
            s.kind = Step::DropConstraint;
        } else if ((m = drop.match(text)).hasMatch()) {
            s.kind = Step::Drop;
        } else {
            throw DataError(QStringLiteral("%1: not a migration (rename, type change or drop of a column, key or index):\n%2")
                                .arg(script, text));
        }
        s.table = smIdent(m.captured(1));
        s.column = smIdent(m.captured(2));
        out << s;
    }
    return out;
}

// Takes the steps in list order and counts those that changed the database. A step whose object is
// not there is still recorded, with ran 0, and is not tried again if the object appears later.
// With `fresh`, every step not yet recorded goes that way.
int run(QSqlDatabase& db, const QString& script, const QList<Step>& steps, bool fresh, QStringList* log)
{
    if (!Catalog::tableExists(db, QStringLiteral("MEROVAN_MIGRATION")))
        smExec(db, QStringLiteral("create table merovan_migration (id varchar(64) not null primary key, "
                                  "script varchar(250), stmt varchar(2000), ran smallint, applied timestamp)"),
               QStringLiteral("installer"));
    if (!Catalog::tableExists(db, QStringLiteral("MEROVAN_DROPPED")))
        smExec(db, QStringLiteral("create table merovan_dropped (tbl varchar(63), col varchar(63), "
                                  "row_key varchar(1000), val blob sub_type text, dropped timestamp)"),
               QStringLiteral("installer"));
    int ran = 0;
    for (const Step& s : steps) {
        if (scalar(db, QStringLiteral("select 1 from merovan_migration where id = ?"), {smId(script, s.text)}).isValid())
            continue;
        const QString what = script + QStringLiteral(": ") + s.text;
        bool done = false;
        if (s.kind == Step::DropConstraint || s.kind == Step::DropIndex) {
            const bool key = s.kind == Step::DropConstraint;
            // An index step has no table to look for, so the table is checked only for a
            // constraint.
            if (!fresh && (!key || Catalog::tableExists(db, s.table)) &&
                Catalog::exists(db, key ? data_sql::sql("constraintExists") : data_sql::sql("indexExists"), {s.column})) {
                smExec(db,
                       key ? QStringLiteral("alter table %1 drop constraint %2").arg(smQuote(s.table), smQuote(s.column))
                           : QStringLiteral("drop index %1").arg(smQuote(s.column)),
                       what);
                done = true;
                ++ran;
                if (log)
                    *log << QStringLiteral("migration run: %1").arg(s.text);
            }
            smRecord(db, script, s, done);
            continue;
        }
        if (!fresh && Catalog::tableExists(db, s.table) && Catalog::columnExists(db, s.table, s.column)) {
            switch (s.kind) {
            case Step::Rename:
                // The step stays unrecorded, so each later run stops here too until one of the two
                // columns is gone.
                if (Catalog::columnExists(db, s.table, s.to))
                    throw DataError(QStringLiteral("%1: both columns exist; move the data by hand").arg(what));
                smExec(db, QStringLiteral("alter table %1 alter column %2 to %3")
                               .arg(smQuote(s.table), smQuote(s.column), smQuote(s.to)),
                       what);
                break;
            case Step::Retype:
                smRetype(db, s, what);
                break;
            case Step::Drop:
                smDropKeepingData(db, s, what);
                break;
            // These kinds were dealt with before the switch and never get here; the labels only
            // complete it.
            case Step::DropConstraint:
            case Step::DropIndex:
                break;
            }
            done = true;
            ++ran;
            if (log)
                *log << QStringLiteral("migration run: %1").arg(s.text);
        }
        // Recorded only after the change went through. If the program stops between the two, the
        // next run finds a rename's old column gone and records the step as not run.
        smRecord(db, script, s, done);
    }
    return ran;
}

} // namespace SchemaMigration
