#pragma once
// The rules of a line day (week52): the recomputation of the derived columns
// by the default calendars' rules, the current calendar's rules, or the rules
// of a day made on the server (sp_week52_rules holds the same rules), and the
// Sunday-week arithmetic.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class ClientDataSet;

namespace linecal {

enum class RuleSet {
    Default = 0,     // default and adjusted default calendars
    Current = 1,     // current line calendar
    ServerDay = 2,   // a day made or rebuilt on the server
};

// The entered columns whose change recomputes the row.
const QStringList& triggers(RuleSet rs);
// The columns a rule set derives.
const QStringList& derived(RuleSet rs);
// The entered columns every rule set reads.
const QStringList& inputs();

// The derived columns of a row (lower-case names; a missing or null input
// counts 0). Only the columns of derived(rs) are in the result; a null value
// (diff1 without an optimum, diff2 without a bottom line) stays null.
QVariantMap recompute(RuleSet rs, const QVariantMap& row);
// Recomputes the current record of ds (in edit) and writes the derived
// columns the dataset has.
void recomputeRow(RuleSet rs, ClientDataSet& ds);

// Day of the year, 1 to 366.
int calcdayno(int year, int month, int day);
// Week of the year, weeks running Sunday to Saturday, week 1 holding 1 January.
int calcweekno(const QDate& date);

} // namespace linecal
