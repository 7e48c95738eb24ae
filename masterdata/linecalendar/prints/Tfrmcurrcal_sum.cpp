/*
 * Lays out and fills the current calendar's daily and period workshop prints. Both share one run
 * of figure columns behind their own leading columns, and the constructor builds the reports
 * before anything can print. The report sums the section hours from its rows; differences, CU
 * percentages and counts are set by the BeforePrint handlers, from the current row in the detail
 * and from queries over the filter's period in footers and summaries. Cells are found by prefix
 * and column key, so a renamed key must be changed in layout and handlers alike.
 */
#include "masterdata/linecalendar/prints/Tfrmcurrcal_sum.h"

#include "platform/data/clientdataset.h"

FormVar<Tfrmcurrcal_sum> frmcurrcal_sum;

using namespace calprint;

namespace {

// The columns from the optimum to the CU, shared by both prints.
std::vector<Col> curFigureCols()
{
    // Columns with an empty field, dO, dB and cu, are set by code. gross reads csect a second
    // time, under a key of its own so that both cells can be named and found.
    return {
        {"ottl", "ottl", "Optimum", 8.5},
        {"workero", "workero", "Bottom|Line", 8.5},
        {"csect", "csect", "Default", 8.5},
        {"dO", "", "Diff", 8, Kind::Diff},
        {"dB", "", "Diff", 8, Kind::Diff},
        {"sectt", "sectt", "Normal1", 8.5},
        {"sectt1", "sectt1", "Normal2", 8.5},
        {"sectc", "sectc", "OT1", 8},
        {"osect", "osect", "OT2", 8},
        {"ttl", "ttl", "Net|TTL", 8.5},
        {"gross", "csect", "Gross|TTL", 8.5},
        {"workerc", "workerc", "Chase|Time|Sect Hr|Used", 8.5},
        {"lsect", "lsect", "Line|on-hold|time", 8},
        {"zsect", "zsect", "Linkage|Time", 8},
        {"asect", "asect", "QN|time|GAP", 8},
        {"rsect", "rsect", "GA|Rest|time", 8},
        {"esect", "esect", "Special|lost|time", 8},
        {"cu", "", "CU%|as|default", 10, Kind::Pct},
    };
}

// The spans name their first and last column by key, so the columns between those keys must stay
// together and in this order. The leading columns go in first, which puts the shared figures to
// their right in both prints.
Shape curWithFigures(std::vector<Col> head, const char* totalHeading)
{
    Shape s;
    s.cols = std::move(head);
    for (const Col& c : curFigureCols())
        s.cols.push_back(c);
    s.spans = {{"ottl", "dB", totalHeading}, {"sectt", "gross", "Current Work Section Hr"},
               {"lsect", "esect", "Capacity Loss (Sect Hr)"}};
    s.pt = 5.5;
    return s;
}

const Shape& curDailyShape()
{
    static const Shape s = curWithFigures({{"tshop", "tshop", "Workshop", 11, Kind::Text},
                                        {"line", "line", "# of|Line", 7, Kind::Int},
                                        {"date1", "date1", "Date", 10, Kind::Date, "yy/MM/dd"},
                                        {"wkno", "wkno", "Week", 5, Kind::Int}},
                                       "Total Sect Hr");
    return s;
}

const Shape& curPeriodShape()
{
    static const Shape s = curWithFigures({{"tshop", "tshop", "Workshop", 12, Kind::Text},
                                        {"line", "line", "# of|Line", 8, Kind::Int},
                                        {"ops", "", "Operating|(day)", 9, Kind::Int}},
                                       "Total Section Hr");
    return s;
}

// The run from ottl to esect also takes in the two differences, which have no field behind them to
// sum; they are removed here and set by the handlers. cu lies after esect and so never gets in.
QStringList curShopSummed(const Shape& s)
{
    QStringList l = keys(s, "ottl", "esect");
    l.removeAll(QStringLiteral("dO"));
    l.removeAll(QStringLiteral("dB"));
    return l;
}

// The figure n<i> of "figures" under each section column.
const char* figureOf(const QString& key)
{
    // gross shares n3 with csect because both columns show the same field. A key that is not
    // listed falls back to n1, the optimum, so a newly summed column needs its own entry here or
    // the line average would show the wrong figure.
    static const QHash<QString, const char*> m{
        {QStringLiteral("ottl"), "n1"},   {QStringLiteral("workero"), "n2"}, {QStringLiteral("csect"), "n3"},
        {QStringLiteral("sectt"), "n4"},  {QStringLiteral("sectt1"), "n5"},  {QStringLiteral("sectc"), "n6"},
        {QStringLiteral("osect"), "n7"},  {QStringLiteral("ttl"), "n8"},     {QStringLiteral("gross"), "n3"},
        {QStringLiteral("workerc"), "n9"}, {QStringLiteral("lsect"), "n10"}, {QStringLiteral("zsect"), "n11"},
        {QStringLiteral("asect"), "n12"}, {QStringLiteral("rsect"), "n13"},  {QStringLiteral("esect"), "n14"}};
    return m.value(key, "n1");
}

// Net total as a percentage of the default total: ttl 432 against csect 480 gives 43200 / 480 =
// 90. A csect of 0 gives "--" instead of a division by zero.
QString rowCu(ClientDataSet* ds)
{
    const double csect = ds->FieldByName(QStringLiteral("csect"))->AsFloat();
    return csect > 0 ? two(ds->FieldByName(QStringLiteral("ttl"))->AsFloat() * 100 / csect) : QStringLiteral("--");
}

} // namespace

