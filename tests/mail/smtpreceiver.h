#pragma once
// A small ESMTP receiver on 127.0.0.1 for tests. It serves on its own thread,
// so a blocking send on the test's (GUI) thread can talk to it. Accepts AUTH PLAIN and
// AUTH LOGIN against one user and password, refuses others with 535, and keeps
// every message it receives.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <vector>

struct ReceivedMail {
    QString authUser;
    QString mailFrom;          // envelope sender, without <>
    QStringList rcptTo;        // envelope recipients, without <>
    QByteArray data;           // the DATA block, dot-unstuffed, CRLF line ends
};

class SmtpReceiver {
public:
    struct Options {
        QString user = QStringLiteral("sender@merovan.test");
        QString password = QStringLiteral("pw-for-tests");
        QByteArray authMechanisms = "PLAIN LOGIN";   // advertised in EHLO
        QStringList refusedRecipients;                // answered with 550
        bool offerStartTls = false;   // offered; a STARTTLS request is noted and the line dropped
    };
    SmtpReceiver();
    explicit SmtpReceiver(const Options& o);
    ~SmtpReceiver();

    quint16 port() const { return port_; }
    std::vector<ReceivedMail> mails() const;
    int loginFailures() const;
    int startTlsRequests() const;
    int authAttempts() const;      // AUTH commands received, whatever their outcome

    class Worker;
private:
    friend class Worker;
    void store(const ReceivedMail& m);
    void countFailure();

    Options opt_;
    quint16 port_ = 0;
    mutable std::mutex mu_;
    std::vector<ReceivedMail> mails_;
    int failures_ = 0;
    int startTls_ = 0;
    int auth_ = 0;
    std::unique_ptr<Worker> d_;
};

// The parts of a received MIME message, decoded.
struct MimePart {
    QByteArray contentType;
    QByteArray disposition;
    QString fileName;
    QByteArray body;           // decoded (base64 / quoted-printable / as is)
};
struct ParsedMail {
    QString subject, from, to, cc;
    std::vector<MimePart> parts;   // leaves of the multipart tree, in order
};
ParsedMail parseMail(const QByteArray& data);
