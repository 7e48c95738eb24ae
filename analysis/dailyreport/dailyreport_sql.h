#pragma once
// SQL texts of the daily operation report: the workshop and line look-ups of
// the selection form and the QN list, stage code and flow runs of its run.
#include "platform/data/sqltext.h"

namespace dailyreport_sql {
inline constexpr SqlText texts[] = {
    {"workshops", "select distinct tshop from tblline where tplant=:x1 and tshop>'' and pline>'' order by tshop"},
    {"lines", "select distinct pline from tblline where tplant=:x1 and tshop=:x2 and pline>'' order by pline"},
    // open QNs of the plant and workshop (and line) in sewing on the as-at date
    {"qnList",
     "select distinct pline,seq from tblshedule where yzh=0 and tplant=:x3 and tshop=:x4 and flag3>'' and "
     "cfksrq<=:x1 and cfwcrq>=:x2%1",
     SqlText::Db::Scheduling, " and pline=:x5"},
    {"qnStage", "select flag4,j_no,tplant from tblshedule where pline=:x1 and seq=:x2"},
    {"calcTrans", "execute procedure sp_calc_trans(:x1,:x2,:x3,:x4)"},
    {"calcTransAql", "execute procedure sp_calc_trans_aql(:x1,:x2,:x3,:x4)"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace dailyreport_sql
