#pragma once
// Column layout shared by the cycle-time prints: a heading (word groups as
// separate lines), an optional column number above the field, the field.
#include "platform/report/report.h"

#include <vector>

namespace customer {

struct PrintColumn {
    const char* heading;    // lines separated by '\n'
    const char* number;     // "" when none
    const char* field;
    double width;           // mm
    const char* format;     // display format, "" for text
};

// Lays the columns from x = 0: headings at `top` of `header` (height `headingHeight`),
// numbers under them, the fields in `detail`. Returns the right edge.
double layColumns(ReportBand* header, ReportBand* detail, double top, double headingHeight,
                  const std::vector<PrintColumn>& cols);

} // namespace customer
