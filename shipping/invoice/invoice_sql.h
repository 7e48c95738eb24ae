/*
 * Keeps every SQL text of the invoice forms in one compile-time table, from which sql() picks an
 * entry by name. The two macros exist only to assemble the print queries and are undefined again
 * after the table. Keys are bound by position, and their order differs between texts: the print
 * queries take the invoice number first and then the plant, while the list queries take plant,
 * invoice and style. The print queries alias their sums to plain names such as qty and amt, which
 * the report code reads as fields.
 */
#pragma once
// SQL texts of the commercial invoices: generation from the advice, the
// header and lines with their writes, the print queries of each layout, the
// side dialogs.
#include "platform/data/sqltext.h"

namespace invoice_sql {
// Used twice in a print query, in the select list and again after group by, so both stay
// identical. It holds 13 columns, which makes min(b.xh) column 14, the one that "order by 14"
// sorts on; adding or removing a column here means changing that number too.
#define INVOICE_HEAD_COLS                                                                                       \
    "a.tplant,a.inv,a.invdt,a.addr,a.memo1,a.payterm,a.incoterm,a.country,a.shpm,a.vessel,a.departdt,a.lport," \
    "a.dport"
// Ends in "group by ", so the grouping columns must follow directly. The inner join gives no row
// at all for an invoice that has a header but no lines.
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
    {"invoicesOf", "select * from tbl_kesto_inv where cust=:x1 and tplant=:x2"},
    {"cpyinv", "execute procedure sp_kesto_cpyinv(:x1,:x2,:x3)"},
    {"shipMarks", "select * from tbl_inv_cust1 where tplant=:x1"},
};
#undef INVOICE_HEAD_COLS
#undef INVOICE_FROM
// Evaluated during compilation, so the name must be a constant. Code that chooses a text at run
// time writes one call per name and selects between the results.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace invoice_sql
