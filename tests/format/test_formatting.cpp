/*
 * Checks number, date, variant, rounding and week-number functions against tables of inputs and
 * the exact text or number expected. Number and date patterns run as parameterised suites, where
 * one table row makes one test case; the remaining functions are covered by plain tests that list
 * their cases inline. The tests share no changing state, only constant tables and one fixed
 * timestamp, so they may run in any order. To cover a new pattern, add a row to its table; the
 * test bodies stay as they are.
 */
#include "platform/format/formatting.h"

#include <gtest/gtest.h>

namespace {

struct NumCase { const char* pattern; double value; const char* expected; };

// Sections are separated by semicolons: positive, negative, zero. A missing zero section falls
// back to the first, so 0 under "+#,0;-#,0" gives "+0". A 0 pads with a digit and a # drops it: 42
// under "0000" is "0042", 0.25 under "#.00" is ".25". One comma among the digits groups the whole
// number by threes, wherever it stands.
const NumCase kNumberCases[] = {
    {"#,0.00;-#,0.00", 1234567.891, "1,234,567.89"},
    {"#,0.00;-#,0.00", -1234.5, "-1,234.50"},
    {"#,0.00;-#,0.00", 0, "0.00"},
    {"#,0.00;-#,0.00", 0.005, "0.01"},            // half away from zero
    {"#,0.00;-#,0.00", -0.005, "-0.01"},
    {"#,0.00;-#,0.00", 2.675, "2.68"},            // read on 15 digits, not binary
    {"#,0;-#,0", 999.5, "1,000"},
    {"#,0;-#,0", -1500, "-1,500"},
    {"+#,0;-#,0", 0, "+0"},
    {"+#,0;-#,0", 12, "+12"},
    {"+#,0;-#,0", -12, "-12"},
    {"+#0.0;-#0.0", 3.25, "+3.3"},
    {"#0.0", 0, "0.0"},
    {"#0.0", -2.25, "-2.3"},
    {"#0.0", 1234.56, "1234.6"},
    {"0.0;-0.0", 0.04, "0.0"},
    {"#,0.0000;-#,0.0000", 12345.678901, "12,345.6789"},
    {"#,0.00%;-#,0.00%", 12.5, "12.50%"},       // literal %, no scaling
    {"#,0.00%;-#,0.00%", -3, "-3.00%"},
    {"0.00%", 12.5, "12.50%"},
    {"0.00 %", 99.999, "100.00 %"},
    {"0.00;;", 0, ""},                           // empty zero section
    {"0.00;;", 5, "5.00"},
    {"0.00;;", -5, "-5.00"},                     // empty negative section: minus sign
    {"0.00;;'", 0, ""},
    {"0.00;;'", 1.5, "1.50"},
    {"#0.0;;''", 0, ""},
    {"#0.0;;''", -0.01, ""},                     // rounds to zero: zero section
    {"0.0;;'n.a.'", 0, "n.a."},
    {"0.0;;'n.a.'", 7.77, "7.8"},
    {"#0;-#0;;", 0, ""},
    {"#0.0;;0.0", 0, "0.0"},
    {"#.00", 0.25, ".25"},
    {"#.00", 1.25, "1.25"},
    {"#.##", 1.5, "1.5"},
    {"#.##", 2, "2"},
    {"#####0.000;;'", 12.3456, "12.346"},
    {"0000", 42, "0042"},
    {"#,0' pcs'", 1234, "1,234 pcs"},
    {"\"Qty \"#,0", 1234, "Qty 1,234"},
    {"#,0.00;(#,0.00)", -5, "(5.00)"},
    {"#,##0", 1234567, "1,234,567"},
    {"0", 2.5, "3"},
    {"0", -2.5, "-3"},
    {"", 0.1, "0.1"},                             // no pattern: plain text
    {"0,0", 1234, "1,234"},
    {"#0,0", 1234567, "1,234,567"},
    {".0", 0.5, ".5"},
    {"#,###,##0.00", 1234567.891, "1,234,567.89"},
    {"0.00;-0.00;''", 0, ""},
    {"+#0;-#0;#0", 0, "0"},
    {"+#0;-#0;#0", 7, "+7"},
    {"#0;-#0;'-'", 0, "-"},
    {"000000", 42, "000042"},
    {"#0%", 82.45, "82%"},
    {"0.0000;;'n.a.'", 0.00004, "n.a."},          // rounds to zero
};

class FormatFloatTable : public ::testing::TestWithParam<NumCase> {};

TEST_P(FormatFloatTable, Formats)
{
    const NumCase& c = GetParam();
    // Instances are named by index only, so the message adds the pattern and value to tell which
    // row failed.
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), c.value).toStdString(), std::string(c.expected))
        << "pattern " << c.pattern << " value " << c.value;
}
INSTANTIATE_TEST_SUITE_P(Patterns, FormatFloatTable, ::testing::ValuesIn(kNumberCases));

