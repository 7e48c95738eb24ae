/*
 * Stores a posted weekly row, derives its month figure and has the engine recompute the option,
 * and describes the tables these writes touch. PostWeekRow leads the path: it takes the key from
 * the row, updates the weeks, reads them back for the figure, updates the month column when asked
 * and recomputes last. All steps run on the caller's dataset, so a result is closed before the
 * next statement. Each description is built once and narrowed by the caller to the columns it
 * means to change.
 */
#include "capacity/firstchoice/firstchoicepost.h"

#include "capacity/balancing/weekrollup.h"
#include "capacity/firstchoice/firstchoice_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"
#include "platform/ui/messages.h"

#include <array>

namespace firstchoice {

namespace {
QString L(const char* s) { return QString::fromLatin1(s); }
QString weekCol(int n) { return QStringLiteral("w%1").arg(n); }
QString monthCol(int m) { return QStringLiteral("m%1").arg(m); }

// A description keyed by plant and year, then the month and the option when asked.
WriteDescription keyed(const char* table, bool month, bool option)
{
    WriteDescription w(L(table));
    w.key(L("tplant"), WriteType::Text).key(L("yr"), WriteType::Integer);
    if (month)
        w.key(L("m1"), WriteType::Integer);
    if (option)
        w.key(L("seq"), WriteType::Integer);
    return w;
}

// The reverse of KeyOfRow. It has to supply all the key columns that BalancingSheetWrite names, or
// the update could not find its row; the month is carried along besides.
QVariantMap keyMap(const WeekRowKey& k)
{
    return {{L("tplant"), k.tplant}, {L("yr"), k.yr}, {L("m1"), k.m1}, {L("seq"), k.seq}, {L("seq1"), k.seq1}};
}
} // namespace

WeekRowKey KeyOfRow(const QVariantMap& row)
{
    // A missing number reads as 0 and a missing plant as empty text. WriteMonth refuses the month
    // 0 that can result.
    WeekRowKey k;
    k.tplant = row.value(L("tplant")).toString();
    k.yr = row.value(L("yr")).toInt();
    k.m1 = row.value(L("m1")).toInt();
    k.seq = row.value(L("seq")).toInt();
    k.seq1 = row.value(L("seq1")).toInt();
    return k;
}

const WriteDescription& WeekSheetWrite()
{
    // A function-local static is built on the first call and lives to the end of the program, so
    // the returned reference can be kept.
    static const WriteDescription d = [] {
        WriteDescription w = keyed("tbl_cap_ftyelements_wk", true, true);
        w.key(L("seq1"), WriteType::Integer);
        for (int n = 1; n <= 6; ++n)
            w.number(weekCol(n), 0.0);
        w.flag(L("fchoice"), 0).flag(L("cfmd"), 0).flag(L("appr"), 0);
        return w;
    }();
    return d;
}

const WriteDescription& BalancingSheetWrite()
{
    static const WriteDescription d = [] {
        // The month is not part of this key: one row holds a whole year in the columns m1 to m12.
        // In the weekly table m1 is instead a key column that holds the month's number.
        WriteDescription w = keyed("tbl_cap_ftyelements", false, true);
        w.key(L("seq1"), WriteType::Integer);
        for (int m = 1; m <= 12; ++m)
            w.number(monthCol(m), 0.0);
        w.flag(L("fchoice"), 0).flag(L("cfmd"), 0).flag(L("appr"), 0);
        return w;
    }();
    return d;
}

const WriteDescription& OptionCalendarWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w = keyed("tbl_cap_optc_new", true, true);
        w.integer(L("opt_c"), QVariant()).text(L("sdesc"), QVariant()).insertOnly();
        return w;
    }();
    return d;
}

const WriteDescription& MonthCalendarWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w = keyed("tbl_cap_optc", true, false);
        w.integer(L("opt_c"), QVariant());
        return w;
    }();
    return d;
}

const WriteDescription& BudgetLockWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w = keyed("tbl_cap_ftyelements_bg", true, false);
        // The option number is a value here, not a key: plant, year and month identify the row, so
        // a month can be given another option in place.
        w.integer(L("seq"), QVariant());
        return w;
    }();
    return d;
}

