/*
 * Lays out and fills two workshop prints of the default calendar, one by day and one by period.
 * The constructor builds both reports from column shapes and names the band components by a prefix
 * and a column key, such as fo_pctO; the BeforePrint handlers find them again by those names, so
 * the two sides must change together. The hour columns are summed by the report from its rows,
 * while percentages and counts come from queries over the filter's period. The filter must
 * therefore match the opened rows.
 */
#include "masterdata/linecalendar/prints/Tfrmcalendar_sum.h"

#include "platform/data/clientdataset.h"

FormVar<Tfrmcalendar_sum> frmcalendar_sum;

using namespace calprint;

namespace {

// In each column the first string is the key used in component names and the second the dataset
// field it shows. An empty field marks a value that a handler sets, here the three percentages.
// Column order matters: keys(s, "ottl", "osect") takes a run of neighbouring columns, so a column
// moved into or out of that run joins or leaves the totals.
const Shape& defDailyShape()
{
    static const Shape s{{
                             {"tshop", "tshop", "Workshop", 14, Kind::Text},
                             {"line", "line", "# of|line", 10, Kind::Int},
                             {"date1", "date1", "Date", 16, Kind::Date},
                             {"wkno", "wkno", "Week", 8, Kind::Int},
                             {"ottl", "ottl", "Optimum|Total", 13},
                             {"workero", "workero", "Bottom|Line", 13},
                             {"csect", "csect", "Default|Total", 13},
                             {"sectt", "sectt", "Normal1", 13},
                             {"sectt1", "sectt1", "Normal2", 13},
                             {"sectc", "sectc", "OT1", 13},
                             {"osect", "osect", "OT2", 13},
                             {"pctO", "", "Default/|Optmum|(+/- %)", 19, Kind::Pct},
                             {"cu", "", "CU %|as|Default", 14, Kind::Pct},
                             {"pctB", "", "Default/|Bottom|Line|(+/- %)", 19, Kind::Pct},
                         },
                         {{"sectt", "osect", "Default Work Section Hr"}},
                         6.5};
    return s;
}

// The line column has no field here, unlike in the daily shape: its value is a count of lines, set
// in the workshop and plant footers.
const Shape& defPeriodShape()
{
    static const Shape s{{
                             {"tshop", "tshop", "Workshop", 16, Kind::Text},
                             {"line", "", "# of Line", 12, Kind::Int},
                             {"ottl", "ottl", "Optimum|Total", 14},
                             {"workero", "workero", "Bottom|Line", 14},
                             {"csect", "csect", "Default|Total", 14},
                             {"sectt", "sectt", "Normal1", 14},
                             {"sectt1", "sectt1", "Normal2", 14},
                             {"sectc", "sectc", "OT1", 14},
                             {"osect", "osect", "OT2", 14},
                             {"ocu", "", "OCU %", 18, Kind::Pct},
                             {"bcu", "", "BCU %", 18, Kind::Pct},
                             {"dcu", "", "DCU %", 18, Kind::Pct},
                         },
                         {{"sectt", "osect", "Default Work Section Hr"}},
                         6.5};
    return s;
}

} // namespace

Tfrmcalendar_sum::Tfrmcalendar_sum(QWidget* parent)
    : TCalPrintForm(parent, QStringLiteral("Default calendar summary"), QStringLiteral("Query1"))
{
    buildReport2();
    buildReport3();
}

Tfrmcalendar_sum::~Tfrmcalendar_sum() = default;

