/*
 * Holds the SQL of the action log as a table of named texts, from which sql() picks one by name
 * during compilation. Values are bound to :x1 and :x2, and computed columns are mostly aliased x1
 * or x2 too, so callers can read a result without knowing its expression.
 */
#pragma once
// SQL texts of the capacity-planning action log and its reason codes (the
// maker database).
#include "platform/data/sqltext.h"

namespace actionlog_sql {
using Db = SqlText::Db;
// For a follow-up x2, "recipients" includes x2 itself while "earlier" stops before it; both run
// from the newest back. The max texts return one row holding null when nothing matches, so callers
// must expect a null and not an empty result.
inline constexpr SqlText texts[] = {
    {"items", "select * from quorindb..tbl_cp_mailhead where act_cmp=0 order by seq", Db::Maker},
    {"followUps", "select * from quorindb..tbl_cp_mailcont where seq=:x1 order by act_date,seq1", Db::Maker},
    {"maxItem", "select max(seq) as x1 from quorindb..tbl_cp_mailhead", Db::Maker},
    // The month's counter: the number after the hyphen (past 999 it grows a digit).
    {"maxLog", "select max(cast(substring(act_log,6,10) as int)) as x1 from quorindb..tbl_cp_mailhead where act_log like :x1",
     Db::Maker},
    {"deleteFollowUps", "delete from quorindb..tbl_cp_mailcont where seq=:x1", Db::Maker},
    {"maxFollowUp", "select max(seq1) as x1 from quorindb..tbl_cp_mailcont", Db::Maker},
    {"maxCount", "select max(act_cnt) as x1 from quorindb..tbl_cp_mailcont where seq=:x1", Db::Maker},
    {"firstFollowUp", "select act_date as x1,act_issue as x2 from quorindb..tbl_cp_mailcont where seq=:x1 and act_cnt=1",
     Db::Maker},
    {"recipients", "select act_tolist,act_cclist,seq1 from quorindb..tbl_cp_mailcont where seq=:x1 and seq1<=:x2 "
                   "and act_tolist>'' order by seq1 desc", Db::Maker},
    {"earlier", "select seq1,act_issue,act_date,act_cnt,act_marks from quorindb..tbl_cp_mailcont where seq=:x1 "
                "and seq1<:x2 order by seq1 desc", Db::Maker},
    {"reasons", "select * from quorindb..tbl_cp_mailreason", Db::Maker},
    {"maxReason", "select max(seq) as x1 from quorindb..tbl_cp_mailreason", Db::Maker},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace actionlog_sql
