/*
 * Keeps the derived fields of a size line in step while its quantities are typed. attach hangs
 * handlers on the dataset's fields: a changed entry rewrites its stage's total, and a changed
 * watched field restamps the stage's user field with what stamped returns. The two tables,
 * entryStages and stampStages, decide which fields take part. Every total except atst_sp is itself
 * a watched field, which links the sums to the user stamps.
 */
#include "transit/samples/samplerules.h"

#include "platform/data/clientdataset.h"
#include "transit/samples/samplewrite.h"

namespace SampleRules {

namespace {

QStringList srNumbered(const QString& prefix, int last)
{
    QStringList out;
    for (int i = 1; i <= last; ++i)
        out << prefix + QString::number(i);
    return out;
}

int srQuantity(ClientDataSet& q, const QString& field)
{
    Field* f = q.FieldByName(field);
    return f->IsNull() ? 0 : f->AsInteger();
}

// A null entry counts as 0, so entries 2, null and 3 give 5. The total is written only when it is
// null or differs, which spares a change event for an unchanged sum.
void srSumEntries(ClientDataSet& q, const EntryStage& s)
{
    int sum = 0;
    for (const QString& e : s.entries)
        sum += srQuantity(q, e);
    Field* total = q.FieldByName(s.total);
    if (total->IsNull() || total->AsInteger() != sum)
        total->setValue(sum);
}

void srStamp(ClientDataSet& q, const StampStage& s, const QString& user)
{
    bool above = false;
    for (const QString& w : s.watched)
        above = above || srQuantity(q, w) > 0;
    Field* f = q.FieldByName(s.user);
    const QString now = f->IsNull() ? QString() : f->AsString();
    const QString next = stamped(s.kind, now, above, user);
    // A null QString equals an empty one, so the first test alone would leave a null user field
    // null. The second turns it into an empty text for the Single and Sewn kinds when nothing is
    // above 0; a List field stays null.
    if (next != now || (f->IsNull() && s.kind != StampKind::List && !above))
        f->setValue(next);
}

} // namespace

const std::vector<EntryStage>& entryStages()
{
    static const std::vector<EntryStage> stages = {
        {QStringLiteral("t1_sp"), srNumbered(QStringLiteral("t1_sp"), 3)},
        {QStringLiteral("s_sp"), srNumbered(QStringLiteral("s_sp"), 5)},
        {QStringLiteral("tst_sp"), srNumbered(QStringLiteral("tst_sp"), 5)},
        {QStringLiteral("aq_sp"), srNumbered(QStringLiteral("aq_sp"), 5)},
        {QStringLiteral("atst_sp"), srNumbered(QStringLiteral("atst_sp"), 5)},
        {QStringLiteral("t2_sp"), srNumbered(QStringLiteral("t2_sp"), 5)},
        {QStringLiteral("t3_sp"), srNumbered(QStringLiteral("t3_sp"), 5)},
    };
    return stages;
}

const std::vector<StampStage>& stampStages()
{
    // tst_sp counts towards suser along with the s_ fields, so suser is emptied only when all four
    // are 0 or less.
    static const std::vector<StampStage> stages = {
        {QStringLiteral("aquser"), {QStringLiteral("aq_sp"), QStringLiteral("aq_wr"), QStringLiteral("aq_ls")}, StampKind::Single},
        {QStringLiteral("suser"),
         {QStringLiteral("s_sp"), QStringLiteral("s_wr"), QStringLiteral("s_ls"), QStringLiteral("tst_sp")},
         StampKind::Sewn},
        {QStringLiteral("t1user"), {QStringLiteral("t1_sp"), QStringLiteral("t1_wr"), QStringLiteral("t1_ls")}, StampKind::List},
        {QStringLiteral("t2user"), {QStringLiteral("t2_sp"), QStringLiteral("t2_wr"), QStringLiteral("t2_ls")}, StampKind::List},
        {QStringLiteral("t3user"), {QStringLiteral("t3_sp"), QStringLiteral("t3_wr"), QStringLiteral("t3_ls")}, StampKind::List},
    };
    return stages;
}

// Works on plain values, without the dataset. For a list, "ann" with user "bob" becomes "ann,bob".
QString stamped(StampKind kind, const QString& current, bool above, const QString& user)
{
    if (!above)
        return kind == StampKind::List ? current : QString();
    if (current.isEmpty())
        return user;
    const QString kept = current.trimmed();
    switch (kind) {
    case StampKind::Single:
        return current;
    case StampKind::Sewn:
        if (current.contains(user))
            return current;
        return (kept + QLatin1Char(',') + user).left(kSewnUserWidth);
    case StampKind::List: {
        // Whole ids are compared, spaces trimmed: user "ann" is not found in "ann1,bob" and is
        // appended.
        const QStringList ids = kept.split(QLatin1Char(','));
        for (const QString& id : ids)
            if (id.trimmed() == user)
                return current;
        return (kept + QLatin1Char(',') + user).left(kSampleUserWidth);
    }
    }
    return current;
}

void attach(ClientDataSet& q, const std::function<QString()>& user)
{
    for (const EntryStage& s : entryStages())
        for (const QString& e : s.entries)
            q.FieldByName(e)->OnChange = [s](Field& f) { srSumEntries(*f.DataSet(), s); };
    for (const StampStage& s : stampStages())
        for (const QString& w : s.watched) {
            Field* f = q.FieldByName(w);
            // An earlier handler of a watched field is kept and runs before the stamp. The entry
            // fields above have theirs replaced instead.
            auto before = f->OnChange;
            f->OnChange = [s, user, before](Field& changed) {
                if (before)
                    before(changed);
                srStamp(*changed.DataSet(), s, user());
            };
        }
}

} // namespace SampleRules
