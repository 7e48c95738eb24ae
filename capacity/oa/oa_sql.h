/*
 * Keeps each statement under a short name that sql() looks up while compiling. The projection uses
 * generate, rows or allRows, save and confirm; each booking table has its own Rows, All and Save.
 * A print run takes two steps: a procedure is given a run stamp as :x1 (monthRun, slotWeeks,
 * slotMonths), then the selects read the rows back with tm=:x1, so both steps need the same stamp.
 * The texts with 'ALL' as customer add up the customers of a factory for each year and week.
 */
#pragma once
// SQL texts of the default sales projection (Tfrmoaprojection, its prints)
// and of the internal and confirmed bookings (Tfrmnewcap_ibooking,
// Tfrmnewcap_cbooking).
#include "platform/data/sqltext.h"

namespace oa_sql {
// The number after :x is the value's place in the caller's list, not in the text: monthRows
// mentions :x2 first, yet the caller passes the stamp first because tm is :x1. The fragment that
// follows a text belongs at its %1 and goes on counting: rows ends at :x3, so its filter has :x4
// and :x5, while allRows has no customer and its filter has :x3 and :x4. Renumbering a text means
// changing its fragment and its callers too.
inline constexpr SqlText texts[] = {
    {"customers", "select distinct pgrp as cust from cust_exfty where tplant=:x1 and act=1"},
    // Tfrmoaprojection; the period filter is appended (weeks, or either month of a week).
    {"generate", "execute procedure sp_gen_oacap(:x1,:x2,:x3)"},
    {"confirm", "execute procedure sp_oa_cap_ver(:x1)"},
    {"rows", "select * from tbl_cap_oa where tplant=:x1 and cust=:x2 and yr=:x3%1", SqlText::Db::Scheduling,
     " and wk>=:x4 and wk<=:x5"},
    {"allRows",
     "select distinct tplant,'ALL' as cust,yr,wk,sum(bqty) as bqty,sum(kqty) as kqty,sum(uqty) as uqty,"
     "sum(tqty) as tqty,0.00 as buprc,0.00 as kuprc,0.00 as uuprc,0.00 as tprc from tbl_cap_oa where tplant=:x1 "
     "and yr=:x2%1 group by tplant,yr,wk",
     SqlText::Db::Scheduling, " and wk>=:x3 and wk<=:x4"},
    {"save",
     "update tbl_cap_oa set bqty=:x1,kqty=:x2,uqty=:x3,tqty=:x4,mr1=:x6,mr2=:x7,bline=:x8,kline=:x9,uline=:x10,"
     "bsmv=:x11,ksmv=:x12,usmv=:x13,styles=:x14,wos=:x15,styles1=:x16,wos1=:x17,styles2=:x18,wos2=:x19,buprc=:x20,"
     "kuprc=:x21,uuprc=:x22,tprc=:x23 where seq=:x5"},
    // The month rows of a print run.
    {"monthRun", "execute procedure sp_cap_genoa_m(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"monthRows", "select * from tbl_cap_oa_m where tplant=:x2 and cust=:x3 and yr=:x4 and tm=:x1 and wk>=:x5 and wk<=:x6"},
    {"monthAll",
     "select distinct tplant,'ALL' as cust,yr,wk,sum(bqty) as bqty,sum(kqty) as kqty,sum(uqty) as uqty,"
     "sum(tqty) as tqty from tbl_cap_oa_m where tplant=:x2 and yr=:x3 and tm=:x1 and wk>=:x4 and wk<=:x5 "
     "group by tplant,yr,wk"},
    // The "by customer" run.
    {"slotWeeks", "execute procedure sp_gen_cap_oatmp(:x1,:x2,:x3,:x4,:x5)"},
    {"slotMonths", "execute procedure sp_gen_cap_oatmp_m(:x1,:x2,:x3,:x4,:x5)"},
    {"slotPeriods", "select * from tbl_cap_oa_tmp02 where tm=:x1"},
    {"slotHeads", "select * from tbl_cap_oa_tmp01 where tm=:x1"},
    {"slotTotal", "select sum(ttl) as xvalue from tbl_cap_oa_tmp02 where tm=:x1"},
    {"slotPeriod",
     "select b01+b02+b03+b04+b05+b06+b07+b08+b09+b10 as x1,k01+k02+k03+k04+k05+k06+k07+k08+k09+k10 as x2,u"
     "01+u02+u03+u04+u05+u06+u07+u08+u09+u10 as x3 from tbl_cap_oa_tmp02 where tm=:x1 and wk=:x2"},
    {"slotRun",
     "select sum(ttl) as xvalue,sum(b01+b02+b03+b04+b05+b06+b07+b08+b09+b10) as x1,sum(k01+k02+k03+k04+k05"
     "+k06+k07+k08+k09+k10) as x2,sum(u01+u02+u03+u04+u05+u06+u07+u08+u09+u10) as x3 from tbl_cap_oa_tmp02"
     " where tm=:x1"},
    // Tfrmnewcap_cbooking (book1) and Tfrmnewcap_ibooking (book2).
    {"book1Rows",
     "select * from tbl_cap_oa_book1 where tplant=:x1 and cust=:x2 and yr=:x3%1", SqlText::Db::Scheduling, " and wk>=:x4 and wk<=:x5"},
    {"book1All",
     "select distinct tplant,'ALL' as cust,yr,wk,sum(bqty) as bqty,0.00 as buprc,sum(kqty) as kqty,0.00 as kuprc,"
     "sum(uqty) as uqty,0.00 as uuprc,sum(tqty) as tqty,sum(tprc) as tprc from tbl_cap_oa_book1 where tplant=:x1 and yr=:x2%1 "
     "group by tplant,yr,wk", SqlText::Db::Scheduling, " and wk>=:x3 and wk<=:x4"},
    {"book1Save",
     "update tbl_cap_oa_book1 set bqty=:x1,kqty=:x2,uqty=:x3,buprc=:x4,kuprc=:x5,uuprc=:x6,tqty=:x7,tprc=:x8,mr1=:x9,"
     "mr2=:x10 where tplant=:x11 and seq=:x12"},
    {"book2Rows",
     "select * from tbl_cap_oa_book2 where tplant=:x1 and cust=:x2 and yr=:x3%1", SqlText::Db::Scheduling, " and wk>=:x4 and wk<=:x5"},
    {"book2All",
     "select distinct tplant,'ALL' as cust,yr,wk,sum(bqty) as bqty,0.00 as buprc,sum(kqty) as kqty,0.00 as kuprc,"
     "sum(uqty) as uqty,0.00 as uuprc,sum(tqty) as tqty,sum(tprc) as tprc from tbl_cap_oa_book2 where tplant=:x1 and yr=:x2%1 "
     "group by tplant,yr,wk", SqlText::Db::Scheduling, " and wk>=:x3 and wk<=:x4"},
    {"book2Save",
     "update tbl_cap_oa_book2 set bqty=:x1,kqty=:x2,uqty=:x3,buprc=:x4,kuprc=:x5,uuprc=:x6,tqty=:x7,tprc=:x8,mr1=:x9,"
     "mr2=:x10 where tplant=:x11 and seq=:x12"},
};
// The name must be a compile-time constant. A caller that decides at run time chooses between two
// calls, as BitBtn4Click does with slotMonths and slotWeeks. The reference stays valid throughout
// the program because texts has static storage.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace oa_sql
