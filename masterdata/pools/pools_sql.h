/*
 * Keeps the statements in one compile-time table and hands them out by name, so callers refer to a
 * key and never spell SQL themselves. Saving a row works through a group of entries: the Exists
 * look-up tells whether the key is present, and its answer selects the Insert or the Update.
 * Workers, skills and log rows are found by seq alone, pools by pline, and pool members by pline
 * with mwfid. New seq values start from the max(seq) entries, which yield null on an empty table
 * and name their column s1 or q1 depending on the entry.
 */
#pragma once
// SQL texts of the workforce-pool forms and their prints.
#include "platform/data/sqltext.h"

namespace pools_sql {
// Entries with %1 also carry a database tag and an extra condition. That condition begins with "
// and ", so %1 must follow an existing where condition and precede any group by or order by. Its
// parameters continue the numbering of the main text: poolByWorkType uses :x1 for smf, then :x2
// and :x3 in the extra part, while workers starts the extra part at :x1. In workTypeOrder the
// exists test keeps xh from becoming null for types without a row in tblswftype. The left join of
// idcCards returns a worker with three skills as three rows and one without skills as one row.
inline constexpr SqlText texts[] = {
    // Tfrmswfpool
    {"workshops", "select distinct tshop from tblline where tshop>''"},
    {"workTypes", "select distinct swftyp from tblswfid where swftyp>''"},
    {"workers", "select * from tblswfid where swfstt<>'1'%1", SqlText::Db::Scheduling,
     " and tplant=:x1 and tshop=:x2 and swftyp=:x3 and pline=:x4 and smf=:x5"},
    {"workerList", "select * from tblswfid where swfstt<>'1'%1 order by tplant,tshop,pline,xh,swfid",
     SqlText::Db::Scheduling, " and tplant=:x1 and smf=:x2"},
    {"workTypeOrder",
     "update tblswfid a set xh=(select xh from tblswftype b where a.tplant=b.tplant and a.swftyp=b.swftyp) "
     "where exists (select swftyp from tblswftype b where a.tplant=b.tplant and a.swftyp=b.swftyp)"},
    {"workerById", "select * from tblswfid where swfid=:x1%1", SqlText::Db::Scheduling, " and tplant=:x2 and pline=:x3"},
    {"workshopOfLine", "select tshop from tblline where pline=:x1"},
    {"linesOfPlant", "select pline from tblline where tplant=:x1 and tshop>'' order by pline"},
    {"workshopsOfPlant", "select distinct tshop from tblline where tplant=:x1 and tshop>'' order by tshop"},
    {"workerMaxSeq", "select max(seq) as q1 from tblswfid"},
    {"workerSkills", "select * from tblswfop where swfseq=:x1"},
    {"poolByWorkType",
     "select distinct swftyp,count(*) as cnt from tblswfid where swfstt<>'1' and smf=:x1%1 group by swftyp order by swftyp",
     SqlText::Db::Scheduling, " and tplant=:x2 and tshop=:x3"},
    {"poolByDirect",
     "select distinct direct,count(*) as cnt from tblswfid where swfstt<>'1' and smf=:x1%1 group by direct order by direct",
     SqlText::Db::Scheduling, " and pline=:x2"},
    {"poolCount", "select count(*) as cnt from tblswfid where swfstt<>'1' and smf=:x1%1", SqlText::Db::Scheduling,
     " and tplant=:x2"},
    {"idcCards",
     "select * from tblswfid a left join tblswfop b on (a.seq=b.swfseq and a.swfid=b.swfid) where a.direct=1%1 "
     "order by a.tplant,a.tshop,a.pline,a.swfid,b.seq",
     SqlText::Db::Scheduling, " and a.tplant=:x1 and a.tshop=:x2 and a.pline=:x3 and a.smf='1'"},
    // skills
    {"skillMaxSeq", "select max(seq) as s1 from tblswfop"},
    {"machineKinds", "select distinct swfmc from tblswfop where swfmc>''"},
    {"operations", "select distinct swfop from tblswfop where swfop>''"},
    {"deleteSkill", "delete from tblswfop where swfseq=:x1 and seq=:x2"},
    // Tfrmswf_profile
    {"workersOfLine", "select * from tblswfid where pline=:x1"},
    // Tfrmswflog
    {"transfers", "select * from tblswf_log1 where swfid=:x1"},
    {"operationLog", "select * from tblswf_log2 where swfid=:x1"},
    {"transferMaxSeq", "select max(seq) as q1 from tblswf_log1"},
    {"operationLogMaxSeq", "select max(seq) as q1 from tblswf_log2"},
    // Tfrmmwf
    {"mobileSkillMaxSeq", "select max(seq) as s1 from tblmwfop"},
    {"pool", "select * from tblmwf where pline=:x1"},
    {"newPool", "insert into tblmwf(pline,tplant,crdt,workert,thead) values(:x1,:x2,:x3,:x4,:x5)"},
    {"poolMembers", "select * from tblmwfid where pline=:x1"},
    {"memberSkills", "select * from tblmwfop where pline=:x1 and mwfid=:x2"},
    {"memberCount", "select count(*) as c1 from tblmwfid where pline=:x1"},
    {"emptyPool", "select * from tblmwf where pline=''"},
    {"deletePool", "delete from tblmwf where pline=:x1"},
    {"deleteMemberSkills", "delete from tblmwfop where pline=:x1 and mwfid=:x2"},
    {"deleteMember", "delete from tblmwfid where pline=:x1 and mwfid=:x2"},
    {"deleteMemberSkill", "delete from tblmwfop where pline=:x1 and mwfid=:x2 and seq=:x3"},
    {"pools", "select * from tblmwf"},
    {"plantWorkforce", "select sum(workert) as s1,sum(workero) as s2,sum(gy) as s3 from tblline where tplant=:x1 and tshop>''"},
    {"poolProfile", "select * from tblmwf a,tblmwfid b where a.pline=b.pline and a.pline=:x1 order by a.pline,b.mwfid"},
    // Tfrmwfprocess
    {"linesWithShop", "select distinct pline from tblline where pline>'' and tshop>'' and tplant>''"},
    // Row saves (the look-up, insert and bound update of each posted row)
    {"workerExists", "select seq from tblswfid where seq=:x1"},
    {"poolWorkerInsert",
     "insert into tblswfid(swfna,swfdt,swfdt1,swfarea,swfcp,swfid,pline,lend,seq,tplant,swfsta,swfstt,cline,tshop,swftyp,"
     "seniority,smf,dt1chk,sex,inact,res_dt,direct,smf_status,idpool) values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,"
     ":x12,:x13,:x14,:x15,:x16,:x17,:x18,:x19,0,:x20,:x21,:x22,:x23)"},
    {"poolWorkerUpdate",
     "update tblswfid set swfna=:x1,swfdt=:x2,swfdt1=:x3,swfarea=:x4,swfcp=:x5,swfid=:x6,pline=:x8,swfsta=:x9,swfstt=:x10,"
     "cline=:x11,tshop=:x12,swftyp=:x13,seniority=:x14,dt1chk=:x15,sex=:x16,inact=:x17,res_dt=:x18,direct=:x19,"
     "smf_status=:x20,idpool=:x21 where seq=:x7"},
    {"lineWorkerInsert",
     "insert into tblswfid(swfna,swfdt,swfdt1,swfarea,swfcp,swfid,pline,lend,seq,tplant,swfsta,swfstt,tshop) "
     "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13)"},
    {"lineWorkerUpdate",
     "update tblswfid set swfna=:x1,swfdt=:x2,swfdt1=:x3,swfarea=:x4,swfcp=:x5,swfid=:x6,pline=:x8,swfsta=:x9,"
     "swfstt=:x10,tshop=:x11 where seq=:x7"},
    {"skillExists", "select seq from tblswfop where seq=:x1"},
    {"poolSkillInsert",
     "insert into tblswfop(swfmc,swfop,swfmtm,seq,pline,swfid,swfseq,swfop1,sah,fd,zx,sq,jb,hzb,kd,swfmc1,swfmc2,swfmtm1) "
     "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13,:x14,:x15,:x16,:x17,:x18)"},
    {"poolSkillUpdate",
     "update tblswfop set swfmc=:x1,swfop=:x2,swfmtm=:x3,swfop1=:x5,sah=:x6,fd=:x7,zx=:x8,sq=:x9,jb=:x10,hzb=:x11,kd=:x12,"
     "swfmc1=:x13,swfmc2=:x14,swfmtm1=:x15 where seq=:x4"},
    {"lineSkillInsert", "insert into tblswfop(swfmc,swfop,swfmtm,seq,pline,swfid,swfseq) values(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"lineSkillUpdate", "update tblswfop set swfmc=:x1,swfop=:x2,swfmtm=:x3 where seq=:x4"},
    {"operationLogExists", "select seq from tblswf_log2 where seq=:x1"},
    {"operationLogInsert", "insert into tblswf_log2(opt,dt,sect,mc,seq,swfid,swfna) values(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"operationLogUpdate", "update tblswf_log2 set opt=:x1,mc=:x6,dt=:x2,sect=:x3 where seq=:x5"},
    {"transferExists", "select seq from tblswf_log1 where seq=:x1"},
    {"transferInsert", "insert into tblswf_log1(toline,dt,sect,typ,seq,swfid,swfna) values(:x1,:x2,:x3,:x4,:x5,:x6,:x7)"},
    {"transferUpdate", "update tblswf_log1 set toline=:x1,dt=:x2,sect=:x3,typ=:x4 where seq=:x5"},
    {"poolInsert", "insert into tblmwf(tplant,thead,crdt,workert,pline,workero) values(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"poolUpdate", "update tblmwf set tplant=:x1,thead=:x2,crdt=:x3,workert=:x4,workero=:x6 where pline=:x5"},
    {"memberExists", "select * from tblmwfid where pline=:x1 and mwfid=:x2"},
    {"memberInsert",
     "insert into tblmwfid(mwfna,mwfdt,mwfcp,pline,mwfid,mwfdt1,mwfarea,mwfsta,mwfstt) "
     "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9)"},
    {"memberUpdate",
     "update tblmwfid set mwfna=:x1,mwfdt=:x2,mwfcp=:x3,mwfdt1=:x6,mwfarea=:x7,mwfsta=:x8,mwfstt=:x9 "
     "where pline=:x4 and mwfid=:x5"},
    {"memberSkillExists", "select seq from tblmwfop where seq=:x1"},
    {"memberSkillInsert", "insert into tblmwfop(mwfmc,mwfop,mwfmtm,seq,pline,mwfid) values(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"memberSkillUpdate", "update tblmwfop set mwfmc=:x1,mwfop=:x2,mwfmtm=:x3 where seq=:x4"},
};
// Being consteval, this runs during compilation, so the name must be a constant such as
// "skillMaxSeq"; a string built at run time does not compile. The reference stays valid for the
// whole program because the table has static storage. Parameter numbers belong to the single
// statement, so check them before sharing bindings: seq is :x9 in poolWorkerInsert but :x7 in
// poolWorkerUpdate, and mc is :x4 in operationLogInsert but :x6 in operationLogUpdate, which has
// no :x4. In poolWorkerInsert inact is the literal 0, so res_dt, the 21st column, takes :x20.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace pools_sql
