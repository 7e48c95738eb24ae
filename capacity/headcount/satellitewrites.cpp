/*
 * Describes the saves of the recruit, plus on-duty and ending-operation tables. Three are ordinary
 * row saves that find their row by key; the import's is insert-only and carries its own statement
 * from satellites_sql. Each description is built once, on the first call, and shared afterwards.
 * The import also depends on the order in which its columns are declared.
 */
#include "capacity/headcount/satellitewrites.h"

#include "capacity/headcount/satellites_sql.h"
#include "platform/data/writedescription.h"

const WriteDescription& recruitWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_wf_recruit"));
        w.text(QStringLiteral("empno"), QString()).text(QStringLiteral("empname"), QString());
        w.text(QStringLiteral("typ"), QString());
        // A row saved without an effective date gets today's.
        w.date(QStringLiteral("effdt")).todayForNull();
        w.key(QStringLiteral("tplant"), WriteType::Text);
        // The row is found by factory and seq. typ is a plain value although recruitRows filters
        // on it, so changing typ moves the row to the other list.
        w.key(QStringLiteral("seq"), WriteType::Integer);
        return w;
    }();
    return d;
}

const WriteDescription& plusOnDutyWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_wf_detail"));
        w.text(QStringLiteral("typ"), QString());
        // A number, so part quantities are kept, unlike the integer counts of the head-count
        // record.
        w.number(QStringLiteral("qty"), 0.0);
        w.text(QStringLiteral("remarks"), QString());
        w.key(QStringLiteral("tplant"), WriteType::Text);
        w.key(QStringLiteral("dt"), WriteType::Date);
        w.key(QStringLiteral("seq"), WriteType::Integer);
        // typ1 is written with the new row and left out of updates; todept, after it, can be
        // changed at any save.
        w.text(QStringLiteral("typ1"), QString()).insertOnly();
        w.text(QStringLiteral("todept"), QString());
        return w;
    }();
    return d;
}

// The columns must stay in the order of :x1 to :x15 in spwfInsert: tplant to wfname are 1 to 4, dt
// is 5, j2_job to fccs 6 to 10, qty 11, opt and optname 12 and 13, tmu 14, tsah 15. RowBlocks
// collects the values in this order and binds them by position. There is no key, as rows are
// replaced by deleting the whole day.
const WriteDescription& spwfImportWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_spwf01"));
        for (const char* c : {"tplant", "grp", "wfid", "wfname"})
            w.text(QString::fromLatin1(c), QString()).insertOnly();
        w.date(QStringLiteral("dt")).insertOnly();
        for (const char* c : {"j2_job", "style", "rwo", "acol", "fccs"})
            w.text(QString::fromLatin1(c), QString()).insertOnly();
        // an empty count or SAH of the source refuses the row
        w.integer(QStringLiteral("qty"), QVariant()).nullRefused().insertOnly();
        w.text(QStringLiteral("opt"), QString()).insertOnly().text(QStringLiteral("optname"), QString()).insertOnly();
        w.number(QStringLiteral("tmu"), QVariant()).nullRefused().insertOnly();
        w.number(QStringLiteral("tsah"), QVariant()).nullRefused().insertOnly();
        // Only the insert text is supplied; the two empty texts leave the other statements without
        // one.
        return w.shaped(QString(), satellites_sql::sql("spwfInsert"), QString());
    }();
    return d;
}

// Saves the section hours and efficiency of one total row. The remaining columns of tbl_cap_spwf1
// are not listed, so a save does not write them.
const WriteDescription& spwfTotalWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_spwf1"));
        w.number(QStringLiteral("sect"), 0.0).number(QStringLiteral("eff"), 0.0);
        // All six columns together identify a row; dt is the one date among them, the rest are
        // text.
        for (const char* k : {"wfid", "dt", "j2_job", "rwo", "acol", "fccs"})
            w.key(QString::fromLatin1(k), QString::fromLatin1(k) == QLatin1String("dt") ? WriteType::Date : WriteType::Text);
        return w;
    }();
    return d;
}
