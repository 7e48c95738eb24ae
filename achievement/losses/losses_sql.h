/*
 * Named SQL statements for the loss figures of one line day; in each of them :x1 is the line and
 * :x2 the day.
 */
#pragma once
// SQL texts of the loss sections of a line day.
#include "platform/data/sqltext.h"

namespace losses_sql {
inline constexpr SqlText texts[] = {
    {"updateLineSects", "execute procedure sp_updline_csect(:x1,:x2)"},
    {"deleteLineDay", "delete from tbl_linezjs where pline=:x1 and date1=:x2"},
    {"updateWeek52", "execute procedure sp_qnupdateweek52_new(:x1,:x2)"},
    {"dayLosses", "select a2,b2,c2,d2,g2,h2 from week52 where line=:x1 and date1=:x2"},
    {"daySections", "select sectt,sectt1,sectc,osect from week52 where line=:x1 and date1=:x2"},
};
// consteval runs the lookup at compile time, so a name must be a constant.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace losses_sql
