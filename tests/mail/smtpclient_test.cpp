/*
 * Sends mails with SmtpClient to an SmtpReceiver inside the test process and compares what arrived
 * with what was sent. Most tests choose the receiver's options, take a client from clientFor, call
 * Send and then read the receiver's mails and counters; a failed Send must leave no mail behind.
 * The options have to be set before the receiver is built, and the client needs the receiver's
 * port. One further test checks the header encoding without a connection.
 */
#include "tests/mail/smtpreceiver.h"

#include "platform/mail/smtpclient.h"

#include <QFile>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Allows login in clear text, which is off in a new SmtpClient. A test about the default has to
// set AllowPlainLogin back.
SmtpClient clientFor(const SmtpReceiver& rx, const QString& user, const QString& pass)
{
    SmtpClient c;
    c.Host = QStringLiteral("127.0.0.1");
    c.Port = rx.port();
    c.Username = user;
    c.Password = pass;
    c.ConnectTimeout = 10;
    c.Timeout = 30;
    c.AllowPlainLogin = true;   // the receiver is a local relay without TLS
    return c;
}

// The QFile destructor closes the file on return, so the content is complete before Send reads it.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString p = dir.filePath(name);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return p;
}

} // namespace

// The parameter is the login mechanism the receiver offers, so the same delivery is checked for
// each one.
class SmtpSendByMechanism : public ::testing::TestWithParam<const char*> {};

TEST_P(SmtpSendByMechanism, DeliversChineseSubjectBodyAndTwoAttachments)
{
    SmtpReceiver::Options o;
    o.authMechanisms = GetParam();
    SmtpReceiver rx(o);
    // Without a port there is nothing to connect to, so the test stops here.
    ASSERT_NE(rx.port(), 0);

    QTemporaryDir dir;
    QByteArray binary;
    // 3000 bytes run through all 256 values more than eleven times, including zero, CR, LF and the
    // dot, which SMTP treats specially. The attachment must come back byte for byte.
    for (int i = 0; i < 3000; ++i)
        binary += char(i % 256);
    const QString a1 = writeFile(dir, QStringLiteral("plan.pdf"), "%PDF-1.4 test\n");
    const QString a2 = writeFile(dir, QStringLiteral("產量報表.xlsx"), binary);

    MailMessage m;
    m.From = o.user;
    m.Recipients = {QStringLiteral("ann@merovan.test"), QStringLiteral("bob@merovan.test")};
    m.CCList = {QStringLiteral("cy@merovan.test")};
    m.Subject = QStringLiteral("產能計劃 行動記錄 Action log 2026-12");
    // Already has CRLF line ends, including the last, and is expected back exactly like this.
    m.Body = QStringLiteral("第一行 line one\r\n第二行 line two\r\n");
    m.Attachments = {a1, a2};

    SmtpClient c = clientFor(rx, o.user, o.password);
    // The checks below need a delivered mail; on failure the client's own error is printed.
    ASSERT_TRUE(c.Send(m)) << c.LastError().toStdString();

    const auto mails = rx.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].authUser, o.user);
    EXPECT_EQ(mails[0].mailFrom, o.user);
    // CC recipients go into the envelope as well as into the Cc header, after the To addresses.
    EXPECT_EQ(mails[0].rcptTo, (QStringList{"ann@merovan.test", "bob@merovan.test", "cy@merovan.test"}));

    const ParsedMail p = parseMail(mails[0].data);
    EXPECT_EQ(p.subject, m.Subject);
    EXPECT_EQ(p.from, o.user);
    // Looks for each address instead of comparing the whole header, so its separators are left
    // open.
    EXPECT_TRUE(p.to.contains("ann@merovan.test") && p.to.contains("bob@merovan.test"));
    EXPECT_EQ(p.cc, QStringLiteral("cy@merovan.test"));
    ASSERT_EQ(p.parts.size(), 3u);
    EXPECT_TRUE(p.parts[0].contentType.startsWith("text/plain"));
    EXPECT_TRUE(p.parts[0].contentType.toLower().contains("charset=utf-8"));
    EXPECT_EQ(QString::fromUtf8(p.parts[0].body), m.Body);
    EXPECT_EQ(p.parts[1].fileName, QStringLiteral("plan.pdf"));
    EXPECT_EQ(p.parts[1].body, QByteArray("%PDF-1.4 test\n"));
    EXPECT_EQ(p.parts[2].fileName, QStringLiteral("產量報表.xlsx"));
    EXPECT_EQ(p.parts[2].body, binary);
    // Checked in the raw data, because the parsed parts are already decoded and no longer show the
    // encoding.
    EXPECT_TRUE(mails[0].data.contains("Content-Transfer-Encoding: base64"));
}

// Runs the test once per mechanism, so a failure names the one that broke.
INSTANTIATE_TEST_SUITE_P(Mechanisms, SmtpSendByMechanism, ::testing::Values("PLAIN", "LOGIN"));

TEST(SmtpClient, RefusedLoginFailsAndDeliversNothing)
{
    SmtpReceiver rx;
    MailMessage m;
    m.From = QStringLiteral("sender@merovan.test");
    m.Recipients = {QStringLiteral("ann@merovan.test")};
    m.Subject = QStringLiteral("x");
    m.Body = QStringLiteral("y");
    // The user name is left as it is; the password is what the receiver refuses.
    SmtpClient c = clientFor(rx, m.From, QStringLiteral("wrong"));
    EXPECT_FALSE(c.Send(m));
    EXPECT_FALSE(c.LastError().isEmpty());
    EXPECT_FALSE(c.LastError().contains(QStringLiteral("wrong")));   // the password is never echoed
    EXPECT_EQ(rx.loginFailures(), 1);
    EXPECT_TRUE(rx.mails().empty());
}

