#pragma once
// The line calendars' prints: one builder lays out a print from its table of
// columns (headings, detail cells, lines of cells in footers); the cells'
// texts, the period and filters of a print, and the band figures it reads.
#include "platform/data/sqltext.h"
#include "platform/report/report.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

class ClientDataSet;
class DataSource;
class Field;
class DateEdit;

namespace calprint {

enum class Kind { Text, Date, Int, Sect, Pct, Diff };

// A column: `key` names its cells ("h_<key>" heading, "d_<key>" detail,
// "<line>_<key>" in a line of cells); `field` is the detail row's field
// (empty: a label the code fills).
struct Col {
    const char* key;
    const char* field;
    const char* head;      // heading lines, '|' between them
    double width;          // mm
    Kind kind = Kind::Sect;
    const char* format = nullptr;   // the detail's display format, else the kind's
};
// A heading over the columns first..last.
struct Span {
    const char* first;
    const char* last;
    const char* caption;
};
// A caption and its value label ("name") in the page header.
struct Info {
    const char* caption;
    const char* name;
    double width = 22;
};

struct Shape {
    std::vector<Col> cols;
    std::vector<Span> spans;
    double pt = 6;
    double left(const char* key) const;
    const Col* col(const char* key) const;
};

// The print `name` of `owner`: A4 portrait, two passes, its preview maximised
// at 100 %; page header with the title (label "title001", "tst01" beside it),
// the info captions and values, "Printed on", "Page", "Version: 2.6.0" and
// the column headings; the detail line of the columns.
Report* build(QObject* owner, const QString& name, ReportPipeline* pipe, const QString& title,
              const std::vector<Info>& info, const Shape& s);
// Labels "<line>_<key>" for the keys given (all columns from `from` when
// `keys` is empty), at `top` of the band.
void cells(ReportBand* b, const Shape& s, const QString& line, double top, const QStringList& keys, bool bold = false);
// Running sums (or averages) "<line>_<key>" of the keys' fields, reset by `group`.
void sums(ReportBand* b, const Shape& s, const QString& line, double top, const QStringList& keys,
          ReportGroup* group, ReportDBCalc::CalcKind kind = ReportDBCalc::Sum, bool bold = false);
ReportLabel* caption(ReportBand* b, const QString& name, const QString& text, double left, double top,
                     double width, double pt, bool bold = false);
// A memo that stretches (notepads).
ReportMemo* memo(ReportBand* b, const QString& name, double left, double top, double width, double pt);
QStringList keys(const Shape& s, const char* from, const char* to = nullptr);

// The rows of a print: ClientDataSet3 shown through DataSource2 to the
// returned ppBDEPipeline1, all owned by `owner`.
DataPipeline* rowPipeline(QObject* owner, ClientDataSet*& rows, DataSource*& source);
// A group on `field` with no header; the detail's "d_<key>" texts of `keys`
// print blank when they repeat the row before, and again in a new group.
ReportGroup* blankRepeatGroup(Report* r, const QString& name, const QString& field, const QStringList& keys);
// A line of a footer: "<line>_caption", the running sums (or averages)
// "<line>_<key>" of `summed` reset by `group`, labels for `labels`; bold.
void totalLine(ReportBand* b, const Shape& s, const QString& line, const QString& text, double captionWidth,
               double top, const QStringList& summed, const QStringList& labels, ReportGroup* group = nullptr,
               ReportDBCalc::CalcKind kind = ReportDBCalc::Sum);

void set(Report* r, const QString& name, const QString& text);
// Shows or hides every cell and heading of a column (and of its sub-reports).
void showColumn(Report* r, const QString& key, bool visible);
// The value of a running sum.
double calc(Report* r, const QString& name);

// Texts of the cells.
QString sect(const QVariant& v);                               // "0.0"; null 0.0
QString sect(double v);
QString diff(double v);                                        // "+0.0;-0.0"
QString two(double v);                                         // "0.00"
// a - b as a difference; "0.0" when either has no value.
QString diffOf(const QVariant& a, const QVariant& b);
// D x 100 / B - 100 when B > 0, else "--".
QString against(const std::optional<double>& d, const std::optional<double>& b);
std::optional<double> value(const QVariant& v);
// A date edit's text; empty for an empty edit.
QString dateText(const DateEdit* e);

// The selection of a print: plant ("KBT" read as "KB"), workshop, line and
// the period of its rows (an open end as the farthest date).
struct Filter {
    QString plant, shop, line;
    QDate from, to;
    // " and line=:xn and tplant=:xn+1 and tshop=:xn+2" for those given.
    SqlCriteria criteria(int first, bool line = true, bool plant = true, bool shop = true) const;
};
QDate openFrom();
QDate openTo();
// Opens the rows of `text` ("...%1" taking the conditions of `c`,
// numbered from x3) over from .. to; false when there are none.
bool openRows(ClientDataSet* rows, const SqlText& text, const QDate& from, const QDate& to, const SqlCriteria& c);

// One row of band figures; null sums have no value.
struct Figures {
    QVariantMap v;
    std::optional<double> num(const char* f) const { return value(v.value(QLatin1String(f))); }
    double n(const char* f) const { return num(f).value_or(0); }
    int count(const char* f) const { return int(n(f)); }
    QString diffOf(const char* a, const char* b) const
    {
        return calprint::diffOf(v.value(QLatin1String(a)), v.value(QLatin1String(b)));
    }
};
// Band queries of one print run: the second pass reads the first pass's
// answers instead of asking again.
class BandQueries {
public:
    explicit BandQueries(ClientDataSet* q) : q_(q) {}
    void reset()
    {
        cache_.clear();
        notes_.clear();
    }
    // "figures" over the period with the conditions of `c` (numbered from x3).
    Figures week(const QDate& from, const QDate& to, const SqlCriteria& c);
    Figures one(const QString& sql, const QVariantList& args);
    // "line  yy/MM/dd: note" lines of a notes text.
    QStringList notes(const QString& sql, const QVariantList& args);
private:
    ClientDataSet* q_;
    QHash<QString, Figures> cache_;
    QHash<QString, QStringList> notes_;
};

// The notepad lines of rows ordered by line and day: for each row whose
// `field` is greater than '' (as the database compares text: blanks at the
// end do not count), line + "  " + date1 as "yy/MM/dd" + ": " + the note. The
// cursor goes back to the first row.
QStringList notesOf(ClientDataSet* rows, const QString& field);

// The figures of each line of a print by day type, read in one query: a
// line's footer asks for its days of a type, or its operating days, without
// a query of its own.
class LineFigures {
public:
    void load(ClientDataSet* q, const QDate& from, const QDate& to, const SqlCriteria& c);
    // The same summed from rows already read under that query's period and
    // filters (with its "line", "wday" and figure columns); the cursor goes
    // back to the first row.
    void sum(ClientDataSet* rows);
    // The line's days of the day type (empty: every day), only those with
    // default sections when `operating`: "cnt", "n1" .. "n14" ("figures"
    // names; sums without a value are null) and "dcu".
    Figures of(const QString& line, const QString& wday, bool operating) const;
private:
    struct Group {
        QString wday;
        bool operating;
        double count;
        std::optional<double> n[14];
    };
    QHash<QString, QList<Group>> lines_;
};

// The shift cells of the header: the plant's shifts O1 / KB_O1 fill the first
// line (sj01, sj03, sj05), O2 / KB_O2 the second (sj001, sj003, sj005).
void fillShifts(Report* r, ClientDataSet* q, const QString& plant);
// Adds the two shift lines to a header at `top`.
void shiftLines(ReportBand* h, double top);

} // namespace calprint

