#pragma once
// The views of the factory simulation sheet: year renames of the factory or
// region text, the region procedure a view runs, and the key under which a
// region's rows are stored and read.
#include <QString>

namespace simulation {

// The four sheet views and their option numbers.
enum class View { CurrentStatus, Balancing2, Balancing3, Budget };
int viewOption(View v);
QString viewLabel(View v);

// The combo text as a view load rewrites it for the year.
QString yearRename(const QString& text, int year, View v);

// A region procedure call of a view: empty proc for a single factory.
struct RegionCall {
    QString proc;
    int x2 = 0, x3 = 0, x4 = 0;
};
RegionCall regionCall(const QString& text, View v);
// The key the call writes its rows under (members joined by "+").
QString callKey(const RegionCall& c);

// The plant code a single-factory load reads ("THAI (KB)" is KB).
QString factoryCode(const QString& text);

// The key of the region rows (or the plant) a label stands for.
QString regionKey(const QString& label);

} // namespace simulation
