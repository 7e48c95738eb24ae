#pragma once
// Start-up configuration of the main window, without widgets: test mode from
// the executable path, the conip file (line 1 up to its first blank) matched
// against the three accepted server addresses, quorinplatformpath.ini, and the
// channel time-outs. Nothing connects here.
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class RemoteConnection;

// The standard file-open error (missing or unreadable configuration file).
class FileOpenError : public std::runtime_error {
public:
    explicit FileOpenError(const QString& msg) : std::runtime_error(msg.toStdString()), text(msg) {}
    QString text;
};

class StartupConfig {
public:
    explicit StartupConfig(const QString& exePath);

    QString exePath() const { return exePath_; }
    QString exeDir() const { return exeDir_; }          // ends with '/'
    bool testMode() const { return testMode_; }         // lower-cased path contains "test"
    QString conipFileName() const;                      // conip.ini or conip_test.ini

    // Where a start-up file is read: beside the executable, else in the data
    // folder (a read-only program folder); the path beside the executable when neither has it.
    QString locate(const QString& fileName) const;
    // Step 3: the lines of the conip file (Memo1). Throws FileOpenError
    // ("conip.ini was not found (…): using the default server").
    QStringList loadConip() const;
    // Steps 4-5: line 1 up to its first blank; an accepted address or the default.
    // No line 1 throws FileOpenError ("conip.ini is empty: using the default server").
    static QString chooseAddress(const QStringList& conipLines, const QString& fileName = QStringLiteral("conip.ini"));
    // Step 7: the lines of quorinplatformpath.ini (Memo2). Throws FileOpenError.
    QStringList loadPlatformPath() const;
    // Step 6: the channel time-outs.
    static void applyTimeouts(RemoteConnection& c);

    // Accepted addresses (merovan.ini server/address1..3; address1 = the default, "embedded").
    static QStringList acceptedAddresses();
    static QString defaultAddress();

    // Reads a whole text file into lines; throws FileOpenError.
    static QStringList readLines(const QString& path);

    // Before the main window: when this start must make the embedded
    // databases, checks that their folder can be written (`fault` is then the
    // one message of the start) and writes the start-up files naming the
    // embedded database where they are missing.
    struct FirstStart {
        bool firstStart = false;
        QString fault;
    };
    FirstStart prepareFirstStart() const;
    // Empty when a probe file can be written in the folder, else a message naming it.
    static QString folderFault(const QString& dir);

    // For the address "embedded" (the default), points the database registry
    // at the local files in the data folder, creates them with the schema and
    // the demo data set when missing, and brings existing ones up to date. A
    // server address only configures the registry. Returns the databases an
    // earlier start left incomplete and that were made again. Throws DataError
    // in words that name the file.
    static QStringList prepareDatabases(const QString& address);

    // Runs `import` (the demo projects and the sample ERP) when the scheduling
    // database still carries the mark of a new demo database's import, then
    // removes the mark: a start that dies during the import leaves the mark,
    // and the next start imports again. Returns the message of a failed
    // import (the mark stays), else an empty text; `imported` tells that it ran.
    static QString completeDemoImport(const std::function<void()>& import, bool* imported = nullptr);

    // All steps in order, as the main window's create event runs them. On a
    // failing step the later ones do not run: `error` holds the message and
    // `complete` stays false.
    struct Result {
        bool testMode = false;
        QStringList memo1, memo2;
        QString host;            // the chosen address (default when step 5 did not run)
        bool timeoutsSet = false;
        bool complete = false;
        QString error;
    };
    Result run(RemoteConnection* channel = nullptr) const;

private:
    QString exePath_, exeDir_;
    bool testMode_ = false;
};
