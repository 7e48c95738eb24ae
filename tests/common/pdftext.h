#pragma once
// Reads a written PDF back through poppler's command-line tools
// (pdftotext -layout, pdfinfo).
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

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

// One word as pdftotext -bbox places it (points, from the page's top left).
struct Word {
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};

inline QList<Word> words(const QString& pdf)
{
    QList<Word> out;
    const QString xml = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression re(QStringLiteral(
        "<page [^>]*>|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    int page = -1;
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) { ++page; continue; }
        out.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble(), m.captured(5)});
    }
    return out;
}

// Pairs of words printed over each other ("a @x,y / b @x,y"): they share more
// than half a point across and a third of the lower one's height.
inline QStringList overprints(const QString& pdf)
{
    const QList<Word> w = words(pdf);
    QStringList out;
    for (int i = 0; i < w.size(); ++i)
        for (int j = i + 1; j < w.size(); ++j) {
            const Word& a = w[i];
            const Word& b = w[j];
            if (a.page != b.page) continue;
            const double dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            const double h = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
            if (dx > 0.5 && dy > h / 3)
                out << QStringLiteral("%1 @%2,%3 / %4 @%5,%6").arg(a.text).arg(a.xMin).arg(a.yMin).arg(b.text).arg(b.xMin).arg(b.yMin);
        }
    return out;
}

// Pairs of words on one line that touch ("a|b @x,y"): less than `gap`
// points between them, though they do not print over each other. Two texts
// of neighbouring boxes that touch read as one word. `only`: the words looked
// at, every word when empty.
inline QStringList touching(const QString& pdf, const QStringList& only = {}, double gap = 0.8)
{
    QList<Word> w = words(pdf);
    if (!only.isEmpty())   // the words looked at (e.g. those of the column titles)
        w.removeIf([&only](const Word& x) { return !only.contains(x.text); });
    QStringList out;
    for (int i = 0; i < w.size(); ++i)
        for (int j = 0; j < w.size(); ++j) {
            const Word& a = w[i];
            const Word& b = w[j];
            if (i == j || a.page != b.page || b.xMin < a.xMin) continue;
            const double dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            const double h = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
            if (dy <= h / 3) continue;
            const double between = b.xMin - a.xMax;
            if (between > -0.5 && between < gap)
                out << QStringLiteral("%1|%2 @%3,%4").arg(a.text, b.text).arg(a.xMin).arg(a.yMin);
        }
    return out;
}

} // namespace pdftext
