// The simulation sheet's balancing prints: the current option by element
// groups or as key figure, the last version, the aT3 supplement sheet; the
// month header, the band rules and the summary lines they share with the
// data-change and CP-against-actual prints.
#include "capacity/simprint/balancingreport.h"
#include "capacity/simprint/simprint_sql.h"
#include "capacity/simprint/simprintcompare.h"
#include "capacity/simulation/Tfrmnewcap_ftysimulation.h"

#include "capacity/custsum/custsum_sql.h"
#include "capacity/simulation/simulation_sql.h"
#include "capacity/simulation/simulationheadings.h"
#include "capacity/balancing/printbalancing.h"
#include "capacity/simulation/simulationviews.h"
#include "capacity/style/style_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

#include <QDate>
#include <QLabel>
#include <array>
#include <vector>

namespace {
QString Lsp(const char* s) { return QString::fromLatin1(s); }
QString spTwo(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The detail band compares the title label's whole caption with these two texts, inner and
// trailing spaces included, to pick the hiding rule of the comparison prints. A print that sets a
// caption differing by one space would get the ordinary rule.
const QString kSpDataChangeTitle = QStringLiteral("-  Data change vs last version  ");
const QString kSpActualTitle = QStringLiteral("-  CP vs Current Talvex  ");

bool spInList(int e, std::initializer_list<int> list)
{
    for (int x : list)
        if (x == e)
            return true;
    return false;
}

// The sheet's factory text, a month spin edit, the view name.
QString spText(const QWidget& f) { return f.findChild<UpperComboBox*>(QStringLiteral("ComboBox1"))->Text(); }
// The name must be the object name of a SpinEdit on the sheet, since the found child is used
// directly.
int spSpin(const QWidget& f, const char* name) { return f.findChild<SpinEdit*>(QLatin1String(name))->Value(); }
QString spLabel11(const QWidget& f) { return f.findChild<QLabel*>(QStringLiteral("Label11"))->text(); }

// Row shade by element: yellow, lilac, green, mint; white otherwise.
QColor spRowShade(int e)
{
    // Lists and ranges together form the yellow set: 27 falls in 26 to 31 and 103 in 100 to 106,
    // while 32 is past the first range and is shaded mint further down.
    if (spInList(e, {4, 7, 9, 17, 18, 19, 24, 60, 61, 65}) || (e >= 26 && e <= 31) || (e >= 100 && e <= 106))
        return QColor(0xFB, 0xFC, 0xCD);
    if (spInList(e, {34, 35, 75}))
        return QColor(0xF2, 0xDB, 0xEF);
    if (spInList(e, {84, 85}))
        return QColor(0xDC, 0xF1, 0xE2);
    if (spInList(e, {32, 33, 70, 71, 107, 108}))
        return QColor(0xF1, 0xFC, 0xF5);
    return Qt::white;
}

// The level an element's figures belong to (0: none).
int spElementLevel(int e)
{
    // The number returned is compared with matchto() of the option's level row. For element 76 a
    // cell is marked when its column's level value maps to 64, and for 78 when it maps to 67.
    if (e == 76 || e == 77)
        return 64;
    if (e == 78 || e == 79)
        return 67;
    if (e == 82 || e == 83)
        return 70;
    return 0;
}

// Texts the current print reads from the region table, with their origin caption.
struct SpCurrentKind {
    // Decides more than the caption: it selects the region or the plant statement, how the key is
    // formed, and which table the summary band reads.
    bool region;
    QString origin;
};
// Labels are matched whole and case-sensitively; a text not listed here counts as a plant with the
// factory caption. The caption and the table are independent: "THAI (KB)" carries the country
// caption and is still read as a plant.
SpCurrentKind spCurrentKind(const QString& t)
{
    if (t == QLatin1String("CHINA") || t == QLatin1String("GROUP") || t == QLatin1String("THAI")
        || t == QLatin1String("CHINA (SL+FJ)") || t == QLatin1String("THAI (KBT+KBC)"))
        return {true, Lsp("Factory origin: ")};
    if (t == QLatin1String("CHINA (SL+GG+RX)") || t == QLatin1String("CHINA (SL+GG/RX)"))
        return {true, Lsp("Country origin: ")};
    if (t == QLatin1String("GUANGXI (GG+RX)"))
        return {true, Lsp("Guangxi origin: ")};
    if (t == QLatin1String("GUANGDONG (SL+CS)"))
        return {true, Lsp("Guangdong origin: ")};
    if (t == QLatin1String("THAI (KB)") || t == QLatin1String("OFF-SHORE (CG)"))
        return {false, Lsp("Country origin: ")};
    return {false, Lsp("Factory origin: ")};
}

// The month heading texts of one header run.
struct SpHeaderRun {
    // Index 0 is January in all these arrays. w holds the week ranges, s the status texts and h
    // the calendar texts, the last two growing plant by plant as the status and calendar readers
    // are called.
    std::array<QString, 12> w, s, h;
    // Hours per month in three slots, kept apart from the texts so that averages can be taken.
    // They start at zero because a month without a calendar row is never written and must add
    // nothing to a sum.
    std::array<int, 12> h1{}, h2{}, h3{};
};
} // namespace

int Tfrmnewcap_ftysimulation::matchto(double value) { return simprint::matchto(value); }
QString Tfrmnewcap_ftysimulation::matchto1(double value) { return simprint::matchto1(value); }
QString Tfrmnewcap_ftysimulation::sbcode1(const QString& status) { return simprint::sbcode1(status); }

// Builds both reports on first use and returns at once afterwards, so each print method and the
// header can call it freely. The handlers are attached here once and read printRegion_, printKey_
// and the open queries when they run, so a print method must set those before Print().
void Tfrmnewcap_ftysimulation::ensurePrints()
{
    if (ppReport1)
        return;
    qry_at3 = FormKit::dataSet(this, "qry_at3");
    auto* rows = new DataPipeline(this, Lsp("ppBDEPipeline1"));
    rows->setDataSet(qry_rpt1);
    ppReport1 = simprint::buildBalancingReport(this, rows);
    ppReport1->Detail()->BeforePrint = [this] { ppDetailBand1BeforePrint(); };
    ppReport1->Component<ReportBand>(Lsp("ppGroupHeaderBand1"))->BeforePrint = [this] { ppGroupHeaderBand1BeforePrint(); };
    ppReport1->Component<ReportBand>(Lsp("ppGroupHeaderBand2"))->BeforePrint = [this] { ppGroupHeaderBand2BeforePrint(); };
    ppReport1->Component<ReportBand>(Lsp("ppGroupHeaderBand3"))->BeforePrint = [this] { ppGroupHeaderBand3BeforePrint(); };
    ppReport1->Summary()->BeforePrint = [this] { ppSummaryBand1BeforePrint(); };
    // The level rows are cached per plant and option for one print. Emptying the cache at the
    // start keeps a later print from marking cells by figures that have been recomputed since.
    ppReport1->BeforePrint = [this] { printLevels_.clear(); };
    auto* at3 = new DataPipeline(this, Lsp("ppBDEPipeline2"));
    at3->setDataSet(qry_at3);
    ppReport2 = simprint::buildSupplementReport(this, at3);
    ppReport2->Summary()->BeforePrint = [this] { ppSummaryBand2BeforePrint(); };
}

// The header labels of a print, then the month header, the title and the period.
void Tfrmnewcap_ftysimulation::printHeader(const QString& origin, const QString& title)
{
    // Needed before any component is looked up, since the report may not have been built yet.
    ensurePrints();
    const int first = spSpin(*this, "SpinEdit2");
    const int last = spSpin(*this, "SpinEdit3");
    // An empty origin leaves the label's caption as it stands; print_balancingrpt1 passes one.
    if (!origin.isEmpty())
        ppReport1->Component<ReportLabel>(Lsp("ppLabel2"))->Caption = origin;
    ppReport1->Component<ReportLabel>(Lsp("fty001"))->Caption = spText(*this);
    ppReport1->Component<ReportLabel>(Lsp("yr001"))->Caption = QString::number(year());
    ppReport1->Component<ReportLabel>(Lsp("mn001"))->Caption = QStringLiteral("from %1 to %2").arg(first).arg(last);
    generatereportheader();
    ppReport1->Component<ReportLabel>(Lsp("title001"))->Caption = title;
    // Both ends count, so a period from 3 to 8 reads "(6 months)".
    ppReport1->Component<ReportLabel>(Lsp("head001"))->Caption = QStringLiteral("(%1 months)").arg(last - first + 1);
}

// Prints the option of the sheet's current row. Key and table are settled first, then a procedure
// is run for the same key, year and option, then the rows are opened, and the header and label
// visibility come last before Print(). An xh of "7" selects the key figure form; xh is also turned
// into the element group filter.
void Tfrmnewcap_ftysimulation::print_balancingrpt(const QString& xh)
{
    ensurePrints();
    const QString text = spText(*this);
    const SpCurrentKind kind = spCurrentKind(text);
    // Without an open, filled sheet the option is 0, and the statements below run with that value.
    const int option = Query1->Active() && !Query1->IsEmpty() ? Query1->FieldByName(Lsp("seq"))->AsInteger() : 0;
    const bool key = xh == QLatin1String("7");
    const QString pg = key ? Lsp("2") : Lsp("0");
    const simprint::GroupFilter g = simprint::groupFilter(xh, false);
    // Kept in members because the detail and summary bands run later, inside Print(), and choose
    // their own statements by them.
    printRegion_ = kind.region;
    if (kind.region) {
        printKey_ = simulation::regionKey(text);
        // The procedure runs before the select that follows. Region and plant statements take the
        // same values in a different order: year, option, key here, but option, key, year for a
        // plant, so the lists can't be swapped.
        Query2->ExecuteWith(simprint_sql::sql("pgRegion"), {pg, year(), option, printKey_});
        qry_rpt1->OpenWith(simprint_sql::sql("currentRegion"),
                           {year(), option, printKey_, g.on, g.g1, g.g2, g.g3, g.keyFigure});
    } else {
        printKey_ = simulation::factoryCode(text);
        Query2->ExecuteWith(simprint_sql::sql("pgFactory"), {pg, option, printKey_, year()});
        qry_rpt1->OpenWith(simprint_sql::sql("currentFactory"),
                           {option, printKey_, year(), g.on, g.g1, g.g2, g.g3, g.keyFigure});
    }
    // The words "Key figure" in this title do work: the first group header looks for them in the
    // title label to decide on its shape.
    printHeader(kind.origin, (key ? Lsp("(Key figure)     -  ") : Lsp("(Full figure)     -  ")) + spLabel11(*this) + Lsp("  "));
    // These captions and the ay, ap and ar figures belong to the key figure form. Visibility is
    // set both ways on each call because the same report object serves both forms.
    for (const char* n : {"ppLabel11", "ppLabel12", "ppLabel14", "ay001", "ap001"})
        ppReport1->Component<ReportLabel>(Lsp(n))->Visible = key;
    // spTwo pads to two digits, so the names run from "ar001" to "ar009".
    for (int j = 1; j <= 9; ++j)
        ppReport1->Component<ReportLabel>(Lsp("ar0") + spTwo(j))->Visible = key;
    ppReport1->Print();
}

// Prints the saved last version, with no procedure run beforehand. A key holding "+" is a
// combination of plants and goes to the region table; the flag and key are stored for the bands,
// as in print_balancingrpt.
void Tfrmnewcap_ftysimulation::print_balancingrpt1(const QString& xh)
{
    ensurePrints();
    // The last version as "View Last Version" reads it: a region key on the
    // region table, a plant on the plant table.
    printKey_ = simulation::regionKey(spText(*this));
    printRegion_ = printKey_.contains(QLatin1Char('+'));
    const simprint::GroupFilter g = simprint::groupFilter(xh, true);
    qry_rpt1->OpenWith(printRegion_ ? simprint_sql::sql("lastVersionRegion") : simprint_sql::sql("lastVersionFactory"),
                       {printKey_, year(), g.on, g.g1, g.g2, g.g3});
    printHeader(QString(), Lsp("-  Last Version  "));
    ppReport1->Print();
}

// Prints the supplement rows of the period through the second report, which has its own query and
// pipeline and doesn't use the month header. The period is passed as two dates rather than month
// numbers.
void Tfrmnewcap_ftysimulation::print_balancingrpt_supplement()
{
    ensurePrints();
    const int first = spSpin(*this, "SpinEdit2");
    const int last = spSpin(*this, "SpinEdit3");
    const QDate from(year(), first, 1);
    // Last day of the closing month, found by stepping to the next month's first day and back one.
    // For month 2 of 2024 this goes 1 February, 1 March, 29 February, so leap years need no
    // special case.
    const QDate to = QDate(year(), last, 1).addMonths(1).addDays(-1);
    qry_at3->OpenWith(simprint_sql::sql("supplement"), {simulation::regionKey(spText(*this)), from, to});
    // No rows, or a first row without a customer, means nothing is printed and no message is
    // shown.
    if (qry_at3->IsEmpty() || qry_at3->FieldByName(Lsp("cust"))->AsString().isEmpty())
        return;
    ppReport2->Component<ReportLabel>(Lsp("fty0001"))->Caption = spText(*this);
    ppReport2->Component<ReportLabel>(Lsp("yr0001"))->Caption = QString::number(year());
    ppReport2->Component<ReportLabel>(Lsp("mth0001"))->Caption = QStringLiteral("from %1  to %2").arg(first).arg(last);
    ppReport2->Print();
}

// Fills the month columns of the first report: week range, plant status and working calendar per
// month, plus the two averages. All twelve months are gathered first, then those of the period are
// copied to the print columns. It uses Query2 itself and, through wrkhrs, Query3 and Query4, so
// none of these may hold rows a caller still needs.
void Tfrmnewcap_ftysimulation::generatereportheader()
{
    ensurePrints();
    Report* r = ppReport1;
    auto label = [r](const char* p, int j) { return r->Component<ReportLabel>(QLatin1String(p) + spTwo(j)); };
    // The report object is reused, so a shorter period would otherwise show the months of the
    // longer one before it. An emptied DataField also tells the detail and summary bands that the
    // column has no month.
    for (int j = 1; j <= 10; ++j) {
        for (const char* p : {"m", "c", "t"})
            label(p, j)->Caption.clear();
        r->Component<ReportDBText>(Lsp("d") + spTwo(j))->DataField.clear();
    }
    const QString view = spText(*this);
    const int yr = year();
    const int f = spSpin(*this, "SpinEdit2");
    const int l = spSpin(*this, "SpinEdit3");
    // "Current Status" shares the calendar of "Balancing 1"; a label that is none of the three
    // balancing names falls to the "optcAll" statement in the calendar reader.
    const QString version = spLabel11(*this) == QLatin1String("Current Status") ? Lsp("Balancing 1") : spLabel11(*this);
    const QString& nl = simulation::kHeadingBreak;
    SpHeaderRun run;

    enum class St { First, Plus, PlusNa, Lead, PlusRaw, FactoryLine };
    // Adds one plant's twelve status texts to run.s. The order of calls is the order of plants in
    // the heading: First, Lead and FactoryLine overwrite the month's text, while the Plus forms
    // append to it.
    auto status = [&](const QString& plant, St op) {
        Query2->OpenWith(simulation_sql::sql("status"), {plant, yr});
        const bool present = !Query2->IsEmpty() && !Query2->FieldByName(Lsp("tplant"))->IsNull();
        // The first plant of a family is read without the test; a missing row adds nothing either.
        if (!present) {
            Query2->Close();
            return;
        }
        for (int k = 1; k <= 12; ++k) {
            QString& s = run.s[size_t(k - 1)];
            // For years up to 2012 the January part of such a plant is the fixed "+NA", whatever
            // its row holds.
            if (op == St::PlusNa && k == 1 && yr <= 2012) {
                s += Lsp("+NA");
                continue;
            }
            // With a dash the text is cut by position: "abc-def" gives the state "abc" from the
            // first three characters and "def" from the three after the fourth. Without one,
            // First, Plus and PlusNa write "SET", and the other forms keep the text as it is.
            const QString c = Query2->FieldByName(QStringLiteral("sb%1").arg(k))->AsString();
            const bool dash = c.contains(QLatin1Char('-'));
            const QString t = c.mid(4, 3);
            switch (op) {
            case St::First: s = dash ? simprint::sbcode1(c.left(3)) + nl + t : Lsp("SET"); break;
            case St::Plus:
            case St::PlusNa: s += Lsp("+") + (dash ? t : Lsp("SET")); break;
            case St::Lead: s = dash ? sbcode(c.left(3)) + nl + t : c; break;
            case St::PlusRaw: s += Lsp("+") + (dash ? t : c); break;
            case St::FactoryLine: s = dash ? simprint::sbcode1(c.left(3)) + Lsp(" ") + t : c; break;
            }
        }
        Query2->Close();
    };
    // Start begins a month's calendar text with "T ", Add appends "+" and the next plant's hours,
    // so the Start plant has to be read first or its text would wipe out the others.
    enum class Cal { Start, Add };
    // slot 0: no hours recorded
    auto calendar = [&](const QString& plant, bool plain, Cal op, int slot) {
        // The plain statement is chosen by the caller and ignores the version; otherwise the
        // version name picks the statement.
        if (plain)
            Query2->OpenWith(simulation_sql::sql("optcPlain"), {plant, yr});
        else if (version == QLatin1String("Balancing 1"))
            Query2->OpenWith(simulation_sql::sql("optcBal1"), {plant, yr});
        else if (version == QLatin1String("Balancing 2"))
            Query2->OpenWith(simulation_sql::sql("optcBal2"), {plant, yr});
        else if (version == QLatin1String("Balancing 3"))
            Query2->OpenWith(simulation_sql::sql("optcBal3"), {plant, yr});
        else
            Query2->OpenWith(simulation_sql::sql("optcAll"), {plant, yr});
        // The rows are copied and Query2 is closed before any hours are looked up, as each wrkhrs
        // call runs further queries.
        std::vector<std::pair<int, std::pair<QString, int>>> rows;
        for (; !Query2->Eof(); Query2->Next()) {
            const int m = Query2->FieldByName(Lsp("m1"))->AsInteger();
            if (m >= 1 && m <= 12)
                rows.push_back({m, {Query2->FieldByName(Lsp("tplant"))->AsString().trimmed(),
                                    Query2->FieldByName(Lsp("opt_c"))->AsInteger()}});
        }
        Query2->Close();
        for (const auto& [m, row] : rows) {
            const QString w = wrkhrs(row.first, row.second);
            QString& h = run.h[size_t(m - 1)];
            h = op == Cal::Start ? Lsp("T ") + w : h + Lsp("+") + w;
            // The array is indexed by slot, with an empty entry at 0 that the test below keeps
            // from being used.
            std::array<int, 12>* hours[4] = {nullptr, &run.h1, &run.h2, &run.h3};
            // Stores rather than adds, so a later row or call for the same month and slot replaces
            // the hours. A text that isn't a whole number converts to 0.
            if (slot > 0)
                (*hours[slot])[size_t(m - 1)] = w.trimmed().toInt();
        }
    };

    static const QStringList familyA = {Lsp("CHINA"), Lsp("CHINA (SL+GG/RX)"), Lsp("CHINA (SL+GG+RX)"), Lsp("GUANGXI (GG+RX)"),
                                        Lsp("GUANGDONG (SL+CS)")};
    if (familyA.contains(view)) {
        // These two views are halves of the full family. The full views read SL, CS, GG, RX in
        // that order, Guangdong stops after CS, and Guangxi starts at GG, which must then open the
        // text instead of appending to it.
        const bool gx = view == QLatin1String("GUANGXI (GG+RX)");
        const bool gd = view == QLatin1String("GUANGDONG (SL+CS)");
        if (!gx) {
            status(Lsp("SL"), St::First);
            status(Lsp("CS"), St::Plus);
        }
        if (!gd) {
            status(Lsp("GG"), gx ? St::First : St::PlusNa);
            status(Lsp("RX"), St::PlusNa);
        }
        if (!gx) {
            calendar(Lsp("SL"), false, Cal::Start, 1);
            calendar(Lsp("CS"), false, Cal::Add, 2);
        }
        if (!gd) {
            // As the first plant of its view GG takes slot 1, the one the average prints after "T
            // "; behind SL and CS it takes slot 3.
            calendar(Lsp("GG"), false, gx ? Cal::Start : Cal::Add, gx ? 1 : 3);
            calendar(Lsp("RX"), false, Cal::Add, 3);
        }
    } else if (view == QLatin1String("THAI") || view == QLatin1String("THAI (KBT+KBC)")) {
        // This pair keeps a status without a dash as it is instead of writing "SET", and reads the
        // plain calendar without recording hours.
        status(Lsp("KB"), St::Lead);
        status(Lsp("KBC"), St::PlusRaw);
        calendar(Lsp("KB"), true, Cal::Start, 0);
        calendar(Lsp("KBC"), true, Cal::Add, 0);
    } else {
        const QString plant = simulation::factoryCode(view);
        status(plant, St::FactoryLine);
        calendar(plant, false, Cal::Start, 1);
    }

    static const char* const prefix[12] = {"Jan (wk", "Feb (wk", "Mar (wk", "Apr (wk", "May (wk", "Jun (wk",
                                           "Jul (wk", "Aug (wk", "Sep (wk", "Oct (wk", "Nov (wk", "Dec (wk"};
    // Weeks 1 to 5 in the first month give "Jan (wk1-5) ". A month without a row keeps an empty
    // heading.
    Query2->OpenWith(style_sql::sql("weekRanges"), {yr});
    for (; !Query2->Eof(); Query2->Next()) {
        const int m = Query2->FieldByName(Lsp("m1"))->AsInteger();
        if (m >= 1 && m <= 12)
            run.w[size_t(m - 1)] = Lsp(prefix[m - 1]) + Query2->FieldByName(Lsp("x1"))->AsString() + Lsp("-")
                                   + Query2->FieldByName(Lsp("x2"))->AsString() + Lsp(") ");
    }

    // "T " + slot 1's average, "+" slots 2 and 3 when they hold hours.
    auto average = [&](int n) {
        auto sum = [](const std::array<int, 12>& a) {
            int s = 0;
            for (int v : a)
                s += v;
            return s;
        };
        // An n of zero or less, as a reversed period gives, divides by 1 instead. Twelve months of
        // 26 hours sum to 312 and give "T 26".
        const double d = n > 0 ? n : 1;
        QString t = Lsp("T ") + FormatFloat(Lsp("#0"), sum(run.h1) / d);
        for (const std::array<int, 12>* a : {&run.h2, &run.h3})
            if (sum(*a) > 0)
                t += Lsp("+") + FormatFloat(Lsp("#0"), sum(*a) / d);
        return t;
    };
    // The yearly average must be taken before the next loop, which sets the months outside the
    // period to zero in the same arrays.
    r->Component<ReportLabel>(Lsp("yrttl001"))->Caption = average(12);
    for (int k = 1; k <= 12; ++k)
        if (k < f || k > l)
            run.h1[size_t(k - 1)] = run.h2[size_t(k - 1)] = run.h3[size_t(k - 1)] = 0;
    // With 26 in each month and a period from 3 to 5, the remaining sum is 78, and 78 / 3 gives 26
    // again.
    r->Component<ReportLabel>(Lsp("pdttl001"))->Caption = average(l - f + 1);

    const QString note = Lsp("(Ver: 0.00.00)");
    // One to ten months fill as many columns. A wider span or a reversed one falls back to a
    // single column: 1 to 12 differs by 11 and shows month 1 alone.
    const int columns = l - f >= 1 && l - f <= 9 ? l - f + 1 : 1;
    for (int j = 1; j <= columns; ++j) {
        const int k = f + j - 1;
        if (k < 1 || k > 12)
            continue;
        label("m", j)->Caption = run.w[size_t(k - 1)];
        label("c", j)->Caption = run.s[size_t(k - 1)];
        label("t", j)->Caption = run.h[size_t(k - 1)];
        label("v", j)->Caption = note;
        // Binds the print column to its month's field. With a period starting at 3, column 2 is
        // month 4 and reads "m4"; the summary band takes the month back out of this name.
        r->Component<ReportDBText>(Lsp("d") + spTwo(j))->DataField = QStringLiteral("m%1").arg(k);
    }
}

// Runs for each row before it is drawn and sets shade, number format, fonts and visibility from
// the row's element. The comparison prints take a shorter path that ends after the visibility
// rule, so level marks and sign colours belong to the other prints.
void Tfrmnewcap_ftysimulation::ppDetailBand1BeforePrint()
{
    Report* r = ppReport1;
    const int e = qry_rpt1->FieldByName(Lsp("seq1"))->AsInteger();
    r->Component<ReportShape>(Lsp("shp01"))->BrushColor = spRowShade(e);
    // Each cell is paired with the field it shows, because the level row and the sign colours are
    // looked up by field name. The two totals are named by hand; the months take whatever the
    // header bound.
    std::vector<std::pair<ReportDBText*, QString>> cells = {{r->Component<ReportDBText>(Lsp("ppDBText6")), Lsp("ttl")},
                                                            {r->Component<ReportDBText>(Lsp("ppDBText5")), Lsp("ttl1")}};
    for (int j = 1; j <= 9; ++j) {
        auto* d = r->Component<ReportDBText>(Lsp("d") + spTwo(j));
        cells.push_back({d, d->DataField});
    }
    const QString format = printbal::valueFormat(e);
    for (auto& c : cells) {
        // The same controls draw every row, so the marks of the row before must be taken off
        // first. Otherwise one underlined or red cell would mark all the rows below it.
        c.first->DisplayFormat = format;
        c.first->Font.setItalic(false);
        c.first->Font.setUnderline(false);
        c.first->Font.setBold(false);
        c.first->FontColor = Qt::black;
    }
    const QString title = r->Component<ReportLabel>(Lsp("title001"))->Caption;
    ReportBand* band = r->Detail();
    if (title == kSpDataChangeTitle || title == kSpActualTitle) {
        band->Visible = !spInList(e, {66, 69, 88, 89, 90, 91, 94, 95});
        return;
    }
    // Undoes a hiding left by an earlier comparison print on the same report object.
    band->Visible = true;
    if (const int level = spElementLevel(e)) {
        const int option = qry_rpt1->FieldByName(Lsp("seq"))->AsInteger();
        // The plant comes from the row and not from printKey_, so the cache key "plant/option"
        // follows the rows being printed.
        const QString plant = qry_rpt1->FieldByName(Lsp("tplant"))->AsString().trimmed();
        // Read once per print (both passes share it).
        const QString key = plant + QLatin1Char('/') + QString::number(option);
        if (!printLevels_.contains(key)) {
            if (printRegion_)
                Query3->OpenWith(simprint_sql::sql("levelRegion"), {year(), option, plant});
            else
                Query3->OpenWith(simprint_sql::sql("levelFactory"), {plant, year(), option});
            QVariantMap row;
            // When nothing is found an empty map is still stored, which keeps the query from being
            // repeated for each row. Its cells then find no value and stay unmarked.
            if (!Query3->IsEmpty())
                for (const char* f : {"ttl", "ttl1", "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "m10", "m11", "m12"})
                    row.insert(Lsp(f), Query3->FieldByName(Lsp(f))->Value());
            Query3->Close();
            printLevels_.insert(key, row);
        }
        const QVariantMap& row = printLevels_[key];
        for (auto& c : cells) {
            const QVariant lv = c.second.isEmpty() ? QVariant() : row.value(c.second.toLower());
            // Marks single cells, not the row: on an element 76 row the "m4" cell is italic and
            // underlined when the level row's m4 maps to 64, while its neighbours may stay plain.
            if (!lv.isNull() && lv.isValid() && matchto(lv.toDouble()) == level) {
                c.first->Font.setItalic(true);
                c.first->Font.setUnderline(true);
            }
        }
    }
    // Here a figure above zero is red and one below is green. Columns without a field are skipped,
    // since there is no value to read.
    if (e == 150)
        for (auto& c : cells) {
            if (c.second.isEmpty())
                continue;
            const double v = qry_rpt1->FieldByName(c.second)->AsFloat();
            c.first->FontColor = v > 0 ? QColor(255, 0, 0) : v < 0 ? QColor(0, 128, 0) : QColor(0, 0, 0);
        }
}

// The shape needs both conditions: the key figure title set by print_balancingrpt, and a current
// row whose group text contains "Group C". Both tests are case-sensitive.
void Tfrmnewcap_ftysimulation::ppGroupHeaderBand1BeforePrint()
{
    ppReport1->Component<ReportShape>(Lsp("sg01"))->Visible =
        ppReport1->Component<ReportLabel>(Lsp("title001"))->Caption.contains(QLatin1String("Key figure"))
        && qry_rpt1->FieldByName(Lsp("grp"))->AsString().contains(QLatin1String("Group C"));
}

// A blank section name hides the whole band, so rows without a section follow on without an empty
// heading line. Visibility is recomputed for each group, as the previous one may have hidden the
// band.
void Tfrmnewcap_ftysimulation::ppGroupHeaderBand2BeforePrint()
{
    ppReport1->Component<ReportDBText>(Lsp("ppDBText2"))->Font.setUnderline(true);
    ppReport1->Component<ReportBand>(Lsp("ppGroupHeaderBand2"))->Visible =
        !qry_rpt1->FieldByName(Lsp("grp1"))->AsString().trimmed().isEmpty();
}

// The same rule one level down: a blank or all-space class leaves no heading.
void Tfrmnewcap_ftysimulation::ppGroupHeaderBand3BeforePrint()
{
    ppReport1->Component<ReportBand>(Lsp("ppGroupHeaderBand3"))->Visible =
        !qry_rpt1->FieldByName(Lsp("grp2"))->AsString().trimmed().isEmpty();
}

// Fills the booking line and the aT3 share line under the month columns. The months come from the
// DataField names the header set, so generatereportheader must have run for this print. Query2
// serves the bookings first and is then reopened for the shares.
void Tfrmnewcap_ftysimulation::ppSummaryBand1BeforePrint()
{
    Report* r = ppReport1;
    // The first pass only measures: the labels keep their size.
    if (!r->SecondPass())
        return;
    // The option is taken from the printed rows, not from the sheet, so the summary matches what
    // stands above it.
    const int option = qry_rpt1->IsEmpty() ? 0 : qry_rpt1->FieldByName(Lsp("seq"))->AsInteger();
    // Month of print column j (0: none).
    auto columnMonth = [r](int j) {
        // "m12" gives 12 from the two characters after the letter, and "m4" gives 4.
        const QString field = r->Component<ReportDBText>(Lsp("d") + spTwo(j))->DataField;
        return field.isEmpty() ? 0 : field.mid(1, 2).toInt();
    };
    // Texts of an earlier print would stay in columns that now have no month or no booking.
    for (int j = 1; j <= 9; ++j)
        r->Component<ReportLabel>(Lsp("bk0") + spTwo(j))->Caption.clear();
    // Region prints show SL's bookings, a plant its own ("BD" is CL).
    const QString booking = printRegion_ ? Lsp("SL") : printKey_ == QLatin1String("BD") ? Lsp("CL") : printKey_;
    for (int j = 1; j <= 9; ++j) {
        const int m = columnMonth(j);
        if (m == 0)
            continue;
        Query2->OpenWith(custsum_sql::sql("bookingSum"), {booking, year(), m});
        if (!Query2->IsEmpty() && !Query2->FieldByName(Lsp("ttl"))->IsNull()) {
            const int ttl = Query2->FieldByName(Lsp("ttl"))->AsInteger();
            const int cfmd = Query2->FieldByName(Lsp("cfmd"))->AsInteger();
            ReportLabel* bk = r->Component<ReportLabel>(Lsp("bk0") + spTwo(j));
            bk->Caption = QStringLiteral("%1/%2").arg(ttl).arg(cfmd);
            // Black when nothing is confirmed, green while the total is within the confirmed
            // quantity, red above it: 80/100 is green, 120/100 red.
            bk->FontColor = cfmd <= 0 ? QColor(0, 0, 0) : ttl <= cfmd ? QColor(0, 128, 0) : QColor(255, 0, 0);
        }
        Query2->Close();
    }
    for (int j = 1; j <= 9; ++j)
        r->Component<ReportLabel>(Lsp("ar0") + spTwo(j))->Caption.clear();
    r->Component<ReportLabel>(Lsp("ay001"))->Caption.clear();
    r->Component<ReportLabel>(Lsp("ap001"))->Caption.clear();
    // Elements 71 (aT3) and 85 (RWO) of the printed option, where its rows were read.
    auto open = [&](ClientDataSet* q, int element) {
        // As with the main statements, the region and plant versions expect the same values in a
        // different order.
        if (printRegion_)
            q->OpenWith(simprint_sql::sql("summaryRegion"), {year(), option, element, printKey_});
        else
            q->OpenWith(simprint_sql::sql("summaryFactory"), {option, element, printKey_, year()});
    };
    // Two datasets, because each line divides a field of the one by the same field of the other
    // and both must be open together.
    open(Query2, 71);
    open(Query3, 85);
    auto value = [](ClientDataSet* q, const QString& f) {
        return q->IsEmpty() ? 0.0 : q->FieldByName(f)->AsFloat();
    };
    auto line = [&](const QString& f, bool zeroShows) {
        // With 50 for element 71 and 200 for element 85 the text is "50(25.00%)". When the divisor
        // is zero or less, the two totals show "50(0.00%)" and a month cell stays empty.
        const double a = value(Query2, f);
        const double b = value(Query3, f);
        const QString qty = FormatFloat(Lsp("#,0"), a);
        if (b <= 0)
            return zeroShows ? qty + Lsp("(0.00%)") : QString();
        return qty + Lsp("(") + FormatFloat(Lsp("#,0.00"), a * 100 / b) + Lsp("%)");
    };
    r->Component<ReportLabel>(Lsp("ay001"))->Caption = line(Lsp("ttl"), true);
    r->Component<ReportLabel>(Lsp("ap001"))->Caption = line(Lsp("ttl1"), true);
    for (int j = 1; j <= 9; ++j)
        if (const int m = columnMonth(j))
            r->Component<ReportLabel>(Lsp("ar0") + spTwo(j))->Caption = line(QStringLiteral("m%1").arg(m), false);
}

// Turns the first five calculated sums of the supplement into percentages of the sixth: 50 of 200
// gives "(25.00%)". A total of zero or less gives "(0.00%)" for all five and avoids the division.
void Tfrmnewcap_ftysimulation::ppSummaryBand2BeforePrint()
{
    Report* r = ppReport2;
    const double total = r->Component<ReportDBCalc>(Lsp("ppDBCalc6"))->Value();
    for (int k = 1; k <= 5; ++k) {
        const double part = r->Component<ReportDBCalc>(QStringLiteral("ppDBCalc%1").arg(k))->Value();
        r->Component<ReportLabel>(QStringLiteral("p000%1").arg(k))->Caption =
            total <= 0 ? Lsp("(0.00%)") : Lsp("(") + FormatFloat(Lsp("0.00"), part * 100 / total) + Lsp("%)");
    }
}
