#pragma once
// Reads a written PDF back through poppler's command-line tools
// (pdftotext -layout, pdfinfo).
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace pdftext {

inline QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text as pdftotext -layout gives it, pages separated by form feeds.
inline QString raw(const QString& pdf)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The same with the ligatures and CJK radicals that extraction yields folded back (NFKC).
inline QString text(const QString& pdf) { return raw(pdf).normalized(QString::NormalizationForm_KC); }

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

// MEROVAN_KEEP_PDF=<folder> keeps a copy of a printed file for a look,
// named <name>_<time stamp>.pdf.
inline void keepCopy(const QString& pdf)
{
    const QString keep = qEnvironmentVariable("MEROVAN_KEEP_PDF");
    if (!keep.isEmpty())
        QFile::copy(pdf, keep + QLatin1Char('/') + QFileInfo(pdf).fileName() + QStringLiteral("_")
                             + QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral(".pdf"));
}

} // namespace pdftext
