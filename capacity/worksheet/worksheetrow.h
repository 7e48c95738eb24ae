#pragma once
// The row model of the weekly sales-projection worksheet: the plant of a
// factory text, the key of a projection row, the figures derived from its
// weeks and price, the write descriptions of the projection row, its
// tracking entries and the month roll-up, the save of a row with its roll-up
// as one unit of work guarded by the row version, and the tracking entries.
#include "platform/data/writedescription.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <array>

class ClientDataSet;
class DateEdit;
class QLineEdit;

namespace worksheet {

inline QString L1(const char* s) { return QString::fromLatin1(s); }
// A numbered column name: nth("w", 3) is "w3".
inline QString nth(const char* stem, int k) { return QString::fromLatin1(stem) + QString::number(k); }

// The plant's selected reference period of past performance into a date and
// a month-count edit; yesterday and an empty count when it has none.
void ShowReferencePeriod(ClientDataSet& q, const QString& plant, DateEdit& date, QLineEdit& months);

// "CHINA" SL, "THAI" KB, "BD" CL, any other text as typed.
QString PlantOf(const QString& factory);

// The key of a projection row (and of its tracking entries).
struct RowKey {
    QString tplant;
    int yr = 0;
    int m1 = 0;
    QString cust;
    QString flag6;
    QVariantList values() const { return {tplant, yr, m1, cust, flag6}; }
};
RowKey KeyOf(const ClientDataSet& ds);
RowKey KeyOf(const QVariantMap& row);

// wttl, the six ratios and the balance of a month total and its weeks (an
// empty figure counts 0); the ratios are 0 when wttl is not above 0.
struct WeekFigures {
    double wttl = 0;
    std::array<double, 6> wr{};
    int bal = 0;
};
WeekFigures FiguresOf(const QVariant& mttl, const std::array<QVariant, 6>& weeks);
// Puts them into the current record (in edit).
void RecomputeWeeks(ClientDataSet& ds);
// upxp = (upx_a / upx - 1) x 100 when upx > 0; otherwise upxp is left.
void RecomputePrice(ClientDataSet& ds);

// tbl_cap_oa_proj as the worksheet writes it (version upd_no).
const WriteDescription& ProjRowWrite();
// A tracking table of a projection row (key tplant, yr, m1, cust, flag6, seq):
// an entry's key, date and kind on insert, its total, six weeks and balance on update.
WriteDescription TrackingWrite(const char* table, const char* total, const char* week, const char* balance);
// tbl_cap_oa_proj_detail: the worksheet's tracking entries.
const WriteDescription& ProjEntryWrite();
// tbl_cap_oa_proj_all: one month's quantity and hours.
const WriteDescription& ProjRollupWrite();

// The saved row and its month roll-up, one unit of work on `exec`'s
// connection: nothing is written when either statement fails or the row
// changed since it was loaded (its upd_no).
enum class RowSaveResult { Saved, Changed, Failed };
RowSaveResult SaveProjRow(ClientDataSet& exec, const QVariantMap& row);
// The refusal of a row changed since it was loaded.
QString RowChangedText();
// The stored row (empty when gone).
QVariantMap StoredRow(ClientDataSet& q, const RowKey& k);

// Tracking entries. Entry 1 ("First Qty") anew, dated today.
void StartFirstQty(ClientDataSet& q, const RowKey& k, const QDate& today);
// The number of the key's next entry: its highest plus one (2 for the first).
int NextEntry(ClientDataSet& q, const RowKey& k);
// A new entry of that kind and date, numbered as NextEntry; its number.
// Written when the entry is saved.
int AddEntry(ClientDataSet& q, const RowKey& k, const QString& act, const QDate& dt);
// The entry's figures and balance (an empty figure written 0); false when refused.
bool SaveEntry(ClientDataSet& q, const QVariantMap& entry);
// mttl and w1..w6 summed over the key's entries (empty sums 0).
struct EntrySums {
    int mttl = 0;
    std::array<int, 6> w{};
};
EntrySums SumEntries(ClientDataSet& q, const RowKey& k);

} // namespace worksheet
