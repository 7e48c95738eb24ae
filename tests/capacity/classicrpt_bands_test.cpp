// The computed cells of the classic weekly reports, one module for every
// member: DIFF and its colour, W/Ave, the week's date range and the month's
// status rows read from a run's work tables.
#include "tests/capacity/classicrpt_fixture.h"

#include "capacity/classic/weekbands.h"

namespace classicrpttest {

using classic::BandLevel;
using classic::WeekSums;

// SO Cfm 100, SOE 20, OE 0 against requisition and booking, per member and band.
TEST_F(ClassicRptTest, DiffSignAndColourPerMember)
{
    const struct {
        const classic::WeekBandMember* member;
        double qty, soe, req, booking;
        const char *line, *month; // text, then 'r' red or 'b' black
    } cases[] = {
        {&classic::kCpS001Sah, 100, 20, 90, 40, "-10r", "-10r"},
        {&classic::kCpS001Sah, 100, 20, 70, 40, "10b", "+10b"},
        {&classic::kCpS001Sah, 100, 20, 80, 40, "0b", "0r"},
        {&classic::kCpS001, 100, 20, 90, 40, "-30r", "-10r"},
        {&classic::kCpS003Sah, 50, 0, 50, 0, "0b", "0r"},
        {&classic::kCpS003, 45, 0, 50, 0, "-5r", "-5r"},
        {&classic::kCpS003, 55, 0, 50, 0, "5b", "+5b"},
        // must not count: SOE and booking are not figures of the performance
        {&classic::kCpS003Sah, 50, 20, 50, 40, "0b", "0r"},
    };
    for (const auto& c : cases) {
        WeekSums s;
        s.qty = c.qty;
        s.qty2 = c.soe;
        s.qty1 = c.req;
        s.qty01 = c.booking;
        auto cell = [&](BandLevel l) {
            const classic::DiffCell d = classic::weekDiff(*c.member, l, s);
            return d.text + (d.red ? QLatin1Char('r') : QLatin1Char('b'));
        };
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.qty).arg(c.req).arg(c.booking).toStdString());
        EXPECT_EQ(cell(BandLevel::Line), QLatin1String(c.line));
        EXPECT_EQ(cell(BandLevel::SubTotal), QLatin1String(c.line));
        EXPECT_EQ(cell(BandLevel::Month), QLatin1String(c.month));
    }
}

TEST_F(ClassicRptTest, WeeklyAverage)
{
    const struct {
        double qty, sah;
        const char* text;
    } cases[] = {{0, 12, "0.0000"}, {10, 60, "0.5000"}, {-3, 60, "0.0000"}, {3, 1, "0.0278"}};
    for (const auto& c : cases)
        EXPECT_EQ(classic::weekAverage(c.sah, c.qty), QLatin1String(c.text)) << c.qty << " " << c.sah;
}

// A month all shipped shows 100.00% there and 0.00% elsewhere; a null flag
// counts in no row, so the shares add up to less; another run, month, team
// or customer counts nowhere; SAH 5 prints 05, 0 prints 00, null "0".
TEST_F(ClassicRptTest, MonthStatusRows)
{
    const QDateTime stamp = QDateTime::currentDateTime();
    const QDateTime other = stamp.addSecs(-60);
    auto x = [](const QDateTime& dt, const char* ny, const char* grp, const char* cust, const QVariant& flag, double qty,
                const QVariant& sah) {
        RunSql(QStringLiteral("insert into grpplan_tmp_x (dt, tplant, grp, cust, ny, flag, qty, sah) "
                              "values (:x1, 'ZQ', :x2, :x3, :x4, :x5, :x6, :x7)"),
               {dt, QString::fromLatin1(grp), QString::fromLatin1(cust), QString::fromLatin1(ny), flag, qty, sah});
    };
    x(stamp, "2031-03", "A", "ZQG1", QStringLiteral("S"), 60, 5);
    x(stamp, "2031-03", "A", "ZQG1", QStringLiteral("S"), 40, QVariant());
    // must not count
    x(other, "2031-03", "A", "ZQG1", QStringLiteral("X"), 70, 7);
    x(stamp, "2031-04", "A", "ZQG1", QStringLiteral("X"), 70, 7);
    x(stamp, "2031-03", "B", "ZQG1", QStringLiteral("X"), 70, 7);
    x(stamp, "2031-03", "A", "ZQG9", QStringLiteral("X"), 70, 7);
    // the month's second customer: a null flag and a zero SAH
    x(stamp, "2031-03", "A", "ZQG2", QVariant(), 50, 0);
    x(stamp, "2031-03", "A", "ZQG2", QStringLiteral("1"), 50, 0);

    ClientDataSet q;
    auto status = [&](const classic::WeekBandMember& m, const char* cust, double monthQty) {
        QStringList out;
        for (const auto& r : classic::monthStatus(m, q, {stamp, QStringLiteral("ZQ"), QStringLiteral("A"),
                                                         QString::fromLatin1(cust), QStringLiteral("2031-03")},
                                                  monthQty))
            out << QStringLiteral("%1|%2|%3|%4").arg(r.caption, r.qty, r.sah, r.share);
        return out;
    };
    EXPECT_EQ(status(classic::kCpS001Sah, "ZQG1", 100),
              (QStringList{"Shipped|100|05|100.00%", "Wait for SHPT|0|0|0.00%", "WIP Halt|0|0|0.00%", "WIP|0|0|0.00%",
                           "Outstanding|0|0|0.00%"}));
    EXPECT_EQ(status(classic::kCpS001, "ZQG2", 100),
              (QStringList{"Shipped|0||0.00%", "Wait for SHPT|0||0.00%", "WIP Halt|0||0.00%", "WIP|50||50.00%",
                           "Outstanding|0||0.00%"}));
    EXPECT_EQ(status(classic::kCpS001Sah, "ZQG2", 100)[3], QStringLiteral("WIP|50|00|50.00%"));
    // A month of no quantity divides by nothing.
    EXPECT_EQ(status(classic::kCpS001Sah, "ZQG1", 0)[0], QStringLiteral("Shipped|100|05|0.00%"));
}

