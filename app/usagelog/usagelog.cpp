#include "app/usagelog/usagelog.h"

#include "app/session/session.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "app/usagelog/usagelog_sql.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <memory>

namespace usagelog_detail {

const char* const kLineProperty = "usageLogLine";
const char* const kSessionProperty = "usageLogSession";

QString functionName(QWidget* form, const QString& menuId, const QString& function)
{
    if (!function.isEmpty())
        return function;
    const int p = menuId.indexOf(QStringLiteral(" - "));
    if (p >= 0)
        return menuId.mid(p + 3).trimmed();
    if (!menuId.isEmpty())
        return menuId;
    QString caption = form ? form->windowTitle() : QString();
    caption.remove(QStringLiteral(" - Test"));
    if (caption.isEmpty() && form)
        caption = QString::fromLatin1(form->metaObject()->className());
    return caption;
}

void showLogError(const QString& text)
{
    if (QCoreApplication::instance() && !QCoreApplication::closingDown())
        ShowError(text);
    else
        qWarning("usage log: %s", qPrintable(text));
}

} // namespace usagelog_detail

namespace UsageLog {

int session()
{
    return CurrentSession().usageSession;
}

QString user()
{
    return CurrentSession().userId;
}

int nextSession()
{
    ClientDataSet q;
    q.OpenWith(usagelog_sql::sql("nextSession"));
    return q.FieldByName(QStringLiteral("q1"))->IsNull() ? 1 : q.FieldByName(QStringLiteral("q1"))->AsInteger() + 1;
}

int openSession(int seq, const QString& usr)
{
    ClientDataSet q;
    q.OpenWith(usagelog_sql::sql("signOn"), {seq, usr});
    return q.IsEmpty() ? seq : q.Fields(0)->AsInteger();
}

void signOn()
{
    Session& s = CurrentSession();
    if (!s.shell)
        return;
    s.usageSession = openSession(s.usageSession, user());
    writeAuthority(QStringLiteral("Merovan - Sign On"));
}

void writeAuthority(const QString& menuId)
{
    // Through the ADO link (frmmain's ADOConnection1 when there is one).
    std::unique_ptr<AdoConnection> own;
    AdoConnection* conn = AdoConnection::defaultConnection();
    if (!conn) {
        own = std::make_unique<AdoConnection>(nullptr, QStringLiteral("ADOConnection1"));
        conn = own.get();
    }
    AdoQuery q(nullptr, QStringLiteral("DataSet2"));
    q.KeepPrepared = true;
    q.setConnection(conn);
    q.Close();
    q.SQL.Clear();
    q.SQL.Add(usagelog_sql::sql("authorityStart"));
    q.Parameters().Clear();
    q.Parameters().CreateParam(FieldType::String, QStringLiteral("x1")).setAsString(menuId);
    q.Parameters().CreateParam(FieldType::String, QStringLiteral("x2")).setAsString(user());
    q.Parameters().CreateParam(FieldType::DateTime, QStringLiteral("x3")).setAsDateTime(QDateTime::currentDateTime());
    q.ExecSQL();
}

namespace {

// The log's statements stay prepared on their connection from one form to the
// next, each in a short transaction of its own.
struct LogQuery : ClientDataSet {
    LogQuery() { KeepPrepared = true; }
};

// Keeps the form's line of session seq and, for EndStamp, stamps the line's
// end when the form is destroyed.
void keepLine(QWidget* form, EndMode end, int seq, int line)
{
    using namespace usagelog_detail;
    form->setProperty(kLineProperty, line);
    form->setProperty(kSessionProperty, seq);
    if (end != EndStamp)
        return;
    // The line belongs to the session the form was created in, also when the
    // form outlives a sign-off.
    QObject::connect(form, &QObject::destroyed, [seq, line]() {
        try {
            stampEnd(seq, line);
        } catch (const std::exception& e) {
            showLogError(QString::fromUtf8(e.what()));
        }
    });
}

// Takes a form's line in the signed-on session under the standard error box:
// `take` sets the line as soon as it has one. 0 before sign-on or on failure
// before that.
int takeLine(QWidget* form, const std::function<void(int seq, int& line)>& take)
{
    using namespace usagelog_detail;
    const int seq = session();
    if (!form || seq <= 0)
        return 0;
    int line = 0;
    try {
        take(seq, line);
    } catch (const DataError& e) {
        showLogError(e.text);
    } catch (const std::exception& e) {
        showLogError(QString::fromUtf8(e.what()));
    }
    return line;
}

} // namespace

int attach(QWidget* form, const QString& menuId, EndMode end, const QString& function)
{
    return takeLine(form, [&](int seq, int& line) {
        // the server takes the line number and writes the start line at once
        LogQuery q;
        q.OpenWith(usagelog_sql::sql("start"), {seq, user(), usagelog_detail::functionName(form, menuId, function)});
        line = q.Fields(0)->AsInteger();
        keepLine(form, end, seq, line);
        if (!menuId.isEmpty())
            writeAuthority(menuId);
    });
}

int attachEndOnly(QWidget* form)
{
    return takeLine(form, [&](int seq, int& line) {
        LogQuery q;
        q.OpenWith(usagelog_sql::sql("lastLine"), {seq});
        Field* q1 = q.FieldByName(QStringLiteral("q1"));
        line = q1->IsNull() ? 2 : q1->AsInteger() + 1;
        keepLine(form, EndStamp, seq, line);
    });
}

int lineOf(const QWidget* form)
{
    return form ? form->property(usagelog_detail::kLineProperty).toInt() : 0;
}

int sessionOf(const QWidget* form)
{
    return form ? form->property(usagelog_detail::kSessionProperty).toInt() : 0;
}

void stampEnd(int seq, int dseq)
{
    LogQuery q;
    q.ExecuteWith(usagelog_sql::sql("end"),
                  {QDateTime::currentDateTime(), seq, dseq});
}

} // namespace UsageLog
