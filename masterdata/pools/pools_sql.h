#pragma once
// SQL texts of the workforce-pool forms and their prints.
#include "platform/data/sqltext.h"

namespace pools_sql {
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
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace pools_sql