// The week's dates over the run's rows of the team, customer, month, product
// and week, whatever the plant; a week without dates falls back on its month
// in the group plan only.
TEST_F(ClassicRptTest, WeekDateRange)
{
    const QDateTime stamp = QDateTime::currentDateTime();
    auto row = [&](const QDateTime& dt, const char* plant, const char* f6, int wk, const QVariant& d) {
        RunSql(QStringLiteral("insert into tmp_grpplan (dt, tplant, grp, cust, f6, ny, wk, yqlcrq, qty) "
                              "values (:x1, :x2, 'A', 'ZQG1', :x3, '2031-03', :x4, :x5, 1)"),
               {dt, QString::fromLatin1(plant), QString::fromLatin1(f6), wk, d});
        RunSql(QStringLiteral("insert into tmp_grpper (dt, tplant, grp, cust, f6, ny, wk, pd8, qty) "
                              "values (:x1, :x2, 'A', 'ZQG1', :x3, '2031-03', :x4, :x5, 1)"),
               {dt, QString::fromLatin1(plant), QString::fromLatin1(f6), wk, d});
    };
    row(stamp, "ZQ", "B", 11, QDate(2031, 3, 12));
    row(stamp, "ZR", "B", 11, QDate(2031, 3, 10)); // another plant: counts
    // must not count: another run, product and week
    row(stamp.addSecs(-60), "ZQ", "B", 11, QDate(2031, 3, 9));
    row(stamp, "ZQ", "K", 11, QDate(2031, 3, 16));
    row(stamp, "ZQ", "B", 12, QDate(2031, 3, 17));
    row(stamp, "ZQ", "B", 13, QVariant());

    ClientDataSet q;
    const struct {
        const classic::WeekBandMember* member;
        int wk;
        const char *from, *to;
    } cases[] = {
        {&classic::kCpS001Sah, 11, "31/03/10", "31/03/12"},
        {&classic::kCpS001, 11, "2031/03/10", "2031/03/12"},
        {&classic::kCpS003Sah, 11, "2031/03/10", "2031/03/12"},
        {&classic::kCpS001Sah, 13, "2031-03-01", "2031-03-30"},
        {&classic::kCpS003, 13, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wk);
        const auto r = classic::weekRange(*c.member, q,
                                          {stamp, QStringLiteral("A"), QStringLiteral("ZQG1"), QStringLiteral("2031-03"),
                                           QStringLiteral("B"), c.wk});
        EXPECT_EQ(r.first, QLatin1String(c.from));
        EXPECT_EQ(r.second, QLatin1String(c.to));
    }
}

} // namespace classicrpttest

namespace classicrpttest {

// The plant plan's b, g and h: red when b or h is 0 or less, "+" on a g above
// 0, g never red; a week of capacity only has b = h = a.
TEST_F(ClassicRptTest, PlantPlanDifferences)
{
    const struct {
        double a, c1, c2, d, e, f;
        const char *b, *g, *h;
    } cases[] = {
        {500, 90, 40, 0, 0, 100, "400b", "-30b", "370b"},
        {0, 0, 0, 0, 0, 0, "0r", "0b", "0r"},
        {80, 0, 0, 0, 0, 0, "80b", "0b", "80b"},
        {100, 50, 60, 20, 10, 90, "-20r", "+10b", "-10r"},
    };
    for (const auto& c : cases) {
        WeekSums s;
        s.qty3 = c.a;
        s.qty1 = c.c1;
        s.qty01 = c.c2;
        s.qty2 = c.d;
        s.qty5 = c.e;
        s.qty = c.f;
        const classic::PlantDiffs p = classic::plantDiffs(s);
        auto cell = [](const classic::DiffCell& d) { return d.text + (d.red ? QLatin1Char('r') : QLatin1Char('b')); };
        EXPECT_EQ(cell(p.b), QLatin1String(c.b)) << c.a;
        EXPECT_EQ(cell(p.g), QLatin1String(c.g)) << c.a;
        EXPECT_EQ(cell(p.h), QLatin1String(c.h)) << c.a;
    }
}

} // namespace classicrpttest
