/*
 * Connects to the maker's database, either through the shared Firebird handle or through a QODBC
 * connection of its own, and runs statements and datasets over it. Open settles which of the two
 * applies from the data link file or the connection string and records it in own_; database() and
 * translate() follow that flag, so a text should be translated only after a connect. The query
 * class hands both to its base dataset as callbacks and copies its SQL lines into CommandText
 * before each run. InsertRowsInto copies one dataset's rows over the same connection.
 */
#include "platform/data/adoconnection.h"
#include "platform/data/connection.h"
#include "platform/data/data_sql.h"
#include "platform/data/fbwork.h"
#include "platform/data/namemap.h"
#include "platform/data/proctrace.h"
#include "platform/data/sitesettings.h"
#include "platform/data/tsqlrewrite.h"

#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>

namespace ado_detail {
// A function-local static exists from the first call on, whatever the start-up order of other
// globals. The pointer does not own the object.
AdoConnection*& defaultAdo()
{
    static AdoConnection* c = nullptr;
    return c;
}

// A semicolon ends an attribute in an ODBC connection string, so a value holding one goes in
// braces: a;b becomes {a;b}.
QString odbcValue(const QString& v)
{
    return v.contains(QLatin1Char(';')) ? QLatin1Char('{') + v + QLatin1Char('}') : v;
}
} // namespace ado_detail

AdoConnection::AdoConnection(QObject* parent, const QString& objectName)
    : QObject(parent)
{
    setObjectName(objectName);
}

AdoConnection::~AdoConnection()
{
    Close();
    // Queries without a connection of their own fall back to this pointer, so it must not outlive
    // the object.
    if (ado_detail::defaultAdo() == this)
        ado_detail::defaultAdo() = nullptr;
}

AdoConnection* AdoConnection::defaultConnection()
{
    return ado_detail::defaultAdo();
}

void AdoConnection::setDefaultConnection(AdoConnection* c)
{
    ado_detail::defaultAdo() = c;
}

// Gives the file to read, or an empty string when ConnectionString itself holds the key=value
// pairs. A blank ConnectionString means SQL_CONN.udl beside the executable.
QString AdoConnection::udlPath() const
{
    const QString cs = ConnectionString.trimmed();
    static const QRegularExpression re(QStringLiteral("^file\\s*name\\s*=\\s*(.*)$"), QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(cs);
    if (m.hasMatch())
        return m.captured(1).trimmed();
    if (cs.isEmpty())
        return SiteSettings::instance().exeDir() + QStringLiteral("/SQL_CONN.udl");
    return QString();
}

// Keys come back in lower case, so look-ups must use lower case too. An empty result means
// failure, with the reason in error if one was passed; pairs without a provider count as failure.
QHash<QString, QString> AdoConnection::readUdl(const QString& path, QString* error)
{
    QHash<QString, QString> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open data link file %1").arg(path);
        return out;
    }
    const QByteArray raw = f.readAll();
    QString text;
    // The byte order mark picks the decoding and is cut off first, two bytes for UTF-16 and three
    // for UTF-8. Without a mark the text is read as UTF-8.
    if (raw.startsWith("\xFF\xFE"))
        text = QStringDecoder(QStringDecoder::Utf16LE)(raw.mid(2));
    else if (raw.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(raw.mid(3));
    else
        text = QString::fromUtf8(raw);
    QString init;
    // The first line that is neither a section header nor a ; comment carries the pairs; later
    // lines are ignored.
    for (const QString& l : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const QString t = l.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('[')) || t.startsWith(QLatin1Char(';')))
            continue;
        init = t;
        break;
    }
    for (const QString& part : init.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splitting at the first = keeps a later one in the value: k=a=b gives k and a=b. A part
        // with no name before the = is dropped.
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        QString v = part.mid(eq + 1).trimmed();
        if (v.size() >= 2 && (v.startsWith(QLatin1Char('"')) || v.startsWith(QLatin1Char('\''))) && v.endsWith(v.at(0)))
            v = v.mid(1, v.size() - 2);
        out.insert(part.left(eq).trimmed().toLower(), v);
    }
    if (out.isEmpty() || !out.contains(QStringLiteral("provider"))) {
        if (error)
            *error = QStringLiteral("Invalid data link file %1: no provider").arg(path);
        out.clear();
    }
    return out;
}

