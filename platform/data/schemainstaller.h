#pragma once
// The schema installer: the only code that creates schema. Runs the embedded
// scripts (:/sql/<area>/*.sql for the scheduling database, :/maker/<area>/*.sql
// for the maker database) in file-name order and brings a new or an existing
// database up to date:
//   0. the migrations of each area's migrations.sql, once each (schemamigration.h)
//   1. domains, exceptions, sequences, tables (missing tables created, missing
//      columns added to existing tables; a table the scripts declare global
//      temporary that exists as an ordinary one is made again as declared)
//   2. constraints and indexes (when missing)
//   3. functions and procedures declared with empty bodies
//   4. views   5. full bodies   6. triggers
//   7. other statements (data, grants) once per script, the first time it runs.
// Applied scripts are recorded with their hash and the hash of their data
// statements in MEROVAN_SCHEMA; when every hash matches, nothing runs. Data
// statements changed after their script was applied are not run again: the
// installer warns (log and qWarning).
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/data/connection.h"

class SchemaInstaller {
public:
    struct Script {
        QString area, name, path, text;
    };
    // Scripts under a resource (or file-system) root, in run order.
    // Root ":/sql" or ":/maker": <root>/<area>/<file>.sql; ":/demo": <root>/*.sql.
    static QList<Script> scripts(const QString& root, bool perArea = true);
    // Splits a script into statements; SET TERM changes the terminator,
    // comments and quoted text are respected. Session commands are dropped.
    static QStringList splitStatements(const QString& text);
    // Installs or updates. Throws DataError naming the script and statement.
    // Returns true when anything ran.
    static bool install(QSqlDatabase db, const QString& root, QStringList* log = nullptr);
    // Loads a data set (demo/*.sql or demo/maker/*.sql) statement by statement;
    // afterScript(i) runs when the i-th script (from 0) is in.
    static void loadData(QSqlDatabase db, const QString& root, const std::function<void(int)>& afterScript = {});
    // Hash over every embedded script and data file (template databases are rebuilt when it changes).
    static QString embeddedHash();

    // Creates both databases (when missing), installs their schema and, for new
    // databases, the demo data set. Used at first start and by the test template.
    // A new embedded database is made as <file>.part and renamed when schema,
    // data and its complete mark are in; a .part left by an earlier start is
    // made again and its file name returned. Throws DataError in words that
    // name the file ("merovan.fdb is not a Firebird database").
    // `markDemoImport`: a new demo scheduling database also carries the mark of
    // the demo import that the program's start completes (demoImportPending).
    // `forcedWrites` false leaves new databases without forced writes (throwaway
    // copies such as the test template); they are filled without them either way.
    static QStringList createAndInstall(const DbConfig& scheduling, const DbConfig& maker, bool loadDemo,
                                        bool markDemoImport = false, bool forcedWrites = true);
    // First start of the program: embedded databases created beside the data
    // folder with schema and demo data; existing ones brought up to date.
    // Returns the databases that an earlier start left incomplete and that were made again.
    static QStringList ensureDatabases();
    // True when the database carries the mark written last when it was made.
    static bool isComplete(QSqlDatabase db);
    // The demo import of a new database not yet done (the start runs it, then
    // finishDemoImport removes the mark).
    static bool demoImportPending(QSqlDatabase db);
    static void finishDemoImport(QSqlDatabase db);
    // Told, while new databases are made, of each step done: step n of steps,
    // and what it was ("merovan.fdb, views"). Null: nobody is told.
    static void setProgress(std::function<void(int step, int steps, const QString& what)> progress);
    // Receives every unit of statements the installer commits, in order (a
    // data script is one unit): the same work for another client to replay.
    static void setStatementRecorder(std::function<void(const QStringList& statements)> recorder);
    // The test hook of an interrupted first start (MEROVAN_FIRST_START_STOP).
    static void firstStartStep(int step);

    // Statement helpers (exposed for tests).
    static QString stubBody(const QString& createStatement);   // "create or alter procedure … as begin end"
};
