#pragma once
// A list of report columns side by side, one figure each: its field, width,
// display format and alignment. Places the columns from the left edge and
// makes their heading labels and field texts in the bands of a report.
//
//   BandColumns cols({{"qty", 14, "#0", true}, {"cstyle", 26}});
//   cols.addLabel(r->Header(), 0, "h_qty", "Qty", 12, look);
//   cols.addText(r->Detail(), 0, "db_qty", look, pipeline);
#include "platform/report/report.h"

#include <vector>

// One column; a column without a field is a label its band handler fills.
struct BandColumn {
    QString field;
    double width = 10;          // millimetres, before the list is scaled
    QString format;             // display format of the field
    bool number = false;        // right-aligned
};

// How the texts of a column list look.
struct ColumnLook {
    double top = 0;             // field texts: from the band's top
    double height = 4;          // 0: as the point size needs (pt / 2 + 1)
    double pointSize = 7;
    bool bold = false;
    bool arial = false;         // the Arial family rather than the component's default font
    double inset = 0;           // taken off the right of each column
};

class BandColumns {
public:
    // Left to right from x = 0; with `fill` > 0 the widths are scaled to fill it.
    explicit BandColumns(std::vector<BandColumn> columns, double fill = 0);
    size_t size() const { return cols_.size(); }
    const BandColumn& column(size_t i) const { return cols_[i]; }
    double left(size_t i) const { return left_[i]; }
    double width(size_t i) const { return cols_[i].width * scale_; }
    const std::vector<double>& lefts() const { return left_; }

    // A label at `top` over column i.
    ReportLabel* addLabel(ReportBand* b, size_t i, const QString& name, const QString& caption, double top,
                          const ColumnLook& look, TextAlign align = TextAlign::Left) const;
    // The text of column i: its field on `pipeline` (null: the report's), or
    // an empty label when it has none; numbers right-aligned.
    ReportComponent* addText(ReportBand* b, size_t i, const QString& name, const ColumnLook& look,
                             ReportPipeline* pipeline = nullptr) const;

private:
    std::vector<BandColumn> cols_;
    std::vector<double> left_;
    double scale_ = 1;
};
