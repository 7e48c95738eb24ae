#pragma once
// A private Firebird server for tests: own folder, firebird.conf, free port on
// 127.0.0.1 and security database with a test password. Started once per test
// process on first use, stopped when the process ends.
#include <QString>

class PrivateFbServer {
public:
    static PrivateFbServer& instance();
    bool start(QString* error = nullptr);   // idempotent
    void stop();
    bool running() const { return pid_ > 0; }
    int port() const { return port_; }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    QString user() const { return QStringLiteral("SYSDBA"); }
    QString password() const;
    ~PrivateFbServer();
private:
    PrivateFbServer() = default;
    qint64 pid_ = 0;
    int port_ = 0;
    QString root_;
};
