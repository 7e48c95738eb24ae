#pragma once
// The order summaries of one run of tbl_tmp_ordsummary, one builder for every
// layout: a range table with styles, pieces and colours per status set and the
// style numbers, a totals row, a sub-report per style item and a notepad.
// Order-out layouts: Tfrmordersummary_01 prints the statuses in pairs,
// Tfrmordersummary1 the seven statuses one by one (report-only forms). Season
// layouts (the generators Tfrmordersummary_02, _0, _03) add the status and
// ratio boxes, the time table and the out counts (Season).
#include "platform/data/sqltext.h"
#include "platform/ui/forms.h"

#include <QDateTime>
#include <QVariantList>
#include <span>

class ClientDataSet;
class Report;
class ReportBand;

namespace ordsum {

// The preview of an order-summary report: maximised, at 100 %.
void previewMaximised(Report* r);
// A report of the form printing the rows of `ds` (pipeline ppDBPipeline1):
// A4 landscape, margins 6.35 mm, two passes, the preview as above.
Report* landscapeReport(QObject* form, const char* name, ClientDataSet* ds);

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

// A style list of a season range row: the styles of its sets, read in this
// order, each entry followed by the mark of its status letter ("O^Q^": "^"
// after O and Q; letters not named get none).
struct StyleList {
    const char* memo;
    double left;
    double width;
    std::span<const StatusSet> sets;
    const char* marks;
};

// One row of the status box: the totals of a status column over the run, its
// share of the pieces in the ratio box (line 0 repeat, 1 flow, 2 initial) and
// its subtotal group (the same numbering).
struct BoxRow {
    int column;
    const char* heading;
    const char* styles;
    const char* qty;
    const char* colours;
    const char* share;
    int line;
    double shareLeft;
    const char* shareCaption;
};

// A style count of the whole run under the heading "Nr of Style/Style# ".
struct StyleCount {
    const char* name;
    const char* letter;
    double left;
};

// What a season layout adds to the range table and after it.
struct Season {
    std::span<const StyleList> lists;          // the range row's style lists (none: each status column's own)
    const char* columnMarks;                   // marks of the status columns' own lists
    std::span<const Heading> listHeadings;
    std::span<const StyleCount> counts;        // under the list headings (none: no counts)
    std::span<const BoxRow> box;
    const char* ratioLines[3];                 // "Repeat:  " … (null: no such line)
    bool subtotals;                            // repeat, flow and initial subtotals beside the box
    bool pictures;                             // three marks left of the box groups
    bool tip;                                  // the tip memo below the boxes
    bool byDueDate;                            // the range row's look-ups also key on duedt
    bool outCounts;                            // N1 counts the season's out lines; else "N/A"
    QString& (*stage)();                       // the stage code the status box reads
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
    // A season layout (null: order-out): the totals row is filled by the
    // status footer, the sub-report's "Ttl" columns are counted.
    const Season* season;
};

class SummaryForm : public TForm {
    Q_OBJECT
public:
    SummaryForm(QWidget* parent, const char* objectName, const Layout& layout);

    ClientDataSet* Query1 = nullptr;   // style items
    ClientDataSet* Query2 = nullptr;   // range rows
    ClientDataSet* Query3 = nullptr;   // look-ups
    ClientDataSet* Query4 = nullptr;
    Report* ppReport1 = nullptr;

    // Opens the run's datasets, sets the titles for the customer and prints;
    // false (nothing printed) when the run has no rows.
    Q_INVOKABLE bool printRun(const QDateTime& tm, const QString& cust, const QString& season);

    // Season layouts: prints the run whose datasets are open; a run without
    // range rows prints its headings and totals with the figures of `tm`.
    void printSeason(const QDateTime& tm, const QString& cust, const QString& season);

protected:
    void setCaption(const char* label, const QString& text);

private:
    void build();
    void buildStatusFooter(ReportBand* band);
    void buildTimeTable(ReportBand* band);
    void buildOutCounts(ReportBand* band);
    void rangeRow();
    // The totals row; `statuses` false: its status figures come from the status box.
    void totalsRow(bool statuses = true);
    void itemRow();
    void itemTotal();
    void styleCounts();
    void statusFooter();
    void timeTable();
    void notepad();
    QVariant stamp(ClientDataSet* ds) const;
    // The status columns list their own styles (order-out layouts and seasons without lists).
    bool ownLists() const;
    bool listMemo(const char* name) const;
    // Opens a look-up on Query3 and gives the column's text, "0" for null.
    QString figure(const SqlText& text, const QVariantList& values, const char* column);
    // Opens a look-up and puts its styles (s1) and pieces (s2) on two labels.
    void styleFigures(const SqlText& text, const QVariantList& values, const char* styles, const char* qty);
    QString value(const char* column) const;   // of Query3's row, "0" for null
    const Layout& layout_;
    QDateTime run_;                    // the printed season run
    QString cust_, seasonCode_;
};

} // namespace ordsum
