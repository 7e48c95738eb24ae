#pragma once
// SMTP sending on libcurl: plain-text UTF-8 body in base64, file attachments,
// STARTTLS when the server offers it (required before a login unless clear
// text is allowed), login with user name and password.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The message being built (the old IdMessage).
class MailMessage {
public:
    QString From;                 // sender address, no display name
    QStringList Recipients;       // To
    QStringList CCList;           // CC
    QStringList BccList;          // envelope only
    QString Subject;
    QString Body;                 // plain text; sent as text/plain, charset utf-8, base64
    QStringList Attachments;      // file paths; each one part named after the file
    void Clear();
};

// The SMTP client (the old IdSMTP). Send() connects, logs in, sends and
// disconnects in one call and blocks until the server answers or the time-out.
class SmtpClient {
public:
    QString Host;
    int Port = 25;
    QString Username;             // empty: no login
    QString Password;             // never logged
    bool UseTlsWhenOffered = true;  // STARTTLS when the server offers it
    // A login goes only over TLS: a server that offers no STARTTLS never
    // receives the password. True allows clear text (a local relay).
    bool AllowPlainLogin = false;
    int ConnectTimeout = 30;      // seconds
    int Timeout = 300;            // seconds for the whole exchange

    // True when the server accepted the message. On false, LastError() says why.
    bool Send(const MailMessage& msg);
    QString LastError() const { return lastError_; }

private:
    QString lastError_;
};

namespace mailcodec {
// RFC 2047 encoded words ("=?utf-8?B?...?=") for a header value; ASCII text
// without control characters is returned as it is. Long values are folded.
QByteArray encodeHeader(const QString& text);
// Decodes the B and Q encoded words of a header value (utf-8 and latin1).
QString decodeHeader(const QByteArray& value);
}
