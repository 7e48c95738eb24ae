#pragma once
// SQL texts of the CWO detail family. The list statements bind x1 plant,
// x2 customer code, x3 product class and x5..x8 the month's first and last
// day in pairs (capacity/style/cwo_sql.h); %1 is the style condition (empty
// here). The summaries group by %2, the date of the chosen order.
#include "capacity/style/cwo_sql.h"
#include "platform/data/sqltext.h"

#define CWO_SUMMARY "select distinct %2 as ddt,sum(qty) as qty,count(distinct cstyle) as cstyle," \
                    "count(distinct j2_job) as wo,count(distinct acol) as acol,count(*) as cnt " CWO_WHERE
#define CWO_EXPORT "select j_no as \"Project #\",flag6 as \"Prod Code\",cstyle as \"Cust Style\",j2_job as \"WO #\"," \
                   "rwo as \"RWO #\",acol as \"Clr Code\",qty as \"qty\",fwdt as \"FW Start Date\"," \
                   "bt3dt as \"T3 Date (Std Ahead)\",at3dt as \"aT3 Date\",diff as \"T3 Window (Std Ahead)\"," \
                   "exdt as \"Ex-fty Date\",ddt as \"Del Date\",shpm as \"Transit Mode\" " CWO_WHERE
#define CWO_ORDER(d) " order by " d ",j_no,j2_job,acol,rwo"
#define CWO_BY_DATE " group by %2 order by ddt"

namespace cwodetail_sql {
inline constexpr SqlText texts[] = {
    // Tfrmnewcap_rwodetail: the print's summary by date and CWO count, per kind
    {"summary1", CWO_SUMMARY CWO_K1 CWO_BY_DATE, SqlText::Db::Scheduling, "|ddt"},
    {"summary2", CWO_SUMMARY CWO_K2 CWO_BY_DATE, SqlText::Db::Scheduling, "|bt3dt"},
    {"summary2fw", CWO_SUMMARY CWO_K2FW CWO_BY_DATE, SqlText::Db::Scheduling, "|fwdt"},
    {"summary3", CWO_SUMMARY CWO_K3 CWO_BY_DATE, SqlText::Db::Scheduling, "|at3dt"},
    {"summary4", CWO_SUMMARY CWO_K4 CWO_BY_DATE, SqlText::Db::Scheduling, "|ddt"},
    {"summary5", CWO_SUMMARY CWO_K5 CWO_BY_DATE, SqlText::Db::Scheduling, "|fwdt"},
    {"count1", "select count(*) as cnt " CWO_WHERE CWO_K1, SqlText::Db::Scheduling, " "},
    {"count2", "select count(*) as cnt " CWO_WHERE CWO_K2, SqlText::Db::Scheduling, " "},
    {"count2fw", "select count(*) as cnt " CWO_WHERE CWO_K2FW, SqlText::Db::Scheduling, " "},
    {"count3", "select count(*) as cnt " CWO_WHERE CWO_K3, SqlText::Db::Scheduling, " "},
    {"count4", "select count(*) as cnt " CWO_WHERE CWO_K4, SqlText::Db::Scheduling, " "},
    {"count5", "select count(*) as cnt " CWO_WHERE CWO_K5, SqlText::Db::Scheduling, " "},
    // Tfrmnewcap_rwodetail1: the customers (%1: the plant's condition) and the aT3 sheet
    {"customers", "select distinct pgrp as cust from cust_exfty where act=1%1", SqlText::Db::Scheduling,
     " and tplant=:x1"},
    {"at3Sheet", "select cust,flag60,wk1,wk2,wk3,wk4,wk5,wk1+wk2+wk3+wk4+wk5 as wk,wkn "
                 "from sp_cap_splitat3_customer_bku(:x1,:x2,:x3)"},
    // TfrmCAP_SAHEnquery and Tfrmcap_wowithoutsah
    {"sahStyles", "select tplant,cust,cstyle,flag6,sah,tw01,tsah01,tw02,tsah02,tw03,tsah03,tw04,tsah04,tw05,tsah05,"
                  "tw06,tsah06,tw07,tsah07,tw08,tsah08,tw09,tsah09,tw10,tsah10,tw11,tsah11,tw12,tsah12 "
                  "from tbl_cap_oa_style_new where yr=:x1 and oldnew='Flow' order by tplant,cust,cstyle"},
    {"woWithoutSah", "select distinct tplant,j_no,j2_job,cstyle,artno,at3dt,sah,sum(qty) as qty1 from tbl_cap_erprwo "
                     "where at3dt>='2022-01-01' and sah=0 group by tplant,j_no,j2_job,cstyle,artno,at3dt,sah"},
    // the export's lines, per kind
    {"export1", CWO_EXPORT CWO_K1 CWO_ORDER("ddt"), SqlText::Db::Scheduling, " "},
    {"export2", CWO_EXPORT CWO_K2 CWO_ORDER("bt3dt"), SqlText::Db::Scheduling, " "},
    {"export3", CWO_EXPORT CWO_K3 CWO_ORDER("at3dt"), SqlText::Db::Scheduling, " "},
    {"export4", CWO_EXPORT CWO_K4 CWO_ORDER("ddt"), SqlText::Db::Scheduling, " "},
    {"export5", CWO_EXPORT CWO_K5 CWO_ORDER("ddt"), SqlText::Db::Scheduling, " "},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace cwodetail_sql

#undef CWO_SUMMARY
#undef CWO_EXPORT
#undef CWO_ORDER
#undef CWO_BY_DATE