Tfrmcurrcal_sum::Tfrmcurrcal_sum(QWidget* parent)
    : TCalPrintForm(parent, QStringLiteral("Current calendar summary"), QStringLiteral("ClientDataSet1"))
{
    buildReport2();
    buildReport3();
}

Tfrmcurrcal_sum::~Tfrmcurrcal_sum() = default;

void Tfrmcurrcal_sum::buildReport2()
{
    const Shape& s = curDailyShape();
    Report* r = ppReport2 = build(this, QStringLiteral("ppReport2"), ppBDEPipeline1,
                                  QStringLiteral("Current Factory's Line work Calendar & CU% by Workshop"),
                                  {{"Factory ", "fty001", 14}, {"Date From", "date01", 18}, {"To", "date02", 18}}, s);
    ReportGroup* g = blankRepeatGroup(r, QStringLiteral("ppGroup1"), QStringLiteral("TSHOP"),
                                      {QStringLiteral("tshop"), QStringLiteral("line")});
    // The day type lines need cells for all the figures, the Operating line included, so the
    // differences and the CU are put back here; the list passed for summing leaves them out. The
    // 33 is the width of the four leading columns, 11 + 7 + 10 + 5.
    QStringList block = curShopSummed(s);
    block << QStringLiteral("dO") << QStringLiteral("dB") << QStringLiteral("cu");
    dayTypeBlock(g->Footer(), s,
                 {QStringLiteral("Working Day(W) : "), QStringLiteral("Sunday(S): "), QStringLiteral("Public Holiday(H):"),
                  QStringLiteral("Operating (day): ")},
                 33, block, curShopSummed(s), g);
    ReportBand* sb = r->Summary();
    // Room for three lines at 0.5, 4.5 and 8.5: totals, counts and weighted average.
    sb->Height = 12.5;
    totalLine(sb, s, QStringLiteral("tt"), QStringLiteral("Total: "), 7, 0.5, curShopSummed(s),
              {QStringLiteral("dO"), QStringLiteral("dB")});
    caption(sb, QStringLiteral("tt_counts"), QString(), 0, 4.5, 80, s.pt, true);
    // The CU has a line of its own because it is a weighted average from a query and not a total
    // of the rows above.
    totalLine(sb, s, QStringLiteral("wa"), QStringLiteral("W/Ave: "), 20, 8.5, {}, {QStringLiteral("cu")});
    r->BeforePrint = [this] { ppReport2BeforePrint(); };
    r->Detail()->BeforePrint = [this] { ppDetailBand2BeforePrint(); };
    g->Footer()->BeforePrint = [this] { ppGroupFooterBand1BeforePrint(); };
    sb->BeforePrint = [this] { ppSummaryBand2BeforePrint(); };
}

