#pragma once
// SQL texts of the head-count satellites: recruit / resign, the plus on-duty
// WF rows, and the ending-operation efficiency with its RFID import.
#include "platform/data/sqltext.h"

namespace satellites_sql {
inline constexpr SqlText texts[] = {
    // Tfrmnewcap_recruit
    {"recruitRows", "select * from tbl_cap_wf_recruit where tplant=:x1 and typ=:x2"},
    {"recruitNext", "select max(seq) as q from tbl_cap_wf_recruit"},
    // Tfrmnewcap_extractwf
    {"plusNext", "select max(seq) as q from tbl_cap_wf_detail"},
    {"plusDelete", "delete from tbl_cap_wf_detail where tplant=:x1 and dt=:x2 and seq=:x3"},
    // the RFID import of the ending-operation workstations (factory SL)
    {"spwfTotalled", "select dt from tbl_cap_spwf1 where tplant='SL' and dt=:x1"},
    {"spwfClear", "delete from tbl_cap_spwf01 where tplant='SL' and dt=:x1"},
    {"rfid", "exec quorindb..sp_access_rfid_data :x1", SqlText::Db::Maker},
    {"spwfInsert",
     "insert into tbl_cap_spwf01(tplant,grp,wfid,wfname,dt,j2_job,style,rwo,acol,fccs,qty,opt,optname,tmu,tsah) "
     "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13,:x14,:x15)"},
    // rows of spwfInsert sent together, run on the client library as it stands:
    // %1 the rows' parameters, %2 their inserts
    {"spwfInsertRows", "execute block (%1) as begin %2 end", SqlText::Db::Scheduling,
     "r0x1 type of column tbl_cap_spwf01.tplant = ?|insert into tbl_cap_spwf01(tplant) values(null);"},
    {"spwfTotal", "execute procedure SP_CAP_SPWF(:x1)"},
    // Tfrmnewcap_spwf_detail
    {"spwfOperations",
     "select * from tbl_cap_spwf01 where dt=:x1 and wfid=:x2 and j2_job=:x3 and rwo=:x4 and acol=:x5 and fccs=:x6"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace satellites_sql