// Does nothing when already connected. connected_ is set only at the end of each path, so after a
// DataError the next call tries again.
void AdoConnection::Open()
{
    if (connected_)
        return;
    // Runs before the string is read, so the callback can still change it. It must not call
    // database(): connected_ is still false, and Open would call it again without end.
    if (BeforeConnect)
        BeforeConnect(*this);
    const QString path = udlPath();
    QHash<QString, QString> kv;
    if (!path.isEmpty()) {
        // A missing file leaves kv empty and so leads to the maker database below, while a file
        // that exists but yields no pairs is an error.
        if (!QFileInfo::exists(path)) {
            own_ = true;   // no data link: our own maker database
        } else {
            QString err;
            kv = readUdl(path, &err);
            if (kv.isEmpty())
                throw DataError(err);
        }
    } else {
        for (const QString& part : ConnectionString.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int eq = part.indexOf(QLatin1Char('='));
            if (eq > 0)
                kv.insert(part.left(eq).trimmed().toLower(), part.mid(eq + 1).trimmed());
        }
    }
    const QString provider = kv.value(QStringLiteral("provider")).toLower();
    if (kv.isEmpty() || provider.startsWith(QLatin1String("merovan"))) {
        own_ = true;
        Databases::maker();
        connected_ = true;
        return;
    }
    QString cs, dsnUser, dsnPassword;
    // A driver entry wins over a dsn, so pairs holding both go to the next branch.
    if (kv.contains(QStringLiteral("dsn")) && !kv.contains(QStringLiteral("driver"))) {
        cs = kv.value(QStringLiteral("dsn"));   // a data source name: SQLConnect with user and password
        dsnUser = kv.value(QStringLiteral("user id"), kv.value(QStringLiteral("uid")));
        dsnPassword = kv.value(QStringLiteral("password"), kv.value(QStringLiteral("pwd")));
    } else if (kv.contains(QStringLiteral("driver"))) {
        // Data link names become ODBC keywords, and the two entries meant for OLE DB are left out:
        // data source=srv turns into SERVER=srv. Other keys pass through in upper case, in the
        // hash's unspecified order.
        QStringList parts;
        for (auto it = kv.constBegin(); it != kv.constEnd(); ++it) {
            if (it.key() == QLatin1String("provider") || it.key() == QLatin1String("persist security info"))
                continue;
            QString k = it.key();
            if (k == QLatin1String("user id"))
                k = QStringLiteral("UID");
            else if (k == QLatin1String("password"))
                k = QStringLiteral("PWD");
            else if (k == QLatin1String("initial catalog"))
                k = QStringLiteral("DATABASE");
            else if (k == QLatin1String("data source"))
                k = QStringLiteral("SERVER");
            parts << k.toUpper() + QLatin1Char('=') + ado_detail::odbcValue(it.value());
        }
        cs = parts.join(QLatin1Char(';'));
    } else if (provider.startsWith(QLatin1String("sqloledb")) || provider.startsWith(QLatin1String("sqlncli")) ||
               provider.startsWith(QLatin1String("msoledbsql"))) {
        // The call of arg with several strings fills all places in one pass, so a password that
        // happens to contain %1 is not itself expanded.
        cs = QStringLiteral("DRIVER={%1};SERVER=%2;DATABASE=%3;UID=%4;PWD=%5;TDS_Version=%6")
                 .arg(SiteSettings::instance().text(QStringLiteral("ado/freetds_driver"), QStringLiteral("FreeTDS")),
                      kv.value(QStringLiteral("data source")), kv.value(QStringLiteral("initial catalog")),
                      kv.value(QStringLiteral("user id")), ado_detail::odbcValue(kv.value(QStringLiteral("password"))),
                      SiteSettings::instance().text(QStringLiteral("ado/tds_version"), QStringLiteral("7.3")));
    } else {
        throw DataError(QStringLiteral("Provider cannot be found. It may not be properly installed."));
    }
    own_ = false;
    // Qt keeps connections in one registry by name; the object's address in hex keeps this name
    // apart from those of other live objects.
    odbcName_ = QStringLiteral("merovan_ado_%1").arg(quintptr(this), 0, 16);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), odbcName_);
        db.setDatabaseName(cs);
        if (!dsnUser.isEmpty())
            db.setUserName(dsnUser);
        if (!dsnPassword.isEmpty())
            db.setPassword(dsnPassword);
        // Connect options must be set before open() to have an effect.
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(ConnectionTimeout));
        if (!db.open()) {
            const QString err = db.lastError().text();
            // Qt expects no handle to be left on a connection when it is removed, so the local one
            // is emptied first. Clearing the name tells Close that nothing remains to be removed.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(odbcName_);
            odbcName_.clear();
            throw DataError(err);
        }
    }
    connected_ = true;
}

