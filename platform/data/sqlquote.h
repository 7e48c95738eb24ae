#pragma once
// The one quoting helper: every value pasted into SQL text passes through here.
#include <QDate>
#include <QDateTime>
#include <QString>

// 'text' with embedded single quotes doubled.
QString QuotedStr(const QString& s);
// 'yyyy-MM-dd'; an invalid date gives null (unquoted NULL).
QString SqlDate(const QDate& d);
// 'yyyy-MM-dd hh:mm:ss.zzz'; an invalid stamp gives NULL.
QString SqlDateTime(const QDateTime& dt);
// Plain number, up to 15 significant digits, '.' as decimal separator.
QString SqlNumber(double v);

// True for a plain SQL name: a letter or '_' followed by letters, digits, '_' or '$'.
bool IsSqlIdentifier(const QString& name);
// The name itself when it is a plain SQL name; raises DataError otherwise.
// Helpers that paste a table, column or key name into SQL text check it here.
const QString& SqlIdentifier(const QString& name);
