/*
 * Keeps the statements as one compile-time table that sql() searches by name. Three of the check
 * lists pair a stored procedure with a select that reads a work table back by tm or seq; the
 * notepad entries read, number, insert, update and delete single notes by seq1.
 */
#pragma once
// SQL texts of the notice's check lists and notepads.
#include "platform/data/sqltext.h"

namespace checklists_sql {
// Values are bound by position as :x1, :x2 and so on. osRwos also holds %1 twice: both take the
// same date column, so year and week are tested on one date.
inline constexpr SqlText texts[] = {
    {"osRwos", "select * from tbl_cap_erprwo a where not exists (select rwo from tbl_kesto_rwo b where "
               "a.j2_job=b.j2_job and a.rwo=b.rwo and a.acol=b.acol) and f_year(%1)=:x1 and f_weekofyear(%1)=:x2",
     SqlText::Db::Scheduling, "exdt"},
    {"genWithout", "execute procedure sp_kesto_genwithoutrwo(:x1,:x2)"},
    {"genVoyageWithout", "execute procedure sp_kesto_voyage_genwithoutrwo(:x1,:x2,:x3)"},
    {"without", "select * from tbl_kesto_withoutrwo where tm=:x1 order by j_no,j2_job,rwo"},
    {"voyageWithout", "select * from tbl_kesto_voyage_withoutrwo where tm=:x1 order by seq1,j_no,j2_job,rwo"},
    {"compare", "execute procedure sp_kesto_cmpkestomnf(:x1)"},
    {"compareRows", "select * from tbl_kesto_tmp_kestomnf where seq=:x1"},
    {"saveMarks", "update tbl_kesto_m set marks=:x1,marks1=:x2 where seq=:x3"},
    // notepad
    {"notes", "select * from tbl_kesto_notepad where seq=:x1 order by seq1 desc"},
    {"noNotes", "select * from tbl_kesto_notepad where dt=:x1"},
    {"counts", "select count(distinct cstyle) as x1,count(distinct custpo) as x2 from tbl_kesto_rwo where seq=:x1"},
    {"maxNote", "select max(seq1) as x1 from tbl_kesto_notepad"},
    {"note", "select * from tbl_kesto_notepad where seq1=:x1"},
    {"insertNote", "insert into tbl_kesto_notepad(notepad,usr,dt,team,seq,stitle,seq1,toaddr,ccaddr) "
                   "values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9)"},
    {"updateNote", "update tbl_kesto_notepad set notepad=:x1,stitle=:x2,team=:x3,toaddr=:x4,ccaddr=:x5 where seq1=:x6"},
    {"deleteNote", "delete from tbl_kesto_notepad where seq1=:x1"},
};
// The lookup runs while compiling, so the name must be a constant expression; a name put together
// at run time does not compile.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace checklists_sql
