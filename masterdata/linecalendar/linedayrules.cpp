/*
 * Computes the dependent columns of a calendar day from its hour inputs, under one of three rule
 * sets. recomputeRow collects the inputs the data set has, recompute works on that plain map
 * without touching the data set, and the results go back into the columns that exist. The name
 * lists must keep step with the formulas: a column missing from inputs() is not loaded and counts
 * as 0. The day and week numbering at the end stands apart from this.
 */
#include "masterdata/linecalendar/linedayrules.h"

#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"

#include <utility>

namespace linecal {

namespace {

// A list of "code(v)" entries, v > 0 only, joined by ",", cut to the column's size.
QString codeList(std::initializer_list<std::pair<const char*, QVariant>> entries, int size)
{
    QString s;
    for (const auto& [code, v] : entries) {
        // Null, zero and negative hours leave no entry: 2a with 1.5, 2b null and 2c with 2 give
        // "2a(1.5),2c(2.0)".
        if (!v.isValid() || v.isNull() || v.toDouble() <= 0)
            continue;
        if (!s.isEmpty())
            s += QLatin1Char(',');
        s += QLatin1String(code) + QLatin1Char('(') + FormatFloat(QStringLiteral("0.0"), v.toDouble()) + QLatin1Char(')');
    }
    return s.left(size);
}

// Turns a typed null into an invalid QVariant, so that isValid() alone tells recompute whether a
// value is there.
QVariant nullable(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? v : QVariant();
}

} // namespace

const QStringList& inputs()
{
    static const QStringList l = {
        "sectt", "sectt1", "sectc", "osect", "esect", "asect", "rsect", "zsect",
        "a2", "b2", "c2", "d2", "e2", "f2", "g2", "h2", "ottl", "workero",
        "def_kh1", "def_kh2", "def_kh3", "def_lk", "def_cl",
        "arr_2h", "arr_kh1", "arr_kh2", "arr_kh3", "arr_lk", "arr_cl", "arr_cst",
        "cur_kh3", "cur_cl", "arr_m2", "cur_m2"};
    return l;
}

// ottl and workero are left out for Current because only workert, diff1 and diff2 would need them
// there, and that rule set does not fill these.
const QStringList& triggers(RuleSet rs)
{
    static const QStringList def = {
        "sectt", "sectt1", "sectc", "osect", "esect", "asect", "rsect", "zsect",
        "a2", "b2", "c2", "d2", "e2", "f2", "g2", "h2", "ottl", "workero"};
    static const QStringList cur = {
        "sectt", "sectt1", "sectc", "osect", "esect", "asect", "rsect", "zsect",
        "a2", "b2", "c2", "d2", "e2", "f2", "g2", "h2",
        "def_kh1", "def_kh2", "def_kh3", "def_lk", "def_cl", "arr_2h",
        "arr_kh1", "arr_kh2", "arr_kh3", "arr_lk", "arr_cl", "arr_cst", "cur_kh3", "cur_cl", "arr_m2", "cur_m2"};
    return rs == RuleSet::Default ? def : rs == RuleSet::Current ? cur : inputs();
}

// Each list names the keys that recompute puts in its result for that rule set, so a new result
// belongs in both places.
const QStringList& derived(RuleSet rs)
{
    static const QStringList def = {"secto", "lsect", "csect", "ttl", "flag", "ocu", "dcu", "workert", "diff1", "diff2"};
    static const QStringList cur = {"secto", "def_tg", "def_ky", "arr_tg", "arr_ky", "lsect", "csect", "ttl",
                                    "def_td", "arr_td", "cur_td", "flag", "cur_khe", "arr_khe", "def_khe",
                                    "arr_2he", "arr_cu", "dcu", "ocu"};
    static const QStringList srv = cur + QStringList{"workert", "diff1", "diff2"};
    return rs == RuleSet::Default ? def : rs == RuleSet::Current ? cur : srv;
}

QVariantMap recompute(RuleSet rs, const QVariantMap& row)
{
    auto v = [&](const char* n) { return nullable(row.value(QLatin1String(n))); };
    auto x = [&](const char* n) { return v(n).toDouble(); };   // null counts 0
    const double n = x("sectt") + x("sectt1") + x("sectc");
    const double cst = x("osect");
    QVariantMap r;
    r["secto"] = n;
    double csect = 0;
    if (rs == RuleSet::Default) {
        const double lsect = x("a2") + x("b2") + x("c2") + x("d2") + x("e2") + x("f2") + x("g2") + x("h2");
        csect = n + cst;
        r["lsect"] = lsect;
        r["csect"] = csect;
        // With sectt 8, sectc 2, osect 1, a2 1 and zsect 0.5 this is 11 - 1.5 = 9.5.
        r["ttl"] = (n + cst) - (lsect + x("zsect") + x("esect") + x("asect") + x("rsect"));
        r["flag"] = codeList({{"2A", v("a2")}, {"2B", v("b2")}, {"2C", v("c2")}, {"2D", v("d2")},
                              {"2E", v("e2")}, {"2F", v("f2")}, {"2G", v("g2")}, {"2H", v("h2")}}, 100);
        // Without an ottl, csect is its own optimum and ocu comes out as 0. With csect 11 and ottl
        // 10 it is 110 - 100 = 10. The guard below keeps a zero optimum out of the division.
        const double optimum = v("ottl").isValid() ? x("ottl") : csect;
        r["ocu"] = optimum > 0 ? csect * 100 / optimum - 100 : 0.0;
        r["dcu"] = csect > 0 ? csect * 100 / csect : 0.0;
    } else {
        const double defKy = n - x("def_kh1") - x("def_kh2") - x("def_kh3") - x("def_lk") - x("def_cl");
        const double stops = x("a2") + x("b2") + x("c2") + x("d2") + x("g2") + x("h2");
        // cur_kh3 counts here and stays out of curTd, since ocu adds the two and would otherwise
        // count it twice.
        const double lsect = stops + x("cur_kh3");
        const double curTd = x("f2") + x("zsect") + x("cur_cl") + x("e2") + x("cur_m2");
        r["def_tg"] = n;
        r["def_ky"] = defKy;
        r["arr_tg"] = n + cst - x("f2") - x("cur_kh3") - x("cur_cl") - x("zsect") - x("cur_m2") - x("e2");
        r["arr_ky"] = n - x("arr_kh1") - x("arr_kh2") - x("arr_kh3") - x("arr_lk") - x("arr_cl") - x("arr_2h")
            - x("arr_m2") + x("arr_cst");
        r["lsect"] = lsect;
        // The planned hours: the same sum as arr_ky, but without taking off arr_2h.
        csect = n + x("arr_cst") - x("arr_kh1") - x("arr_kh2") - x("arr_kh3") - x("arr_lk") - x("arr_cl") - x("arr_m2");
        r["ttl"] = n + cst - stops - x("e2") - x("f2") - x("cur_kh3") - x("cur_cl") - x("zsect") - x("cur_m2");
        r["def_td"] = x("def_kh1") + x("def_kh2") + x("def_kh3") + x("def_lk") + x("def_cl");
        r["arr_td"] = x("arr_kh1") + x("arr_kh2") + x("arr_kh3") + x("arr_lk") + x("arr_cl");
        r["cur_td"] = curTd;
        // The codes do not follow the column names: e2 and f2 are listed in cur_khe as 3.1a and
        // 3.1b, so 2e comes from cur_kh3, 2f from g2 and 2g from h2.
        r["flag"] = codeList({{"2a", v("a2")}, {"2b", v("b2")}, {"2c", v("c2")}, {"2d", v("d2")},
                              {"2e", v("cur_kh3")}, {"2f", v("g2")}, {"2g", v("h2")}}, 100);
        r["cur_khe"] = codeList({{"3.1a", v("e2")}, {"3.1b", v("f2")}, {"3.1c", v("cur_kh3")},
                                 {"3.2a", v("zsect")}, {"3.3a", v("cur_cl")}, {"3.4a", v("cur_m2")}}, 50);
        r["arr_khe"] = codeList({{"3.1a", v("arr_kh1")}, {"3.1b", v("arr_kh2")}, {"3.1c", v("arr_kh3")},
                                 {"3.2a", v("arr_lk")}, {"3.3a", v("arr_cl")}, {"3.4a", v("arr_m2")}}, 50);
        r["def_khe"] = codeList({{"3.1a", v("def_kh1")}, {"3.1b", v("def_kh2")}, {"3.1c", v("def_kh3")},
                                 {"3.2a", v("def_lk")}, {"3.3a", v("def_cl")}}, 50);
        r["arr_2he"] = QString();
        // All three are percentages of def_ky, or 0 when it is not positive. With def_ky 8, lsect
        // 2 and cur_td 0.4 they are 25, 5 and 30. The "averages" query forms the same ratios over
        // a period, so a change here belongs there too.
        r["arr_cu"] = defKy > 0 ? lsect * 100 / defKy : 0.0;
        r["dcu"] = defKy > 0 ? curTd * 100 / defKy : 0.0;
        r["ocu"] = defKy > 0 ? (lsect + curTd) * 100 / defKy : 0.0;
        // ServerDay replaces the planned sum with n + cst, as in Default, before csect is stored
        // and used for workert and the differences below.
        if (rs == RuleSet::ServerDay)
            csect = n + cst;
        r["csect"] = csect;
    }
    if (rs != RuleSet::Current) {
        r["workert"] = x("workero") > 0 ? csect * 100 / x("workero") - 100 : 0.0;
        // A missing ottl gives a null difference; counted as 0 it would show the whole of csect as
        // the difference.
        r["diff1"] = v("ottl").isValid() ? QVariant(csect - x("ottl")) : QVariant();
        r["diff2"] = v("workero").isValid() ? QVariant(csect - x("workero")) : QVariant();
    }
    return r;
}

void recomputeRow(RuleSet rs, ClientDataSet& ds)
{
    QVariantMap row;
    for (const QString& n : inputs())
        if (const Field* f = ds.FindField(n))
            row.insert(n, f->Value());
    // No result name is also an input, so running this again on the same row gives the same
    // values.
    const QVariantMap r = recompute(rs, row);
    for (auto it = r.cbegin(); it != r.cend(); ++it)
        if (Field* f = ds.FindField(it.key()))
            f->setValue(it.value());
}

int calcdayno(int year, int month, int day)
{
    static const int common[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    static const int leap[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    const bool isLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // A month out of range adds no offset and returns the day itself. Otherwise the table holds
    // the days before the month: 1 March is 60 + 1 = 61 in a leap year.
    if (month < 1 || month > 12)
        return day;
    return day + (isLeap ? leap : common)[month - 1];
}

int calcweekno(const QDate& date)
{
    const int n = calcdayno(date.year(), date.month(), date.day());
    const int w = QDate(date.year(), 1, 1).dayOfWeek() % 7 + 1;   // Sunday 1 .. Saturday 7
    // Weeks start on Sunday and 1 January is always in week 1, unlike ISO weeks. If the year
    // starts on a Monday, w is 2: Saturday the 6th gives 13 / 7 = 1 and Sunday the 7th 14 / 7 = 2.
    return (n + w + 5) / 7;
}

} // namespace linecal
