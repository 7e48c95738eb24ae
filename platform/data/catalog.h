#pragma once
// Look-ups in a database's catalogue (and other one-value queries) with bound
// arguments; a statement the engine refuses throws DataError.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace Catalog {
// The first value of the first row; an invalid QVariant when there is no row.
QVariant scalar(QSqlDatabase& db, const QString& sql, const QVariantList& args = {});
// True when the query returns a row.
bool exists(QSqlDatabase& db, const QString& sql, const QVariantList& args = {});
bool tableExists(QSqlDatabase& db, const QString& table);
bool columnExists(QSqlDatabase& db, const QString& table, const QString& column);
} // namespace Catalog
