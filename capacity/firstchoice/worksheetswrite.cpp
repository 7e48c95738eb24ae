/*
 * Describes which columns of four worksheet tables may be written, with their keys and types, and
 * registers these descriptions together with the allowed ranges. Each description is built on
 * first use and then shared by reference. RegisterWrites ties them to the names under which writes
 * are looked up, so a column has to be in the description before a form's change to it can be
 * stored.
 */
#include "capacity/firstchoice/worksheetswrite.h"

#include "platform/data/columnranges.h"
#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"

namespace worksheets {


// The line rows have a key of their own, dseq, so plant, yr, m1, seq and wk are ordinary columns
// here and not part of the key.
const WriteDescription& LineRowWrite()
{
    // The lambda fills the description once, when the static is initialised on the first call.
    // Later calls return the same object, so callers may keep the reference.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_ftyelements_wk_dtl"));
        w.key(QStringLiteral("dseq"), WriteType::Integer);
        w.text(QStringLiteral("tplant")).insertOnly();
        // Marked insertOnly like the plant above, so an update cannot move a line to another week.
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

// A week has one factory row, so the five columns plant, yr, m1, seq and wk together form its key.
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
        // The two loops join a phase letter and a figure name into a column name: "f" and "wf"
        // give fwf, "e" and "cu" give ecu, 3 x 5 = 15 columns in all.
        for (const char* phase : {"f", "a", "e"})
            for (const char* fig : {"wf", "hrs", "sah", "eff", "cu"})
                w.number(QString::fromLatin1(phase) + QString::fromLatin1(fig));
        return w;
    }();
    return d;
}

// The key runs over six columns: flag6 is part of it, so the same seq1 may occur once for each
// product code.
const WriteDescription& SubRowWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_ftyelements_wk_sub"));
        w.key(QStringLiteral("tplant"), WriteType::Text);
        for (const char* k : {"seq", "yr", "m1", "seq1"})
            w.key(QString::fromLatin1(k), WriteType::Integer);
        w.key(QStringLiteral("flag6"), WriteType::Text);
        w.number(QStringLiteral("ttl"));
        // Gives the columns w1 to w6, the same six that subTotals adds up and that RegisterWrites
        // limits.
        for (int n = 1; n <= 6; ++n)
            w.number(QStringLiteral("w%1").arg(n));
        return w;
    }();
    return d;
}

// Ranges are declared under the same table names as the descriptions above, including the
// shortened name of the worksheet table. A renamed table therefore has to change in both places.
void RegisterWrites()
{
    // Pieces, workforce and hours typed into the worksheets: never below 0, nor past a sensible maximum.
    constexpr double kPieces = 99999999, kWorkforce = 9999, kHours = 99999;
    ColumnRanges::declare(QStringLiteral("tbl_cap_ftyelements_wk_sub"),
                          {{"ttl", 0, kPieces}, {"w1", 0, kPieces}, {"w2", 0, kPieces}, {"w3", 0, kPieces},
                           {"w4", 0, kPieces}, {"w5", 0, kPieces}, {"w6", 0, kPieces}});
    ColumnRanges::declare(QStringLiteral("tbl_cap_ftyelements_wk_dtl"),
                          {{"f_wf", 0, kWorkforce}, {"a_wf", 0, kWorkforce}, {"e_wf", 0, kWorkforce}, {"ttl_wf", 0, kWorkforce}});
    // The upper limit of 7 for wday is the number of days in a week; both hour columns share the
    // limit kHours.
    ColumnRanges::declare(QStringLiteral("tbl_cap_ftyelements_wk_dtl1"), {{"nhr", 0, kHours}, {"ohr", 0, kHours}, {"wday", 0, 7}});
    ColumnRanges::declare(QStringLiteral("tbl_cap_ftyelements_wksheet_new"),
                          {{"fwf", 0, kWorkforce}, {"awf", 0, kWorkforce}, {"ewf", 0, kWorkforce},
                           {"fhrs", 0, kHours}, {"ahrs", 0, kHours}, {"ehrs", 0, kHours}});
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
