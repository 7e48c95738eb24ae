/*
 * Runs a small SMTP server on a loopback port for tests and takes received messages apart for
 * checking. One thread serves connections in turn: bytes are cut into lines, the session's mode
 * decides how a line is read, and a finished message goes to the owner. The message list and
 * counters are shared with the test's thread under the owner's mutex, while session state stays on
 * the server thread. The MIME half keeps no state: it splits headers from body, walks multiparts
 * recursively and decodes the leaves.
 */
#include "tests/mail/smtpreceiver.h"

#include "platform/mail/smtpclient.h"

#include <QRegularExpression>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace {

// Decides how the next line is read. Outside Command a line is never matched against command
// names, so a message line reading QUIT is just text.
enum class SmtpRxMode { Command, LoginUser, LoginPass, PlainCont, Data };

struct SmtpRxSession {
    int fd = -1;
    QByteArray buf;
    SmtpRxMode mode = SmtpRxMode::Command;
    QString loginUser;
    bool authed = false;
    bool closing = false;
    ReceivedMail cur;
};

} // namespace

// Serves one connection at a time on its own thread; a pipe wakes it to stop.
class SmtpReceiver::Worker {
public:
    explicit Worker(SmtpReceiver* owner) : owner_(owner) {}
    SmtpReceiver* owner_;
    int listenFd = -1;
    int wake[2] = {-1, -1};
    std::thread thread;

