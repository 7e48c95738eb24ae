#pragma once
// SQL texts of the main window and of the forms it sets up when opening them.
#include "platform/data/sqltext.h"

namespace frmmain_sql {
inline constexpr SqlText texts[] = {
    {"users", "select usr from tbluser"},
    {"signOn", "select * from tbluser where usr=:usr and pwd=:pwd"},
    {"rightR58", "select r58 from tbluser where upper(usr)=:usr and pwd=:pwd"},
    {"weekNo", "select wkno from tplant_wk52 where tplant='SL' and opt_c=1 and date1=:x1"},
    {"baseCode", "select * from [quorin.talvex.wp].dbo.basecode", SqlText::Db::Maker, {}, "basecode"},
    // Set-up of opened forms.
    {"replication", "select * from tbl_replication"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace frmmain_sql
