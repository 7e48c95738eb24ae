/*
 * Keeps SQL statements as compile-time constants in one table, each under a short name. Code that
 * needs a statement asks for it by name through a compile-time lookup, while platformSqlTexts
 * hands out the whole table for code that walks the texts. Both read the same array, so an edit to
 * an entry reaches both.
 */
#pragma once
// SQL texts of the platform layers: the service's server time, the schema
// installer's catalogue look-ups, run stamps and users' signature pictures.
#include <vector>

#include "platform/data/sqltext.h"

namespace data_sql {
// Values bind by position: scriptApplied takes script, hash, data_hash, because the server's clock
// fills applied. Its matching clause makes a rerun overwrite the script's row. Firebird stores
// unquoted identifiers in upper case, so catalogue look-ups need upper-case names. makerCopyInsert
// has its names put in as text, since identifiers cannot be bound: its sample gives insert into
// tbl_kesto_shpadvice1(tplant,shpno) values(:x1,:x2).
inline constexpr SqlText texts[] = {
    {"serverTime", "select current_timestamp from rdb$database"},
    {"tableExists", "select 1 from rdb$relations where rdb$relation_name = ?"},
    {"columnExists", "select 1 from rdb$relation_fields where rdb$relation_name = ? and rdb$field_name = ?"},
    {"columnType", "select f.rdb$field_type from rdb$relation_fields r "
                   "join rdb$fields f on f.rdb$field_name = r.rdb$field_source "
                   "where r.rdb$relation_name = ? and r.rdb$field_name = ?"},
    {"columnPosition", "select rdb$field_position from rdb$relation_fields "
                       "where rdb$relation_name = ? and rdb$field_name = ?"},
    {"temporaryTable", "select 1 from rdb$relations where rdb$relation_name = ? and rdb$relation_type in (4, 5)"},
    {"dependents", "select distinct trim(rdb$dependent_name), rdb$dependent_type from rdb$dependencies "
                   "where rdb$depended_on_name = ? and rdb$depended_on_type = 0"},
    {"constraintExists", "select 1 from rdb$relation_constraints where rdb$constraint_name = ?"},
    {"indexExists", "select 1 from rdb$indices where rdb$index_name = ?"},
    {"domainExists", "select 1 from rdb$fields where rdb$field_name = ?"},
    {"exceptionExists", "select 1 from rdb$exceptions where rdb$exception_name = ?"},
    {"sequenceExists", "select 1 from rdb$generators where rdb$generator_name = ?"},
    {"appliedScripts", "select script, hash, data_hash from merovan_schema"},
    {"scriptApplied", "update or insert into merovan_schema (script, hash, applied, data_hash) "
                      "values (?, ?, current_timestamp, ?) matching (script)"},
    {"newRunStamp", "select o_tm from sp_new_runstamp"},
    {"userPicture", "select uimg from tbluser where usr=:x1"},
    {"demoSignatures", "select usr, uimg from tbluser where uimg starting with 'sign_demo_'"},
    // a maker copy's row, columns by name (InsertRowsInto)
    {"makerCopyInsert", "insert into %1(%2) values(%3)", SqlText::Db::Maker, "tbl_kesto_shpadvice1|tplant,shpno|:x1,:x2"},
};
// Being consteval, it accepts only a name known at compile time; one held in a run-time variable
// does not compile.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace data_sql

// Another table of texts needs its own entry in this list to be reached through it.
inline std::vector<SqlFamily> platformSqlTexts()
{
    return {{"data", data_sql::texts}};
}
