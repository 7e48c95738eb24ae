/*
 * Builds the printed transit summary from constant tables and fills its period labels and notes
 * before each print. The constructor hands kRaziLayout to transitSummary(), then adds the header
 * and key-date labels to the bands it gets back. The same layout later serves summaryDiffs() in
 * the footer, so columns and differences come from one table. prepare() runs as the report starts
 * and finds its labels by name. Query1 must be loaded before printing, because the line and seq of
 * its first row select the periods and notes.
 */
#include "transit/flows/Tfrmlwosum1.h"

#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "transit/flows/flows_sql.h"
#include "transit/flows/sheetkit.h"

FormVar<Tfrmlwosum1> frmlwosum1;

namespace {

using namespace sheetkit;

// Each entry is a field, a heading and the name of a difference label, or nullptr for a column
// without one. The first five have none. Two fields serve two columns each: tpqty prints under T2
// and iPacked, tfqty under cPacked and T3.
constexpr SummaryColumn kRaziColumns[] = {
    {"qty", "RWO  |Qty ", nullptr},           {"pqty", "QN Qty  |(p) ", nullptr},     {"tqn", "|(C) ", nullptr},
    {"aqty", "Picked |Qty | (+/-)  ", nullptr}, {"tqty", "Picked | Qty", nullptr},   {"ttqty", "T1 Qty ", "diff002"},
    {"t1b", "Served  |Qty  ", "diff003"},     {"tsqty", "Sewn  |Qty  ", "diff004"},   {"taql", "AQL |Qty ", "diff005"},
    {"tpqty", "T2  Qty ", "diff006"},         {"tpqty", " iPacked |Qty ", "diff007"}, {"tfqty", "cPacked |Qty ", "diff008"},
    {"tfqty", "T3  Qty ", "diff009"},         {"teqty", "Ex-fty |Qty ", "diff010"},   {"tiqty", "Invoiced |Qty ", "diff011"},
};
// cmp3 ticks both cP and T3, as both show the same quantity field; iP has its own field cmpip
// although its quantity is that of T2.
constexpr SummaryTick kRaziTicks[] = {{"cmp", "Picked"}, {"cmp1", "T1 "},  {"cmpt1b", "Served "}, {"cmps", "Sewn "},
                                  {"cmpaql", "AQL "}, {"cmp2", "T2 "},  {"cmpip", " iP "},     {"cmp3", "cP "},
                                  {"cmp3", "T3 "},    {"cmp4", "Ex-fty "}, {"cmpi", "Invoiced "}};
constexpr SummaryFlow kRaziFlows[] = {{4, "  Flow 1 "}, {6, "  Flow 2 "}, {10, "  Flow 3 "}, {13, "  Flow 4 "}};
// The second member is a stem: prepare() adds "01" and "02" to it for the labels of the two ends
// of the period, so "pick" stands for pick01 and pick02. A changed stem must be changed in the
// put() calls there too.
constexpr SummaryPeriod kRaziPeriods[] = {
    {"Picked Date : - ", "pick"},        {"Transit 1 Date : - ", "transit1"}, {"Served Date : - ", "sv0"},
    {"Sewn Date : - ", "sewn"},          {"AQL Date : - ", "aql0"},           {"Transit 2 Date : - ", "transit2"},
    {"iPacked Date : - ", "ip0"},        {"cPacked Date : - ", "packed"},     {"Transit 3 Date : - ", "transit3"},
    {"Ex-fty Date : - ", "transit4"},    {"Invoiced Date : - ", "idt"}};
constexpr SummaryLayout kRaziLayout{kRaziColumns, kRaziTicks, kRaziFlows, kRaziPeriods};

} // namespace

