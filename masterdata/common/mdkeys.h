#pragma once
// "Highest plus one" keys of the master-data forms and the refusal of a key
// taken meanwhile by another user.
#include <QString>
#include <QVariant>

class ClientDataSet;

namespace md {

// Highest value of the first column of `sql` plus one; 1 when it is null.
int nextKey(ClientDataSet& q, const QString& sql);

// True when a database error is a primary-key / unique-key violation.
bool isKeyClash(const QString& errorText);

// The refusal shown when a new row's number has been taken meanwhile.
void showKeyClash(const QString& table, const QVariant& key);

} // namespace md
