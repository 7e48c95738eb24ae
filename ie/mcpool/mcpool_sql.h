/*
 * Keeps the SQL of the pool forms in one constant table and hands out entries by name at compile
 * time. Callers that pass a list of values give them in the order of :x1, :x2 and so on, so
 * renumbering a parameter means changing its callers too. The lookup, insert and update texts are
 * paired with the write descriptions in mcpoolwrite.cpp. The ratio texts are tied together by tm:
 * the stamp given to genRatio is the one the row, heading and total queries select by.
 */
#pragma once
// SQL texts of the machine pool (Tfrmallmc), its location, image and
// information forms and its brand/model and type masters.
#include "platform/data/sqltext.h"

namespace mcpool_sql {
// Texts with 0=0%1 take extra conditions through arg(). As 0=0 is true, each condition can begin
// with "and", and an empty filter still leaves a valid statement over the whole table; with a
// plant filter, poolCount ends in "where 0=0 and tplant=:x1". In the update texts a column keeps
// the number it has in the insert, and the key's number (:x7 for the pool, :x2 for the masters)
// appears only in the where clause. A new column therefore needs the same number in both.
inline constexpr SqlText texts[] = {
    {"pool", "select * from tbl_mcpool"},
    {"poolFiltered", "select * from tbl_mcpool where 0=0%1", SqlText::Db::Scheduling, " and tplant=:x1"},
    {"poolRight", "select r46 from tbluser where usr=:x1"},
    {"typeList", "select distinct mtyp||'  '||mtyp1 as mtype from tbl_mcpool where mtyp>''"},
    {"locationList", "select distinct mstt from tbl_mcpool where mstt>''"},
    {"poolMaxSeq", "select max(seq) as q1 from tbl_mcpool"},
    {"poolLookup", "select seq from tbl_mcpool where seq=:x1"},
    {"poolInsert", "insert into tbl_mcpool(mid,mname,tplant,mstt,msta,marks,seq,mtyp,res,tra,vndr,bdt,uyear,mtyp1,buyer,"
                   "img,mgrp,mtyp2,mtyp3) values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13,:x14,:x15,:x16,"
                   ":x17,:x18,:x19)"},
    {"poolUpdate", "update tbl_mcpool set mid=:x1,mname=:x2,tplant=:x3,mstt=:x4,msta=:x5,marks=:x6,mtyp=:x8,res=:x9,"
                   "tra=:x10,vndr=:x11,bdt=:x12,uyear=:x13,mtyp1=:x14,buyer=:x15,img=:x16,mgrp=:x17,mtyp2=:x18,"
                   "mtyp3=:x19 where seq=:x7"},
    {"poolDelete", "delete from tbl_mcpool where seq=:x1"},
    {"setName", "update tbl_mcpool set mname=:x2 where seq=:x1"},
    {"setLocation", "update tbl_mcpool set mstt=:x2,msta=:x3 where seq=:x1"},
    // location lists
    {"workshops", "select distinct tshop from tblline where tplant=:x1 and tshop>'' and pline>''"},
    {"lines", "select distinct pline from tblline where tplant=:x1 and tshop>'' and pline>''"},
    // masters
    {"brands", "select * from tbl_mcbrand where tplant=:x1"},
    {"brandMaxSeq", "select max(seq) as q1 from tbl_mcbrand"},
    {"brandLookup", "select seq from tbl_mcbrand where seq=:x1"},
    {"brandInsert", "insert into tbl_mcbrand(mbrand,seq,mcimg,maxspeed,aspeed,maxneedle,maxfeed,thrtimer,stitch,luboil,"
                    "bneedle,tneedle,gneedle,overedge,pflift,diffratio,diffratio1,thread,sewarea,sewarea1,wflift,memo1,"
                    "memo2,nlift,tplant) values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13,:x14,:x15,:x16,"
                    ":x17,:x18,:x19,:x20,:x21,:x22,:x23,:x24,:x25)"},
    {"brandUpdate", "update tbl_mcbrand set mbrand=:x1,mcimg=:x3,maxspeed=:x4,aspeed=:x5,maxneedle=:x6,maxfeed=:x7,"
                    "thrtimer=:x8,stitch=:x9,luboil=:x10,bneedle=:x11,tneedle=:x12,gneedle=:x13,overedge=:x14,"
                    "pflift=:x15,diffratio=:x16,diffratio1=:x17,thread=:x18,sewarea=:x19,sewarea1=:x20,wflift=:x21,"
                    "memo1=:x22,memo2=:x23,nlift=:x24 where seq=:x2"},
    {"brandOf", "select * from tbl_mcbrand where mbrand=:x1 and tplant=:x2"},
    {"types", "select * from tbl_mctype where tplant=:x1"},
    {"typeMaxSeq", "select max(seq) as q1 from tbl_mctype"},
    {"typeLookup", "select seq from tbl_mctype where seq=:x1"},
    {"typeInsert", "insert into tbl_mctype(mtyp,seq,mtyp1,mtyp2,mtyp3) values(:x1,:x2,:x3,:x4,:x5)"},
    {"typeUpdate", "update tbl_mctype set mtyp=:x1,mtyp1=:x3,mtyp2=:x4,mtyp3=:x5 where seq=:x2"},
    // reports
    {"poolCount", "select count(*) as cnt from tbl_mcpool where 0=0%1", SqlText::Db::Scheduling, " and tplant=:x1"},
    {"poolBreakdown", "select distinct mtyp,mtyp1,count(*) as cnt from tbl_mcpool where 0=0%1 group by mtyp,mtyp1 "
                      "order by mtyp,mtyp1", SqlText::Db::Scheduling, " and tplant=:x1"},
    {"genRatio", "execute procedure sp_gen_mcratio(:x1,:x2)"},
    {"ratioRows", "select * from tbl_mc_ratio_d where tm=:x1 order by tshop"},
    {"ratioHead", "select * from tbl_mc_ratio_h where tm=:x1"},
    {"ratioTotal", "select sum(mt) as q1,sum(wf) as q2 from tbl_mc_ratio_d where tm=:x1"},
    {"allBrands", "select * from tbl_mcbrand"},
    {"allTypes", "select * from tbl_mctype"},
    {"ratioLines", "select * from tbl_mc_ratio_d"},
};
// Being consteval, this accepts only a name known at compile time, so a name put together at run
// time does not build. The search through the table costs nothing when the program runs.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace mcpool_sql
