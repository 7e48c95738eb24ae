/*
 * Derives, stores and reloads the figures of a projection row and its tracking entries. The
 * entries are the source: AddEntry or StartFirstQty creates one, SaveEntry fills in its figures,
 * SumEntries adds them up, and FiguresOf turns the sums into ratios and balance for SaveProjRow.
 * The write descriptions name the columns and keys that the two saves bind. Most functions borrow
 * the caller's dataset and close it after reading, so a result the caller still has open on it is
 * lost.
 */
#include "capacity/worksheet/worksheetrow.h"

#include "capacity/worksheet/projsheet_sql.h"
#include "platform/data/dbunit.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/data/fbwork.h"
#include "platform/data/rowsave.h"
#include "platform/ui/dbcontrols.h"

#include <QLineEdit>

#include <optional>

namespace worksheet {

using projsheet_sql::sql;

namespace {
// Null, invalid or non-numeric values count as 0, and fractions are rounded: 2.5 becomes 3.
int whole(const QVariant& v) { return v.isNull() || !v.isValid() ? 0 : qRound(v.toDouble()); }
} // namespace

// The comparison is exact and case-sensitive, so "china" comes back unchanged.
QString PlantOf(const QString& factory)
{
    if (factory == L1("CHINA"))
        return L1("SL");
    if (factory == L1("THAI"))
        return L1("KB");
    if (factory == L1("BD"))
        return L1("CL");
    return factory;
}

RowKey KeyOf(const QVariantMap& row)
{
    return {row.value(L1("tplant")).toString(), row.value(L1("yr")).toInt(), row.value(L1("m1")).toInt(),
            row.value(L1("cust")).toString(), row.value(L1("flag6")).toString()};
}

RowKey KeyOf(const ClientDataSet& ds) { return KeyOf(RowOf(ds)); }

WeekFigures FiguresOf(const QVariant& mttl, const std::array<QVariant, 6>& weeks)
{
    // With a month total of 1000 and four weeks of 240, wttl is 960, the four ratios are 25 and
    // the balance is 40. The sum has to be complete before the first ratio is taken.
    WeekFigures f;
    for (const QVariant& w : weeks)
        f.wttl += whole(w);
    for (int k = 0; k < 6; ++k)
        f.wr[k] = f.wttl > 0 ? whole(weeks[k]) * 100.0 / f.wttl : 0.0;
    f.bal = whole(mttl) - int(f.wttl);
    return f;
}

void RecomputeWeeks(ClientDataSet& ds)
{
    std::array<QVariant, 6> weeks;
    for (int k = 0; k < 6; ++k)
        weeks[k] = ds.FieldByName(nth("w", k + 1))->Value();
    const WeekFigures f = FiguresOf(ds.FieldByName(L1("mttl"))->Value(), weeks);
    ds.FieldByName(L1("wttl"))->setAsFloat(f.wttl);
    for (int k = 0; k < 6; ++k)
        ds.FieldByName(nth("wr", k + 1))->setAsFloat(f.wr[k]);
    ds.FieldByName(L1("bal"))->setAsInteger(f.bal);
}

void RecomputePrice(ClientDataSet& ds)
{
    // For upx 4 and upx_a 5 the result is 25. The test also prevents a division by zero.
    const double upx = ds.FieldByName(L1("upx"))->AsFloat();
    if (upx > 0)
        ds.FieldByName(L1("upxp"))->setAsFloat((ds.FieldByName(L1("upx_a"))->AsFloat() / upx - 1) * 100);
}

// Built once, on the first call, and shared from then on, so the returned reference stays valid.
const WriteDescription& ProjRowWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(L1("tbl_cap_oa_proj"));
        for (int k = 1; k <= 6; ++k)
            w.integer(nth("w", k), 0);
        w.number(L1("sah"), 0).number(L1("eff"), 0);
        for (int k = 1; k <= 6; ++k)
            w.number(nth("wr", k), 0);
        w.number(L1("wttl"), 0);
        for (int k = 1; k <= 6; ++k)
            w.integer(nth("wf", k), 0);
        for (const char* c : {"sahp", "upx", "upxp", "upx_a", "eff0", "effp", "cu1", "cu2"})
            w.number(L1(c), 0);
        w.flag(L1("sel"), 0);
        w.integer(L1("mttl"), 0).integer(L1("bal"), 0);
        for (const char* k : {"tplant", "yr", "m1", "cust", "flag6"})
            w.key(L1(k), QByteArray(k) == "yr" || QByteArray(k) == "m1" ? WriteType::Integer : WriteType::Text);
        // SaveProjRow passes the row's loaded upd_no for this column; that is how a change by
        // someone else is noticed.
        w.version(L1("upd_no"));
        return w;
    }();
    return d;
}

WriteDescription TrackingWrite(const char* table, const char* total, const char* week, const char* balance)
{
    WriteDescription w(L1(table));
    // Date and kind are set when the entry is inserted. A later save leaves them alone, so the map
    // given to SaveEntry may lack both.
    w.date(L1("dt")).insertOnly();
    w.text(L1("act"), QString()).insertOnly();
    w.integer(L1(total), 0).insertNull(QVariant());
    for (int k = 1; k <= 6; ++k)
        w.integer(nth(week, k), 0).insertNull(QVariant());
    w.integer(L1(balance), 0).insertNull(QVariant());
    for (const char* k : {"tplant", "yr", "m1", "cust", "flag6", "seq"})
        w.key(L1(k), QByteArray(k) == "yr" || QByteArray(k) == "m1" || QByteArray(k) == "seq" ? WriteType::Integer
                                                                                                : WriteType::Text);
    return w;
}

