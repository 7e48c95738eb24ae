#pragma once
// SQL texts of the customer references and the PO split of a notice line.
#include "platform/data/sqltext.h"

namespace bcn_sql {
inline constexpr SqlText texts[] = {
    {"split", "execute procedure sp_kesto_splitcustpo(:x1,:x2)"},
    {"splitRows", "select * from tbl_kesto_custpoqty where seq=:x1 and dseq=:x2 order by pseq,did"},
    {"saveSplit", "update tbl_kesto_custpoqty set qty=:x1,sqty=:x2 where seq=:x3 and dseq=:x4 and pseq=:x5 "
                  "and acol=:x6 and did=:x7"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace bcn_sql
