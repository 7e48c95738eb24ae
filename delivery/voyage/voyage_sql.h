/*
 * Gives the manifest form its SQL by name, looked up at compile time through sql. Callers hand
 * over a value list whose first entry fills :x1, the second :x2 and so on, so the numbering in a
 * text is a contract with its callers. Entries marked Maker belong to the other database and are
 * run through a data set with its own provider and translator.
 */
#pragma once
// SQL texts of the manifest form: header, RWO lines, size lines, the
// manifest procedures, versions, completion and the RWO export.
#include "platform/data/sqltext.h"

namespace voyage_sql {
// Placeholders need not appear in numeric order: line takes the manifest number as :x3 and
// headings as :x6, though both filter on it second. saveSize uses :x1 three times and treats a
// null shpd as 0. A quantity of 100 with 90 shipped gives diff -10 and osqty 10; with 120 shipped,
// diff is 20 and osqty is held at 0. The distinct in exportRwo folds lines that agree in all eight
// columns.
inline constexpr SqlText texts[] = {
    {"header", "select * from tbl_kesto_voyage_m where seq=:x1 and seq1=:x2"},
    {"lines", "select * from tbl_kesto_voyage_rwo where seq=:x1 and seq1=:x2 order by seq,seq1,dseq"},
    {"noticeLines", "select * from tbl_kesto_rwo where seq=:x1 order by seq,dseq"},
    {"maxManifest", "select max(seq1) as seq2 from tbl_kesto_voyage_m where seq=:x1"},
    {"lineThere", "select dseq from tbl_kesto_voyage_rwo where seq=:x1 and seq1=:x2 and dseq=:x3"},
    {"line", "select * from tbl_kesto_voyage_rwo where seq=:x1 and seq1=:x3 and dseq=:x2"},
    {"sizes", "select * from tbl_kesto_voyage_d where seq=:x1 and seq1=:x2 and j_no=:x3 and j2_job=:x4 and rwo=:x5 "
              "and acol=:x6 order by did"},
    {"headings", "select * from tbl_kesto_voyage_h where seq=:x1 and seq1=:x6 and j_no=:x2 and j2_job=:x3 and rwo=:x4 "
                 "and acol=:x5"},
    {"saveSize", "update tbl_kesto_voyage_d set sqty=:x1,diff=coalesce(shpd,0)-:x1,"
                 "osqty=maxvalue(0,:x1-coalesce(shpd,0)) where seq=:x2 and j_no=:x3 and j2_job=:x4 and ordline=:x5 "
                 "and rwo=:x6 and acol=:x7 and did=:x8 and seq1=:x9"},
    {"firstVoyage", "execute procedure sp_kesto_newvoyage(:x1,0)"},
    {"newVoyage", "execute procedure sp_kesto_newvoyage(:x1,:x2)"},
    {"addLine", "execute procedure sp_kesto_voyage_addrwo(:x1,:x2,:x3)"},
    {"removeLine", "execute procedure sp_kesto_voyage_delrwo(:x1,:x2,:x3)"},
    {"refreshLine", "execute procedure sp_kesto_voyage_referesh(:x1,:x2,:x3)"},
    {"version", "select ver from tbl_kesto_voyage_m where seq=:x1 and seq1=:x2"},
    {"newVersion", "execute procedure sp_kesto_updversion_01(:x1,:x2,:x3,:x4)"},
    {"saveVersion", "execute procedure sp_kesto_updversion(:x1,:x2,:x3)"},
    {"updPack", "execute procedure sp_kesto_updpack(:x1,:x2)"},
    {"anyLine", "select j2_job from tbl_kesto_voyage_rwo where seq=:x1 and seq1=:x2"},
    {"removeBlank", "execute procedure sp_kesto_dltmorevoyage_seq(:x1,:x2)"},
    {"confirm", "update tbl_kesto_voyage_m set cfm=1 where seq=:x1 and seq1=:x2"},
    // completion of a project (the group's list)
    {"completed", "select prjno from quoringdb..tbl_cmpproj_list where prjno=:x1", SqlText::Db::Maker},
    {"maxCompleted", "select max(seq) as x1 from quoringdb..tbl_cmpproj_list", SqlText::Db::Maker},
    {"customerGroup", "select grp from cust_exfty where pgrp=:x1"},
    {"complete", "insert into quoringdb..tbl_cmpproj_list(seq,cmpdt,cmpwk,div,prjno,fty,kesto,usr) "
                 "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8)", SqlText::Db::Maker},
    // Quoted aliases keep the captions' case.
    {"exportRwo", "select distinct b.voyn as \"Manifest\",a.j_no as \"Project\",a.j2_job as \"WO\",a.rwo as \"RWO\","
                  "a.cstyle as \"Cust_Style\",a.acol as \"Clr_Code\",a.qty as \"RWO_Qty\",a.sqty as \"KESTO_Qty\" "
                  "from tbl_kesto_voyage_rwo a,tbl_kesto_voyage_m b where a.seq=b.seq and a.seq1=b.seq1 and a.seq=:x1"},
};
// Being consteval, it accepts only names known at compile time, so a name held in a run-time
// variable does not compile.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace voyage_sql
