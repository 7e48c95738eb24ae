/*
 * Translates between the texts a user sees and what the database calls need. yearRename() adjusts
 * the region text to the year, regionCall() turns text and view into a procedure with its option
 * arguments, and callKey() gives the key of that call's rows. factoryCode() and regionKey() map a
 * label to a plant or key. The functions keep no state and compare fixed texts, so a region text
 * changed in one has to be changed in the others too.
 */
#include "capacity/simulation/simulationviews.h"

#include <QStringList>

namespace simulation {

int viewOption(View v)
{
    switch (v) {
    case View::CurrentStatus: return 999;
    case View::Balancing2: return -888;
    case View::Balancing3: return -333;
    case View::Budget: return -666;
    }
    // Reached just by a value outside the enumerators; it then counts as the current status.
    return 999;
}

QString viewLabel(View v)
{
    switch (v) {
    case View::CurrentStatus: return QStringLiteral("Current Status");
    case View::Balancing2: return QStringLiteral("Balancing 2");
    case View::Balancing3: return QStringLiteral("Balancing 3");
    case View::Budget: return QStringLiteral("CP - Budget");
    }
    return {};
}

QString yearRename(const QString& text, int year, View v)
{
    // Before 2014 "CHINA (SL+GG/RX)" becomes "CHINA (SL+FJ+GG/RX)", and from 2015 it becomes
    // "CHINA (SL+GG+RX)".
    const QString slash = QStringLiteral("CHINA (SL+GG/RX)");
    if (year < 2014)
        return text == slash ? QStringLiteral("CHINA (SL+FJ+GG/RX)") : text;
    if (year == 2014) {
        // In 2014 the text that turns into the slash form depends on the view. The two part
        // regions shrink to one plant, "GG" or "SL", for which regionCall() then returns no
        // procedure.
        const QString source = v == View::CurrentStatus ? QStringLiteral("CHINA (SL+GG+RX)")
                                                        : QStringLiteral("CHINA (SL+CS+GG+RX)");
        if (text == source)
            return slash;
        if (text == QLatin1String("GUANGXI (GG+RX)"))
            return QStringLiteral("GG");
        if (text == QLatin1String("GUANGDONG (SL+CS)"))
            return QStringLiteral("SL");
        return text;
    }
    return text == slash ? QStringLiteral("CHINA (SL+GG+RX)") : text;
}

RegionCall regionCall(const QString& text, View v)
{
    // The option of the view is put in the places of the members wanted and 0 in the others. No
    // view has option 0, so 0 can mean "not included".
    const int s = viewOption(v);
    const bool eight = v != View::CurrentStatus;
    const QString main = eight ? QStringLiteral("sp_cap_balsum_new_new8") : QStringLiteral("sp_cap_balsum_new_new");
    const QString gx = eight ? QStringLiteral("sp_cap_balsum_new_new_GX8") : QStringLiteral("sp_cap_balsum_new_new_GX");
    const QString gd = eight ? QStringLiteral("sp_cap_balsum_new_new_GD8") : QStringLiteral("sp_cap_balsum_new_new_GD");
    if (text == QLatin1String("CHINA") || text == QLatin1String("CHINA (SL+GG+RX)") ||
        text == QLatin1String("CHINA (SL+GG/RX)"))
        return {v == View::Budget ? gx : main, s, s, 0};
    if (text == QLatin1String("THAI") || text == QLatin1String("THAI (KBT+KBC)"))
        return {main, 0, s, s};
    if (text == QLatin1String("GUANGXI (GG+RX)"))
        return {gx, s, 0, 0};
    if (text == QLatin1String("GUANGDONG (SL+CS)"))
        return {gd, s, 0, 0};
    if (text == QLatin1String("GROUP"))
        return {main, s, s, s};
    return {};
}

QString callKey(const RegionCall& c)
{
    // The same argument stands for different plants by procedure, so the name is tested first. The
    // main procedure with -888, -888, 0 gives "SL+FJ", and with 0, -888, -888 gives "KB", as FJ
    // needs x2 as well. A GX call with x2 and x3 gives "GG+RX+SL". An empty procedure gives an
    // empty key.
    QStringList m;
    if (c.proc.contains(QLatin1String("_GX"))) {
        if (c.x2 != 0)
            m << QStringLiteral("GG") << QStringLiteral("RX");
        if (c.x3 != 0)
            m << QStringLiteral("SL");
    } else if (c.proc.contains(QLatin1String("_GD"))) {
        if (c.x2 != 0)
            m << QStringLiteral("SL") << QStringLiteral("CS");
    } else if (!c.proc.isEmpty()) {
        if (c.x2 != 0)
            m << QStringLiteral("SL");
        if (c.x2 != 0 && c.x3 != 0)
            m << QStringLiteral("FJ");
        if (c.x4 != 0)
            m << QStringLiteral("KB");
    }
    return m.join(QLatin1Char('+'));
}

QString factoryCode(const QString& text)
{
    if (text == QLatin1String("THAI (KB)"))
        return QStringLiteral("KB");
    if (text == QLatin1String("OFF-SHORE (CG)"))
        return QStringLiteral("CG");
    return text;
}

QString regionKey(const QString& label)
{
    // The first three regions match by their beginning, so the CHINA texts that yearRename()
    // produces share one key. A label that matches nothing is returned trimmed and in capitals, as
    // a plant code.
    const QString t = label.trimmed().toUpper();
    if (t.startsWith(QLatin1String("CHINA")))
        return QStringLiteral("SL+FJ");
    if (t.startsWith(QLatin1String("GROUP")))
        return QStringLiteral("SL+FJ+KB");
    if (t.startsWith(QLatin1String("THAI")))
        return QStringLiteral("KB");
    if (t == QLatin1String("GUANGXI (GG+RX)"))
        return QStringLiteral("GG+RX");
    if (t == QLatin1String("GUANGDONG (SL+CS)"))
        return QStringLiteral("SL+CS");
    if (t == QLatin1String("OFF-SHORE (CG)"))
        return QStringLiteral("CG");
    return t;
}

} // namespace simulation
