/*
 * Turns the chosen plant, workshops, line and mode into SQL conditions that a caller appends to
 * its own statement. Values are bound one after another while the text grows, so the numbering
 * depends on the order of the steps.
 */
#include "achievement/gai/gaiselection.h"

QStringList GaiPlants(const QString& plantText)
{
    const QString p = plantText.trimmed();
    if (p.isEmpty()) return {};
    if (p == QLatin1String("CN")) return {QStringLiteral("SL"), QStringLiteral("GG"), QStringLiteral("RX")};
    if (p == QLatin1String("GX")) return {QStringLiteral("GG"), QStringLiteral("RX")};
    if (p == QLatin1String("GD")) return {QStringLiteral("SL")};
    return {p};
}

void AddPlantCondition(SqlCriteria& c, const QString& plantText, const QString& column)
{
    const QStringList plants = GaiPlants(plantText);
    if (plants.isEmpty()) return;
    QStringList marks;
    for (const QString& p : plants) marks << c.bind(p);
    c.addFixed(column + QStringLiteral(" in (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'));
}

SqlCriteria GaiSelection::conditions() const
{
    // With plant text "CN" the three plants take :x2 to :x4, so ticked workshops become :x5.
    SqlCriteria c(2);
    AddPlantCondition(c, plant, QStringLiteral("a.tplant"));
    // A diff_sp of 0.50 passes only with csect_sp of at least 0.20; negative differences are left
    // out.
    if (is850)
        c.addFixed(QStringLiteral("((a.diff_sp>0.00 and a.diff_sp<1.00 and a.csect_sp>=0.20) or (a.diff_sp=0.00) or "
                                  "(a.diff_sp>=1.00) or (a.diff_sp is null))"));
    if (!ppw)
        c.addFixed(QStringLiteral("a.tshop<>'PPW'"));
    if (!workshops.isEmpty())
        c.addFixed(QStringLiteral("f_substr(a.tshop,") + c.bind(workshops) + QStringLiteral(")>=0"));
    if (!line.isEmpty())
        c.add(QStringLiteral("a.pline="), line);
    c.addFixed(is850 ? QStringLiteral("a.mpsect_sp>0") : QStringLiteral("a.mpsect>0"));
    return c;
}
