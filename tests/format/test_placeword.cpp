// The debit notes' amount in words: placeword's places, whole parts, cents.
#include "platform/format/formatting.h"

#include <gtest/gtest.h>

namespace {

// The words are compared exactly, with the closing asterisks and the blank after them. The
// currency appears as given, a whole part of zero reads as the letter O, and cents are spelled as
// a number after rounding: 0.125 gives THIRTEEN, 300.05 gives FIVE.
struct AmountCase { double amount; const char* currency; const char* words; };

class PlacewordAmount : public ::testing::TestWithParam<AmountCase> {};

TEST_P(PlacewordAmount, Spells)
{
    const AmountCase& c = GetParam();
    EXPECT_EQ(placewordAmount(c.amount, QString::fromLatin1(c.currency)), QString::fromLatin1(c.words)) << c.amount;
}

// Must show: the placeword table.
INSTANTIATE_TEST_SUITE_P(Cases, PlacewordAmount, ::testing::Values(
    AmountCase{125.00, "HK$", "SAY TOTAL VALUE HK$ ONE HUNDRED TWENTY FIVE*** "},
    AmountCase{0.50, "HK$", "SAY TOTAL VALUE HK$ O POINT FIFTY CENT*** "},
    AmountCase{300.05, "HK$", "SAY TOTAL VALUE HK$ THREE HUNDRED POINT FIVE CENT*** "},
    AmountCase{1234.50, "HK$", "SAY TOTAL VALUE HK$ ONE THOUSAND TWO HUNDRED THIRTY FOUR POINT FIFTY CENT*** "},
    AmountCase{2000, "US$", "SAY TOTAL VALUE US$ TWO THOUSAND*** "},
    AmountCase{12000, "US$", "SAY TOTAL VALUE US$ TWELVE THOUSAND*** "},
    AmountCase{12040, "RMB", "SAY TOTAL VALUE RMB TWELVE THOUSAND FORTY*** "},
    AmountCase{6000, "HK$", "SAY TOTAL VALUE HK$ SIX THOUSAND*** "},
    AmountCase{0, "HK$", "SAY TOTAL VALUE HK$ O*** "},
    AmountCase{0.25, "Euro", "SAY TOTAL VALUE Euro O POINT TWENTY FIVE CENT*** "},
    AmountCase{0.125, "HK$", "SAY TOTAL VALUE HK$ O POINT THIRTEEN CENT*** "}));

struct WholeCase { qint64 n; const char* words; };

class PlacewordWhole : public ::testing::TestWithParam<WholeCase> {};

TEST_P(PlacewordWhole, Spells)
{
    EXPECT_EQ(placewordNumber(GetParam().n), QString::fromLatin1(GetParam().words)) << GetParam().n;
}

// Parts are joined by blanks alone, with no AND or hyphen as convertnumeric has. Groups of zero
// are skipped, so 2000005 is TWO MILLION FIVE, and a negative number gets MINUS in front.
INSTANTIATE_TEST_SUITE_P(Cases, PlacewordWhole, ::testing::Values(
    WholeCase{0, "O"}, WholeCase{19, "NINETEEN"}, WholeCase{40, "FORTY"}, WholeCase{45, "FORTY FIVE"},
    WholeCase{300, "THREE HUNDRED"}, WholeCase{305, "THREE HUNDRED FIVE"}, WholeCase{345, "THREE HUNDRED FORTY FIVE"},
    WholeCase{1005, "ONE THOUSAND FIVE"}, WholeCase{2310, "TWO THOUSAND THREE HUNDRED TEN"},
    WholeCase{12100, "TWELVE THOUSAND ONE HUNDRED"}, WholeCase{999999, "NINE HUNDRED NINETY NINE THOUSAND NINE HUNDRED NINETY NINE"},
    WholeCase{2000005, "TWO MILLION FIVE"}, WholeCase{-12, "MINUS TWELVE"}));

TEST(Placeword, PlacesOutsideTheirRangeGiveNothing)
{
    struct Case { int n, place; const char* word; };
    // Place 0 covers 0 to 19, place 1 the tens from twenty up, place 2 hundreds and place 3
    // thousands. That is why 1 at place 1 is empty: ten to nineteen are single words of place 0.
    // Zero has a word at place 0 but none at place 2.
    const Case cases[] = {{0, 0, "O"}, {20, 0, ""}, {1, 1, ""}, {9, 1, "NINETY"}, {0, 2, ""}, {7, 2, "SEVEN HUNDRED"},
                          {3, 3, "THREE THOUSAND"}, {10, 3, ""}, {1, 4, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(placeword(c.n, c.place), QString::fromLatin1(c.word)) << c.n << "@" << c.place;
}

} // namespace
