#pragma once
// The two renderings of a QN's flow-state letters (tblshedule.flag4, one
// letter per flow, flows 1 to 4): the state word after a flow sheet's title
// and the pair of state marks under the complete ticks of a flow's totals.
#include <QString>
#include <utility>

// How flow 4's letter reads: as the other flows' letters, upper-cased ("M" to
// "O" WIP, "P" on Finished), or case-sensitive as the daily operation report
// reads it ("m" WIP, "M" Finished, anything else Planning).
enum class Flow4Reading { Letters, CaseSensitive };
// " - Planning", " - WIP" or " - Finished" for flow 1..4.
QString FlowStateWord(const QString& flag4, int flow, Flow4Reading flow4 = Flow4Reading::Letters);
// The first and second state mark of flow 1..4 (both empty for a letter without marks).
std::pair<QString, QString> FlowStateMarks(const QString& flag4, int flow);
// False when no marks are shown at all: flag4, compared as text, sorts below "B".
bool FlowStateMarksShown(const QString& flag4);