void Tfrmcalendar_sum::buildReport2()
{
    const Shape& s = defDailyShape();
    Report* r = ppReport2 = build(this, QStringLiteral("ppReport2"), ppBDEPipeline1,
                                  QStringLiteral("Default Factory's Line work Calendar & CU% by Workshop"),
                                  {{"Factory ", "fty001", 14}, {"Date From", "date01", 18}, {"To", "date02", 18}}, s);
    ReportGroup* g = blankRepeatGroup(r, QStringLiteral("ppGroup1"), QStringLiteral("TSHOP"),
                                      {QStringLiteral("tshop"), QStringLiteral("line")});
    // The 48 is the width of the four columns before ottl, 14 + 10 + 16 + 8, so the captions end
    // where the figures begin. The first key list names every figure column of the block; the
    // second names those the report can sum, which leaves out the percentages because they cannot
    // be added up.
    dayTypeBlock(g->Footer(), s,
                 {QStringLiteral("Working Day (W) : "), QStringLiteral("Sunday (S) : "), QStringLiteral("Public Holiday (H) : "),
                  QStringLiteral("Operating : ")},
                 48, keys(s, "ottl", "pctB"), keys(s, "ottl", "osect"), g);
    ReportBand* sb = r->Summary();
    sb->Height = 8.5;
    // The keys from pctO to pctB take in cu, which lies between them, so the summary handler has
    // three cells to set.
    totalLine(sb, s, QStringLiteral("tt"), QStringLiteral("Total  "), 9, 0.5, keys(s, "ottl", "osect"), keys(s, "pctO", "pctB"));
    // The caption is created empty; the summary handler writes the workshop and line counts into
    // it.
    caption(sb, QStringLiteral("tt_counts"), QString(), 0, 4.5, 80, s.pt, true);
    r->BeforePrint = [this] { ppReport2BeforePrint(); };
    r->Detail()->BeforePrint = [this] { ppDetailBand2BeforePrint(); };
    g->Footer()->BeforePrint = [this] { ppGroupFooterBand1BeforePrint(); };
    sb->BeforePrint = [this] { ppSummaryBand2BeforePrint(); };
}

void Tfrmcalendar_sum::buildReport3()
{
    const Shape& s = defPeriodShape();
    Report* r = ppReport3 = build(this, QStringLiteral("ppReport3"), ppBDEPipeline1,
                                  QStringLiteral("Default Factory's Line work Calendar by workshop summary"),
                                  {{"Factory ", "pline01", 14}, {"Date From", "ddt01", 18}, {"To", "ddt02", 18}}, s);
    ReportGroup* plant = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("TPLANT"));
    plant->Header()->Height = 0;
    ReportGroup* shop = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("TSHOP"));
    shop->Header()->Height = 0;
    shop->KeepTogether = true;
    // With the detail hidden, a workshop prints as a single line, its group footer, whatever the
    // number of rows behind it.
    r->Detail()->Height = 0;
    r->Detail()->Visible = false;

    ReportBand* wf = shop->Footer();
    wf->Height = 4;
    wf->addDBText(QStringLiteral("ws_tshop"), QStringLiteral("tshop"), 0, 0.3, 15.7, 3.3)->Font.setPointSizeF(s.pt);
    // The line count and the percentages are plain cells that ppGroupFooterBand3BeforePrint sets,
    // while the hours between them are sums over the shop group.
    cells(wf, s, QStringLiteral("ws"), 0.3, {QStringLiteral("line")});
    sums(wf, s, QStringLiteral("ws"), 0.3, keys(s, "ottl", "osect"), shop);
    cells(wf, s, QStringLiteral("ws"), 0.3, keys(s, "ocu", "dcu"));

    ReportBand* pf = plant->Footer();
    pf->Height = 4.5;
    totalLine(pf, s, QStringLiteral("pf"), QStringLiteral("TTL "), 6, 0.5, keys(s, "ottl", "osect"),
              QStringList{QStringLiteral("tshop"), QStringLiteral("line")} + keys(s, "ocu", "dcu"), plant);
    // In the plant footer the workshop cell holds a count and has to make room for the "TTL "
    // caption of width 6. Starting at 6 with width 9.7 it ends at 15.7, as the workshop name above
    // it does.
    r->Component<ReportLabel>(QStringLiteral("pf_tshop"))->Left = 6;
    r->Component<ReportLabel>(QStringLiteral("pf_tshop"))->Width = 9.7;

    ReportBand* sb = r->Summary();
    sb->Height = 8.5;
    // This average is taken by the report over the dataset's rows, so it is an average by workshop
    // as long as the rows hold one record for each workshop. The 28 is the width of the two
    // columns before ottl, 16 + 12.
    totalLine(sb, s, QStringLiteral("aw"), QStringLiteral("Average by workshop "), 28, 0.5, keys(s, "ottl", "osect"),
              keys(s, "ocu", "dcu"), nullptr, ReportDBCalc::Average);
    // The line average has no summed columns: the number of lines is not known to the report's own
    // calculation, so the summary handler divides and sets every cell.
    totalLine(sb, s, QStringLiteral("al"), QStringLiteral("Average by line "), 28, 4.5, {}, keys(s, "ottl", "dcu"));

    r->BeforePrint = [this] { ppReport3BeforePrint(); };
    shop->Footer()->BeforePrint = [this] { ppGroupFooterBand3BeforePrint(); };
    sb->BeforePrint = [this] { ppSummaryBand3BeforePrint(); };
}