namespace calprint {

// The day-type lines "fw", "fs", "fh" of a line or workshop footer (working
// day, Sunday, public holiday) from the days under `base`; `countField` is
// "cnt" (days of a line) or "days" (dates of a workshop).
struct DayTypeStyle {
    bool current = false;         // differences, net and losses instead of percentages
    bool blankCount = false;      // no count on a line without such days
    QString emptyCu = QStringLiteral("--");
};
// `figures` gives the days of a day type ("S", "H", "W").
void dayTypeLines(Report* r, const std::function<Figures(const QString&)>& figures, const char* countField,
                  const DayTypeStyle& st);
// The days of a type under `base` through band queries.
std::function<Figures(const QString&)> weekFigures(BandQueries& bq, const QDate& from, const QDate& to,
                                                   const SqlCriteria& base);
// The figure keys of the day-type and total lines (n1 .. n14 of "figures").
QStringList defaultFigureKeys();   // ottl .. osect
QStringList currentFigureKeys();   // ottl, workero, csect, sectt .. esect (no differences)

} // namespace calprint

namespace calprint {
// The four shaded lines of a day-type block in a footer: "fw", "fs", "fh"
// (labels for `keys`) and the operating line "fo" (running sums of `sumKeys`
// reset by `group`, labels for the other keys); each line's caption and its
// count "<line>_cnt" in the first `captionWidth` mm. Returns the block's height.
double dayTypeBlock(ReportBand* b, const Shape& s, const QStringList& captions, double captionWidth,
                    const QStringList& keys, const QStringList& sumKeys, ReportGroup* group);
} // namespace calprint