const WriteDescription& ProjEntryWrite()
{
    static const WriteDescription d = TrackingWrite("tbl_cap_oa_proj_detail", "mttl", "w", "bal");
    return d;
}

const WriteDescription& ProjRollupWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(L1("tbl_cap_oa_proj_all"));
        for (int k = 1; k <= 12; ++k)
            w.integer(nth("m", k), 0);
        for (int k = 1; k <= 12; ++k)
            w.number(nth("s", k), 0);
        w.key(L1("tplant"), WriteType::Text).key(L1("yr"), WriteType::Integer).key(L1("flag6"), WriteType::Text);
        return w;
    }();
    return d;
}

QString RowChangedText()
{
    return L1("This row was changed by another user; your change was not saved.");
}

RowSaveResult SaveProjRow(ClientDataSet& exec, const QVariantMap& row)
{
    const RowKey k = KeyOf(row);
    try {
        // Both updates belong to this unit, and each return before commit leaves it uncommitted.
        DbUnit unit(exec.database());
        ExecuteBound(exec, ProjRowWrite().boundUpdate(row, nullptr, row.value(L1("upd_no"))));
        // No row matches when upd_no has moved on, and likewise when the row has been deleted;
        // both are reported as Changed.
        if (exec.RowsAffected() == 0)
            return RowSaveResult::Changed;
        // Summed after the update and inside the same unit, so the new figures are included. The
        // sums run over all customers of the plant, month and flag6, which is what one roll-up row
        // stands for.
        exec.OpenWith(sql("rollupSums"), {k.tplant, k.yr, k.m1, k.flag6});
        const int qty = exec.IsEmpty() ? 0 : exec.FieldByName(L1("x1"))->AsInteger();
        const double hours = exec.IsEmpty() ? 0.0 : exec.FieldByName(L1("x2"))->AsFloat();
        exec.Close();
        exec.ExecuteWith(sql("rollup").arg(k.m1), {qty, hours, k.tplant, k.yr, k.flag6});
        // no roll-up row of the month: the row is not stored either
        if (exec.RowsAffected() == 0)
            return RowSaveResult::Failed;
        unit.commit();
        return RowSaveResult::Saved;
    } catch (const DataError&) {
        // The error may have come while the sums were still open.
        exec.Close();
        return RowSaveResult::Failed;
    }
}

QVariantMap StoredRow(ClientDataSet& q, const RowKey& k)
{
    q.OpenWith(sql("row"), k.values());
    QVariantMap row = q.IsEmpty() ? QVariantMap() : RowOf(q);
    q.Close();
    return row;
}

void StartFirstQty(ClientDataSet& q, const RowKey& k, const QDate& today)
{
    // Deleting first keeps a single entry 1. Figures typed into the old one are lost, while
    // entries from 2 upward remain.
    q.ExecuteWith(sql("deleteFirst"), k.values());
    q.ExecuteWith(sql("insertEntry"), k.values() + QVariantList{1, today, L1("First Qty")});
}

int NextEntry(ClientDataSet& q, const RowKey& k)
{
    q.OpenWith(sql("maxEntry"), k.values());
    // max() over no entries still returns one row, holding null, hence the second test. Number 1
    // is reserved for "First Qty", so counting starts at 2; after a highest entry of 3 comes 4.
    const bool none = q.IsEmpty() || q.FieldByName(L1("q"))->IsNull();
    const int seq = none ? 2 : q.FieldByName(L1("q"))->AsInteger() + 1;
    q.Close();
    return seq;
}

int AddEntry(ClientDataSet& q, const RowKey& k, const QString& act, const QDate& dt)
{
    const int seq = NextEntry(q, k);
    q.ExecuteWith(sql("insertEntry"), k.values() + QVariantList{seq, dt, act});
    return seq;
}

bool SaveEntry(ClientDataSet& q, const QVariantMap& entry)
{
    try {
        // This only updates: an entry that was not inserted beforehand matches no row and gives
        // false.
        ExecuteBound(q, ProjEntryWrite().boundUpdate(entry));
        return q.RowsAffected() > 0;
    } catch (const DataError&) {
        return false;
    }
}

EntrySums SumEntries(ClientDataSet& q, const RowKey& k)
{
    EntrySums s;
    q.OpenWith(sql("entrySums"), k.values());
    if (!q.IsEmpty()) {
        s.mttl = q.FieldByName(L1("x1"))->AsInteger();
        // x1 is the month total, so week 1 is read from x2 and week 6 from x7.
        for (int i = 0; i < 6; ++i)
            s.w[i] = q.FieldByName(nth("x", i + 2))->AsInteger();
    }
    q.Close();
    return s;
}

void ShowReferencePeriod(ClientDataSet& q, const QString& plant, DateEdit& date, QLineEdit& months)
{
    q.OpenWith(sql("refPeriod"), {plant});
    // A selected period without a start date is treated like no period at all.
    if (q.IsEmpty() || q.FieldByName(L1("stdt"))->IsNull()) {
        date.setDate2(QDate::currentDate().addDays(-1));
        months.clear();
    } else {
        date.setDate2(q.FieldByName(L1("stdt"))->AsDate());
        months.setText(q.FieldByName(L1("m1"))->AsString());
    }
    q.Close();
}

} // namespace worksheet
