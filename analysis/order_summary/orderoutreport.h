#pragma once
// The order-out summary of one run of tbl_tmp_ordsummary: a range table with
// styles, pieces and colours per status set and the style numbers of each set,
// a totals row, a sub-report per style item and a notepad of the remarks.
// Tfrmordersummary_01 prints the statuses in pairs, Tfrmordersummary1 the
// seven statuses one by one; both are report-only forms, never shown.
#include "platform/data/sqltext.h"
#include "platform/ui/forms.h"

#include <QDateTime>
#include <QVariantList>
#include <span>

class ClientDataSet;
class Report;
class ReportBand;

namespace ordsum {

// Style statuses (`onr`) or colour statuses (`con`) counted together: one
// letter (second == first) or a pair.
struct StatusSet {
    const char* first;
    const char* second;
    QVariantList values() const;
};

// One status column of a layout: the labels of the range row, the totals row,
// the sub-report row and its total, with their places (mm from the margin).
struct StatusColumn {
    StatusSet set;
    const char* styles;
    const char* qty;
    const char* memo;
    const char* totStyles;
    const char* totQty;
    const char* itemStyles;
    const char* itemQty;
    const char* sumStyles;
    const char* sumQty;
    double stylesLeft;
    double qtyLeft;
    double memoLeft;
    double itemStylesLeft;
    double itemQtyLeft;
    const char* heading;       // below "Styles " and "Qty (pcs)  ", parts joined by " / " (from the second line)
    const char* memoHeading;   // the style list's heading, parts joined by " / "
};

// A heading of fixed text or a label the caller sets (name given), its parts
// one below the other.
struct Heading {
    double left;
    const char* path;
    const char* name = nullptr;
};

// A value of the range row from a field of its dataset.
struct FieldColumn {
    const char* name;
    const char* field;
    double left;
    double width;
    double points;
    bool right = false;
};

struct Layout {
    std::span<const StatusColumn> columns;
    std::span<const Heading> headings;        // range table
    std::span<const Heading> itemHeadings;    // style-item sub-report
    std::span<const FieldColumn> fields;      // range row values from its dataset
    double titleLeft, titleRight;
    double cdLeft, dateLeft, memoWidth, notepadWidth;
    double rangeCountLeft, newLeft, wordLeft;   // totals row
    double styleTtlRight, qtyTtlRight;          // right edges of the "Ttl" columns
    double colourLeft[3];                       // flow, new, total colours
    double itemTtl[2];                          // sub-report "Ttl" right edges
    double itemColourLeft[3];
    double itemCdLeft;
    double frameRight, itemFrameRight;
    const char* notepadCaption;
    // The seven statuses: the date count always reads "# of DC date", the
    // totals row is filled by the summary band (it prints the first pass's
    // figures), new ranges read "(New  n)", the notepad lists range and remark.
    bool seven;
};

class OrderOutForm : public TForm {
    Q_OBJECT
public:
    OrderOutForm(QWidget* parent, const char* objectName, const Layout& layout);

    ClientDataSet* Query1 = nullptr;   // style items
    ClientDataSet* Query2 = nullptr;   // range rows
    ClientDataSet* Query3 = nullptr;   // look-ups
    ClientDataSet* Query4 = nullptr;
    Report* ppReport1 = nullptr;

    // Opens the run's datasets, sets the titles for the customer and prints;
    // false (nothing printed) when the run has no rows.
    Q_INVOKABLE bool printRun(const QDateTime& tm, const QString& cust, const QString& season);

private:
    void build();
    void rangeRow();
    void totalsRow();
    void itemRow();
    void itemTotal();
    void notepad();
    // Opens a look-up on Query3 and gives the column's text, "0" for null.
    QString figure(const SqlText& text, const QVariantList& values, const char* column);
    void setCaption(const char* label, const QString& text);
    const Layout& layout_;
};

} // namespace ordsum
