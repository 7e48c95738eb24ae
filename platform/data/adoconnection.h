#pragma once
// The ADO link to the maker's databases (ADOConnection1, ADOQuery1, DataSet2).
// Each connect reads SQL_CONN.udl beside the executable:
//  - our own provider (no file, or Provider=Merovan…): the maker Firebird
//    database; the T-SQL texts are rewritten (tsqlrewrite.h);
//  - a provider naming an ODBC driver (Driver=…) or SQL Server OLE DB
//    (SQLOLEDB, SQLNCLI, MSOLEDBSQL: through FreeTDS): QODBC, texts unchanged.
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/data/clientdataset.h"

class AdoConnection : public QObject {
    Q_OBJECT
public:
    explicit AdoConnection(QObject* parent = nullptr, const QString& objectName = QString());
    ~AdoConnection() override;

    // "FILE NAME=<exe folder>/SQL_CONN.udl"; BeforeConnect may change it.
    QString ConnectionString;
    std::function<void(AdoConnection&)> BeforeConnect;
    int CommandTimeout = 300;
    int ConnectionTimeout = 15;
    bool LoginPrompt = false;

    bool Connected() const { return connected_; }
    void setConnected(bool c) { c ? Open() : Close(); }
    void Open();                          // throws DataError with the data-link error
    void Close();

    QSqlDatabase database();              // connects on first use
    bool ownProvider() const { return own_; }
    QString translate(const QString& sql) const;   // rewrite for our own provider
    // Runs a statement without a result set; throws DataError.
    int Execute(const QString& sql);
    // Runs one statement in its own transaction; 0 on failure, never throws.
    int ExecuteOwnTransaction(const QString& sql, QString* error = nullptr);

    // The udl file as key/value pairs ("Provider", "Data Source" …).
    static QHash<QString, QString> readUdl(const QString& path, QString* error);
    // The default instance used by datasets without a connection (frmmain's).
    static AdoConnection* defaultConnection();
    static void setDefaultConnection(AdoConnection* c);
    // `c`, else the default connection, else a new one kept in `own`; opened.
    static AdoConnection* openOrDefault(AdoConnection* c, std::unique_ptr<AdoConnection>& own);

private:
    QString udlPath() const;
    QString selectableCall(const QString& sql) const;
    mutable QHash<QString, bool> selectable_;   // procedure name -> returns rows
    bool connected_ = false;
    bool own_ = true;
    QString odbcName_;
};

// Lines of an ADO query's SQL (SQL.Clear / SQL.Add / SQL.Text).
class AdoSqlText {
public:
    void Clear() { lines_.clear(); }
    void Add(const QString& line) { lines_ << line; }
    QString Text() const { return lines_.join(QLatin1Char('\n')); }
    void setText(const QString& t) { lines_ = t.split(QLatin1Char('\n')); }
    int Count() const { return int(lines_.size()); }
    bool isEmpty() const { return lines_.isEmpty(); }
private:
    QStringList lines_;
};

// An ADO dataset: a ClientDataSet on the ADO link, live (Post and Delete
// write at once to its table).
class AdoQuery : public ClientDataSet {
    Q_OBJECT
public:
    explicit AdoQuery(QObject* parent = nullptr, const QString& objectName = QString());
    void setConnection(AdoConnection* c) { conn_ = c; }
    AdoConnection* Connection() const;
    AdoSqlText SQL;                       // when not empty, it is the text that runs
    Params& Parameters() { return params(); }
    void Open();
    void ExecSQL();
    void setActive(bool a) { a ? Open() : Close(); }
private:
    void syncText();
    AdoConnection* conn_ = nullptr;
};

// Inserts every row of `src` into `table` of the maker database through `dst`,
// column by column name (the maker copies of scheduling rows).
void InsertRowsInto(AdoQuery& dst, ClientDataSet& src, const QString& table);
