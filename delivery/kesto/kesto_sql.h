/*
 * Pairs short names with SQL texts and resolves a name to its text while compiling, so callers
 * hold a name and the wording stays in one table. Values reach a text in two ways: :x1, :x2 and so
 * on are bound parameters, while %1, %2 are replaced in the text itself before it is sent. Entries
 * marked Maker are meant for the maker's database. RefreshNetWeights shows the two databases
 * working together: weightKeys lists the notice's styles and sizes, weight reads the maker's
 * figure for each, and setWeight and setVoyageWeight write it back.
 */
#pragma once
// SQL texts of the delivery-notice form: header, RWO lines, size lines, status
// commands and the WO summary.
#include "platform/data/sqltext.h"

namespace kesto_sql {
// Status writes compare the old status with "is not distinct from", so a null status matches null,
// and a notice whose status has changed meanwhile matches no row. In voyagesWeek the opposite test
// skips voyages already on that week but includes null ones. The two max queries split the numbers
// at 160000: 159999 counts for maxSeqOther, 160000 for maxSeqKb, and an empty range gives null.
// The weight query joins trimmed size and cup, so '34 ' with 'B' matches '34B', and a null cup
// leaves '34'. Its max() returns one row even without a match, hence the null test in
// RefreshNetWeights.
inline constexpr SqlText texts[] = {
    // header
    {"findNotice", "select seq from tbl_kesto_m where kesto=:x1 and tplant=:x2"},
    {"maxSeqKb", "select max(seq) as q1 from tbl_kesto_m where seq>=160000"},
    {"maxSeqOther", "select max(seq) as q1 from tbl_kesto_m where seq<160000"},
    {"newNotice", "insert into tbl_kesto_m(seq,kesto,tplant,status,wk) values(:x1,:x2,:x3,:x4,:x5)"},
    {"header", "select * from tbl_kesto_m where seq=:x1"},
    {"saveHeader", "update tbl_kesto_m set exfty=:x1,tplant=:x2,ds_marks=:x3,actdt=:x4,acttm=:x5,"
                   "marks=:x6,marks1=:x7,wk=:x9 where seq=:x8"},
    {"voyagesWeek", "update tbl_kesto_voyage_m set wk=:x1 where seq=:x2 and wk is distinct from :x1"},
    {"updStatus", "execute procedure sp_kesto_updstatus_1(:x1)"},
    {"version", "select max(ver) as ver1 from tbl_kesto_voyage_m where seq=:x1"},
    {"outstanding", "execute procedure sp_kesto_outstanding(:x1,:x2,:x3)"},
    {"outstandingRows", "select * from tbl_kesto_outstanding where tm=:x1 %1 order by j_no,j2_job,acol,rwo",
     SqlText::Db::Scheduling, "and j_no like 'CRTE%'"},
    {"deleteVoyages", "execute procedure sp_kesto_deletevoyage(:x1,:x2)"},
    {"deleteRwo", "delete from tbl_kesto_rwo where seq=:x1"},
    {"deleteHeadings", "delete from tbl_kesto_h where seq=:x1"},
    {"deleteSizes", "delete from tbl_kesto_d where seq=:x1"},
    {"deleteWriteOff", "delete from tbl_kesto_writeoff where seq=:x1"},
    {"deleteNotice", "delete from tbl_kesto_m where seq=:x1"},
    // RWO lines
    {"lines", "select * from tbl_kesto_rwo where seq=:x1 order by seq,j_no,j2_job,rwo,dseq"},
    {"lineOf", "select dseq from tbl_kesto_rwo where j_no=:x1 and j2_job=:x2 and rwo=:x3 and acol=:x4 and seq=:x5"},
    {"maxLine", "select max(dseq) as q1 from tbl_kesto_rwo where seq=:x1"},
    {"addLine", "insert into tbl_kesto_rwo(seq,dseq,j_no,j2_job,rwo,acol,cstyle,adddt,addusr,fwdt,exdt,ddt,custpo) "
                "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13)"},
    {"removeLine", "execute procedure sp_kesto_removerwo(:x1,:x2)"},
    {"lineTotals", "execute procedure sp_kesto_updrwosqty(:x1)"},
    {"saveLine", "update tbl_kesto_rwo set bcn=:x1,castl1=:x2,custpo=:x3,cname=:x6 where seq=:x4 and dseq=:x5"},
    // size lines
    {"line", "select * from tbl_kesto_rwo where seq=:x1 and dseq=:x2"},
    {"generate", "execute procedure sp_kesto_generate(:x1,:x2)"},
    {"sizes", "select * from tbl_kesto_d where seq=:x1 and j_no=:x2 and j2_job=:x3 and rwo=:x4 and acol=:x5 order by did"},
    {"headings", "select * from tbl_kesto_h where seq=:x1 and j_no=:x2 and j2_job=:x3 and rwo=:x4 and acol=:x5"},
    {"otherNotices", "select ttl_shp from sp_kesto_ttlshpqty(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"saveSize", "update tbl_kesto_d set sqty=:x1 where seq=:x2 and j_no=:x3 and j2_job=:x4 and ordline=:x5 "
                 "and rwo=:x6 and acol=:x7 and did=:x8"},
    // status commands
    {"writeStatus", "update tbl_kesto_m set status=:x1 where seq=:x2 and status is not distinct from :x3"},
    {"writeActed", "update tbl_kesto_m set status=:x1,actdt=:x2,acttm=:x3 where seq=:x4 "
                   "and status is not distinct from :x5"},
    {"releaseTo0", "update tbl_kesto_m set status='0',stt='Kesto apply' where seq=:x1 "
                   "and status is not distinct from :x2"},
    {"releaseTo2", "update tbl_kesto_m set status='2',stt='Kesto manifest instruction',actdt=null,acttm=null "
                   "where seq=:x1 and status is not distinct from :x2"},
    {"releaseVoyagesTo2", "update tbl_kesto_voyage_m set status='2',stt='Kesto manifest instruction',actdt=null,"
                          "acttm=null where seq=:x1"},
    // net weights
    {"weightKeys", "select distinct j_no,cstyle,psiz from tbl_kesto_d where seq=:x1"},
    {"weight", "select max(weight) as weight from [quorin.mr]..stylesizeweight where styleno=:x1 and "
               "rtrim(custsize)+rtrim(isnull(custcup,''))=:x2",
     SqlText::Db::Maker},
    {"setWeight", "update tbl_kesto_d set nnw=%1 where seq=%2 and cstyle=%3 and psiz=%4", SqlText::Db::Scheduling,
     "1.5|1|'S1'|'M'"},
    {"setVoyageWeight", "update tbl_kesto_voyage_d set nnw=%1 where seq=%2 and cstyle=%3 and psiz=%4",
     SqlText::Db::Scheduling, "1.5|1|'S1'|'M'"},
    {"writeOffRows", "execute procedure sp_kesto_updspqty(:x1)"},
    // WO summary
    {"workOrders", "select distinct j_no,j2_job from tbl_kesto_rwo where seq=:x1 order by j_no,j2_job"},
    {"summary", "execute procedure sp_kesto_summary(:x1,:x2,:x3,:x4)"},
    {"summaryRows", "select * from tbl_kesto_r_tmp where tm=:x1 and seq=:x2 and j_no=:x3 and j2_job=:x4 order by acol,did"},
    {"summaryRwos", "select * from tbl_kesto_r_tmp1 where tm=:x1 and seq=:x2 and j_no=:x3 and j2_job=:x4"},
    // the destination countries (the maker's database)
    {"destinations", "select * from quorindb..tbl_kesto_dest", SqlText::Db::Maker},
};
// Being consteval, this needs a name that is a compile-time constant; one known only at run time
// cannot be looked up here. The result refers to an element of the table rather than a temporary,
// which lets RefreshNetWeights keep pointers to two entries while it loops.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace kesto_sql
