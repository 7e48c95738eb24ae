/*
 * Keeps the SQL of the stage dialogs in one table of named texts, which callers fetch with
 * sql(name) and then run with a list of values. Ledger reads go by line and sequence, since these
 * two together name a QN. Texts that take a %1 also carry an example of what callers put there.
 */
#pragma once
// SQL texts of the stage dialogs, their launchers and the sewn-output dialog.
// %1 is a round column (a stage's field name with its round number).
#include "platform/data/sqltext.h"

namespace stages_sql {
// Values are bound by position, so renumbering :x1, :x2 and so on means changing the callers'
// lists as well. What replaces %1 becomes part of the statement itself: a column name, a round
// number or, for the manifests, a whole condition that may bring its own :x2.
inline constexpr SqlText texts[] = {
    // rounds of the ledger
    {"roundDate", "select max(%1) as dt from tbl_lwo where pline=:x1 and seq=:x2", SqlText::Db::Scheduling, "ttd1"},
    {"saveRoundDate", "update tbl_lwo set %1=:x1 where pline=:x2 and seq=:x3", SqlText::Db::Scheduling, "ttd1"},
    {"exftyRound", "select max(ted%1) as dt,max(ekesto%1) as ekesto,max(bcn%1) as bcn,max(etm%1) as etm "
                   "from tbl_lwo where pline=:x1 and seq=:x2", SqlText::Db::Scheduling, "1"},
    {"saveExftyRound", "update tbl_lwo set ted%1=:x1,ekesto%1=:x2,bcn%1=:x3,etm%1=:x4 where pline=:x5 and seq=:x6",
     SqlText::Db::Scheduling, "1"},
    {"ipRoundDate", "select max(adt1) as dt from tbl_lwo_ip where pline=:x1 and seq=:x2 and styp=:x3"},
    {"flag4", "select flag4 from tblshedule where pline=:x1 and seq=:x2"},
    {"sewStart", "select cfksrq,flag31a from tblshedule where pline=:x1 and seq=:x2"},
    // preparations
    {"genIp", "execute procedure sp_lwo_genip_new(:x1,:x2,:x3)"},
    {"genSew", "execute procedure sp_lwo_gensew(:x1,:x2)"},
    {"calcSewDays", "execute procedure sp_lwo_calc_sewdt(:x1,:x2,:x3)"},
    {"retrieveCutplan", "select o_msg from sp_rtvcutzmzl(:x1,:x2)"},
    // entry rows of their own
    {"ipRows", "select * from tbl_lwo_ip where pline=:x1 and seq=:x2 and styp=:x3"},
    {"sewRows", "select * from tbl_lwo_sew where pline=:x1 and seq=:x2"},
    {"sewDay", "select dt from tbl_lwo_sewdt where pline=:x1 and seq=:x2 and tm=:x3 and dseq=:x4"},
    {"lastSewDay", "select max(dseq) as i1 from tbl_lwo_sewdt where pline=:x1 and seq=:x2 and tm=:x3"},
    // delivery notices and manifests
    {"notices", "select distinct a.kesto from tbl_kesto_m a,tbl_kesto_rwo b where a.seq=b.seq and b.j_no=:x1 "
                "and b.j2_job=:x2 and b.rwo=:x3 and b.acol=:x4 and a.status<>'6'"},
    {"linePlant", "select tplant from tblline where pline=:x1"},
    {"manifests", "select distinct a.voyn from tbl_kesto_voyage_m a,tbl_kesto_m b where a.seq=b.seq and a.kesto=:x1 %1",
     SqlText::Db::Scheduling, "and b.tplant=:x2"},
};
// Being consteval, the lookup happens while compiling, so the name must be a constant and costs no
// search at run time.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace stages_sql
