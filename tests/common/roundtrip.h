#pragma once
// Column round trip of a write description: every written column gets a
// distinct value, the row is saved through the insert and then through the
// update (with other distinct values), and is read back column by column.
// A column the insert or the update leaves out fails with its name. A
// description that only updates starts from a row holding just the keys.
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

class WriteDescription;
class IQuorinService;

// `keys` holds the key values of the row (kept by both saves); `service`, when
// given, carries the update as text through UpdateTalvex. Every column of the
// table must be written by the insert and by the update, except the keys and
// the columns named in `notInserted` / `notUpdated` ("*": all others, for a
// form that writes a few columns of a wide table).
// `seed`, when given, holds values of columns the table requires that the
// description never writes: the row starts as the keys and these, and only
// the update is round-tripped.
void ExpectColumnRoundTrip(const WriteDescription& d, QSqlDatabase db, const QVariantMap& keys,
                           const QStringList& notInserted, const QStringList& notUpdated,
                           IQuorinService* service = nullptr, const QVariantMap& seed = {});
