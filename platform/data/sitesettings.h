#pragma once
// Site settings: merovan.ini beside the executable (or in $MEROVAN_DATA).
// Every built-in host, password, path or program line is a setting here,
// with the old value as its default. Keys of the data layer and start-up:
//   [server]    address1 (default "embedded", the default server), address2, address3:
//               the accepted addresses of conip.ini; user, password, scheduling_alias
//               ("merovan"), maker_alias ("maker") for a Firebird server address
//   [database]  scheduling_file, maker_file (default <data folder>/merovan.fdb, maker.fdb),
//               load_demo (true: a new embedded database gets the demo data set)
//   [providers] dspschedule, dspquoring, dspquorinis, dsptbluser, dspQuorinG (lower-cased
//               keys) = scheduling | maker; default scheduling (dspQuorinG: maker)
//   [paths]     temp (default <system temp>/merovan)
//   [erp]       dsn ("zquorinlib"), user ("odbc"), password (the old built-in one),
//               connect_string (a full ODBC string instead of the DSN)
//   [ado]       freetds_driver ("FreeTDS"), tds_version ("7.3"), linked_server ("quoring"),
//               linked_database ("zavaruviz_test"): four-part names of the order-processing tables
#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>

class SiteSettings {
public:
    static SiteSettings& instance();

    QVariant value(const QString& key, const QVariant& def = QVariant()) const;
    QString text(const QString& key, const QString& def = QString()) const;
    void setValue(const QString& key, const QVariant& v);   // writes merovan.ini
    bool contains(const QString& key) const;
    void sync();

    QString iniPath() const { return s_->fileName(); }
    QString exeDir() const;               // folder of the executable, no trailing separator
    QString dataDir() const;              // $MEROVAN_DATA, else beside the executable, else ~/.local/share/merovan
    QString tempDir() const;              // setting "paths/temp", default <system temp>/merovan (created)

    // Tests: point the settings at another ini file / data folder; empty = default.
    void setIniPath(const QString& path);
    void setDataDir(const QString& dir);
    void setExeDir(const QString& dir);
    void reset();                         // back to the defaults

private:
    SiteSettings();
    void reload();
    QString iniPath_;
    QString dataDirOverride_;
    QString exeDirOverride_;
    std::unique_ptr<QSettings> s_;
};
