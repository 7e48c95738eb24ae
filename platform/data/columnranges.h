#pragma once
// Declared ranges of number columns: what a user may type into a column beyond
// what its type holds (sections and output not below 0, a sensible maximum).
// Each area declares the ranges of its tables with its registration; a dataset
// gives a field read from such a column (by table and name) its MinValue and
// MaxValue when it opens, so every bound control and grid editor refuses a
// typed value outside it by the field's caption.
//
//   ColumnRanges::declare(QStringLiteral("line_shjs"), {{"csect", 0, 9999}, {"aqty", 0, 999999}});
#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

struct ColumnRange {
    const char* column;
    double min;
    double max;
};

namespace ColumnRanges {
// Declares (or replaces) the ranges of columns of one table.
void declare(const QString& table, std::initializer_list<ColumnRange> ranges);
// The declared range of table.column (names in any case).
std::optional<std::pair<double, double>> find(const QString& table, const QString& column);
}  // namespace ColumnRanges
