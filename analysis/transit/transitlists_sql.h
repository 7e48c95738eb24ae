#pragma once
// SQL texts of the transit lists: transit balancing (Tfrmtransitbalancing),
// transit-flow performance (Tfrmcusttrans), completed projects (Tfrmcompletedprojectlist), the T2
// output for Danvira (TfrmDanviraData), outstanding T3/aT3
// (Tfrmt3at3_qtyamt) and outstanding samples (Tfrmoutstandingsample).
#include "platform/data/sqltext.h"

namespace transitlists_sql {
inline constexpr SqlText texts[] = {
    // transit balancing
    {"genLines", "execute procedure sp_gen_newtransit(:x1)"},
    {"lines", "select * from tbl_newtransit where j_no=:x1"},
    {"entries", "select * from tbl_newtransit1 where j2_job=:x1 and acol=:x2 and rwo=:x3"},
    {"entryNext", "select max(seq) as q from tbl_newtransit1"},
    // grouped by the length too: "=" pads, so "PP " would join "PP" (types count exactly)
    {"entrySums",
     "select typ,sum(qty) as qty from tbl_newtransit1 where j2_job=:x1 and acol=:x2 and rwo=:x3 "
     "group by typ,char_length(typ)"},
    {"entryDelete", "delete from tbl_newtransit1 where seq=:x1"},
    // transit-flow performance
    {"customers", "select distinct substr(j_no,1,4) as cust from tblshedule where cfksrq>=:x1 and j_no not like 'ANFF%'"},
    {"customersOfPlant",
     "select distinct substr(j_no,1,4) as cust from tblshedule where cfksrq>=:x1 and j_no not like 'ANFF%' and tplant=:x2"},
    {"custRun", "execute procedure sp_gen_tmptransit_cust1(:x0,:x1,:x2,:x3,:x4)"},
    // the four lists of a run: the view's filter, then " and tplant=:x2" when a factory is given
    {"passComplete",
     "select * from tbl_tmp_transit_1 where tm=:x1 and cmp=1 and cmp1=1 and cmp2=1 and cmp3=1 and cmp4=1 and cmps=1 "
     "and cmpi=1%1 order by tplant,j_no,j2_job",
     SqlText::Db::Scheduling, " and tplant=:x2"},
    {"passMishandling",
     "select * from tbl_tmp_transit_1 where tm=:x1 and cmpi=1 and (cmp=0 or cmp1=0 or cmps=0 or cmp2=0 or cmp3=0 or "
     "cmp4=0)%1 order by tplant,j_no,j2_job",
     SqlText::Db::Scheduling, " and tplant=:x2"},
    {"presentIncomplete",
     "select * from tbl_tmp_transit_1 where tm=:x1 and ((cmp=0 and cmp1=0 and cmps=0 and cmp2=0 and cmp3=0 and cmp4=0 "
     "and cmpi=0) or (cmp=1 and cmp1=0 and cmps=0 and cmp2=0 and cmp3=0 and cmp4=0 and cmpi=0) or (cmp=1 and cmp1=1 "
     "and cmps=0 and cmp2=0 and cmp3=0 and cmp4=0 and cmpi=0) or (cmp=1 and cmp1=1 and cmps=1 and cmp2=0 and cmp3=0 "
     "and cmp4=0 and cmpi=0) or (cmp=1 and cmp1=1 and cmps=1 and cmp2=1 and cmp3=0 and cmp4=0 and cmpi=0) or (cmp=1 "
     "and cmp1=1 and cmps=1 and cmp2=1 and cmp3=1 and cmp4=0 and cmpi=0) or (cmp=1 and cmp1=1 and cmps=1 and cmp2=1 "
     "and cmp3=1 and cmp4=1 and cmpi=0))%1 order by tplant,j_no,j2_job",
     SqlText::Db::Scheduling, " and tplant=:x2"},
    {"presentMishandling",
     "select * from tbl_tmp_transit_1 where tm=:x1 and cmpi=0 and (((cmp=0 or cmp1=0 or cmps=0 or cmp2=0 or cmp3=0) "
     "and cmp4=1) or ((cmp=0 or cmp1=0 or cmps=0 or cmp2=0) and cmp3=1) or ((cmp=0 or cmp1=0 or cmps=0) and cmp2=1) "
     "or ((cmp=0 or cmp1=0) and cmps=1) or (cmp=0 and cmp1=1))%1 order by tplant,j_no,j2_job",
     SqlText::Db::Scheduling, " and tplant=:x2"},
    // completed projects
    {"completed",
     "select * from quoringdb..tbl_cmpproj_list where datepart(year,cmpdt)=:x1 and cmpwk>=:x2 and cmpwk<=:x3",
     SqlText::Db::Maker},
    {"flagsUpdate",
     "update quoringdb..tbl_cmpproj_list set cutcmp=%1,shdcmp=%2,wscmp=%3,pmccmp=%4,supcmp=%5,whcmp=%6 where prjno=%7",
     SqlText::Db::Maker, "0|0|0|0|0|0|'X'"},
    // T2 output for Danvira
    {"danvira", "select * from sp_getdate4danvira(:x1,:x2,:x3,:x4)"},
    // outstanding T3/aT3 and samples
    {"projectGroups", "select distinct pgrp from cust_exfty where act=1"},
    {"t3at3Run", "execute procedure sp_t3at3_outstanding(:x1,:x2,:x3,:x4,:x5)"},
    {"t3at3Rows", "select * from tbl_t3at3_qtyamount_1 where tm=:x1 order by cust"},
    {"sampleRun", "execute procedure sp_lwo_sample(:x1)"},
    {"sampleRows", "select * from tbl_lwo_sample_withoutkesto where tm=:x1 order by sp_dt"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace transitlists_sql
