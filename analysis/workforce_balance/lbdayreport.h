#pragma once
// The LB day reports of the dashboard (Tfrmwkf1, Tfrmwkf2, Tfrmwkf01,
// Tfrmwkf02): never shown, they print the dashboard's loaded rows through its
// DataSource1 and run their summary on its scratch datasets, for the plant,
// workshop and day of its last load. Each form is one member of the family:
// its column table, its detail rules and what its summary band sets.
#include "platform/report/report.h"
#include "platform/ui/forms.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <span>
#include <vector>

class DataPipeline;
class Report;
class ReportBand;
class ReportLabel;
class ReportLine;
class ReportComponent;
class ReportPipeline;
class Tfrmwkf;
struct SqlText;

namespace lbday {

enum Look : unsigned {
    Shade = 1,       // light-green box behind the value
    Yellow = 2,      // pale-yellow box
    Blue = 4,
    Maroon = 8,
    Red = 16,
    Once = 32,       // printed once per line
    BlankZero = 64,  // nothing printed when zero
};

// One column, left to right. `detail` is a field of the rows (upper case) or
// the name of a label a detail rule fills (lower case); `pre` a narrow piece
// before it: a field, a rule's label, or a fixed text after '@'. The *TTL row
// holds a label the summary fills, "name=text" a fixed one, or
// "sum:FIELD:format" (a report sum).
struct Column {
    const char* group[3];
    const char* head[4];
    double width;
    const char* detail;
    const char* format;
    unsigned look;
    const char* pre;
    const char* ttl;
    const char* ave;
    unsigned ttlLook;     // colour of the *TTL value
    unsigned aveLook;     // colour of the W/Ave value
};

// The current row of the dashboard, a null value read as 0 where numbers are meant.
struct Row {
    ReportPipeline* p;
    QVariant v(const char* field) const;
    double n(const char* field) const;
    bool isNull(const char* field) const { return v(field).isNull(); }
};

// A detail rule: what one component shows for the current row.
struct DetailRule {
    const char* component;
    void (*apply)(ReportComponent& c, const Row& r);
};

// The totals of the summary band (Steps 2 and 3).
enum class Total {
    Gsdtrs, Cwfttl, Cwfdiff, Bwf, Bwfs, Bwfn, Bwfa, Bwfttl, Mwflb, Mwfttl, Mwfttlc, Cwfttlc, Cwfdiffc,
    Negative,       // the lines' negative differences
    Gsdm, Gsdmttl,
    MachineDiff,    // total gsdmttl - total gsdm
    Shortage,       // the lines' machine shortages, surpluses never offset
    CwfttlBwfa, CwfdiffBwfa,
};

struct TotalLabel {
    const char* label;
    Total total;
    const char* format;
};

struct AverageLabel {
    const char* label;
    const char* alias;
};

// What a member's summary band sets.
struct Member {
    const char* subtitle;                 // title002's design caption
    const char* sectGroup;                // the section hours' group heading
    bool cstColumn;                       // the CsT hours after the net hours
    std::span<const Column> columns;      // after the line's, the QN's and the section hours' columns
    std::span<const DetailRule> rules;
    bool bwfaDifference;                  // negative difference on cwfdiff + bwfa
    std::span<const TotalLabel> totals;   // Step 5
    const SqlText* averages;              // Step 7
    std::span<const AverageLabel> averageLabels;
    const SqlText* negative;              // Step 11
    bool cstEfficiency;                   // Step 9: avg005
    const char* shortageLabel;            // from the shortage-average query, or null
    const char* shortageFormat;
};

// Detail rules shared by the members.
void boldWhenUnbalanced(ReportComponent& c, const Row& r);   // D1
void effColour(ReportComponent& c, const Row& r);            // D2
void lbChange(ReportComponent& c, const Row& r);             // D5 of the on-standard members
void phase(ReportComponent& c, const Row& r);                // D6
void machineShortage(ReportComponent& c, const Row& r);      // D4 of the new formats
void setText(ReportComponent& c, const QString& text);

// Layout helpers of the subsystem's reports: Arial, a fixed-size label, a
// vertical rule at x and a horizontal one at top.
QFont arial(double pt, bool bold = false);
ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                   double pt, bool bold = false, TextAlign align = TextAlign::Left);
ReportLine* rule(ReportBand* b, double x, double top, double height);
ReportLine* hrule(ReportBand* b, double x, double top, double width);

// The summary band's "TIP" and "TRAP" memos, shared with the factory summaries.
const QStringList& tipLines();
const QStringList& trapLines();

// The report form of one member.
class TfrmwkfLb : public TForm {
    Q_OBJECT
public:
    TfrmwkfLb(QWidget* parent, const lbday::Member& member);

    Report* ppReport1 = nullptr;
    DataPipeline* ppDBPipeline1 = nullptr;
    // The dashboard it prints from: the open one when the form is made.
    void bindTo(Tfrmwkf* dashboard);
    Tfrmwkf* dashboard() const;

    void ppDetailBand1BeforePrint();
    void ppSummaryBand1BeforePrint();

private:
    void build();
    void summary();
    const lbday::Member& member_;
    std::vector<lbday::Column> columns_;  // all of them, left to right
    QPointer<Tfrmwkf> dash_;
};

} // namespace lbday

// The forms the dashboard forgets when it closes: freed.
void releaseLbDayForms();
