/*
 * Opens the program's two databases, scheduling and maker, as named Qt connections and runs
 * statements on them. An address or the settings fill one shared registry, on demand if nobody
 * configured it before; a provider name maps to one of the two keys and so to an open
 * QSqlDatabase. Beside Qt's driver, the code calls the Firebird client library directly: on the
 * driver's own attachment for statements in short transactions of their own, and on raw
 * attachments to create, tune or diagnose a database. The service proxies at the end build on both
 * ways.
 */
#include "platform/data/connection.h"
#include "platform/data/proctrace.h"
#include "platform/data/dbexit.h"
#include "platform/data/namemap.h"
#include "platform/data/adoconnection.h"
#include "platform/data/clientdataset.h"
#include "platform/data/sitesettings.h"
#include "platform/data/sqlquote.h"
#include "platform/data/tsqlrewrite.h"
#include "platform/data/data_sql.h"
#include "platform/data/fbsqlda.h"
#include "platform/data/fbwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <ibase.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <cstdlib>
#include <iterator>
#include <cstring>

// ---------------------------------------------------------------- DbConfig

QString DbConfig::connectString() const
{
    // The form the Firebird client library attaches by: host "srv", port 3051 and database "plant"
    // give "srv/3051:plant". Without a host it is the bare file path or alias.
    if (host.isEmpty())
        return database;
    QString s = host;
    if (port > 0)
        s += QLatin1Char('/') + QString::number(port);
    return s + QLatin1Char(':') + database;
}

QString DbConfig::displayName() const
{
    // For messages: the port follows a colon here, not the slash that an attach needs, so this
    // text must not be passed to the client library.
    if (host.isEmpty())
        return database;
    return host + (port > 0 ? QLatin1Char(':') + QString::number(port) : QString()) + QLatin1Char(':') + database;
}

// ---------------------------------------------------------------- Databases

namespace merovan_conn_detail {
struct Registry {
    DbConfig sched, maker;
    bool configured = false;
};
Registry& reg()
{
    static Registry r;
    return r;
}

// Gives back the named connection, opened if need be, or throws DataError. The settings in cfg are
// used just when the name is first added; a later call with other settings gets the existing
// connection, so a change of settings must go through closeAll first.
QSqlDatabase openNamed(const DbConfig& cfg, const QString& name)
{
    QSqlDatabase db;
    if (QSqlDatabase::contains(name)) {
        // The false keeps Qt from opening the connection during the lookup, so that a failure to
        // open comes out below with its error text.
        db = QSqlDatabase::database(name, false);
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        db.setDatabaseName(cfg.database);
        db.setHostName(cfg.host);
        if (cfg.port > 0)
            db.setPort(cfg.port);
        db.setUserName(cfg.user.isEmpty() ? QStringLiteral("SYSDBA") : cfg.user);
        db.setPassword(cfg.password);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    }
    if (!db.isOpen() && !db.open()) {
        const QString err = db.lastError().text();
        // The engine's own message may not show that its lock folder is the cause. That fault has
        // a remedy the user can apply, so it replaces the general text.
        if (cfg.embedded()) {
            const QString lockFault = fbLockFolderFault();
            if (!lockFault.isEmpty())
                throw DataError(lockFault);
        }
        throw DataError(QStringLiteral("Cannot connect to %1: %2").arg(cfg.displayName(), err));
    }
    return db;
}
} // namespace merovan_conn_detail

using merovan_conn_detail::reg;

QString Databases::connectionName(const QString& key)
{
    return QStringLiteral("merovan_") + key;
}

void Databases::configure(const DbConfig& scheduling, const DbConfig& maker)
{
    // Must come before the registry changes: openNamed reuses a connection by name, and one left
    // over would keep pointing at the former database.
    closeAll();
    reg().sched = scheduling;
    reg().maker = maker;
    reg().configured = true;
}

