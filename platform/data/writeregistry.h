#pragma once
// The registry of write descriptions: each area registers the descriptions of
// the tables its forms write, next to its form registration, so that one test
// round-trips every one of them (a new description needs no test code).
//
//   WriteRegistry::add(QStringLiteral("customer.exfty"), &exftyWrite);
//   WriteRegistry::add(QStringLiteral("lineinfo.line"), &lineWrite, {"ltype"}, {"ltype"});
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <vector>

class WriteDescription;

struct WriteEntry {
    QString name;                                   // area.what, unique
    std::function<const WriteDescription&()> write;
    // Columns of the table the description leaves to others (other forms,
    // server procedures, defaults); "*": every column it does not describe.
    QStringList notInserted, notUpdated;
    bool updateAsText = false;                      // the form sends its update through UpdateTalvex
    // Values of columns the table requires and the form never writes: the
    // form only updates rows made elsewhere, and the round trip starts from
    // a row holding the keys and these.
    QVariantMap seed;
};

namespace WriteRegistry {
// Registers (or replaces) the entry of that name.
void add(const QString& name, std::function<const WriteDescription&()> write, const QStringList& notInserted = {},
         const QStringList& notUpdated = {}, bool updateAsText = false, const QVariantMap& seed = {});
// Every entry, in registration order.
const std::vector<WriteEntry>& entries();
} // namespace WriteRegistry
