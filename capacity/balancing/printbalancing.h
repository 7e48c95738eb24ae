#pragma once
// The rules of the production-balancing print: print modes, the rolling
// period and its ten slots, the resolved group label, the report's texts,
// the row shading and cell colours, the month headings and the summary lines.
#include "capacity/simulation/simulationviews.h"
#include "platform/data/sqltext.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <array>
#include <functional>
#include <utility>

class ClientDataSet;

namespace printbal {

// The print modes are the sheet views (simulation::View): Label6 shows
// simulation::viewLabel, the procedure prints simulation::viewOption.
using Mode = simulation::View;

// A rolling period: from (y1, m1) to (y2, m2).
struct Period {
    int y1 = 0, m1 = 0, y2 = 0, m2 = 0;
    int length() const { return (y2 - y1) * 12 + m2 - m1 + 1; }
    // Year and month of slots 1..10; zeros beyond the period (and for a
    // length of 0 or less).
    std::array<std::pair<int, int>, 10> monthSlots() const;
};
inline constexpr int kMaxMonths = 10;

// The group label a command prints under, from the label in ComboBox1.
QString resolveLabel(const QString& label, const Period& p, Mode m);
// The command's print procedure.
const SqlText& printProcedure(Mode m, const QString& label);
// The rows of a grouping code "0".."7" (null for another code).
const SqlText* rowsText(const QString& code);

// Report texts.
QString modeText(const QString& label6);                 // "Balancing 3" shows as "Balancing 1"
QString originCaption(const QString& label);
QString periodText(const Period& p);                     // "from 2013-9 to 2014-6"
QString titleText(const QString& code, const QString& label6);
QString monthsText(const Period& p);                     // "(4 months)"

// The short form of a month state ("Chn" CHO, "Cfm" CFM, "lck" LCK).
QString sbcode1(const QString& code);
// The hours a calendar description stands for: its leading digits within
// the first two characters, "0" when it has none.
QString hoursText(const QString& des);
int hoursNumber(const QString& hours);

// Detail rows.
QColor rowShade(int seq1);
bool boldName(int seq1);
// The colour of a value cell of element seq1 printed as `printed`.
QColor cellColour(int seq1, double value, const QString& printed);
inline const QString kValueFormat = QStringLiteral("#,0.00;-#,0.00");
// The format of element seq1's figures: counts (lines, days, pieces) whole,
// the others kValueFormat.
QString valueFormat(int seq1);

// Summary lines.
QString bookingFactory(const QString& label);
QColor bookingColour(int ttl, int cfmd);
// "1,234 | 24.68%"; whole <= 0: the part and " | 0.00%".
QString at3Period(double part, double whole);
// The month value; empty when whole <= 0.
QString at3Month(double part, double whole);
// Year and month of a month caption ("2027-11 (wk45-48) ").
std::pair<int, int> captionMonth(const QString& caption);

// The heading's line break: characters 13 and 20.
inline const QString kHeadingBreak = QStringLiteral("\r\x14");

// The inputs of a page heading.
struct HeadingInput {
    Period period;
    QString label6;     // print mode
    QString label;      // resolved group label
    int seq = 0;        // the current row's option
};
// The captions of a page heading.
struct Heading {
    std::array<QString, 10> month, status, hours;
    QString average;    // pdttl001
};

// Reads the heading from the week calendar, the calendar options and the
// month states; `lookups` runs the queries, `wrkhrs` gives a calendar's hours.
class HeadingReader {
public:
    HeadingReader(ClientDataSet& lookups, std::function<QString(const QString&, int)> wrkhrs)
        : q_(lookups), wrkhrs_(std::move(wrkhrs))
    {
    }
    Heading read(const HeadingInput& in);
    // The view of a label: true for the CHINA views; `plant` the single factory.
    static bool chinaView(const QString& label, QString* plant = nullptr);

private:
    enum class Role { Lead, Follow };
    // The hours of plant f per slot ("" where no option).
    std::array<QString, 10> hours(const QString& f);
    void walk(const QString& f, Role r);
    ClientDataSet& q_;
    std::function<QString(const QString&, int)> wrkhrs_;
    HeadingInput in_;
    Heading h_;
};

} // namespace printbal
