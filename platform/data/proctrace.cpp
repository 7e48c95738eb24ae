#include "platform/data/proctrace.h"

#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

QStringList ProcedureCallsIn(const QString& sql)
{
    static const QRegularExpression selectable(QStringLiteral("(?:from|join)\\s+([a-z_$][a-z0-9_$]*)\\s*\\("),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression executed(QStringLiteral("execute\\s+procedure\\s+([a-z_$][a-z0-9_$]*)"),
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const QRegularExpression* re : {&executed, &selectable}) {
        auto it = re->globalMatch(sql);
        while (it.hasNext()) {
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
