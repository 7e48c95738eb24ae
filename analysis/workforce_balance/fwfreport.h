#pragma once
// The footer engine of the factory LB summaries (Tfrmwkfsum1, Tfrmwkfsum2) and
// the work force/machine dashboards (Tfrmfwf1, Tfrmfwf2). Their reports hide
// the rows and print only group footers: report sums of some columns, and
// figures each footer asks the server for, filtered on the group that ends
// (a line, a workshop of a plant, a workshop, a plant). A footer's labels are
// named by a stem and three digits in the inner group's footer ("tlwf001")
// and four in the outer group's ("tlwf0001").
#include "platform/ui/forms.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <span>
#include <vector>

class ClientDataSet;
class DataPipeline;
class Report;
class ReportBand;
class ReportGroup;
struct SqlText;

namespace fwf {

enum Look : unsigned {
    Blue = 1,
    Maroon = 2,
    Red = 4,
    Against = 8,   // avg004: green above avg003, black equal, red below
};

// The totals the footers compute.
enum class Total {
    None,
    Gsdtrs, Cwfttl, Cwfdiff, Bwf, Bwfs, Bwfn, Bwfa, Bwfttl, Mwflb, Mwfttl,   // each line once
    Net,                        // the lines' negative differences
    G, T, TminusG,              // machines
    CwfttlBwfa, CwfdiffBwfa,
};

// One column of the footers, left to right. `ttl` is a field (upper case:
// the report's sum of it over the group) or a label the footer fills with
// `total`; `ave` a W/Ave label, fed by the averages' alias of its stem and
// number (lwf001 by lwf1), diff001 by the net shortage average and avg005 by
// the CsT efficiency. Names are those of the inner footer.
struct Column {
    double left, right;          // the column's rules; 0, 0: spread evenly
    const char* group[5];        // group heading lines, over the columns up to the next group
    const char* head[5];         // column heading lines
    const char* ttl;
    const char* ttlFormat;
    Total total;
    const char* ave;
    unsigned ttlLook;
    unsigned aveLook;
    const char* outerFormat;     // the outer footer's format of the total, when another
};

// What a form's footers compute and how they show it.
struct Member {
    std::span<const Column> columns;
    const SqlText* averages;     // F6
    const SqlText* negative;     // the net shortage average; null: none
    const SqlText* idleMachines; // F3 b; null: no machine totals
    bool optNet;                 // net shortage on cwfdiff + bwfa
    bool targets;                // productivity and utilisation apart, coloured against their targets
};

// The group that ends: the columns it filters on, with their values.
using Group = std::vector<std::pair<QString, QVariant>>;

// The range and the scratch datasets of a print.
struct Source {
    ClientDataSet* q2 = nullptr;
    ClientDataSet* q3 = nullptr;
    QDate from, to;
};

// "tlwf001" as named in the inner footer, or in the outer ("tlwf0001").
QString labelName(const char* name, bool outer);

// F1 to F15 for one footer; `mobile` adds the plant's mobile workforce pool.
void fillFooter(Report* r, const Member& m, const Source& s, const Group& g, bool outer, bool mobile);

// The selection the dashboard hands on: period mode, date edits' texts and the eight spin edits.
struct Period {
    int mode = 0;                 // 0 By Date, 1 By Week, 2 By Month
    QString date1, date2;         // DateEdit1, DateEdit2 as shown
    int edits[8] = {};
};

// The range of a period: the dates, today for an empty one; the first and
// last line-calendar day of the weeks; the first day of the From month to
// the last line-calendar day of the To month. False when the line calendar
// has no day for a week or month.
bool periodRange(ClientDataSet* q, int mode, const QDate& d1, const QDate& d2, const int edits[8], QDate& from, QDate& to);

// A form whose report prints footers only.
class FooterForm : public TForm {
    Q_OBJECT
public:
    Report* ppReport1 = nullptr;
    DataPipeline* ppDBPipeline1 = nullptr;

    // The header's check boxes and period labels: `dates` names the two date labels.
    void setPeriod(const Period& p, const char* date1, const char* date2);
    void setLabel(const QString& name, const QString& caption);
    QString label(const QString& name) const;

protected:
    FooterForm(QWidget* parent, const Member& m);
    // The range and datasets the footers run on.
    virtual Source source() const = 0;

    // Page, bands and the heading box; the header's first rows are the form's.
    void buildPage(double headerHeight, double boxTop, double firstLeft);
    // A group breaking on `field`, its footer filtered on `filter` (column
    // names, comma separated) of the row it ends on.
    ReportGroup* addGroup(const QString& name, const char* field, const char* filter, bool outer, bool mobile,
                          double height, bool visible = true);
    // The header's period row at `top`; its date labels named `date1`, `date2`.
    void addPeriodRow(double top, const double lefts[3], const char* date1, const char* date2);
    void addPrintedOn(double top, double printedLeft, double pageLeft);
    void addMemos(const QStringList& tip, const QStringList& trap = {});

    const Member& member_;
    // Filters every footer adds to its group's (the selection's plant of a workshop dashboard).
    Group fixedFilter_;

private:
    void buildHeading(ReportBand* h, double top, double bottom);
    void buildFooter(ReportGroup* g, bool outer, bool mobile, double height);
    std::vector<double> lefts_, rights_;
};

} // namespace fwf
