/*
 * Prints the default calendar by line, in detail or summary, and hands the by-workshop prints to
 * Tfrmcalendar_sum. A by-line print builds both reports on first use, stores its selection in
 * printed_, opens ClientDataSet3, fills the heading labels and prints. While it prints, the
 * BeforePrint handlers query again with printed_ for the figures a plain column sum can't give,
 * such as percentages and operating days. So printed_ has to be set before Print() and left alone
 * until it returns.
 */
#include "masterdata/linecalendar/Tfrmcalendar.h"
#include "ui_Tfrmcalendar.h"

#include "masterdata/linecalendar/prints/Tfrmcalendar_sum.h"
#include "masterdata/linecalendar/prints/Tfrmpoption.h"
#include "masterdata/linecalendar/prints/lcprint_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"

// The default calendar's prints by line (ppReport2 detail, ppReport3
// summary) and the by-workshop prints of Tfrmcalendar_sum.
using namespace calprint;

namespace {

// Columns of the detail print, in printing order. An empty second entry marks a column without a
// field, whose text a BeforePrint handler sets under a prefixed name: "d_pctO" in the detail band,
// "fo_pctO" in the line's operating row, "tt_pctO" in the total. The group headings and keys()
// name a first and a last column, so moving a column can change what is headed or summed. The
// shape is built on the first call and shared afterwards.
const Shape& defDetailShape()
{
    static const Shape s{{
                             {"line", "line", "Line", 14, Kind::Text},
                             {"date1", "date1", "Date", 16, Kind::Date},
                             {"wday", "wday", "Status", 9, Kind::Text},
                             {"wkno", "wkno", "Week", 8, Kind::Int},
                             {"ottl", "ottl", "Optimum", 13},
                             {"workero", "workero", "Bottom|Line", 13},
                             {"csect", "csect", "Default", 13},
                             {"sectt", "sectt", "Normal1", 13},
                             {"sectt1", "sectt1", "Normal2", 13},
                             {"sectc", "sectc", "OT1", 13},
                             {"osect", "osect", "OT2", 13},
                             {"pctO", "", "Default /|Optimum|(+/-) %", 20, Kind::Pct},
                             {"pctB", "", "Default /|Bottom Line|(+/-) %", 20, Kind::Pct},
                             {"cu", "", "CU %|as default", 16, Kind::Pct},
                         },
                         {{"ottl", "csect", "Total Sect Hr"}, {"sectt", "osect", "Default Work Section Hr"}},
                         6.5};
    return s;
}

// One row per line instead of one per day: the date, status and week columns give way to "ops",
// which has no field and is filled by ppDetailBand3BeforePrint().
const Shape& defSummaryShape()
{
    static const Shape s{{
                             {"line", "line", "Line", 16, Kind::Text},
                             {"ops", "", "Operating|(Days)", 14, Kind::Int},
                             {"ottl", "ottl", "Optimum", 14},
                             {"workero", "workero", "Bottom|Line", 14},
                             {"csect", "csect", "Default", 14},
                             {"sectt", "sectt", "Normal1", 14},
                             {"sectt1", "sectt1", "Normal2", 14},
                             {"sectc", "sectc", "OT1", 14},
                             {"osect", "osect", "OT2", 14},
                             {"pctO", "", "Default /|Optimum|(+/-) %", 20, Kind::Pct},
                             {"pctB", "", "Default /|Bottom Line|(+/-) %", 20, Kind::Pct},
                             {"cu", "", "CU %|as default", 16, Kind::Pct},
                         },
                         {{"ottl", "csect", "Total Sect Hr"}, {"sectt", "osect", "Default Work Section Hr"}},
                         6.5};
    return s;
}


} // namespace

// "From" and "To" of a print's rows: the date edits; empty ones leave the
// detail open and give the summaries 1 January 2006 and 31 December of next year.
Filter Tfrmcalendar::printFilter(bool summaryPeriod) const
{
    Filter f;
    f.plant = plantFilter();
    f.shop = shopText();
    f.line = lineText();
    // The year is taken anew for each print, so the default end moves on by itself when the year
    // changes.
    const QDate nextYearEnd(QDate::currentDate().year() + 1, 12, 31);
    // The nested choice reads: the edit if filled, else 2006/01/01 for a summary period, else the
    // open start. Each side is decided alone, so a filled start can go with a default end.
    f.from = !ui->DateEdit1->isEmpty() ? ui->DateEdit1->Date() : summaryPeriod ? QDate(2006, 1, 1) : openFrom();
    f.to = !ui->DateEdit2->isEmpty() ? ui->DateEdit2->Date() : summaryPeriod ? nextYearEnd : openTo();
    return f;
}

