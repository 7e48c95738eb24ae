/*
 * Describes how rows of tblline_tmp and tbl_simline are written: which columns identify a row and
 * which type each column has. Both public functions build their description on the first call,
 * with typed and phases adding columns in groups, and then hand out the same object.
 */
#include "masterdata/simfactory/simwrites.h"

#include "platform/data/writedescription.h"

namespace simfactory {

namespace {

void typed(WriteDescription& w, WriteType t, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        w.column(QLatin1String(n), t);
}

// Adds ten numbered columns from one stem: lr gives lr1 to lr10.
void phases(WriteDescription& w, const char* stem, WriteType t)
{
    for (int i = 1; i <= 10; ++i)
        w.column(QLatin1String(stem) + QString::number(i), t);
}

} // namespace

const WriteDescription& candidateLineWrite()
{
    // A function-local static is built once, even with concurrent first callers, and the returned
    // reference stays valid while the program runs.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tblline_tmp"));
        w.key(QStringLiteral("tm"), WriteType::Stamp).key(QStringLiteral("pline"), WriteType::Text);
        typed(w, WriteType::Text, {"tplant", "tshop", "cust", "ptyp"});
        typed(w, WriteType::Flag, {"sel"});
        typed(w, WriteType::Integer, {"yr1", "wk1", "yr2", "wk2", "twk"});
        return w;
    }();
    return d;
}

const WriteDescription& simLineWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_simline"));
        w.key(QStringLiteral("tm"), WriteType::Stamp).key(QStringLiteral("pline"), WriteType::Text);
        // Year and week belong to the key, so one line can have rows for several start weeks under
        // the same stamp.
        w.key(QStringLiteral("yr1"), WriteType::Integer).key(QStringLiteral("wk1"), WriteType::Integer);
        typed(w, WriteType::Text, {"tplant", "tshop", "pgrp", "flag6"});
        typed(w, WriteType::Integer, {"yr2", "wk2", "sect1", "sect2", "flr1", "tlr1", "flr2", "tlr2", "flr3", "tlr3",
                                      "flr4", "tlr4", "ver", "xh1", "xh2"});
        typed(w, WriteType::Number, {"wf1", "wf2", "ratio1", "ratio2", "ratio3", "ratio4", "leff", "adpt", "refeff",
                                     "refsah", "psah", "cap", "peff", "refpeff", "reflst"});
        typed(w, WriteType::Date, {"refdt1", "refdt2"});
        typed(w, WriteType::Flag, {"cfm"});
        phases(w, "lr", WriteType::Integer);
        phases(w, "le", WriteType::Number);
        return w;
    }();
    return d;
}

} // namespace simfactory
