#pragma once
// Season codes of the order summaries, decoded by the database's own rule
// (f_season_new, f_season_dsc, sp_season_codes), so client and procedures agree.
#include <QString>
#include <QStringList>

namespace ordsum {
// The codes of the ten year digits ending with next year's, oldest first:
// 40 season codes, or 120 month codes ("8a" … "7l").
QStringList seasonCodes(bool months = false);
// "2027-72" for "72"; empty for a code that does not start with a digit.
QString seasonLong(const QString& code);
// "Summer 2027" for "72", "Jan 2018" for "8a"; empty when the code names neither.
QString seasonName(const QString& code);
} // namespace ordsum
