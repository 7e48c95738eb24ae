/*
 * Holds the named statements that the first-choice forms and writes fetch through sql and run on a
 * dataset with a list of values. Some read options, weeks and headings, others set or clear flags
 * and budget rows, and the larger changes are left to engine procedures. Callers give the values
 * by position, so a list must follow the parameter numbers of its text: maxOption takes plant and
 * year, while newOption takes plant, year, number, name and month.
 */
#pragma once
// SQL texts of the first-choice setup, its new-option dialog and the on-hand
// workforce dialog. Header values are bound, never pasted; %1 is a column
// name of the form's own choosing (a month column m1..m12 or a state flag).
#include "platform/data/sqltext.h"

namespace firstchoice_sql {
// Parameter order differs between texts: optionByName starts with the month, flagWeekOption with
// the plant, flagClear puts the option before the year, and optionCalendar numbers from :x2 to
// :x5. The month is fmn in tbl_cap_ftyelements but m1 in the weekly table. The flag texts work in
// pairs: with options 3, 5 and 7 and 5 chosen, the "Others" text sets 3 and 7 to 0 and the
// "Option" text sets 5 to 1, so both are needed to leave one option flagged. In calendarHours, a
// secto sum of 9 gives 4.5.
inline constexpr SqlText texts[] = {
    // New option dialog.
    {"monthOptions", "select count(distinct seq) as q from tbl_cap_ftyelements where seq<998 and tplant=:x1 and yr=:x2 "
                     "and fmn=:x3"},
    {"maxOption", "select max(seq) as q from tbl_cap_ftyelements where tplant=:x1 and yr=:x2 and seq<998"},
    {"newOption", "execute procedure sp_cap_updftyelements_new1(:x1,:x2,:x3,:x4,:x5)"},
    {"optionExists", "select count(*) as q from tbl_cap_ftyelements where tplant=:x1 and yr=:x2 and seq=:x3"},

    // Option list, load and week headings.
    {"optionNames", "select distinct sdesc from tbl_cap_ftyelements where seq>1 and seq1<20 and fmn=:x1 and tplant=:x2 "
                    "and yr=:x3"},
    {"preselect", "select distinct sdesc from tbl_cap_ftyelements where seq>1 and seq1<20 and %1=1 and fmn=:x1 "
                  "and tplant=:x2 and yr=:x3",
     SqlText::Db::Scheduling, "fchoice"},
    {"optionByName", "select seq,fchoice,cfmd,appr from tbl_cap_ftyelements where fmn=:x1 and sdesc=:x2 and tplant=:x3 "
                     "and yr=:x4"},
    {"optionCalendar", "select opt_c from tbl_cap_optc_new where tplant=:x2 and yr=:x3 and m1=:x4 and seq=:x5"},
    {"genWeeks", "execute procedure sp_cap_gen_simftywk(:x1,:x2,:x3,:x4)"},
    {"weekRows", "select * from tbl_cap_ftyelements_wk where (seq1 not in (3,10,19,20,13,16,23,64,65,66,68,88,89,115,"
                 "130,131,133,134,135,140,145,162,190,191,192,193,194,195,196,201,202,203,204,205,30,31,105,106,222,54,"
                 "55,226,74,43,42,67)) and tplant=:x1 and yr=:x2 and seq=:x3 and m1=:x4"},
    {"weekHeadings", "select wkno,flag,dt1 as x1,dt2 as x2 from tbl_cap_wkno_new where yr=:x1 and m1=:x2 and wkno>0 "
                     "order by wkno"},

    // Post of a weekly row, save and refresh.
    {"rowWeeks", "select w1,w2,w3,w4,w5,w6 from tbl_cap_ftyelements_wk where tplant=:x1 and yr=:x2 and m1=:x3 "
                 "and seq=:x4 and seq1=:x5"},
    {"recompute", "execute procedure sp_cap_updftyelements_new(:x1,:x2,:x3,:x4)"},
    {"calendarHours", "select distinct wkno,sum(secto/2.00) as sect from tplant_wk52 where wkno>0 and tplant=:x1 "
                      "and f_year(date1)=:x2 and f_month(date1)=:x3 and opt_c=:x4 group by wkno order by wkno"},
    {"optcNewRow", "select seq from tbl_cap_optc_new where tplant=:x1 and yr=:x2 and m1=:x3 and seq=:x4"},
    {"updBalance", "execute procedure sp_cap_updftybal(:x1,:x2,:x3,:x4)"},
    {"chosen", "execute procedure sp_cap_chosen(:x1,:x2,:x3,:x4)"},

    // Choice, confirmation and locks: %1 the flag (fchoice, cfmd or appr).
    {"flagWeekOthers", "update tbl_cap_ftyelements_wk set %1=0 where tplant=:x1 and yr=:x2 and seq<>:x3 and m1=:x4",
     SqlText::Db::Scheduling, "fchoice"},
    {"flagWeekOption", "update tbl_cap_ftyelements_wk set %1=1 where tplant=:x1 and yr=:x2 and seq=:x3 and m1=:x4",
     SqlText::Db::Scheduling, "fchoice"},
    {"flagOthers", "update tbl_cap_ftyelements set %1=0 where tplant=:x1 and yr=:x2 and seq<>:x3 and fmn=:x4",
     SqlText::Db::Scheduling, "fchoice"},
    {"flagOption", "update tbl_cap_ftyelements set %1=1 where tplant=:x1 and yr=:x2 and seq=:x3 and fmn=:x4",
     SqlText::Db::Scheduling, "fchoice"},
    {"flagClear", "update tbl_cap_ftyelements set %1=0 where tplant=:x1 and seq=:x2 and yr=:x3",
     SqlText::Db::Scheduling, "fchoice"},
    {"budgetOf", "select seq from tbl_cap_ftyelements_bg where tplant=:x1 and yr=:x2 and seq=:x3"},
    {"budgetDropMonth", "delete from tbl_cap_ftyelements_bg where tplant=:x1 and yr=:x2 and m1=:x3"},
    {"budgetDropOption", "delete from tbl_cap_ftyelements_bg where tplant=:x1 and yr=:x2 and seq=:x3"},
    {"budgetBuild", "execute procedure sp_cap_updbg(:x1,:x2,:x3,:x4)"},

    // Copy, delete and the detail views.
    {"copyOption", "execute procedure sp_cap_copyftyelements(:x1,:x2,:x3,:x4)"},
    {"deleteOption", "execute procedure sp_cap_deletebalancing(:x1,:x2,:x3,:x4)"},
    {"optionCount", "select count(*) as q from tbl_cap_ftyelements where tplant=:x1 and yr=:x2"},
    {"fcWorksheet", "execute procedure sp_cap_updfcworksheet(:x1,:x2,:x3,:x4)"},
    {"subcontractors", "execute procedure sp_cap_gensubcontractor(:x1,:x2,:x3,:x4)"},

    // On-hand direct workforce.
    {"onhand", "select * from tbl_cap_onhandwf"},
    {"onhandToOptions", "execute procedure sp_cap_updonhandwf(:x1)"},
};
// Resolved while compiling, so the name must be a constant expression; a name built at run time
// does not compile. The result refers to an entry with static storage and stays valid for the
// whole run. A %1 in the text is returned as it stands, so a caller of such a text still has to
// supply the column.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace firstchoice_sql
