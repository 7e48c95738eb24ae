/*
 * Holds the SQL of this group of forms as one compile-time table and hands out entries by name. A
 * caller gets an entry through sql, puts extra conditions where the text has %1 and supplies the
 * values in the order of the :x numbers. A parameter number changed here therefore has to be
 * matched in the code that passes the values.
 */
#pragma once
// SQL texts of factory loading (Tfrmftydefault, its reference dialog and
// print), the GSD view (Tfrmftygsd), the SO split (Tfrmsosplit,
// Tfrmsoselection) and the SO dates (Tfrmsot3).
#include "platform/data/sqltext.h"

namespace ftyload_sql {
// Joined to the neighbouring literals of the print texts, it takes up :x1 to :x4, so their own
// parameters start at :x5. The condition pcap>0 also drops rows with a null pcap and keeps
// sum(pcap), the divisor of the weighted averages, above 0. With no matching rows an ungrouped
// average is null.
#define FTY_WHERE "from tbl_cap_fty where tplant=:x1 and yr=:x2 and wk>=:x3 and wk<=:x4 and pcap>0"
// The averages weigh by pcap: 100 pieces at peff 80 and 300 at peff 60 give (8000 + 18000) / 400 =
// 65. In printCustomerSah flag6 is :x5 and cust :x6, so an added workshop is :x7; in printSah,
// which has no cust, it is :x6. saveLoading numbers its key seq :x18, between uqty and refwf,
// though seq stands last in the text.
inline constexpr SqlText texts[] = {
    {"workshops", "select distinct tshop from tblline where tplant=:x1 and tshop>'' and lactive=1"},
    {"workshopLines", "select distinct pline from tblline where tplant=:x1 and tshop=:x2 and lactive=1"},
    {"genLine", "execute procedure sp_gen_ftydef(:x1,:x2,:x3,:x4)"},
    {"updChanged", "execute procedure sp_upd_ftydef_chgd"},
    {"confirm", "execute procedure sp_fty_cap_ver(:x1)"},
    {"lineCapacity", "select * from sp_line_capacity_new(:x1,:x2,:x3,:x4,:x5)"},
    {"updGsd", "execute procedure sp_cap_updgsd(:x1)"},
    {"loading", "select * from tbl_cap_fty where tplant=:x1 and yr=:x2 and wk>=:x3 and wk<=:x4%1",
     SqlText::Db::Scheduling, " and tshop=:x5"},
    {"customers", "select distinct pgrp as cust from cust_exfty where tplant=:x1 and act=1"},
    {"adaptability", "select adpt from tbl_linelearn where pline=:x1 and cust=:x2 and ptyp=:x3"},
    {"saveLoading",
     "update tbl_cap_fty set cust=:x1,flag6=:x2,adpt=:x3,refdt1=:x4,refdt2=:x5,refsah=:x6,reflst=:x7,refeff=:x8,"
     "sect=:x9,wf=:x10,psah=:x11,plst=:x12,peff=:x13,pcap=:x14,bqty=:x15,kqty=:x16,uqty=:x17,refwf=:x19,chgd=:x20,"
     "refsah1=:x21,mr1=:x22,mr2=:x23,styles=:x24,wos=:x25 where seq=:x18"},
    // The print: the filter is the factory, year and week range, rows with
    // capacity; a workshop or a line appended where the band says so.
    {"printCustomers",
     "select distinct cust,sum(bqty) as bqty,sum(kqty) as kqty,sum(uqty) as uqty,sum(pcap) as pcap,sum(sect) as sect,"
     "sum(peff*pcap)/sum(pcap) as peff,sum(plst*pcap)/sum(pcap) as plst,sum(psah*pcap)/sum(pcap) as psah " FTY_WHERE
     "%1 group by cust order by cust",
     SqlText::Db::Scheduling, " and tshop=:x5"},
    {"printWorkshops",
     "select distinct tshop,sum(bqty) as bqty,sum(kqty) as kqty,sum(uqty) as uqty,sum(pcap) as pcap,sum(sect) as sect,"
     "sum(peff*pcap)/sum(pcap) as peff,sum(plst*pcap)/sum(pcap) as plst " FTY_WHERE "%1 group by tshop order by tshop",
     SqlText::Db::Scheduling, " and tshop=:x5"},
    {"printCustomerCount", "select count(distinct cust) as c1 " FTY_WHERE "%1", SqlText::Db::Scheduling,
     " and tshop=:x5"},
    {"printWorkshopCount", "select count(distinct tshop) as c1 " FTY_WHERE "%1", SqlText::Db::Scheduling,
     " and tshop=:x5"},
    {"printCustomerSah", "select sum(psah*pcap)/sum(pcap) as sah1 " FTY_WHERE " and flag6=:x5 and cust=:x6%1",
     SqlText::Db::Scheduling, " and tshop=:x7"},
    {"printSah", "select sum(psah*pcap)/sum(pcap) as sah1 " FTY_WHERE " and flag6=:x5%1", SqlText::Db::Scheduling,
     " and tshop=:x6"},
    {"printEffCu", "select sum(peff*pcap)/sum(pcap) as eff1,sum(plst*pcap)/sum(pcap) as cu1 " FTY_WHERE "%1",
     SqlText::Db::Scheduling, " and tshop=:x5"},
    {"printAverages",
     "select sum(peff*pcap)/sum(pcap) as eff1,sum(plst*pcap)/sum(pcap) as cu1,sum(psah*pcap)/sum(pcap) as sah1,"
     "sum(refwf*pcap)/sum(pcap) as rwf,sum(refsah*pcap)/sum(pcap) as rsah,sum(refsah1*pcap)/sum(pcap) as rsah1,"
     "sum(reflst*pcap)/sum(pcap) as rlst,sum(refeff*pcap)/sum(pcap) as reff,sum(wf*pcap)/sum(pcap) as wf " FTY_WHERE
     "%1",
     SqlText::Db::Scheduling, " and pline=:x5"},
    // SO split by RWO.
    {"soLines",
     "select distinct a.customer,a.j_no,a.sopno,a.ordline,b.j2_job,a.acol,b.qty,b.ddt from tbl_erpsop a,tbl_erpwo b "
     "where a.sopno=b.sopno and a.ordline=b.ordline and a.acol=b.acol and a.ddt>=:x1%1",
     SqlText::Db::Scheduling, " and a.customer=:x2 and a.j_no like :x3 and a.sopno=:x4"},
    {"splitParts", "select * from tbl_erpsop_rwo where sopno=:x1 and j2_job=:x2 and acol=:x3"},
    {"splitLastSeq", "select max(seq) from tbl_erpsop_rwo"},
    {"splitDelete", "delete from tbl_erpsop_rwo where seq=:x1"},
    // Ex-factory and T3 dates of SO lines.
    {"soDates", "select * from tbl_erpsop_t3%1", SqlText::Db::Scheduling, " where j_no like :x1"},
    {"saveSoDates", "update tbl_erpsop_t3 set exfty=:x1,exwk=:x2,t3=:x3,t3wk=:x4 where sopno=:x5 and ordline=:x6"},
};
#undef FTY_WHERE
// Being consteval, the lookup is done while compiling, so the name has to be a constant; one put
// together at run time does not compile. The reference points into texts and stays valid for the
// whole run.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace ftyload_sql
