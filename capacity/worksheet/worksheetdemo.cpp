/*
 * Builds demo figures for plant SL in the month of the given date and the month after it. For each
 * projection row it writes the tracking entries first; postSums then adds them up and stores the
 * result through SaveProjRow, which also refreshes the month roll-up. That order matters, because
 * the row's figures are taken from its entries. The projection rows and the week calendar must
 * exist beforehand, and a month without weeks is skipped.
 */
#include "capacity/worksheet/worksheetforms.h"

#include "capacity/worksheet/projsheet_sql.h"
#include "capacity/worksheet/worksheetrow.h"
#include "platform/data/clientdataset.h"

#include <vector>

namespace worksheet {

using projsheet_sql::sql;

namespace {

// The row's figures from its entries, saved with the month roll-up.
void postSums(ClientDataSet& q, const RowKey& k)
{
    // The whole stored row is the base, as SaveProjRow needs its key and its upd_no besides the
    // new figures.
    QVariantMap row = StoredRow(q, k);
    const EntrySums s = SumEntries(q, k);
    std::array<QVariant, 6> weeks;
    row.insert(L1("mttl"), s.mttl);
    for (int i = 0; i < 6; ++i) {
        weeks[i] = s.w[i];
        row.insert(L1("w%1").arg(i + 1), s.w[i]);
    }
    const WeekFigures f = FiguresOf(s.mttl, weeks);
    row.insert(L1("wttl"), f.wttl);
    for (int i = 0; i < 6; ++i)
        row.insert(L1("wr%1").arg(i + 1), f.wr[i]);
    row.insert(L1("bal"), f.bal);
    SaveProjRow(q, row);
}

// An entry of that kind with its month total and week changes.
void entry(ClientDataSet& q, const RowKey& k, int seq, int mttl, const std::array<int, 6>& w)
{
    QVariantMap e{{L1("tplant"), k.tplant}, {L1("yr"), k.yr}, {L1("m1"), k.m1}, {L1("cust"), k.cust},
                  {L1("flag6"), k.flag6}, {L1("seq"), seq}, {L1("mttl"), mttl}};
    int sum = 0;
    for (int i = 0; i < 6; ++i) {
        e.insert(L1("w%1").arg(i + 1), w[i]);
        sum += w[i];
    }
    // The balance is 0 when the week changes add up to the month change, as -100 in one week does
    // for a total of -100.
    e.insert(L1("bal"), mttl - sum);
    SaveEntry(q, e);
}
} // namespace

void LoadDemo(const QDate& today)
{
    ClientDataSet q(nullptr, L1("Query2"));
    bool firstRow = true;
    for (int i = 0; i < 2; ++i) {
        // addMonths carries the year and keeps the day valid: 31 January gives the last day of
        // February, and December leads to January of the next year.
        const QDate month = today.addMonths(i);
        q.OpenWith(sql("weeks"), {month.year(), month.month()});
        // A row has six week columns, so further calendar weeks are left out.
        const int weeks = std::min(6, q.RecordCount());
        const int firstWeek = q.IsEmpty() ? 0 : q.FieldByName(L1("wkno"))->AsInteger();
        q.Close();
        if (weeks == 0)
            continue;
        // Keys and totals are copied out first, since the loop over them reuses q for its own
        // statements.
        std::vector<RowKey> keys;
        std::vector<int> totals;
        q.OpenWith(sql("rowsAll"), {L1("SL"), month.year(), month.month()});
        for (; !q.Eof(); q.Next()) {
            keys.push_back(KeyOf(q));
            const int cwo = q.FieldByName(L1("mttl"))->AsInteger();
            const QString p = q.FieldByName(L1("flag6"))->AsString();
            totals.push_back(cwo > 0 ? cwo : p == L1("B") ? 1200 : p == L1("K") ? 800 : 400);
        }
        q.Close();
        // made already (a first start run again after a stop): nothing more
        if (i == 0 && !keys.empty()) {
            q.OpenWith(sql("entries"), keys.front().values());
            const bool made = !q.IsEmpty();
            q.Close();
            if (made)
                return;
        }
        for (size_t r = 0; r < keys.size(); ++r) {
            const RowKey& k = keys[r];
            StartFirstQty(q, k, today);
            std::array<int, 6> w{};
            for (int j = 0; j < weeks; ++j)
                w[j] = totals[r] / weeks;
            // The first week takes what the whole-number division leaves over: 400 pieces over 6
            // weeks give 66 each, 396 in all, so week 1 gets 70.
            w[0] += totals[r] - totals[r] / weeks * weeks;
            entry(q, k, 1, totals[r], w);
            if (firstRow) {
                // an addition in week 2 and a reduction in the last week
                entry(q, k, AddEntry(q, k, L1("Add Qty"), today), 200, {0, 200, 0, 0, 0, 0});
                std::array<int, 6> less{};
                less[weeks - 1] = -100;
                entry(q, k, AddEntry(q, k, L1("Reduce Qty"), today), -100, less);
            }
            postSums(q, k);
            if (firstRow) {
                // the reference SAH and Eff% of the last half year
                q.OpenWith(sql("refCustomer"), {today.addDays(-183), today.addDays(-1), k.cust, k.flag6.left(1)});
                const double sah = q.IsEmpty() ? 0 : q.FieldByName(L1("sah"))->AsFloat();
                const double eff = q.IsEmpty() ? 0 : q.FieldByName(L1("eff"))->AsFloat();
                q.Close();
                if (sah > 0 && eff > 0) {
                    // Read again because postSums has just saved this row; an earlier copy would
                    // bring back old figures and perhaps an outdated upd_no.
                    QVariantMap row = StoredRow(q, k);
                    row.insert(L1("sah"), sah);
                    row.insert(L1("eff"), eff);
                    SaveProjRow(q, row);
                }
                // 40 pieces of week 2 stocked in the month's first week
                q.ExecuteWith(sql("at3Set").arg(2), {40, k.yr, k.m1, firstWeek, k.tplant, k.yr, k.cust, k.m1, k.flag6});
                firstRow = false;
            }
        }
    }
}

} // namespace worksheet