const WriteDescription& OnhandWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(L("tbl_cap_onhandwf"));
        w.key(L("tplant"), WriteType::Text).number(L("onhand_wf"), 0.0);
        return w;
    }();
    return d;
}

void RegisterWrites()
{
    // The sheets' rows are made by the engine; the form writes weeks, months and flags.
    WriteRegistry::addUpdating(L("firstchoice.weeks"), &WeekSheetWrite, {L("*")});
    WriteRegistry::addUpdating(L("firstchoice.months"), &BalancingSheetWrite, {L("*")});
    // The month flags of an option-month are the engine's; its name is written once.
    WriteRegistry::add(L("firstchoice.optionCalendar"), &OptionCalendarWrite,
                       {L("current_bal"), L("bal2"), L("bal3")}, {L("current_bal"), L("bal2"), L("bal3"), L("sdesc")});
    WriteRegistry::add(L("firstchoice.monthCalendar"), &MonthCalendarWrite);
    WriteRegistry::add(L("firstchoice.budgetLock"), &BudgetLockWrite);
    WriteRegistry::add(L("firstchoice.onhand"), &OnhandWrite);
}

bool Written(const std::function<void()>& write)
{
    // Only a DataError becomes a message and false; other exceptions pass on to the caller.
    try {
        write();
        return true;
    } catch (const DataError&) {
        ShowMessage(L("Can not save!"));
        return false;
    }
}

bool WriteWeeks(ClientDataSet& q, const QVariantMap& row)
{
    // The description also lists the three state flags. Naming the weeks alone keeps a posted row
    // from writing its own copy of the flags back.
    QStringList weeks;
    for (int n = 1; n <= 6; ++n)
        weeks << weekCol(n);
    return Written([&] { ExecuteBound(q, WeekSheetWrite().only(weeks).boundUpdate(row)); });
}

double MonthFigure(ClientDataSet& q, const WeekRowKey& k, int slotCount)
{
    q.OpenWith(firstchoice_sql::sql("rowWeeks"), {k.tplant, k.yr, k.m1, k.seq, k.seq1});
    // Starts as zeros, so a row that is not found gives the roll-up six empty weeks. Fields are
    // read by position, which ties this loop to the column order w1 to w6 in rowWeeks.
    std::array<double, 6> w{};
    if (!q.IsEmpty())
        for (int n = 0; n < 6; ++n)
            w[size_t(n)] = q.Fields(n)->AsFloat();
    q.Close();
    return WeekRollup::monthValue(k.seq1, w, slotCount);
}

bool WriteMonth(ClientDataSet& q, const WeekRowKey& k, double figure)
{
    // The month becomes part of a column name, and a value such as 13 would name a column that the
    // description does not have.
    if (k.m1 < 1 || k.m1 > 12)
        return false;
    QVariantMap row = keyMap(k);
    // For April this adds m4, and the update leaves out the m1 that keyMap filled with the month
    // number 4. For January the column is m1 itself, so the figure replaces the number 1 in the
    // map; inserting in the other order would store the month number as the figure.
    row.insert(monthCol(k.m1), figure);
    return Written([&] { ExecuteBound(q, BalancingSheetWrite().only({monthCol(k.m1)}).boundUpdate(row)); });
}

void Recompute(ClientDataSet& q, const WeekRowKey& k)
{
    // Works on the option as a whole: plant, year and number are passed, but neither the month nor
    // the element.
    q.ExecuteWith(firstchoice_sql::sql("recompute"), {k.tplant, k.yr, k.seq, QString()});
}

void PostWeekRow(ClientDataSet& q, const QVariantMap& row, int slotCount, bool writeMonth)
{
    const WeekRowKey k = KeyOfRow(row);
    WriteWeeks(q, row);
    // Comes after WriteWeeks because it reads the stored weeks; placed earlier it would roll up
    // the old ones.
    const double figure = MonthFigure(q, k, slotCount);
    if (writeMonth)
        WriteMonth(q, k, figure);
    // Runs last, so that the engine works from the new weeks and the new month figure.
    Recompute(q, k);
}

} // namespace firstchoice
