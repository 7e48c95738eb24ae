#pragma once
// The signed-on session: who is signed on, the interface and report-label
// languages, the usage-log session and the service saves go through. The main
// window writes it (at start, sign-on, sign-off and when the language combo
// changes); rights, the usage log, saverecord, the caption translator and the
// areas read it instead of the main window's controls.
#include "platform/data/connection.h"

#include <QPointer>
#include <QString>
#include <functional>

class AdoQuery;
class ClientDataSet;

struct Session {
    // A main window is running: rights apply (tools and tests without one
    // have no sign-on to check).
    bool shell = false;
    bool signedOn = false;
    QString userId;                 // empty while signed off
    QString interfaceLanguage;      // what a form created now takes; empty: keep its own
    int reportLanguage = 0;         // report labels: 1 Chinese, 0 English
    int usageSession = 0;           // tbl_logging.seq of the sign-on, 0 before the first
    QuorinServicePtr service;       // the main window's QuorinService
    ClientDataSet* scratch = nullptr;   // the main window's scratch dataset (saverecord)
    QString platformFolder;         // the platform host's folder: first line of quorinplatformpath.ini
    // The main window's shared query on the maker link (ADOQuery1) and its
    // connection for remote calls (ROConnection); empty without a main window.
    QPointer<AdoQuery> makerQuery;
    QPointer<RemoteConnection> remoteConnection;
    // True when the text is the signed-on user's password (compared as digests).
    std::function<bool(const QString&)> isSignOnPassword;

    bool chineseReports() const { return reportLanguage == 1; }
};

Session& CurrentSession();

// The service of the session, or a new one on the default connection.
QuorinServicePtr SessionService();
