#pragma once
// RowSave: the one save of a posted row, by the table's write description.
//
// Modes:
//   LookupThenWrite  look the key up; insert when it is missing, else update
//   UpdateOnly       update the row the key finds
//   InsertNew        a row that was new when posted: insert it; a key taken
//                    meanwhile is refused with the key-clash message and the
//                    row leaves the edited list
// The insert is bound. The update is bound, or sent as text through
// UpdateTalvex when a service is given ("Can not save!" when it returns 0);
// a value that cannot stand as a literal is always updated bound. With a
// version column the update requires the version the row was loaded with; a
// row changed meanwhile is refused with a message and reloaded. An update
// that meets another writer's hold on the row (the server's update conflict)
// is refused and reloaded the same way, versioned or not.
#include "platform/data/writedescription.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class ClientDataSet;
class IQuorinService;

enum class SaveMode { LookupThenWrite, UpdateOnly, InsertNew };
enum class SaveOutcome { Inserted, Updated, KeyTaken, Changed, Failed };

class RowSave {
public:
    explicit RowSave(const WriteDescription& d);

    ClientDataSet* scratch = nullptr;    // runs the look-up, insert and bound update (default: one of its own)
    ClientDataSet* exec = nullptr;       // runs the insert and bound update instead, when set (may keep them prepared)
    IQuorinService* service = nullptr;   // set: updates go as text through UpdateTalvex
    ClientDataSet* data = nullptr;       // the edited dataset: left by a refused new row, reloaded when changed
    QString lookupText;                  // a look-up text of the form's own (default: the description's)
    QString clashName;                   // the table as the key-clash message names it (default: the table)
    QString changedText;                 // the refusal of a row changed meanwhile (default: ChangedMeanwhileText())
    QString noRowText;                   // set: an unversioned update that finds no row shows it and fails
    // Completes the current record's row before it is written: values the
    // screen gives (the description stays the same for every save).
    std::function<void(QVariantMap& row)> complete;

    SaveOutcome save(const QVariantMap& row, SaveMode mode, const QVariant& loadedVersion = QVariant());
    // The current record of `data`, with the version it holds.
    SaveOutcome saveCurrent(SaveMode mode);
    // The two-step save of the posted current record of `data`: its change log
    // is applied first; only when that fails is the record written by `mode`.
    // A record refused as changed or deleted meanwhile is not written. The
    // change log is merged afterwards. True when the row is on the server.
    bool saveAfterApply(SaveMode mode);

    bool lastFound() const { return found_; }

private:
    bool lookupFinds(ClientDataSet& q, const QVariantMap& row);
    SaveOutcome insert(ClientDataSet& q, const QVariantMap& row);
    SaveOutcome update(ClientDataSet& q, const QVariantMap& row, const QVariant& loadedVersion);
    void refuseKey(const QVariantMap& row);
    void reload(ClientDataSet& q, const QVariantMap& row);

    const WriteDescription& d_;
    bool found_ = false;
};

// Runs a bound statement of a write description on a dataset: Execute, or
// Open for a select (`sqlText` replaces the statement's text when given).
void ExecuteBound(ClientDataSet& q, const BoundStatement& st);
void OpenBound(ClientDataSet& q, const BoundStatement& st, const QString& sqlText = QString());

// Runs one statement with its named values (:x1 …) as a unit of work of its
// own that does not wait on rows others hold. False, with the server's
// message, when it is refused: nothing of it is written then.
bool ExecuteOwnUnit(const QString& sql, const QVariantList& values, QString* error = nullptr);

// Removes the current row from the list only: no change-log entry, no delete events.
void DropLocalRow(ClientDataSet& ds);

// True when a database error is a primary-key / unique-key violation.
bool IsKeyClash(const QString& errorText);
// True when a database error is Firebird's update conflict: another
// transaction holds or has just changed the row.
bool IsUpdateConflict(const QString& errorText);

// Notices of the data layer (refusals, "Can not save!"): shown by the user
// interface once it has installed its handler, else written to the log.
// A warning shows as a warning dialog, otherwise as a plain message.
void SetDataNoticeHandler(std::function<void(const QString& text, bool warning)> h);
void DataNotice(const QString& text, bool warning = false);

// The refusal texts.
QString KeyTakenText(const QString& table, const QVariant& key);
QString ChangedMeanwhileText();
QString DeletedMeanwhileText();
QString NotDeletedChangedText();   // a delete refused: the row was changed meanwhile
