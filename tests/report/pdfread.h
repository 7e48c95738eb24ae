#pragma once
// Reads a written PDF back through poppler's command-line tools.
#include "common/testdb.h"   // PrintTo for QString / QStringList

#include <QProcess>
#include <QString>
#include <QStringList>

namespace pdfread {

inline QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Whole text, pages separated by form feeds; ligatures and CJK radicals
// that extraction yields are folded back (NFKC).
inline QString text(const QString& pdf)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC);
}

// Text of each page.
inline QStringList pages(const QString& pdf)
{
    QStringList p = text(pdf).split(QLatin1Char('\f'));
    if (!p.isEmpty() && p.last().trimmed().isEmpty()) p.removeLast();
    return p;
}

inline QString info(const QString& pdf) { return run(QStringLiteral("pdfinfo"), {pdf}); }

// Non-empty lines of a page, trimmed at the right.
inline QStringList lines(const QString& page)
{
    QStringList out;
    for (QString l : page.split(QLatin1Char('\n'))) {
        while (l.endsWith(QLatin1Char(' '))) l.chop(1);
        if (!l.trimmed().isEmpty()) out << l;
    }
    return out;
}

// Lines with the inner runs of blanks collapsed to one blank.
inline QStringList simpleLines(const QString& page)
{
    QStringList out;
    for (const QString& l : lines(page)) out << l.simplified();
    return out;
}

} // namespace pdfread

