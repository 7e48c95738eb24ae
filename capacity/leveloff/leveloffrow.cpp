/*
 * Keeps the tracking rows of a key and the projection row in step. A level-off starts with row 1,
 * further actions add rows with higher numbers, and saving a row writes the sums over all the
 * key's rows into the projection. Starting and saving run as units of work, so a failure part way
 * leaves the earlier data in place.
 */
#include "capacity/leveloff/leveloffrow.h"

#include "capacity/leveloff/leveloff_sql.h"
#include "platform/data/dbunit.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/fbwork.h"
#include "platform/data/rowsave.h"

#include <optional>

namespace leveloff {

using leveloff_sql::sql;
using worksheet::L1;
using worksheet::nth;

namespace {
// Runs `body` as one unit of work on the dataset's connection; the unit rolls
// back when the body throws or returns false.
template <class F>
bool inUnit(ClientDataSet& q, F body)
{
    DbUnit unit(q.database());
    if (!body())
        return false;
    unit.commit();
    return true;
}
} // namespace

QString PlantOf(const QString& factory)
{
    if (factory == L1("CHINA"))
        return L1("SL");
    if (factory == L1("THAI"))
        return L1("KB");
    return factory;
}

int Whole(const QVariant& v)
{
    bool ok = false;
    const double d = v.isValid() && !v.isNull() ? v.toDouble(&ok) : 0.0;
    // 12.6 reads as 13, while null or text such as "abc" reads as 0.
    return ok ? qRound(d) : 0;
}

const WriteDescription& TrackingRowWrite()
{
    static const WriteDescription d = worksheet::TrackingWrite("tbl_cap_oa_proj_detail_woff", "woff", "wf", "bal1");
    return d;
}

void StartFirstQty(ClientDataSet& q, const Key& k, const QDate& today)
{
    inUnit(q, [&] {
        // The delete must come first to free number 1 for the insert; if the insert fails, the
        // rollback brings the old row back.
        q.ExecuteWith(sql("deleteFirst"), k.values());
        q.ExecuteWith(sql("insertRow"), k.values() + QVariantList{1, today, L1("First Qty")});
        return true;
    });
}

QString TakenText()
{
    return L1("Another user has just added a tracking row here; the new row was not added. Please try again.");
}

int AddRow(ClientDataSet& q, const Key& k, const QString& act, const QDate& today)
{
    for (int attempt = 0;; ++attempt) {
        q.OpenWith(sql("maxRow"), k.values());
        const bool none = q.IsEmpty() || q.FieldByName(L1("q"))->IsNull();
        // Number 1 belongs to the "First Qty" row, so an empty key starts at 2; a highest number
        // of 4 gives 5.
        const int seq = none ? 2 : q.FieldByName(L1("q"))->AsInteger() + 1;
        q.Close();
        try {
            q.ExecuteWith(sql("insertRow"), k.values() + QVariantList{seq, today, act});
            return seq;
        } catch (const DataError& e) {
            if (!IsKeyClash(e.text))
                throw;
            if (attempt > 0)
                throw DataError(TakenText());
        }
    }
}

Sums SumRows(ClientDataSet& q, const Key& k)
{
    Sums s;
    q.OpenWith(sql("rowSums"), k.values());
    if (!q.IsEmpty()) {
        s.woff = q.FieldByName(L1("x1"))->AsInteger();
        // x1 is the month total, so the weeks are shifted by one: wf[0] comes from x2 and wf[5]
        // from x7.
        for (int i = 0; i < 6; ++i)
            s.wf[i] = q.FieldByName(nth("x", i + 2))->AsInteger();
    }
    q.Close();
    return s;
}

bool SaveRow(ClientDataSet& q, const QVariantMap& row)
{
    const Key k = worksheet::KeyOf(row);
    try {
        return inUnit(q, [&] {
            ExecuteBound(q, TrackingRowWrite().boundUpdate(row));
            if (q.RowsAffected() == 0)
                return false;
            // Summed after the update and inside the same unit, so the new figures count: a first
            // 100 and a reduction of -20 put 80 into the projection.
            const Sums s = SumRows(q, k);
            QVariantList v = k.values();
            v << s.woff;
            for (int w : s.wf)
                v << w;
            q.ExecuteWith(sql("setProjection"), v);
            return true;
        });
    } catch (const DataError&) {
        q.Close();
        return false;
    }
}

} // namespace leveloff
