/*
 * Keeps a process-wide hash of number ranges under lower-case "table.column" keys; declare fills
 * it and find reads it, both building the key the same way, so names match in any case and with
 * spaces around them.
 */
#include "platform/data/columnranges.h"

#include <QHash>

namespace {
QHash<QString, std::pair<double, double>>& declared()
{
    static QHash<QString, std::pair<double, double>> ranges;
    return ranges;
}

QString keyOf(const QString& table, const QString& column)
{
    return table.trimmed().toLower() + QLatin1Char('.') + column.trimmed().toLower();
}
}  // namespace

void ColumnRanges::declare(const QString& table, std::initializer_list<ColumnRange> ranges)
{
    for (const ColumnRange& r : ranges)
        declared().insert(keyOf(table, QString::fromLatin1(r.column)), {r.min, r.max});
}

std::optional<std::pair<double, double>> ColumnRanges::find(const QString& table, const QString& column)
{
    // Without a table name there is nothing to look up.
    if (table.isEmpty())
        return std::nullopt;
    const auto it = declared().constFind(keyOf(table, column));
    if (it == declared().constEnd())
        return std::nullopt;
    return *it;
}
