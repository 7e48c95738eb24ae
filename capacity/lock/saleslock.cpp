/*
 * Locks one month of a customer's year by setting that month's flag to 1 in the lock table.
 * lockAction() checks the user's right, asks for confirmation and passes the month to updlock(),
 * which reads the present flag and writes the new one. One scratch dataset serves each step in
 * turn, so every read is closed before the next statement.
 */
#include "capacity/lock/saleslock.h"

#include "app/session/session.h"
#include "capacity/lock/saleslock_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/messages.h"

namespace SalesLock {

namespace {
// The month is padded to two digits: 3 gives lck03 and 12 gives lck12.
QString flagColumn(int month) { return QStringLiteral("lck%1").arg(month, 2, 10, QLatin1Char('0')); }
} // namespace

Row currentRow(const ClientDataSet& rows)
{
    Row row;
    if (!rows.Active() || rows.IsEmpty())
        return row;
    row.tplant = rows.FieldByName(QStringLiteral("tplant"))->AsString();
    row.yr = rows.FieldByName(QStringLiteral("yr"))->AsInteger();
    row.cust = rows.FieldByName(QStringLiteral("cust"))->AsString();
    const Field* grp = rows.FieldByName(QStringLiteral("grp"));
    // A null group stays null rather than turning into text; mayLock() refuses it, as it does a
    // blank one.
    row.grp = grp->IsNull() ? QVariant() : QVariant(grp->AsString());
    return row;
}

const WriteDescription& LockWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_oa_lock"));
        w.key(QStringLiteral("tplant"), WriteType::Text);
        w.key(QStringLiteral("yr"), WriteType::Integer);
        w.key(QStringLiteral("cust"), WriteType::Text);
        for (int m = 1; m <= 12; ++m)
            w.flag(flagColumn(m), 0);
        return w;
    }();
    return d;
}

bool mayLock(ClientDataSet& scratch, const QString& user, const QVariant& grp)
{
    scratch.OpenWith(saleslock_sql::sql("slock"), {user});
    const bool none = scratch.IsEmpty() || scratch.FieldByName(QStringLiteral("slock"))->IsNull();
    const QString letters = none ? QString() : scratch.FieldByName(QStringLiteral("slock"))->AsString();
    scratch.Close();
    const QString division = grp.isNull() ? QString() : grp.toString().trimmed();
    // The user's slock text must contain the row's group: "BK" admits "B" and "K" but not "U", and
    // case counts. The empty test is needed because contains() is true for an empty string.
    return !division.isEmpty() && letters.contains(division);
}

void lockAction(ClientDataSet& scratch, const Row& row, int month)
{
    if (!mayLock(scratch, CurrentSession().userId, row.grp)) {
        ShowMessage(QStringLiteral("You have not right!"));
        return;
    }
    if (MessageBox(QStringLiteral("Lock this month?"), QStringLiteral("Confirmation"), MB_OKCANCEL | MB_ICONQUESTION)
        != IDOK)
        return;
    // A month outside 1..12 has no flag column, so nothing is written for it.
    if (month >= 1 && month <= 12)
        updlock(scratch, row, month);
}

// Expects the right and the month range to be settled by the caller, as lockAction() does.
void updlock(ClientDataSet& scratch, const Row& row, int month)
{
    const QString col = flagColumn(month);
    scratch.OpenWith(saleslock_sql::sql("flag").arg(QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'))),
                     {row.tplant, row.yr, row.cust});
    // A missing row, a null flag or a value other than 1 counts as not locked. With no row the
    // update below then changes nothing and ends in "Can not save!".
    const bool locked = !scratch.IsEmpty() && !scratch.FieldByName(QStringLiteral("lck"))->IsNull()
        && scratch.FieldByName(QStringLiteral("lck"))->AsInteger() == 1;
    scratch.Close();
    if (locked) {
        ShowMessage(QStringLiteral("This month already is locked!"));
        return;
    }
    const QVariantMap values{{QStringLiteral("tplant"), row.tplant},
                             {QStringLiteral("yr"), row.yr},
                             {QStringLiteral("cust"), row.cust},
                             {col, 1}};
    int changed = 0;
    try {
        // only() narrows the write to this month's flag, so the other eleven keep their values.
        ExecuteBound(scratch, LockWrite().only({col}).boundUpdate(values));
        changed = scratch.RowsAffected();
    } catch (const DataError&) {
        changed = 0;
    }
    ShowMessage(changed > 0 ? QStringLiteral("Locked data for this month!") : QStringLiteral("Can not save!"));
}

} // namespace SalesLock
