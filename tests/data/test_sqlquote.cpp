/*
 * Checks the helpers that turn values and names into SQL text: values are quoted or formatted,
 * while names are passed unchanged or rejected.
 */
#include "platform/data/sqlquote.h"
#include "platform/data/clientdataset.h"

#include <gtest/gtest.h>

TEST(SqlQuote, QuotedStrDoublesEmbeddedQuotes)
{
    // Each embedded quote is doubled and one pair goes around the whole, so two quotes become 2 *
    // 2 + 2 = 6.
    const struct { const char* in; const char* out; } cases[] = {
        {"", "''"},
        {"abc", "'abc'"},
        {"O'Brien", "'O''Brien'"},
        {"''", "''''''"},
        {"x'; delete from tbluser; --", "'x''; delete from tbluser; --'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuotedStr(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    EXPECT_EQ(QuotedStr(QStringLiteral("孟加拉")), QStringLiteral("'孟加拉'"));
}

TEST(SqlQuote, DatesAndNumbers)
{
    EXPECT_EQ(SqlDate(QDate(2024, 2, 9)), "'2024-02-09'");
    // An invalid date becomes the bare word NULL, without quotes.
    EXPECT_EQ(SqlDate(QDate()), "NULL");
    EXPECT_EQ(SqlDateTime(QDateTime(QDate(2024, 2, 9), QTime(7, 5, 3, 12))), "'2024-02-09 07:05:03.012'");
    // Numbers come out without an exponent or a negative zero, and the binary noise of 0.1 + 0.2
    // is rounded away.
    const struct { double v; const char* out; } nums[] = {
        {0, "0"}, {-0.0, "0"}, {12, "12"}, {-3.5, "-3.5"}, {0.1 + 0.2, "0.3"},
        {1234567.891, "1234567.891"}, {1e20, "100000000000000000000"}, {2.5e-7, "0.00000025"},
    };
    for (const auto& n : nums)
        EXPECT_EQ(SqlNumber(n.v), QString::fromLatin1(n.out)) << n.v;
}

TEST(SqlIdentifier, OnlyPlainNamesPass)
{
    for (const char* ok : {"tblline", "TBL_SHIFT", "_x", "rdb$database", "r14"})
        EXPECT_EQ(SqlIdentifier(QString::fromLatin1(ok)), QString::fromLatin1(ok));
    // Names cannot be quoted like values, so anything unsuitable throws, including a leading
    // digit, a dot and a non-ASCII letter.
    for (const char* bad : {"", "1abc", "tblline where 1=1", "a;drop table t", "t--", "\"t\"", "a.b", "tbl\xc3\xa9"})
        EXPECT_THROW(SqlIdentifier(QString::fromUtf8(bad)), DataError) << bad;
}
