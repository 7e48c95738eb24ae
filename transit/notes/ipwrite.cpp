/*
 * Describes how one size line of tbl_lwo_ip is written back: the key columns, the values sent, and
 * the row version. LwoIpNotSaved names the columns the write leaves to others.
 */
#include "transit/notes/ipwrite.h"

namespace {
WriteDescription iwIpBuild()
{
    WriteDescription d(QStringLiteral("tbl_lwo_ip"));
    d.key(QStringLiteral("pline"), WriteType::Text)
        .key(QStringLiteral("seq"), WriteType::Integer)
        .key(QStringLiteral("did"), WriteType::Integer)
        .key(QStringLiteral("styp"), WriteType::Text);
    d.flag(QStringLiteral("cmpi"), 0).updateOnly();
    for (int i = 1; i <= 20; ++i)
        d.integer(QStringLiteral("aq%1").arg(i), 0).updateOnly();
    d.integer(QStringLiteral("taqty"), 0).updateOnly();
    d.version(QStringLiteral("upd_no"));
    return d;
}
} // namespace

const WriteDescription& LwoIpWrite()
{
    // Built on the first call and shared afterwards, so callers get a reference that stays valid.
    static const WriteDescription d = iwIpBuild();
    return d;
}

QStringList LwoIpNotSaved()
{
    // With the loop below this makes 25 names: five here and adt1 to adt20.
    QStringList c = {QStringLiteral("psiz"), QStringLiteral("pqty"), QStringLiteral("tqty"), QStringLiteral("ttqty"),
                     QStringLiteral("upd_no")};
    for (int i = 1; i <= 20; ++i)
        c << QStringLiteral("adt%1").arg(i);
    return c;
}

