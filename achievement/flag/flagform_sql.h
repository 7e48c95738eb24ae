/*
 * SQL texts for flag_marks and flag_memo, fetched by name through sql(); rows are found by the
 * pair fseq and seq.
 */
#pragma once
// SQL texts of the flag explanation form.
#include "platform/data/sqltext.h"

namespace flagform_sql {
// Both max(seq) reads span the whole table, not one fseq. Insert parameters are out of column
// order: fmarks1 takes :x5, fseq :x3.
inline constexpr SqlText texts[] = {
    {"nextMarkSeq", "select max(seq) as seq1 from flag_marks"},
    {"nextMemoSeq", "select max(seq) as seq1 from flag_memo"},
    {"markLookup", "select seq from flag_marks where fseq=:x1 and seq=:x2"},
    {"memoLookup", "select seq from flag_memo where fseq=:x1 and seq=:x2"},
    {"markInsert", "insert into flag_marks(fcode,fmarks,fmarks1,fseq,seq,fname,xh) values(:x1,:x2,:x5,:x3,:x4,:x6,:x7)"},
    {"memoInsert", "insert into flag_memo(memo1,fname,fseq,seq) values(:x1,:x3,:x2,:x4)"},
    {"markDelete", "delete from flag_marks where fseq=:x1 and seq=:x2"},
};
// Being consteval, this needs a constant name.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace flagform_sql
