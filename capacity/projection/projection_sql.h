#pragma once
// SQL texts of the sales sub-hub with its CWO synchronisation and of the
// customers' standard ahead days.
#include "platform/data/sqltext.h"

namespace projection_sql {
inline constexpr SqlText texts[] = {
    // Tfrmnewcap_sales
    {"busy", "select tm from tbl_cap_syn"},
    // A flag whose attachment no longer exists (its client was killed or lost
    // its connection). Attachments of another database user are seen only by
    // a user who sees any other user's attachment.
    {"dropStale", "delete from tbl_cap_syn s where s.att is not null and not exists (select 1 from mon$attachments a "
                  "where a.mon$attachment_id=s.att) and (s.dbusr=current_user or exists (select 1 from "
                  "mon$attachments o where o.mon$user<>current_user))"},
    // The flag is set only when none stands; the unique slot refuses a second
    // one that a client sets at the same moment. It names its attachment.
    {"setFlag", "insert into tbl_cap_syn(tm,usr,att,dbusr) select cast(:x1 as timestamp),cast(:x2 as varchar(20)),"
                "current_connection,current_user from rdb$database where not exists (select 1 from tbl_cap_syn)"},
    {"dropFlag", "delete from tbl_cap_syn where tm=:x1 and usr=:x2"},
    {"clearFlags", "delete from tbl_cap_syn"},
    {"deleteCopy", "delete from tbl_cap_erprwo where ddt>=:x1"},
    // Five lines, each ended by a line break.
    {"sourceConfirmed",
     "select distinct factory,customer,projectno,workorderno,styleno,customerstyleno,colorcode,woc,rwo,factoryworkstartdate,category,sum(isnull(bulkqty,0)+isnull(sampleqty,0)) as qty,\n"
     "deliverydate,lclexftydate,fclexftyshipcompleted,t3date,ajustt3date,isnull(sah,0) as sah,shipmode,fwwindow,lwwindow,lineworkstartdate,salesorderline,assignfactory \n"
     "from [quorin.rwo1].dbo.view_woc_rwo where (t3date is not null) and deliverydate>=:x1 and (oaconfirm is not null)  \n"
     "group by factory,customer,projectno,workorderno,styleno,customerstyleno,colorcode,woc,rwo,factoryworkstartdate,category,deliverydate,lclexftydate,\n"
     "fclexftyshipcompleted,t3date,ajustt3date,sah,shipmode,fwwindow,lwwindow,lineworkstartdate,salesorderline,assignfactory\n",
     SqlText::Db::Maker},
    // Five lines, each ended by a line break.
    {"sourceUnconfirmed",
     "select distinct factory,customer,projectno,workorderno,styleno,customerstyleno,colorcode,woc,rwo,factoryworkstartdate,category,sum(isnull(bulkqty,0)+isnull(sampleqty,0)) as qty,\n"
     "deliverydate,lclexftydate,fclexftyshipcompleted,t3date,ajustt3date,isnull(sah,0) as sah,shipmode,fwwindow,lwwindow,lineworkstartdate,salesorderline,assignfactory \n"
     "from [quorin.rwo1].dbo.view_woc_rwo where (t3date is not null) and deliverydate>=:x1 and (oaconfirm is null) \n"
     "group by factory,customer,projectno,workorderno,styleno,customerstyleno,colorcode,woc,rwo,factoryworkstartdate,category,deliverydate,lclexftydate,\n"
     "fclexftyshipcompleted,t3date,ajustt3date,sah,shipmode,fwwindow,lwwindow,lineworkstartdate,salesorderline,assignfactory\n",
     SqlText::Db::Maker},
    {"insertConfirmed",
     "insert into tbl_cap_erprwo(tplant,customer,j_no,cstyle,flag6,qty,ddt,exdt,t3dt,at3dt,sah,j2_job,acol,woc,rwo,"
     "fwdt,shpm,dfw,dlw,lwdt,ordline,rwo_cfm,artno) values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13,"
     ":x14,:x15,:x16,:x17,:x18,:x19,:x20,:x21,1,:x22)"},
    {"insertUnconfirmed",
     "insert into tbl_cap_erprwo(tplant,customer,j_no,cstyle,flag6,qty,ddt,exdt,t3dt,at3dt,sah,j2_job,acol,woc,rwo,"
     "fwdt,shpm,dfw,dlw,lwdt,ordline,rwo_cfm,artno) values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13,"
     ":x14,:x15,:x16,:x17,:x18,:x19,:x20,:x21,0,:x22)"},
    {"upderprwo", "execute procedure sp_cap_upderprwo"},
    {"reupdorders", "execute procedure sp_cap_reupdorders"},
    {"reupdorders1", "execute procedure sp_cap_reupdorders1"},
    {"generate", "execute procedure sp_cap_gen_nostyle_wk(:x1,:x2,:x3)"},
    // Tfrmnewcap_custt3day
    {"t3dayRows", "select * from tbl_cap_custt3day where tplant=:x1"},
    {"t3dayLock", "update tbl_cap_custt3day set lck=:x1 where tplant=:x2"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace projection_sql
