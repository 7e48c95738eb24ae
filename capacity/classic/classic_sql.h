/*
 * Keeps the module's SQL statements in one compile-time table of name and text, which forms and
 * row saves read through sql by name. Values are bound to the numbered placeholders :x1, :x2 and
 * so on. A text containing %1 leaves room for conditions that are put in at run time, and its last
 * value spells out conditions for that place.
 */
#pragma once
// SQL texts of the classic capacity module: factory capacity, requisition,
// order enquiry with its selections, and line capacity.
#include "platform/data/sqltext.h"

namespace classic_sql {
// Each insert and update pair that shares a value list numbers its columns alike: in reqInsert and
// reqUpdate :x7 is seq and :x8 is wk, so renumber both together. The two line capacity texts are
// not interchangeable. For 2023 week 50 to 2025 week 3, lineSpan joins the end of 2023, all of
// 2024 and the start of 2025 with "or". Within one year, weeks 10 to 20, that "or" would let every
// week through, so lineSameYear uses "and". enqPrint joins header and lines, so an enquiry without
// lines gives no rows.
inline constexpr SqlText texts[] = {
    // Factory capacity
    {"plantCapAll", "select * from tmp_tplantcap"},
    {"plantCapOf", "select * from tmp_tplantcap where tplant=:x1"},
    {"plantCapMax", "select max(seq) as s1 from tmp_tplantcap"},
    {"plantCapDelete", "delete from tmp_tplantcap where seq=:x1"},
    {"plantCapLookup", "select seq from tmp_tplantcap where seq=:x1"},
    {"plantCapInsert", "insert into tmp_tplantcap(tplant,ny,wk,f6,qty3,seq) values(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"plantCapUpdate", "update tmp_tplantcap set tplant=:x1,ny=:x2,wk=:x3,f6=:x4,qty3=:x5 where seq=:x6"},
    // Requisition
    {"reqList", "select * from cust_plan where 1=1%1", SqlText::Db::Scheduling, " and grp=:x1 and cust=:x2"},
    {"reqCustomers", "select distinct pgrp from cust_exfty"},
    {"reqMax", "select max(seq) as q1 from cust_plan"},
    {"reqDelete", "delete from cust_plan where seq=:x1"},
    {"reqLookup", "select seq from cust_plan where seq=:x1"},
    {"reqInsert",
     "insert into cust_plan(tplant,grp,cust,ny,f6,qty,wk,seq,cfm,qty1) values(:x1,:x2,:x3,:x4,:x5,:x6,:x8,:x7,:x9,:x10)"},
    {"reqUpdate",
     "update cust_plan set tplant=:x1,grp=:x2,cust=:x3,ny=:x4,f6=:x5,qty=:x6,wk=:x8,cfm=:x9,qty1=:x10 where seq=:x7"},
    // Order enquiry
    {"enqCustomers", "select distinct cust from cust_exfty"},
    {"enqMax", "select max(eqno) as eqn from tbl_custenq1"},
    {"enqNew",
     "insert into tbl_custenq1(cono,eqno,eqqty,eqoqty,eqsta,tplant) values(:x0,:x1,:x2,:x3,:x4,:x5)"},
    {"enqHeader", "select * from tbl_custenq1 where eqno=:x1"},
    {"enqLookup", "select eqno from tbl_custenq1 where eqno=:x7"},
    {"enqUpdate",
     "update tbl_custenq1 set eqcusn=:x1,eqcat=:x2,eqdt=:x3,eqqty=:x4,eqoqty=:x5,eqsta=:x6,eqtype=:x8,tplant=:x9,"
     "eqwk=:x10,exfty=:x11,exwk=:x12,t3=:x13,t3wk=:x14,shpm=:x15 where eqno=:x7"},
    {"enqLines", "select * from tbl_custenq2 where eqno=:x1"},
    {"enqLineSum", "select sum(eqqty) as q1 from tbl_custenq2 where eqno=:x1"},
    {"enqLineMaxSeq", "select max(eqseq) as i1 from tbl_custenq2"},
    {"enqLineMaxLine", "select max(eqline) as i1 from tbl_custenq2 where eqno=:x1"},
    {"enqLineLookup", "select eqseq from tbl_custenq2 where eqno=:x10 and eqseq=:x11"},
    {"enqLineInsert",
     "insert into tbl_custenq2(eqline,eqso,eqsol,eqwo,eqart,eqcstyle,eqqty,eqsta,eqexft,eqno,eqseq,cono) "
     "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,'P1')"},
    {"enqLineUpdate",
     "update tbl_custenq2 set eqline=:x1,eqso=:x2,eqsol=:x3,eqwo=:x4,eqart=:x5,eqcstyle=:x6,eqqty=:x7,eqsta=:x8,"
     "eqexft=:x9 where eqno=:x10 and eqseq=:x11"},
    {"enqLineDelete", "delete from tbl_custenq2 where eqno=:x1 and eqseq=:x2"},
    {"enqDropCheck", "select eqline from tbl_custenq2 where eqso>'' and eqno=:x1"},
    {"enqSoLines", "execute procedure sp_genselenq(:x1,:x2,:x3)"},
    {"enqSoList", "select * from tbl_enqsel where dt=:x1"},
    {"enqPrint",
     "select a.*,b.eqline,b.eqso,b.eqsol,b.eqwo,b.eqart,b.eqcstyle,b.eqqty as eqqty_1,b.eqsta as eqsta_1,b.eqexft,"
     "b.eqseq from tbl_custenq1 a,tbl_custenq2 b where a.eqno=b.eqno and a.eqno=:x1 order by b.eqseq"},
    // Enquiry selection
    {"selCustomers", "select distinct eqcusn from tbl_custenq1 where eqcusn is not null"},
    {"selOutstanding", "select * from tbl_custenq1 where eqoqty>0 order by eqno"},
    {"selFilter", "select * from tbl_custenq1 where 1=1%1 order by eqno", SqlText::Db::Scheduling,
     " and eqno=:x1 and eqcusn=:x2 and eqcat=:x3 and eqdt>=:x4 and eqdt<=:x5"},
    {"selLines", "select * from tbl_custenq2 where eqno=:x1 order by eqline"},
    // Line capacity
    {"lineShops", "select distinct tshop from tblline where tplant=:x1 and tshop>'' and pline>'' order by tshop"},
    {"lineLines",
     "select distinct pline from tblline where tplant=:x1 and tshop=:x2 and pline>'' order by pline"},
    {"lineRefresh", "execute procedure sp_updsim_line_test"},
    {"lineSameYear",
     "select * from tbl_simline_test where yr1>=:x1 and yr1<=:x2 and ((yr1=:x3 and wk1>=:x4) and (yr1=:x5 and "
     "wk1<=:x6)) and cap>0%1 order by tplant,tshop,pline,yr1,wk1",
     SqlText::Db::Scheduling, " and tplant=:x7 and tshop=:x8 and pline=:x9"},
    {"lineSpan",
     "select * from tbl_simline_test where ((yr1=:x1 and wk1>=:x2) or (yr1>:x3 and yr1<:x4) or (yr1=:x5 and "
     "wk1<=:x6)) and cap>0%1 order by tplant,tshop,pline,yr1,wk1",
     SqlText::Db::Scheduling, " and tplant=:x7 and tshop=:x8 and pline=:x9"},
};
// The lookup runs while compiling, so the name has to be a constant known there and nothing is
// searched at run time. The result refers to an entry with static lifetime, so a caller may hold
// on to the reference.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace classic_sql
