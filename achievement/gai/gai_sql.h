/*
 * Holds the form's SQL in one table of named texts, which callers fetch with sql(name) and run
 * through a dataset's OpenWith or ExecuteWith. The values a caller passes fill :x1, :x2 and so on,
 * so their order must match the numbering here. Where a text has %1, the caller first puts its
 * plant and workshop conditions there with arg(), and those bind further numbers after the fixed
 * ones. Some selects read by a run stamp (tm) that was also given to a procedure, so the procedure
 * must run first and both must get the same stamp.
 */
#pragma once
// SQL texts of the goal achievement index form (Tfrmachieving). The day
// selection is completed by GaiSelection (gaiselection.h), its values bound.
#include "platform/data/sqltext.h"

namespace gai_sql {
// A condition put in at %1 must start its numbers after the highest one in the text:
// nextUnconfirmed uses :x1 and :x2, so its first condition is :x3, while zodaDay uses :x1 and goes
// on with :x2. In zodaQns the conditions need the prefix b., because two tables are joined. The
// weighted averages use csect_sp in average850, where eff0 alone is a plain avg, and csect in
// average915. The test for a weight above 0 keeps the divisor from being zero: 80 at weight 1 and
// 50 at weight 3 give (80 + 150) / 4 = 57.5.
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
    // the daily report (x1 the as-at date; plant, workshop and line conditions appended, bound)
    {"behindNotes", "select distinct tplant,tshop,line,fsx from week52 where date1=:x1 and fsx>''%1 "
                    "order by tplant,tshop,line",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"notepadHeading", "select a32s1 from tbl_merovan_gainotepad"},
    {"unconfirmed", "select count(*) as xcnt from line_shjs a where a.flag='0' and a.dt1=:x1 and (a.flag6 is not null) "
                    "and tshop<>'SC1'%1",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"workforceTotals", "select pline,sum(mwfsc*csect_sp)/sum(csect_sp) as q1,sum(alrs*csect_sp)/sum(csect_sp) as q2 "
                        "from line_shjs a where a.flag='0' and a.dt1=:x1 and (a.flag6 is not null) and tshop<>'SC1' "
                        "and csect_sp>0%1 group by pline",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"dayRemarks", "select tshop,remarks,tplant from tbl_wksremarks where dt1=:x1 and spe='SPE'%1 order by tplant,tshop",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"actionLog", "select distinct tplant,tshop,pline,seq,qnseq,marks_sp from line_shjs where dt1=:x1 and mpsect_sp>0 "
                  "and tshop<>'SC1'%1 order by tplant,tshop,pline,seq",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"phaseAtStart", "select lflag from tblshedule where pline=:x1 and seq=:x2"},
    // style images and the next day's plan
    {"styleCounts", "select count(distinct cstyle) as s1,count(distinct pline) as s3,count(distinct acol) as s4,"
                    "count(distinct cust) as s5 from tbl_op_styleimg where tm=:x1"},
    {"styleWip", "select sum(b.ttqty-b.tfqty) as s5 from tbl_op_styleimg a,tbl_lwo b where a.pline=b.pline and "
                 "a.seq=b.seq and a.tm=:x1"},
    {"genStyleImg", "execute procedure sp_genftystyleimg(:x1,:x2,:x3,:x4)"},
    {"genStyleImgCust", "execute procedure sp_genftystyleimg_01(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"styleImgRows", "select * from tbl_op_styleimg where tm=:x1 order by cust,cstyle,acol,pline,seq"},
    {"styleImgStyles", "select * from tbl_op_styleimg_2 where tm=:x1 order by cust,cstyle"},
    {"nextUnconfirmedOpen", "select cfm from line_shjs where flag='0' and dt1<=:x1 and dt1=:x2 and (flag3 is null) "
                            "and (aqty=0 and aqty1=0 and (csect>0 or csect is null)) and cfm=0%1",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"nextUnconfirmed", "select cfm from line_shjs where flag='0' and dt1<=:x1 and dt1=:x2 and (flag6 is not null) "
                        "and cfm=0%1",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"zodaDay", "select min(dt1) as dt from line_shjs where dt1>:x1%1", SqlText::Db::Scheduling, " and tplant='SL'"},
    {"zodaQns", "select distinct a.pline,a.seq from tblshedule a,line_shjs b where a.pline=b.pline and a.seq=b.seq "
                "and b.dt1=:x1%1",
     SqlText::Db::Scheduling, " and b.tplant='SL'"},
    {"zodaStarts", "select distinct pline,seq from tblshedule where cfksrq<=:x1 and ((flag3='') or (flag3 is null)) "
                   "and yzh=0%1",
     SqlText::Db::Scheduling, " and tplant='SL'"},
    {"zodaRow", "execute procedure sp_gen_line_zoda_1(:x1,:x2,:x3,:x4)"},
    {"zodaDivide", "execute procedure sp_dividedshjs_01(:x1,:x2,:x3)"},
    {"zodaStart", "execute procedure sp_gen_line_zoda_01(:x1,:x2,:x3,:x4)"},
    {"zodaNext", "execute procedure sp_gen_linenext_1(:x1)"},
    {"zodaRows", "select * from line_shjs_zoda where tm=:x1 order by pline,seq,dseq"},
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
    {"remarks915", "execute procedure sp_line_shjs_remarks_new(:x1,:x2,:x3)"},
    {"remarks850", "execute procedure sp_line_shjs_remarks_new_sp(:x1,:x2,:x3)"},
    {"qnHeader", "select cstyle,acol,scqty,case when at3 is not null then at3 else dt3 end as t3dd from tblshedule "
                 "where pline=:x1 and seq=:x2"},
    {"actionLogCauses", "select * from line_shjs_remarks_new1 where pline=:x1 and seq=:x2 and dt1=:x3 and chk=1 and "
                        "spe='SPE'"},
    // commands
    {"behind", "select * from sp_talvex_updsclh_qn(:x1,:x2)"},
    {"saveBehind", "update tblshedule set sclh_bs=:x1,sclh_lh=:x2 where pline=:x3 and seq=:x4"},
    {"wksRemarks", "select tshop from tbl_wksremarks where dt1=:x1 and tshop=:x2 and spe=:x3"},
    {"newWksRemarks", "insert into tbl_wksremarks(dt1,tplant,tshop,spe) values(:x1,:x2,:x3,:x4)"},
    {"wksNotepad", "select * from tbl_wksremarks where dt1=:x1 and tshop=:x2 and spe=:x3"},
    {"regenerateGai", "execute procedure sp_merovan_regenerategai_new(:x1,:x2,:x3,:x4)"},
    {"demoColourCharts", "select acol, chartp from tbl_colchart where chartp starting with 'gai_demo_'"},
    {"demoStyleCharts", "select cstyle, chartp, chart1p from tbl_stylechart where chartp starting with 'gai_demo_'"},
};
// Finds a text by its name while compiling, so the name must be a constant and no search is left
// for run time. A caller with two texts to choose from makes two calls and picks between the
// results, as BitBtn4Click does with nextUnconfirmedOpen and nextUnconfirmed. The reference points
// into texts, which lives as long as the program, so it can be kept or passed on. The entry is
// const, so filling %1 for one caller leaves it unchanged for the next. Renaming an entry means
// changing the name in its callers too.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace gai_sql
