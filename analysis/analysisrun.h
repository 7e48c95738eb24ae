#pragma once
// The analysis run shared by the one-page analyses: a run stamp, the server
// procedure under it, the chart rows of the stamp drawn as a cross-tab of line
// series on a hidden chart, the chart's picture in the temporary folder
// ("hhnnss" of the stamp + a fixed name) loaded into the report's picture
// ppImage1, the sub-titles and the preview; the cursor comes back on every
// way out. Also the pieces of the one-page layout (titles, picture, ruled
// grid) and of the criteria (date and month ranges, scope titles).
#include <QDate>
#include <QDateTime>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

#include "platform/report/report.h"

class ClientDataSet;
class DBChart;
class DateEdit;
class SpinEdit;

// The hidden chart of a run: one line series per distinct `group`, X labels
// from `label`, values from `value`; pens 2 pixels; left axis 0 to 120 unless
// automatic; saved at `size` pixels as "hhnnss" + picture + ".png".
struct AnalysisChart {
    QString group, label, value;
    QSize size;
    QString picture;
    bool fixedAxis = true;
};

struct AnalysisRunSteps {
    ClientDataSet* procedureQuery = nullptr;   // runs the procedure
    QString procedure;                         // "execute procedure ...(:x1, ...)"
    QVariantList criteria;                     // :x2 ... after the stamp
    ClientDataSet* rowsQuery = nullptr;        // the stamp's rows (the chart's or the report's)
    QString rows;                              // "select ... where tm=:x1 ..."
    DBChart* chart = nullptr;                  // none: no picture
    AnalysisChart chartSpec;
    Report* report = nullptr;
    std::function<void()> subTitles;
    bool hourGlass = false;                    // the plain hourglass instead of the database wait cursor
};

// Runs the steps: the wait cursor, the stamp (kept in `stamp` at once, so that
// the report's handlers read the run's own rows), the procedure, the rows, the
// chart and its picture, the sub-titles and the preview. A failure (a server
// error, a picture that cannot be written) ends the run before the preview.
void RunAnalysis(const AnalysisRunSteps& steps, QDateTime& stamp);

// The chart pictures of the runs (".png" files named "hhnnss" + a name) older
// than seven days, removed from the temporary folder.
void RemoveOldAnalysisPictures();

// Criteria. A date is taken when set (value > 0), else 1 January 2008 (first
// day) or today (last day).
QDate AnalysisFirstDay(const DateEdit& e);
QDate AnalysisLastDay(const DateEdit& e);
// Year boxes from 2007 to the current year, month boxes 1 to 12; a value left
// beyond a bound is pulled back to it, a text that is not a whole number reads
// as the lowest value.
void SetAnalysisYearBox(SpinEdit& e);
void SetAnalysisMonthBox(SpinEdit& e);
// Any other bounds (week boxes 1 to 53, years from another first year).
void SetAnalysisBox(SpinEdit& e, int low, int high);
int AnalysisSpinValue(const SpinEdit& e);

// "<  " + shop + "  >", else "<  " + factory + "  >", else `all`.
QString AnalysisScopeTitle(const QString& shop, const QString& factory, const QString& all);
// "[ yyyy/MM/dd - yyyy/MM/dd ]".
QString AnalysisDateRangeTitle(const QDate& first, const QDate& last);

// The one page: A4 landscape (unless given), margins 6.35 mm, preview at 100 %; in the header
// band the title with `sub1` beside it (Arial 16 bold), `sub2` centred below
// (Arial 12 bold) and, when `picture` is not empty, `ppImage1` of that size
// (mm) centred below, stretched. Returns the header band; `below` is where the
// next piece may start.
ReportBand* BuildAnalysisPage(Report* r, const QString& title, double headerHeight, QSizeF picture, double& below,
                              QPageLayout::Orientation orientation = QPageLayout::Landscape);
// Arial at a point size; a label of fixed size in it.
QFont AnalysisFont(double pt, bool bold = false);
ReportLabel* AnalysisLabel(ReportBand* b, const QString& name, const QString& caption, double x, double y, double w, double h,
                          double pt, bool bold = false, TextAlign align = TextAlign::Left);

// A ruled grid: a caption column, then `columns` cells per row named
// prefix + the column number written with three digits (x001, x0001 ...).
struct AnalysisGridRow {
    QString captionName;      // the caption's label ("t001"), or a generated name when empty
    QString caption;
    QString prefix;           // "ws", "x", "x0" ...
    TextAlign align = TextAlign::Center;
};
struct AnalysisGrid {
    std::vector<AnalysisGridRow> rows;
    int columns = 11;
    double captionWidth = 36, rowHeight = 6;
};
void AddAnalysisGrid(ReportBand* band, double top, const AnalysisGrid& grid);
QString AnalysisCellName(const QString& prefix, int column);
// Every cell of the grid emptied, its font black.
void ClearAnalysisGrid(Report* r, const AnalysisGrid& grid);
ReportLabel* AnalysisCell(Report* r, const QString& prefix, int column);
