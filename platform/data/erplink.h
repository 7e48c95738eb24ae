#pragma once
// The ERP link (Database1 / Qry_ERP): QODBC over unixODBC, read only.
// Settings in merovan.ini: erp/dsn (default "zquorinlib"), erp/user ("odbc"),
// erp/password (the old built-in value as default), or erp/connect_string for
// a full ODBC connection string ("DRIVER=…;Database=…"); erp/after_connect:
// statements run on each new link, ";" between them (empty by default).
#include <QDate>
#include <QObject>
#include <QSqlDatabase>

#include "platform/data/clientdataset.h"

class ErpDatabase : public QObject {
    Q_OBJECT
public:
    explicit ErpDatabase(QObject* parent = nullptr, const QString& objectName = QString());
    ~ErpDatabase() override;
    QString AliasName = QStringLiteral("zquorinlib");
    QString DatabaseName = QStringLiteral("quorinlib");
    bool LoginPrompt = false;
    bool Connected() const { return connected_; }
    void Open();                      // throws DataError
    void Close();
    QSqlDatabase database();          // connects on first use
    QString connectString() const;    // from the settings (contains the password: never log it)
    static ErpDatabase* defaultDatabase();
    static void setDefaultDatabase(ErpDatabase* d);
private:
    bool connected_ = false;
    QString name_;
};

// Qry_ERP: a read-only dataset on the ERP link.
class ErpQuery : public ClientDataSet {
    Q_OBJECT
public:
    explicit ErpQuery(QObject* parent = nullptr, const QString& objectName = QString());
    void setDatabase(ErpDatabase* d) { db_ = d; }
    ErpDatabase* Database() const;
    QStringList SQL;                  // lines; when not empty, the text that runs
    void Open();
    void ExecSQL();
private:
    ErpDatabase* db_ = nullptr;
};

// ERP century dates: CYYMMDD with C = 0 for 19xx, 1 for 20xx (1150101 = 2015-01-01).
namespace ErpDate {
QDate fromCentury(qint64 v);          // invalid for 0 or a bad date
qint64 toCentury(const QDate& d);     // 0 for an invalid date
}
