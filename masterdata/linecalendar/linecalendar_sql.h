#pragma once
// SQL texts of the line calendar family: the default, adjusted and current
// line calendars, their dialogs and the server method.
#include "platform/data/sqltext.h"

namespace linecalendar_sql {
inline constexpr SqlText texts[] = {
    // Lists of the filters
    {"workshops", "select distinct tshop from tblline where lactive=1"},
    {"workshopsOfPlant", "select distinct tshop from tblline where tshop>'' and lactive=1%1", SqlText::Db::Scheduling,
     " and tplant=:x1"},
    {"lines", "select distinct pline from tblline where lactive=1"},
    {"linesOf", "select distinct pline from tblline where lactive=1%1", SqlText::Db::Scheduling,
     " and tplant=:x1 and tshop=:x2"},
    // Server work of the calendars
    {"setCalendar", "execute procedure set_calendar(:line,:date1,:date2)"},
    {"setStandardCalendar", "execute procedure setstandardcalendar(:x1,:x2)"},
    {"copyLine", "execute procedure sp_updwk52_cpyline(:x1,:x2,:x3,:x4)"},
    {"applyOption", "execute procedure sp_updwk52_optc(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"updateFromQns", "execute procedure sp_qnupdateweek52_fty(:x1,:x2,:x3)"},
    {"planFromDefaults", "execute procedure sp_lwcalendar_arr(:x1,:x2,:x3)"},
    {"planNonProduction", "execute procedure sp_merovan_lwcalendar_arr(:x1,:x2,:x3)"},
    // The default calendar's rows ("OK"): by which dates are given
    {"daysBoth", "select * from week52 where date1>=:date1 and date1<=:date2 and tshop>'' and lactive=1%1",
     SqlText::Db::Scheduling, " and line=:x1"},
    {"daysFrom", "select * from week52 where date1>=:date1 and tshop>'' and lactive=1%1", SqlText::Db::Scheduling,
     " and line=:x1"},
    {"daysTo",
     "select * from week52 where date1<=:date2 and tshop>'' and line in (select pline from tblline where lactive=1 "
     "and week52.tplant=tblline.tplant)%1",
     SqlText::Db::Scheduling, " and line=:x1"},
    {"daysAll",
     "select * from week52 where tshop>'' and line in (select pline from tblline where lactive=1 "
     "and week52.tplant=tblline.tplant)%1",
     SqlText::Db::Scheduling, " and line=:x1"},
    // The hidden "OK" of the default calendar
    {"hubDaysBoth", "select a.* from week52 a where a.date1>=:date1 and a.date1<=:date2 and a.tshop>'' and a.lactive=1%1",
     SqlText::Db::Scheduling, " and a.line=:x1"},
    {"hubDaysFrom", "select a.* from week52 a where a.date1>=:date1 and a.tshop>'' and a.lactive=1%1",
     SqlText::Db::Scheduling, " and a.line=:x1"},
    {"hubDaysTo", "select a.* from week52 a where a.date1<=:date2 and a.tshop>'' and a.lactive=1%1",
     SqlText::Db::Scheduling, " and a.line=:x1"},
    {"hubDaysAll", "select a.* from week52 a where a.tshop>'' and a.lactive=1%1", SqlText::Db::Scheduling,
     " and a.line=:x1"},
    // The current and the adjusted calendar's rows of a period
    {"periodDays", "select * from week52 where date1>=:x1 and date1<=:x2 and tshop>'' and lactive=1%1",
     SqlText::Db::Scheduling, " and line=:x3"},
    {"hubPeriodDays",
     "select a.* from week52 a where a.date1>=:x1 and a.date1<=:x2 and a.tshop>'' and a.lactive=1%1",
     SqlText::Db::Scheduling, " and a.line=:x3"},
    // Weighted CU averages of the current calendar's period
    {"averages",
     "select sum(lsect*100.0)/nullif(sum(def_ky),0) as acu,sum(cur_td*100.0)/nullif(sum(def_ky),0) as dcu,"
     "sum((cur_td+lsect)*100.0)/nullif(sum(def_ky),0) as ocu from week52 where date1>=:x1 and date1<=:x2 "
     "and ttl>0 and tshop>''%1",
     SqlText::Db::Scheduling, " and line=:x3"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace linecalendar_sql
