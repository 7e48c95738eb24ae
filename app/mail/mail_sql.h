/*
 * Keeps the statements of the mail dialogs in one compile-time table, looked up by name.
 */
#pragma once
// SQL texts of the mail dialogs.
#include "platform/data/sqltext.h"

namespace mail_sql {
inline constexpr SqlText texts[] = {
    {"addressesLike", "select mail from quorindb..tbl_daduz_user where mail like :x1", SqlText::Db::Maker},
    {"capAddresses", "select distinct email from tbl_cap_email"},
    {"daduzAddresses", "select distinct mail from quorindb..tbl_daduz_user where mail>''", SqlText::Db::Maker},
    {"mailServer", "select smtphost from quorindb..tbl_daduz_mailserver", SqlText::Db::Maker},
};
// Being consteval, the lookup runs during compilation, so the name must be a constant and a
// run-time string does not compile.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace mail_sql
