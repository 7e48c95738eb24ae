#pragma once
// Statements on a Firebird connection through the client library, kept
// prepared per connection and text from one use to the next.
//
// FbWork is one unit of work: a read-committed transaction that every
// dataset statement on its connection joins while it is open (an edit's
// look-up, write and version read commit together). A unit left without
// commit() rolls back. Outside a unit, FbRun runs a statement in a short
// transaction of its own.
//
// Datasets use this road on a QIBASE connection while a unit is open, and
// always when they keep their statements prepared (ClientDataSet::KeepPrepared),
// except inside a DbTransaction, whose statements stay on the driver's transaction.
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <vector>

struct FbResult {
    QSqlRecord record;                    // the columns of a select, the outputs of a procedure or "returning"
    std::vector<QVariantList> rows;       // all rows (one for a procedure or "returning" with outputs)
    bool isSelect = false;                // the statement gives columns
    int rowsAffected = -1;
};

class FbWork {
public:
    // Starts a unit on the connection; inside an open unit of the same
    // connection it joins that one (only the outer unit commits). A unit that
    // does not wait fails at once on a row another transaction holds.
    enum class Locks { Wait, NoWait };
    explicit FbWork(const QSqlDatabase& db, Locks locks = Locks::Wait);
    ~FbWork();
    FbWork(const FbWork&) = delete;
    FbWork& operator=(const FbWork&) = delete;
    void commit();                        // throws DataError; the unit rolls back
    bool joined() const { return outer_ != nullptr; }

    // The open unit of a connection (nullptr: none).
    static FbWork* current(const QSqlDatabase& db);

private:
    friend FbResult FbRun(const QSqlDatabase&, const QString&, const QVariantList&);
    QString name_;
    quint64 trans_ = 0;                   // isc_tr_handle of the outer unit
    FbWork* outer_ = nullptr;
    bool open_ = false;
};

// True when the client library road serves the connection (QIBASE, open,
// no DbTransaction on it).
bool FbRoadAvailable(const QSqlDatabase& db);

// Runs one statement with positional values (the ? of the text, in order) in
// the connection's open unit, or else in a transaction of its own. Throws
// DataError with the server's message.
FbResult FbRun(const QSqlDatabase& db, const QString& sql, const QVariantList& values);

// Counts kept by DbTransaction so that the datasets know when to stay on the driver.
void FbNoteDriverTransaction(const QSqlDatabase& db, int delta);

// Frees the statements kept for a connection that is about to close.
void FbForgetConnection(const QSqlDatabase& db);
