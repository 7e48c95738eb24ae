#pragma once
// SQL texts of the QN side forms: PII control, kick-off view, start lock,
// current factory start date and the colour and style images.
#include "platform/data/sqltext.h"

namespace qnside_sql {
inline constexpr SqlText texts[] = {
    // QN PII control: the board's rows narrowed by the criteria (%1).
    {"piiRows", "select * from tblshedule where yzh=0 and ((flag3 is null) or (flag3 not in ('x','x1')))%1", SqlText::Db::Scheduling,
     " and tplant=:x1"},
    {"approvers", "select distinct user1,user2,user3 from tbl_qncfmd where tplant=:x1"},
    {"confirmRow", "select * from tbl_qn_confirm where pline=:x1 and seq=:x2"},
    {"confirm",
     "insert into tbl_qn_confirm(pline,seq,qntype,cfm1,cfmdt1,cfm2,cfmdt2,cfm3,cfmdt3) "
     "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9)"},

    // Kick-off view: the QNs waiting for their work order, and marking them printed (%1 the criteria).
    {"waitingSheet",
     "select * from tblshedule where khzl1=1 and prtwo=0 and tshop not in ('PPW','SC1')%1 "
     "order by tplant,tshop,pline,seq", SqlText::Db::Scheduling, " and j_no=:x1"},
    {"markPrinted", "update tblshedule set prtwo=1 where khzl1=1 and prtwo=0 and tshop not in ('PPW','SC1')%1",
     SqlText::Db::Scheduling, " and j_no=:x1"},

    // Start lock.
    {"lockStart", "execute procedure sp_merovan_lockcfksrq(:x1,:x2,:x3,:x4)"},

    // Current factory start date of an RWO colour.
    {"startRows", "select * from tbl_rwofdt where j_no=:x1 and j2_job=:x2 and rwo=:x3 and acol=:x4 order by seq"},
    {"startMaxSeq", "select max(seq) as seq1 from tbl_rwofdt"},
    {"startRow", "select seq from tbl_rwofdt where seq=:x1"},
    {"startInsert",
     "insert into tbl_rwofdt(cplan,rson,seq,j_no,j2_job,rwo,updt,fdt,acol) values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9)"},
    {"startUpdate", "update tbl_rwofdt set cplan=:x1,rson=:x2 where seq=:x3"},
    {"startMaterial",
     "update tbl_rwofdt set sby=:x1,cfddt=:x2,knote=:x3 where j_no=:x4 and j2_job=:x5 and acol=:x6 and rwo=:x7"},
    {"currentStart", "select * from sp_rtvcplan_1(:x1,:x2,:x3,:x4)"},

    // Colour and style images.
    {"colourChart", "select * from tbl_colchart where acol=:x1"},
    {"styleChartRow", "select * from tbl_stylechart where cstyle=:x1"},
    // Sent as text through the service: values quoted by QuotedStr / SqlDate.
    {"colourPath", "update tbl_colchart set chartp=%1 where acol=%2", SqlText::Db::Scheduling, "'c:/a.jpg'|'01'"},
    {"styleStatus", "update tbl_stylechart set pb_jhdt=%1, pb_sjdt=%2, pb_wc=%3 where cstyle=%4", SqlText::Db::Scheduling,
     "null|'2027-01-02'|0|'S1'"},
    {"styleFront", "update tbl_stylechart set chartp=:x1 where cstyle=:x2"},
    {"styleBack", "update tbl_stylechart set chart1p=:x1 where cstyle=:x2"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace qnside_sql
