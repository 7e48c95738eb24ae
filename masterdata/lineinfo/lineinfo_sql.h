/*
 * Holds named SQL statements in one compile-time table; callers fetch an entry through sql() and
 * hand it, with its parameter values, to a dataset. Values from callers travel as named parameters
 * such as :x1, while entries with %1 leave a gap that the caller fills with criteria text through
 * arg() before opening. A statement and its caller are tied by the entry name, the parameter names
 * and the result column names, so these have to change together.
 */
#pragma once
// SQL texts of the Line Profile family: the form, its dialogs and its prints.
#include "platform/data/sqltext.h"

namespace lineinfo_sql {
// An inserted criterion must fit the text before it: linesWhere ends in 0=0, which is true for any
// row, so its criteria can begin with "and", whereas lines has no where clause and needs text that
// brings its own. Parameter numbers must not clash either: workforceOfType uses :x1 for ltype, so
// its criteria start at :x2. lineEfficiencies weights by csect+ceot, so 80 over 10 and 100 over 30
// give (800+3000)/40 = 95; csect+ceot>0 keeps the divisor above zero, and dt1<:x3 leaves out the
// end date itself.
inline constexpr SqlText texts[] = {
    // Tfrmlineinfo
    {"tempSwfId", "execute procedure sp_tmp_swfid"},
    {"lines", "select * from tblline%1", SqlText::Db::Scheduling, " where lactive=1"},
    {"linesWhere", "select * from tblline where 0=0%1", SqlText::Db::Scheduling,
     " and lactive=1 and tplant=:x1 and tshop=:x2 and pline=:x3"},
    {"shiftCodes", "select distinct sftc from tbl_shift"},
    {"shiftByCode", "select * from tbl_shift where sftc=:x1"},
    {"lineExists", "select pline from tblline where pline=:pline"},
    {"lineQns", "select pline from tblshedule where pline=:x1"},
    {"deleteLine", "delete from tblline where pline=:pline"},
    {"lineLogExists", "select pline from tblline_log where pline=:x1"},
    {"insertLineLog", "insert into tblline_log(pline,lactive) values(:x1,:x2)"},
    {"plants", "select * from tblplant"},
    {"workshops", "select * from tblwks"},
    {"plant", "select * from tblplant where tplant=:x1"},
    {"workshop", "select * from tblwks where tshop=:x1"},
    {"lineWorkforce", "select * from tbl_line_wf"},
    // Tfrmchangeline
    {"changeLineName", "execute procedure SP_CHANGE_LINENAME(:x1,:x2)"},
    // Tfrmlineactive
    {"lineLog", "select * from tblline_log where pline=:x1"},
    {"updateLineLog",
     "update tblline_log set pst=:x1,pst1=:x2,pen=:x3,pen1=:x4,ast=:x5,ast1=:x6,aen=:x7,aen1=:x8 where pline=:x9"},
    // Tfrmline_mapping
    {"mappings", "select * from tblline_mapping where tplant=:x1 and pline=:x2"},
    // Tfrmscxdy
    {"scxdyDescs", "select distinct ldesc from tblline where (ldesc is not null) and (ldesc>:ldesc)"},
    {"scxdyShops", "select distinct tshop from tblline where (tshop is not null) and (tshop>:tshop)"},
    {"scxdyPlants", "select distinct tplant from tblline where (tplant is not null)"},
    {"scxdyTypes", "select distinct ttype from tblline where (ttype is not null)"},
    {"scxdyDescs1", "select distinct ldesc1 from tblline where (ldesc1 is not null) and (ldesc1>:ldesc)"},
    {"scxdyTypes1", "select distinct ttype1 from tblline where (ttype1 is not null)"},
    {"scxdyCapacity",
     "select distinct a.pline,a.ldesc,a.tshop,b.wkno,sum(b.secto*b.workert) as tcap from tblline a,week52 b "
     "where a.pline=b.line%1 and b.date1>=:dt1 and b.date1<=:dt2 group by a.pline,a.ldesc,a.tshop,b.wkno "
     "order by a.ldesc,a.tshop,a.pline,b.wkno",
     SqlText::Db::Scheduling, " and a.ldesc=:ldesc and a.tshop=:tshop"},
    {"scxdyLineCapacity",
     "select distinct line,wkno,sum(secto*workert) as tcap from week52 where date1>=:dt1 and date1<=:dt2 and line=:line "
     "group by line,wkno"},
    {"scxdyLines", "select * from tblline where tshop>''%1 order by tplant,tshop,pline", SqlText::Db::Scheduling,
     " and lactive=1 and ldesc=:x1 and tplant in ('SL','KB')"},
    {"scxdyCount", "select count(*) as cnt from tblline where tshop>''%1", SqlText::Db::Scheduling,
     " and lactive=0 and tshop=:x1 and lactive=1"},
    {"scxdySums", "select sum(workert) as n1,sum(workero) as n2 from tblline where tshop>''%1", SqlText::Db::Scheduling,
     " and lactive=1 and ttype1=:x1"},
    // Line Profile prints
    {"lcAdapt", "select * from tbl_lc_adpt"},
    {"shiftHours", "select st01,et01,lts01,lte01,st02,et02,lts02,lte02,st03,et03,st04,et04 from tbl_shift where sftc=:x1"},
    {"lineByName", "select * from tblline where pline=:x1"},
    {"lineDates", "select * from sp_line_date(:x1)"},
    {"lineEfficiencies",
     "select sum(eff1*(csect+ceot))/sum(csect+ceot) as e1,sum(eff2*(csect+ceot))/sum(csect+ceot) as e2 from line_shjs "
     "where pline=:x1 and flag='0' and dt1>=:x2 and dt1<=:x3 and csect+ceot>0"},
    {"activeLinesOfPlant", "select count(*) as cnt from tblline where tplant=:x1 and tshop>'' and lactive=1"},
    {"activeLinesOfShop", "select count(*) as cnt from tblline where tplant=:x1 and tshop=:x2 and lactive=1"},
    {"approvers", "select usr1,usr2 from line_approval where tplant=:x1"},
    {"workforceLines",
     "select distinct tplant,tshop,pline,workert,workero,gy,ltype from tblline where lactive=1%1 "
     "order by tplant,ltype,tshop,pline",
     SqlText::Db::Scheduling, " and tplant=:x1 and tshop=:x2 and pline=:x3"},
    {"workforceOfType",
     "select count(*) as c1,sum(workert) as s1,sum(workero) as s2,sum(gy) as s3 from tblline where lactive=1 and ltype=:x1%1",
     SqlText::Db::Scheduling, " and tplant=:x2"},
    {"workforceTotal", "select count(*) as c1,sum(workert) as s1,sum(workero) as s2,sum(gy) as s3 from tblline where lactive=1%1",
     SqlText::Db::Scheduling, " and pline=:x1"},
    {"genLcAdapt", "execute procedure sp_gen_lcadpt(:x1,:x2)"},
    {"lcAdaptOfRun", "select * from tbl_lc_adpt where tm=:x1 order by cust,ptyp"},
};
// consteval makes the compiler do the look-up, so the name has to be a constant expression; a name
// put together at run time does not compile. The result refers to an element of texts, which has
// static storage, so a caller may keep the reference without a lifetime concern.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace lineinfo_sql