void Tfrmcalendar::buildPrints()
{
    // Both by-line reports are made together, so ppReport2 stands for the pair. Without this test
    // a second print would build the reports again and lose the first bands_. ClientDataSet3 and
    // DataSource2 are null before this, which is why the print methods call it first.
    if (ppReport2)
        return;
    ppBDEPipeline1 = rowPipeline(this, ClientDataSet3, DataSource2);
    bands_ = new BandQueries(Query1);
    // The second entry of each item names the label that pre_byline_dtl() fills; a name changed
    // here has to change there too.
    const std::vector<Info> info{{"Factory ", "fty001", 14}, {"Workshop", "tshop01", 16}, {"Line", "line01", 16},
                                 {"Period", "date01", 18}, {"To", "date02", 18}};

    // By line, detail: a group per line, its day-type block, the total.
    const Shape& d = defDetailShape();
    Report* r = ppReport2 = build(this, QStringLiteral("ppReport2"), ppBDEPipeline1,
                                  QStringLiteral("Default Workshop's Line work Calendar & CU % by line"), info, d);
    ReportBand* h = r->Header();
    shiftLines(h, 11);
    ReportGroup* g = blankRepeatGroup(r, QStringLiteral("ppGroup1"), QStringLiteral("LINE"), {QStringLiteral("line")});
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand2"));
    g->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand1"));
    const QStringList figures = keys(d, "ottl", "cu");
    // One row for each day type plus the operating row. Their texts come from
    // ppGroupFooterBand1BeforePrint(), not from sums over the printed rows.
    dayTypeBlock(g->Footer(), d,
                 {QStringLiteral("Working Day (W) : "), QStringLiteral("Sunday (S) : "), QStringLiteral("Public Holiday (H) : "),
                  QStringLiteral("Operating : ")},
                 47, figures, keys(d, "ottl", "osect"), g);
    ReportBand* sb = r->Summary();
    sb->Height = 5;
    // The hour columns from ottl to osect are totalled by the report. The three percentages can't
    // be added up, so they are only placed here and ppSummaryBand2BeforePrint() writes them.
    totalLine(sb, d, QStringLiteral("tt"), QStringLiteral("Total"), 30, 0.5, keys(d, "ottl", "osect"), keys(d, "pctO", "cu"));
    r->BeforePrint = [this] { ppReport2BeforePrint(); };
    r->Detail()->BeforePrint = [this] { ppDetailBand2BeforePrint(); };
    g->Footer()->BeforePrint = [this] { ppGroupFooterBand1BeforePrint(); };
    sb->BeforePrint = [this] { ppSummaryBand2BeforePrint(); };

    // By line, summary: a line per line, a total per workshop, the average by line.
    const Shape& s = defSummaryShape();
    r = ppReport3 = build(this, QStringLiteral("ppReport3"), ppBDEPipeline1,
                          QStringLiteral("Default Workshop's Line work Calendar & CU % by line summary "),
                          {{"Factory ", "fty002", 14}, {"Workshop", "wshop01", 16}, {"Line", "pline01", 16},
                           {"Period", "ddt01", 18}, {"To", "ddt02", 18}},
                          s);
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand3"));
    // Breaks on the workshop, with a header of no height, so only the "TTL" line in the footer
    // shows the change.
    ReportGroup* w = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("TSHOP"));
    w->Header()->Height = 0;
    ReportBand* wf = w->Footer();
    wf->Height = 4.5;
    totalLine(wf, s, QStringLiteral("g"), QStringLiteral("TTL"), 10, 0.5, keys(s, "ottl", "osect"),
              QStringList{QStringLiteral("ops")} + keys(s, "pctO", "cu"), w);
    sb = r->Summary();
    sb->Height = 5;
    // Averages the printed line rows instead of summing them. With lines of 100 and 200 hours the
    // column shows 150, however many days each line worked.
    totalLine(sb, s, QStringLiteral("av"), QStringLiteral("Average by line"), 30, 0.5, keys(s, "ottl", "osect"),
              keys(s, "pctO", "cu"), nullptr, ReportDBCalc::Average);
    r->BeforePrint = [this] { ppReport3BeforePrint(); };
    r->Detail()->BeforePrint = [this] { ppDetailBand3BeforePrint(); };
    sb->BeforePrint = [this] { ppSummaryBand3BeforePrint(); };
}

void Tfrmcalendar::BitBtn4Click()
{
    Tfrmpoption::openFor(QStringLiteral("Def_1"));
}

void Tfrmcalendar::BitBtn3Click()
{
    Tfrmpoption::openFor(QStringLiteral("Def_2"));
}

