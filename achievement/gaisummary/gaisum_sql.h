#pragma once
// SQL texts of the GAI periodic summary (its maker procedures and the copy of
// the live ledger rows they read), the below-index event lists and the GAI
// notepad analysis and printing.
#include "platform/data/sqltext.h"

namespace gaisum_sql {
constexpr auto M = SqlText::Db::Maker;
inline constexpr SqlText texts[] = {
    // the maker copy of the live 850 ledger rows (x3 the plant list "SL;GG;RX", x4 it ';'-framed)
    {"plantList", "select f_plantlist(:x1) as plants from rdb$database"},
    {"liveRows", "select tplant,tshop,pline,seq,dseq,dt1,j_no,csect_sp,psect,prj1_sp,aqty_sp,awf,mwfsc,alrs,mwfbn,"
                 "eff1,eff2_sp,eff3_sp from line_shjs where flag='0' and csect_sp>0 and coalesce(tshop,'')<>'SC1' "
                 "and dt1>=:x1 and dt1<=:x2 and (cast(:x3 as varchar(40))='' or position(';'||tplant||';' in :x4)>0)"},
    {"dropCopy", "delete from tbl_merovan_gai_src where dt1>=:x1 and dt1<=:x2 and tplant=:x3", M},
    {"dropCopyAll", "delete from tbl_merovan_gai_src where dt1>=:x1 and dt1<=:x2", M},
    // Tfrmgaisummary
    {"daily", "exec quorindb..sp_merovan_gai_summary :x1,:x2,:x3", M},
    {"monthly", "exec quorindb..sp_merovan_gai_summary_m :x1,:x2,:x3,:x4", M},
    {"dailyCust", "exec quorindb..sp_merovan_gai_summary_cust :x1,:x2,:x3,:x4,:x5", M},
    {"monthlyCust", "exec quorindb..sp_merovan_gai_summary_cust_m :x1,:x2,:x3,:x4,:x5,:x6", M},
    {"ranking", "select * from quorindb..tbl_merovan_gaisummary_tmp where tm=:x1 order by seq", M},
    // Tfrm_outstandinggainotepad, Tfrmcmpgainotepad
    {"open850", "execute procedure sp_merovan_gaimarks_sp(:x1)"},
    {"open915", "execute procedure sp_merovan_915gaimarks(:x1)"},
    {"done850", "execute procedure sp_merovan_gaimarks_sp_cmp(:x1,:x2,:x3)"},
    {"done915", "execute procedure sp_merovan_915gaimarks_cmp(:x1,:x2,:x3)"},
    {"events", "select * from tmp_gaimarks_sp where tm=:x1 order by tplant,tshop,pline,seq,dt1,rseq"},
    // %1: the grid filter, its values bound after the stamp
    {"eventsPrint", "select * from tmp_gaimarks_sp where tm=:x1%1 order by tplant,tshop,pline,seq,dt1,rseq",
     SqlText::Db::Scheduling, " and (tshop = :x2)"},
    {"eventQns", "select distinct tplant,tshop,pline,seq from tmp_gaimarks_sp where tm=:x1%1", SqlText::Db::Scheduling,
     " and (tshop = :x2)"},
    {"eventCounts", "select count(distinct cstyle) as x1,count(distinct muser) as x2,count(distinct yy_desc) as x3 "
                    "from tmp_gaimarks_sp where tm=:x1%1", SqlText::Db::Scheduling, " and (tshop = :x2)"},
    // Tfrmgainotepadanalysis
    {"analysis", "execute procedure sp_notepad_analysis(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"analysisChn", "execute procedure sp_notepad_analysis_chn(:x1,:x2,:x3,:x4,:x5,:x6)"},
    {"analysisRows", "select * from tbl_gai_notepad_tmp where tm=:x1 order by fty,wks,pline,cd"},
    // %1: " and tplant=:x1 and tshop=:x2" as given
    {"activeLines", "select distinct pline from tblline where lactive=1%1", SqlText::Db::Scheduling, " and tplant=:x1"},
    // Tfrmgainotepad
    {"notepadShops", "select distinct tshop from tblline where tplant=:x1 and tshop>'' and pline>'' order by tshop"},
    {"notepadLines", "select distinct pline from tblline where tplant=:x1 and tshop=:x2 and pline>'' order by pline"},
    // %1: the plant, workshop and line given, bound
    {"notepadRows", "select distinct tplant,tshop,pline,j_no,cstyle,acol,dt1,marks,eff1,eff2 from line_shjs "
                    "where flag='0' and marks>'' and dt1>=:x1 and dt1<=:x2%1 "
                    "order by tplant,tshop,pline,dt1,j_no,cstyle,acol", SqlText::Db::Scheduling, " and tplant=:x3"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace gaisum_sql
