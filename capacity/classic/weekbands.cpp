/*
 * Computes the texts printed in the week and month bands of the group plan, group performance and
 * plant plan reports. A WeekBandMember constant selects the variant, and the functions branch on
 * its kind and options. weekDiff, plantDiffs and weekAverage work on sums already gathered in
 * WeekSums, whereas weekRange, monthStatus and monthLeftCell query the work tables or the board
 * through the dataset passed in. They close and reopen that dataset, so a caller must not depend
 * on its earlier contents.
 */
#include "capacity/classic/weekbands.h"

#include "capacity/classic/classicrpt_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"

namespace classic {

// The first flag switches the SAH figures on; the last lets an empty week range fall back to the
// month's dates, which the two group performance members do not do.
const WeekBandMember kCpS001Sah{WeekBandMember::Kind::GroupPlan, true, "yy/MM/dd", true};
const WeekBandMember kCpS001{WeekBandMember::Kind::GroupPlan, false, "yyyy/MM/dd", true};
const WeekBandMember kCpS003Sah{WeekBandMember::Kind::GroupPerformance, true, "yyyy/MM/dd", false};
const WeekBandMember kCpS003{WeekBandMember::Kind::GroupPerformance, false, "yyyy/MM/dd", false};
const WeekBandMember kOcpS001{WeekBandMember::Kind::PlantPlan, true, "yy/MM/dd", true};

WeekSums& WeekSums::operator+=(const WeekSums& o)
{
    // The members are plain sums, so bands can be added up and weekAverage then taken from the
    // totals; averages could not be added like this.
    qty += o.qty;
    qty1 += o.qty1;
    qty01 += o.qty01;
    qty2 += o.qty2;
    qty3 += o.qty3;
    qty5 += o.qty5;
    sah += o.sah;
    return *this;
}

DiffCell weekDiff(const WeekBandMember& member, BandLevel level, const WeekSums& s)
{
    double supply = s.qty;
    double req = s.qty1;
    // Only the group plan counts qty01 as required. Its variant without SAH adds qty2 and qty3 to
    // the supply in the month band alone. With SAH, qty 100, qty2 20 and qty3 5 against qty1 150
    // and qty01 10 give 125 - 160, so "-35" with the flag set.
    if (member.kind == WeekBandMember::Kind::GroupPlan) {
        req += s.qty01;
        if (member.withSah || level == BandLevel::Month)
            supply += s.qty2 + s.qty3;
    }
    const QString n = FormatFloat(QStringLiteral("#0"), supply - req);
    // The month band puts a plus before a surplus and sets the flag on an exact match too; the
    // other bands flag a shortage only.
    if (level == BandLevel::Month) {
        if (req < supply)
            return {QStringLiteral("+") + n, false};
        return {n, true};
    }
    return {n, supply < req};
}

PlantDiffs plantDiffs(const WeekSums& s)
{
    const QString n = QStringLiteral("#0");
    // The first two differences add up to the third. With qty3 100, qty2 10, qty5 5, qty 60, qty1
    // 70 and qty01 8 they are 25, -3 and 22. Zero sets the flag in the first and third cells; the
    // second never has it set.
    const double b = s.qty3 - s.qty2 - s.qty5 - s.qty;
    const double g = s.qty2 + s.qty5 + s.qty - s.qty1 - s.qty01;
    const double h = s.qty3 - s.qty1 - s.qty01;
    return {{FormatFloat(n, b), b <= 0},
            {(g > 0 ? QStringLiteral("+") : QString()) + FormatFloat(n, g), false},
            {FormatFloat(n, h), h <= 0}};
}

QString weekAverage(double sah, double qty)
{
    // A sah of 240 over a qty of 100 gives 0.2000; without a quantity the guard avoids the
    // division and prints 0.0000.
    return FormatFloat(QStringLiteral("0.0000"), qty > 0 ? sah / qty / 12 : 0.0);
}

namespace {
const SqlText& rangeText(WeekBandMember::Kind k)
{
    switch (k) {
    case WeekBandMember::Kind::GroupPlan: return classicrpt_sql::sql("rangeGrpPlan");
    case WeekBandMember::Kind::GroupPerformance: return classicrpt_sql::sql("rangeGrpPer");
    case WeekBandMember::Kind::PlantPlan: break;
    }
    return classicrpt_sql::sql("rangePlantPlan");
}
const SqlText& statusText(WeekBandMember::Kind k)
{
    switch (k) {
    case WeekBandMember::Kind::GroupPlan: return classicrpt_sql::sql("statusGrpPlan");
    case WeekBandMember::Kind::GroupPerformance: return classicrpt_sql::sql("statusGrpPer");
    case WeekBandMember::Kind::PlantPlan: break;
    }
    return classicrpt_sql::sql("statusPlantPlan");
}
void addKey(SqlCriteria& c, const char* column, const QVariant& v)
{
    // A null key adds no condition and so leaves that column open; comparing with null in SQL
    // would match no row.
    if (!v.isNull())
        c.add(QString::fromLatin1(column) + QLatin1Char('='), v);
}
} // namespace

std::pair<QString, QString> weekRange(const WeekBandMember& member, ClientDataSet& q, const WeekKeys& keys)
{
    // The plant plan filters by month and product only; no plant anywhere.
    SqlCriteria c(2);
    if (member.kind != WeekBandMember::Kind::PlantPlan) {
        addKey(c, "grp", keys.grp);
        addKey(c, "cust", keys.cust);
    }
    addKey(c, "ny", keys.ny);
    addKey(c, "f6", keys.f6);
    c.add(QStringLiteral("wk="), keys.wk);
    // dt comes first because the texts use it as :x1; the criteria are numbered from 2 to follow
    // it.
    QVariantList values{keys.dt};
    values += c.values();
    q.Close();
    q.OpenWith(rangeText(member.kind).arg(c.text()), values);
    const QString format = QString::fromLatin1(member.dateFormat);
    auto cell = [&](const char* field, const char* day) {
        Field* f = q.FieldByName(QString::fromLatin1(field));
        // min and max return a row even when nothing matches, so null is the case to test. With
        // the fallback, month 2024-06 gives 2024-06-01 and 2024-06-30; without it the cell stays
        // empty.
        if (f->IsNull() && member.monthFallback)
            return keys.ny.toString() + QString::fromLatin1(day);
        return f->IsNull() ? QString() : FormatDateTime(format, f->AsDate());
    };
    return {cell("s1", "-01"), cell("s2", "-30")};
}

std::array<StatusRow, 5> monthStatus(const WeekBandMember& member, ClientDataSet& q, const MonthKeys& keys,
                                     double monthQty)
{
    // Flags and captions are paired by index and set the print order, so change both arrays
    // together.
    static const char* const flags[5] = {"S", "X", "W", "1", ""};
    static const char* const captions[5] = {"Shipped", "Wait for SHPT", "WIP Halt", "WIP", "Outstanding"};
    std::array<StatusRow, 5> out;
    for (int i = 0; i < 5; ++i) {
        SqlCriteria c(2);
        c.add(QStringLiteral("ny="), keys.ny);
        c.add(QStringLiteral("tplant="), keys.tplant);
        if (member.kind != WeekBandMember::Kind::PlantPlan) {
            c.add(QStringLiteral("grp="), keys.grp);
            c.add(QStringLiteral("cust="), keys.cust);
        }
        c.add(QStringLiteral("flag="), QString::fromLatin1(flags[i]));
        QVariantList values{keys.dt};
        values += c.values();
        q.Close();
        q.OpenWith(statusText(member.kind).arg(c.text()), values);
        // The query groups by flag, so a status without rows returns no record at all; its row is
        // still printed, with 0.
        const bool row = !q.IsEmpty();
        const bool qNull = !row || q.FieldByName(QStringLiteral("q1"))->IsNull();
        const bool sNull = !row || q.FieldByName(QStringLiteral("s1"))->IsNull();
        StatusRow& r = out[size_t(i)];
        r.caption = QString::fromLatin1(captions[i]);
        r.qty = qNull ? QStringLiteral("0") : FormatFloat(QStringLiteral("#0"), q.FieldByName(QStringLiteral("q1"))->AsFloat());
        // The plant plan prints "#0"; the group reports "0,0" (5 prints 05).
        const QString sahFormat = member.kind == WeekBandMember::Kind::PlantPlan ? QStringLiteral("#0") : QStringLiteral("0,0");
        if (member.withSah)
            r.sah = sNull ? QStringLiteral("0") : FormatFloat(sahFormat, q.FieldByName(QStringLiteral("s1"))->AsFloat());
        // The share of the printed quantity.
        r.share = FormatFloat(QStringLiteral("0.00%"), monthQty > 0 ? r.qty.toDouble() * 100 / monthQty : 0.0);
    }
    return out;
}

QString monthLeftCell(const WeekBandMember& member, ClientDataSet& q, const MonthKeys& keys)
{
    if (member.kind != WeekBandMember::Kind::GroupPerformance)
        return QString();
    // The month number as the server writes it: 06 reads 6.
    bool ok = false;
    const int month = keys.ny.mid(5, 2).toInt(&ok);
    q.Close();
    // The customer is compared with the first four characters of j_no. Both counts come back in
    // one row even when nothing matches, so no check for an empty result is needed.
    q.OpenWith(classicrpt_sql::sql("countsGrpPer"),
               {keys.tplant, keys.grp, keys.cust, keys.ny.left(4), ok ? QString::number(month) : QString()});
    return QStringLiteral("Ttl # of cust style : ") + q.FieldByName(QStringLiteral("cnt1"))->AsString()
           + QStringLiteral("     Ttl # of line : ") + q.FieldByName(QStringLiteral("cnt2"))->AsString();
}

} // namespace classic
