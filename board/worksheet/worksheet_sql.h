#pragma once
// SQL texts of the planning board (Tworksheet1): its loads, list fills,
// procedure calls and footer counts.
#include "platform/data/sqltext.h"

namespace worksheet_sql {
inline constexpr SqlText texts[] = {
    {"load", "select * from tblshedule where 1=1%1", SqlText::Db::Scheduling, " and j_no=:x1"},
    {"loadFinished", "select * from tblshedule where yzh=1%1", SqlText::Db::Scheduling, " and j_no=:x1"},
    {"waitingPacking",
     "select * from tblshedule a where yzh=0%1 and not exists (select j2_job from tbl_kesto_rwo b "
     "where a.j2_job=b.j2_job and a.rwo=b.rwo and a.acol=b.acol)%2",
     SqlText::Db::Scheduling, " and j_no=:x1| and jhrs=:x2"},
    {"distinctCounts",
     "select count(distinct j_no) as c1,count(distinct j2_job) as c2,count(distinct cstyle) as c3,"
     "count(distinct pline) as c4,count(distinct acol) as c5 from tblshedule where 1=1%1",
     SqlText::Db::Scheduling, " and j_no=:x1"},
    {"calcFlag4", "execute procedure sp_calcflag4_fty(:x1,:x2,:x3)"},
    {"updPb", "execute procedure sp_talvex_updpb"},
    {"multQnsEnd", "execute procedure sp_multqns_enddt(:x1)"},
    {"projectRwoColours", "select distinct j_no,j2_job,rwo,acol from tblshedule where j_no=:x1"},
    {"updFccs", "execute procedure sp_updfccs_rwo_new(:x1,:x2,:x3,:x4)"},
    {"lineOfPlant", "select distinct tplant,tshop from tblline where pline=:x1"},
    {"lineList", "select distinct pline from tblline where pline is not null and ((lactive=1) or (sim_line=1))%1",
     SqlText::Db::Scheduling, " and tplant=:x1"},
    {"workshopList", "select distinct tshop from tblline where tshop is not null and ((lactive=1) or (sim_line=1))%1",
     SqlText::Db::Scheduling, " and tplant=:x1"},
    {"productCodes", "select distinct flag6 from tblshedule where yzh=0 and flag6>''"},
    {"impactCodes", "select distinct dbzs from tblshedule where yzh=0 and dbzs>''"},
    {"lbProcesses", "select distinct flag2 from tblshedule where flag2>'' and yzh=0"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace worksheet_sql
