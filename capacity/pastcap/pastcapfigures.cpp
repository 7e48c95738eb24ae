/*
 * Reads a plant's past figures through a ClientDataSet supplied by the caller and turns them into
 * the strings the forms show. FirstDate and the Read functions each reopen that dataset with their
 * own SQL text and hand back plain values, so nothing returned depends on it staying open. The
 * text functions touch no database: they take the values read before, with a null QVariant meaning
 * no data. In all the readers that take two days, s is the later end of the period and bk the
 * earlier one.
 */
#include "capacity/pastcap/pastcapfigures.h"

#include "capacity/pastcap/pastcap_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"

#include <QCoreApplication>
#include <initializer_list>
#include <utility>

namespace pastcap {

namespace {

// Opens a text whose parameters are named as given (the figures texts skip x2).
void openNamed(ClientDataSet& q, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    // The dataset is reused for texts with different parameter sets, so the old parameters have to
    // go before the new ones are created.
    q.Close();
    q.params().Clear();
    for (const auto& [name, value] : values) {
        // Only a QDate is bound as a date; a number passed here would be bound as a string.
        const FieldType t = value.typeId() == QMetaType::QDate ? FieldType::Date : FieldType::String;
        q.params().CreateParam(t, QString::fromLatin1(name)).setValue(value);
    }
    q.CommandText = sql;
    q.Open();
}

// The two sums x1 and x2 of a one-row text (null: none).
std::pair<QVariant, QVariant> twoSums(ClientDataSet& q, const QString& sql, const QVariantList& values)
{
    q.OpenWith(sql, values);
    const auto sum = [&q](const char* name) {
        const Field* f = q.FieldByName(QString::fromLatin1(name));
        // A sum over no rows still returns one row, holding null. Keeping null apart from 0 lets
        // CstTimeText and WorkforceText return an empty string.
        return f->IsNull() ? QVariant() : QVariant(f->AsFloat());
    };
    return {sum("x1"), sum("x2")};
}

QString figuresText(TimeClass c)
{
    switch (c) {
    case TimeClass::NoT: return pastcap_sql::sql("figuresNot");
    case TimeClass::CsT: return pastcap_sql::sql("figuresCst");
    case TimeClass::All: break;
    }
    return pastcap_sql::sql("figuresAll");
}

} // namespace

QString PlantCode(const QString& factoryText)
{
    return factoryText == QLatin1String("KBT") ? QStringLiteral("KB") : factoryText;
}

QDate PeriodStart(const QDate& s, int months)
{
    if (!s.isValid())
        return {};
    int y = s.year();
    int m = s.month() - months;
    // Three months back from 15 Feb 2024 gives m = -1; one pass makes it 11 and the year 2023.
    while (m < 1) {
        m += 12;
        --y;
    }
    const QDate first(y, m, 1);
    // 31 May 2023 less 3 months has to become 28 February; day 31 would make an invalid QDate.
    return QDate(y, m, qMin(s.day(), first.daysInMonth()));
}

QString RangeText(const QDate& start, const QDate& s)
{
    return QStringLiteral("(") + start.toString(QStringLiteral("yy/MM/dd")) + QStringLiteral(" to ")
           + s.toString(QStringLiteral("yy/MM/dd")) + QStringLiteral(")");
}

QVariant FirstDate(ClientDataSet& q, const QString& plant)
{
    q.OpenWith(pastcap_sql::sql("firstDate"), {plant});
    return q.FieldByName(QStringLiteral("dt1"))->IsNull() ? QVariant() : QVariant(q.FieldByName(QStringLiteral("dt1"))->AsDate());
}

ProductFigures ReadProducts(ClientDataSet& q, TimeClass c, const QString& plant, const QDate& s, const QDate& bk)
{
    // s goes to x3 and bk to x4, the later day first.
    openNamed(q, figuresText(c), {{"x1", plant}, {"x3", s}, {"x4", bk}});
    ProductFigures f;
    for (q.First(); !q.Eof(); q.Next()) {
        if (!f.entries.isEmpty())
            f.entries += QStringLiteral(" / ");
        f.entries += q.FieldByName(QStringLiteral("flag6"))->AsString() + QStringLiteral(" (SAH: ")
                     + FormatFloat(QStringLiteral("0.0000"), q.FieldByName(QStringLiteral("sah"))->AsFloat())
                     + QStringLiteral("  Eff%*: ")
                     + FormatFloat(QStringLiteral("0.00"), q.FieldByName(QStringLiteral("eff"))->AsFloat()) + QStringLiteral(")");
        f.tsah = q.FieldByName(QStringLiteral("tsah"))->IsNull() ? QVariant() : QVariant(q.FieldByName(QStringLiteral("tsah"))->AsFloat());
        f.teff = q.FieldByName(QStringLiteral("teff"))->IsNull() ? QVariant() : QVariant(q.FieldByName(QStringLiteral("teff"))->AsFloat());
        // Pending events are handled between rows, so q must not be reopened by anything they
        // trigger until the loop ends.
        QCoreApplication::processEvents();
    }
    return f;
}

QString WeightedText(const ProductFigures& f)
{
    if (f.tsah.isNull())
        return QString();
    return QStringLiteral("W/A (SAH: ") + FormatFloat(QStringLiteral("0.0000"), f.tsah.toDouble()) + QStringLiteral("  Eff%*: ")
           + FormatFloat(QStringLiteral("0.00"), f.teff.toDouble()) + QStringLiteral(")");
}

CstSums ReadCst(ClientDataSet& q, const QString& plant, const QDate& bk, const QDate& s)
{
    // The list follows x1, x2, x3 of the text: here the earlier day comes first, in ReadWorkforce
    // the later one.
    const auto [cst, sah] = twoSums(q, pastcap_sql::sql("cstSums"), {plant, bk, s});
    return {cst, sah};
}

QString CstTimeText(const CstSums& sums, int months)
{
    if (sums.cst.isNull())
        return QString();
    const double cst = sums.cst.toDouble();
    const double perMonth = months > 1 ? cst / months : cst;
    const double sah = sums.sah.toDouble();
    // The share uses the whole period's hours, not the monthly ones: cst 120 and sah 600 over 12
    // months give perMonth 10 and share 20.
    const double share = sah > 0 ? cst * 100 / sah : 0;
    return QStringLiteral("CsT's Time: ") + FormatFloat(QStringLiteral("#,0.00"), perMonth) + QStringLiteral(" (")
           + FormatFloat(QStringLiteral("0.00%"), share) + QStringLiteral(")");
}

Workforce ReadWorkforce(ClientDataSet& q, const QString& plant, const QDate& s, const QDate& bk)
{
    const auto [lb3, lb6] = twoSums(q, pastcap_sql::sql("workforce"), {plant, s, bk});
    return {lb3, lb6};
}

QString WorkforceText(const QVariant& value, const QString& suffix)
{
    return value.isNull() ? QString() : FormatFloat(QStringLiteral("0.00"), value.toDouble()) + suffix;
}

QString WorkforceDiffText(const Workforce& w)
{
    const double lb3 = w.lb3.toDouble();
    if (w.lb3.isNull() || lb3 <= 0)
        return QStringLiteral("0.00%");
    // LB3 40 and LB6 46 give 6 * 100 / 40 = 15; the test above keeps the divisor positive.
    return FormatFloat(QStringLiteral("0.00%"), (w.lb6.toDouble() - lb3) * 100 / lb3);
}

} // namespace pastcap
