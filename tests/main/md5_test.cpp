#include "app/md5/md5.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {
QString hexOf(const QByteArray& bytes)
{
    return MD5DigestToHex(MD5Buffer(bytes.constData(), uint32_t(bytes.size())));
}
}

TEST(Md5, Rfc1321Vectors)
{
    struct Case { const char* input; const char* digest; };
    const Case cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hexOf(QByteArray(c.input)), QString::fromLatin1(c.digest)) << c.input;
}

TEST(Md5, UpdateInPiecesEqualsOneCall)
{
    QByteArray data;
    for (int i = 0; i < 73; ++i)
        data.append(char('A' + i % 26));
    MD5Context ctx;
    MD5Digest pieces{};
    MD5Init(ctx);
    MD5Update(ctx, data.constData(), 10);
    MD5Update(ctx, data.constData() + 10, 60);
    MD5Update(ctx, data.constData() + 70, 3);
    MD5Final(ctx, pieces);
    EXPECT_EQ(pieces, MD5Buffer(data.constData(), 73));
    // The context is cleared after MD5Final.
    const MD5Context zero{};
    EXPECT_EQ(0, std::memcmp(&ctx, &zero, sizeof ctx));
}

TEST(Md5, StringDigestsHalfOfItsUtf16Bytes)
{
    // "AB": the low and the zero high byte of 'A' only.
    const char ab[] = {'A', '\0'};
    EXPECT_EQ(MD5String(QStringLiteral("AB")), MD5Buffer(ab, 2));
    // One character: exactly its low byte.
    EXPECT_EQ(MD5String(QStringLiteral("Z")), MD5Buffer("Z", 1));
    // An odd length ends with the low byte of the middle character.
    const char abc[] = {'A', '\0', 'B'};
    EXPECT_EQ(MD5String(QStringLiteral("ABCDE").left(3)), MD5Buffer(abc, 3));
    const char abcde[] = {'A', '\0', 'B', '\0', 'C'};
    EXPECT_EQ(MD5String(QStringLiteral("ABCDE")), MD5Buffer(abcde, 5));
    // Empty text: the digest of no bytes.
    EXPECT_EQ(MD5DigestToHex(MD5String(QString())), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
}

TEST(Md5, StoredPasswordDigest)
{
    EXPECT_EQ(PasswordDigest(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    // Same length, different second half: same stored digest.
    EXPECT_EQ(PasswordDigest(QStringLiteral("ABCD1234")), PasswordDigest(QStringLiteral("ABCDWXYZ")));
    EXPECT_NE(PasswordDigest(QStringLiteral("ABCD1234")), PasswordDigest(QStringLiteral("ABCE1234")));
    // Letter case does not matter.
    EXPECT_EQ(PasswordDigest(QStringLiteral("admin")), PasswordDigest(QStringLiteral("ADMIN")));
    // The hex text is upper case; the stored form is its lower case.
    const QString hex = MD5DigestToHex(MD5String(QStringLiteral("ADMIN")));
    EXPECT_EQ(hex, hex.toUpper());
    EXPECT_EQ(PasswordDigest(QStringLiteral("ADMIN")), hex.toLower());
    EXPECT_EQ(PasswordDigest(QStringLiteral("ADMIN")), QStringLiteral("c2c787fb10b3bc5f4edb53eac5f5842b"));
}
