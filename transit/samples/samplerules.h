#pragma once
// The rules of a deduction size line while it is typed: a stage's sample total
// follows its entries, and the stage's user field records who entered its
// deductions.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class ClientDataSet;

namespace SampleRules {

// A stage's sample entries and their total.
struct EntryStage {
    QString total;
    QStringList entries;
};
const std::vector<EntryStage>& entryStages();

// How a stage's user field takes a user once one of its fields is above 0.
enum class StampKind {
    Single,   // one user: set when empty, else kept; emptied when every field is 0 or less
    Sewn,     // a list held to 30 characters, emptied when every field is 0 or less
    List      // a list holding each user once, held to its column, kept when every field is 0 or less
};
struct StampStage {
    QString user;
    QStringList watched;
    StampKind kind;
};
const std::vector<StampStage>& stampStages();

// The user field after a change: `current` the field now, `above` whether one
// of the watched fields is above 0, `user` the signed-on user.
QString stamped(StampKind kind, const QString& current, bool above, const QString& user);

// Attaches both rules to the fields of an open deduction dataset; `user`
// gives the signed-on user when a field changes.
void attach(ClientDataSet& q, const std::function<QString()>& user);

} // namespace SampleRules
