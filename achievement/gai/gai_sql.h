#pragma once
// SQL texts of the goal achievement index form (Tfrmachieving). The day
// selection is completed by GaiSelection (gaiselection.h), its values bound.
#include "platform/data/sqltext.h"

namespace gai_sql {
inline constexpr SqlText texts[] = {
    // selector lookups (the plant, PPW and workshop conditions appended, bound)
    {"shopsAll", "select distinct tshop from tblline where tshop is not null and lactive=1"},
    {"shops", "select distinct tshop from tblline where tshop is not null and lactive=1 and substr(pline,1,1) in "
              "('T','P')%1",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"shopPlant", "select distinct tplant from tblline where f_substr(tshop,:x1)>=0"},
    {"lines", "select distinct pline from tblline where pline is not null and lactive=1 and substr(pline,1,1) in "
              "('T','P')%1",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"linePlantShop", "select distinct tplant,tshop from tblline where pline=:x1"},
    // the day load
    {"regenerate1", "execute procedure sp_updlineshjs_lst_pline(:x1,:x2,:x3,:x4)"},
    {"regenerate2", "execute procedure sp_tbl_lineshjs_pline(:x1,:x2,:x3,:x4,:x5)"},
    {"dayRows", "select * from line_shjs a where a.flag='0' and a.dt1=:x1 and (a.flag6 is not null) and "
                "a.tshop<>'SC1'%1",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"totals", "select count(distinct pline) as lcnt,count(distinct j_no) as jcnt,count(distinct j2_job) as jbcnt,"
               "count(distinct cstyle) as ccnt,count(*) as rcnt,sum(eot_sp)/count(distinct pline) as xeot,"
               "sum(csect_sp)/count(distinct pline) as xcset,sum(scqty) as sqty,sum(pqty0) as qty0,avg(eff1) as eff1,"
               "avg(prj4) as prj4,sum(mpsect) as bq1,sum(mpsect_sp) as bq2,avg(sjshl) as sjsh,sum(prj1) as prj1,"
               "sum(prj1_sp) as prj2,avg(awf) as awf,sum(aqty) as aqty1,sum(aqty_sp) as aqty2 from line_shjs a "
               "where a.flag='0' and a.dt1=:x1 and (a.flag6 is not null) and a.tshop<>'SC1'%1",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"count", "select count(*) as fcnt from line_shjs a where a.flag='0' and a.dt1=:x1 and (a.flag6 is not null) and "
              "a.tshop<>'SC1'%1",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"average850", "select avg(eff2_sp) as eff0,sum(dbl_sp*csect_sp)/sum(csect_sp) as dbl0,"
                   "sum(alrs*csect_sp)/sum(csect_sp) as rs0,sum(eff3_sp*csect_sp)/sum(csect_sp) as rs1,"
                   "sum(rsxc*csect_sp)/sum(csect_sp) as xc1,sum(mwflbc*csect_sp)/sum(csect_sp) as xc2,"
                   "sum(mwfsc*csect_sp)/sum(csect_sp) as mwfsc from line_shjs a where a.flag='0' and a.dt1=:x1 and "
                   "(a.flag6 is not null) and a.tshop<>'SC1' and a.csect_sp>0%1",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"average915", "select sum(eff2*csect)/sum(csect) as eff0,sum(dbl*csect)/sum(csect) as dbl0,"
                   "sum(alrs*csect)/sum(csect) as rs0,sum(eff3*csect)/sum(csect) as rs1,"
                   "sum(rsxc*csect)/sum(csect) as xc1,sum(mwflbc*csect)/sum(csect) as xc2 from line_shjs a "
                   "where a.flag='0' and a.dt1=:x1 and (a.flag6 is not null) and a.tshop<>'SC1' and a.csect>0%1",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    // the driver load (x1 today, x2 the as-at date)
    {"driverOpen", "select * from line_shjs where flag='0' and dt1<=:x1 and dt1=:x2 and (flag3 is null) and "
                   "(aqty=0 and aqty1=0 and (csect>0 or csect is null))%1",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"driverAll", "select * from line_shjs where flag='0' and dt1<=:x1 and dt1=:x2 and (flag6 is not null) and "
                  "tshop<>'SC1'%1",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    // row dialogs
    {"qnFlag3", "select flag3 from tblshedule where pline=:x1 and seq=:x2"},
    {"divide", "EXECUTE PROCEDURE SP_DIVIDEDSHJS(:X1,:X2,:x3)"},
    {"updRows001", "EXECUTE PROCEDURE SP_updlineshjs_001(:X1,:X2)"},
    {"updRowsLst", "EXECUTE PROCEDURE SP_updlineshjslst(:X1,:X2)"},
    {"actionLogSwitch", "select flg_al from tbl_gaiactionlog_flag1 where tplant=:x1"},
    {"remarks915", "execute procedure sp_line_shjs_remarks_new(:x1,:x2,:x3)", SqlText::Db::Scheduling, {},
     "sp_line_shjs_remarks_new"},
    {"remarks850", "execute procedure sp_line_shjs_remarks_new_sp(:x1,:x2,:x3)", SqlText::Db::Scheduling, {},
     "sp_line_shjs_remarks_new_sp"},
    {"qnHeader", "select cstyle,acol,scqty,case when at3 is not null then at3 else dt3 end as t3dd from tblshedule "
                 "where pline=:x1 and seq=:x2"},
    {"actionLogCauses", "select * from line_shjs_remarks_new1 where pline=:x1 and seq=:x2 and dt1=:x3 and chk=1 and "
                        "spe='SPE'",
     SqlText::Db::Scheduling, {}, "line_shjs_remarks_new1"},
    // commands
    {"behind", "select * from sp_talvex_updsclh_qn(:x1,:x2)"},
    {"saveBehind", "update tblshedule set sclh_bs=:x1,sclh_lh=:x2 where pline=:x3 and seq=:x4"},
    {"wksRemarks", "select tshop from tbl_wksremarks where dt1=:x1 and tshop=:x2 and spe=:x3"},
    {"newWksRemarks", "insert into tbl_wksremarks(dt1,tplant,tshop,spe) values(:x1,:x2,:x3,:x4)"},
    {"wksNotepad", "select * from tbl_wksremarks where dt1=:x1 and tshop=:x2 and spe=:x3"},
    {"regenerateGai", "execute procedure sp_merovan_regenerategai_new(:x1,:x2,:x3,:x4)"},
    {"flagMarks", "select * from flag_marks where fseq=:x1", SqlText::Db::Scheduling, {}, "flag_marks"},
    {"flagMemo", "select * from flag_memo where fseq=:x1", SqlText::Db::Scheduling, {}, "flag_memo"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace gai_sql
