#pragma once
// What the past-performance forms read of a plant over a period and how they
// write it: the period rule, the figures per product code of a time class,
// the CsT sums and the workforce at line-balance steps 3 and 6.
#include <QDate>
#include <QString>
#include <QVariant>

class ClientDataSet;

namespace pastcap {

// The five periods, longest first.
inline constexpr int kMonths[5] = {12, 9, 6, 3, 1};

// The plant code of a factory text: "KBT" is KB, any other text as typed.
QString PlantCode(const QString& factoryText);

// The start of the period `months` back from s: the day of s kept, year and
// month moved; a day the target month lacks becomes that month's last day.
QDate PeriodStart(const QDate& s, int months);

// "(yy/MM/dd to yy/MM/dd)".
QString RangeText(const QDate& start, const QDate& s);

// The earliest day of a plant with past rows (null: none).
QVariant FirstDate(ClientDataSet& q, const QString& plant);

enum class TimeClass { NoT, CsT, All };

// The product entries of one period, "B (SAH: 0.5400  Eff%*: 84.00) / K (...)",
// with the weighted averages of the last row (null when no row came back).
struct ProductFigures {
    QString entries;
    QVariant tsah, teff;
    bool empty() const { return entries.isEmpty(); }
};
ProductFigures ReadProducts(ClientDataSet& q, TimeClass c, const QString& plant, const QDate& s, const QDate& bk);

// "W/A (SAH: 0.5400  Eff%*: 84.00)"; empty when tsah is null.
QString WeightedText(const ProductFigures& f);

// CsT hours and the SAH earned in CsT of the days bk to s (null: no day).
struct CstSums {
    QVariant cst, sah;
};
CstSums ReadCst(ClientDataSet& q, const QString& plant, const QDate& bk, const QDate& s);
// "CsT's Time: <CsT a month> (<share of the SAH>%)": the CsT hours divided by
// the months of the period (a month: undivided); empty when there are none; a
// zero SAH gives the share 0.00%.
QString CstTimeText(const CstSums& sums, int months);

// SAH-weighted on-line workforce at LB3 and LB6 of the days bk to s (null: none).
struct Workforce {
    QVariant lb3, lb6;
};
Workforce ReadWorkforce(ClientDataSet& q, const QString& plant, const QDate& s, const QDate& bk);
// The value in "0.00" followed by the suffix; empty for a null value.
QString WorkforceText(const QVariant& value, const QString& suffix);
// (LB6 - LB3) x 100 / LB3 in "0.00%"; "0.00%" when LB3 is not above 0.
QString WorkforceDiffText(const Workforce& w);

} // namespace pastcap
