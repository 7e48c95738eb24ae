#pragma once
// SQL texts of the capacity-planning notepad.
#include "platform/data/sqltext.h"

namespace capnotepad_sql {
inline constexpr SqlText texts[] = {
    // The review: a date range, then the filter's conditions (values bound) and the order.
    {"search", "select * from tbl_cap_notepad where dt>=:x1 and dt<=:x2%1%2", SqlText::Db::Scheduling,
     " and team=:x3 and ((style1=:x4) or (style2=:x5) or (style3=:x6) or (style4=:x7) or (style5=:x8))"
     " and stitle like :x9| and usr>'' order by usr,dt desc,seq desc"},
    {"empty", "select * from tbl_cap_notepad where dt=:x1"},
    {"maxSeq", "select max(seq) as q from tbl_cap_notepad"},
    {"delete", "delete from tbl_cap_notepad where seq=:x1"},
    {"customers", "select distinct pgrp as cust from cust_exfty where act=1%1", SqlText::Db::Scheduling, " and grp=:x1"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace capnotepad_sql
