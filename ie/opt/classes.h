#pragma once
// The IE classes of a BOO: the radio group's nine items in order, and the
// unclassified BOO (index -1).
#include <QString>

namespace opt {

struct IeClass {
    const char* code;      // "1", "2a" … the line-balance key
    const char* item;      // the radio group's item
    const char* flag;      // the class flag of ie_zygx1
    const char* rowFlag;   // the operation's flag in the joined row set
    const char* title;     // the report's page title
};

// Index 0 to 8; -1 gives the unclassified BOO.
const IeClass& ieClass(int index);
inline constexpr int kClassCount = 9;

} // namespace opt