void Tfrmcalendar_sum::ppReport2BeforePrint()
{
    bands_.reset();
    // The row current at the start of the print decides for the whole report whether OT2 is shown.
    // The empty test comes first, so no plant is read from a dataset without rows; the column then
    // stays visible.
    showColumn(ppReport2, QStringLiteral("osect"),
               ClientDataSet3->IsEmpty() || ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString() != QLatin1String("KB"));
}

void Tfrmcalendar_sum::ppDetailBand2BeforePrint()
{
    // The values are optional, so a null reaches against() as missing and not as 0. For the CU a
    // null default total counts as 0 and prints "--", as does a real 0, while 480 prints 100.00.
    auto num = [this](const char* f) { return value(ClientDataSet3->FieldByName(QLatin1String(f))->Value()); };
    set(ppReport2, QStringLiteral("d_pctO"), against(num("csect"), num("ottl")));
    set(ppReport2, QStringLiteral("d_cu"), num("csect").value_or(0) > 0 ? QStringLiteral("100.00") : QStringLiteral("--"));
    set(ppReport2, QStringLiteral("d_pctB"), against(num("csect"), num("workero")));
}

void Tfrmcalendar_sum::ppGroupFooterBand1BeforePrint()
{
    // The criteria start at 3 because the two dates of the period come before them. The workshop
    // and plant are read from the dataset's current row, so it must still stand on a row of the
    // group when the footer prints.
    const SqlCriteria base = shopOfRow(SqlCriteria(3));
    dayTypeLines(ppReport2, weekFigures(bands_, filter.from, filter.to, base), "days", DayTypeStyle{});
    // The copy keeps csect>0 out of base, which is used again below for figures over all the days
    // of the workshop.
    SqlCriteria op = base;
    op.addFixed(QStringLiteral("csect>0"));
    set(ppReport2, QStringLiteral("fo_cnt"), QString::number(bands_.week(filter.from, filter.to, op).count("days")));
    const Figures f = bands_.week(filter.from, filter.to, base);
    // n1, n2 and n3 are the optimum, bottom line and default totals. Without an optimum the CU
    // shows "--" too, though it does not depend on the optimum's amount.
    const bool o = f.num("n1").has_value();
    set(ppReport2, QStringLiteral("fo_pctO"), o ? against(f.num("n3"), f.num("n1")) : QStringLiteral("--"));
    set(ppReport2, QStringLiteral("fo_cu"), o ? QStringLiteral("100.00") : QStringLiteral("--"));
    set(ppReport2, QStringLiteral("fo_pctB"), against(f.num("n3"), f.num("n2")));
}

