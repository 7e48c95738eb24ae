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

// A landscape A4 cycle-time print of `owner` on `source` (made at the first call;
// `fresh` tells which): the page header `height` mm high with the bold title,
// the second title "title001" under it, print date and page at the right.
Report* cycleReport(QObject* owner, const QString& name, DataSource* source, const QString& title, double height,
                    bool* fresh);

// Lays the columns from x = 0: headings at `top` of `header` (height `headingHeight`),
// numbers under them, the fields in `detail`. Returns the right edge.
double layColumns(ReportBand* header, ReportBand* detail, double top, double headingHeight,
                  const std::vector<PrintColumn>& cols);

} // namespace customer
