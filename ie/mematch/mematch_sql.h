/*
 * Keeps each statement under a short key that the forms pass to sql(). Names after a colon are
 * parameters, which have to match the names the callers hand to OpenNamed, so renaming one means
 * changing both sides. The rebuild runs "following" once for every row of "current", while the
 * picker's statements change single entries of the same table.
 */
#pragma once
// SQL texts of the machine-preparation notice (Tfrmmematch) and its QN picker
// (Tfrmscxzd). mematch is a global temporary table: each connection keeps its
// own notice.
#include "platform/data/sqltext.h"

namespace mematch_sql {
// "addCurrent" leaves the follower columns out, so they stay null unless the table sets defaults,
// and "openFollower" finds such rows by their null j_no1.
inline constexpr SqlText texts[] = {
    {"clear", "delete from mematch"},
    {"current", "select distinct pline,seq,j_no,j2_job,artno,scqty,cfksrq,cfwcrq from tblshedule where ((flag3=:flag3) or "
                "(flag3=:flag31)) and yzh=0 order by pline,seq"},
    {"following", "select distinct seq,j_no,j2_job,artno,scqty,cfksrq,cfwcrq from tblshedule where ((flag3 is null) or "
                  "(flag3<:flag3)) and yzh=0 and pline=:pline and seq>:seq order by seq"},
    {"insert", "insert into mematch(pline,j_no,j2_job,artno,qty,ksrq,wcrq,j_no1,j2_job1,artno1,qty1,ksrq1,wcrq1) "
               "values(:pline,:j_no,:j2_job,:artno,:qty,:ksrq,:wcrq,:j_no1,:j2_job1,:artno1,:qty1,:ksrq1,:wcrq1)"},
    {"notice", "select * from mematch"},
    // picker
    {"lineQns", "select * from tblshedule where pline=:pline and yzh=0"},
    {"allQns", "select * from tblshedule where yzh=0"},
    {"findCurrent", "select * from mematch where pline=:pline and j_no=:j_no and j2_job=:j2_job and artno=:artno and "
                    "ksrq=:ksrq"},
    {"addCurrent", "insert into mematch(pline,j_no,j2_job,artno,qty,ksrq,wcrq) values(:pline,:j_no,:j2_job,:artno,:qty,"
                   ":ksrq,:wcrq)"},
    {"openFollower", "select * from mematch where pline=:pline and (j_no1 is null) order by pline,j_no,j2_job"},
    {"lineRows", "select * from mematch where pline=:pline"},
    {"setFollower", "update mematch set j_no1=:j_no1,j2_job1=:j2_job1,artno1=:artno1,qty1=:qty1,ksrq1=:ksrq1,"
                    "wcrq1=:wcrq1 where pline=:pline and j_no=:j_no and j2_job=:j2_job"},
};
// Being consteval, the lookup runs during compilation, so the key has to be a constant and cannot
// be built at run time.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace mematch_sql