struct DateCase { const char* pattern; QDateTime value; const char* expected; };

class FormatDateTable : public ::testing::TestWithParam<DateCase> {};

TEST_P(FormatDateTable, Formats)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.pattern), c.value).toStdString(), std::string(c.expected))
        << "pattern " << c.pattern;
}

// Month, day, hour, minute and second are single digits and all differ, so a lost leading zero or
// a month taken for minutes shows up in the text; 32 ms must come out as "032".
const QDateTime kStamp(QDate(2026, 3, 7), QTime(9, 5, 4, 32));

// Letter case makes no difference. A leading mm is the month, as in "mmddhhnnss", and nn stands
// for minutes, which avoids the ambiguity. With am/pm the hour is on the 12-hour clock: 15:30
// gives "3:30 pm".
INSTANTIATE_TEST_SUITE_P(Patterns, FormatDateTable, ::testing::Values(
    DateCase{"yyyy-MM-dd", kStamp, "2026-03-07"},
    DateCase{"yyyy-mm-dd", kStamp, "2026-03-07"},
    DateCase{"YYYY-MM-DD", kStamp, "2026-03-07"},
    DateCase{"yy-MM-dd", kStamp, "26-03-07"},
    DateCase{"yy/MM/dd", kStamp, "26/03/07"},
    DateCase{"yyyy/MM/dd", kStamp, "2026/03/07"},
    DateCase{"MM/DD", kStamp, "03/07"},
    DateCase{"mm/dd hh:nn", kStamp, "03/07 09:05"},
    DateCase{"hh:nn", kStamp, "09:05"},
    DateCase{"hh:mm", kStamp, "09:05"},          // mm after hh is minutes
    DateCase{"hh:nn:ss", kStamp, "09:05:04"},
    DateCase{"dd", kStamp, "07"},
    DateCase{"yyyy-mm", kStamp, "2026-03"},
    DateCase{"dd/MM/yyyy", kStamp, "07/03/2026"},
    DateCase{"hhnnss", kStamp, "090504"},
    DateCase{"hhnnsszzz", kStamp, "090504032"},
    DateCase{"yyyyMMdd hhnnsszzz", kStamp, "20260307 090504032"},
    DateCase{"mmddhhnnss", kStamp, "0307090504"},
    DateCase{"'workshop_'yyyyMMdd'.pdf'", kStamp, "workshop_20260307.pdf"},
    DateCase{"ddd", kStamp, "Sat"},
    DateCase{"mmm d, yyyy", kStamp, "Mar 7, 2026"},
    DateCase{"h:nn am/pm", QDateTime(QDate(2026, 3, 7), QTime(15, 30)), "3:30 pm"},
    DateCase{"yyyy-MM-dd", QDateTime(QDate(1899, 12, 30), QTime(0, 0)), ""},   // zero date
    DateCase{"yyyy-MM-dd", QDateTime(), ""},
    DateCase{"hh:nn", QDateTime(QDate(1899, 12, 30), QTime(8, 30)), "08:30"}   // time only
));

TEST(FormatDate, DateOverloadAndZeroDate)
{
    EXPECT_EQ(FormatDateTime("yyyy-MM-dd", QDate(2027, 1, 1)), "2027-01-01");
    EXPECT_EQ(FormatDateTime("yyyy-MM-dd", QDate(1899, 12, 30)), "");
    EXPECT_EQ(FormatDateTime("yyyy-MM-dd", QDate()), "");
    EXPECT_TRUE(IsEmptyDate(QDate(1899, 12, 30)));
    // Only that single day counts as empty; the day after it is already a real date.
    EXPECT_FALSE(IsEmptyDate(QDate(1899, 12, 31)));
    EXPECT_EQ(FormatTime("hh:nn", QTime(23, 59)), "23:59");
}

TEST(FormatVariant, ByType)
{
    EXPECT_EQ(FormatVariant(QVariant()), "");
    EXPECT_EQ(FormatVariant(QVariant(12.5), "0.00%"), "12.50%");
    EXPECT_EQ(FormatVariant(QVariant(42)), "42");
    // The binary sum is 0.30000000000000004; cutting to 15 significant digits brings back "0.3".
    EXPECT_EQ(FormatVariant(QVariant(0.1 + 0.2)), "0.3");
    EXPECT_EQ(FormatVariant(QVariant(QDate(2026, 5, 1)), "mm/dd"), "05/01");
    EXPECT_EQ(FormatVariant(QVariant(QDate(2026, 5, 1))), "2026-05-01");
    EXPECT_EQ(FormatVariant(QVariant(QString("ABC")), "#0.0"), "ABC");
}

