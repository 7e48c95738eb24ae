#pragma once
// A journal of the server procedures a process calls: when the environment
// names a file in MEROVAN_PROC_JOURNAL (the test programs do), each procedure
// a statement calls ("execute procedure p", "from p(", "join p(") is appended
// to it once per process. The prepare-all test reads it back to report the
// procedures no test has called. Likewise MEROVAN_SQL_JOURNAL: the texts of
// the statements run, as written (before names are mapped), for the report of
// the named texts no test has run.
#include <QString>
#include <QStringList>

// The procedures a statement calls, lower case.
QStringList ProcedureCallsIn(const QString& sql);
// Notes them in the journal (nothing without MEROVAN_PROC_JOURNAL).
void NoteProcedureCalls(const QString& sql);
// Notes a statement's text in the statement journal, once per process
// (nothing without MEROVAN_SQL_JOURNAL).
void NoteStatementText(const QString& sql);
// The statement texts a journal holds.
QStringList ReadStatementJournal(const QString& path);
