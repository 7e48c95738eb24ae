/*
 * Keeps the SQL statements of this form family in one constant table, so that forms ask for a
 * statement by name instead of carrying its text. sql() resolves the name while compiling, and the
 * caller then runs the result with values for :x1, :x2 and so on. The texts read or delete rows,
 * run stored procedures or, in one case, update a month's remark.
 */
#pragma once
// SQL texts of the factory and workshop calendars, the line shifts and the
// planning default capacity.
#include "platform/data/sqltext.h"

namespace calendar_sql {
// Where a text holds %1, the last item of its entry is the clause for that place, and its
// parameter numbers carry on from the fixed part: workshopDays uses :x1 and :x2 for the dates,
// then :x3 and :x4 for plant and workshop. Renumbering one half means renumbering the other. The
// max() queries return one row holding null when nothing matches, so the reader of a first number
// has to expect null.
inline constexpr SqlText texts[] = {
    // the main window's openings
    {"shifts", "select * from tbl_shift"},
    {"effMaster", "select * from tbl_eff_master where fty_seq<10"},
    {"effMasterMarks", "select * from tbl_eff_master_marks"},
    // Tfrmftycalendar
    {"optionNames", "select * from tplant_wk52_des where tplant=:x1 order by optc"},
    {"factoryDays", "select * from tplant_wk52 where opt_c=:x1%1", SqlText::Db::Scheduling, " and tplant=:x2 and date1>=:x3"},
    {"weeklySubtotals", "execute procedure sp_updwk52_ttl"},
    {"makeFactoryYear", "execute procedure sp_gen_tplant_wk52(:x1,:x2,:x3)"},
    // Tfrmftycalendar_rmk
    {"monthRemark", "update tplant_wk52 set rmk=:x1 where tplant=:x2 and opt_c=:x3 and m1=:x4 and f_year(date1)=:x5"},
    // factory calendar print: month summary
    {"monthRemarks",
     "select distinct rmk from tplant_wk52 where tplant=:x1 and date1>=:x2 and date1<=:x3 and opt_c=:x4 and m1=:x5 and rmk>''"},
    {"monthDays", "select count(*) as cnt from tplant_wk52 where tplant=:x1 and date1>=:x2 and date1<=:x3 and opt_c=:x4 and m1=:x5"},
    {"monthStatuses",
     "select distinct wday,count(*) as cnt,sum(secto) as s1,sum(sectt) as s2,sum(sectt1) as s3,sum(sectc) as s4,sum(osect) as s5 "
     "from tplant_wk52 where tplant=:x1 and date1>=:x2 and date1<=:x3 and opt_c=:x4 and m1=:x5 group by wday"},
    {"monthWorkingDays",
     "select count(*) as cnt,sum(secto) as s1,sum(sectt) as s2,sum(sectt1) as s3,sum(sectc) as s4,sum(osect) as s5 "
     "from tplant_wk52 where tplant=:x1 and date1>=:x2 and date1<=:x3 and opt_c=:x4 and m1=:x5 and substr(wday,1,2)='WD'"},
    // Tfrmwscalendar
    {"workshops",
     "select distinct tshop from tblline where lactive=1 and tshop>'' and ((pline like 'T%') or (pline like 'PP%'))%1",
     SqlText::Db::Scheduling, " and tplant=:x1"},
    {"workshopDays", "select * from wk52_ws where date1>=:x1 and date1<=:x2%1", SqlText::Db::Scheduling,
     " and tplant=:x3 and ws=:x4"},
    {"makeWorkshopDays", "execute procedure sp_gen_wk52_ws(:x1,:x2,:x3,:x4)"},
    // Tfrmshift
    {"shiftMaxSeq", "select max(seq) as seq1 from tbl_shift"},
    {"deleteShift", "delete from tbl_shift where seq=:x1"},
    // Tfrmeffsetup
    {"effAll", "select * from tbl_eff_master"},
    {"effDetail", "select * from tbl_eff_master where fty_seq<10"},
    {"effSummary", "select * from tbl_eff_master where fty_seq>=10"},
    {"effMarks", "select * from tbl_eff_master_marks"},
    {"effMaxVer", "select max(ver) as v1 from tbl_eff_master"},
    {"effMaxSeq", "select max(seq) as q1 from tbl_eff_master where ver=:x1"},
    {"effRow", "select * from tbl_eff_master where seq=:x1 and ver=:x2"},
    {"effMarksRow", "select * from tbl_eff_master_marks where seq=:x1 and ver=:x2"},
    {"ftySeq", "select fty_seq from tbl_fty_seq where fty=:x1"},
    {"wsTypeSeq", "select ws_type_seq from tbl_ws_type_seq where ws_type=:x1"},
    {"deleteEff", "delete from tbl_eff_master where seq=:x1 and ver=:x2"},
    {"effTotals", "execute procedure sp_merovan_updeffmaster_new(:x1,:x2)"},
};
// Being consteval, it takes only a name known at compile time; one built at run time does not
// compile.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace calendar_sql
