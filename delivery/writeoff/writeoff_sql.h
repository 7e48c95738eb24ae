/*
 * Holds the statements of the write-off tables as named texts, fixed at compile time and fetched
 * with sql(). Each takes the single parameter x1; the selects and the update match it against seq,
 * so they cover all rows of one notice.
 */
#pragma once
// SQL texts of the write-off form, its defect notepad and the dead-stock form.
#include "platform/data/sqltext.h"

namespace writeoff_sql {
inline constexpr SqlText texts[] = {
    {"rows", "select * from tbl_kesto_writeoff where seq=:x1 order by j_no,j2_job,rwo,acol,did"},
    {"status", "select status,tplant,kesto from tbl_kesto_m where seq=:x1"},
    {"confirm", "update tbl_kesto_writeoff set cfm=1 where seq=:x1"},
    {"noticeStatus", "execute procedure sp_kesto_updstatus_1(:x1)"},
    {"holdCarry", "execute procedure sp_kesto_swinghold_01(:x1)"},
    {"holdRefresh", "execute procedure sp_kesto_swinghold_ref(:x1)"},
    {"delayCarry", "execute procedure sp_kesto_swingbalance_01(:x1)"},
    {"delayRefresh", "execute procedure sp_kesto_swingbalance_ref(:x1)"},
    {"export",
     "select distinct j_no as Project,j2_job as WO,rwo as RWO,acol as Clr_Code,psiz as Size_Code,diff as Diff,"
     "spqty as Sample_Qty,writeoff as Writeoff,swing as Swing,swing_kesto as Swing_KESTO,lstqty as Lost_Qty,"
     "hqty as Hold_Qty,h_kesto as Hold_KESTO from tbl_kesto_writeoff where seq=:x1"},
};
// Being consteval, a call needs a name known at compile time; a name held in a runtime variable
// does not compile.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace writeoff_sql
