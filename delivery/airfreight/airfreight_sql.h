/*
 * Keeps a compile-time table that pairs short names with SQL statements, and a lookup that picks
 * one by name. Code asks for a statement, as the print layouts do with sql("closing"), and hands
 * it to a dataset together with the values for :x1, :x2 and so on, in that order. Nothing is
 * executed here and the table never changes, so there is no order of calls to keep. Some results
 * are read by column position, so the select lists of closing, signatures and reasonChinese are a
 * contract with the printing code.
 */
#pragma once
// SQL texts of the air-freight request and its companions: the request row,
// its number, approvals, mail routes, the project lines, reasons, the debit
// notes' packing lines, the suppliers and the report datasets.
#include "platform/data/sqltext.h"

namespace airfreight_sql {
// Renumbering a parameter means changing its callers: in saveDetail :x1 to :x5 are the new values
// and :x6 to :x11 the key of the row, while updateReason takes its key last, as :x4. The three
// sign statements write only where the column is still null or empty, so a second signing changes
// no row and the first signer stays. The debit texts come in pairs: the plain name asks for box>0,
// the same name ending in 1 drops that condition, so a packing line with box 0 is found only by
// the second.
inline constexpr SqlText texts[] = {
    // request form
    {"request", "select * from tbl_kesto_shmchgreason where seq=:x1 and seq1=:x2"},
    {"requestCount", "select count(*) as s2 from tbl_kesto_shmchgreason"},
    {"afrnoTaken", "select count(*) from tbl_kesto_shmchgreason where afrno=:x1"},
    {"genDetail", "execute procedure sp_kesto_genairdtl(:x1,:x2,:x3)"},
    {"plant", "select tplant from tbl_kesto_m where seq=:x1"},
    {"plantDivision", "select distinct a.tplant,b.grp from tbl_kesto_m a,cust_exfty b where a.customer=b.pgrp and a.seq=:x1"},
    {"signatures", "select oa_signed,fty_signed,hk_signed from tbl_kesto_shmchgreason where seq=:x1 and seq1=:x2"},
    {"signOa", "update tbl_kesto_shmchgreason set oa_signed=:x1 where seq=:x2 and seq1=:x3 and coalesce(oa_signed,'')=''"},
    {"signFty", "update tbl_kesto_shmchgreason set fty_signed=:x1 where seq=:x2 and seq1=:x3 and coalesce(fty_signed,'')=''"},
    {"signHk", "update tbl_kesto_shmchgreason set hk_signed=:x1 where seq=:x2 and seq1=:x3 and coalesce(hk_signed,'')=''"},
    // mails
    {"division", "select distinct a.grp from cust_exfty a,tbl_kesto_m b where a.pgrp=b.customer and b.seq=:x1"},
    {"routeRequest", "select toaddress,ccaddress from tbl_airrequest_email where fty=:x1 and stg=1 and usr=:x2 "},
    {"routeOa", "select toaddress,ccaddress from tbl_airrequest_email where fty=:x1 and stg=1 and usr=:x2"},
    {"routeFty", "select toaddress,ccaddress from tbl_airrequest_email where fty=:x1 and stg=2 and usr=:x2 and grp=:x3"},
    {"routeHk", "select toaddress,ccaddress from tbl_airrequest_email where fty=:x1 and stg=3 and usr=:x2 and grp=:x3"},
    // project detail
    {"detail", "select * from tbl_kesto_airdtl where seq=:x1 and seq1=:x2"},
    {"saveDetail", "update tbl_kesto_airdtl set ocharge=:x1,bcharge=:x2,rcharge=:x3,vwght1=:x4,vndr=:x5 "
                   "where seq=:x6 and seq1=:x7 and cstyle=:x8 and j_no=:x9 and j2_job=:x10 and acol=:x11"},
    // report selection and printouts
    {"detailCount", "select count(*) as cnt from tbl_kesto_airdtl where seq=:x1 and seq1=:x2"},
    {"reportShipment", "select distinct a.shpm,a.dest,a.lport,a.vess,a.ondt,b.* from tbl_kesto_pack a,tbl_kesto_shmchgreason b "
                       "where a.seq=b.seq and a.seq1=b.seq1 and a.seq=:x1 and a.seq1=:x2 order by b.seq,b.seq1"},
    {"reportLines", "select * from tbl_kesto_airdtl a,tbl_kesto_shmchgreason b where a.seq=b.seq and a.seq1=b.seq1 "
                    "and a.seq=:x1 and a.seq1=:x2 order by a.seq,a.seq1,a.cstyle,a.j_no"},
    {"closing", "select distinct indt,intm from tbl_kesto_pack where seq=:x1 and seq1=:x2"},
    {"reasonChinese", "select rdesc from tbl_kesto_shmchg_reason where rcode=:x1"},
    // reasons
    {"reasons", "select * from tbl_kesto_shmchg_reason"},
    {"maxReason", "select max(reasontype) as q1 from tbl_kesto_shmchg_reason"},
    {"reasonThere", "select reasontype from tbl_kesto_shmchg_reason where reasontype=:x1"},
    {"insertReason", "insert into tbl_kesto_shmchg_reason(rcode,rdesc,reasontype,rdesc1) values(:x1,:x2,:x3,:x4)"},
    {"updateReason", "update tbl_kesto_shmchg_reason set rcode=:x1,rdesc=:x2,rdesc1=:x3 where reasontype=:x4"},
    // debit notes
    {"suppliers", "select * from tbl_erpvndr"},
    {"debitPos", "select distinct custpo from tbl_kesto_pack where seq=:x1 and seq1=:x2 and custpo>'' and box>0"},
    {"debitPos1", "select distinct custpo from tbl_kesto_pack where seq=:x1 and seq1=:x2 and custpo>''"},
    {"debitProjects", "select distinct j_no from tbl_kesto_pack where seq=:x1 and seq1=:x2 and box>0"},
    {"debitProjects1", "select distinct j_no from tbl_kesto_pack where seq=:x1 and seq1=:x2"},
    {"debitStyles", "select distinct cstyle from tbl_kesto_pack where seq=:x1 and seq1=:x2 and cstyle>'' and box>0"},
    {"debitStyles1", "select distinct cstyle from tbl_kesto_pack where seq=:x1 and seq1=:x2 and cstyle>''"},
    {"debitFlight", "select distinct vess from tbl_kesto_pack where seq=:x1 and seq1=:x2 and cstyle>'' and box>0"},
    {"debitFlight1", "select distinct vess from tbl_kesto_pack where seq=:x1 and seq1=:x2 and cstyle>''"},
    {"debitSums", "select sum(t4qty) as q1,sum(box) as q2 from tbl_kesto_pack where seq=:x1 and seq1=:x2 and cstyle>'' "
                  "and box>0"},
    {"debitSums1", "select sum(t4qty) as q1,sum(box) as q2 from tbl_kesto_pack where seq=:x1 and seq1=:x2 and cstyle>''"},
};
// Being consteval, the lookup runs during compilation and needs a name that is a constant
// expression; a name put together at run time does not compile. The result refers to static
// storage, so a caller may keep the reference.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace airfreight_sql
