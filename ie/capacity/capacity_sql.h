#pragma once
// SQL texts of the sewing-machine capacity enquiry (Tfrmmachcapacity).
#include "platform/data/sqltext.h"

namespace capacity_sql {
constexpr auto M = SqlText::Db::Maker;
inline constexpr SqlText texts[] = {
    {"types", "select distinct yczl from ie_zygx1 where yczl<>:x1 and (yczl is not null)", M},
    // operation time and scjs of every style on every type (or one type), summed
    {"styleSums", "select yczl,kh,sum(sj) as sj,sum(scjs) as scjs from ie_zygx1 where yczl<>:x1 and (yczl is not null) "
                  "group by yczl,kh", M},
    {"styleSumsOfType", "select yczl,kh,sum(sj) as sj,sum(scjs) as scjs from ie_zygx1 where yczl=:x1 group by yczl,kh", M},
    // open QN quantities by the first five characters of the style, in the window
    {"openQty", "select f_mid(artno,0,5) as k,sum(scqty) as scqty1 from tblshedule where yzh=0 %1 group by 1",
     SqlText::Db::Scheduling, " and cfksrq>=:x1 and cfwcrq<=:x2"},
    {"result", "select cast('' as varchar(20)) as cz,cast(0 as double precision) as scsj from rdb$database where 1=0"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace capacity_sql