Tfrmlwosum1::Tfrmlwosum1(QWidget* parent) : TForm(parent)
{
    Query1 = FormKit::dataSet(this, "Query1", flows_sql::sql("ledger"));
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    pipe->setDataSet(Query1);
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    // This has to come before the labels below, which are placed on the bands it returns. The memo
    // name given here is the one prepare() looks up.
    const SummaryBands b = transitSummary(*ppReport1, pipe, kRaziLayout, QStringLiteral("ppMemo4"));

    // Header lines: the opener fills the labels.
    ReportBand* h = b.header;
    // Entries with an empty caption are the values the opener fills; those named l_... are fixed
    // texts. The y of 9 or 14 gives the two header lines.
    struct Text { const char* name; const char* caption; double x, y, w; };
    static const Text texts[] = {
        {"l_fty", "Factory", 0, 9, 12},        {"fty001", "", 12, 9, 14},      {"l_line", "Line", 28, 9, 8},
        {"line001", "", 36, 9, 16},            {"l_jno", "Project", 54, 9, 12}, {"jno001", "", 66, 9, 30},
        {"l_cstyle", "Cust Style", 98, 9, 16}, {"cstyle001", "", 114, 9, 40},  {"l_asat", "As at date", 180, 9, 18},
        {"l_printed", "Printed On", 230, 9, 16}, {"l_qn", "QN#  ", 0, 14, 10}, {"job001", "", 10, 14, 16},
        {"l_dash1", " - ", 26, 14, 4},         {"rwo001", "", 30, 14, 16},     {"l_dash2", " - ", 46, 14, 4},
        {"fccs001", "", 50, 14, 16},           {"l_acol", "Color Code", 98, 14, 16}, {"acol001", "", 114, 14, 16},
        {"l_scqty", "QN Qty", 134, 14, 12},    {"scqty001", "", 146, 14, 20},  {"l_page", "Page", 230, 14, 10},
        {"l_of", "/", 248, 14, 3}};
    for (const Text& t : texts)
        label(h, QString::fromLatin1(t.name), QString::fromUtf8(t.caption), t.x, t.y, t.w);
    sysvar(h, QStringLiteral("asat"), ReportSystemVariable::PrintDate, 198, 9, 20, QStringLiteral("yyyy/MM/dd"));
    sysvar(h, QStringLiteral("printed"), ReportSystemVariable::PrintDate, 246, 9, 24, QStringLiteral("yyyy/MM/dd"));
    sysvar(h, QStringLiteral("pageNo"), ReportSystemVariable::PageNo, 240, 14, 8);
    sysvar(h, QStringLiteral("pageCount"), ReportSystemVariable::PageCount, 251, 14, 8);

    // Key dates at the top of the summary band.
    static const std::pair<const char*, const char*> dates[] = {
        {"fdt001", "RWO Fty Start Date"}, {"yqlcrq001", "RWO Ex-fty Date"},     {"xc3001", "RWO Work CT"},
        {"cfksrq001", "QN Start Date"},   {"tzlcrq001", "QN Org. Ex-fty Date"}, {"yszq1", "Default 1st RWO Work CT"}};
    // Each date takes a 40 wide step with its caption at height 2 and its value at 6, so the six
    // pairs start at 0, 40, 80, 120, 160 and 200.
    double x = 0;
    for (const auto& [name, caption] : dates) {
        label(b.summary, QStringLiteral("l_") + QString::fromLatin1(name), QString::fromLatin1(caption), x, 2, 30);
        label(b.summary, QString::fromLatin1(name), QString(), x, 6, 30);
        x += 40;
    }
    b.footer->BeforePrint = [this] { summaryDiffs(*ppReport1, kRaziLayout); };
    ppReport1->BeforePrint = [this] { prepare(); };
}

void Tfrmlwosum1::prepare()
{
    Report& r = *ppReport1;
    auto* memo = r.Component<ReportMemo>(QStringLiteral("ppMemo4"));
    memo->Lines.clear();
    // The labels live as long as the holder. Clearing them before the early returns below keeps
    // the periods of the last QN off a print that has no rows.
    for (const SummaryPeriod& p : kRaziPeriods) {
        r.Component<ReportLabel>(QString::fromLatin1(p.stem) + QStringLiteral("01"))->Caption.clear();
        r.Component<ReportLabel>(QString::fromLatin1(p.stem) + QStringLiteral("02"))->Caption.clear();
    }
    periodRuns = 0;
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    // The cursor may stand on another row, so line and seq are taken from the first one.
    Query1->First();
    const QString line = Query1->FieldByName(QStringLiteral("pline"))->AsString();
    const int seq = Query1->FieldByName(QStringLiteral("seq"))->AsInteger();

    // One object serves the stage reads of this print, so its runs() gives their number at the
    // end.
    StagePeriods periods(line, seq);
    auto put = [&r](const char* stem, const std::pair<QString, QString>& p) {
        r.Component<ReportLabel>(QString::fromLatin1(stem) + QStringLiteral("01"))->Caption = p.first;
        r.Component<ReportLabel>(QString::fromLatin1(stem) + QStringLiteral("02"))->Caption = p.second;
    };
    put("pick", periods.get(StagePeriods::Picked));
    put("transit1", periods.get(StagePeriods::Transit1));
    put("sewn", periods.get(StagePeriods::Sewing));
    // Read once and placed twice: Transit 2 and iPacked show the same period. The packed period
    // below is shared in the same way by cPacked and Transit 3, which spares a second call each.
    const auto t2 = periods.get(StagePeriods::Transit2);
    put("transit2", t2);
    put("ip0", t2);
    const auto packed = periods.get(StagePeriods::Packed, 403);
    put("packed", packed);
    put("transit3", packed);
    put("transit4", periods.get(StagePeriods::ExFactory));
    // Taken after the last get(), or the later calls would be missing from the count.
    periodRuns = periods.runs();

    // The ledger notes as one text, a carriage return after each.
    Query3->OpenWith(flows_sql::sql("notes"), {line, seq});
    if (Query3->IsEmpty())
        return;
    // The order here is the order of the printed notes.
    static const std::pair<const char*, const char*> parts[] = {{"Picked diff: ", "remarks"}, {"Sewn diff: ", "smemo"},
                                                                {"T2 diff: ", "t2memo"},      {"cPack diff: ", "pmemo"},
                                                                {"AQL diff: ", "aqlmemo"}};
    QString text;
    for (const auto& [caption, column] : parts) {
        Field* m = Query3->FieldByName(QString::fromLatin1(column));
        // Only a null memo is left out. One that is empty but not null still prints its caption
        // alone, such as "Sewn diff: ".
        if (!m->IsNull())
            text += QString::fromLatin1(caption) + m->AsString() + QLatin1Char('\r');
    }
    // Each note ends in a carriage return, so two notes split into two lines and an empty piece
    // after the last one, which SkipEmptyParts drops. Returns inside a memo also begin a new line,
    // and blank lines within it disappear.
    if (!text.isEmpty())
        memo->Lines << text.split(QLatin1Char('\r'), Qt::SkipEmptyParts);
}
