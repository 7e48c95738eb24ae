/*
 * Names the statements that start an enquiry, its notepad list and the selects that read both
 * back. The selects filter on tm or j_no, so the matching procedure has to run first with that
 * value.
 */
#pragma once
// SQL texts of the quantity enquiry by project and its notepad list.
#include "platform/data/sqltext.h"

namespace enquiry_sql {
inline constexpr SqlText texts[] = {
    {"byWo", "execute procedure sp_kesto_newenquiry_2(:x1,:x2,:x3,:x4)"},
    {"byProject", "execute procedure sp_kesto_newenquiry_1(:x1,:x2,:x3)"},
    {"rows", "select * from tbl_kesto_enquiry_sku where tm=:x1"},
    {"rowsOfColour", "select * from tbl_kesto_enquiry_sku where tm=:x1 and acol=:x2"},
    {"notes", "execute procedure sp_kesto_enqnotepad(:x1)"},
    {"noteRows", "select * from tbl_kesto_tmp_notepad where j_no=:x1"},
    {"noteRowsOfColour", "select * from tbl_kesto_tmp_notepad where j_no=:x1 and acol=:x2"},
};
// The lookup happens at compile time, so the name has to be a constant expression.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace enquiry_sql