    // Returns the port in host byte order, or 0 when bind, listen or pipe fails; the thread is
    // then not started.
    quint16 start()
    {
        listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, so parallel runs do not collide; getsockname()
        // then writes the real one into a.
        a.sin_port = 0;
        if (::bind(listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listenFd, 8) != 0)
            return 0;
        socklen_t len = sizeof a;
        ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&a), &len);
        if (::pipe(wake) != 0)
            return 0;
        thread = std::thread([this] { run(); });
        return ntohs(a.sin_port);
    }

    // The order matters: wake the thread, join it, and only then close the descriptors it polls.
    // After a failed start() the checks skip what was never set up.
    void stop()
    {
        if (wake[1] >= 0) {
            const char c = 'x';
            (void)!::write(wake[1], &c, 1);
        }
        if (thread.joinable())
            thread.join();
        for (int fd : {listenFd, wake[0], wake[1]})
            if (fd >= 0)
                ::close(fd);
    }

    // Waits for fd to become readable; false when asked to stop.
    bool waitReadable(int fd)
    {
        pollfd p[2] = {{fd, POLLIN, 0}, {wake[0], POLLIN, 0}};
        for (;;) {
            const int n = ::poll(p, 2, -1);
            if (n < 0 && errno == EINTR)
                continue;
            // The wake byte is never read out, so the pipe stays readable and later calls return
            // false too. Stopping also wins when fd is ready at the same moment.
            if (n < 0 || (p[1].revents & POLLIN))
                return false;
            // Any event counts, not just POLLIN, so a hang-up also returns true and the recv()
            // that follows reports it.
            if (p[0].revents)
                return true;
        }
    }

    void run()
    {
        while (waitReadable(listenFd)) {
            const int fd = ::accept(listenFd, nullptr, nullptr);
            if (fd < 0)
                continue;
            SmtpRxSession s;
            s.fd = fd;
            reply(s, "220 localhost ESMTP test receiver");
            char chunk[8192];
            bool stopping = false;
            while (!s.closing) {
                if (!waitReadable(fd)) {
                    stopping = true;
                    break;
                }
                const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                if (n <= 0)
                    break;
                s.buf.append(chunk, int(n));
                // One recv() may bring several lines or part of one. From "NOOP\r\nQU", nl is 4,
                // six bytes are removed and "QU" waits for more. Once closing is set, the
                // remaining lines are dropped.
                for (;;) {
                    const int nl = s.buf.indexOf("\r\n");
                    if (nl < 0 || s.closing)
                        break;
                    const QByteArray line = s.buf.left(nl);
                    s.buf.remove(0, nl + 2);
                    handleLine(s, line);
                }
            }
            ::close(fd);
            if (stopping)
                return;
        }
    }

    // Loops because a send may take only part of the bytes. MSG_NOSIGNAL makes a write to a closed
    // connection fail instead of raising SIGPIPE, which would kill the test process.
    void send(SmtpRxSession& s, const QByteArray& bytes)
    {
        qsizetype off = 0;
        while (off < bytes.size()) {
            const ssize_t n = ::send(s.fd, bytes.constData() + off, size_t(bytes.size() - off), MSG_NOSIGNAL);
            if (n <= 0)
                return;
            off += n;
        }
    }
    void reply(SmtpRxSession& s, const QByteArray& line) { send(s, line + "\r\n"); }
    bool checkLogin(SmtpRxSession& s, const QString& user, const QString& pass)
    {
        if (user == owner_->opt_.user && pass == owner_->opt_.password) {
            s.authed = true;
            s.loginUser = user;
            reply(s, "235 2.7.0 Authentication successful");
            return true;
        }
        owner_->countFailure();
        reply(s, "535 5.7.8 Authentication credentials invalid");
        return false;
    }

    void plainLogin(SmtpRxSession& s, const QByteArray& b64)
    {
        // The decoded text holds three fields split by zero bytes: "\0ann\0pw" gives "", "ann" and
        // "pw". The first is ignored; any other number of fields counts as a failed login.
        const QList<QByteArray> p = QByteArray::fromBase64(b64).split('\0');
        if (p.size() != 3) {
            owner_->countFailure();
            reply(s, "535 5.7.8 Authentication credentials invalid");
            return;
        }
        checkLogin(s, QString::fromUtf8(p[1]), QString::fromUtf8(p[2]));
    }

    void handleLine(SmtpRxSession& s, const QByteArray& line)
    {
        switch (s.mode) {
        case SmtpRxMode::Data:
            // The lone dot is tested before unstuffing, so a text line sent as ".." is stored as
            // "." and does not end the message.
            if (line == ".") {
                s.mode = SmtpRxMode::Command;
                s.cur.authUser = s.loginUser;
                // Stored before the 250 goes out, so a client that has seen the reply can already
                // find the message in mails().
                owner_->store(s.cur);
                s.cur = ReceivedMail();
                reply(s, "250 2.0.0 OK queued");
            } else {
                s.cur.data += (line.startsWith('.') ? line.mid(1) : line) + "\r\n";
            }
            return;
        case SmtpRxMode::LoginUser:
            s.loginUser = QString::fromUtf8(QByteArray::fromBase64(line));
            s.mode = SmtpRxMode::LoginPass;
            reply(s, "334 UGFzc3dvcmQ6");
            return;
        case SmtpRxMode::LoginPass:
            s.mode = SmtpRxMode::Command;
            checkLogin(s, s.loginUser, QString::fromUtf8(QByteArray::fromBase64(line)));
            return;
        case SmtpRxMode::PlainCont:
            s.mode = SmtpRxMode::Command;
            plainLogin(s, line);
            return;
        case SmtpRxMode::Command:
            break;
        }
        // Only for matching command names; arguments are taken from line, since base64 and
        // addresses must keep their case.
        const QByteArray up = line.toUpper();
        // Takes the text between the first < and the last >: in "MAIL FROM:<a@b> SIZE=9" a is 10,
        // b is 14, and three characters from 11 give "a@b". An empty <> gives an empty string.
        // Without brackets it takes all after the first colon, trimmed.
        auto addr = [&](const QByteArray& l) {
            const int a = l.indexOf('<'), b = l.lastIndexOf('>');
            return (a >= 0 && b > a) ? QString::fromUtf8(l.mid(a + 1, b - a - 1)) : QString::fromUtf8(l.mid(l.indexOf(':') + 1).trimmed());
        };
        // Counts commands refused with 504 too, but not the base64 lines that follow, which have
        // returned above. The lock must end with this block, because countFailure() takes the same
        // non-recursive mutex further down.
        if (up.startsWith("AUTH")) {
            std::lock_guard<std::mutex> l(owner_->mu_);
            ++owner_->auth_;
        }
        if (up.startsWith("EHLO")) {
            // A hyphen after 250 means more lines follow; the AUTH line has a space instead and so
            // must go last.
            send(s, "250-localhost\r\n250-8BITMIME\r\n250-SIZE 52428800\r\n");
            if (owner_->opt_.offerStartTls)
                send(s, "250-STARTTLS\r\n");
            reply(s, "250 AUTH " + owner_->opt_.authMechanisms);
        } else if (up.startsWith("HELO")) {
            reply(s, "250 localhost");
        } else if (up.startsWith("AUTH PLAIN")) {
            const QByteArray rest = line.mid(10).trimmed();
            if (rest.isEmpty()) {
                s.mode = SmtpRxMode::PlainCont;
                reply(s, "334 ");
            } else {
                plainLogin(s, rest);
            }
        } else if (up.startsWith("AUTH LOGIN")) {
            const QByteArray rest = line.mid(10).trimmed();
            if (rest.isEmpty()) {
                s.mode = SmtpRxMode::LoginUser;
                reply(s, "334 VXNlcm5hbWU6");
            } else {
                s.loginUser = QString::fromUtf8(QByteArray::fromBase64(rest));
                s.mode = SmtpRxMode::LoginPass;
                reply(s, "334 UGFzc3dvcmQ6");
            }
        } else if (up.startsWith("AUTH")) {
            reply(s, "504 5.5.4 Unrecognized authentication type");
        } else if (up.startsWith("MAIL FROM:")) {
            if (!s.authed) {
                reply(s, "530 5.7.0 Authentication required");
                return;
            }
            s.cur = ReceivedMail();
            s.cur.mailFrom = addr(line);
            reply(s, "250 2.1.0 OK");
        } else if (up.startsWith("RCPT TO:")) {
            const QString a = addr(line);
            if (owner_->opt_.refusedRecipients.contains(a)) {
                reply(s, "550 5.1.1 Recipient address rejected");
                return;
            }
            s.cur.rcptTo << a;
            reply(s, "250 2.1.5 OK");
        } else if (up == "DATA") {
            s.mode = SmtpRxMode::Data;
            reply(s, "354 End data with <CR><LF>.<CR><LF>");
        } else if (up == "STARTTLS" && owner_->opt_.offerStartTls) {
            {
                std::lock_guard<std::mutex> l(owner_->mu_);
                ++owner_->startTls_;
            }
            reply(s, "220 2.0.0 Ready to start TLS");
            s.closing = true;                      // no TLS here: the handshake fails
        } else if (up == "RSET") {
            // Clears the envelope only; the login stays valid.
            s.cur = ReceivedMail();
            reply(s, "250 2.0.0 OK");
        } else if (up == "NOOP") {
            reply(s, "250 2.0.0 OK");
        } else if (up == "QUIT") {
            reply(s, "221 2.0.0 Bye");
            s.closing = true;
        } else {
            reply(s, "502 5.5.2 Command not recognized");
        }
    }
};


