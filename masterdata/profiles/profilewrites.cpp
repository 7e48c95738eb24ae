/*
 * Describes, for the factory and the workshop profile, which figures are written to which table
 * and by which key columns. Each description is built once, on the first call, from the column
 * lists in the header, and later calls get the same object by reference.
 */
#include "masterdata/profiles/profilewrites.h"

#include "platform/data/writedescription.h"

namespace mdp {

namespace {

template <typename List>
void figures(WriteDescription& w, const List& names)
{
    for (const char* n : names)
        w.number(QLatin1String(n), QVariant());
}

} // namespace

const WriteDescription& plantFiguresWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tblplant"));
        figures(w, plantStationed);
        figures(w, plantCurrent);
        w.number(QStringLiteral("wf29"), QVariant());
        for (const char* stem : {"lr", "le"})
            for (int i = 1; i <= 8; ++i)
                w.number(QLatin1String(stem) + QString::number(i), QVariant());
        // The bare le is a column of its own beside le1 to le8, so the loop does not cover it.
        w.number(QStringLiteral("le"), QVariant());
        w.key(QStringLiteral("tplant"), WriteType::Text);
        return w;
    }();
    return d;
}

const WriteDescription& workshopFiguresWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tblwks"));
        figures(w, workshopStationed);
        figures(w, workshopCurrent);
        w.number(QStringLiteral("wf28"), QVariant());
        // A workshop row is found by plant and workshop together.
        w.key(QStringLiteral("tplant"), WriteType::Text).key(QStringLiteral("tshop"), WriteType::Text);
        return w;
    }();
    return d;
}

} // namespace mdp
