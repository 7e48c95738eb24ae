#pragma once
// SQL texts of the line calendars' prints. The conditions of a print's
// selection and of a band (line, plant, workshop, day type ...) complete the
// texts at %1 as bound conditions (SqlCriteria).
#include "platform/data/sqltext.h"

namespace lcprint_sql {
inline constexpr SqlText texts[] = {
    {"shifts", "select * from tbl_shift where tplant=:x1 order by sftc"},
    // Rows of the prints
    {"dayRows", "select * from week52 where date1>=:x1 and date1<=:x2 and tshop>''%1 order by line,date1",
     SqlText::Db::Scheduling, " and line=:x3"},
    // The day rows of the current calendar's detail: the fields it prints.
    // "||''" keeps "any workshop" off the workshop index, whose range would
    // cover nearly every line day of the table (the order walks the key: a
    // sort of these wide rows costs more).
    {"curDayRows",
     "select line,shft,date1,wday,wkno,ottl,workero,csect,sectt,sectt1,sectc,osect,ttl,workerc,flag,lsect,zsect,"
     "asect,rsect,esect,dcu,tplant,tshop,emarks,lmemo from week52 where date1>=:x1 and date1<=:x2 and tshop||''>''%1 "
     "order by line,date1",
     SqlText::Db::Scheduling, " and line=:x3"},
    {"lineRows",
     "select tplant,tshop,line,sum(ottl) as ottl,sum(csect) as csect,sum(sectt) as sectt,sum(sectt1) as sectt1,"
     "sum(sectc) as sectc,sum(osect) as osect,sum(ttl) as ttl,sum(lsect) as lsect,sum(zsect) as zsect,"
     "sum(asect) as asect,sum(rsect) as rsect,sum(esect) as esect,sum(workero) as workero,sum(workerc) as workerc "
     "from week52 where date1>=:x1 and date1<=:x2 and tshop>''%1 group by tplant,tshop,line order by tplant,tshop,line",
     SqlText::Db::Scheduling, " and line=:x3"},
    {"shopDayRows",
     "select tplant,tshop,date1,wkno,count(line) as line,sum(ottl) as ottl,sum(workero) as workero,sum(csect) as csect,"
     "sum(sectt) as sectt,sum(sectt1) as sectt1,sum(sectc) as sectc,sum(osect) as osect,sum(ttl) as ttl,"
     "sum(lsect) as lsect,sum(zsect) as zsect,sum(asect) as asect,sum(rsect) as rsect,sum(esect) as esect,"
     "sum(workerc) as workerc from week52 where date1>=:x1 and date1<=:x2 and tshop>'' and line in "
     "(select pline from tblline where lactive=1 and week52.tplant=tblline.tplant)%1 "
     "group by tplant,tshop,date1,wkno order by tshop,date1",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    {"shopRows",
     "select tplant,tshop,count(distinct line) as line,sum(ottl) as ottl,sum(csect) as csect,sum(sectt) as sectt,"
     "sum(sectt1) as sectt1,sum(sectc) as sectc,sum(osect) as osect,sum(ttl) as ttl,sum(lsect) as lsect,"
     "sum(zsect) as zsect,sum(asect) as asect,sum(rsect) as rsect,sum(esect) as esect,sum(workero) as workero,"
     "sum(workerc) as workerc from week52 where date1>=:x1 and date1<=:x2 and tshop>''%1 "
     "group by tplant,tshop order by tshop,tplant",
     SqlText::Db::Scheduling, " and tplant=:x3"},
    // Figures of a band: the days of a period under the band's conditions
    // (opdcu: the CU of the days with default sections)
    {"figures",
     "select count(*) as cnt,count(distinct date1) as days,count(distinct line) as lines,"
     "count(distinct tshop) as shops,sum(ottl) as n1,sum(workero) as n2,sum(csect) as n3,sum(sectt) as n4,"
     "sum(sectt1) as n5,sum(sectc) as n6,sum(osect) as n7,sum(ttl) as n8,sum(workerc) as n9,sum(lsect) as n10,"
     "sum(zsect) as n11,sum(asect) as n12,sum(rsect) as n13,sum(esect) as n14,"
     "sum(ttl*100.0)/nullif(sum(csect),0) as dcu,"
     "sum(case when csect>0 then ttl*100.0 end)/nullif(sum(case when csect>0 then csect end),0) as opdcu,sum(a2) as a2,sum(b2) as b2,sum(c2) as c2,sum(d2) as d2,"
     "sum(e2) as e2,sum(f2) as f2,sum(g2) as g2,sum(h2) as h2 from week52 where date1>=:x1 and date1<=:x2%1",
     SqlText::Db::Scheduling, " and line=:x3 and wday=:x4"},
    // The same by line, day type and whether the day has default sections
    {"figuresByLine",
     "select line,wday,case when csect>0 then 1 else 0 end as op,count(*) as cnt,sum(ottl) as n1,sum(workero) as n2,"
     "sum(csect) as n3,sum(sectt) as n4,sum(sectt1) as n5,sum(sectc) as n6,sum(osect) as n7,sum(ttl) as n8,"
     "sum(workerc) as n9,sum(lsect) as n10,sum(zsect) as n11,sum(asect) as n12,sum(rsect) as n13,sum(esect) as n14 "
     "from week52 where date1>=:x1 and date1<=:x2 and tshop>''%1 group by line,wday,case when csect>0 then 1 else 0 end",
     SqlText::Db::Scheduling, " and line=:x3"},
    // The live ledger rows of the active line days in a workshop, each with
    // its QN's qn_calendar flag and lsect. The days lead, the ledger rows
    // follow by line and day ("+0" keeps the period off the ledger's date
    // index, "||''" keeps "any workshop" off the workshop index).
    // The line days of a print run split by QN
    {"splitPrepare", "execute procedure sp_gen_dailyqn_1(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"splitByQn", "execute procedure sp_gen_dailyqn(:x1)"},
    {"runRows", "select * from week52_tmp_1 where tm=:x1 order by line,date1,secto"},
    // The QN rows of a run: how many each day has, and those of one line
    {"runQnCounts",
     "select line,date1,count(*) as qns from week52_tmp_1 where tm=:x1 and secto<>0 group by line,date1"},
    {"runQnRows",
     "select date1,secto,ottl,workero,csect,sectt,sectt1,sectc,osect,ttl,workerc,flag,lsect,zsect,asect,rsect,esect,"
     "dcu from week52_tmp_1 where tm=:x1 and line=:x2 and secto<>0 order by date1,secto"},
    {"runFigures",
     "select sum(ttl*100.0)/nullif(sum(ottl),0) as ocu,sum(ttl*100.0)/nullif(sum(csect),0) as dcu,"
     "sum(ttl*100.0)/nullif(sum(workero),0) as bcu from week52_tmp_1 where tm=:x1%1",
     SqlText::Db::Scheduling, " and line=:x2"},
    {"runNotes",
     "select distinct line,date1,emarks as note from week52_tmp_1 where tm=:x1 and emarks>'' order by line,date1"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace lcprint_sql