SmtpReceiver::SmtpReceiver() : SmtpReceiver(Options()) {}

SmtpReceiver::SmtpReceiver(const Options& o) : opt_(o), d_(std::make_unique<Worker>(this))
{
    // Started in the body, when opt_, mu_ and the counters that the thread uses are already built.
    port_ = d_->start();
}

SmtpReceiver::~SmtpReceiver()
{
    // Joins the thread while mails_ and mu_ still exist; destroying a std::thread that is still
    // joinable would end the process.
    d_->stop();
}

std::vector<ReceivedMail> SmtpReceiver::mails() const
{
    std::lock_guard<std::mutex> l(mu_);
    return mails_;
}

int SmtpReceiver::authAttempts() const
{
    std::lock_guard<std::mutex> l(mu_);
    return auth_;
}

int SmtpReceiver::loginFailures() const
{
    std::lock_guard<std::mutex> l(mu_);
    return failures_;
}

int SmtpReceiver::startTlsRequests() const
{
    std::lock_guard<std::mutex> l(mu_);
    return startTls_;
}

void SmtpReceiver::store(const ReceivedMail& m)
{
    std::lock_guard<std::mutex> l(mu_);
    mails_.push_back(m);
}

void SmtpReceiver::countFailure()
{
    std::lock_guard<std::mutex> l(mu_);
    ++failures_;
}


// ---- MIME reading -------------------------------------------------------

