/*
 * Holds the statements as named constants, so callers ask for a text by name and supply only its
 * variable parts. Markers such as %1 are replaced in the text and carry column lists, table names
 * or criteria, while :x1 and up are bound as values in order. Procedures and inserts fill a work
 * table first, and the selects then read it back, by run stamp where the table has a dt or tm
 * column. The syntax is Firebird's, including its rdb$ system tables and execute procedure.
 */
#pragma once
// SQL texts of the board prints: the procedures that fill the print tables and the reads of them.
#include "platform/data/sqltext.h"

namespace prints_sql {
// Entries with % markers end in sample parts split by "|", one per marker: fillPlc has three, for
// %1, %2 and %3. Criteria go straight after "where 0=0", so they must be empty or begin with " and
// ". nullif turns a zero weight sum into null instead of a division error, and callers have to
// expect that null. The snapshot entry numbers the chosen rows in its inner select, then joins
// back by rdb$db_key, so hc stores each row's place in the order and snapshotRows can sort by it.
inline constexpr SqlText texts[] = {
    {"updWeekday", "execute procedure sp_updweekday"},
    {"genzzz", "execute procedure sp_genzzz(:x1,:x2,:x3,:x4)"},
    {"genzzz1", "execute procedure sp_genzzz1(:x1,:x2,:x3,:x4,:x5)"},
    {"genzzz2", "execute procedure sp_genzzz2(:x1,:x2,:x3,:x4,:x5)"},
    {"updHc", "execute procedure sp_updhc(:x1)"},
    {"genTempScheduleSqn", "EXECUTE PROCEDURE SP_GEN_TEMPSHEDULE_SQN(:x1,:x2,:x3,:x4)"},
    {"genTempSchedule", "EXECUTE PROCEDURE SP_GEN_TEMPSHEDULE(:x1,:x2,:x3,:x4)"},
    {"genTempHc", "execute procedure sp_gentemp_hc(:x1,:x2)"},
    {"orderRows", "select a.*,substr(a.j_no,1,4) as cust from tempshedule1 a where yzh=0 order by hc"},
    {"orderCounts", "select count(distinct cstyle) as cnt1,count(distinct pline) as cnt2,"
     "count(distinct substr(j_no,1,4)) as cnt3,count(distinct j_no) as cnt4 "
     "from tempshedule1 where yzh=0"},
    {"orderEffDefault", "select sum(ysjhl*zjs)/nullif(sum(zjs),0) as jhl0 from tempshedule1"},
    {"orderEffCurrent", "select sum(jhl*zjs)/nullif(sum(zjs),0) as jhl1 from tempshedule1 where jhl>0"},
    {"orderExport", "select %1 from tempshedule1 where yzh=0 order by hc", SqlText::Db::Scheduling, "pline,seq"},
    {"dropOldPlc", "delete from tblshedule_plc where tm<:x1"},
    {"markPlc", "update tblshedule_plc set plc='!' where tm=:x1 and lflag like '%!%'"},
    {"fillPlc",
     "insert into tblshedule_plc (%1,plc,tm) select %2,'0',:x1 from tblshedule a where 0=0%3", SqlText::Db::Scheduling,
     "pline,seq|a.pline,a.seq| and pline=:x2"},
    {"plcRowsByLine", "select * from tblshedule_plc where tm=:x1 order by tplant,tshop,pline,seq"},
    {"plcRows", "select * from tblshedule_plc where tm=:x1 order by plc,tplant,tshop,pline,seq"},
    {"plcEffDefault", "select sum(ysjhl*zjs)/nullif(sum(zjs),0) from tblshedule_plc where tm=:x1 and zjs>0"},
    {"plcEffCurrent", "select sum(jhl*zjs)/nullif(sum(zjs),0) from tblshedule_plc where tm=:x1 and "
     "zjs>0 and jhl>0"},
    {"qnColumns", "select trim(rdb$field_name) from rdb$relation_fields "
     "where rdb$relation_name='TBLSHEDULE' order by rdb$field_position"},
    // The QN copy of a schedule run: columns, their sources, the criteria.
    {"snapshotSplit", "insert into tempshedule_sqn (%1,dt,sqn_n,sqn_t) select %2,:x1,0,'' "
     "from tblshedule a where 0=0%3", SqlText::Db::Scheduling, "pline,seq|a.pline,a.seq| and pline=:x2"},
    // The numbered copy: columns, sources, order, the two dates, the criteria,
    // then f_sched_out's date type, period and the date it tests.
    {"snapshot", "insert into tempshedule (%1,dt,hc) select %2,:x1,o.n from (select q.k,"
     "row_number() over (order by %3) as n from (select a.rdb$db_key as k,"
     "%4 as d,%5 as e,a.yqlcrq,a.j_no,a.cstyle,a.pline,a.seq "
     "from tblshedule a where 0=0%6) q where f_sched_out(%7,%8,%9,%10)=0) o join tblshedule a on a.rdb$db_key=o.k",
     SqlText::Db::Scheduling,
     "pline,seq|a.pline,a.seq|q.d nulls last,q.pline,q.seq|f_sched_date(1,a.cplan,a.plan_date,a.cfksrq,a.tzlcrq,"
     "a.yqlcrq,a.pd8)|null| and upper(pline)=:x2|:x3|:x4|:x5|q.d"},
    {"snapshotRows", "select * from %1 where dt=:x1 plan (%1 order ix_%1_dt_hc index (ix_%1_dt_hc)) order by dt,hc",
     SqlText::Db::Scheduling, "tempshedule"},
    {"snapshotCounts", "select count(distinct cstyle) as cnt1,count(distinct pline) as cnt2,"
     "count(distinct substring(j_no from 1 for 4)) as cnt3,count(distinct j_no) as cnt4,"
     "sum(tmu*scqty)/nullif(sum(scqty),0) as avgtmu from %1 where dt=:x1", SqlText::Db::Scheduling, "tempshedule"},
    {"projectEff", "select sum(eff1*csect)/nullif(sum(csect),0) as s1,"
     "sum(eff2*csect)/nullif(sum(csect),0) as s2 from line_shjs "
     "where flag='0' and j_no=:x1 and csect>0"},
    {"seasonEff", "select sum(eff1*csect)/nullif(sum(csect),0) as s1,"
     "sum(eff2*csect)/nullif(sum(csect),0) as s2 from v_ga_eff_new "
     "where cust=:x1 and jhrs=:x2 and yzh=1 and csect>0"},
    {"snapshotEffDefault", "select sum(ysjhl*zjs)/nullif(sum(zjs),0) as jhl0 from %1 "
     "where dt=:x1%2", SqlText::Db::Scheduling, "tempshedule| and zjs>0"},
    {"snapshotEffCurrent", "select sum(jhl*zjs)/nullif(sum(zjs),0) as jhl1 from %1 "
     "where dt=:x1 and jhl>0%2", SqlText::Db::Scheduling, "tempshedule| and zjs>0"},
    {"simws", "select * from sp_simws order by fty,cust,fdt"},
};
// Being consteval, the lookup is done while compiling and the name must be a constant. A choice
// made at run time therefore has to pick between two calls, as OrderPrints::prepare does, not
// between two names inside one call. The reference points into texts, which lives as long as the
// program. Renaming an entry means changing its callers too.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace prints_sql
