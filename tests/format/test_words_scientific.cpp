// Amounts in words for invoices and debit notes; scientific number patterns.
#include "platform/format/formatting.h"

#include <gtest/gtest.h>

namespace {

struct WordCase { qint64 n; const char* words; };

class AmountInWords : public ::testing::TestWithParam<WordCase> {};

TEST_P(AmountInWords, Spells)
{
    EXPECT_EQ(convertnumeric(GetParam().n), QString::fromLatin1(GetParam().words)) << GetParam().n;
}

// AND follows HUNDRED inside a group, never THOUSAND: 105 is ONE HUNDRED AND FIVE, 1005 is ONE
// THOUSAND FIVE. A scale word keeps its trailing blank when nothing comes after it, as in "ONE
// THOUSAND ". Zero, a negative number and 10^12 give empty text.
INSTANTIATE_TEST_SUITE_P(Cases, AmountInWords, ::testing::Values(
    WordCase{0, ""}, WordCase{7, "SEVEN"}, WordCase{14, "FOURTEEN"}, WordCase{19, "NINETEEN"},
    WordCase{20, "TWENTY"}, WordCase{40, "FORTY"}, WordCase{45, "FORTY-FIVE"}, WordCase{100, "ONE HUNDRED"},
    WordCase{105, "ONE HUNDRED AND FIVE"}, WordCase{110, "ONE HUNDRED AND TEN"},
    WordCase{999, "NINE HUNDRED AND NINETY-NINE"},
    WordCase{1000, "ONE THOUSAND "}, WordCase{1005, "ONE THOUSAND FIVE"},
    WordCase{1234, "ONE THOUSAND TWO HUNDRED AND THIRTY-FOUR"}, WordCase{12000, "TWELVE THOUSAND "},
    WordCase{20500, "TWENTY THOUSAND FIVE HUNDRED"}, WordCase{100000, "ONE HUNDRED THOUSAND "},
    WordCase{999999, "NINE HUNDRED AND NINETY-NINE THOUSAND NINE HUNDRED AND NINETY-NINE"},
    WordCase{1000000, "ONE MILLION "}, WordCase{1000500, "ONE MILLION FIVE HUNDRED"},
    WordCase{12000345, "TWELVE MILLION THREE HUNDRED AND FORTY-FIVE"},
    WordCase{1234567, "ONE MILLION TWO HUNDRED AND THIRTY-FOUR THOUSAND FIVE HUNDRED AND SIXTY-SEVEN"},
    WordCase{999999999, "NINE HUNDRED AND NINETY-NINE MILLION NINE HUNDRED AND NINETY-NINE THOUSAND NINE HUNDRED AND "
                        "NINETY-NINE"},
    WordCase{2000001000, "TWO BILLION ONE THOUSAND "},
    WordCase{1000000000000, ""}, WordCase{-5, ""}));

TEST(AmountInWords, OneWordPerPlace)
{
    // Places count from 1 here, while placeword counts from 0: 1 is the units up to nineteen, 2
    // the tens from twenty, 3 the hundreds. Anything outside gives empty text.
    EXPECT_EQ(convert1(1, 1), "ONE");
    EXPECT_EQ(convert1(19, 1), "NINETEEN");
    EXPECT_EQ(convert1(9, 2), "NINETY");
    EXPECT_EQ(convert1(3, 3), "THREE HUNDRED");
    EXPECT_EQ(convert1(0, 1), "");
    EXPECT_EQ(convert1(1, 2), "");
    EXPECT_EQ(convert1(20, 1), "");
    EXPECT_EQ(convert1(5, 4), "");
}

TEST(AmountInWords, InvoiceWordsLine)
{
    // "SAY TOTAL USD ... AND CENTS ... ONLY***" from a total formatted "#0.00".
    auto line = [](double total) {
        // Rounding happens once, before the split, so dollars and cents cannot disagree: 0.999
        // becomes "1.00", not 0 dollars and 100 cents.
        const QString s = FormatFloat("#0.00", total);
        // The pattern fixes two decimals, so the last three characters are the point and the
        // cents: "1234.50" splits into 1234 and 50.
        const qint64 dollars = s.left(s.size() - 3).toLongLong();
        const int cents = s.right(2).toInt();
        QString out = "SAY TOTAL USD " + convertnumeric(dollars);
        // convertnumeric(0) is empty, so without this branch a round total would read AND CENTS
        // with no number.
        out += cents < 1 ? QStringLiteral(" ONLY***") : " AND CENTS " + convertnumeric(cents) + " ONLY***";
        return out;
    };
    EXPECT_EQ(line(1234.5), "SAY TOTAL USD ONE THOUSAND TWO HUNDRED AND THIRTY-FOUR AND CENTS FIFTY ONLY***");
    EXPECT_EQ(line(88), "SAY TOTAL USD EIGHTY-EIGHT ONLY***");
    // Two blanks are expected: zero dollars add no words between "USD " and " AND".
    EXPECT_EQ(line(0.75), "SAY TOTAL USD  AND CENTS SEVENTY-FIVE ONLY***");
}

struct SciCase { const char* pattern; double value; const char* expected; };

class ScientificPattern : public ::testing::TestWithParam<SciCase> {};

TEST_P(ScientificPattern, Formats)
{
    const SciCase& c = GetParam();
    EXPECT_EQ(FormatFloat(QString::fromLatin1(c.pattern), c.value), QString::fromLatin1(c.expected))
        << c.pattern << " " << c.value;
}

// The count of digits before the point sets the exponent: 1234.5 under "00.0E+00" is 12.3E+02. A
// mantissa rounded up to 10 is scaled again, so 9.999 gives 1.00E+01. E+ writes the exponent's
// sign in both directions, E- only when it is negative. With a second section the parentheses
// replace the minus sign.
INSTANTIATE_TEST_SUITE_P(Cases, ScientificPattern, ::testing::Values(
    SciCase{"0.00E+00", 1234.5, "1.23E+03"}, SciCase{"0.00E+00", 0.000123, "1.23E-04"},
    SciCase{"0.00E+00", -98765, "-9.88E+04"}, SciCase{"0.00E-00", 1234.5, "1.23E03"},
    SciCase{"0.00E-00", 0.05, "5.00E-02"}, SciCase{"0.00E+00", 9.999, "1.00E+01"},
    SciCase{"0.0E+0", 0, "0.0E+0"}, SciCase{"00.0E+00", 1234.5, "12.3E+02"},
    SciCase{"0.###E+000", 1500, "1.5E+003"}, SciCase{"0.00E+00' t'", 2e6, "2.00E+06 t"},
    SciCase{"0.00E+00;(0.00E+00)", -0.5, "(5.00E-01)"}));

} // namespace