void Tfrmcurrcal_sum::buildReport3()
{
    const Shape& s = curPeriodShape();
    Report* r = ppReport3 = build(this, QStringLiteral("ppReport3"), ppBDEPipeline1,
                                  QStringLiteral("Current Factory's Line work Calendar by workshop - summary"),
                                  {{"Factory", "fty002", 14}, {"Date From", "dt001", 18}, {"To", "dt002", 18}}, s);
    // There is no workshop group and the detail stays visible, so each row of the dataset prints
    // as a line of its own under its plant.
    ReportGroup* plant = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("TPLANT"));
    plant->Header()->Height = 0;
    ReportBand* pf = plant->Footer();
    pf->Height = 8;
    const QStringList figures{QStringLiteral("dO"), QStringLiteral("dB"), QStringLiteral("cu")};
    totalLine(pf, s, QStringLiteral("pf"), QStringLiteral("TTL"), 12, 0.5, curShopSummed(s), figures, plant);
    caption(pf, QStringLiteral("pf_counts"), QString(), 0, 4.2, 60, s.pt, false);
    ReportBand* sb = r->Summary();
    sb->Height = 8.5;
    // The hours are averaged by the report over its rows, which makes one row for each workshop a
    // condition for the caption to hold. The differences and the CU in this line are set by the
    // summary handler. The 29 is the width of the leading columns, 12 + 8 + 9.
    totalLine(sb, s, QStringLiteral("aw"), QStringLiteral("Average by workshop "), 29, 0.5, curShopSummed(s), figures,
              nullptr, ReportDBCalc::Average);
    totalLine(sb, s, QStringLiteral("al"), QStringLiteral("Average by line "), 29, 4.5, {}, keys(s, "ottl", "cu"));
    r->BeforePrint = [this] { ppReport3BeforePrint(); };
    r->Detail()->BeforePrint = [this] { ppDetailBand3BeforePrint(); };
    pf->BeforePrint = [this] { ppGroupFooterBand2BeforePrint(); };
    sb->BeforePrint = [this] { ppSummaryBand3BeforePrint(); };
}

void Tfrmcurrcal_sum::ppReport2BeforePrint()
{
    bands_.reset();
}

void Tfrmcurrcal_sum::ppDetailBand2BeforePrint()
{
    // Returns the raw value and not a number, so a null optimum or bottom line reaches diffOf as
    // null and can be told from 0.
    auto field = [this](const char* f) { return ClientDataSet3->FieldByName(QLatin1String(f))->Value(); };
    set(ppReport2, QStringLiteral("d_cu"), rowCu(ClientDataSet3));
    set(ppReport2, QStringLiteral("d_dO"), diffOf(field("csect"), field("ottl")));
    set(ppReport2, QStringLiteral("d_dB"), diffOf(field("csect"), field("workero")));
}

void Tfrmcurrcal_sum::ppGroupFooterBand1BeforePrint()
{
    const SqlCriteria base = shopOfRow(SqlCriteria(3));
    DayTypeStyle st;
    st.current = true;
    st.blankCount = true;
    dayTypeLines(ppReport2, weekFigures(bands_, filter.from, filter.to, base), "days", st);
    // The day type lines above use base with all its days. The Operating line's count, differences
    // and CU use this copy, so days with a csect of 0 do not enter them.
    SqlCriteria op = base;
    op.addFixed(QStringLiteral("csect>0"));
    const Figures o = bands_.week(filter.from, filter.to, op);
    set(ppReport2, QStringLiteral("fo_cnt"), QString::number(o.count("days")));
    set(ppReport2, QStringLiteral("fo_dO"), o.diffOf("n3", "n1"));
    set(ppReport2, QStringLiteral("fo_dB"), o.diffOf("n3", "n2"));
    set(ppReport2, QStringLiteral("fo_cu"), two(o.n("dcu")));
}

void Tfrmcurrcal_sum::ppSummaryBand2BeforePrint()
{
    SqlCriteria c = filter.criteria(3, false, true, false);
    c.addFixed(QStringLiteral("lactive=1"));
    // Copied before the workshop condition is added to c, so the weighted CU also covers active
    // lines without a workshop, while the counts and differences below leave them out. Moving this
    // copy down would change the printed CU.
    SqlCriteria cu = c;
    cu.addFixed(QStringLiteral("csect>0"));
    set(ppReport2, QStringLiteral("wa_cu"), two(bands_.week(filter.from, filter.to, cu).n("dcu")));
    c.addFixed(QStringLiteral("tshop>''"));
    const Figures f = bands_.week(filter.from, filter.to, c);
    set(ppReport2, QStringLiteral("tt_counts"),
        QStringLiteral("# of workshop:  %1    # of line:  %2").arg(f.count("shops")).arg(f.count("lines")));
    set(ppReport2, QStringLiteral("tt_dO"), f.diffOf("n3", "n1"));
    set(ppReport2, QStringLiteral("tt_dB"), f.diffOf("n3", "n2"));
}