namespace {

struct MimeEntity {
    QList<QPair<QByteArray, QByteArray>> headers;   // name lower-cased, value unfolded
    QByteArray body;
    // n must be in lower case, as the stored names are. The first of several equal headers wins; a
    // missing one gives an empty value.
    QByteArray header(const QByteArray& n) const
    {
        for (const auto& h : headers)
            if (h.first == n)
                return h.second;
        return {};
    }
};

MimeEntity splitEntity(const QByteArray& raw)
{
    MimeEntity e;
    const int end = raw.indexOf("\r\n\r\n");
    const QByteArray head = end < 0 ? raw : raw.left(end);
    e.body = end < 0 ? QByteArray() : raw.mid(end + 4);
    QList<QByteArray> lines;
    for (const QByteArray& l : head.split('\n')) {
        QByteArray x = l;
        if (x.endsWith('\r'))
            x.chop(1);
        // A continuation line joins the header before it with its line break and leading blank
        // kept: "Subject: a\r\n b" gives the value "a\r\n b".
        if ((x.startsWith(' ') || x.startsWith('\t')) && !lines.isEmpty())
            lines.last() += "\r\n" + x;
        else
            lines << x;
    }
    for (const QByteArray& l : lines) {
        const int c = l.indexOf(':');
        if (c > 0)
            e.headers.append({l.left(c).trimmed().toLower(), l.mid(c + 1).trimmed()});
    }
    return e;
}

QByteArray mimeParam(const QByteArray& value, const QByteArray& name)
{
    const QRegularExpression re(QStringLiteral("%1\\s*=\\s*(\"([^\"]*)\"|[^;\\s]+)").arg(QString::fromLatin1(name)),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromLatin1(value));
    if (!m.hasMatch())
        return {};
    // Group 2 is null when the unquoted form matched, so name=ab yields ab from group 1, while
    // name="a b" yields a b without its quotes.
    return (m.captured(2).isNull() ? m.captured(1) : m.captured(2)).toLatin1();
}

// Appends leaves in order of appearance; a multipart adds no entry of its own, only those of its
// children.
void collectParts(const MimeEntity& e, std::vector<MimePart>& out)
{
    const QByteArray ct = e.header("content-type");
    if (ct.toLower().startsWith("multipart/")) {
        const QByteArray boundary = "--" + mimeParam(ct, "boundary");
        int pos = e.body.indexOf(boundary);
        // With boundary "--B" and body "--B\r\nX\r\n--B--", start moves from 3 to 5, next is 6 and
        // the part is "X": the CRLF before a delimiter is not part of the content. pos becomes 8,
        // where "--" after the boundary ends the loop.
        while (pos >= 0) {
            int start = pos + boundary.size();
            if (e.body.mid(start, 2) == "--")
                break;
            start = e.body.indexOf("\r\n", start) + 2;
            const int next = e.body.indexOf("\r\n" + boundary, start);
            if (next < 0)
                break;
            collectParts(splitEntity(e.body.mid(start, next - start)), out);
            pos = next + 2;
        }
        return;
    }
    MimePart p;
    p.contentType = ct;
    p.disposition = e.header("content-disposition");
    QByteArray fn = mimeParam(p.disposition, "filename");
    if (fn.isEmpty())
        fn = mimeParam(ct, "name");
    p.fileName = mailcodec::decodeHeader(fn);
    const QByteArray enc = e.header("content-transfer-encoding").toLower();
    if (enc == "base64") {
        p.body = QByteArray::fromBase64(QByteArray(e.body).replace("\r\n", ""));
    } else if (enc == "quoted-printable") {
        // Joins soft-wrapped lines first. Then =C3 becomes the single byte 195 and i moves past
        // its two digits; an = with fewer than two characters after it is copied as it stands.
        const QByteArray b = QByteArray(e.body).replace("=\r\n", "");
        QByteArray o;
        for (int i = 0; i < b.size(); ++i) {
            if (b[i] == '=' && i + 2 < b.size()) {
                o += char(b.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else {
                o += b[i];
            }
        }
        p.body = o;
    } else {
        p.body = e.body;
    }
    out.push_back(p);
}

} // namespace

ParsedMail parseMail(const QByteArray& data)
{
    const MimeEntity top = splitEntity(data);
    ParsedMail m;
    m.subject = mailcodec::decodeHeader(top.header("subject"));
    m.from = mailcodec::decodeHeader(top.header("from"));
    m.to = mailcodec::decodeHeader(top.header("to"));
    m.cc = mailcodec::decodeHeader(top.header("cc"));
    collectParts(top, m.parts);
    return m;
}
