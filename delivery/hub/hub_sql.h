/*
 * Names the statements that the hub window and its print functions run. They mostly work in pairs:
 * a procedure fills a work table and a select reads it back, as voyageTmp does for voyageTmpRows,
 * so the procedure has to run first and both need the same key. That key is the run stamp in tm,
 * the notice number in seq, or both together with the manifest number seq1. A select on seq alone
 * returns whatever the table holds for the notice, whichever run wrote it.
 */
#pragma once
// SQL texts of the notice report hub and its reports.
#include "platform/data/sqltext.h"

namespace hub_sql {
// Marks entries for the scheduling database. The inspection booking procedures and their selects
// both carry it, so that the rows are read where the procedure ran; entries without it use the
// default of SqlText.
constexpr auto S = SqlText::Db::Scheduling;
// Values are passed by position, and the order differs between procedures: wsummary takes stamp
// then notice, logInfo notice then stamp, transitFlow notice, manifest, stamp. Check the caller
// before changing one. Two selects do not number from x1: manifestMemo starts at x2 and woRows at
// x0, and their callers allow for it. In dispatchRows the coalesce keeps rows whose shpm is null,
// since comparing null with 'SWING' would drop them; iblardRows keeps null beside 'AIR' by an
// explicit test.
inline constexpr SqlText texts[] = {
    {"manifests", "select distinct seq1 from tbl_kesto_voyage_m where seq=:x1 order by seq1"},
    {"manifestMemo", "select memo1 from tbl_kesto_voyage_m where seq=:x2 and seq1=:x3"},
    {"cstyle", "execute procedure sp_updkesto_cstyle(:x1)"},
    // plan and WIP
    {"summaryTmp", "execute procedure sp_kesto_summary_tmp(:x1,:x2)"},
    {"wsummary", "execute procedure sp_kesto_wsummary(:x1,:x2)"},
    {"generateTmp", "execute procedure sp_kesto_generate_tmp(:x1)"},
    {"rsummary", "execute procedure sp_kesto_rsummary(:x1,:x2)"},
    {"woSums", "select * from tbl_kesto_r_tmp_sum where seq=:x1 and tm=:x2 order by j_no,j2_job,acol"},
    {"woRows", "select * from tbl_kesto_r_tmp where tm=:x0 and seq=:x1 order by j_no,ordline,j2_job,acol,did"},
    {"rwoSums", "select * from tbl_kesto_d_tmp where seq=:x1 and tm=:x2 order by j_no,j2_job,rwo,acol"},
    {"rwoRows", "select * from tbl_kesto_d where seq=:x1 order by j_no,ordline,j2_job,rwo,acol,did"},
    // manifest reports
    {"voyageTmp", "execute procedure sp_kesto_updvoyagetmp_sing(:x1,:x2,:x3)"},
    {"voyageTmpRows",
     "select tm,seq,seq1,tplant,kesto,voyn,j_no,j2_job,cstyle,rwo,acol,custpo,bdc,exfty,extm,sum(qty) as qty,"
     "sum(sqty) as sqty,sum(pqty) as pqty,sum(t1qty) as t1qty,sum(sqtysl+sqtygg) as sqtysl,sum(sqtysc) as sqtysc,"
     "sum(tsqty) as tsqty,sum(t2qtysl) as t2qtysl,sum(t2qtygg) as t2qtygg,sum(t2qtysc) as t2qtysc,"
     "sum(tt2qty) as tt2qty,sum(t3qty) as t3qty,sum(aqqty) as aqqty,sum(t4qty) as t4qty,sum(shpqty) as shpqty,"
     "sum(spqty) as spqty,sum(lstqty) as lstqty,sum(writeoff) as writeoff,sum(bal) as bal,sum(diff) as diff "
     "from tbl_kesto_voyage_tmp where tm=:x1 group by tm,seq,seq1,tplant,kesto,voyn,j_no,j2_job,cstyle,rwo,acol,"
     "custpo,bdc,exfty,extm order by seq,seq1,j_no,j2_job,rwo"},
    {"updVoyage", "execute procedure sp_kesto_updvoyage(:x1)"},
    {"rsummary2", "execute procedure sp_kesto_rsummary_2(:x1,:x2,:x3)"},
    {"updPack", "execute procedure sp_kesto_updpack(:x1,:x2)"},
    {"actedSums", "select * from tbl_kesto_d_tmp where seq=:x1 and tm=:x2 and seq1=:x3 order by seq1,j_no,j2_job,rwo,acol"},
    {"actedPack", "select * from tbl_kesto_pack where seq=:x1 and seq1=:x2 order by seq1,j_no,j2_job,rwo,acol"},
    {"actedRows",
     "select * from tbl_kesto_voyage_d where seq=:x1 and seq1=:x2 order by seq1,j_no,ordline,j2_job,rwo,acol,did"},
    {"transitFlow", "execute procedure SP_KESTO_TRANSITFLOWDETAILS(:x1,:x2,:x3)"},
    {"transitSums",
     "select tm,seq,seq1,j_no,j2_job,rwo,custpo,cstyle,acol,cname,cwo,cls,dest,box,wght,cbm,v_wght,sum(qty) as qty,"
     "sum(sqty) as sqty,sum(sqty_diff) as sqty_diff,sum(pk_p) as pk_p,sum(pk_p_d1) as pk_p_d1,sum(t1_p) as t1_p,"
     "sum(t1_p_d1) as t1_p_d1,sum(t2_p) as t2_p,sum(t2_p_d1) as t2_p_d1,sum(t3_p) as t3_p,sum(t3_p_d1) as t3_p_d1,"
     "sum(t4_p) as t4_p,sum(t4_p_d1) as t4_p_d1,sum(shpqty) as shpqty,sum(ssqty) as ssqty,sum(toshpqty) as toshpqty,"
     "sum(cs_defect) as cs_defect,sum(t4d2) as t4d2,sum(cs_lst) as cs_lst,sum(bqty) as bqty,sum(phold) as phold,"
     "sum(chold) as chold,sum(cswing) as cswing,sum(ntoshp) as ntoshp,sum(aq_p) as aq_p,sum(aq_p_d1) as aq_p_d1 "
     "from tbl_kesto_newtransitflow where tm=:x1 group by tm,seq,seq1,j_no,j2_job,rwo,custpo,cstyle,acol,cname,cwo,"
     "cls,dest,box,wght,cbm,v_wght order by j_no,j2_job,cwo,acol,rwo"},
    {"transitQns", "select * from tbl_kesto_newtransitflow_qn where tm=:x1 order by j2_job,acol,tqn"},
    {"transitRows", "select * from tbl_kesto_newtransitflow where tm=:x1 order by j_no,j2_job,cwo,acol,rwo,did"},
    // bookings, dispatch plan, exports
    {"packTotals", "execute procedure sp_kesto_updpack_ttl(:x1)"},
    {"vendorRows",
     "select distinct seq,seq1,custpo,cstyle,dest,sum(sqty) as qty,sum(box) as box,sum(wght) as wght,sum(cbm) as cbm "
     "from tbl_kesto_pack where seq=:x1 group by seq,seq1,custpo,cstyle,dest order by seq,seq1"},
    {"wksum1", "execute procedure sp_kesto_wksum_1(:x1,:x2)"},
    {"manifestDates", "select min(exfty) as d1,max(exfty) as d2 from tbl_kesto_voyage_m where seq=:x1"},
    {"shpChart", "execute procedure sp_kesto_genshpchart(:x1,:x2)"},
    {"projects", "select distinct j_no from tbl_kesto_rwo where seq=:x1"},
    {"exTable", "execute procedure sp_kesto_genextable(:x1)"},
    {"ibtama", "execute procedure sp_kesto_ibtama(:x1)", S},
    {"ibetam", "execute procedure sp_kesto_ibetam(:x1)", S},
    {"iblard", "execute procedure sp_kesto_iblard(:x1)", S},
    {"ibcmyr", "execute procedure sp_kesto_ibcmyr(:x1)", S},
    {"ibwarn", "execute procedure sp_kesto_ibwarn(:x1)", S},
    {"ibtamaRows", "select * from tbl_kesto_ibtama where seq=:x1", S},
    {"ibetamRows", "select * from tbl_kesto_ibetam where seq=:x1", S},
    {"iblardRows", "select * from tbl_kesto_iblard where seq=:x1 and ((shpm='AIR') or (shpm is null))", S},
    {"ibcmyrRows", "select * from tbl_kesto_ibcmyr where seq=:x1", S},
    {"ibwarnRows", "select * from tbl_kesto_ibwarn where seq=:x1", S},
    {"dispatchRows", "select * from tbl_kesto_wksum where seq=:x1 and tm=:x2 and coalesce(upper(shpm),'')<>'SWING' "
                     "order by memo1,seq1"},
    {"dispatchLines",
     "select distinct seq,memo1,seq1,j_no,j2_job,cstyle,acol,poqty,sum(sqty) as sqty,sum(qty) as qty,custpo,cname,"
     "shpqty,sum(box) as box,sum(wght) as wght,sum(cbm) as cbm,dest from tbl_kesto_pack where seq=:x1 group by seq,"
     "memo1,seq1,j_no,j2_job,cstyle,acol,poqty,custpo,cname,shpqty,dest order by memo1,seq1,j_no,j2_job,acol"},
    {"packLines", "select * from tbl_kesto_pack where seq=:x1 order by seq1,j_no,j2_job,rwo,acol"},
    // logistic information
    {"logInfo", "execute procedure sp_kesto_genloginfo(:x1,:x2)"},
    {"logInfoRows", "select * from tbl_kesto_log_info where tm=:x1 order by seq1,j_no,custpo"},
};
// Evaluated at compile time, so the name must be a constant and cannot be built at run time. The
// result refers to an entry of the static table, which is why printInspectionBooking can keep
// pointers to entries in its own static table.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace hub_sql
