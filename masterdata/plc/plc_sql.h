/*
 * Holds the statements of the learning-curve forms as one constant table of name and text, from
 * which sql picks an entry by name. Values are passed as :x1, :x2 and so on, in the order in which
 * callers list them, so renumbering a parameter or changing its place means changing each caller
 * too. A plant or date needed twice in a statement has two parameters and is passed twice.
 */
#pragma once
// SQL texts of the learning-curve forms: line and factory curves, combinations, default efficiencies.
#include "platform/data/sqltext.h"

namespace plc_sql {
// Line groups compare pline as text: 'T079' falls under SL, while 'T080' and 'T100' fall under KB.
// A current version is the one with the latest edt not after the given date: with versions of 1
// January, 1 March and 1 June, 1 April selects the March rows. Both the outer query and the
// subquery filter on tplant, since another factory may have rows under the same date. If no
// version is old enough, max gives null and no row matches. The MaxSeq texts likewise return one
// row holding null when their table is empty.
inline constexpr SqlText texts[] = {
    {"productGroups", "select distinct pgrp from cust_exfty"},
    // Tfrmlearn
    {"lineCurves", "select * from tbl_linelearn where pline=:x1"},
    {"lineCurvesSL", "select * from tbl_linelearn where pline<'T080'"},
    {"lineCurvesKB", "select * from tbl_linelearn where pline>='T080' and pline<'T150'"},
    {"lineCurvesFJ", "select * from tbl_linelearn where pline>='T200' and pline<'T300'"},
    {"lineCurvesOther", "select * from tbl_linelearn where pline>='T300'"},
    {"lineCurveMaxSeq", "select max(seq) as seq1 from tbl_linelearn"},
    {"plantCurveOfType",
     "select distinct tplant,lr1,lr2,lr3,lr4,lr5,lr6,lr7,lr8,lr9,lr10,le1,le2,le3,le4,le5,le6,le7,le8,le9,le10 "
     "from tblplant_learn where tplant=:x1 and ptyp=:x2 and edt in (select max(edt) from tblplant_learn where tplant=:x3 and edt<=:x4)"},
    {"deleteLineCurve", "delete from tbl_linelearn where seq=:x1"},
    {"lineCurvesPrinted", "select * from tbl_linelearn where pline=:x1 and ((pcust=1) or (pptyp=1))"},
    {"lineCurvesPrintedSL", "select * from tbl_linelearn where pline<'T080' and ((pcust=1) or (pptyp=1))"},
    {"lineCurvesPrintedKB", "select * from tbl_linelearn where pline>='T080' and pline<'T150' and ((pcust=1) or (pptyp=1))"},
    {"lineCurvesPrintedFJ", "select * from tbl_linelearn where pline>='T200' and pline<'T300' and ((pcust=1) or (pptyp=1))"},
    {"lineCurvesPrintedOther", "select * from tbl_linelearn where pline>='T300' and ((pcust=1) or (pptyp=1))"},
    {"plantAndShopOfLine", "select tplant,tshop from tblline where pline=:x1"},
    // Tfrmplc_comb
    {"phaseCombinations", "select * from tbl_plc_01"},
    {"effCombinations", "select * from tbl_plc_02"},
    {"phaseCombinationMaxSeq", "select max(seq) as seq1 from tbl_plc_01"},
    {"effCombinationMaxSeq", "select max(seq) as seq1 from tbl_plc_02"},
    {"deletePhaseCombination", "delete from tbl_plc_01 where seq=:x1"},
    {"deleteEffCombination", "delete from tbl_plc_02 where seq=:x1"},
    // Tfrmftylearn
    {"plantCurves", "select * from tblplant_learn where tplant=:x1"},
    {"plantCurveMaxSeq", "select max(seq) as seq1 from tblplant_learn"},
    {"phaseCombination", "select * from tbl_plc_01 where grp=:x1"},
    {"effCombination", "select * from tbl_plc_02 where grp=:x1"},
    {"deletePlantCurve", "delete from tblplant_learn where seq=:x1"},
    {"currentPlantCurves",
     "select * from tblplant_learn where tplant=:x1 and edt in (select max(edt) from tblplant_learn where tplant=:x2 and edt<=:x3)"},
    {"newPlanDates", "select distinct edt from tblplant_learn where tplant=:x1 and edt>:x2"},
    {"plannedPlantCurves", "select * from tblplant_learn where tplant=:x1 and edt>:x2"},
    // Tfrmplcnewplan
    {"newPlan", "execute procedure sp_newtplant_learn(:x1,:x2,:x3)"},
    // Tfrmxknyd
    {"defaultEfficiencies", "select * from tbl_merovan_defeff"},
    // Row saves
    {"lineCurveExists", "select seq from tbl_linelearn where seq=:x1"},
    {"lineCurveInsert",
     "insert into tbl_linelearn(pline,cust,ptyp,lr1,lr2,lr3,lr4,lr5,lr6,le1,le2,le3,le4,le5,le6,lae,seq,leff,ysjhl,lefft,"
     "pcust,pptyp,adpt,lr7,lr8,le7,le8,lr9,lr10,le9,le10) values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13,"
     ":x14,:x15,:x16,:x17,:x18,:x19,:x20,:x21,:x22,:x23,:x24,:x25,:x26,:x27,:x28,:x29,:x30,:x31)"},
    {"plantCurveExists", "select seq from tblplant_learn where seq=:x1"},
    {"plantCurveInsert",
     "insert into tblplant_learn(tplant,cust,ptyp,lr1,lr2,lr3,lr4,lr5,lr6,le1,le2,le3,le4,le5,le6,le,seq,lr7,lr8,le7,le8,"
     "rgrp,egrp,flr,tlr,tr,lr9,lr10,le9,le10,edt,rank,sr) values(:x1,:x2,:x3,:x4,:x5,:x6,:x7,:x8,:x9,:x10,:x11,:x12,:x13,"
     ":x14,:x15,:x16,:x17,:x18,:x19,:x20,:x21,:x22,:x23,:x24,:x25,:x26,:x27,:x28,:x29,:x30,:x31,:x32,:x33)"},
};
// Being consteval, the lookup runs during compilation, so the name has to be a constant such as a
// literal and no search is left for run time.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace plc_sql
