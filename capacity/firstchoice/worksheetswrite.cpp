#include "capacity/firstchoice/worksheetswrite.h"

#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"

namespace worksheets {


const WriteDescription& LineRowWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_ftyelements_wk_dtl"));
        w.key(QStringLiteral("dseq"), WriteType::Integer);
        w.text(QStringLiteral("tplant")).insertOnly();
        for (const char* k : {"yr", "m1", "seq", "wk"})
            w.integer(QString::fromLatin1(k)).insertOnly();
        w.text(QStringLiteral("flag6")).text(QStringLiteral("tshop")).text(QStringLiteral("pline")).text(QStringLiteral("mcust")).text(QStringLiteral("remarks"));
        for (const char* n : {"f_wf", "a_wf", "e_wf", "ttl_wf"})
            w.integer(QString::fromLatin1(n));
        w.number(QStringLiteral("eff")).number(QStringLiteral("sah"));
        return w;
    }();
    return d;
}

const WriteDescription& FactoryRowWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_ftyelements_wk_dtl1"));
        w.key(QStringLiteral("tplant"), WriteType::Text);
        for (const char* k : {"yr", "m1", "seq", "wk"})
            w.key(QString::fromLatin1(k), WriteType::Integer);
        w.number(QStringLiteral("nhr")).number(QStringLiteral("ohr")).number(QStringLiteral("ttl")).integer(QStringLiteral("wday")).number(QStringLiteral("cu"));
        return w;
    }();
    return d;
}

const WriteDescription& SheetRowWrite()
{
    static const WriteDescription d = [] {
        // tbl_cap_ftyelements_worksheet_new under its database name (31 characters at most).
        WriteDescription w(QStringLiteral("tbl_cap_ftyelements_wksheet_new"));
        w.key(QStringLiteral("tplant"), WriteType::Text);
        for (const char* k : {"seq", "yr", "m1", "wkno", "rseq"})
            w.key(QString::fromLatin1(k), WriteType::Integer);
        for (const char* phase : {"f", "a", "e"})
            for (const char* fig : {"wf", "hrs", "sah", "eff", "cu"})
                w.number(QString::fromLatin1(phase) + QString::fromLatin1(fig));
        return w;
    }();
    return d;
}

const WriteDescription& SubRowWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_ftyelements_wk_sub"));
        w.key(QStringLiteral("tplant"), WriteType::Text);
        for (const char* k : {"seq", "yr", "m1", "seq1"})
            w.key(QString::fromLatin1(k), WriteType::Integer);
        w.key(QStringLiteral("flag6"), WriteType::Text);
        w.number(QStringLiteral("ttl"));
        for (int n = 1; n <= 6; ++n)
            w.number(QStringLiteral("w%1").arg(n));
        return w;
    }();
    return d;
}

void RegisterWrites()
{
    // The week's keys are written once, by the insert.
    WriteRegistry::add(QStringLiteral("worksheets.lines"), &LineRowWrite, {QStringLiteral("lines")},
                       {QStringLiteral("lines"), QStringLiteral("tplant"), QStringLiteral("yr"), QStringLiteral("m1"),
                        QStringLiteral("seq"), QStringLiteral("wk")});
    // The factory row, the worksheet and the sub-contractor rows are made by
    // their procedures; the forms update their figures.
    WriteRegistry::addUpdating(QStringLiteral("worksheets.factory"), &FactoryRowWrite, {QStringLiteral("*")});
    WriteRegistry::addUpdating(QStringLiteral("worksheets.sheet"), &SheetRowWrite, {QStringLiteral("*")});
    WriteRegistry::addUpdating(QStringLiteral("worksheets.sub"), &SubRowWrite, {QStringLiteral("*")});
}

} // namespace worksheets
