#pragma once
// A journal of the server procedures a process calls: when the environment
// names a file in MEROVAN_PROC_JOURNAL (the test programs do), each procedure
// a statement calls ("execute procedure p", "from p(", "join p(") is appended
// to it once per process. The prepare-all test reads it back to report the
// procedures no test has called.
#include <QString>
#include <QStringList>

// The procedures a statement calls, lower case.
QStringList ProcedureCallsIn(const QString& sql);
// Notes them in the journal (nothing without MEROVAN_PROC_JOURNAL).
void NoteProcedureCalls(const QString& sql);
