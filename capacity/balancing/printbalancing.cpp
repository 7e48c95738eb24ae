/*
 * Decides the wording, colours, number formats and SQL texts of a balancing print, and reads the
 * headings over its month columns. The free functions work from their arguments alone.
 * HeadingReader::read drives the rest: it stores the input and an empty heading, then hours and
 * walk query each plant and fill arrays of ten slots, where one index means the same month
 * throughout. Those two use the state read has set, and the shared query is closed after each pass
 * before the next one opens it.
 */
#include "capacity/balancing/printbalancing.h"

#include "capacity/balancing/printbalancing_sql.h"
#include "capacity/simulation/simulationviews.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"

#include <QCoreApplication>
#include <QSet>
#include <cmath>

namespace printbal {
namespace {
QString pbText(const char* s) { return QString::fromLatin1(s); }
}

// Spreads the period over ten (year, month) slots. A length of 4 starting at 2015-11 gives
// (2015,11), (2015,12), (2016,1), (2016,2), then (0,0) for the rest; readers take month 0 as an
// unused slot. Taking off 12 once means the period may cross only one year end.
std::array<std::pair<int, int>, 10> Period::monthSlots() const
{
    std::array<std::pair<int, int>, 10> s{};
    const int n = length();
    for (int i = 1; i <= n && i <= kMaxMonths; ++i) {
        const int m = m1 + i - 1;
        s[size_t(i - 1)] = m <= 12 ? std::pair{y1, m} : std::pair{y2, m - 12};
    }
    return s;
}

QString resolveLabel(const QString& label, const Period& p, Mode m)
{
    QString t = label;
    // Replaces the label only on a whole match, and each call sees the result of the one before,
    // so the order of the calls matters.
    auto swap = [&t](const char* from, const char* to) {
        if (t == QLatin1String(from))
            t = pbText(to);
    };
    // The start year picks the branch; the end year counts only in the Current Status case. A
    // label that no swap matches comes back unchanged.
    if (p.y1 < 2014) {
        swap("CHINA (SL+GG/RX)", "CHINA (SL+FJ+GG/RX)");
    } else if (p.y1 == 2014) {
        swap(m == Mode::Budget ? "CHINA (SL+CS+GG+RX)" : "CHINA (SL+GG+RX)", "CHINA (SL+RX)");
        swap("GUANGXI (GG+RX)", "GG");
        swap("GUANGDONG (SL+CS)", "SL");
    } else if (m == Mode::CurrentStatus) {
        if (p.y2 <= 2016)
            swap("CHINA (SL+GG/RX)", "CHINA (SL+GG+RX)");
        else
            swap("CHINA (SL+GG+RX)", "CHINA (SL+RX)");
        // Reached by a slash label only when the period ends after 2016; up to 2016 the swap above
        // has already turned it into "CHINA (SL+GG+RX)".
        swap("CHINA (SL+GG/RX)", "CHINA (SL+RX)");
    } else if (m == Mode::Balancing2) {
        swap("CHINA (SL+GG/RX)", "CHINA (SL+GG+RX)");
    } else {
        swap("CHINA (SL+GG/RX)", "CHINA (SL+RX)");
    }
    return t;
}

const SqlText& printProcedure(Mode m, const QString& label)
{
    // Only a budget print has separate procedures by region. The label must match in full: one
    // that resolveLabel has shortened to "GG" or "SL" ends at print8.
    if (m != Mode::Budget)
        return printbalancing_sql::sql("print");
    if (label == QLatin1String("GUANGXI (GG+RX)"))
        return printbalancing_sql::sql("printGX8");
    if (label == QLatin1String("GUANGDONG (SL+CS)"))
        return printbalancing_sql::sql("printGD8");
    return printbalancing_sql::sql("print8");
}

const SqlText* rowsText(const QString& code)
{
    static const SqlText* const texts[] = {
        &printbalancing_sql::sql("rows0"), &printbalancing_sql::sql("rows1"), &printbalancing_sql::sql("rows2"),
        &printbalancing_sql::sql("rows3"), &printbalancing_sql::sql("rows4"), &printbalancing_sql::sql("rows5"),
        &printbalancing_sql::sql("rows6"), &printbalancing_sql::sql("rows7")};
    // The size is tested first, so an empty code never reaches code[0]. "7" gives rows7, while
    // "8", "10" and an empty code give null, which the caller must check for.
    if (code.size() != 1 || code[0] < QLatin1Char('0') || code[0] > QLatin1Char('7'))
        return nullptr;
    return texts[code[0].unicode() - '0'];
}

QString modeText(const QString& label6)
{
    // The printed name matches the heading, where read also marks Balancing 3 as B1.
    return label6 == QLatin1String("Balancing 3") ? pbText("Balancing 1") : label6;
}

QString originCaption(const QString& label)
{
    static const QSet<QString> country = {pbText("CHINA (SL+GG+RX)"), pbText("CHINA (SL+RX)"), pbText("THAI (KB)"),
                                          pbText("OFF-SHORE (CG)"), pbText("CHINA (SL+GG/RX)")};
    if (country.contains(label))
        return pbText("Country origin: ");
    if (label == QLatin1String("GUANGXI (GG+RX)"))
        return pbText("Guangxi origin: ");
    if (label == QLatin1String("GUANGDONG (SL+CS)"))
        return pbText("Guangdong origin: ");
    return pbText("Factory origin: ");
}

QString periodText(const Period& p)
{
    // Months are not padded: "from 2015-11 to 2016-2".
    return pbText("from %1-%2 to %3-%4").arg(p.y1).arg(p.m1).arg(p.y2).arg(p.m2);
}

QString titleText(const QString& code, const QString& label6)
{
    return (code == QLatin1String("7") ? pbText("(Key figure)     -  ") : pbText("(Full figure)     -  ")) + modeText(label6)
           + pbText("  ");
}

QString monthsText(const Period& p) { return pbText("(%1 months)").arg(p.length()); }

QString sbcode1(const QString& code)
{
    // The match is case-sensitive; an unknown code gives an empty text, so walk then prints the
    // tag without a state before it.
    if (code == QLatin1String("Chn"))
        return pbText("CHO");
    if (code == QLatin1String("Cfm"))
        return pbText("CFM");
    if (code == QLatin1String("lck"))
        return pbText("LCK");
    return QString();
}

QString hoursText(const QString& des)
{
    QString digits;
    // Takes at most two leading digits and stops at the first other character: "10.5" gives "10",
    // "8H" gives "8", and a text that starts with no digit gives "0".
    for (QChar c : des.left(2)) {
        if (!c.isDigit())
            break;
        digits += c;
    }
    return digits.isEmpty() ? pbText("0") : digits;
}

int hoursNumber(const QString& hours)
{
    // Goes through hoursText, so the number is never negative and has at most two digits.
    bool ok = false;
    const int v = hoursText(hours).toInt(&ok);
    return ok ? v : 0;
}

QColor rowShade(int seq1)
{
    switch (seq1) {
    case 4: case 7: case 9: case 17: case 26: case 27: case 28: case 29: case 30: case 31: case 60: case 61:
    case 65: case 101: case 102: case 103: case 104: case 105: case 106:
        return QColor(251, 252, 205);
    case 84: case 181: case 228: case 229:
        return QColor(242, 219, 239);
    case 85: case 163: case 179: case 180:
        return QColor(255, 236, 248);
    case 91:
        return QColor(189, 225, 194);
    case 32: case 33: case 70: case 71: case 107: case 108:
        return QColor(241, 252, 245);
    default:
        return QColor(255, 255, 255);
    }
}

bool boldName(int seq1)
{
    switch (seq1) {
    case 18: case 35: case 84: case 100: case 170: case 181: case 228: case 229:
        return true;
    default:
        return false;
    }
}

QString valueFormat(int seq1)
{
    // The listed elements print as whole numbers with thousands separators, 1234.6 as "1,235"; the
    // second half of the format puts the minus before negative ones.
    switch (seq1) {
    case 1:                                       // No. of AL lines
    case 8:                                       // Working days
    case 17: case 77: case 79: case 83:           // capacity (pcs)
    case 160: case 161: case 162: case 163:       // sub-contract (pcs)
    case 21: case 28: case 75:                    // sales projection, level-off, balance (pcs)
    case 32: case 71: case 85:                    // T3, aT3 and CWO quantities
        return QStringLiteral("#,0;-#,0");
    default:
        return kValueFormat;
    }
}

QColor cellColour(int seq1, double value, const QString& printed)
{
    const QColor red(255, 0, 0), green(0, 128, 0);
    QColor c(Qt::black);
    // The printed text decides the colour, not the sign of the value: a minus in it gives green,
    // none gives red. An exact zero stays black.
    if (seq1 == 150 && value != 0)
        c = printed.contains(QLatin1Char('-')) ? green : red;
    // Both limits are inside the accepted range: 0 and 5 stay black, -0.1 and 5.1 turn red.
    if ((seq1 == 35 || seq1 == 181) && (value < 0 || value > 5))
        c = red;
    if (seq1 == 91 && value < 0)
        c = red;
    return c;
}

// A region label asks SL; a single plant its own plant ("BD" is CL).
QString bookingFactory(const QString& label)
{
    const QString key = simulation::regionKey(label);
    if (key.contains(QLatin1Char('+')))
        return pbText("SL");
    if (key == QLatin1String("BD"))
        return pbText("CL");
    if (key == QLatin1String("KBT"))
        return pbText("KB");
    return key;
}

QColor bookingColour(int ttl, int cfmd)
{
    // Without a positive cfmd there is nothing to compare with, so the figure stays black whatever
    // ttl is. Otherwise 120 against 100 is red, and 100 against 100 is green.
    if (cfmd <= 0)
        return QColor(Qt::black);
    return ttl > cfmd ? QColor(255, 0, 0) : QColor(0, 128, 0);
}

QString at3Period(double part, double whole)
{
    const QString p = FormatFloat(pbText("#,0"), part);
    // 250 of 1000 gives "250 | 25.00%". The test also keeps a zero whole out of the division; the
    // part is then still printed, with 0.00%.
    if (whole > 0)
        return p + pbText(" | ") + FormatFloat(pbText("#,0.00"), 100 * part / whole) + pbText("%");
    return p + pbText(" | 0.00%");
}

QString at3Month(double part, double whole)
{
    // Unlike the period figure, a month without a positive whole stays blank.
    return whole > 0 ? at3Period(part, whole) : QString();
}

std::pair<int, int> captionMonth(const QString& caption)
{
    // Relies on the caption layout that read builds. From "2015-3 (wk9-13) " it takes "2015" and
    // "3 ", hence the trim; a two-digit month fills both characters. An empty caption gives (0,
    // 0).
    return {caption.left(4).toInt(), caption.mid(5, 2).trimmed().toInt()};
}

bool HeadingReader::chinaView(const QString& label, QString* plant)
{
    static const QSet<QString> china = {pbText("CHINA"), pbText("CHINA (SL+FJ)"), pbText("CHINA (SL+GG+RX)"), pbText("CHINA (SL+RX)"),
                                        pbText("GUANGXI (GG+RX)"), pbText("GUANGDONG (SL+CS)")};
    if (china.contains(label))
        return true;
    // plant is set only when the answer is false, and may be null if the caller wants just the
    // answer. A label other than the two named ones is passed on as the plant code itself.
    if (plant)
        *plant = label == QLatin1String("THAI (KB)") ? pbText("KB")
                 : label == QLatin1String("OFF-SHORE (CG)") ? pbText("CG")
                                                            : label;
    return false;
}

std::array<QString, 10> HeadingReader::hours(const QString& f)
{
    // Current Status has no option text of its own and reads the hours of Balancing 1.
    const QString v = in_.label6 == QLatin1String("Current Status") ? pbText("Balancing 1") : in_.label6;
    const SqlText& text = v == QLatin1String("Balancing 1")   ? printbalancing_sql::sql("optionsB1")
                          : v == QLatin1String("Balancing 2") ? printbalancing_sql::sql("optionsB2")
                          : v == QLatin1String("Balancing 3") ? printbalancing_sql::sql("optionsB3")
                                                              : printbalancing_sql::sql("options");
    // Selects by year only, so months outside the period may come back too; the slot lookup below
    // passes over them.
    q_.OpenWith(text, {f, in_.period.y1, in_.period.y2});
    QMap<int, int> first;   // yr * 100 + month -> its first option
    for (q_.First(); !q_.Eof(); q_.Next()) {
        const int key = q_.FieldByName(pbText("yr"))->AsInteger() * 100 + q_.FieldByName(pbText("m1"))->AsInteger();
        // Later rows of the same month are ignored, so the row order of the query decides which
        // option counts.
        if (!first.contains(key))
            first.insert(key, q_.FieldByName(pbText("opt_c"))->AsInteger());
    }
    q_.Close();
    std::array<QString, 10> out;
    const auto ms = in_.period.monthSlots();
    for (size_t k = 0; k < 10; ++k) {
        // November 2015 becomes 201511, the same key as in the loop above. An unused slot or a
        // month without an option keeps an empty text.
        const int key = ms[k].first * 100 + ms[k].second;
        if (ms[k].second > 0 && first.contains(key))
            out[k] = wrkhrs_(f, first.value(key));
    }
    return out;
}

void HeadingReader::walk(const QString& f, Role r)
{
    const auto ms = in_.period.monthSlots();
    q_.OpenWith(printbalancing_sql::sql("status"), {f, in_.period.y1, in_.period.y2});
    for (q_.First(); !q_.Eof(); q_.Next()) {
        const int yr = q_.FieldByName(pbText("yr"))->AsInteger();
        // A status row covers a year, with its months in sb1 to sb12, so each row fills just the
        // slots of its own year.
        for (size_t k = 0; k < 10; ++k) {
            if (ms[k].first != yr || ms[k].second < 1)
                continue;
            const QString c = q_.FieldByName(pbText("sb%1").arg(ms[k].second))->AsString();
            const bool tagged = c.contains(QLatin1Char('-'));
            // Three characters of state, a dash, then the tag: "Chn-B2" has the tag "B2". The lead
            // plant shows it under "CHO", a following plant adds "+B2"; without a dash they give
            // "SET B1" and "+B1".
            const QString tag = c.mid(4, 3);
            // Lead overwrites the slot and Follow appends to it, so the lead plant has to be
            // walked first.
            if (r == Role::Lead)
                h_.status[k] = tagged ? sbcode1(c.left(3)) + kHeadingBreak + tag : pbText("SET B1");
            else
                h_.status[k] += pbText("+") + (tagged ? tag : pbText("B1"));
        }
    }
    q_.Close();
}

Heading HeadingReader::read(const HeadingInput& in)
{
    // Must come before any call of hours or walk, which take the period and label6 from in_ and
    // write to h_. Clearing h_ keeps an earlier heading from being appended to.
    in_ = in;
    h_ = Heading();
    const int n = in.period.length();
    const auto ms = in.period.monthSlots();
    // Month and weeks.
    const int from = in.period.y1 * 100 + in.period.m1, to = in.period.y2 * 100 + in.period.m2;
    q_.OpenWith(printbalancing_sql::sql("weeks"), {from, to});
    QMap<int, QString> weeks;
    for (q_.First(); !q_.Eof(); q_.Next()) {
        const int y = q_.FieldByName(pbText("yr"))->AsInteger(), m = q_.FieldByName(pbText("m1"))->AsInteger();
        // captionMonth cuts year and month out of this text by position, so the two must change
        // together.
        weeks.insert(y * 100 + m, pbText("%1-%2 (wk%3-%4) ").arg(y).arg(m).arg(q_.FieldByName(pbText("x1"))->AsInteger())
                                      .arg(q_.FieldByName(pbText("x2"))->AsInteger()));
    }
    q_.Close();
    for (size_t k = 0; k < 10; ++k)
        if (ms[k].second > 0)
            h_.month[k] = weeks.value(ms[k].first * 100 + ms[k].second);
    // Hours and states.
    std::array<int, 10> l1{}, l2{}, l3{};
    QString plant;
    const bool china = chinaView(in.label, &plant);
    // A non-zero seq narrows a region: x leaves out SL and CS for Guangxi, d leaves out RX for
    // Guangdong. With seq 0, or under another China label, both stay 0 and all three plants are
    // read.
    const int x = china && in.label == QLatin1String("GUANGXI (GG+RX)") ? in.seq : 0;
    const int d = china && in.label == QLatin1String("GUANGDONG (SL+CS)") ? in.seq : 0;
    const bool b2 = in.label6 == QLatin1String("Balancing 2"), b3 = in.label6 == QLatin1String("Balancing 3");
    auto setAll = [&](const QString& s, bool append) {
        for (size_t k = 0; k < 10; ++k)
            if (ms[k].second > 0)
                h_.status[k] = append ? h_.status[k] + s : s;
    };
    if (china) {
        if (x == 0) {
            // The parts join in a fixed order, SL, CS, RX: hours of 10, 8 and 11 read "T 10+8+11".
            // l1, l2 and l3 keep the same hours as numbers for the averages.
            const auto sl = hours(pbText("SL")), cs = hours(pbText("CS"));
            for (size_t k = 0; k < 10; ++k) {
                if (!sl[k].isEmpty()) {
                    h_.hours[k] = pbText("T ") + sl[k];
                    l1[k] = hoursNumber(sl[k]);
                }
                if (!cs[k].isEmpty()) {
                    h_.hours[k] += pbText("+") + cs[k];
                    l2[k] = hoursNumber(cs[k]);
                }
            }
        }
        if (d == 0) {
            const auto rx = hours(pbText("RX"));
            for (size_t k = 0; k < 10; ++k) {
                if (!rx[k].isEmpty()) {
                    h_.hours[k] += pbText("+") + rx[k];
                    l3[k] = hoursNumber(rx[k]);
                }
            }
        }
        if (x == 0) {
            if (b2)
                setAll(pbText("B2"), false);
            else if (b3)
                setAll(pbText("B1"), false);
            else {
                walk(pbText("SL"), Role::Lead);
                walk(pbText("CS"), Role::Follow);
            }
        }
        if (d == 0) {
            // Appends when SL and CS have already filled the slot, giving "B2+B2"; with those left
            // out it starts the text anew.
            if (b2)
                setAll(x == 0 ? pbText("+B2") : pbText("B2"), x == 0);
            else if (b3)
                setAll(x == 0 ? pbText("+B1") : pbText("B1"), x == 0);
            else
                walk(pbText("RX"), Role::Follow);
        }
    } else {
        const auto p = hours(plant);
        for (size_t k = 0; k < 10; ++k) {
            if (!p[k].isEmpty()) {
                h_.hours[k] = pbText("T ") + p[k];
                l1[k] = hoursNumber(p[k]);
            }
        }
        if (b2)
            setAll(pbText("B2"), false);
        else if (b3)
            setAll(pbText("B1"), false);
        else
            walk(plant, Role::Lead);
    }
    // Average hours over the period's months.
    double s1 = 0, s2 = 0, s3 = 0;
    // Unused slots and months without hours add 0.
    for (size_t k = 0; k < 10; ++k) {
        s1 += l1[k];
        s2 += l2[k];
        s3 += l3[k];
    }
    // Divides by the length of the period, not by the months that have hours: 10, 10 and none over
    // three months give 20 / 3, printed as "7". A length of 0 gives "0" instead of a division by
    // zero.
    auto avg = [n](double s) { return FormatFloat(pbText("#0"), n > 0 ? s / n : 0); };
    if (x == 0) {
        h_.average = pbText("T ") + avg(s1);
        // A plant with no hours in the whole period is left out rather than shown as "+0".
        if (s2 > 0)
            h_.average += pbText("+") + avg(s2);
    }
    if (s3 > 0)
        h_.average += pbText("+") + avg(s3);
    return h_;
}

} // namespace printbal
