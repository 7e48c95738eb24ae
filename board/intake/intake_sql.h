/*
 * Keeps the statements in one constant table under short names, from which sql() picks an entry
 * while the program is compiled. An entry can name the database it is meant for, such as Maker for
 * the RWO views or Erp for the ERP link, and its text is written in that database's dialect. The
 * import texts work as sets: a select reads the source, a "del" text clears the local copy, for
 * one project or as a whole, and its "ins" partner fills it row by row. The inserts do not look
 * for existing rows, so the delete has to come first or a project is stored twice.
 */
#pragma once
// SQL texts of order intake: the waiting list (TfrmRWO), its imports from the
// RWO database and the ERP, Create QN (Tfrmworder) and their prints.
#include "platform/data/sqltext.h"

namespace intake_sql {
// Parameters go by name and the numbers may have gaps: insErpsop goes from :x9 to :x12, so
// renumbering a text means changing its caller too. A %1 marks where the caller puts its filter
// conditions, and the last string of such an entry shows them in full. Their numbers follow the
// fixed parameters: filterSop already uses :x1, so its filters are :x2 and :x3, while countsSop
// has none and starts at :x1. A row stays on the waiting list while rqty>0, and iqty is kept as
// qty-rqty: with qty 100 and rqty 30, iqty is 70. Setting rqty to 0 takes the row off the list.
inline constexpr SqlText texts[] = {
    // Waiting list.
    {"lines", "select distinct pline from tblline where pline is not null"},
    {"iqtySop", "update tbl_sop set iqty=qty-rqty where iqty is distinct from qty-rqty"},
    {"iqtyPpws", "update tbl_sop_ppws set iqty=qty-rqty where iqty is distinct from qty-rqty"},
    {"openSop", "select * from tbl_sop where flag1=:flag1 and rqty>0"},
    {"openPpws", "select * from tbl_sop_ppws where flag1=:flag1 and rqty>0"},
    {"filterSop", "select * from tbl_sop where flag1=:x1 and rqty>0 and rwo not like '%P'%1", SqlText::Db::Scheduling,
     " and j_no like :x2 and tplant=:x3"},
    {"completeProject", "update or insert into tbl_erpcmpsop(j_no) values(:x1) matching (j_no)"},
    {"completeSop", "update tbl_sop set rqty=0 where j_no=:x1 and rqty>0"},
    {"completePpws", "update tbl_sop_ppws set rqty=0 where j_no=:x1 and rqty>0"},
    {"right38", "select r38 from tbluser where usr=:x1"},
    {"woWithoutRwo",
     "select c.sopno as \"SO #\",c.j_no as \"Project #\",c.ordline as \"SO Line\",a.j2_job as \"WO #\","
     "c.ddt as \"Delivery Date\",a.acol as \"Color Code\",sum(a.qty) as Qty from tbl_erpwo a,tbl_erpsop c "
     "where a.sopno=c.sopno and a.ordline=c.ordline and a.acol=c.acol and not exists (select j2_job from "
     "tbl_cap_erprwo b where a.j2_job=b.j2_job) and a.ddt>='2014-06-01' and c.j_no not like 'ESSE%' and c.j_no "
     "not like 'SPLE%' and a.stat<>'8' group by c.sopno,c.j_no,c.ordline,a.j2_job,c.ddt,a.acol "
     "order by c.ddt,c.j_no,a.j2_job"},
    {"saveSel",
     "update tbl_sop set sel=:sel,pline=:pline,fdt=:x0,exfty=:x1 where j_no=:j_no and ordline=:ordline "
     "and j2_job=:j2_job and acol=:acol and rwo=:rwo"},

    // Import from the RWO database: the copies of one project.
    {"delErpsop", "delete from tbl_erpsop where j_no=:x1"},
    {"insErpsop",
     "insert into tbl_erpsop(sopno,ordline,j_no,customer,artno,acol,qty,tplant,ddt,flag1,stat,j2_job,exfty,shpm) "
     "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,'0','0',:x12,:x13,:x14)"},
    {"delErpwo", "delete from tbl_erpwo where j_no=:x1"},
    {"insErpwo",
     "insert into tbl_erpwo(sopno,ordline,j_no,acol,qty,ddt,flag1,stat,j2_job,cdt) "
     "values(:x1,:x2,:x3,:x6,:x7,:x9,'0',:x11,:x12,:x13)"},
    {"delErpcstyle", "delete from tbl_erpcstyle where j_no='' or j_no=:x1"},
    {"insErpcstyle", "insert into tbl_erpcstyle(sopno,ordline,j_no,cstyle) values(:x1,:x2,:x3,:x4)"},
    {"delErpsopo", "delete from tbl_erpsopo where j_no=:x1"},
    {"insErpsopo", "insert into tbl_erpsopo(sopno,ordline,j_no,pono) values(:x1,:x2,:x3,:x4)"},
    {"updCustPo", "execute procedure sp_kesto_updcustpo_jno(:x1)"},
    {"delBdc", "delete from tbl_erpetam_bdc_new where j_no=:x1"},
    {"insBdc", "insert into tbl_erpetam_bdc_new(sopno,ordline,j_no,bdc,j2_job) values(:x1,:x2,:x3,:x4,:x5)"},
    {"updBdc", "execute procedure sp_updetam_bdc_1"},
    {"delRwoTmp", "delete from tbl_erprwo_tmp"},
    {"delRwoTmpProject", "delete from tbl_erprwo_tmp where j_no=:x1"},
    {"insRwoTmp",
     "insert into tbl_erprwo_tmp(sopno,ordline,j2_job,rwo,rid,j_no,fdt,exfty,acol,qty,cwo,amenddate,tplant,crdt,appdt) "
     "values(:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13,:x14,:x15,:x16)"},
    {"delSizeTmp", "delete from tbl_lw00_tmp0"},
    {"delSizeTmpProject", "delete from tbl_lw00_tmp0 where j_no=:x1"},
    {"insSizeTmp",
     "insert into tbl_lw00_tmp0(j_no,ordline,j2_job,rwo,acol,did,cup,siz,qty,sopno,spqty,cwo,style) "
     "values(:x1,:x2,:x3,:x4,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13,'1')"},
    {"applyCwo", "execute procedure sp_updrwo_woc_new(:x1)"},
    {"applyRwoII", "execute procedure sp_updrwo_woc_new_fj(:x1)"},
    {"applyPpws", "execute procedure sp_updrwo_woc_ppws(:x1)"},
    {"rqtyCwo", "execute procedure sp_updtbl_soprqty(:x1)"},
    {"rqtyPpws", "execute procedure sp_updtbl_soprqty_ppws(:x1)"},

    // The RWO database's views (T-SQL).
    {"rwoSo",
     "select distinct factory,salesorderno,salesorderline,projectno,customer,styleno,colorcode,"
     "sum(isnull(bulkqty,0)+isnull(originalsampleqty,0)) as qty,deliveryshipcompleted as deliverydate,workorderno,"
     "lclexftyshipcompleted as lclexftydate,shipmode from [quorin.rwo1]..view_woc_rwo "
     "where isnull(bulkqty,0)+isnull(originalsampleqty,0)>0 and factoryworkstartdate is not null and projectno=:x1 "
     "group by factory,salesorderno,salesorderline,projectno,customer,styleno,colorcode,deliveryshipcompleted,"
     "workorderno,lclexftyshipcompleted,shipmode",
     SqlText::Db::Maker},
    {"rwoWo",
     "select distinct salesorderno,salesorderline,projectno,colorcode,"
     "sum(isnull(bulkqty,0)+isnull(originalsampleqty,0)) as qty,deliveryshipcompleted as deliverydate,workorderno,"
     "lclexftyshipcompleted as lclexftydate,wostatus from [quorin.rwo1]..view_woc_rwo "
     "where isnull(bulkqty,0)+isnull(originalsampleqty,0)>0 and factoryworkstartdate is not null and projectno=:x1 "
     "group by salesorderno,salesorderline,projectno,colorcode,deliveryshipcompleted,workorderno,"
     "lclexftyshipcompleted,wostatus",
     SqlText::Db::Maker},
    {"rwoCstyle",
     "select distinct salesorderno,salesorderline,projectno,customerstyleno from [quorin.rwo1]..view_woc_rwo "
     "where isnull(bulkqty,0)+isnull(originalsampleqty,0)>0 and factoryworkstartdate is not null and projectno=:x1",
     SqlText::Db::Maker},
    {"rwoPo",
     "select distinct salesorderno,salesorderline,projectno,customerpo from [quorin.rwo1]..view_woc_rwo "
     "where isnull(bulkqty,0)+isnull(originalsampleqty,0)>0 and factoryworkstartdate is not null and projectno=:x1",
     SqlText::Db::Maker},
    {"rwoBdc",
     "select distinct salesorderno,salesorderline,dbc,projectno,workorderno from [quorin.rwo1]..view_woc_rwo "
     "where isnull(bulkqty,0)+isnull(originalsampleqty,0)>0 and factoryworkstartdate is not null and projectno=:x1",
     SqlText::Db::Maker},
    {"rwoLines",
     "select distinct a.salesorderno,a.salesorderline,a.projectno,a.workorderno,a.colorcode,a.woc,a.rwo,"
     "a.factoryworkstartdate,\n"
     "a.lclexftyshipcompleted as lclexftydate,a.fclexftyshipcompleted as fclexftydate,a.amenddate,a.rwocreatedate,"
     "a.headerconfirmdate,sum(isnull(a.bulkqty,0)+isnull(a.sampleqty,0)) as qty \n"
     "from [quorin.rwo1].dbo.view_woc_rwo a \n"
     "where isnull(a.bulkqty,0)+isnull(a.sampleqty,0)>0 and a.factoryworkstartdate is not null \n"
     "and a.projectno=:x1 \n"
     "group by a.salesorderno,a.salesorderline,a.projectno,a.workorderno,a.colorcode,a.woc,a.rwo,"
     "a.factoryworkstartdate,\n"
     "a.lclexftyshipcompleted,a.fclexftyshipcompleted,a.amenddate,a.rwocreatedate,a.headerconfirmdate",
     SqlText::Db::Maker},
    {"rwoSizes",
     "select distinct a.salesorderno,a.salesorderline,a.projectno,a.workorderno,a.colorcode,a.woc,a.rwo,"
     "a.factoryworkstartdate,\n"
     "a.lclexftyshipcompleted as lclexftydate,a.fclexftyshipcompleted as fclexftydate,a.cuporder,a.sizeorder,"
     "a.custcup,a.custsize,isnull(a.bulkqty,0)+isnull(a.sampleqty,0) as qty,isnull(a.sampleqty,0) as sampleqty \n"
     "from [quorin.rwo1].dbo.view_woc_rwo a \n"
     "where isnull(a.bulkqty,0)+isnull(a.sampleqty,0)>0 and a.factoryworkstartdate is not null \n"
     "and a.projectno=:x1 \n"
     "order by a.salesorderno,a.salesorderline,a.projectno,a.workorderno,a.colorcode,a.woc,a.rwo,a.cuporder,"
     "a.sizeorder",
     SqlText::Db::Maker},
    {"rwoIILines",
     "select distinct a.factory,a.salesorderno,a.salesorderline,a.projectno,a.workorderno,a.colorcode,a.woc,"
     "a.rwoii as rwo,a.factoryworkstartdate,\n"
     "a.lclexftydate,a.fclexftydate,a.amenddate,a.rwocreatedate,a.headerconfirmdate,"
     "sum(isnull(a.bulkqty,0)+isnull(a.sampleqty,0)) as qty \n"
     "from [quorin.rwo1].dbo.view_woc_rwoii a \n"
     "where isnull(a.bulkqty,0)+isnull(a.sampleqty,0)>0 and a.factoryworkstartdate is not null \n"
     "and a.projectno=:x1 \n"
     "group by a.factory,a.salesorderno,a.salesorderline,a.projectno,a.workorderno,a.colorcode,a.woc,a.rwoii,"
     "a.factoryworkstartdate,\n"
     "a.lclexftydate,a.fclexftydate,a.amenddate,a.rwocreatedate,a.headerconfirmdate",
     SqlText::Db::Maker},
    {"rwoIISizes",
     "select distinct a.salesorderno,a.salesorderline,a.projectno,a.workorderno,a.colorcode,a.woc,a.rwoii as rwo,"
     "a.factoryworkstartdate,\n"
     "a.lclexftydate,a.fclexftydate,a.cuporder,a.sizeorder,a.custcup,a.custsize,"
     "isnull(a.bulkqty,0)+isnull(a.sampleqty,0) as qty,isnull(a.sampleqty,0) as sampleqty \n"
     "from [quorin.rwo1].dbo.view_woc_rwoii a \n"
     "where isnull(a.bulkqty,0)+isnull(a.sampleqty,0)>0 and a.factoryworkstartdate is not null \n"
     "and a.projectno=:x1 \n"
     "order by a.salesorderno,a.salesorderline,a.projectno,a.workorderno,a.colorcode,a.woc,a.rwoii,a.cuporder,"
     "a.sizeorder",
     SqlText::Db::Maker},
    {"ppwsLines",
     "select distinct a.salesorderno,a.salesorderline,a.projectno,a.workorderno,a.colorcode,a.woc,"
     "rtrim(a.rwo)+'P' as rwo,a.factoryworkstartdate,\n"
     "a.lclexftyshipcompleted as lclexftydate,a.fclexftyshipcompleted as fclexftydate,a.amenddate,"
     "sum(isnull(a.sampleqty,0)) as qty \n"
     "from [quorin.rwo1].dbo.view_woc_rwo_ppws a \n"
     "where isnull(a.sampleqty,0)>0 and a.factoryworkstartdate is not null and a.worevisedate>='2014-03-01' \n"
     "and a.projectno=:x1 \n"
     "group by a.salesorderno,a.salesorderline,a.projectno,a.workorderno,a.colorcode,a.woc,a.rwo,"
     "a.factoryworkstartdate,\n"
     "a.lclexftyshipcompleted,a.fclexftyshipcompleted,a.amenddate",
     SqlText::Db::Maker},
    {"ppwsSizes",
     "select distinct a.salesorderno,a.salesorderline,a.projectno,a.workorderno,a.colorcode,a.woc,"
     "rtrim(a.rwo)+'P' as rwo,a.factoryworkstartdate,\n"
     "a.lclexftydate,a.fclexftydate,a.cuporder,a.sizeorder,a.custcup,a.custsize,isnull(a.sampleqty,0) as qty,"
     "isnull(a.sampleqty,0) as sampleqty \n"
     "from [quorin.rwo1].dbo.view_woc_rwo_ppws a \n"
     "where isnull(a.sampleqty,0)>0 and a.factoryworkstartdate is not null and a.worevisedate>='2014-03-01' \n"
     "and a.projectno=:x1 ",
     SqlText::Db::Maker},
    {"projectsCwo", "select distinct projectno from [quorin.rwo1]..view_woc_rwo order by projectno", SqlText::Db::Maker},
    {"projectsRwoII", "select distinct projectno from [quorin.rwo1]..view_woc_rwoii order by projectno",
     SqlText::Db::Maker},
    {"projectsPpws", "select distinct projectno from [quorin.rwo1]..view_woc_rwo_ppws order by projectno",
     SqlText::Db::Maker},
    {"amendedCwo", "select distinct projectno from [quorin.rwo1]..view_woc_rwo where amenddate>=:x1 and amenddate<=:x2",
     SqlText::Db::Maker},
    {"amendedRwoII",
     "select distinct projectno from [quorin.rwo1]..view_woc_rwoii where amenddate>=:x1 and amenddate<=:x2",
     SqlText::Db::Maker},

    // Import from the ERP.
    {"delColorAll", "delete from tbl_erpcolorname"},
    {"delColorProject", "delete from tbl_erpcolorname where j_no=:x1"},
    {"insColor", "insert into tbl_erpcolorname(sopno,acol,cname,j_no) values(:x1,:x2,:x3,:x4)"},
    {"updCustColor", "execute procedure sp_kesto_updcustcolor_jno(:x1)"},
    {"updColorName", "execute procedure sp_kesto_updcolorname('')"},
    {"delStyleCat", "delete from tbl_erpstylecat"},
    {"insStyleCat", "insert into tbl_erpstylecat(artno,flag6,cat,brand) values(:x1,:x2,:x3,:x4)"},
    {"delPriceAll", "delete from tbl_erppric"},
    {"delPriceProject", "delete from tbl_erppric where j_no=:x1"},
    {"insPrice",
     "insert into tbl_erppric(j_no,ordline,uprc,uprc55,curn40,curt40,sopno,artno) "
     "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8)"},
    {"updPrice", "execute procedure sp_cap_updrwoupx(:x1)"},
    {"delHs", "delete from tbl_erphscode"},
    {"insHs", "insert into tbl_erphscode(artno,hscode) values(:x1,:x2)"},
    {"updHsName",
     "update tbl_erphscode a set hsname=(select max(hsname) from tbl_hscode b where a.hscode=b.hscode) "
     "where exists (select hscode from tbl_hscode b where a.hscode=b.hscode)"},

    // Create QN.
    {"mappedLines",
     "select a.tshop,a.pline from tblline a,tblline_mapping b where a.pline=b.pline and b.m_pline=:x1 "
     "and substr(b.pline,1,1) in ('P','F','E')"},
    {"packingHours", "select min(bzjs+bzny) as bzjs from cust_exfty where pgrp=:x1"},
    {"custStyle", "select cstyle from tbl_erpcstyle where sopno=:x1 and ordline=:x2"},
    {"lastSeq", "select max(seq) as seq1 from tblshedule where pline=:x1"},
    {"lineData", "select workert,ysjhl,tplant,tshop,workero from tblline where upper(pline)=:x1"},
    {"ieData", "select * from ppc_zygx where cstyle=:x1 and cls=:x2"},
    {"autoPlc", "select o_lflag from sp_auto_updplc(:x1,:x2,:x3,:x4)"},
    {"updPfews", "execute procedure sp_merovan_updpfews_seq(:x1,:x2,:x3)"},
    {"clearSop",
     "update tbl_sop set rqty=0 where j_no=:x1 and ordline=:x2 and j2_job=:x3 and acol=:x4 "
     "and coalesce(rwo,'')=:x5"},
    {"clearPpws",
     "update tbl_sop_ppws set rqty=0 where j_no=:x1 and ordline=:x2 and j2_job=:x3 and acol=:x4 "
     "and coalesce(rwo,'')=:x5"},
    {"updFccs", "execute procedure sp_updfccs_rwo_new(:x1,:x2,:x3,:x4)"},
    {"updGrp", "execute procedure sp_updgrp_1(:x1)"},
    {"filterWorder", "select * from tbl_sop where flag1=:x1 and rqty>0 and rwo not like '%P'%1",
     SqlText::Db::Scheduling, " and j_no like :x2 and tplant=:x3"},

    // Prints.
    {"rwos", "select * from sp_rwos order by tplant,cust,fdt"},
    {"countsSop",
     "select count(distinct customer) as c1,count(distinct j_no) as c2,count(distinct j2_job) as c3,"
     "count(distinct cstyle) as c4,count(*) as c5 from tbl_sop where rqty>0%1",
     SqlText::Db::Scheduling, " and j_no like :x1 and tplant=:x2"},
    {"countsPpws",
     "select count(distinct customer) as c1,count(distinct j_no) as c2,count(distinct j2_job) as c3,"
     "count(distinct cstyle) as c4,count(*) as c5 from tbl_sop_ppws where rqty>0%1",
     SqlText::Db::Scheduling, " and j_no like :x1 and tplant=:x2"},
    {"monthCounts",
     "select count(distinct customer) as c1,count(distinct fdt01) as c2,count(*) as c5 from tbl_sop where rqty>0%1",
     SqlText::Db::Scheduling, " and j_no like :x1 and tplant=:x2"},
    {"suffixesSop", "select distinct j_no,j2_job,count(distinct cwo) as c5 from tbl_sop where rqty>0%1 group by j_no,j2_job",
     SqlText::Db::Scheduling, " and j_no like :x1 and tplant=:x2"},
    {"suffixesPpws",
     "select distinct j_no,j2_job,count(distinct cwo) as c5 from tbl_sop_ppws where rqty>0%1 group by j_no,j2_job",
     SqlText::Db::Scheduling, " and j_no like :x1 and tplant=:x2"},
    // The ERP link's statements (its lines joined by line feeds, as the link runs them).
    {"erpColours",
     "select a.tref40,a.tlin40,b.cuso40 from ault2f1.inp40 a,ault4f1.oep40 b \n"
     "where a.cono40=b.cono40 and a.tref40=b.ordn40 and a.cono40='P1' and a.ttyp40='O' "
     "and a.usgc40='E' and a.tlno40>=3 and b.dtlc40=0",
     SqlText::Db::Erp},
    {"erpStyleCats",
     "select distinct tref40,tlin40,tarc35,sdiv35 from ault2f1.inp40,ault2f1.inp35 where "
     "cono40=cono35 and tref40=pnum35 and cono40='P1' and usgc40='D'",
     SqlText::Db::Erp},
    {"erpPrices",
     "select distinct cuso40,ordl55,curn40,curt40,uprc55,uprc55*curt40 as uprc,ordn40,catn55 "
     "from ault4f1.oep40,ault4f1.oep55 \n"
     "where cono40=cono55 and ordn40=ordn55 and dtlc40=dtlc55 and cono40='P1' and dtlc40=0 "
     "and dtco40>=1150101 and substring(cuso40,1,2)<>'NO'",
     SqlText::Db::Erp},
    {"erpHsCodes", "select distinct tref40,tlin40 from ault2f1.inp40 where cono40='P1' and usgc40='H'", SqlText::Db::Erp},
};
// The lookup is consteval, so the name must be known to the compiler and cannot be put together at
// run time. Code that chooses between two texts writes both calls out, as createQnReport does for
// its ppws flag. The result refers to an entry of the constant table, which lasts as long as the
// program, so a report's print callbacks may keep the reference after the function that built them
// has returned.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace intake_sql
