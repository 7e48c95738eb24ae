#pragma once
// The planning board's columns by band path: one row per placed column, the
// bands are made from the paths (platform/ui/bandedview.h).

#include <QString>
#include <vector>

struct WorksheetColumn {
    const char* fieldName;     // "" for a column bound to no field
    const char* path;          // band names from the segment down, the column's caption last
    const char* marks;         // h hidden, b cell button, e editable by the planner
};

const std::vector<WorksheetColumn>& WorksheetColumns();

// Bands hidden by the layout itself (besides hidden columns).
const std::vector<const char*>& WorksheetHiddenBands();

// Captions of the segment bands whose names are short codes.
struct WorksheetCaption {
    const char* name;
    const char* caption;
};
const std::vector<WorksheetCaption>& WorksheetCaptions();
