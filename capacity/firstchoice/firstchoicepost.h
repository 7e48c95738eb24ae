#pragma once
// The writes of the first-choice setup's weekly sheet: a posted weekly row,
// its month figure and the option's recompute, the calendar option of an
// option-month, the state flags and the budget lock. Every value is bound.
#include <QString>
#include <QVariantMap>
#include <functional>

class ClientDataSet;
class WriteDescription;

namespace firstchoice {

// The key of one weekly row (tbl_cap_ftyelements_wk).
struct WeekRowKey {
    QString tplant;
    int yr = 0;
    int m1 = 0;
    int seq = 0;
    int seq1 = 0;
};
WeekRowKey KeyOfRow(const QVariantMap& row);

const WriteDescription& WeekSheetWrite();      // tbl_cap_ftyelements_wk: the six weeks and the flags
const WriteDescription& BalancingSheetWrite(); // tbl_cap_ftyelements: the month columns and the flags
const WriteDescription& OptionCalendarWrite(); // tbl_cap_optc_new
const WriteDescription& MonthCalendarWrite();  // tbl_cap_optc
const WriteDescription& BudgetLockWrite();     // tbl_cap_ftyelements_bg
const WriteDescription& OnhandWrite();         // tbl_cap_onhandwf
void RegisterWrites();

// Runs a write; false (and "Can not save!" shown) when the server refused it.
bool Written(const std::function<void()>& write);

// The six weeks of the posted row (an empty week as 0).
bool WriteWeeks(ClientDataSet& q, const QVariantMap& row);
// The element's month figure from its stored weeks, by the shared roll-up.
double MonthFigure(ClientDataSet& q, const WeekRowKey& k, int slotCount);
// The figure into the month's column of the element's balancing row.
bool WriteMonth(ClientDataSet& q, const WeekRowKey& k, double figure);
// The option's balancing sheet recomputed by the engine.
void Recompute(ClientDataSet& q, const WeekRowKey& k);

// The post of a weekly row: weeks, figure, the month when `writeMonth`,
// then the recompute.
void PostWeekRow(ClientDataSet& q, const QVariantMap& row, int slotCount, bool writeMonth);

} // namespace firstchoice
