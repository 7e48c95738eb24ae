/*
 * Holds the SQL of the notice form's tools under short names, so that kestotools.cpp asks for a
 * text by name and supplies only the values for :x1 onwards.
 */
#pragma once
// SQL texts of the notice form's tools.
#include "platform/data/sqltext.h"

namespace kestotools_sql {
// The weight texts meet on style and psiz, the size and cup joined without trailing blanks: "34  "
// with "B " gives "34B". Both weight updates leave rows with a seq below 85928 alone.
inline constexpr SqlText texts[] = {
    {"rwoQtyAll", "execute procedure sp_kesto_updrwosqty(-1)"},
    {"voyageQtyAll", "execute procedure sp_kesto_voyage_updrwosqty(-1)"},
    {"recalcAll", "execute procedure sp_kesto_voyage_recalc(-1)"},
    {"rename", "execute procedure sp_kesto_changekestonumber(:x1,:x2,:x3)"},
    {"refreshLines", "execute procedure sp_kesto_updrwo(:x1)"},
    {"custPo", "execute procedure sp_kesto_updcustpo"},
    {"actualDate", "update tbl_kesto_voyage_m set actdt=exfty where status='6' and actdt is null and exfty is not null"},
    {"actualTime", "update tbl_kesto_voyage_m set acttm=extm where status='6' and acttm is null and extm is not null"},
    {"rwoExport",
     "select distinct j_no as Project,j2_job as WO,rwo as RWO,cstyle as Cust_Style,acol as Clr_Code,qty as RWO_Qty,"
     "sqty as KESTO_Qty from tbl_kesto_rwo where seq=:x1"},
    {"weights",
     "select distinct styleno,rtrim(custsize)+rtrim(isnull(custcup,'')) as psiz,weight as nnw from "
     "[quorin.mr]..stylesizeweight where weight>0", SqlText::Db::Maker},
    {"weightNotice", "update tbl_kesto_d set nnw=:x1 where seq>=85928 and cstyle=:x2 and psiz=:x3"},
    {"weightManifest", "update tbl_kesto_voyage_d set nnw=:x1 where seq>=85928 and cstyle=:x2 and psiz=:x3"},
    {"transit", "execute procedure sp_rtrs1(:x1,:x2,:x3,:x4)"},
    {"transitRows", "select * from tbl_rtrs1 where tplant=:x1 and j_no=:x2 and j2_job=:x3 and rwo=:x4"},
};
// The name is resolved while compiling. The reference points into texts, which lasts as long as
// the program, so updateWeights may keep addresses of the results.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace kestotools_sql
