#pragma once
// Rules of the Customer Profile family: the cycle-time totals, how each of its
// tables is written, the factory filter and the side windows' titles.
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>


class ClientDataSet;

namespace customer {

// The four total cycle times of a cycle-time row (nulls count 0). The sample
// days count, unless only the material tick (ab3) is set: then the material days do.
struct CycleTotals {
    double tct1 = 0, tct2 = 0, tct1_r = 0, tct2_r = 0;
};
CycleTotals cycleTotals(const QVariantMap& row);
// The fields whose change recomputes the totals.
const QStringList& totalsTriggers();

// The factory as the filters read it: "KBT" is factory KB.
QString plantOf(const QString& factoryText);

// The filters of the Cycle Time page.
struct CycleFilter {
    int status = 1;           // 0 All, 1 Active, 2 Inactive
    QString cust, factory, division, project, name;
    QString statusName() const;   // "All", "Active", "Inactive"
};
// The page's selection of cust_exfty: "select * from cust_exfty where <status>"
// and a bound condition per non-empty filter (the factory "KBT" is KB).
void openCycleTimes(ClientDataSet& q, const CycleFilter& f);
// The remarks of the listed customers for the total cycle-time print (the
// customer-name filter does not apply to them).
void openRemarks(ClientDataSet& q, const CycleFilter& f);

// Column titles of the buffer index for the current year.
QStringList matIndexTitles(int year);
// Years offered for booking ratios: 2014 to the year after `year`.
QStringList bookingYears(int year);
// The 27 product categories B1..B9, K1..K9, U1..U9.
QStringList productCategories();

// How each table is written.
const WriteDescription& exftyWrite();
const WriteDescription& contactWrite();
const WriteDescription& qtyRatioWrite();
const WriteDescription& matIndexWrite();
const WriteDescription& budgetWrite();
const WriteDescription& projEffWrite();
const WriteDescription& shvWrite();

// Saves the posted current row of `data`: a row that was new when posted is
// inserted (a key taken meanwhile is refused and the row leaves the list),
// an existing one updated (`updateOnly`: never inserted). Updates go as text
// through the service when `viaService`, else bound.
struct SaveTarget {
    const WriteDescription* write = nullptr;
    ClientDataSet* data = nullptr;
    ClientDataSet* scratch = nullptr;
    bool wasInsert = false;
    bool updateOnly = false;
    bool viaService = true;
};
SaveOutcome saveRow(const SaveTarget& t);

// Cycle times and contacts may be changed unless the user's r5 is false
// (a null r5 keeps full access).
bool canWrite();

} // namespace customer
