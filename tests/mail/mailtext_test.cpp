// Address lists, picking, completion and header decoding of the mail dialogs.
#include "app/mail/mailtext.h"

#include <gtest/gtest.h>

using namespace mailtext;

TEST(MailText, AddressListCutsAtCommasWithinTheLimit)
{
    struct Case { QString text; int limit; QStringList expected; };
    QStringList many;
    QString manyText;
    // One address more than the largest limit tested, with a comma after each, so the last one is
    // also terminated.
    for (int i = 1; i <= 26; ++i) {
        many << QStringLiteral("u%1@x.test").arg(i);
        manyText += QStringLiteral("u%1@x.test,").arg(i);
    }
    const QList<Case> cases = {
        {"a@x.test,b@x.test,,", 25, {"a@x.test", "b@x.test"}},
        {"a@x.test,,,b@x.test", 3, {"a@x.test"}},              // empty pieces use up steps
        {"a@x.test, b@x.test", 25, {"a@x.test", " b@x.test"}},  // the blank stays
        {"", 25, {}},
        {"only@x.test", 25, {"only@x.test"}},
        {manyText, 25, many.mid(0, 25)},                         // the 26th is dropped
        {manyText, 10, many.mid(0, 10)},
        {manyText, 20, many.mid(0, 20)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddressList(c.text, c.limit), c.expected) << c.text.toStdString() << " / " << c.limit;
}

TEST(MailText, PickAddressByDialogStyle)
{
    struct Case { QString box; QString addr; PickStyle style; QString expected; };
    const QList<Case> cases = {
        {"", "a@x.test", PickStyle::AppendWithComma, "a@x.test,"},
        {"b@x.test,", "a@x.test", PickStyle::AppendWithComma, "b@x.test,a@x.test,"},
        {"b@x.test", "a@x.test", PickStyle::AppendWithComma, "b@x.testa@x.test,"},
        {" b@x.test, ", "a@x.test", PickStyle::AppendWithComma, "b@x.test,a@x.test,"},
        {"aa@x.test,", "a@x.test", PickStyle::AppendWithComma, "aa@x.test,"},   // contained in a longer one
        {"", "a@x.test", PickStyle::JoinWithComma, "a@x.test"},
        {"b@x.test", "a@x.test", PickStyle::JoinWithComma, "b@x.test,a@x.test"},
        {"a@x.test", "a@x.test", PickStyle::JoinWithComma, "a@x.test"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickAddress(c.box, c.addr, c.style), c.expected) << c.box.toStdString();
}

TEST(MailText, CompletionTakesTwentyCharactersAfterTheLastComma)
{
    Completion c = CompletionPrefix(QStringLiteral("a@x.test,bo"));
    EXPECT_EQ(c.commaPos, 9);
    EXPECT_EQ(c.prefix, "bo");
    // Keeps the text up to and including the comma, then adds the found address and a new comma.
    EXPECT_EQ(CompleteAddress("a@x.test,bo", c, "bob@x.test"), "a@x.test,bob@x.test,");
    // A null result means nothing was found, and the typed prefix is put back.
    EXPECT_EQ(CompleteAddress("a@x.test,bo", c, QString()), "a@x.test,bo,");

    const QString longText = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    c = CompletionPrefix(longText);
    EXPECT_EQ(c.commaPos, 0);
    EXPECT_EQ(c.prefix, "abcdefghijklmnopqrst");
    // The box is rebuilt from the prefix, so the letters after the twentieth, "uvwxyz", are lost
    // even without a match.
    EXPECT_EQ(CompleteAddress(longText, c, QString()), "abcdefghijklmnopqrst,");
    EXPECT_EQ(CompleteAddress(longText, c, "abc@x.test"), "abc@x.test,");

    c = CompletionPrefix(QStringLiteral("a@x.test, ca"));
    EXPECT_EQ(c.prefix, " ca");                                   // typed, untrimmed
}

TEST(MailText, ReversePosAndAccFilename)
{
    // Start of the last occurrence, counted from 1; zero when there is none.
    EXPECT_EQ(ReversePos(",", "a,b,c"), 4);
    EXPECT_EQ(ReversePos(",", "abc"), 0);
    EXPECT_EQ(ReversePos("ab", "abxab"), 4);
    EXPECT_EQ(acc_filename("c:\\temp\\mail\\report.pdf"), "report.pdf");
    EXPECT_EQ(acc_filename("report.pdf"), "report.pdf");
    // Each step strips one folder. The path has eight backslashes, so seven steps remove a to g
    // and leave the last folder in place.
    EXPECT_EQ(acc_filename("a\\b\\c\\d\\e\\f\\g\\h\\i.txt"), "h\\i.txt");   // seven steps at most
}

TEST(MailText, CheckTxtDecodesEncodedWords)
{
    struct Case { QString in, out; };
    const QList<Case> cases = {
        {"Plain subject", "Plain subject"},
        {"=?utf-8?Q?a_b?=", "a   b"},
        {"=?utf-8?B?QUJD?=", "ABC"},
        {"Re: =?iso-8859-1?Q?caf=E9?= ok", QStringLiteral("Re: caf\u00e9 ok")},
        {"=?utf-8?b?QUJD?=", ""},                                 // lower-case letter: empty
        {"=?utf-8?B?QUI=?=", "AB"},
        {"=?utf-8?B?KioqU1BBTSoqKiBoaS10aGVyZQ==?=", "there"},   // "***SPAM*** hi-there"
        {"=?\?=", "=?\?="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckTxt(c.in), c.out) << c.in.toStdString();
    QStringList l;
    // Fills l with the pieces. Six blanks are two separators in a row, hence the empty piece
    // between b and c.
    SplitText("   ", "a   b      c", l);
    EXPECT_EQ(l, (QStringList{"a", "b", "", "c"}));
}
