/*
 * Works out the derived figures of a labour-hours row. Both rules read their operands from the
 * current row of the dataset and write the results into the same row without posting it, so that
 * step stays with the caller.
 */
#include "analysis/timeeff/timeeffrules.h"

#include "platform/data/clientdataset.h"

namespace {

QVariant ruleValue(const ClientDataSet& ds, const char* n) { return ds.FieldByName(QString::fromLatin1(n))->Value(); }
void ruleSet(ClientDataSet& ds, const char* n, const QVariant& v) { ds.FieldByName(QString::fromLatin1(n))->setValue(v); }
double ruleHours(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }
// a x 100 / h, empty when a is empty
QVariant rulePerCent(const QVariant& a, double h) { return a.isNull() ? QVariant() : QVariant(a.toDouble() * 100 / h); }
QVariant ruleMinus(const QVariant& a, const QVariant& b)
{
    return a.isNull() || b.isNull() ? QVariant() : QVariant(a.toDouble() - b.toDouble());
}

} // namespace

void LabourHoursRule(ClientDataSet& ds, bool pe)
{
    const double h = ruleHours(ruleValue(ds, "shrs"));
    const QVariant tsah = ruleValue(ds, "tsah");
    if (h > 0) {
        // The test on h keeps the division from meeting zero. With tsah 45 and 50 hours tmeff is
        // 45 x 100 / 50 = 90, and an eff of 85 gives diff 5.
        const QVariant tmeff = rulePerCent(tsah, h);
        ruleSet(ds, "tmeff", tmeff);
        ruleSet(ds, "diff", ruleMinus(tmeff, ruleValue(ds, "eff")));
        if (!pe) return;
        const QVariant cu = ruleValue(ds, "cu");
        // With the same figures and cu 8, pe2 is 45 / 50 x 8 = 7.2.
        const QVariant pe2 = tsah.isNull() || cu.isNull() ? QVariant() : QVariant(tsah.toDouble() / h * cu.toDouble());
        ruleSet(ds, "pe2", pe2);
        ruleSet(ds, "pediff", ruleMinus(pe2, ruleValue(ds, "pe1")));
        return;
    }
    ruleSet(ds, "tmeff", 0.0);
    ruleSet(ds, "diff", 0.0);
    if (!pe) return;
    ruleSet(ds, "pe2", 0.0);
    // A pe1 of 7 gives -7 here, while diff above is 0 whatever eff holds.
    ruleSet(ds, "pediff", ruleMinus(0.0, ruleValue(ds, "pe1")));
}

void LabourHoursWithChaseRule(ClientDataSet& ds)
{
    const double h1 = ruleHours(ruleValue(ds, "shrs1"));
    ruleSet(ds, "tmeff1", h1 > 0 ? rulePerCent(ruleValue(ds, "tsah"), h1) : QVariant(0.0));
}
