#pragma once
// The data-change and CP-against-actual prints of the simulation sheet: which
// table and key a factory text reads, and the period they accept.
#include "platform/data/sqltext.h"

#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace simprint {

// A factory text's comparison rows: a region key on the region table, or a plant.
struct CompareTarget {
    bool region = false;
    QString key;
};
CompareTarget compareTarget(const QString& label);

// The print's origin caption for a factory text.
QString originCaption(const QString& label);

// More than nine months (last − first > 8) is refused.
bool periodRefused(int first, int last);

// A print's target and month period, once the sheet's checks have passed.
struct CompareRun {
    CompareTarget target;
    int first = 1, last = 12;
};
std::optional<CompareRun> startCompare(const QWidget& sheet, const QString& refusal);

} // namespace simprint

std::vector<SqlFamily> simprintSqlTexts();
void registerSimPrintForms();