// One refused address fails the whole mail: ann is accepted, yet receives nothing either.
TEST(SmtpClient, RefusedRecipientFails)
{
    SmtpReceiver::Options o;
    o.refusedRecipients = {QStringLiteral("nobody@merovan.test")};
    SmtpReceiver rx(o);
    MailMessage m;
    m.From = o.user;
    m.Recipients = {QStringLiteral("ann@merovan.test"), QStringLiteral("nobody@merovan.test")};
    m.Body = QStringLiteral("y");
    SmtpClient c = clientFor(rx, o.user, o.password);
    EXPECT_FALSE(c.Send(m));
    EXPECT_TRUE(rx.mails().empty());
}

TEST(SmtpClient, MissingAttachmentFailsBeforeConnecting)
{
    SmtpReceiver rx;
    MailMessage m;
    m.From = QStringLiteral("sender@merovan.test");
    m.Recipients = {QStringLiteral("ann@merovan.test")};
    m.Attachments = {QStringLiteral("/nonexistent/folder/report.pdf")};
    SmtpClient c = clientFor(rx, m.From, QStringLiteral("pw-for-tests"));
    EXPECT_FALSE(c.Send(m));
    // The error names the file, so the user can tell which attachment is missing.
    EXPECT_TRUE(c.LastError().contains(QStringLiteral("report.pdf")));
    EXPECT_TRUE(rx.mails().empty());
}

TEST(SmtpClient, UnreachableHostFails)
{
    // A port that was just free: bound, read back, closed.
    quint16 freePort = 0;
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so sin_port is 0 and the system picks a free port, which getsockname then reads
        // back.
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        // The port is stored in network byte order and has to be converted before the client can
        // use it.
        freePort = ntohs(a.sin_port);
        ::close(fd);
    }
    // Built by hand, as clientFor needs a receiver and none is running here.
    SmtpClient c;
    c.Host = QStringLiteral("127.0.0.1");
    c.Port = freePort;
    c.ConnectTimeout = 5;
    MailMessage m;
    m.From = QStringLiteral("a@b.test");
    m.Recipients = {QStringLiteral("c@d.test")};
    EXPECT_FALSE(c.Send(m));
    EXPECT_FALSE(c.LastError().isEmpty());
}

TEST(MailCodec, LongSubjectIsFoldedIntoWordsAndReadsBack)
{
    // Each round adds four UTF-16 units, the emoji being a surrogate pair, and ten UTF-8 bytes.
    // The 600 bytes need several encoded words, and a cut inside a character would spoil the text
    // read back.
    QString s;
    for (int i = 0; i < 60; ++i)
        s += QStringLiteral("產能😀");
    const QByteArray enc = mailcodec::encodeHeader(s);
    // Splitting at LF leaves any CR on the piece, where it counts towards the 78.
    for (const QByteArray& line : enc.split('\n'))
        EXPECT_LE(line.size(), 78);
    EXPECT_EQ(mailcodec::decodeHeader(enc), s);
    // Pure ASCII text passes through without being encoded.
    EXPECT_EQ(mailcodec::encodeHeader(QStringLiteral("Plain subject")), QByteArray("Plain subject"));
}

// clientFor allows clear text, so this shows that the permission does not apply once the server
// has offered STARTTLS: a failed handshake ends the send.
TEST(SmtpClient, StartTlsIsTakenWhenOfferedAndNeverFallsBackToClearText)
{
    SmtpReceiver::Options o;
    o.offerStartTls = true;
    SmtpReceiver rx(o);
    MailMessage m;
    m.From = o.user;
    m.Recipients = {QStringLiteral("ann@merovan.test")};
    m.Body = QStringLiteral("y");
    SmtpClient c = clientFor(rx, o.user, o.password);
    EXPECT_FALSE(c.Send(m));                                   // the handshake cannot succeed here
    EXPECT_EQ(rx.startTlsRequests(), 1);
    EXPECT_TRUE(rx.mails().empty());
    EXPECT_EQ(rx.loginFailures(), 0);                          // no password went out in clear
}

TEST(SmtpClient, LoginGoesOnlyOverTlsUnlessClearTextIsAllowed)
{
    SmtpReceiver::Options o;   // offers no STARTTLS
    SmtpReceiver rx(o);
    MailMessage m;
    m.From = o.user;
    m.Recipients = {QStringLiteral("ann@merovan.test")};
    m.Body = QStringLiteral("y");
    SmtpClient c = clientFor(rx, o.user, o.password);
    // Takes the value from a new client, undoing what clientFor set, so the real default is
    // tested.
    c.AllowPlainLogin = SmtpClient().AllowPlainLogin;
    EXPECT_FALSE(c.AllowPlainLogin);                           // off by default
    EXPECT_FALSE(c.Send(m));
    EXPECT_EQ(rx.authAttempts(), 0);                           // the password never went out
    EXPECT_TRUE(rx.mails().empty());
    EXPECT_TRUE(c.LastError().contains(QStringLiteral("STARTTLS"))) << c.LastError().toStdString();
    EXPECT_FALSE(c.LastError().contains(o.password));

    // A local relay allowed clear text takes the login and the mail.
    c.AllowPlainLogin = true;
    // The same client is used again, so a failed Send must not prevent a later one.
    EXPECT_TRUE(c.Send(m)) << c.LastError().toStdString();
    // The counter covers both sends; the refused one added nothing to it.
    EXPECT_EQ(rx.authAttempts(), 1);
    EXPECT_EQ(rx.mails().size(), 1u);
}
