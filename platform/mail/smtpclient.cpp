/*
 * Sends one message over SMTP through libcurl, and encodes and decodes the non-ASCII words of mail
 * headers. A send first checks host, recipients and attachments without touching the network, then
 * sets up the connection, envelope, headers and MIME parts, and runs them in one blocking
 * transfer. It reports success as a bool; on false, lastError_ holds the reason, and it is cleared
 * at the start of the next send. The curl objects belong to one stack object, so early returns
 * free them too.
 */
#include "platform/mail/smtpclient.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUuid>

#include <curl/curl.h>

#include <cstring>
#include <mutex>

void MailMessage::Clear()
{
    From.clear();
    Recipients.clear();
    CCList.clear();
    BccList.clear();
    Subject.clear();
    Body.clear();
    Attachments.clear();
}

namespace mailcodec {

// Only characters 32 to 126 pass as they are. Tabs and line breaks count as needing encoding, so
// text that encodeHeader returns unencoded holds no line break.
static bool needsEncoding(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() > 126 || c.unicode() < 32)
            return true;
    }
    return false;
}

QByteArray encodeHeader(const QString& text)
{
    if (!needsEncoding(text))
        return text.toUtf8();
    // Words of at most 45 bytes (60 base64 characters), never splitting a character.
    QList<QByteArray> words;
    QByteArray chunk;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one unit, because neither half has a UTF-8 form of its own.
        QString ch = text.at(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            ch += text.at(++i);
        if (ch == QLatin1String("\r") || ch == QLatin1String("\n"))
            ch = QStringLiteral(" ");
        const QByteArray b = ch.toUtf8();
        // The length is tested before adding, so a word ends on a whole character. Twenty 3-byte
        // characters (60 bytes) give one word of 15 characters (45 bytes) and one of 5. With its
        // 12 characters of framing a full word is 72 long, within the 75 that RFC 2047 allows.
        if (chunk.size() + b.size() > 45) {
            words << chunk;
            chunk.clear();
        }
        chunk += b;
    }
    if (!chunk.isEmpty())
        words << chunk;
    QByteArray out;
    for (const QByteArray& w : words) {
        // Words are joined by a folded line break. Decoders drop white space between neighbouring
        // encoded words, so the text joins up again without a gap.
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?utf-8?B?" + w.toBase64() + "?=";
    }
    return out;
}

static QString decodeBytes(const QByteArray& charset, const QByteArray& bytes)
{
    const QByteArray cs = charset.toLower();
    if (cs == "utf-8" || cs == "utf8")
        return QString::fromUtf8(bytes);
    QStringDecoder dec(cs.constData());
    if (dec.isValid())
        return dec.decode(bytes);
    // An unknown charset is read as Latin-1, which has a character for each byte value, so
    // decoding still gives a text.
    return QString::fromLatin1(bytes);
}

QString decodeHeader(const QByteArray& value)
{
    static const QRegularExpression word(
        QStringLiteral("=\\?([^?]+)\\?([BbQq])\\?([^?]*)\\?="));
    // Unfold first.
    QString v = QString::fromLatin1(value);
    v.replace(QRegularExpression(QStringLiteral("\r?\n[ \t]+")), QStringLiteral(" "));
    QString out;
    int pos = 0;
    bool lastWasWord = false;
    auto it = word.globalMatch(v);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString between = v.mid(pos, m.capturedStart() - pos);
        // White space between two encoded words is dropped, but kept next to plain text:
        // "=?utf-8?B?QQ==?= =?utf-8?B?Qg==?=" gives "AB". The flag can stay true after the first
        // word, since each later gap lies between two words.
        if (!(lastWasWord && between.trimmed().isEmpty()))
            out += between;
        const QByteArray charset = m.captured(1).toLatin1();
        const QByteArray data = m.captured(3).toLatin1();
        QByteArray bytes;
        if (m.captured(2).compare(QLatin1String("B"), Qt::CaseInsensitive) == 0) {
            bytes = QByteArray::fromBase64(data);
        } else {
            // Q encoding: "_" is a space and "=41" is the byte 0x41, "A". A "=" with fewer than
            // two characters after it is copied as it stands.
            for (int i = 0; i < data.size(); ++i) {
                if (data[i] == '_')
                    bytes += ' ';
                else if (data[i] == '=' && i + 2 < data.size()) {
                    bytes += char(data.mid(i + 1, 2).toInt(nullptr, 16));
                    i += 2;
                } else
                    bytes += data[i];
            }
        }
        out += decodeBytes(charset, bytes);
        pos = m.capturedEnd();
        lastWasWord = true;
    }
    // Without any encoded word pos is still 0, and this returns the whole unfolded value.
    out += v.mid(pos);
    return out;
}

} // namespace mailcodec

