#pragma once
// "* Sales Locked": one month of a customer project code's sales projection
// locked for its factory and year (tbl_cap_oa_lock), by a user whose slock
// letters hold the row's division. Shared by the final balancing form and the
// style-level view; each gives its current row and the month of its selected
// column.
#include <QString>
#include <QVariant>

class ClientDataSet;
class WriteDescription;

namespace SalesLock {

// The lock row's key and division, read from the form's current row.
struct Row {
    QString tplant;
    int yr = 0;
    QString cust;
    QVariant grp;   // null or empty: nobody may lock it
};

// The current row of a form's rows (tplant, yr, cust, grp); none when there
// is no row (no division: no right).
Row currentRow(const ClientDataSet& rows);

// The lock flags of a factory, year and project code.
const WriteDescription& LockWrite();

// The right: the row's division is not empty and occurs in the user's slock
// (read bound); a null slock or division is no right.
bool mayLock(ClientDataSet& scratch, const QString& user, const QVariant& grp);

// The action of the button: the right ("You have not right!"), the question
// "Lock this month?", then updlock for `month` (1 to 12; 0 when the selected
// column is no month column: nothing more happens).
void lockAction(ClientDataSet& scratch, const Row& row, int month);

// Locks `month` of the row's factory, year and project code: "This month
// already is locked!" when it is, "Locked data for this month!" when a lock
// row was set, "Can not save!" when none was (no lock row, or refused).
void updlock(ClientDataSet& scratch, const Row& row, int month);

} // namespace SalesLock