TEST(FloatToStr, PlainText)
{
    // Text holds at most 15 significant digits, so 1/3 ends after fifteen threes. Very large and
    // very small values switch to an exponent without padding or plus sign: 1e20 is "1E20", while
    // 0.00001 is still written out.
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {42, "42"}, {-7, "-7"}, {0.1, "0.1"}, {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"}, {1e20, "1E20"}, {0.00001, "0.00001"}, {1.5e-7, "1.5E-7"},
        {82.45, "82.45"}, {-0.5, "-0.5"},
    };
    for (const auto& [v, s] : cases) EXPECT_EQ(FloatToStr(v).toStdString(), std::string(s)) << v;
}

TEST(Rounding, BankersTruncRoundUp)
{
    // Halves go to the even neighbour, 2.5 to 2 but 3.5 to 4, unlike FormatFloat, which turns 2.5
    // into "3".
    const std::pair<double, qint64> rounds[] = {
        {2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.51, 3}, {-0.4, 0}};
    for (const auto& [x, r] : rounds) EXPECT_EQ(Round(x), r) << x;
    EXPECT_EQ(Trunc(3.9), 3);
    EXPECT_EQ(Trunc(-3.9), -3);
    EXPECT_EQ(RoundUp(3.0), 3);
    EXPECT_EQ(RoundUp(3.2), 4);
    EXPECT_EQ(RoundUp(0), 0);
    // Not the -1 a mathematical ceiling would give, so std::ceil is no drop-in replacement.
    EXPECT_EQ(RoundUp(-1.5), 0);
    EXPECT_DOUBLE_EQ(RoundHalfAway(2.345, 2), 2.35);
    EXPECT_DOUBLE_EQ(RoundHalfAway(-2.345, 2), -2.35);
}

TEST(Weeks, SundayBasedWeekAndDayNumber)
{
    // Week 1 is the one holding 1 January, however short, and each Sunday starts the next.
    EXPECT_EQ(calcweekno(QDate(2023, 1, 1)), 1);
    EXPECT_EQ(calcweekno(QDate(2023, 1, 7)), 1);
    EXPECT_EQ(calcweekno(QDate(2023, 1, 8)), 2);
    EXPECT_EQ(calcweekno(QDate(2022, 1, 1)), 1);   // a Saturday
    EXPECT_EQ(calcweekno(QDate(2022, 1, 2)), 2);
    EXPECT_EQ(calcweekno(QDate(2024, 12, 31)), 53);
    EXPECT_EQ(calcweekno(QDate(2023, 12, 31)), 53);
    // Week 1 is the single Saturday; the other 365 days fill 52 weeks and one day more, which is
    // week 54.
    EXPECT_EQ(calcweekno(QDate(2000, 12, 31)), 54);   // leap year starting on a Saturday
    for (int y = 2020; y <= 2030; ++y) EXPECT_EQ(calcweekno(QDate(y, 1, 1)), 1) << y;
    EXPECT_EQ(calcdayno(2023, 3, 1), 60);
    EXPECT_EQ(calcdayno(2024, 3, 1), 61);
    EXPECT_EQ(calcdayno(2000, 3, 1), 61);
    // 1900 is no leap year, being a century not divisible by 400: 31 + 28 + 1 = 60. 2000 is one,
    // hence 61.
    EXPECT_EQ(calcdayno(1900, 3, 1), 60);
    EXPECT_EQ(calcdayno(2024, 12, 31), 366);
    // Sunday is 1 and Saturday 7, whereas QDate::dayOfWeek counts from Monday.
    EXPECT_EQ(DayOfWeekSun(QDate(2023, 1, 1)), 1);
    EXPECT_EQ(DayOfWeekSun(QDate(2022, 1, 1)), 7);
}

TEST(Weeks, Iso8601)
{
    int y = 0;
    // A Friday: its week's Thursday is 2026-12-31, so the week still belongs to 2026, and y
    // returns that year.
    EXPECT_EQ(IsoWeekNo(QDate(2027, 1, 1), &y), 53);
    EXPECT_EQ(y, 2026);
    EXPECT_EQ(IsoWeekNo(QDate(2026, 1, 1), &y), 1);
    // The reverse case: this Monday's week has its Thursday on 2025-01-02, so it is already week 1
    // of 2025.
    EXPECT_EQ(IsoWeekNo(QDate(2024, 12, 30), &y), 1);
    EXPECT_EQ(y, 2025);
}

} // namespace