void Tfrmcurrcal_sum::ppReport3BeforePrint()
{
    bands_.reset();
}

void Tfrmcurrcal_sum::ppDetailBand3BeforePrint()
{
    auto field = [this](const char* f) { return ClientDataSet3->FieldByName(QLatin1String(f))->Value(); };
    set(ppReport3, QStringLiteral("d_cu"), rowCu(ClientDataSet3));
    set(ppReport3, QStringLiteral("d_dO"), diffOf(field("csect"), field("ottl")));
    set(ppReport3, QStringLiteral("d_dB"), diffOf(field("csect"), field("workero")));
    // One query runs for every printed row. Workshop and plant are both needed, as the same
    // workshop code may occur in two plants and their days would be counted together.
    SqlCriteria op(3);
    op.add(QStringLiteral("tshop="), field("tshop").toString())
        .add(QStringLiteral("tplant="), field("tplant").toString())
        .addFixed(QStringLiteral("csect>0"))
        .addFixed(QStringLiteral("lactive=1"));
    set(ppReport3, QStringLiteral("d_ops"), QString::number(bands_.week(filter.from, filter.to, op).count("days")));
}

// The plant's own CU; its differences and counts come from the summary.
void Tfrmcurrcal_sum::ppGroupFooterBand2BeforePrint()
{
    SqlCriteria c = filter.criteria(3, false, true, false);
    // Narrows the filter's selection to the plant of the current row, so in a print over several
    // plants each footer gets a CU of its own.
    c.add(QStringLiteral("tplant="), ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString())
        .addFixed(QStringLiteral("csect>0"))
        .addFixed(QStringLiteral("lactive=1"));
    set(ppReport3, QStringLiteral("pf_cu"), two(bands_.week(filter.from, filter.to, c).n("dcu")));
}

void Tfrmcurrcal_sum::ppSummaryBand3BeforePrint()
{
    SqlCriteria c = filter.criteria(3, false, true, false);
    c.addFixed(QStringLiteral("tshop>''")).addFixed(QStringLiteral("lactive=1"));
    // A copy again, so that csect>0 limits the CU but not the totals and counts taken from c.
    SqlCriteria cu = c;
    cu.addFixed(QStringLiteral("csect>0"));
    // One value serves both average lines: it is a percentage over the whole selection and is not
    // divided by lines or workshops as the hours are.
    const QString dcu = two(bands_.week(filter.from, filter.to, cu).n("dcu"));
    set(ppReport3, QStringLiteral("aw_cu"), dcu);
    set(ppReport3, QStringLiteral("al_cu"), dcu);
    const Figures f = bands_.week(filter.from, filter.to, c);
    // Without an optimum total, as when nothing is selected, the averages and differences print as
    // zero and the count text stays empty.
    const bool any = f.num("n1").has_value();
    const double lines = f.n("lines"), shops = f.n("shops");
    // Total n3 of 4800 and n1 of 5000 over 10 lines give 480 and 500, so al_dO is diff(-20). A
    // count of 0 gives 0.0 and avoids the division.
    auto per = [&](const char* n, double by) { return any && by > 0 ? f.n(n) / by : 0.0; };
    // The same key list lays out the summed columns in buildReport3, so each summed column also
    // gets its line average.
    for (const QString& k : curShopSummed(curPeriodShape()))
        set(ppReport3, QStringLiteral("al_") + k, sect(per(figureOf(k), lines)));
    set(ppReport3, QStringLiteral("al_dO"), any ? diff(per("n3", lines) - per("n1", lines)) : sect(0.0));
    set(ppReport3, QStringLiteral("al_dB"), any ? diff(per("n3", lines) - per("n2", lines)) : sect(0.0));
    set(ppReport3, QStringLiteral("aw_dO"), any ? diff(per("n3", shops) - per("n1", shops)) : sect(0.0));
    set(ppReport3, QStringLiteral("aw_dB"), any ? diff(per("n3", shops) - per("n2", shops)) : sect(0.0));
    set(ppReport3, QStringLiteral("pf_dO"), any ? f.diffOf("n3", "n1") : sect(0.0));
    set(ppReport3, QStringLiteral("pf_dB"), any ? f.diffOf("n3", "n2") : sect(0.0));
    set(ppReport3, QStringLiteral("pf_counts"),
        any ? QStringLiteral("# of workshop: %1  # of line: %2").arg(f.count("shops")).arg(f.count("lines")) : QString());
}