// Turns an address into the two configurations. An empty address or "embedded" takes local files,
// from the settings or the data folder; anything else names a server.
void Databases::configureForAddress(const QString& address)
{
    SiteSettings& s = SiteSettings::instance();
    DbConfig a, b;
    const QString addr = address.trimmed();
    if (addr.isEmpty() || addr.compare(QLatin1String("embedded"), Qt::CaseInsensitive) == 0) {
        a.database = s.text(QStringLiteral("database/scheduling_file"),
                            s.dataDir() + QStringLiteral("/merovan.fdb"));
        b.database = s.text(QStringLiteral("database/maker_file"),
                            s.dataDir() + QStringLiteral("/maker.fdb"));
    } else {
        // host[/port][:alias]; the alias names the scheduling database.
        QString host = addr, alias;
        int port = 0;
        const int colon = host.indexOf(QLatin1Char(':'));
        // The alias is cut off first, then the port. "srv/3051:plant" gives alias "plant" and host
        // "srv/3051", then port 3051 and host "srv". A port that is not a number becomes 0, which
        // leaves the driver at its default port.
        if (colon > 0) {
            alias = host.mid(colon + 1);
            host = host.left(colon);
        }
        const int slash = host.indexOf(QLatin1Char('/'));
        if (slash > 0) {
            port = host.mid(slash + 1).toInt();
            host = host.left(slash);
        }
        for (DbConfig* c : {&a, &b}) {
            c->host = host;
            c->port = port;
            c->user = s.text(QStringLiteral("server/user"), QStringLiteral("SYSDBA"));
            c->password = s.text(QStringLiteral("server/password"));
        }
        // The alias typed in the address replaces the scheduling database alone; the maker
        // database on the same server keeps its alias from the settings.
        a.database = alias.isEmpty() ? s.text(QStringLiteral("server/scheduling_alias"), QStringLiteral("merovan")) : alias;
        b.database = s.text(QStringLiteral("server/maker_alias"), QStringLiteral("maker"));
    }
    configure(a, b);
}

DbConfig Databases::schedulingConfig()
{
    // The first caller configures the registry from the default connection's host. With no default
    // connection the empty address selects the local files.
    if (!reg().configured)
        configureForAddress(defaultRemoteConnection() ? defaultRemoteConnection()->Host() : QString());
    return reg().sched;
}

DbConfig Databases::makerConfig()
{
    if (!reg().configured)
        configureForAddress(defaultRemoteConnection() ? defaultRemoteConnection()->Host() : QString());
    return reg().maker;
}

bool Databases::isConfigured()
{
    return reg().configured;
}

QSqlDatabase Databases::scheduling()
{
    return merovan_conn_detail::openNamed(schedulingConfig(), connectionName(QStringLiteral("scheduling")));
}

QSqlDatabase Databases::maker()
{
    return merovan_conn_detail::openNamed(makerConfig(), connectionName(QStringLiteral("maker")));
}

QSqlDatabase Databases::byKey(const QString& key)
{
    // A key other than exactly "maker", a misspelt one included, leads to the scheduling database.
    return key == QLatin1String("maker") ? maker() : scheduling();
}

void Databases::closeAll()
{
    for (const QString& k : {QStringLiteral("scheduling"), QStringLiteral("maker")}) {
        const QString n = connectionName(k);
        if (QSqlDatabase::contains(n)) {
            {
                // The inner block ends the life of this copy before removeDatabase runs; Qt warns
                // and the connection breaks if a QSqlDatabase object still refers to the name
                // being removed.
                QSqlDatabase db = QSqlDatabase::database(n, false);
                // Comes before the close, while the connection's handle can still be read from the
                // driver.
                FbForgetConnection(db);
                db.close();
            }
            QSqlDatabase::removeDatabase(n);
        }
    }
}

namespace merovan_conn_detail {
// Declared ahead of its definition further down, because the detach at exit needs it first.
bool nativeHandle(const QSqlDatabase& db, isc_db_handle* out);
}

