/*
 * Builds the write description of a note once, on the first call, and hands every caller the same
 * object: text columns that go with an empty string, the date dt, the integer key seq, and amd,
 * which takes part in updates only.
 */
#include "capacity/notepad/notepadwrite.h"

#include "platform/data/writedescription.h"

const WriteDescription& CapNotepadWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_cap_notepad"));
        w.column(QStringLiteral("notepad"), WriteType::Text, QString(""));
        w.column(QStringLiteral("usr"), WriteType::Text, QString(""));
        w.date(QStringLiteral("dt"));
        w.columns({"team", "customer", "style1", "style2", "style3", "style4", "style5", "range"}, WriteType::Text,
                  QString(""));
        w.key(QStringLiteral("seq"), WriteType::Integer);
        w.columns({"stitle", "event1", "event2", "event3", "to1", "cc1"}, WriteType::Text, QString(""));
        w.integer(QStringLiteral("amd")).updateOnly();
        return w;
    }();
    return d;
}
