/*
 * Keeps the SQL statements of the administration code in one table and finds them by name. The
 * lookup is consteval, so it runs during compilation: callers must pass a constant name, and no
 * search is left for run time.
 */
#pragma once
// SQL texts of the administration forms: users, rights, captions, logging.
#include "platform/data/sqltext.h"

namespace admin_sql {
// Callers that list their values rely on the numbering of the parameters: setPassword expects
// passwrd, then the digest, then the user id. Renumbering a statement means changing its callers
// as well, and those that bind by name, such as the userByName lookup, depend on the spelling.
inline constexpr SqlText texts[] = {
    // Tfrmlogging
    {"updateLogging", "execute procedure sp_updlogging"},
    {"loggingSince", "select * from tbl_logging where strdt>=:x1 order by seq desc,dseq,strdt"},
    // Tfrmmm
    {"setPassword", "update tbluser set passwrd=:x1,pwd=:x2 where upper(usr)=:x3"},
    // users
    {"insertUser", "insert into tbluser(usr,passwrd,pwd,dept) values(:x1,:x2,:x3,:x4)"},
    {"userPasswords", "select usr,passwrd from tbluser"},
    {"digestPassword", "update tbluser set pwd=:x1,passwrd='' where usr=:x2 and passwrd=:x3"},
    // Tfrmqxgl
    {"allUsers", "select * from tbluser"},
    {"userNames", "select usr from tbluser"},
    {"userByName", "select * from tbluser where upper(usr)=:usr"},
    {"userRights",
     "update tbluser set r1=:r1,r2=:r2,r3=:r3,r4=:r4,r5=:r5,r6=:r6,r7=:r7,r8=:r8,r9=:r9,r10=:r10,"
     "r11=:r11,r12=:r12,r13=:r13,r14=:r14 where usr=:usr"},
    // Tfrmver_engchn
    {"captionsOfModule", "select * from tbl_ver_engchn where f_mod=:x1"},
    {"deleteCaption", "delete from tbl_ver_engchn where f_mod=:x1 and f_frm=:x2 and f_lbl_grd=:x3 and f_xh=:x4"},
    // rights
    {"rightOfUser", "select %1 from tbluser where usr=:x1", SqlText::Db::Scheduling, "r1"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace admin_sql
