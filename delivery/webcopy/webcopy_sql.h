#pragma once
// SQL texts of the web copy of a notice: reads of the scheduling database
// and the statements on the web database (T-SQL of the ADO link).
#include "platform/data/sqltext.h"

namespace webcopy_sql {
inline constexpr SqlText texts[] = {
    {"contact", "select * from tbl_kesto_contact where cust=:x1"},
    {"summaryRun", "execute procedure sp_kesto_wksum_1(:x1,:x2)"},
    {"summaryRows", "select * from tbl_kesto_wksum where tm=:x1 and seq=:x2"},
    {"manifests", "select * from tbl_kesto_voyage_m where seq=:x1"},
    {"packLines", "select * from tbl_kesto_pack where seq=:x1"},
    {"dropSummary", "delete from tbl_kesto_wksum_1 where seq=:x1", SqlText::Db::Maker},
    {"dropManifests", "delete from tbl_kesto_voyage_m where seq=:x1", SqlText::Db::Maker},
    {"dropPack", "delete from tbl_kesto_pack_1 where seq=:x1", SqlText::Db::Maker},
    {"insert", "insert into %1(%2) values(%3)", SqlText::Db::Maker, "tbl_kesto_pack_1|seq,seq1,dseq|:x1,:x2,:x3"},
    {"finishPack", "exec sp_updpack :x1", SqlText::Db::Maker},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace webcopy_sql
