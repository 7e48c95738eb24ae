/*
 * Gives the ratio form its statements by name. ie_cactmu1 supplies the choice lists and the size
 * names for the column titles, ie_cactmu2 the default ratios by brand, ie_cactmuf the present
 * ratios by style and ie_cactmuf0 the style list. The searches use numbered parameters, the two
 * save texts named ones that the form creates one by one.
 */
#pragma once
// SQL texts of the GSD TMU ratios (Tfrmgsdtmu) and its style list (Tfrmartno).
#include "platform/data/sqltext.h"

namespace gsdtmu_sql {
// The %1 in presentRatios takes the optional style criterion and is empty without one.
// saveSizeRatios calls its brand parameter artno, so both updates can be filled by the same code.
inline constexpr SqlText texts[] = {
    {"customers", "select distinct cust from ie_cactmu1"},
    {"types", "select distinct ptyp from ie_cactmu1"},
    {"brands", "select distinct lst2 from ie_cactmu1 where cust=:x1"},
    {"defaultRatios", "select * from ie_cactmu2 where cust=:x1 and ptyp=:x2 and lst2=:x3"},
    {"presentRatios", "select * from ie_cactmuf where cust=:x1 and ptyp=:x2%1", SqlText::Db::Scheduling, " and artno=:x3"},
    {"sizeRow", "select * from ie_cactmu1 where cust=:x1 and ptyp=:x2 and lst2=:x3"},
    {"presentSizeRow", "select * from ie_cactmu1 where cust=:x1 and ptyp=:x2"},
    {"styles", "select * from ie_cactmuf0"},
    {"styleRatios", "select * from ie_cactmuf"},
    {"sizeRatios", "select * from ie_cactmu2"},
    {"saveStyleRatios",
     "update ie_cactmuf set t1=:t1,t2=:t2,t3=:t3,t4=:t4,t5=:t5,t6=:t6,t7=:t7,t8=:t8,t9=:t9,t10=:t10,t11=:t11,t12=:t12,t13=:t13,t14=:t14,t15=:t15,"
     "t16=:t16,t17=:t17,t18=:t18,t19=:t19,t20=:t20,t21=:t21,t22=:t22,t23=:t23,t24=:t24,t25=:t25,t26=:t26,t27=:t27,t28=:t28,t29=:t29,t30=:t30"
     " where cust=:cust and ptyp=:ptyp and artno=:artno and seq=:seq"},
    {"saveSizeRatios",
     "update ie_cactmu2 set t1=:t1,t2=:t2,t3=:t3,t4=:t4,t5=:t5,t6=:t6,t7=:t7,t8=:t8,t9=:t9,t10=:t10,t11=:t11,t12=:t12,t13=:t13,t14=:t14,t15=:t15,"
     "t16=:t16,t17=:t17,t18=:t18,t19=:t19,t20=:t20,t21=:t21,t22=:t22,t23=:t23,t24=:t24,t25=:t25,t26=:t26,t27=:t27,t28=:t28,t29=:t29,t30=:t30"
     " where cust=:cust and ptyp=:ptyp and lst2=:artno and seq=:seq"},
};
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace gsdtmu_sql
