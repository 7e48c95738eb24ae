#pragma once
// Connections of the main window (SocketConnection1, ROConnection, sp_connect1),
// the process-wide database registry and the remote service QuorinService.
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

// Where one Firebird database lives: a local file opened by the embedded
// engine (host empty) or host[/port]:alias on a Firebird server.
struct DbConfig {
    QString host;            // empty = embedded
    int port = 0;            // 0 = default
    QString database;        // file path or server alias
    QString user = QStringLiteral("SYSDBA");
    QString password;
    bool embedded() const { return host.isEmpty(); }
    QString connectString() const;   // "host/port:db" or the path
    QString displayName() const;     // "host:port:db" (the port when set) or the path, for messages
};

// Process-wide registry of the two databases: the scheduling database and
// the maker database (the ADO link's default). Opens on first use.
class Databases {
public:
    static QSqlDatabase scheduling();     // throws DataError when it cannot open
    static QSqlDatabase maker();
    static QSqlDatabase byKey(const QString& key);   // "scheduling" or "maker"

    static void configure(const DbConfig& scheduling, const DbConfig& maker);
    // From the settings: address "embedded" (or empty) = local files in the data
    // folder; any other address = Firebird server with aliases from merovan.ini.
    static void configureForAddress(const QString& address);
    static DbConfig schedulingConfig();
    static DbConfig makerConfig();
    static bool isConfigured();
    static void closeAll();               // closes and removes both connections

    static QString connectionName(const QString& key);
    // Opens a fresh, separately named connection to a configured database
    // (a second user in tests). The caller removes it with QSqlDatabase::removeDatabase.
    static QSqlDatabase openExtra(const DbConfig& cfg, const QString& connectionName);
};

// Late-bound server methods (getdata1, setstandardcalendar, geterpdata …):
// C++ functions registered by name and called through the connection.
class RemoteConnection;
class AppServerObject {
public:
    using Method = std::function<QVariant(RemoteConnection&, const QVariantList&)>;
    static void registerMethod(const QString& name, Method m);
    static bool hasMethod(const QString& name);
    explicit AppServerObject(RemoteConnection* c) : conn_(c) {}
    // Throws DataError "Method <name> not found" when unknown.
    QVariant call(const QString& name, const QVariantList& args = {});
private:
    RemoteConnection* conn_;
};

// A connection of the main window to the application server. The providers
// are mapped to databases by the settings "providers/<name>" (default: scheduling).
class RemoteConnection : public QObject {
    Q_OBJECT
public:
    explicit RemoteConnection(QObject* parent = nullptr, const QString& objectName = QString());

    // The server address chosen at start-up ("embedded" by default).
    QString Host() const { return host_; }
    void setHost(const QString& h) { host_ = h; }
    // Channel time-outs in ms (kept as settings of the link; never cut a request).
    int AckWaitTimeout = 60000000;
    int ConnectTimeout = 60000000;
    int ServerProbeInterval = 60000000;
    int ReconnectDelay = 5000;
    int RequestTimeout = 60000000;

    bool Connected() const { return connected_; }
    void Open();                          // connects (first use does it implicitly)
    void Close();

    // The database behind a provider; connects on first use.
    QSqlDatabase database(const QString& provider = QStringLiteral("dspschedule"));
    static QString databaseKeyFor(const QString& provider);

    AppServerObject& AppServer() { return appServer_; }

signals:
    void connectedChanged(bool);

private:
    QString host_ = QStringLiteral("embedded");
    bool connected_ = false;
    AppServerObject appServer_{this};
};

// The main connection used by datasets without an explicit one.
RemoteConnection* defaultRemoteConnection();
void setDefaultRemoteConnection(RemoteConnection* c);

// The remote service interface.
class IQuorinService {
public:
    virtual ~IQuorinService() = default;
    virtual int Sum(int A, int B) = 0;
    virtual int UpdateSQL(const QString& sqlstm) = 0;       // maker database, T-SQL rewritten
    virtual QDateTime GetServerTime() = 0;
    virtual int UpdateTalvex(const QString& sqlstm) = 0;    // scheduling database
    virtual QString lastError() const { return QString(); } // why the last statement was refused (not shown)
};
using QuorinServicePtr = std::shared_ptr<IQuorinService>;

// The service on our connection: each statement runs in its own transaction
// (read committed, no wait: a lock conflict fails at once). UpdateTalvex
// returns 1 when the statement ran and was committed, 0 when the server
// refused it; a database that cannot be reached or a lost link throws DataError.
class TQuorinService_Proxy : public IQuorinService {
public:
    explicit TQuorinService_Proxy(RemoteConnection* channel);
    QString InterfaceName() const { return QStringLiteral("QuorinService"); }
    int Sum(int A, int B) override;
    int UpdateSQL(const QString& sqlstm) override;
    QDateTime GetServerTime() override;
    int UpdateTalvex(const QString& sqlstm) override;
    QString lastError() const override { return lastError_; }   // not shown to users
private:
    RemoteConnection* channel_;
    QString lastError_;
};

class CoQuorinService {
public:
    static QuorinServicePtr Create(RemoteConnection* channel);
    static QuorinServicePtr Create(QObject* /*message*/, RemoteConnection* channel) { return Create(channel); }
};

// One unit of work on a database: the statements run through the database's
// datasets until commit() belong to it; a scope left without commit() rolls
// them back. Throws DataError when the transaction cannot start or commit.
class DbTransaction {
public:
    explicit DbTransaction(QSqlDatabase db);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;
    void commit();
private:
    QSqlDatabase db_;
    bool open_ = false;
};

// Runs one statement on a QIBASE connection in its own read-committed,
// no-wait transaction through the Firebird client library. Returns false and
// the error text when it fails (the transaction is rolled back); `lost` tells
// a lost link to the database from a refused statement.
bool fbExecuteOwnTransaction(const QSqlDatabase& db, const QString& sql, QString* error = nullptr,
                             bool* lost = nullptr);
// The statements in turn in one such transaction, committed when all ran;
// `failedAt` names the one refused (the transaction is then rolled back).
bool fbExecuteInOneTransaction(const QSqlDatabase& db, const QStringList& statements, QString* error = nullptr,
                               int* failedAt = nullptr, bool* lost = nullptr);
// Loads the Firebird engine, which sets its own SIGTERM and SIGINT handlers
// on first use (a program that sets its handlers afterwards keeps them).
void fbLoadEngine();
// Why a database cannot be opened, in words that name it ("merovan.fdb is not
// a Firebird database"); empty when it opens.
QString fbDatabaseFault(const DbConfig& cfg);
// The embedded engine's lock folder (FIREBIRD_LOCK, else /tmp/firebird).
QString fbLockFolder();
// Empty when the embedded engine's lock folder can be written, else a message
// naming it and saying how a user is given access.
QString fbLockFolderFault();
// Creates a new database file or server database (SYSDBA, page size 16384, UTF8).
bool fbCreateDatabase(const DbConfig& cfg, QString* error = nullptr);
// Turns the database's forced (synchronous) writes on or off. Off while a new
// database is filled, when nothing is lost that the next start does not make
// again; on for every database that is handed over.
bool fbSetForcedWrites(const DbConfig& cfg, bool on, QString* error = nullptr);
