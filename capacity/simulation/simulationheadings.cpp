/*
 * Builds the twelve month headings of the sheet as strings. summaries() picks a calendar filter
 * from the view label and then, by the region text, runs a fixed sequence of calendar() and
 * status() steps. Each step reads one plant for the year and replaces or extends the strings in
 * sum_, so the order of the steps is the order of the text on screen. The steps share one dataset
 * in turn, while wrkhrs() looks up descriptions on the second.
 */
#include "capacity/simulation/simulationheadings.h"

#include "capacity/simulation/simulation_sql.h"
#include "capacity/simulation/simulationviews.h"
#include "platform/data/clientdataset.h"

#include <vector>

namespace simulation {

namespace {
QString L1(const char* s) { return QString::fromLatin1(s); }

// How many plants a state abbreviation stands for.
int stateCount(const QString& view, int year)
{
    // The same text stands for a different count by year: "CHINA (SL+GG/RX)" gives 1 up to 2011, 2
    // for 2012 to 2014 and 3 from 2015. A text not listed here counts as one.
    if (view == QLatin1String("CHINA (SL+FJ+GG/RX)"))
        return year >= 2012 ? 3 : 2;
    if (view == QLatin1String("CHINA (SL+GG+RX)"))
        return year == 2015 || year == 2016 ? 4 : 3;
    if (view == QLatin1String("CHINA (SL+GG/RX)"))
        return year >= 2015 ? 3 : year >= 2012 ? 2 : 1;
    if (view == QLatin1String("GUANGXI (GG+RX)") || view == QLatin1String("GUANGDONG (SL+CS)"))
        return year >= 2015 ? 2 : 1;
    return 1;
}
} // namespace

QString shownTitle(const QString& title)
{
    // replace() changes the string in place, so it works on a copy. The two break characters
    // together become one newline.
    QString t = title;
    return t.replace(kHeadingBreak, QStringLiteral("\n"));
}

QString sbcode(const QString& state, const QString& view, int year)
{
    // The word is repeated once per plant: "Chn" for "CHINA (SL+GG/RX)" in 2013 gives "CHO+CHO".
    // "lck" is written once whatever the view, and a state not listed, or in other letter case,
    // gives an empty string.
    QString word;
    int n = stateCount(view, year);
    if (state == QLatin1String("Chn"))
        word = L1("CHO");
    else if (state == QLatin1String("Cfm"))
        word = L1("CFM");
    else if (state == QLatin1String("lck"))
        word = L1("LCK"), n = 1;
    else
        return QString();
    QStringList parts;
    for (int i = 0; i < n; ++i)
        parts << word;
    return parts.join(QLatin1Char('+'));
}

QString HeadingBuilder::wrkhrs(const QString& tplant, int optc)
{
    // A description "10.5" gives "10". A missing row and a null description both give "0", so the
    // heading still shows a number for the option.
    d_.OpenWith(simulation_sql::sql("calendarDes"), {tplant, optc});
    const QString des = d_.IsEmpty() || d_.FieldByName(L1("des"))->IsNull() ? L1("0")
                                                                              : d_.FieldByName(L1("des"))->AsString().left(2);
    d_.Close();
    return des;
}

void HeadingBuilder::calendar(const QString& plant, bool plain, Cal op)
{
    // A plain step ignores the balancing filter; otherwise filter_, set by summaries(), picks the
    // query, and an empty filter falls to optcAll.
    if (plain)
        q_.OpenWith(simulation_sql::sql("optcPlain"), {plant, in_.year});
    else if (filter_ == QLatin1String("bal1"))
        q_.OpenWith(simulation_sql::sql("optcBal1"), {plant, in_.year});
    else if (filter_ == QLatin1String("bal2"))
        q_.OpenWith(simulation_sql::sql("optcBal2"), {plant, in_.year});
    else if (filter_ == QLatin1String("bal3"))
        q_.OpenWith(simulation_sql::sql("optcBal3"), {plant, in_.year});
    else
        q_.OpenWith(simulation_sql::sql("optcAll"), {plant, in_.year});
    // Rows are walked first, the descriptions read after (one dataset each).
    std::vector<std::pair<int, std::pair<QString, int>>> rows;
    for (; !q_.Eof(); q_.Next()) {
        const int m = q_.FieldByName(L1("m1"))->AsInteger();
        // The month becomes an index into the twelve strings, so a row outside 1 to 12 must be
        // dropped here.
        if (m >= 1 && m <= 12)
            rows.push_back({m, {q_.FieldByName(L1("tplant"))->AsString().trimmed(), q_.FieldByName(L1("opt_c"))->AsInteger()}});
    }
    q_.Close();
    for (const auto& [m, key] : rows) {
        const QString h = wrkhrs(key.first, key.second);
        QString& s = sum_[size_t(m - 1)];
        // Start replaces what the month holds and so has to come before the steps that extend it:
        // Start with "10" and then Add with "08" gives " T 10+08". A plant with two rows for one
        // month is added twice by Add, while with Start the last row stays.
        switch (op) {
        case Cal::Start: s = L1(" T ") + h; break;
        case Cal::Add: s += L1("+") + h; break;
        case Cal::NewLine: s += kHeadingBreak + L1(" T ") + h; break;
        }
    }
}

// A plant without a status row for the year adds nothing (steps marked "if
// present" and the others alike).
void HeadingBuilder::status(const QString& plant, St op)
{
    q_.OpenWith(simulation_sql::sql("status"), {plant, in_.year});
    if (q_.IsEmpty() || q_.FieldByName(L1("tplant"))->IsNull()) {
        q_.Close();
        return;
    }
    for (int k = 1; k <= 12; ++k) {
        QString& s = sum_[size_t(k - 1)];
        // Up to 2012 January gets "+NA" whatever sb1 holds, but just for a plant that has a status
        // row, since the check above has already returned for the others.
        if (op == St::PlusNa && k == 1 && in_.year <= 2012) {
            s += L1("+NA");
            continue;
        }
        Field* f = q_.FieldByName(QStringLiteral("sb%1").arg(k));
        if (f->IsNull())
            continue;   // a month without a code adds nothing
        // A code with a dash is read by position: "Chn-ABC" splits into the state "Chn" and the
        // tag "ABC", skipping the fourth character. A code without a dash has no tag and is shown
        // as "SET", shown raw or left out, depending on the step.
        const QString c = f->AsString();
        const bool dash = c.contains(QLatin1Char('-'));
        const QString st = dash ? sbcode(c.left(3), in_.text, in_.year) : QString();
        const QString t = dash ? c.mid(4, 3) : QString();
        const QString& nl = kHeadingBreak;
        // Lead is the one step that replaces the string, so it has to run first; the others
        // append. For "Chn-ABC" and a single plant, Single adds a new line with "CHO ABC", while
        // Full puts "CHO" and "ABC" on lines of their own.
        switch (op) {
        case St::Full: s += dash ? nl + st + nl + t : nl + L1("SET"); break;
        case St::Plus:
        case St::PlusNa: s += L1("+") + (dash ? t : L1("SET")); break;
        case St::Lead: s = dash ? st + nl + t : c; break;
        case St::PlusRaw: s += L1("+") + (dash ? t : c); break;
        case St::PlusTag: if (dash) s += L1("+") + t; break;
        case St::LineTag: if (dash) s += nl + t; break;
        case St::Single: s += dash ? nl + st + L1(" ") + t : nl + c; break;
        }
    }
    q_.Close();
}

std::array<QString, 12> HeadingBuilder::summaries(const HeadingInput& in)
{
    // The input and the strings are reset on each call, so one builder can serve several runs
    // without carrying text over.
    in_ = in;
    sum_ = {};
    // "Current Status" reads the calendar with the Balancing 1 filter. A label that is none of the
    // balancing views leaves the filter empty.
    const QString view = in.label == QLatin1String("Current Status") ? L1("Balancing 1") : in.label;
    filter_ = view == QLatin1String("Balancing 1") ? L1("bal1")
              : view == QLatin1String("Balancing 2") ? L1("bal2")
              : view == QLatin1String("Balancing 3") ? L1("bal3")
                                                     : QString();
    const QString& t = in.text;
    static const QStringList china = {L1("CHINA"), L1("CHINA (SL+FJ)"), L1("CHINA (SL+GG+RX)"), L1("CHINA (SL+GG/RX)"),
                                      L1("GUANGXI (GG+RX)"), L1("GUANGDONG (SL+CS)")};
    if (china.contains(t)) {
        // With a nonzero first option the two part regions show their own plants alone: GUANGXI
        // skips SL and CS, GUANGDONG skips GG and RX. With 0 they are built like the whole of
        // CHINA.
        const bool gx = t == QLatin1String("GUANGXI (GG+RX)") && in.firstSeq != 0;
        const bool gd = t == QLatin1String("GUANGDONG (SL+CS)") && in.firstSeq != 0;
        if (!gx) {
            calendar(L1("SL"), false, Cal::Start);
            calendar(L1("CS"), false, Cal::Add);
        }
        if (!gd) {
            // When SL and CS are skipped, GG is the first plant and has to start the line instead
            // of adding to it.
            calendar(L1("GG"), false, gx ? Cal::Start : Cal::Add);
            calendar(L1("RX"), false, Cal::Add);
        }
        if (!gx) {
            status(L1("SL"), St::Full);
            status(L1("CS"), St::Plus);
        }
        if (!gd) {
            status(L1("GG"), gx ? St::Full : St::PlusNa);
            status(L1("RX"), St::PlusNa);
        }
    } else if (t == QLatin1String("THAI") || t == QLatin1String("THAI (KBT+KBC)")) {
        // The status comes first here because Lead overwrites the month; the calendar options then
        // follow on a new line.
        status(L1("KB"), St::Lead);
        status(L1("KBC"), St::PlusRaw);
        calendar(L1("KB"), true, Cal::NewLine);
        calendar(L1("KBC"), true, Cal::Add);
    } else if (t == QLatin1String("GROUP") || t == QLatin1String("GROUP(SL+FJ+KBT+KBC)")) {
        calendar(L1("SL"), true, Cal::Start);
        for (const char* p : {"CS", "GG", "RX", "KB"})
            calendar(L1(p), true, Cal::Add);
        status(L1("SL"), St::Full);
        status(L1("FJ"), St::PlusTag);
        status(L1("GG"), St::LineTag);
        status(L1("RX"), St::LineTag);
        status(L1("KB"), St::PlusTag);
    } else {
        // A single plant is read by its code, so "THAI (KB)" reads the rows of KB.
        const QString f = factoryCode(t);
        calendar(f, false, Cal::Start);
        status(f, St::Single);
    }
    return sum_;
}

} // namespace simulation