namespace {

void mailCurlInitOnce()
{
    // Global set-up must come before any other curl use; call_once makes threads that send at the
    // same time wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Owns the curl handles of one send.
struct MailCurlSend {
    CURL* curl = nullptr;
    curl_mime* mime = nullptr;
    // libcurl keeps pointers to these lists without copying them, so they must live until the
    // transfer has ended. Never copy this struct: two destructors would free the same handles.
    curl_slist* rcpts = nullptr;
    curl_slist* headers = nullptr;
    ~MailCurlSend()
    {
        curl_slist_free_all(rcpts);
        curl_slist_free_all(headers);
        if (mime)
            curl_mime_free(mime);
        if (curl)
            curl_easy_cleanup(curl);
    }
};

// Line breaks become spaces, so that a value stays on its own line and cannot begin another
// header.
QByteArray mailHeaderValue(const QString& s)
{
    QString v = s;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v.toUtf8();
}

QByteArray mailAddressHeader(const QStringList& list)
{
    QByteArray out;
    for (const QString& a : list) {
        if (!out.isEmpty())
            out += ",\r\n ";
        out += mailHeaderValue(a);
    }
    return out;
}

} // namespace

bool SmtpClient::Send(const MailMessage& msg)
{
    lastError_.clear();
    if (Host.trimmed().isEmpty()) {
        lastError_ = QStringLiteral("No SMTP host is set.");
        return false;
    }
    if (msg.Recipients.isEmpty() && msg.CCList.isEmpty() && msg.BccList.isEmpty()) {
        lastError_ = QStringLiteral("No recipient specified.");
        return false;
    }
    // Checked before connecting, so a missing file is reported by its path and nothing is sent.
    for (const QString& path : msg.Attachments) {
        QFileInfo fi(path);
        if (!fi.isFile() || !fi.isReadable()) {
            lastError_ = QStringLiteral("Cannot open file \"%1\".").arg(path);
            return false;
        }
    }

    mailCurlInitOnce();
    MailCurlSend s;
    s.curl = curl_easy_init();
    if (!s.curl) {
        lastError_ = QStringLiteral("Cannot start the mail library.");
        return false;
    }
    CURL* c = s.curl;
    char errbuf[CURL_ERROR_SIZE];
    // curl may fail without writing a detail text, so the buffer must start as an empty string.
    errbuf[0] = 0;

    QString host = Host.trimmed();
    const QByteArray url = "smtp://" + (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))
                                            ? "[" + host.toUtf8() + "]" : host.toUtf8())
        + ":" + QByteArray::number(Port);
    const QByteArray user = Username.toUtf8();
    const QByteArray pass = Password.toUtf8();
    const QByteArray from = "<" + mailHeaderValue(msg.From) + ">";

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    // Keeps curl from using signals for its timeouts, which is needed in a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(ConnectTimeout));
    // In seconds, for the whole transfer including the connection, so it must leave time for large
    // attachments.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(Timeout));
    // With a user name, encryption is compulsory unless AllowPlainLogin is set, whatever
    // UseTlsWhenOffered says. In the other cases CURLUSESSL_TRY goes on unencrypted when the
    // server offers no TLS.
    const bool tlsRequired = !user.isEmpty() && !AllowPlainLogin;
    curl_easy_setopt(c, CURLOPT_USE_SSL,
                     long(tlsRequired ? CURLUSESSL_ALL : UseTlsWhenOffered ? CURLUSESSL_TRY : CURLUSESSL_NONE));
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, pass.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());

    // The envelope decides who gets the mail. Bcc addresses are added here but written to no
    // header below, so the other recipients do not see them. curl_slist_append copies the string,
    // so the temporary may go.
    for (const QStringList* l : {&msg.Recipients, &msg.CCList, &msg.BccList})
        for (const QString& a : *l)
            s.rcpts = curl_slist_append(s.rcpts, mailHeaderValue(a).constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, s.rcpts);

    // Header block.
    const QString offs = [] {
        const int secs = QDateTime::currentDateTime().offsetFromUtc();
        // The sign is handled apart from the digits: -12600 seconds is 210 minutes and gives
        // "-0330".
        const int m = std::abs(secs) / 60;
        return QString::asprintf("%c%02d%02d", secs < 0 ? '-' : '+', m / 60, m % 60);
    }();
    // The C locale gives the English day and month names that mail dates require, whatever the
    // workstation's language.
    const QByteArray dateHdr = "Date: " + QLocale::c().toString(QDateTime::currentDateTime(),
        QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1() + offs.toLatin1();
    QList<QByteArray> hdrs;
    hdrs << dateHdr;
    hdrs << "From: " + mailHeaderValue(msg.From);
    if (!msg.Recipients.isEmpty())
        hdrs << "To: " + mailAddressHeader(msg.Recipients);
    if (!msg.CCList.isEmpty())
        hdrs << "Cc: " + mailAddressHeader(msg.CCList);
    hdrs << "Subject: " + mailcodec::encodeHeader(msg.Subject);
    QString domain = msg.From.section(QLatin1Char('@'), 1).trimmed();
    if (domain.isEmpty())
        domain = QStringLiteral("localhost");
    hdrs << "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@"
            + mailHeaderValue(domain) + ">";
    hdrs << "MIME-Version: 1.0";
    for (const QByteArray& h : hdrs)
        s.headers = curl_slist_append(s.headers, h.constData());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, s.headers);

    // Body: one text part, then one part per attachment.
    s.mime = curl_mime_init(c);
    curl_mimepart* text = curl_mime_addpart(s.mime);
    const QByteArray body = msg.Body.toUtf8();
    curl_mime_data(text, body.constData(), size_t(body.size()));
    curl_mime_type(text, "text/plain; charset=utf-8");
    // Base64 keeps the lines short and in ASCII, whatever the body holds.
    curl_mime_encoder(text, "base64");

    for (const QString& path : msg.Attachments) {
        curl_mimepart* part = curl_mime_addpart(s.mime);
        const QByteArray native = QFile::encodeName(path);
        // Only the path is stored here; the content is read during curl_easy_perform, so the file
        // must stay in place until then.
        if (curl_mime_filedata(part, native.constData()) != CURLE_OK) {
            lastError_ = QStringLiteral("Cannot open file \"%1\".").arg(path);
            return false;
        }
        const QString name = QFileInfo(path).fileName();
        // The name goes into a header parameter, so the folds between encoded words become single
        // spaces. It is set after curl_mime_filedata, which sets a file name of its own.
        const QByteArray encName = mailcodec::encodeHeader(name).replace("\r\n ", " ");
        curl_mime_filename(part, encName.constData());
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, s.mime);

    const CURLcode rc = curl_easy_perform(c);
    // CURLUSESSL_ALL makes curl stop before the login when TLS cannot be had; this case gets its
    // own text in place of curl's.
    if (rc == CURLE_USE_SSL_FAILED && tlsRequired) {
        lastError_ = QStringLiteral("The mail server %1 offers no encrypted connection (STARTTLS), so the password "
                                    "was not sent.").arg(host);
        return false;
    }
    if (rc != CURLE_OK) {
        QString detail = QString::fromUtf8(errbuf).trimmed();
        lastError_ = QString::fromUtf8(curl_easy_strerror(rc));
        // curl's general text comes first, then the detail, unless that is empty or says the same.
        if (!detail.isEmpty() && detail != lastError_)
            lastError_ += QStringLiteral(": ") + detail;
        return false;
    }
    return true;
}
