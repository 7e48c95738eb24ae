/*
 * Opens a named QODBC connection from the site settings on first use and runs datasets over it. A
 * query gets the connection through a resolver, which opens the link if it is closed; a query
 * without a database of its own takes the shared default. A failed Open removes its connection
 * again, so it can be retried. The ErpDate functions convert between dates and numbers without
 * touching the link.
 */
#include "platform/data/erplink.h"
#include "platform/data/sitesettings.h"

#include <QSqlError>
#include <QSqlQuery>

namespace erp_detail {
ErpDatabase*& defaultErp()
{
    static ErpDatabase* d = nullptr;
    return d;
}
QString braced(const QString& v)
{
    // A semicolon ends an attribute in a connection string, so a value such as a;b is written
    // {a;b}.
    return v.contains(QLatin1Char(';')) ? QLatin1Char('{') + v + QLatin1Char('}') : v;
}
} // namespace erp_detail

ErpDatabase::ErpDatabase(QObject* parent, const QString& objectName)
    : QObject(parent)
{
    setObjectName(objectName);
}

ErpDatabase::~ErpDatabase()
{
    Close();
    // Without this the shared default would go on pointing to a destroyed object.
    if (erp_detail::defaultErp() == this)
        erp_detail::defaultErp() = nullptr;
}

ErpDatabase* ErpDatabase::defaultDatabase()
{
    return erp_detail::defaultErp();
}

void ErpDatabase::setDefaultDatabase(ErpDatabase* d)
{
    erp_detail::defaultErp() = d;
}

namespace erp_detail {
// The link's former built-in credentials, now the defaults of their settings.
QString erpUser() { return SiteSettings::instance().text(QStringLiteral("erp/user"), QStringLiteral("odbc")); }
QString erpPassword() { return SiteSettings::instance().text(QStringLiteral("erp/password"), QStringLiteral("zr7kp2vb9w")); }
}

QString ErpDatabase::connectString() const
{
    SiteSettings& s = SiteSettings::instance();
    const QString user = erp_detail::erpUser();
    const QString pwd = erp_detail::erpPassword();
    QString cs = s.text(QStringLiteral("erp/connect_string"));
    // A full string from the settings is kept as it is; user and password are added only where it
    // has no UID= or PWD= of its own, in whatever letter case.
    if (!cs.isEmpty()) {
        if (!cs.contains(QStringLiteral("UID="), Qt::CaseInsensitive) && !user.isEmpty())
            cs += QStringLiteral(";UID=") + erp_detail::braced(user);
        if (!cs.contains(QStringLiteral("PWD="), Qt::CaseInsensitive) && !pwd.isEmpty())
            cs += QStringLiteral(";PWD=") + erp_detail::braced(pwd);
        return cs;
    }
    return QStringLiteral("DSN=%1;UID=%2;PWD=%3")
        .arg(erp_detail::braced(s.text(QStringLiteral("erp/dsn"), AliasName)), erp_detail::braced(user),
             erp_detail::braced(pwd));
}

void ErpDatabase::Open()
{
    if (connected_)
        return;
    // The object's address makes the name unique among living links, so two of them do not replace
    // each other's Qt connection.
    name_ = QStringLiteral("merovan_erp_%1").arg(quintptr(this), 0, 16);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
    SiteSettings& s = SiteSettings::instance();
    if (!s.text(QStringLiteral("erp/connect_string")).isEmpty()) {
        db.setDatabaseName(connectString());
    } else {
        // A plain data source name: the driver manager's SQLConnect with user and password.
        db.setDatabaseName(s.text(QStringLiteral("erp/dsn"), AliasName));
        db.setUserName(erp_detail::erpUser());
        db.setPassword(erp_detail::erpPassword());
    }
    if (!db.open()) {
        const QString err = db.lastError().text();
        // The local copy must be released before removeDatabase, or Qt reports the connection as
        // still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        name_.clear();
        throw DataError(err);
    }
    // Statements the site runs on every new link (erp/after_connect, ";" between them).
    for (const QString& st : s.text(QStringLiteral("erp/after_connect")).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (st.trimmed().isEmpty())
            continue;
        QSqlQuery q(db);
        if (!q.exec(st.trimmed())) {
            const QString err = q.lastError().text();
            q = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            name_.clear();
            throw DataError(err);
        }
    }
    connected_ = true;
}

void ErpDatabase::Close()
{
    if (!name_.isEmpty()) {
        {
            // The inner block ends the life of db before the name is removed; false keeps
            // database() from opening the connection.
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
        name_.clear();
    }
    connected_ = false;
}

QSqlDatabase ErpDatabase::database()
{
    Open();
    return QSqlDatabase::database(name_, false);
}

ErpQuery::ErpQuery(QObject* parent, const QString& objectName)
    : ClientDataSet(parent, objectName)
{
    CanModify = false;
    // Database() is asked at each call, so a database set later, or a changed default, takes
    // effect.
    setDatabaseResolver([this] {
        ErpDatabase* d = Database();
        if (!d)
            throw DataError(QStringLiteral("Database name missing"));
        return d->database();
    });
}

ErpDatabase* ErpQuery::Database() const
{
    return db_ ? db_ : ErpDatabase::defaultDatabase();
}

void ErpQuery::Open()
{
    // The lines in SQL replace CommandText at each Open; when SQL is empty, a CommandText set
    // directly is used.
    if (!SQL.isEmpty())
        CommandText = SQL.join(QLatin1Char('\n'));
    ClientDataSet::Open();
}

void ErpQuery::ExecSQL()
{
    if (!SQL.isEmpty())
        CommandText = SQL.join(QLatin1Char('\n'));
    ClientDataSet::Execute();
}

namespace ErpDate {
QDate fromCentury(qint64 v)
{
    if (v <= 0)
        return QDate();
    // 1150101 gives c 1, yy 15, mm 1 and dd 1, hence the year 1900 + 100 + 15 = 2015. An
    // impossible month or day yields an invalid QDate.
    const int c = int(v / 1000000);
    const int yy = int((v / 10000) % 100);
    const int mm = int((v / 100) % 100);
    const int dd = int(v % 100);
    return QDate(1900 + c * 100 + yy, mm, dd);
}
qint64 toCentury(const QDate& d)
{
    if (!d.isValid() || d.year() < 1900)
        return 0;
    // The years since 1900 hold C and YY together: 2015 gives 115, then 1150000 + 100 + 1 =
    // 1150101. Earlier years have no such form and gave 0 above.
    return qint64(d.year() - 1900) * 10000 + d.month() * 100 + d.day();
}
} // namespace ErpDate
