/*
 * Finds the procedures that SQL texts call and appends procedure names and statement texts to
 * journal files named by the environment. Each writer reads its path once per process and
 * remembers what it has noted in a set under a mutex, so a repeat writes nothing. Statement texts
 * are escaped to one line each, and the reader undoes exactly that escaping.
 */
#include "platform/data/proctrace.h"

#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

QStringList ProcedureCallsIn(const QString& sql)
{
    // The opening parenthesis is required, which keeps plain tables and views after from or join
    // out of the result.
    static const QRegularExpression selectable(QStringLiteral("(?:from|join)\\s+([a-z_$][a-z0-9_$]*)\\s*\\("),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression executed(QStringLiteral("execute\\s+procedure\\s+([a-z_$][a-z0-9_$]*)"),
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const QRegularExpression* re : {&executed, &selectable}) {
        auto it = re->globalMatch(sql);
        while (it.hasNext()) {
            // Lower case makes calls that differ only in case one entry: "from P_A(1) join p_a(2)"
            // gives p_a once.
            const QString name = it.next().captured(1).toLower();
            if (!out.contains(name))
                out << name;
        }
    }
    return out;
}

void NoteProcedureCalls(const QString& sql)
{
    static const QString path = qEnvironmentVariable("MEROVAN_PROC_JOURNAL");
    if (path.isEmpty())
        return;
    static QMutex lock;
    static QSet<QString> noted;
    QStringList fresh;
    {
        // Test and insert happen under one lock, so two threads running the same call cannot both
        // take it as fresh. The file is written after the lock is released.
        QMutexLocker hold(&lock);
        for (const QString& p : ProcedureCallsIn(sql))
            if (!noted.contains(p)) {
                noted.insert(p);
                fresh << p;
            }
    }
    if (fresh.isEmpty())
        return;
    QFile f(path);
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write((fresh.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// One line per statement: backslash, line feed and carriage return escaped.
void NoteStatementText(const QString& sql)
{
    static const QString path = qEnvironmentVariable("MEROVAN_SQL_JOURNAL");
    if (path.isEmpty() || sql.isEmpty())
        return;
    static QMutex lock;
    static QSet<QString> noted;
    {
        QMutexLocker hold(&lock);
        if (noted.contains(sql))
            return;
        noted.insert(sql);
    }
    QString line = sql;
    // The backslash goes first; otherwise the backslashes added for line feeds and carriage
    // returns would be doubled too, and the reader would not get the text back.
    line.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    QFile f(path);
    // Unbuffered: one write per line, so test programs running side by side do not interleave.
    if (f.open(QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered))
        f.write((line + QLatin1Char('\n')).toUtf8());
}

QStringList ReadStatementJournal(const QString& path)
{
    QStringList out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        // The line feed that ends the last entry leaves an empty piece after the split.
        if (raw.isEmpty())
            continue;
        const QString line = QString::fromUtf8(raw);
        QString sql;
        sql.reserve(line.size());
        for (qsizetype i = 0; i < line.size(); ++i) {
            // A backslash at the very end of a line has nothing to escape and is kept as it is.
            if (line[i] != QLatin1Char('\\') || i + 1 == line.size()) {
                sql += line[i];
                continue;
            }
            // Takes the escaped character along with its backslash. Two backslashes followed by n
            // therefore give one backslash and a plain n, not a line feed.
            const QChar c = line[++i];
            sql += c == QLatin1Char('n') ? QChar(u'\n') : c == QLatin1Char('r') ? QChar(u'\r') : c;
        }
        out << sql;
    }
    return out;
}