void Tfrmcalendar::pre_byline_dtl()
{
    // The shift heading is read from the calendar's own rows, so this print needs an opened
    // week52; the by-line summary does not.
    if (!week52->Active())
        return;
    WaitCursor wait;
    buildPrints();
    // Kept in the member because the band handlers build their criteria from it during Print().
    // Reading the edits again there could select other rows than the ones being printed.
    printed_ = printFilter(false);
    fillShifts(ppReport2, Query1, week52->FieldByName(QStringLiteral("tplant"))->AsString());
    const SqlCriteria c = printed_.criteria(3);
    // The criteria text goes into the statement and its values follow the two period dates, in
    // line with the 3 passed to criteria().
    ClientDataSet3->OpenWith(lcprint_sql::sql("dayRows").arg(c.text()), QVariantList{printed_.from, printed_.to} + c.values());
    set(ppReport2, QStringLiteral("date01"), dateText(ui->DateEdit1));
    set(ppReport2, QStringLiteral("date02"), dateText(ui->DateEdit2));
    set(ppReport2, QStringLiteral("fty001"), ClientDataSet3->IsEmpty() ? QString() : ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString());
    set(ppReport2, QStringLiteral("tshop01"), ClientDataSet3->IsEmpty() ? QString() : ClientDataSet3->FieldByName(QStringLiteral("tshop"))->AsString());
    set(ppReport2, QStringLiteral("line01"), ui->ComboBox3->currentText());
    ppReport2->Print();
}

void Tfrmcalendar::ppReport2BeforePrint()
{
    // Runs at the start of each print, so figures from an earlier selection don't carry over into
    // this one.
    bands_->reset();
    lineFigures_.load(Query1, printed_.from, printed_.to, printed_.criteria(3));
    // Plant KB prints without the osect column. An empty result keeps it, as there is no row to
    // read the plant from.
    showColumn(ppReport2, QStringLiteral("osect"),
               ClientDataSet3->IsEmpty() || ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString() != QLatin1String("KB"));
}

void Tfrmcalendar::ppDetailBand2BeforePrint()
{
    // Yields an optional number. A null or zero csect therefore ends as "--" in the CU column,
    // while 8 hours give "100.00": the default hours are their own yardstick, so nothing is
    // calculated.
    auto num = [this](const char* f) { return value(ClientDataSet3->FieldByName(QLatin1String(f))->Value()); };
    set(ppReport2, QStringLiteral("d_pctO"), against(num("csect"), num("ottl")));
    set(ppReport2, QStringLiteral("d_pctB"), against(num("csect"), num("workero")));
    set(ppReport2, QStringLiteral("d_cu"), num("csect").value_or(0) > 0 ? QStringLiteral("100.00") : QStringLiteral("--"));
}

void Tfrmcalendar::ppGroupFooterBand1BeforePrint()
{
    const QString line = ClientDataSet3->FieldByName(QStringLiteral("line"))->AsString();
    // Each day type asks for this line's figures under its own status, from what
    // ppReport2BeforePrint() loaded. The operating count below uses an empty status with the last
    // argument true, and the percentages the same with false.
    dayTypeLines(
        ppReport2, [&](const QString& wday) { return lineFigures_.of(line, wday, false); }, "cnt", DayTypeStyle{});
    set(ppReport2, QStringLiteral("fo_cnt"), QString::number(lineFigures_.of(line, QString(), true).count("cnt")));
    // The operating line's percentages: the default CU follows the optimum sum.
    const Figures f = lineFigures_.of(line, QString(), false);
    // The figures n1, n2 and n3 stand where ottl, workero and csect stand in the detail band. With
    // n1 at 0 there is no optimum to compare with, so both the optimum percentage and the CU show
    // "--".
    const bool o = f.n("n1") > 0;
    set(ppReport2, QStringLiteral("fo_pctO"), o ? against(f.num("n3"), f.num("n1")) : QStringLiteral("--"));
    set(ppReport2, QStringLiteral("fo_cu"), o ? QStringLiteral("100.00") : QStringLiteral("--"));
    set(ppReport2, QStringLiteral("fo_pctB"), against(f.num("n3"), f.num("n2")));
}

void Tfrmcalendar::ppSummaryBand2BeforePrint()
{
    SqlCriteria c = printed_.criteria(3);
    // Leaves rows with a blank workshop out of the overall figures. The condition is added to a
    // local criteria, so printed_ stays as the other bands need it.
    c.addFixed(QStringLiteral("tshop>''"));
    const Figures f = bands_->week(printed_.from, printed_.to, c);
    const bool o = f.n("n1") > 0;
    set(ppReport2, QStringLiteral("tt_pctO"), o ? against(f.num("n3"), f.num("n1")) : QStringLiteral("--"));
    set(ppReport2, QStringLiteral("tt_cu"), o ? QStringLiteral("100.00") : QStringLiteral("--"));
    set(ppReport2, QStringLiteral("tt_pctB"), against(f.num("n3"), f.num("n2")));
}

