/*
 * Turns one letter of a QN's flag string, picked by flow number, into a state word or a pair of
 * marks. The word compares letter ranges, mostly ignoring case, while the marks need an exact,
 * case-sensitive match.
 */
#include "transit/lwo/flowstate.h"

namespace {

QChar letterOf(const QString& flag4, int flow)
{
    // A flow outside 1 to 4 or a string too short for it gives a null QChar, which callers read as
    // no letter.
    return flow >= 1 && flow <= 4 && flag4.size() >= flow ? flag4.at(flow - 1) : QChar();
}

} // namespace

QString FlowStateWord(const QString& flag4, int flow, Flow4Reading flow4)
{
    // The first letter of WIP and of Finished per flow.
    static const char wip[] = {'B', 'F', 'J', 'M'};
    static const char finished[] = {'E', 'H', 'L', 'P'};
    if (flow < 1 || flow > 4)
        return QString();
    if (flow == 4 && flow4 == Flow4Reading::CaseSensitive) {
        const QChar s = letterOf(flag4, 4);
        return s == u'm' ? QStringLiteral(" - WIP") : s == u'M' ? QStringLiteral(" - Finished") : QStringLiteral(" - Planning");
    }
    // Flow 2 with "BGJM" gives G, which is at least F and below H, so WIP.
    const QChar c = letterOf(flag4, flow).toUpper();
    if (c.isNull() || c.unicode() < ushort(wip[flow - 1]))
        return QStringLiteral(" - Planning");
    if (c.unicode() < ushort(finished[flow - 1]))
        return QStringLiteral(" - WIP");
    return QStringLiteral(" - Finished");
}

std::pair<QString, QString> FlowStateMarks(const QString& flag4, int flow)
{
    // Per flow: the letters (started, first stage complete, second started with
    // the first not complete / complete, both complete).
    static const char* const letters[] = {"bBdDE", "fFgGH", "jJkKL", "mMnNP"};
    if (flow < 1 || flow > 4)
        return {};
    const QChar c = letterOf(flag4, flow);
    const QString set = QString::fromLatin1(letters[flow - 1]);
    const qsizetype i = c.isNull() ? -1 : set.indexOf(c);
    if (i < 0)
        return {};
    auto mark = [](QChar l) { return QStringLiteral(" %1 ").arg(l); };
    const QChar lower = set.at(0), upper = set.at(1);
    // For flow 1, "d" is at index 2 and gives " b " and " d "; "D" at index 3 gives " B " and " D
    // ".
    switch (i) {
    case 0: return {mark(lower), QString()};
    case 1: return {mark(upper), QString()};
    case 2: return {mark(lower), mark(c)};
    default: return {mark(upper), mark(c)};
    }
}

bool FlowStateMarksShown(const QString& flag4)
{
    return !(flag4 < QStringLiteral("B"));
}
