/*
 * Keeps the SQL of the worksheets in one compile-time table, each statement under a short name.
 * Code that needs a statement passes its name to sql() and gets the matching text, with the
 * numbered parameters still to be filled. Stored procedures do the heavier work on the worksheet
 * data, while the selects and the single delete go straight to the tables.
 */
#pragma once
// SQL texts of the option worksheets: the week by line, the factory-capacity
// worksheet, the sub-contractor quantities and a line's past performance.
// Every value is bound.
#include "platform/data/sqltext.h"

namespace worksheets_sql {
// The order of the parameters differs between entries and must be checked for each one: the week
// by line and subRows take plant, yr, m1, seq, while the worksheet selects and subTotals take
// plant, seq, yr, m1. In lineFooter the averages are weighted by ttl_wf: 10 people at eff 50 and
// 30 at eff 70 give (500 + 2100) / 40 = 65. Its ttl_wf>0 condition keeps the divisor above zero,
// and without matching rows both results are null.
inline constexpr SqlText texts[] = {
    // The week by line and the week's factory row.
    {"genWeek", "execute procedure sp_cap_genftyelements_wk_dtl(:x1,:x2,:x3,:x4,:x5)"},
    {"lineRows", "select * from tbl_cap_ftyelements_wk_dtl where tplant=:x1 and yr=:x2 and m1=:x3 and seq=:x4 and wk=:x5"},
    {"factoryRow", "select * from tbl_cap_ftyelements_wk_dtl1 where tplant=:x1 and yr=:x2 and m1=:x3 and seq=:x4 "
                   "and wk=:x5"},
    {"lineFooter", "select sum(ttl_wf*eff)/sum(ttl_wf) as x1,sum(ttl_wf*sah)/sum(ttl_wf) as x2 from "
                   "tbl_cap_ftyelements_wk_dtl where tplant=:x1 and yr=:x2 and m1=:x3 and seq=:x4 and wk=:x5 and ttl_wf>0"},
    {"nextLineNo", "select gen_id(gen_tbl_cap_ftyelements_wk_dtl,1) as x1 from rdb$database"},
    {"deleteLine", "delete from tbl_cap_ftyelements_wk_dtl where dseq=:x1"},
    {"detailSwitch", "select canupd from tbl_cap_updbydtl"},
    {"linesIntoOption", "execute procedure sp_cap_updwfsaheff(:x1,:x2,:x3,:x4,:x5)"},
    {"timeIntoOption", "execute procedure sp_cap_updtimecu(:x1,:x2,:x3,:x4,:x5)"},

    // The factory-capacity worksheet.
    {"sheetFirstWeek", "select * from tbl_cap_ftyelements_worksheet_new where tplant=:x1 and seq=:x2 and yr=:x3 "
                       "and m1=:x4 and wkno=1"},
    {"sheetWeek", "select * from tbl_cap_ftyelements_worksheet_new where tplant=:x1 and seq=:x2 and yr=:x3 and m1=:x4 "
                  "and wkno=:x5"},
    {"sheetLastWeek", "select max(wkno) as x1 from tbl_cap_ftyelements_worksheet_new where tplant=:x1 and seq=:x2 "
                      "and yr=:x3 and m1=:x4"},
    {"sheetIntoOption", "execute procedure sp_cap_updftyelements_wk_fae(:x1,:x2,:x3,:x4)"},

    // Sub-contractor quantities.
    {"subRows", "select * from tbl_cap_ftyelements_wk_sub where tplant=:x1 and yr=:x2 and m1=:x3 and seq=:x4"},
    {"subTotals", "select distinct flag6,sum(w1) as w1,sum(w2) as w2,sum(w3) as w3,sum(w4) as w4,sum(w5) as w5,"
                  "sum(w6) as w6 from tbl_cap_ftyelements_wk_sub  where tplant=:x1 and seq=:x2 and yr=:x3 and m1=:x4 "
                  "group by flag6"},

    // Past performance of a line under a run stamp; a zero weight gives 0.
    {"pastRun", "execute procedure sp_cap_pastbyline(:x1,:x2,:x3,:x4)"},
    {"pastByCustomer", "select distinct cust,flag6,iif(sum(sah)>0,sum(wf1*sah)/sum(sah),0) as wf1,"
                       "iif(sum(sah)>0,sum(wf*sah)/sum(sah),0) as wf,iif(sum(sah)>0,sum(eff*sah)/sum(sah),0) as eff,"
                       "iif(sum(sah)>0,sum(gsd*sah)/sum(sah),0) as gsd from tbl_cap_pastbyline where tm=:x1 "
                       "group by cust,flag6 order by cust,flag6"},
    {"pastAll", "select distinct 'All' as cust,flag6,iif(sum(sah)>0,sum(wf1*sah)/sum(sah),0) as wf1,"
                "iif(sum(sah)>0,sum(wf*sah)/sum(sah),0) as wf,iif(sum(sah)>0,sum(eff*sah)/sum(sah),0) as eff,"
                "iif(sum(sah)>0,sum(gsd*sah)/sum(sah),0) as gsd from tbl_cap_pastbyline where tm=:x1 "
                "group by flag6 order by flag6"},
};
// Being consteval, the lookup runs during compilation, so the name must be a constant and cannot
// be put together at run time. The reference points into texts, which lives as long as the
// program.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace worksheets_sql
