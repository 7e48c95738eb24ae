/*
 * Holds the form's statements in one constexpr table and hands them out by name at compile time.
 * Values such as the version are bound as :x1 and :x2, while %1 is replaced in the text itself
 * before the statement runs. The class choice goes in through %1, since a column name or a whole
 * condition cannot be a bound parameter.
 */
#pragma once
// SQL texts of the OPT form (Tfrmscgxdy) and its operation-list
// print (Tfrmscgxly1), on the IE data source (T-SQL).
#include "platform/data/sqltext.h"

namespace opt_sql {
constexpr auto M = SqlText::Db::Maker;
// Entries with %1 end with a text that fits there: " and xz07=1" is a whole condition with its
// leading space, "xz01" a bare column name. The test zb<>'O' also drops rows whose zb is null. The
// operations are sorted by a.seq first, which the print's grouping relies on.
inline constexpr SqlText texts[] = {
    {"version", "select seq from ie_zygx where zd=:x1", M},
    {"anyClass", "select xz04,xz01,xz06,xz03,xz05,xz30,xz31,xz40,xz41 from ie_zygx1 where seq=:x1 and ((xz04=1) or "
                 "(xz01=1) or (xz06=1) or (xz03=1) or (xz05=1) or (xz30=1) or (xz31=1) or (xz40=1) or (xz41=1))", M},
    {"class1", "select xz04 from ie_zygx1 where seq=:x1 and xz04=1", M},
    {"class2", "select xz01,xz06,xz03,xz05 from ie_zygx1 where seq=:x1 and ((xz01=1) or (xz06=1) or (xz03=1) or "
               "(xz05=1))", M},
    {"class3", "select xz30,xz31 from ie_zygx1 where seq=:x1 and ((xz30=1) or (xz31=1))", M},
    {"class4", "select xz40,xz41 from ie_zygx1 where seq=:x1 and ((xz40=1) or (xz41=1))", M},
    {"operations", "select * from ie_zygx a,ie_zygx1 b where a.seq=b.seq and a.zd=:kh order by a.seq,a.kh,b.gxh", M},
    // header totals: the version bound, the class filter completed
    {"totals", "select isnull(sum(sj),0) as s1,isnull(sum(bzsj2),0) as s2,isnull(sum(sjdj),0) as s3,"
               "isnull(sum(sjdj2),0) as s4 from ie_zygx1 where seq=:x1%1", M, " and xz07=1"},
    {"lineTotals", "select isnull(sum(sj),0) as s1,isnull(sum(bzsj2),0) as s2,isnull(sum(sjdj),0) as s3,"
                   "isnull(sum(sjdj2),0) as s4 from ie_zygx1 where zb<>'O' and seq=:x1%1", M, " and xz07=1"},
    {"classSum", "select sum(sj) as zsj1,sum(bzsj2) as zsj2 from ie_zygx1 where %1=1 and seq=:x1", M, "xz01"},
    {"classLineSum", "select sum(sj) as zsj1,sum(bzsj2) as zsj2 from ie_zygx1 where %1=1 and zb<>'O' and seq=:x1", M,
     "xz01"},
    // footer totals of the print
    {"footSj", "select sum(sj) as zsj from ie_zygx1 where seq=:x1%1", M, " and xz07=1"},
    {"footBzsj2", "select sum(bzsj2) as zsj from ie_zygx1 where seq=:x1%1", M, " and xz07=1"},
    {"footLineSj", "select sum(sj) as zsj from ie_zygx1 where zb<>'O' and seq=:x1%1", M, " and xz07=1"},
    {"footLineBzsj2", "select sum(bzsj2) as zsj from ie_zygx1 where zb<>'O' and seq=:x1%1", M, " and xz07=1"},
    {"lineBalance", "select * from ie_lb where seq=:x1 and vtype=:x2 order by opt", M},
};
// Being consteval, it accepts a constant name only, not one put together at run time.
consteval const SqlText& sql(std::string_view name) { return sqlNamed(texts, name); }
} // namespace opt_sql
