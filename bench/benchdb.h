#pragma once
// Statements of a benchmark's set-up on the scheduling database: a failure
// ends the program with the statement.
#include "platform/data/connection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

inline void BenchRun(const QString& sql)
{
    QSqlQuery q(Databases::scheduling());
    if (!q.exec(sql))
        qFatal("%s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
}

inline int BenchCount(const QString& sql)
{
    QSqlQuery q(Databases::scheduling());
    if (!q.exec(sql) || !q.next())
        qFatal("%s", qPrintable(q.lastError().text()));
    return q.value(0).toInt();
}

// Runs a select to its end and returns how many rows it gave.
inline int BenchRows(const QString& sql)
{
    QSqlQuery q(Databases::scheduling());
    if (!q.exec(sql))
        qFatal("%s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
    int n = 0;
    while (q.next())
        ++n;
    return n;
}
