/*
 * Describes how rows of flag_marks and flag_memo are written and registers this under two names.
 * The plain descriptions hold keys and columns; the Save variants derive from them and add the
 * form's own look-up and insert texts. All four are function-local statics, built on first call
 * and shared afterwards, so the returned references stay valid.
 */
#include "achievement/flag/flagwrites.h"

#include "achievement/flag/flagform_sql.h"
#include "platform/data/writedescription.h"
#include "platform/data/writeregistry.h"

const WriteDescription& FlagMarksWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("flag_marks"));
        // The same pair, in the same order, as :x1 and :x2 of the look-up text.
        w.key(QStringLiteral("fseq"), WriteType::Integer).key(QStringLiteral("seq"), WriteType::Integer);
        // texts: a null is written as an empty text; xh 0 on update
        w.text(QStringLiteral("fcode"), QString()).insertNull(QString());
        w.text(QStringLiteral("fmarks"), QString()).insertNull(QString());
        w.text(QStringLiteral("fmarks1"), QString()).insertNull(QString());
        w.text(QStringLiteral("fname"), QString()).insertNull(QString());
        w.integer(QStringLiteral("xh"), QVariant()).updateNull(0);
        return w;
    }();
    return d;
}

const WriteDescription& FlagMemoWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("flag_memo"));
        w.key(QStringLiteral("fseq"), WriteType::Integer).key(QStringLiteral("seq"), WriteType::Integer);
        w.text(QStringLiteral("memo1"), QString()).insertNull(QString()).blobLast(true);
        w.text(QStringLiteral("fname"), QString()).insertNull(QString());
        return w;
    }();
    return d;
}

const WriteDescription& FlagMarksSave()
{
    // The first call also builds the plain description, since shaped() starts from it.
    static const WriteDescription d = FlagMarksWrite().shaped(flagform_sql::sql("markLookup"),
                                                              flagform_sql::sql("markInsert"), QString());
    return d;
}

const WriteDescription& FlagMemoSave()
{
    static const WriteDescription d = FlagMemoWrite().shaped(flagform_sql::sql("memoLookup"),
                                                             flagform_sql::sql("memoInsert"), QString());
    return d;
}

void registerFlagWrites()
{
    // Passes the function's address rather than its result, so this line itself builds no
    // description.
    WriteRegistry::add(QStringLiteral("flag.marks"), &FlagMarksSave, {}, {}, true);
    WriteRegistry::add(QStringLiteral("flag.memo"), &FlagMemoSave, {}, {}, true);
}
