/*
 * Runs small catalogue and one-value queries through one shared helper, which binds the arguments,
 * throws on failure and passes the executed query to a reader.
 */
#include "platform/data/catalog.h"

#include "platform/data/connection.h"
#include "platform/data/data_sql.h"
#include "platform/data/proctrace.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
// Arguments are bound by position, in list order. `read` gets the query before its first row, so
// it must call next() itself, and its result must not refer to the query, which is finished before
// the return.
template <class F>
auto withQuery(QSqlDatabase& db, const QString& sql, const QVariantList& args, F read)
{
    NoteStatementText(sql);
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant& a : args)
        q.addBindValue(a);
    if (!q.exec())
        throw DataError(q.lastError().text());
    auto v = read(q);
    q.finish();
    return v;
}
} // namespace

namespace Catalog {

QVariant scalar(QSqlDatabase& db, const QString& sql, const QVariantList& args)
{
    return withQuery(db, sql, args, [](QSqlQuery& q) { return q.next() ? q.value(0) : QVariant(); });
}

bool exists(QSqlDatabase& db, const QString& sql, const QVariantList& args)
{
    return withQuery(db, sql, args, [](QSqlQuery& q) { return q.next(); });
}

bool tableExists(QSqlDatabase& db, const QString& table)
{
    return exists(db, data_sql::sql("tableExists"), {table});
}

bool columnExists(QSqlDatabase& db, const QString& table, const QString& column)
{
    return exists(db, data_sql::sql("columnExists"), {table, column});
}

} // namespace Catalog
