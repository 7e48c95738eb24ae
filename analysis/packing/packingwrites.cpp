/*
 * Tells the write layer which columns of a packing sheet and of a plan line it may write, with the
 * type of each and seq as the integer key. Both functions return a reference to one shared,
 * constant object.
 */
#include "analysis/packing/packingwrites.h"

const WriteDescription& PackSheetWrite()
{
    // The static is initialised once, at the first call, and lives to the end of the program, so
    // callers may keep the reference.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_kesto_pack_opt01"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        for (const char* n : {"artno", "cstyle", "opt", "obs"}) w.text(QString::fromLatin1(n), QVariant());
        for (const char* n : {"sam", "sah", "rt"}) w.number(QString::fromLatin1(n), QVariant());
        w.date(QStringLiteral("dt"));
        return w;
    }();
    return d;
}

const WriteDescription& PackPlanWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_packing_plan"));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        for (const char* n : {"tplant", "kesto"}) w.text(QString::fromLatin1(n), QVariant());
        w.date(QStringLiteral("exfty"));
        for (const char* n : {"j_no", "j2_job", "cstyle", "acol", "rwo"}) w.text(QString::fromLatin1(n), QVariant());
        for (const char* n : {"qty", "sqty"}) w.integer(QString::fromLatin1(n), QVariant());
        w.text(QStringLiteral("zb"), QVariant());
        w.date(QStringLiteral("dt"));
        // Each stage has three columns, named by suffix: "t2" gives t2_p and t2_a as integers and
        // t2_smv as a number, 18 columns for the six stages.
        for (const char* s : {"t2", "ip1", "ip2", "cp1", "cp2", "t3"}) {
            const QString p = QString::fromLatin1(s);
            w.integer(p + QStringLiteral("_p"), QVariant());
            w.number(p + QStringLiteral("_smv"), QVariant());
            w.integer(p + QStringLiteral("_a"), QVariant());
        }
        return w;
    }();
    return d;
}
