#pragma once
// Schema migrations: what "add a missing column" cannot do. An area lists them
// in its sql/migrations.sql, in order, as plain Firebird statements:
//
//   alter table t alter column old_name to new_name;    -- rename
//   alter table t alter column c type varchar(40);       -- change a type
//   alter table t drop c;                                -- drop, keeping the data
//   alter table t drop constraint k;                     -- drop a key, so the table's
//                                                           definition can declare a new one
//   drop index i;                                        -- an index the scripts no longer declare
//
// Each runs once per database and is recorded in MEROVAN_MIGRATION. A rename
// runs only while the old column exists and the new one does not; a type the
// engine cannot change in place is changed through a copy of the column; a
// dropped column's values are kept in MEROVAN_DROPPED (table, column, row key,
// value) before it goes. A new database records every migration unrun: its
// tables are created in their final shape.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace SchemaMigration {

struct Step {
    enum Kind { Rename, Retype, Drop, DropConstraint, DropIndex };
    Kind kind = Rename;
    QString table, column, to;   // to: new name or new type; column: the constraint of DropConstraint, the index of DropIndex
    QString text;                // the statement as written
};

// Parses the statements of a migration list; throws DataError on a statement
// that is none of the forms above.
QList<Step> parse(const QStringList& statements, const QString& script);

// Runs the steps not yet recorded (recording them all unrun when `fresh`).
// Returns the number run; notes go to `log`.
int run(QSqlDatabase& db, const QString& script, const QList<Step>& steps, bool fresh, QStringList* log);

} // namespace SchemaMigration
