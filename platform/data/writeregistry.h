#pragma once
// The registry of write descriptions: each area registers the descriptions of
// the tables its forms write, next to its form registration, so that one test
// round-trips every one of them (a new description needs no test code).
//
//   WriteRegistry::add(QStringLiteral("customer.exfty"), &exftyWrite);
//   WriteRegistry::add(QStringLiteral("lineinfo.line"), &lineWrite, {"ltype"}, {"ltype"});
//
// A table that named texts write but that is no table of record (a work or
// staging table: filled, read and cleared again by one run of a form or a
// procedure) is declared as such, with the reason, instead:
//
//   WriteRegistry::declareWorkTable(QStringLiteral("tbl_kesto_r_tmp"), QStringLiteral("the report's rows of one run"));
//
// The tables of the maker's database (the ADO link) are the maker's: a text
// that writes one names it in a declaration of its own (declareMakerTable).
// The prepare-all test checks every named insert, update and "update or
// insert" text against this registry (UncoveredWriteTargets).
#include "platform/data/sqltext.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <vector>

class WriteDescription;

struct WriteEntry {
    QString name;                                   // area.what, unique
    std::function<const WriteDescription&()> write;
    // Columns of the table the description leaves to others (other forms,
    // server procedures, defaults); "*": every column it does not describe.
    QStringList notInserted, notUpdated;
    bool updateAsText = false;                      // the form sends its update through UpdateTalvex
    // Values of columns the table requires and the form never writes: the
    // form only updates rows made elsewhere, and the round trip starts from
    // a row holding the keys and these.
    QVariantMap seed;
    // A log: rows are only added, never updated (every column insert only).
    // Its keys find the row the round trip adds; a log table without a
    // primary or unique key is allowed no other way.
    bool log = false;
    QString area;                                   // the area whose registration added it
};

// A table written by named texts without a description of its own.
struct DeclaredTable {
    QString table;                                  // lower case
    QString why;                                    // one line: what the table holds and who clears it
    SqlText::Db db = SqlText::Db::Scheduling;
    QString area;
};

namespace WriteRegistry {
// Registers (or replaces) the entry of that name.
void add(const QString& name, std::function<const WriteDescription&()> write, const QStringList& notInserted = {},
         const QStringList& notUpdated = {}, bool updateAsText = false, const QVariantMap& seed = {});
// Registers a description the forms only update (its rows are made elsewhere,
// by procedures or other forms): it leaves to others on insert what it leaves
// on update ("others") plus what it updates ("*": every column it does not
// describe, on both).
void addUpdating(const QString& name, const WriteDescription& (*write)(), const QStringList& others,
                 const QVariantMap& seed = {});
// Registers a log (see WriteEntry::log): the columns the description leaves
// out are others'.
void addLog(const QString& name, std::function<const WriteDescription&()> write);
// Every entry, in registration order.
const std::vector<WriteEntry>& entries();

// A work or staging table of the scheduling database (see above).
void declareWorkTable(const QString& table, const QString& why);
// A table of the maker's database that the client writes through the ADO link.
void declareMakerTable(const QString& table, const QString& why);
// Every declaration, in order.
const std::vector<DeclaredTable>& declaredTables();

// The area whose registration runs: entries and declarations made meanwhile
// record it (set by the program's list of area registrations).
void setArea(const QString& area);
} // namespace WriteRegistry

// The tables a statement writes: the targets of its "insert into", "update …
// set", "update or insert into" and "merge into", lower case, without
// database or owner prefix ("quorindb..tbl_x" -> "tbl_x"), in text order.
QStringList WriteTargets(const QString& sql);

// The tables `sql` writes that have neither a registered description (a
// scheduling text) nor a declaration of its database: empty when it is covered.
QStringList UncoveredWriteTargets(const QString& sql, SqlText::Db db);