// Closes and removes only a QODBC connection made by Open; the shared maker database stays as it
// is. own_ keeps its value, so translate still works as for the last connect.
void AdoConnection::Close()
{
    if (!odbcName_.isEmpty()) {
        {
            // The false argument keeps the look-up from reopening the connection. The inner block
            // ends the handle's life before removeDatabase; copies handed out by database() should
            // be gone by then too.
            QSqlDatabase db = QSqlDatabase::database(odbcName_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(odbcName_);
        odbcName_.clear();
    }
    connected_ = false;
}

QSqlDatabase AdoConnection::database()
{
    Open();
    if (own_)
        return Databases::maker();
    return QSqlDatabase::database(odbcName_, false);
}

QString AdoConnection::translate(const QString& sql) const
{
    // selectableCall comes last because it matches Firebird's "execute procedure" form, not the
    // T-SQL exec.
    return own_ ? selectableCall(NameMap::apply(tsqlToFirebird(sql))) : sql;
}

// "exec p args" of a procedure that returns rows: on Firebird it is selected
// from, so that every row comes back (and the procedure runs to its end).
QString AdoConnection::selectableCall(const QString& sql) const
{
    static const QRegularExpression call(QStringLiteral("^\\s*execute\\s+procedure\\s+([A-Za-z_][A-Za-z0-9_$]*)\\s*(.*)$"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    const auto m = call.match(sql);
    if (!m.hasMatch())
        return sql;
    // Firebird stores unquoted names in upper case, so the catalogue look-up and the cache key use
    // that form.
    const QString name = m.captured(1).toUpper();
    // One catalogue query per procedure name; the answer, including a failed look-up as false, is
    // kept for the object's life, even across Close.
    auto it = selectable_.constFind(name);
    if (it == selectable_.constEnd()) {
        QSqlQuery q(const_cast<AdoConnection*>(this)->database());
        q.prepare(QStringLiteral("select rdb$procedure_type from rdb$procedures where rdb$procedure_name = ?"));
        q.addBindValue(name);
        const bool rows = q.exec() && q.next() && q.value(0).toInt() == 1;
        it = selectable_.insert(name, rows);
    }
    if (!it.value())
        return sql;
    const QString args = m.captured(2).trimmed();
    // For example "execute procedure p 1, 2" becomes "select * from p(1, 2)", and without
    // arguments the brackets are left out.
    return QStringLiteral("select * from ") + m.captured(1) + (args.isEmpty() ? QString() : QLatin1Char('(') + args + QLatin1Char(')'));
}

int AdoConnection::Execute(const QString& sql)
{
    NoteStatementText(sql);
    // Must come before translate below, as connecting is what settles own_.
    QSqlDatabase db = database();
    QSqlQuery q(db);
    if (!q.exec(translate(sql)))
        throw DataError(q.lastError().text());
    // Qt gives -1 here when the driver cannot tell the number of rows.
    return q.numRowsAffected();
}

// Returns 1 for success, not a row count. A DataError from connecting is also turned into 0 and
// its text into error.
int AdoConnection::ExecuteOwnTransaction(const QString& sql, QString* error)
{
    NoteStatementText(sql);
    try {
        QSqlDatabase db = database();
        if (own_)
            return fbExecuteOwnTransaction(db, translate(sql), error) ? 1 : 0;
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            if (error)
                *error = q.lastError().text();
            return 0;
        }
        return 1;
    } catch (const DataError& e) {
        if (error)
            *error = e.text;
        return 0;
    }
}

// ---------------------------------------------------------------- AdoQuery

AdoQuery::AdoQuery(QObject* parent, const QString& objectName)
    : ClientDataSet(parent, objectName)
{
    ApplyOnPost = true;
    // The callbacks look the connection up when they are called, so setConnection or a new default
    // still counts after construction.
    setDatabaseResolver([this] {
        AdoConnection* c = Connection();
        if (!c)
            throw DataError(QStringLiteral("Missing Connection or ConnectionString"));
        return c->database();
    });
    setSqlTranslator([this](const QString& sql) {
        AdoConnection* c = Connection();
        return c ? c->translate(sql) : sql;
    });
}

AdoConnection* AdoQuery::Connection() const
{
    return conn_ ? conn_ : AdoConnection::defaultConnection();
}

void AdoQuery::syncText()
{
    // With no SQL lines, a CommandText set directly stays in force.
    if (!SQL.isEmpty())
        CommandText = SQL.Text();
}

void AdoQuery::Open()
{
    syncText();
    if (AdoConnection* c = Connection())
        c->Open();   // the rewrite depends on the provider read at connect
    ClientDataSet::Open();
}

void AdoQuery::ExecSQL()
{
    syncText();
    if (AdoConnection* c = Connection())
        c->Open();
    ClientDataSet::Execute();
}

// Reads src from its first row to its end and leaves it there. The column names of src must exist
// in the target table. Nothing is committed or rolled back here, so the caller decides about rows
// inserted before a DataError.
void InsertRowsInto(AdoQuery& dst, ClientDataSet& src, const QString& table)
{
    QStringList cols, params;
    for (int i = 0; i < src.FieldCount(); ++i) {
        cols << src.Fields(i)->FieldName();
        // Two columns A and B give the lists "A,B" and ":x1,:x2"; names and values stay matched by
        // position.
        params << QStringLiteral(":x%1").arg(i + 1);
    }
    const QString insert = data_sql::sql("makerCopyInsert").arg(table, cols.join(QLatin1Char(',')), params.join(QLatin1Char(',')));
    // Reads the row src stands on, so it has to be called anew after each Next. Booleans are bound
    // as 1 or 0.
    auto rowValues = [&src] {
        QVariantList values;
        for (int i = 0; i < src.FieldCount(); ++i) {
            const QVariant v = src.Fields(i)->Value();
            if (!v.isValid() || v.isNull())
                values << QVariant(QMetaType::fromType<QString>());   // as a dataset binds a null
            else
                values << (v.typeId() == QMetaType::Bool ? QVariant(v.toBool() ? 1 : 0) : v);
        }
        return values;
    };
    AdoConnection* conn = dst.Connection();
    if (!conn)
        throw DataError(QStringLiteral("Missing Connection or ConnectionString"));
    QSqlDatabase db = conn->database();
    if (FbWork::current(db) && FbRoadAvailable(db)) {
        // a unit of work keeps the dataset's statement prepared already
        for (src.First(); !src.Eof(); src.Next())
            dst.ExecuteWith(insert, rowValues());
        return;
    }
    // prepared once on the driver (and its open transaction), bound per row
    NoteStatementText(insert);
    // The driver query binds by position, so every named parameter becomes a question mark; the
    // list keeps its length.
    params.fill(QStringLiteral("?"));
    QSqlQuery q(db);
    if (!q.prepare(NameMap::apply(conn->translate(
            data_sql::sql("makerCopyInsert").arg(table, cols.join(QLatin1Char(',')), params.join(QLatin1Char(',')))))))
        throw DataError(q.lastError().text());
    for (src.First(); !src.Eof(); src.Next()) {
        const QVariantList values = rowValues();
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        // An error left on the query counts as failure even when exec reports success.
        if (!q.exec() || q.lastError().isValid())
            throw DataError(q.lastError().text());
    }
}

// A connection made here belongs to `own`, so the caller must keep that alive as long as it uses
// the result. Its blank ConnectionString makes it read the default data link file.
AdoConnection* AdoConnection::openOrDefault(AdoConnection* c, std::unique_ptr<AdoConnection>& own)
{
    if (!c)
        c = defaultConnection();
    if (!c) {
        own = std::make_unique<AdoConnection>();
        c = own.get();
    }
    c->Open();
    return c;
}