void Tfrmcalendar_sum::ppSummaryBand2BeforePrint()
{
    SqlCriteria c = filter.criteria(3, false, true, false);
    // The comparison leaves out null workshops as well as blank ones, since in SQL a comparison
    // with null is not true.
    c.addFixed(QStringLiteral("tshop>''")).addFixed(QStringLiteral("lactive=1"));
    const Figures f = bands_.week(filter.from, filter.to, c);
    const bool o = f.num("n1").has_value();
    set(ppReport2, QStringLiteral("tt_pctO"), o ? against(f.num("n3"), f.num("n1")) : QStringLiteral("--"));
    set(ppReport2, QStringLiteral("tt_cu"), o ? QStringLiteral("100.00") : QStringLiteral("--"));
    set(ppReport2, QStringLiteral("tt_pctB"), against(f.num("n3"), f.num("n2")));
    set(ppReport2, QStringLiteral("tt_counts"),
        QStringLiteral("# of workshop:  %1    # of line:  %2").arg(f.count("shops")).arg(f.count("lines")));
}

void Tfrmcalendar_sum::ppReport3BeforePrint()
{
    bands_.reset();
    showColumn(ppReport3, QStringLiteral("osect"),
               ClientDataSet3->IsEmpty() || ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString() != QLatin1String("KB"));
}

void Tfrmcalendar_sum::ppGroupFooterBand3BeforePrint()
{
    // Starts from the filter's criteria, where the daily footer starts from empty ones, so
    // whatever the filter selects narrows the workshop's figures too.
    const SqlCriteria c = shopOfRow(filter.criteria(3, false, true, false));
    const Figures f = bands_.week(filter.from, filter.to, c);
    const bool o = f.num("n1").has_value();
    set(ppReport3, QStringLiteral("ws_ocu"), o ? against(f.num("n3"), f.num("n1")) : QStringLiteral("--"));
    set(ppReport3, QStringLiteral("ws_dcu"), o ? QStringLiteral("100.00") : QStringLiteral("--"));
    set(ppReport3, QStringLiteral("ws_bcu"), o ? against(f.num("n3"), f.num("n2")) : QStringLiteral("--"));
    set(ppReport3, QStringLiteral("ws_line"), QString::number(f.count("lines")));
}

// The whole selection's figures: the plant footers (printed before, filled in
// the first pass) and both average lines.
void Tfrmcalendar_sum::ppSummaryBand3BeforePrint()
{
    SqlCriteria c = filter.criteria(3, false, true, false);
    c.addFixed(QStringLiteral("tshop>''")).addFixed(QStringLiteral("lactive=1"));
    const Figures f = bands_.week(filter.from, filter.to, c);
    // Optimum and bottom line are tested apart, so a selection with just one of them still shows
    // the percentage that can be worked out.
    const bool o = f.num("n1").has_value(), b = f.num("n2").has_value();
    for (const QString& p : {QStringLiteral("pf"), QStringLiteral("aw"), QStringLiteral("al")}) {
        set(ppReport3, p + QStringLiteral("_ocu"), o ? against(f.num("n3"), f.num("n1")) : QStringLiteral("--"));
        set(ppReport3, p + QStringLiteral("_dcu"), o ? QStringLiteral("100.00") : QStringLiteral("--"));
        set(ppReport3, p + QStringLiteral("_bcu"), b ? against(f.num("n3"), f.num("n2")) : QStringLiteral("--"));
    }
    set(ppReport3, QStringLiteral("pf_line"), QString::number(f.count("lines")));
    set(ppReport3, QStringLiteral("pf_tshop"), QString::number(f.count("shops")));
    const int lines = f.count("lines");
    // These names are paired by position with defaultFigureKeys(), so both lists must keep the
    // same order and that one needs at least seven entries. A total n1 of 4800 over 10 lines gives
    // al_ottl 480; with no lines the cells show zero and nothing is divided.
    const char* sums[] = {"n1", "n2", "n3", "n4", "n5", "n6", "n7"};
    const QStringList k = defaultFigureKeys();
    for (int i = 0; i < 7; ++i)
        set(ppReport3, QStringLiteral("al_") + k[i], sect(lines > 0 ? f.n(sums[i]) / lines : 0.0));
}
