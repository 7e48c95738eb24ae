/*
 * Describes how rows of the two balancing tables are written: which columns find a row, which are
 * stored, and what replaces an empty value.
 */
#include "analysis/transit/transitlistwrites.h"

const WriteDescription& NewTransitWrite()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls share it.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_newtransit"));
        w.key(QStringLiteral("j2_job"), WriteType::Text)
            .key(QStringLiteral("acol"), WriteType::Text)
            .key(QStringLiteral("rwo"), WriteType::Text);
        for (const char* n : {"cutqty", "moldqty", "mcutqty", "ppqty"}) w.integer(QString::fromLatin1(n), 0);
        return w;
    }();
    return d;
}

const WriteDescription& NewTransitEntryWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_newtransit1"));
        // An entry is found by seq alone, so its line keys play no part in an update.
        w.key(QStringLiteral("seq"), WriteType::Integer);
        // the line an entry belongs to is written once, when it is made
        for (const char* n : {"j_no", "j2_job", "acol", "rwo"}) w.text(QString::fromLatin1(n), QVariant()).insertOnly();
        w.date(QStringLiteral("dt")).todayForNull();
        w.text(QStringLiteral("typ"), QString());
        w.integer(QStringLiteral("qty"), 0);
        return w;
    }();
    return d;
}