void Tfrmcalendar::pre_byline_sum()
{
    WaitCursor wait;
    buildPrints();
    printed_ = printFilter(true);
    // Nothing is printed when the rows could not be opened. The labels below read the first row,
    // so they have to come after this.
    if (!openRows(ClientDataSet3, lcprint_sql::sql("lineRows"), printed_.from, printed_.to, printed_.criteria(3)))
        return;
    set(ppReport3, QStringLiteral("fty002"), ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString());
    set(ppReport3, QStringLiteral("wshop01"), ClientDataSet3->FieldByName(QStringLiteral("tshop"))->AsString());
    set(ppReport3, QStringLiteral("pline01"), ui->ComboBox3->currentText());
    set(ppReport3, QStringLiteral("ddt01"), FormatDateTime(QStringLiteral("yyyy/MM/dd"), printed_.from));
    set(ppReport3, QStringLiteral("ddt02"), FormatDateTime(QStringLiteral("yyyy/MM/dd"), printed_.to));
    // The period labels were taken from printed_, not from the edits: with DateEdit1 empty the
    // print says 2006/01/01, whereas the detail print passes the edit itself to dateText().
    ppReport3->Print();
}

void Tfrmcalendar::ppReport3BeforePrint()
{
    bands_->reset();
    lineFigures_.load(Query1, printed_.from, printed_.to, printed_.criteria(3));
    showColumn(ppReport3, QStringLiteral("osect"), ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString() != QLatin1String("KB"));
}

void Tfrmcalendar::ppDetailBand3BeforePrint()
{
    auto num = [this](const char* f) { return value(ClientDataSet3->FieldByName(QLatin1String(f))->Value()); };
    set(ppReport3, QStringLiteral("d_pctO"), against(num("csect"), num("ottl")));
    set(ppReport3, QStringLiteral("d_pctB"), against(num("csect"), num("workero")));
    set(ppReport3, QStringLiteral("d_cu"), num("csect").value_or(0) > 0 ? QStringLiteral("100.00") : QStringLiteral("--"));
    // The day count isn't a field of the row. It comes from the figures loaded in
    // ppReport3BeforePrint(), by the same call that gives the detail print its operating count.
    const QString line = ClientDataSet3->FieldByName(QStringLiteral("line"))->AsString();
    set(ppReport3, QStringLiteral("d_ops"), QString::number(lineFigures_.of(line, QString(), true).count("cnt")));
}

// The report end's figures of the whole selection, also shown in the workshop footers.
void Tfrmcalendar::ppSummaryBand3BeforePrint()
{
    SqlCriteria c = printed_.criteria(3);
    c.addFixed(QStringLiteral("tshop>''"));
    const Figures f = bands_->week(printed_.from, printed_.to, c);
    // Each percentage has its own test. With n1 = 0, n2 = 50 and n3 = 40 the optimum and CU show
    // "--", but the bottom line percentage is still worked out from 40 and 50.
    const bool o = f.n("n1") > 0, b = f.n("n2") > 0;
    for (const QString& p : {QStringLiteral("av"), QStringLiteral("g")}) {
        set(ppReport3, p + QStringLiteral("_pctO"), o ? against(f.num("n3"), f.num("n1")) : QStringLiteral("--"));
        set(ppReport3, p + QStringLiteral("_cu"), o ? QStringLiteral("100.00") : QStringLiteral("--"));
        set(ppReport3, p + QStringLiteral("_pctB"), b ? against(f.num("n3"), f.num("n2")) : QStringLiteral("--"));
    }
    set(ppReport3, QStringLiteral("g_ops"), QString::number(f.count("lines")));
}

void Tfrmcalendar::pre_bywks_dtl()
{
    // Needs both a chosen plant and an opened calendar; otherwise the command ends without a
    // message.
    if (plantText().isEmpty() || !week52->Active())
        return;
    WaitCursor wait;
    // The form is created without being shown and serves to print. Its filter has to be set before
    // printShopDays() is called.
    Tfrmcalendar_sum* s = CreateForm(frmcalendar_sum, FormOwner::None, ShowAs::None);
    s->filter = printFilter(true);
    // The rows use the summary period, with its default dates for empty edits, while the heading
    // gets the edits as they are.
    s->printShopDays(dateText(ui->DateEdit1), dateText(ui->DateEdit2));
}

void Tfrmcalendar::pre_bywks_sum()
{
    WaitCursor wait;
    Tfrmcalendar_sum* s = CreateForm(frmcalendar_sum, FormOwner::None, ShowAs::None);
    s->filter = printFilter(true);
    SqlCriteria c = s->filter.criteria(3);
    // Goes into the local criteria passed to printShopPeriod(), so s->filter itself doesn't carry
    // the condition.
    c.addFixed(QStringLiteral("lactive=1"));
    s->printShopPeriod(c, QStringLiteral("pline01"), QStringLiteral("ddt01"), QStringLiteral("ddt02"));
}
