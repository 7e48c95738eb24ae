/*
 * Holds the customs statements, looked up by name through sql() while compiling. Entries marked M
 * run on the maker's database and mostly name their tables with the quorindb prefix, while the
 * advice reads, applyPercent and shipmentDates work on the unprefixed advice tables.
 */
#pragma once
// SQL texts of the customs side: the maker's copies of the advices, the
// customs-declaration exports, the FOB percentages and the shipment-date export.
#include "platform/data/sqltext.h"

namespace customs_sql {
constexpr auto M = SqlText::Db::Maker;
// applyPercent matches by prefix: "AB" reaches j_no "AB100" and "AB200", and when both "A" and
// "AB" are applied, the later run decides the AB lines. A row from pickedLine means that contract
// line is already on the declaration. addDeclarationLine fills sixteen columns from ten values:
// unit, currency and shipper are fixed, box, wght and mz start at 0, and the unit price comes last
// as :x10. shipmentDates includes both end dates, and its plant condition takes :x3 because the
// dates use the first two.
inline constexpr SqlText texts[] = {
    {"adviceHeader", "select * from tbl_kesto_shpadvice1 where tplant=:x1 and shpno=:x2"},
    {"adviceLines", "select * from tbl_kesto_shpadvice2 where tplant=:x1 and shpno=:x2"},
    {"dropCopyLines", "delete from quorindb..tbl_kesto_shpadvice2 where tplant=:x1 and shpno=:x2", M},
    {"dropCopyHeader", "delete from quorindb..tbl_kesto_shpadvice1 where tplant=:x1 and shpno=:x2", M},
    // the customs-declaration export
    {"export", "exec quorindb..sp_preshpadvice_export :x1,:x2,:x3", M},
    {"exportCmb", "exec quorindb..sp_preshpadvice_export_cmb :x1,:x2,:x3", M},
    {"exportPerct", "exec quorindb..sp_preshpadvice_export_perct :x1,:x2,:x3", M},
    {"exportCmbPerct", "exec quorindb..sp_preshpadvice_export_cmb_perct :x1,:x2,:x3", M},
    {"percentInForce", "select perct from quorindb..tbl_export_percent where eff_dt is null", M},
    {"sampleNumbers", "select distinct shpno from quorindb..tbl_smpl_declare where shpno is not null", M},
    {"effectivePercents", "select cust,pcent from quorindb..tbl_export_percent_new where efft=1", M},
    {"applyPercent",
     "update tbl_kesto_shpadvice2 set bg_pcert=:x1 where tplant=:x2 and shpno=:x3 and j_no starting with :x4"},
    // sample export declarations
    {"declaration", "select * from quorindb..tbl_smpl_declare where shpno=:x1", M},
    {"exportSample", "exec quorindb..sp_preshpadvice_export_sample :x1", M},
    {"sampleContracts", "select distinct contractno from quorindb..tbl_smpl_contract", M},
    {"sampleContractLines", "select * from quorindb..tbl_smpl_contract where contractno=:x1", M},
    {"pickedLine", "select con_seq from quorindb..tbl_smpl_declare where shpno=:x1 and contractno=:x2 and con_seq=:x3", M},
    {"addDeclarationLine",
     "insert into quorindb..tbl_smpl_declare(shpno,contractno,exfty,con_seq,customseqno,hsname,remarks,c_name,hsunit,"
     "unit,curr,shr,box,wght,mz,unitpx) values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,'PCS','HKD','QuorinG HK',0,0,0,:x10)",
     M},
    {"declarations", "select distinct shpno,exfty from quorindb..tbl_smpl_declare", M},
    // FOB percentages and the shipment-date export
    {"percents", "select * from quorindb..tbl_export_percent_new", M},
    {"shipmentDates",
     "select distinct exfty,shpno,car_text,declaration_no,tplant from tbl_kesto_shpadvice1 where exfty>=:x1 and "
     "exfty<=:x2%1",
     SqlText::Db::Scheduling, " and tplant=:x3"},
};
// The name must be a compile-time constant, as the lookup does not happen at run time.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace customs_sql
