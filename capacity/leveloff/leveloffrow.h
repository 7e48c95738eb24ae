#pragma once
// The level-off of one projection row: the plant of a factory text, the
// tracking rows' write description, the first row and the added actions, and
// the save of a tracking row with its key's sums into the projection row as
// one unit of work.
#include "capacity/worksheet/worksheetrow.h"
#include "platform/data/writedescription.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <array>

class ClientDataSet;

namespace leveloff {

using Key = worksheet::RowKey;

// "CHINA" SL, "THAI" KB, any other text as it stands.
QString PlantOf(const QString& factory);

// tbl_cap_oa_proj_detail_woff: a row's key, date and action on insert, its
// figures on update (an empty figure written 0).
const WriteDescription& TrackingRowWrite();

// Row 1 ("First Qty", dated today) anew: the old one deleted and the new one
// inserted in one unit of work.
void StartFirstQty(ClientDataSet& q, const Key& k, const QDate& today);

// A new row of that action, numbered the key's highest plus one (2 when the
// key has none). A number another user took meanwhile is read again once;
// a second clash throws DataError with TakenText().
int AddRow(ClientDataSet& q, const Key& k, const QString& act, const QDate& today);
QString TakenText();

// woff and wf1..wf6 summed over the key's rows (empty sums 0).
struct Sums {
    int woff = 0;
    std::array<int, 6> wf{};
};
Sums SumRows(ClientDataSet& q, const Key& k);

// The row's figures and balance, then the key's sums into the projection
// row, in one unit of work: false (nothing written) when the row is gone or
// a statement fails.
bool SaveRow(ClientDataSet& q, const QVariantMap& row);

// An empty or non-numeric value read as a whole number: 0.
int Whole(const QVariant& v);

} // namespace leveloff