void detachDatabasesForExit(int limitMs)
{
    // Firebird 3's embedded engine can spin inside isc_detach_database in the
    // clean-up of its monitoring memory, after it has written and closed the
    // database file: the end waits for the files, not for that clean-up.
    QStringList files;
    // The counter is shared with the detached threads, which may still run after this function has
    // returned on its time limit; a local variable would be gone by then.
    auto left = std::make_shared<std::atomic<int>>(0);
    for (const QString& k : {QStringLiteral("scheduling"), QStringLiteral("maker")}) {
        const QString n = Databases::connectionName(k);
        if (!QSqlDatabase::contains(n))
            continue;
        QSqlDatabase db = QSqlDatabase::database(n, false);
        isc_db_handle h = 0;
        FbForgetConnection(db);
        if (!merovan_conn_detail::nativeHandle(db, &h))
            continue;
        const DbConfig cfg = k == QLatin1String("maker") ? reg().maker : reg().sched;
        // The links under /proc/self/fd show resolved paths, so the file name is made canonical to
        // compare equal with them.
        if (cfg.embedded())
            files << QFileInfo(cfg.database).canonicalFilePath();
        ++*left;
        // Each thread owns a copy of the handle, mutable because the client library clears it on
        // detaching. Nobody joins the thread, so a detach that spins cannot hold up the caller
        // beyond its limit.
        std::thread([h, left]() mutable {
            ISC_STATUS_ARRAY st;
            isc_detach_database(st, &h);
            --*left;
        }).detach();
    }
    auto anyOpen = [&files] {
        for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
            if (files.contains(fd.symLinkTarget()))
                return true;
        return false;
    };
    QElapsedTimer t;
    t.start();
    // The wait ends when all detaches are done, when limitMs has passed, or when none of the
    // embedded files is open any longer. With server databases alone the file list is empty, and
    // the wait is for the detaches themselves.
    while (*left > 0 && t.elapsed() < limitMs && (files.isEmpty() || anyOpen()))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

QSqlDatabase Databases::openExtra(const DbConfig& cfg, const QString& name)
{
    return merovan_conn_detail::openNamed(cfg, name);
}

// ---------------------------------------------------------------- AppServer

namespace merovan_conn_detail {
// A static inside a function is built on first use, so methods can be registered from static
// initialisers in other source files, whatever order those run in.
QHash<QString, AppServerObject::Method>& methods()
{
    static QHash<QString, AppServerObject::Method> m;
    return m;
}
} // namespace merovan_conn_detail

void AppServerObject::registerMethod(const QString& name, Method m)
{
    // Names are kept in lower case, as hasMethod and call look them up; registering a name again
    // replaces the earlier method.
    merovan_conn_detail::methods().insert(name.toLower(), std::move(m));
}

bool AppServerObject::hasMethod(const QString& name)
{
    return merovan_conn_detail::methods().contains(name.toLower());
}

QVariant AppServerObject::call(const QString& name, const QVariantList& args)
{
    auto it = merovan_conn_detail::methods().constFind(name.toLower());
    // The name is checked before the connection opens, so an unknown method fails without touching
    // a database.
    if (it == merovan_conn_detail::methods().constEnd())
        throw DataError(QStringLiteral("Method %1 not found").arg(name));
    conn_->Open();
    return it.value()(*conn_, args);
}

// ---------------------------------------------------------------- RemoteConnection

namespace merovan_conn_detail {
// Returns a reference to the pointer, so that the setter can assign through it. The connection is
// not owned here: whoever deletes it must first set another or null.
RemoteConnection*& defaultConn()
{
    static RemoteConnection* c = nullptr;
    return c;
}
} // namespace merovan_conn_detail

RemoteConnection* defaultRemoteConnection()
{
    return merovan_conn_detail::defaultConn();
}

void setDefaultRemoteConnection(RemoteConnection* c)
{
    merovan_conn_detail::defaultConn() = c;
}

RemoteConnection::RemoteConnection(QObject* parent, const QString& objectName)
    : QObject(parent)
{
    setObjectName(objectName);
}

void RemoteConnection::Open()
{
    if (connected_)
        return;
    if (!Databases::isConfigured())
        Databases::configureForAddress(host_);
    // Connects the scheduling database alone; the maker database is opened when a provider first
    // asks for it. If this throws, connected_ stays false and no signal goes out, so a later call
    // tries again.
    Databases::scheduling();
    connected_ = true;
    emit connectedChanged(true);
}

void RemoteConnection::Close()
{
    if (!connected_)
        return;
    // Just the flag changes. The Qt connections stay open and are shared, until
    // Databases::closeAll ends them.
    connected_ = false;
    emit connectedChanged(false);
}

QString RemoteConnection::databaseKeyFor(const QString& provider)
{
    // dspQuorinG reads the maker's order-processing system: the maker database by default.
    const QString def = provider.compare(QLatin1String("dspQuorinG"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("maker")
                            : QStringLiteral("scheduling");
    // A setting "providers/" plus the provider's name in lower case overrides the default. Its
    // value is lowered too, and a value other than "maker" ends up as scheduling.
    const QString key =
        SiteSettings::instance().text(QStringLiteral("providers/") + provider.toLower(), def).toLower();
    return key == QLatin1String("maker") ? key : QStringLiteral("scheduling");
}

QSqlDatabase RemoteConnection::database(const QString& provider)
{
    Open();
    return Databases::byKey(databaseKeyFor(provider));
}

// ---------------------------------------------------------------- Firebird client API

namespace merovan_conn_detail {
QString statusText(const ISC_STATUS* status)
{
    QStringList parts;
    char buf[1024];
    const ISC_STATUS* p = status;
    // Each call writes one message and moves p on to the next; 0 marks the end of the status
    // vector.
    while (fb_interpret(buf, sizeof buf, &p) > 0)
        parts << QString::fromUtf8(buf);
    return parts.join(QLatin1Char(' '));
}

// True when the status says the link to the database is gone (network
// failure, server or attachment shut down), not that a statement was refused.
bool connectionLost(const ISC_STATUS* status)
{
    static const ISC_STATUS lost[] = {isc_network_error, isc_net_connect_err, isc_net_read_err, isc_net_write_err,
                                      isc_lost_db_connection, isc_conn_lost, isc_bad_db_handle, isc_shutdown,
                                      isc_att_shutdown};
    // The status vector is a list of type and value pairs ended by isc_arg_end. A counted string
    // is the exception, with a length and a pointer after its type, so it takes a step of 2; a
    // step of 1 there would read the pointer as the next type.
    for (const ISC_STATUS* p = status; *p != isc_arg_end;) {
        const ISC_STATUS type = *p++;
        if (type == isc_arg_gds && std::find(std::begin(lost), std::end(lost), *p) != std::end(lost))
            return true;
        p += (type == isc_arg_cstring) ? 2 : 1;
    }
    return false;
}

bool nativeHandle(const QSqlDatabase& db, isc_db_handle* out)
{
    if (!db.isOpen() || !db.driver())
        return false;
    QVariant v = db.driver()->handle();
    if (!v.isValid())
        return false;
    // The driver hands its attachment over as a QVariant whose type depends on how isc_db_handle
    // is defined: a plain unsigned integer in one case, a type of that name in the other. Other
    // types are refused rather than reinterpreted.
    if (v.typeId() == QMetaType::UInt && sizeof(isc_db_handle) == sizeof(uint))
        *out = isc_db_handle(v.toUInt());
    else if (qstrcmp(v.typeName(), "isc_db_handle") == 0)
        *out = *static_cast<const isc_db_handle*>(v.constData());
    else
        return false;
    return *out != 0;
}

} // namespace merovan_conn_detail

DbTransaction::DbTransaction(QSqlDatabase db) : db_(std::move(db))
{
    if (!db_.transaction())
        throw DataError(db_.lastError().text());
    open_ = true;
    // Counted after the transaction has really begun, so that each +1 is matched by one -1, in
    // commit or in the destructor. The count tells the code of fbwork.h that the driver has a
    // transaction open.
    FbNoteDriverTransaction(db_, 1);
}

DbTransaction::~DbTransaction()
{
    // Reached with open_ still true when the scope is left without a commit, for instance by an
    // exception: the work is then undone.
    if (open_) {
        FbNoteDriverTransaction(db_, -1);
        db_.rollback();
    }
}

void DbTransaction::commit()
{
    if (!open_)
        return;
    // Cleared before the commit is tried: if it fails and throws, the rollback is done here, and
    // the destructor must not repeat it or lower the count twice.
    open_ = false;
    FbNoteDriverTransaction(db_, -1);
    if (!db_.commit()) {
        const QString e = db_.lastError().text();
        db_.rollback();
        throw DataError(e);
    }
}

namespace {
// Prepares and runs one statement in transaction `tr`; a select is fetched
// through, so that selectable procedures run to the end.
bool executeIn(ISC_STATUS* st, isc_db_handle* dbh, isc_tr_handle* tr, const QString& sql, QString* error)
{
    isc_stmt_handle stmt = 0;
    if (isc_dsql_allocate_statement(st, dbh, &stmt))
        return false;
    // Room for four result columns to begin with; a statement with more gets a larger area after
    // the prepare.
    FbSqlda out(4);
    NoteProcedureCalls(sql);
    NoteStatementText(sql);
    const QByteArray text = NameMap::apply(sql).toUtf8();
    // Clean-up calls write their status here, so that st still holds the first error when the
    // caller turns it into text.
    ISC_STATUS_ARRAY st2;
    if (text.trimmed().isEmpty()) {
        // No server call has failed at this point, so st holds no error to report. The text in
        // *error tells the caller to use it in place of the status.
        isc_dsql_free_statement(st2, &stmt, DSQL_drop);
        if (error)
            *error = QStringLiteral("empty statement");
        return false;
    }
    auto failStmt = [&] {
        isc_dsql_free_statement(st2, &stmt, DSQL_drop);
        return false;
    };
    // Length 0 means that the text ends at its null byte; 3 is the SQL dialect.
    if (isc_dsql_prepare(st, tr, &stmt, 0, text.constData(), 3, out.da))
        return failStmt();
    // The prepare reports the true column count in sqld but describes at most sqln columns. With
    // 10 columns and room for 4, the area is enlarged to 10 and the statement described again,
    // before bind gives the columns their buffers.
    if (out.da->sqld > out.da->sqln) {
        out.alloc(out.da->sqld);
        if (isc_dsql_describe(st, &stmt, 1, out.da))
            return failStmt();
    }
    out.bind();
    char item = isc_info_sql_stmt_type;
    char info[32] = {0};
    int stype = 0;
    // The reply is the item code in byte 0, a two-byte length, then the value from byte 3, low
    // byte first. A length of 4 thus reads bytes 3 to 6. If the request fails, stype stays 0 and
    // the statement runs as one without rows.
    if (!isc_dsql_sql_info(st, &stmt, 1, &item, sizeof info, info) && info[0] == isc_info_sql_stmt_type) {
        const short len = short(isc_vax_integer(info + 1, 2));
        stype = int(isc_vax_integer(info + 3, len));
    }
    ISC_STATUS rc;
    // A procedure that returns values delivers its single row with the execute itself, so it needs
    // the output area here; a select delivers its rows through the fetches below.
    if (stype == isc_info_sql_stmt_exec_procedure && out.da->sqld > 0)
        rc = isc_dsql_execute2(st, tr, &stmt, 1, nullptr, out.da);
    else
        rc = isc_dsql_execute(st, tr, &stmt, 1, nullptr);
    if (rc)
        return failStmt();
    if (stype == isc_info_sql_stmt_select || stype == isc_info_sql_stmt_select_for_upd) {
        while (isc_dsql_fetch(st, &stmt, 1, out.da) == 0) {
        }
    }
    isc_dsql_free_statement(st2, &stmt, DSQL_drop);
    return true;
}
} // namespace

// One statement, committed by itself, apart from any transaction open on the Qt driver: it does
// not see that transaction's uncommitted rows.
bool fbExecuteOwnTransaction(const QSqlDatabase& db, const QString& sql, QString* error, bool* lost)
{
    return fbExecuteInOneTransaction(db, {sql}, error, nullptr, lost);
}

bool fbExecuteInOneTransaction(const QSqlDatabase& db, const QStringList& statements, QString* error, int* failedAt,
                               bool* lost)
{
    using namespace merovan_conn_detail;
    // The results are set before any return, so the caller can read them after every outcome.
    if (lost)
        *lost = false;
    if (failedAt)
        *failedAt = -1;
    isc_db_handle dbh = 0;
    // A connection without a usable handle counts as lost, which makes UpdateTalvex throw instead
    // of returning 0.
    if (!nativeHandle(db, &dbh)) {
        if (error)
            *error = QStringLiteral("database not open");
        if (lost)
            *lost = true;
        return false;
    }
    ISC_STATUS_ARRAY st;
    isc_tr_handle tr = 0;
    // Reads see the latest committed version of a row, even while another transaction is changing
    // it. With nowait, a write that meets another user's uncommitted change fails at once instead
    // of hanging the calling form.
    static char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                         isc_tpb_nowait};
    auto note = [&](const ISC_STATUS* s) {
        if (error)
            *error = statusText(s);
        if (lost && connectionLost(s))
            *lost = true;
    };
    if (isc_start_transaction(st, &tr, 1, &dbh, short(sizeof tpb), tpb)) {
        note(st);
        return false;
    }
    for (qsizetype i = 0; i < statements.size(); ++i) {
        // Filled just when executeIn found the fault itself; left empty, the reason is in st and
        // can also mean a lost link.
        QString own;
        if (!executeIn(st, &dbh, &tr, statements[i], &own)) {
            if (own.isEmpty())
                note(st);
            else if (error)
                *error = own;
            // Counts from 0: of three statements with the second refused, the result is 1. The
            // rollback then undoes the first as well, and the third does not run.
            if (failedAt)
                *failedAt = int(i);
            ISC_STATUS_ARRAY st2;
            if (tr)
                isc_rollback_transaction(st2, &tr);
            return false;
        }
    }
    // A successful commit clears tr; a refused one leaves the transaction open, so it is rolled
    // back. failedAt stays -1, as no single statement is to blame.
    if (isc_commit_transaction(st, &tr)) {
        note(st);
        ISC_STATUS_ARRAY st2;
        if (tr)
            isc_rollback_transaction(st2, &tr);
        return false;
    }
    return true;
}

bool fbCreateDatabase(const DbConfig& cfg, QString* error)
{
    using namespace merovan_conn_detail;
    // The engine creates the database file but not the folders above it.
    if (cfg.embedded())
        QDir().mkpath(QFileInfo(cfg.database).absolutePath());
    // Both values go into one arg call, which replaces the markers in a single pass; a "%1" or
    // "%2" within a path is then not taken for a marker.
    QString sql = QStringLiteral("CREATE DATABASE %1 USER %2")
                      .arg(QuotedStr(cfg.connectString()),
                           QuotedStr(cfg.user.isEmpty() ? QStringLiteral("SYSDBA") : cfg.user));
    if (!cfg.password.isEmpty())
        sql += QStringLiteral(" PASSWORD ") + QuotedStr(cfg.password);
    sql += QStringLiteral(" PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8");
    const QByteArray text = sql.toUtf8();
    ISC_STATUS_ARRAY st;
    isc_db_handle dbh = 0;
    isc_tr_handle tr = 0;
    // CREATE DATABASE starts without an attachment and leaves dbh attached to the new database,
    // which is why a detach follows.
    if (isc_dsql_execute_immediate(st, &dbh, &tr, 0, text.constData(), 3, nullptr)) {
        if (error)
            *error = statusText(st);
        return false;
    }
    isc_detach_database(st, &dbh);
    return true;
}

namespace {
void addDpb(QByteArray& dpb, char tag, const QByteArray& v)
{
    // An entry is a tag, one length byte and the value: user "SYSDBA" gives the tag, 6 and six
    // letters. One byte cannot count beyond 255, so a longer value is cut, and its length with it,
    // to keep the following entries in step.
    dpb.append(tag);
    dpb.append(char(qMin(v.size(), qsizetype(255))));
    dpb.append(v.left(255));
}

// The attach parameters of a raw client-library attach: user and password.
QByteArray userDpb(const DbConfig& cfg)
{
    QByteArray dpb;
    // The version byte must lead the block, with the entries after it.
    dpb.append(char(isc_dpb_version1));
    addDpb(dpb, isc_dpb_user_name, (cfg.user.isEmpty() ? QStringLiteral("SYSDBA") : cfg.user).toUtf8());
    if (!cfg.password.isEmpty())
        addDpb(dpb, isc_dpb_password, cfg.password.toUtf8());
    return dpb;
}
} // namespace

bool fbSetForcedWrites(const DbConfig& cfg, bool on, QString* error)
{
    using namespace merovan_conn_detail;
    QByteArray dpb = userDpb(cfg);
    // The engine stores this flag in the database itself, so attaching with it is the whole
    // change, and it lasts after the detach.
    addDpb(dpb, isc_dpb_force_write, QByteArray(1, on ? 1 : 0));
    const QByteArray path = cfg.connectString().toUtf8();
    ISC_STATUS_ARRAY st;
    isc_db_handle dbh = 0;
    if (isc_attach_database(st, 0, path.constData(), &dbh, short(dpb.size()), dpb.constData())) {
        if (error)
            *error = statusText(st);
        return false;
    }
    isc_detach_database(st, &dbh);
    return true;
}

// The process number in the path keeps the name from matching a file that exists. The attach is
// expected to fail and its status is ignored; should it succeed after all, it is undone.
void fbLoadEngine()
{
    // An attach to a file that does not exist loads the engine and nothing else.
    const QByteArray path = QFile::encodeName(QDir::tempPath() + QStringLiteral("/merovan-no-database-%1.fdb")
                                                  .arg(QCoreApplication::applicationPid()));
    ISC_STATUS_ARRAY st;
    isc_db_handle dbh = 0;
    const char dpb[] = {isc_dpb_version1, isc_dpb_user_name, 6, 'S', 'Y', 'S', 'D', 'B', 'A'};
    if (!isc_attach_database(st, 0, path.constData(), &dbh, short(sizeof dpb), dpb))
        isc_detach_database(st, &dbh);
}

QString fbLockFolder()
{
    // The same variable steers the engine; unset or empty, it means the default folder.
    const QString env = qEnvironmentVariable("FIREBIRD_LOCK");
    return env.isEmpty() ? QStringLiteral("/tmp/firebird") : env;
}

QString fbLockFolderFault()
{
    // The engine makes the folder when it is missing; a probe file tells
    // whether this user may write in it.
    const QString dir = fbLockFolder();
    QFile probe(dir + QStringLiteral("/.merovan-write-probe-%1").arg(QCoreApplication::applicationPid()));
    // An existing folder also passes mkpath, so the probe decides. Its name carries the process
    // number, so that two programs starting together do not remove each other's file.
    if (QDir().mkpath(dir) && probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return {};
    }
    return QStringLiteral("The database engine's lock folder %1 cannot be written (%2). The user must be in the "
                          "firebird group: sudo adduser $USER firebird, then sign on to the computer again.")
        .arg(QDir::toNativeSeparators(dir), probe.errorString().isEmpty() ? QStringLiteral("cannot be made") : probe.errorString());
}

// Tries a raw attach and puts a failure into words for the user; an empty result means the attach
// worked. The tests run from particular causes to general ones, and their order matters, since one
// failure can carry several codes.
QString fbDatabaseFault(const DbConfig& cfg)
{
    using namespace merovan_conn_detail;
    const QString name = cfg.embedded() ? QFileInfo(cfg.database).fileName() : cfg.database;
    QByteArray dpb = userDpb(cfg);
    const QByteArray path = cfg.connectString().toUtf8();
    ISC_STATUS_ARRAY st;
    isc_db_handle dbh = 0;
    if (!isc_attach_database(st, 0, path.constData(), &dbh, short(dpb.size()), dpb.constData())) {
        isc_detach_database(st, &dbh);
        return {};
    }
    // All the codes are collected, because the first may be a general one with the telling code
    // further on. The steps through the vector are those of connectionLost.
    QList<ISC_STATUS> codes;
    for (const ISC_STATUS* p = st; *p != isc_arg_end;) {
        const ISC_STATUS type = *p++;
        if (type == isc_arg_gds)
            codes << *p;
        p += (type == isc_arg_cstring) ? 2 : 1;
    }
    const QString engine = statusText(st);
    // Must precede the general I/O branch below. An I/O error names the failed operation in
    // quotes: a failed "read" means that the file could be opened but not read as a database,
    // while a missing file fails earlier.
    if (codes.contains(isc_bad_db_format) || (codes.contains(isc_io_error) && engine.contains(QLatin1String("\"read\""))))
        return QStringLiteral("%1 is not a Firebird database").arg(name);
    if (codes.contains(isc_already_opened) || codes.contains(isc_lock_timeout) || codes.contains(isc_deadlock))
        return QStringLiteral("%1 is in use by another program (is Merovan already running?)").arg(name);
    if (connectionLost(st) || codes.contains(isc_network_error))
        return QStringLiteral("Cannot connect to %1: the database server cannot be reached").arg(cfg.displayName());
    // Looked at before the I/O branch, which would give the system's reason without telling the
    // user how to get access to the lock folder.
    if (cfg.embedded()) {
        const QString lockFault = fbLockFolderFault();
        if (!lockFault.isEmpty())
            return lockFault;
    }
    if (codes.contains(isc_io_error)) {
        // The system's reason comes last ("No such file or directory").
        QString reason;
        char buf[1024];
        for (const ISC_STATUS* p = st; fb_interpret(buf, sizeof buf, &p) > 0;)
            reason = QString::fromUtf8(buf);
        return QStringLiteral("%1 cannot be opened: %2").arg(name, reason);
    }
    return QStringLiteral("%1 cannot be opened: %2").arg(name, engine);
}

// ---------------------------------------------------------------- QuorinService

TQuorinService_Proxy::TQuorinService_Proxy(RemoteConnection* channel)
    : channel_(channel)
{
}

int TQuorinService_Proxy::Sum(int A, int B)
{
    return A + B;
}

int TQuorinService_Proxy::UpdateTalvex(const QString& sqlstm)
{
    // A database that cannot be reached raises DataError, as does a link lost
    // during the statement: the calling handler ends there instead of sending
    // the rest of its statements. A statement the server refuses returns 0.
    RemoteConnection* c = channel_ ? channel_ : defaultRemoteConnection();
    // database() opens the connection if needed and throws DataError when that fails. With neither
    // a channel nor a default connection, the scheduling database is used directly.
    QSqlDatabase db = c ? c->database(QStringLiteral("dspschedule")) : Databases::scheduling();
    QString err;
    bool lost = false;
    if (fbExecuteOwnTransaction(db, sqlstm, &err, &lost))
        return 1;
    lastError_ = err;   // kept for diagnosis, not logged: a statement may carry user data
    if (lost)
        throw DataError(QStringLiteral("The connection to the database was lost: %1").arg(err));
    return 0;
}

// Returns 1 on success and 0 on failure. Unlike UpdateTalvex it turns every standard exception
// into 0 with the text in lastError_, so a caller cannot tell a lost link from a refused statement
// by the result.
int TQuorinService_Proxy::UpdateSQL(const QString& sqlstm)
{
    try {
        QString err;
        // Stands in when no default ADO connection is set; it lives until the try block ends, so
        // the pointer below stays valid for the call.
        AdoConnection local;
        AdoConnection* ado = AdoConnection::defaultConnection() ? AdoConnection::defaultConnection() : &local;
        if (ado->ExecuteOwnTransaction(sqlstm, &err))
            return 1;
        lastError_ = err;
        return 0;
    } catch (const std::exception& e) {
        lastError_ = QString::fromUtf8(e.what());
        return 0;
    }
}

// Falls back to this computer's clock when the database cannot be reached, the query fails or no
// row comes back. The caller gets no sign of which clock was read.
QDateTime TQuorinService_Proxy::GetServerTime()
{
    try {
        RemoteConnection* c = channel_ ? channel_ : defaultRemoteConnection();
        QSqlDatabase db = c ? c->database(QStringLiteral("dspschedule")) : Databases::scheduling();
        QSqlQuery q(db);
        NoteStatementText(data_sql::sql("serverTime"));
        if (q.exec(data_sql::sql("serverTime")) && q.next())
            return q.value(0).toDateTime();
    } catch (const std::exception&) {
    }
    return QDateTime::currentDateTime();
}

QuorinServicePtr CoQuorinService::Create(RemoteConnection* channel)
{
    // A null channel is accepted: the proxy looks up the default connection at each call, so one
    // set later is still found.
    return std::make_shared<TQuorinService_Proxy>(channel);
}
