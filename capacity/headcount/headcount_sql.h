/*
 * Holds the statements of the head-count forms under short names, so that forms ask for a text by
 * name and the SQL stays in one place. Most take their values as :x1, :x2 and so on. Reads and
 * deletes go straight to the tables, while rows made by the server come from its stored
 * procedures.
 */
#pragma once
// SQL texts of the head-count control: the record list, its detail by line,
// the rules and the workshop notes.
#include "platform/data/sqltext.h"

namespace headcount_sql {
// An entry with %1 has an optional condition, given as its last element: "records" with it reads
// one factory, without it all factories. Check the parameters of each text: workshopSums has the
// day as :x1 and the factory as :x2, the reverse of its neighbours. lineAverages weights by sect:
// lstr 10 at sect 1 and 20 at sect 3 give (10 + 60) / 4 = 17.5. Its sect>0 keeps the divisor above
// zero, and with no such rows the averages are null. ruleNext likewise gives a null q on an empty
// table, with q1 = 0.
inline constexpr SqlText texts[] = {
    // Tfrmnewcap_wf
    {"capture", "execute procedure sp_cap_upddhl_dt_new(:x1,:x2,:x3)"},
    {"form", "select * from tbl_cap_wf"},
    {"records", "select * from tbl_cap_wf where dt>=:x1 and dt<=:x2 and typ=:x3%1", SqlText::Db::Scheduling,
     " and tplant=:x4"},
    {"recordsPrint", "select * from tbl_cap_wf where dt>=:x1 and dt<=:x2 and typ=:x3%1 order by tplant,dt",
     SqlText::Db::Scheduling, " and tplant=:x4"},
    {"makeDetail", "execute procedure sp_cap_createwfdetail (:x1,:x2,:x3)"},
    {"detailLines", "select * from tbl_cap_wf1 where tplant=:x1 and dt=:x2 and typ=:x3"},
    {"rules", "select * from tbl_cap_wf_rules"},
    // Tfrmnewcap_wf_detail
    {"workshopLines", "select * from tbl_cap_wf1 where tplant=:x1 and dt=:x2%1", SqlText::Db::Scheduling, " and ws=:x3"},
    {"lineQns", "select * from sp_cap_hdl_sp(:x1,:x2)"},
    {"workshopNotes", "select distinct ws,remarks from tbl_cap_wf_notepad where tplant=:x1 and dt=:x2"},
    {"workshopSums",
     "select distinct ws,sum(w1) as x1,sum(onlinewf) as x2,sum(d1) as x3,sum(d2) as x4,sum(d3) as x5,sum(d4) as x6,"
     "sum(ondutywf) as x7,sum(h1) as x8,sum(h2) as x9,sum(h3) as x10,sum(h4) as x11,sum(inhand) as x12 "
     "from tbl_cap_wf1 where tplant=:x2 and dt=:x1 group by ws"},
    {"lineAverages",
     "select sum(lstr*sect)/sum(sect) as x1,sum(sjrs*sect)/sum(sect) as x2,sum(eff1*sect)/sum(sect) as x3,"
     "sum(eff2*sect)/sum(sect) as x4,sum(lstr1*sect)/sum(sect) as x5,sum(sjrs1*sect)/sum(sect) as x6,"
     "sum(sjrs2*sect)/sum(sect) as x7,sum(sjrs3*sect)/sum(sect) as x8,sum(lb4wf*sect)/sum(sect) as x9,"
     "sum(lb4wf1*sect)/sum(sect) as x10,sum(lb4wf2*sect)/sum(sect) as x11,sum(lb4wf3*sect)/sum(sect) as x12,"
     "sum(lb6wf*sect)/sum(sect) as x13,sum(lb6wf1*sect)/sum(sect) as x14,sum(lb6wf2*sect)/sum(sect) as x15,"
     "sum(lb6wf3*sect)/sum(sect) as x16 from sp_cap_hdl_sp(:x1,:x2) where sect>0"},
    {"lineTotals", "select sum(ondutywf) as d,sum(inhand) as h from tbl_cap_wf1 where tplant=:x1 and dt=:x2 and typ=:x3"},
    {"makeWorkshopNotes", "execute PROCEDURE SP_CAP_GENWFNOTEPAD(:x1,:x2)"},
    {"workshopNoteRows", "select * from tbl_cap_wf_notepad where tplant=:x1 and dt=:x2"},
    // Tfrmnewcap_hdlrules
    {"ruleNext", "select max(seq) as q,count(*) as q1 from tbl_cap_wf_rules"},
    {"ruleDelete", "delete from tbl_cap_wf_rules where seq=:x1"},
};
// Being consteval, it looks the name up while compiling, so the name must be a constant and not
// built at run time.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace headcount_sql
