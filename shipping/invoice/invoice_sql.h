#pragma once
// SQL texts of the commercial invoices: generation from the advice, the
// header and lines with their writes, the print queries of each layout, the
// side dialogs.
#include "platform/data/sqltext.h"

namespace invoice_sql {
#define INVOICE_HEAD_COLS                                                                                       \
    "a.tplant,a.inv,a.invdt,a.addr,a.memo1,a.payterm,a.incoterm,a.country,a.shpm,a.vessel,a.departdt,a.lport," \
    "a.dport"
#define INVOICE_FROM                                                                                            \
    " from tbl_kesto_inv a,tbl_kesto_inv1 b where a.inv=b.inv and a.tplant=b.tplant and a.inv=:x1 and "      \
    "a.tplant=:x2 group by "
inline constexpr SqlText texts[] = {
    // from the advice
    {"customerOfNotice", "select customer from tbl_kesto_m where tplant=:x1 and kesto=:x2"},
    {"geninv", "execute procedure sp_kesto_geninv(:x1,:x2,:x3)"},
    // the invoice
    {"header", "select * from tbl_kesto_inv where inv=:x1 and tplant=:x2"},
    {"lines", "select * from tbl_kesto_inv1 where inv=:x1 and tplant=:x2"},
    {"writeHeader",
     "update tbl_kesto_inv set addr=:x1,memo1=:x2,invdt=:x3,payterm=:x4,incoterm=:x5,country=:x6,shpm=:x7,"
     "vessel=:x8,departdt=:x9,lport=:x10,dport=:x11 where inv=:x12 and tplant=:x13"},
    {"writeHeaderMp",
     "update tbl_kesto_inv set addr=:x1,memo1=:x2,invdt=:x3,payterm=:x4,incoterm=:x5,country=:x6,shpm=:x7,"
     "vessel=:x8,departdt=:x9,lport=:x10,dport=:x11,mp=:x12 where inv=:x13 and tplant=:x14"},
    {"writeLine",
     "update tbl_kesto_inv1 set spmarks=:x1,styledes=:x2,tstyle=:x3,cert=:x4,qty=:x5,upric=:x6,box=:x7,amt=:x8,"
     "qty1=:x9,unit1=:x10,upric1=:x11,ass_qty=:x12,ass_upx=:x13,hscode=:x14,custpo=:x15,bdc=:x16,remarks=:x17 "
     "where inv=:x18 and tplant=:x19 and xh=:x20"},
    {"writeLineZoro",
     "update tbl_kesto_inv1 set spmarks=:x1,styledes=:x2,tstyle=:x3,cert=:x4,qty=:x5,box=:x6,amt=:x7,qty1=:x8,"
     "unit1=:x9,upric1=:x10,vol1=:x11,gwght=:x12,nwght=:x13,hscode=:x14,custpo=:x15,remarks=:x16 "
     "where inv=:x17 and tplant=:x18 and xh=:x19"},
    {"numberUsed", "select count(*) from tbl_kesto_inv where tplant=:x1 and inv=:x2"},
    {"updinvno", "execute procedure sp_kesto_updinvno(:x1,:x2,:x3,:x4)"},
    // prints
    {"printStd",
     "select distinct " INVOICE_HEAD_COLS ",min(b.xh) as xh,b.spmarks,b.styledes,b.custpo,b.cstyle,b.tstyle,b.cat,"
     "b.cert,b.curr,b.hscode,b.j_no,b.bdc,b.artno,b.upric,b.unit1,b.upric1,b.remarks,sum(qty) as qty,sum(amt) as "
     "amt,sum(qty1) as qty1,sum(b.vol1) as vol1,sum(b.gwght) as gwght,sum(b.nwght) as nwght" INVOICE_FROM
     INVOICE_HEAD_COLS ",b.spmarks,b.styledes,b.custpo,b.cstyle,b.tstyle,b.cat,b.cert,b.curr,b.hscode,b.j_no,b.bdc,"
     "b.artno,b.upric,b.unit1,b.upric1,b.remarks order by 14"},
    {"printZezo",
     "select distinct " INVOICE_HEAD_COLS ",min(b.xh) as xh,b.spmarks,b.styledes,b.custpo,b.cstyle,b.tstyle,b.cat,"
     "b.cert,b.curr,b.hscode,b.bdc,b.artno,b.upric,b.unit1,b.upric1,b.remarks,sum(qty) as qty,sum(amt) as amt,"
     "sum(qty1) as qty1,sum(b.vol1) as vol1,sum(b.gwght) as gwght,sum(b.nwght) as nwght" INVOICE_FROM
     INVOICE_HEAD_COLS ",b.spmarks,b.styledes,b.custpo,b.cstyle,b.tstyle,b.cat,b.cert,b.curr,b.hscode,b.bdc,"
     "b.artno,b.upric,b.unit1,b.upric1,b.remarks order by 14"},
    {"printZezoAsst",
     "select distinct " INVOICE_HEAD_COLS ",min(b.xh) as xh,b.spmarks,b.styledes,b.custpo,b.cstyle,b.tstyle,b.cat,"
     "b.cert,b.curr,b.hscode,b.bdc,b.artno,b.ass_upx as upric,b.unit1,b.upric1,b.remarks,sum(ass_qty) as qty,"
     "sum(amt) as amt,sum(qty1) as qty1,sum(b.vol1) as vol1,sum(b.gwght) as gwght,sum(b.nwght) as nwght" INVOICE_FROM
     INVOICE_HEAD_COLS ",b.spmarks,b.styledes,b.custpo,b.cstyle,b.tstyle,b.cat,b.cert,b.curr,b.hscode,b.bdc,"
     "b.artno,b.ass_upx,b.unit1,b.upric1,b.remarks order by 14"},
    {"printDiri",
     "select distinct " INVOICE_HEAD_COLS ",min(b.xh) as xh,b.spmarks,b.styledes,b.custpo,b.cstyle,b.tstyle,b.cat,"
     "b.cert,b.curr,b.hscode,b.j_no,b.remarks,sum(qty) as qty,sum(amt) as amt,sum(qty1) as qty1,sum(b.vol1) as "
     "vol1,sum(b.gwght) as gwght,sum(b.nwght) as nwght" INVOICE_FROM INVOICE_HEAD_COLS
     ",b.spmarks,b.styledes,b.custpo,b.cstyle,b.tstyle,b.cat,b.cert,b.curr,b.hscode,b.j_no,b.remarks order by 14"},
    {"printZoro",
     "select distinct a.tplant,a.inv,min(b.xh) as xh,b.spmarks,b.styledes,b.custpo,b.cstyle,b.tstyle,b.cat,b.cert,"
     "b.curr,b.hscode,sum(b.vol1) as vol1,sum(b.gwght) as gwght,sum(b.nwght) as nwght" INVOICE_FROM
     "a.tplant,a.inv,b.spmarks,b.styledes,b.custpo,b.cstyle,b.tstyle,b.cat,b.cert,b.curr,b.hscode order by 3"},
    {"woList", "select distinct j2_job from tbl_kesto_inv1 where tplant=:x1 and inv=:x2 and coalesce(cstyle,'')=:x3"},
    {"projectList", "select distinct j_no from tbl_kesto_inv1 where tplant=:x1 and inv=:x2 and coalesce(cstyle,'')=:x3"},
    {"articleList", "select distinct artno from tbl_kesto_inv1 where tplant=:x1 and inv=:x2 and coalesce(cstyle,'')=:x3"},
    {"priceRows",
     "select distinct j2_job,qty,curr,upric,amt,qty1,unit1,upric1,remarks from tbl_kesto_inv1 where tplant=:x1 "
     "and inv=:x2 and coalesce(cstyle,'')=:x3"},
    {"priceRowsOfMarks",
     "select distinct j2_job,qty,curr,upric,amt,qty1,unit1,upric1,remarks from tbl_kesto_inv1 where tplant=:x1 "
     "and inv=:x2 and coalesce(cstyle,'')=:x3 and coalesce(spmarks,'')=:x4"},
    {"totals",
     "select sum(b.box) as x1,sum(b.amt) as x2,sum(b.qty) as x3,sum(b.qty1) as x4 from tbl_kesto_inv a,"
     "tbl_kesto_inv1 b where a.inv=b.inv and a.tplant=b.tplant and a.inv=:x1 and a.tplant=:x2"},
    {"invmarks", "select invmarks from tbl_kesto_inv where inv=:x1 and tplant=:x2"},
    {"seller", "select * from tbl_kesto_inv_quorin"},
    {"zezoClause", "select rmks from tbl_inv_cust2"},
    // side dialogs
    {"custInfo", "select * from tbl_inv_cust where cust=:x1 and tplant=:x2"},
    {"writeCustInfo",
     "update tbl_inv_cust set addr=:x1,memo1=:x2,payterm=:x3,incoterm=:x4,country=:x5,spmarks=:x6,lport=:x7,"
     "dport=:x8 where seq=:x9"},
    {"invoicesOf", "select * from tbl_kesto_inv where cust=:x1 and tplant=:x2"},
    {"cpyinv", "execute procedure sp_kesto_cpyinv(:x1,:x2,:x3)"},
    {"shipMarks", "select * from tbl_inv_cust1 where tplant=:x1"},
};
#undef INVOICE_HEAD_COLS
#undef INVOICE_FROM
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace invoice_sql
