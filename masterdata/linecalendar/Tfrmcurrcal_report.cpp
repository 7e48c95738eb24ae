/*
 * Prepares and prints the current line calendar: two reports by line are built here, while the
 * prints by workshop and by QN are handed to other forms with a filter and, for the QN print, the
 * opened rows. A print run turns the form's selection into a Filter, opens the rows, sets the
 * heading labels and calls Print, during which the BeforePrint handlers fill in figures that no
 * field supplies. Those handlers read what the run left in printed_, lineFigures_ and
 * ClientDataSet3, so these must be ready first. The detail report also has the server split the
 * days by QN under a run stamp and reads the result back by that stamp.
 */
#include "masterdata/linecalendar/Tfrmcurrcal.h"
#include "ui_Tfrmcurrcal.h"

#include "masterdata/linecalendar/prints/Tfrmcurrcal_sum.h"
#include "masterdata/linecalendar/prints/Tfrmdailyqn.h"
#include "masterdata/linecalendar/prints/Tfrmpoption.h"
#include "masterdata/linecalendar/prints/lcprint_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

// The current calendar's prints by line (ppReport2 detail with the QNs of
// each day, ppReport3 summary), the by-workshop prints of Tfrmcurrcal_sum and
// the print by QN of Tfrmdailyqn.
using namespace calprint;

namespace {

// Columns of the by-line detail. The keys become parts of component names ("d_", "q_", "tt_" and
// so on), which the handlers look up by text, so a key renamed here must be renamed there too. An
// empty field name marks a column whose text a handler sets: the two differences and the CU.
const Shape& curDetailShape()
{
    // The widths are used elsewhere as plain numbers. The five columns before "ottl" add up to 8.5
    // + 5 + 10 + 6 + 5 = 34.5, the offset given to dayTypeBlock, and the whole table to 197, the
    // width of the QN sub-report. Changing a width means changing those as well.
    static const Shape s{{
                             {"line", "line", "Line", 8.5, Kind::Text},
                             {"shft", "shft", "Shift", 5, Kind::Text},
                             {"date1", "date1", "Date", 10, Kind::Date, "yy/MM/dd"},
                             {"wday", "wday", "Status ", 6, Kind::Text},
                             {"wkno", "wkno", "Wk", 5, Kind::Int},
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
                             {"workerc", "workerc", "Chase|Time|Sect Hr|Used", 8},
                             {"flag", "flag", "Consolidated 5|lost elements|of Line on-hold|time", 14, Kind::Text},
                             {"lsect", "lsect", "Line|on-hold|time", 8},
                             {"zsect", "zsect", "Linkage|Time", 8},
                             {"asect", "asect", "QN|time GAP", 8},
                             {"rsect", "rsect", "GA Rest|time", 8},
                             {"esect", "esect", "Special|lost time", 8},
                             {"cu", "", "CU%|as|default", 9, Kind::Pct},
                         },
                         {{"ottl", "dB", "Total Sect Hr"},
                          {"sectt", "gross", "Current Work Section Hr"},
                          {"lsect", "esect", "Capacity Loss (Sect Hr)"}},
                         5};
    return s;
}

// Columns of the by-line summary, which has one row per line and so no shift, date or status. From
// "ottl" on it keeps the detail's keys except "flag", which lets curSummed serve both shapes.
// "ops" has no field either: ppDetailBand3BeforePrint sets it from lineFigures_.
const Shape& curSummaryShape()
{
    static const Shape s{{
                             {"line", "line", "Line", 12, Kind::Text},
                             {"ops", "", "Operating |(day) ", 10, Kind::Int},
                             {"ottl", "ottl", "Optimum", 9},
                             {"workero", "workero", "Bottom|Line", 9},
                             {"csect", "csect", "Default", 9},
                             {"dO", "", "Diff", 9, Kind::Diff},
                             {"dB", "", "Diff", 9, Kind::Diff},
                             {"sectt", "sectt", "Normal1", 9},
                             {"sectt1", "sectt1", "Normal2", 9},
                             {"sectc", "sectc", "OT1", 9},
                             {"osect", "osect", "OT2", 9},
                             {"ttl", "ttl", "Net|TTL", 9},
                             {"gross", "csect", "Gross|TTL", 9},
                             {"workerc", "workerc", "Chase|Time|Sect Hr|Used", 10},
                             {"lsect", "lsect", "Line|on-hold|time", 9},
                             {"zsect", "zsect", "Linkage|Time", 9},
                             {"asect", "asect", "QN|time GAP", 9},
                             {"rsect", "rsect", "GA Rest|time", 9},
                             {"esect", "esect", "Special|lost time", 9},
                             {"cu", "", "CU%|as|default", 11, Kind::Pct},
                         },
                         {{"ottl", "dB", "Total Sect Hr"},
                          {"sectt", "gross", "Current Work Section Hr"},
                          {"lsect", "esect", "Capacity Loss (Sect Hr)"}},
                         5.5};
    return s;
}

// The keys of the summed section columns (the differences and the CU are labels).
QStringList curSummed(const Shape& s)
{
    // Leaves 15 keys for either shape. "flag" is text and cannot be added up; the summary shape
    // lacks it, and removing a key that is not there does nothing.
    QStringList l = keys(s, "ottl", "esect");
    l.removeAll(QStringLiteral("dO"));
    l.removeAll(QStringLiteral("dB"));
    l.removeAll(QStringLiteral("flag"));
    return l;
}


QString cuOf(const Figures& f)
{
    return two(f.n("dcu"));
}

} // namespace

// The cells of a QN line (the detail's columns from "ottl" to "cu"): the
// field each reads and how its text is made; a difference is the default
// (cell a) against the optimum or the bottom line (cell b).
const std::vector<Tfrmcurrcal::QnCell>& Tfrmcurrcal::qnCells()
{
    // Built on the first call and shared afterwards. The order follows the detail's columns, and
    // loadQnRows and ppDetailBand4BeforePrint both rely on it to match values with labels by
    // position.
    static const std::vector<QnCell> cells = [] {
        std::vector<QnCell> l;
        const QStringList qk = keys(curDetailShape(), "ottl", "cu");
        // Turns a key into its position among the cells, counted from "ottl" as 0: "workero" is 1
        // and "csect" is 2. A key missing from the range would give -1.
        auto at = [&](const char* k) { return int(qk.indexOf(QLatin1String(k))); };
        for (const QString& k : qk) {
            const Col* c = curDetailShape().col(k.toLatin1().constData());
            // An empty field name becomes null here, which tells loadQnRows to store a blank for
            // that cell instead of looking up a field.
            QnCell cell{c->key, *c->field ? c->field : nullptr, QnCell::Sect, 0, 0};
            if (k == QLatin1String("dO") || k == QLatin1String("dB")) {
                // The cell has no value of its own but points at two others. For "dO" that is a =
                // 2 and b = 0, for "dB" a = 2 and b = 1.
                cell.text = QnCell::Against;
                cell.a = at("csect");
                cell.b = at(k == QLatin1String("dO") ? "ottl" : "workero");
            } else if (k == QLatin1String("cu")) {
                cell.text = QnCell::Cu;
                // The shape gives "cu" no field because the detail row's CU is set by a handler.
                // The QN rows do carry the figure, so the null from above is replaced.
                cell.field = "dcu";
            } else if (c->kind == Kind::Text) {
                cell.text = QnCell::Plain;
            }
            l.push_back(cell);
        }
        return l;
    }();
    return cells;
}

namespace {



} // namespace

// Turns the selection on the form into the filter of a print. Plant, shop and line are taken the
// same way for each period; what differs is how blank date boxes are filled and whether the end is
// cut off at today.
Filter Tfrmcurrcal::printFilter(Period p) const
{
    Filter f;
    f.plant = plantFilter();
    f.shop = shopText();
    f.line = lineText();
    const QDate today = QDate::currentDate();
    const bool hasFrom = !ui->DateEdit1->isEmpty(), hasTo = !ui->DateEdit2->isEmpty();
    switch (p) {
    case Period::Detail:
        // A blank box becomes an open end, a marker date that splitByQn later recognises and
        // translates for the server.
        f.from = hasFrom ? ui->DateEdit1->Date() : openFrom();
        f.to = hasTo ? ui->DateEdit2->Date() : openTo();
        break;
    case Period::Summary:
        f.from = hasFrom ? ui->DateEdit1->Date() : QDate(2006, 1, 1);
        // An end in the future is pulled back to today: with today at 10 May, an entered 31 May
        // gives 10 May, while 3 May stays as it is. The start is not checked against the end.
        f.to = hasTo ? std::min(ui->DateEdit2->Date(), today) : today;
        break;
    case Period::ByQn:
        f.from = hasFrom ? ui->DateEdit1->Date() : today;
        f.to = hasTo ? ui->DateEdit2->Date() : QDate(today.year(), 12, 31);
        break;
    }
    return f;
}

// Has the server split the selected days by QN and returns the stamp that identifies the rows of
// this run. The stamp is also kept in runStamp, which loadQnCounts and loadQnRows use for reading,
// so the split has to come before them.
QDateTime Tfrmcurrcal::splitByQn(const Filter& f)
{
    QDateTime stamp = QDateTime::currentDateTime();
    // Two runs within the same millisecond, or a clock that was set back, would otherwise reuse or
    // undercut the last stamp and mix the rows of two runs. If the last stamp ended in .500 and
    // the clock still says .500, the new one ends in .501.
    if (stamp <= runStamp)   // a new stamp for every run
        stamp = runStamp.addMSecs(1);
    runStamp = stamp;
    // The open-end markers are replaced by the zero date for the split statements; real dates pass
    // through unchanged.
    auto bound = [](const QDate& d) { return d == openFrom() || d == openTo() ? ZeroDateValue() : d; };
    // The run's rows are written together: one commit.
    DbTransaction tr(ClientDataSet1->database());
    // The selection is stored under the stamp first, and the split that follows is given nothing
    // but the stamp, so the two statements cannot change places.
    ClientDataSet1->ExecuteWith(lcprint_sql::sql("splitPrepare"), {stamp, bound(f.from), bound(f.to), f.plant, f.shop, f.line});
    ClientDataSet1->ExecuteWith(lcprint_sql::sql("splitByQn"), {stamp});
    tr.commit();
    return stamp;
}

// Builds both by-line reports and connects their handlers. It runs at the start of each by-line
// print but does its work once; layout objects then live on while rows, labels and figures are
// renewed by the print methods.
void Tfrmcurrcal::buildPrints()
{
    // ppReport2 doubles as the mark that everything below exists. A second build would create the
    // components under the same names again.
    if (ppReport2)
        return;
    // Both reports read this one pipeline, so opening rows for one replaces the rows of the other.
    // Each print method therefore opens ClientDataSet3 anew before printing.
    ppBDEPipeline1 = rowPipeline(this, ClientDataSet3, DataSource2);
    ClientDataSet4 = new ClientDataSet(this, QStringLiteral("ClientDataSet4"));
    ClientDataSet4->KeepPrepared = true;   // run once per printed line
    bands_ = new BandQueries(ClientDataSet1);

    // By line, detail: groups per line and day; under each day its QNs.
    const Shape& d = curDetailShape();
    Report* r = ppReport2 = build(this, QStringLiteral("ppReport2"), ppBDEPipeline1,
                                  QStringLiteral("Current Workshop's Line work Calendar & CU % by line (QN dependent)"),
                                  {{"Factory ", "fty001", 12}, {"Workshop", "tshop01", 14}, {"Line", "line01", 14},
                                   {"Period", "date01", 18}, {"To", "date02", 18}},
                                  d);
    r->MarginLeft = r->MarginRight = 6.25;
    shiftLines(r->Header(), 11);
    ReportGroup* g = blankRepeatGroup(r, QStringLiteral("ppGroup1"), QStringLiteral("LINE"),
                                      {QStringLiteral("line"), QStringLiteral("shft")});
    // A group per date inside the line group. Its footer is what carries the day's QNs, so the
    // sub-report comes right after the day's own row.
    ReportGroup* day = blankRepeatGroup(r, QStringLiteral("ppGroup3"), QStringLiteral("DATE1"), {});
    for (const QString& k : curSummed(d))
        r->Component<ReportDBText>(QStringLiteral("d_") + k)->Font.setBold(true);

    // The day's QNs: a sub-report on the day's rows of the run.
    ReportBand* df = day->Footer();
    // Band and sub-report start with no height, so a day without QNs has no fixed space reserved
    // beneath its row.
    df->Height = 0;
    auto* sub = df->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, 197, 0);
    Report* q = sub->SubReport();
    ppBDEPipeline2 = new MemoryPipeline(q, QStringLiteral("ppBDEPipeline2"));
    // These names must stand in the order in which loadQnRows fills a row: "secto" first, then the
    // cells from "ottl" to "cu".
    ppBDEPipeline2->setFields(QStringList{QStringLiteral("secto")} + keys(d, "ottl", "cu"));
    q->setPipeline(ppBDEPipeline2);
    q->Detail()->Height = 3;
    caption(q->Detail(), QStringLiteral("q_caption"), QStringLiteral("QN "), 10, 0, 6, d.pt);
    caption(q->Detail(), QStringLiteral("q_secto"), QString(), 16, 0, 17, d.pt);
    QStringList qk = keys(d, "ottl", "cu");
    // The QN cells reuse the detail's column positions, so the figures stand under the day's own.
    // Their texts are set in ppDetailBand4BeforePrint through the "q_" names made here.
    cells(q->Detail(), d, QStringLiteral("q"), 0, qk);
    // Two handlers work in turn: the day footer's fills the pipeline with the day's rows, then
    // this one runs for each row of the sub-report.
    q->Detail()->BeforePrint = [this] { ppDetailBand4BeforePrint(); };
    df->BeforePrint = [this] { ppGroupFooterBand3BeforePrint(); };

    dayTypeBlock(g->Footer(), d,
                 {QStringLiteral("Working Day(W) : "), QStringLiteral("Sunday(S): "), QStringLiteral("Public Holiday(H):"),
                  QStringLiteral("Operating (day): ")},
                 34.5, curSummed(d) << QStringLiteral("dO") << QStringLiteral("dB") << QStringLiteral("cu"),
                 curSummed(d), g);

    ReportBand* sb = r->Summary();
    sb->Height = 17;
    // The last list names the cells that are not summed by the report. ppSummaryBand2BeforePrint
    // sets them, since a difference or a list of codes cannot come from adding up a column.
    totalLine(sb, d, QStringLiteral("tt"), QStringLiteral("Total: "), 30, 0.5, curSummed(d),
              {QStringLiteral("dO"), QStringLiteral("dB"), QStringLiteral("flag")});
    totalLine(sb, d, QStringLiteral("wa"), QStringLiteral("W/Ave: "), 30, 4, {}, {QStringLiteral("cu")});
    caption(sb, QStringLiteral("n1_caption"), QStringLiteral("Notepad of special lost time:"), 0, 8, 80, d.pt + 1, true);
    ReportMemo* m1 = memo(sb, QStringLiteral("Memo1"), 0, 11.5, 190, d.pt + 1);
    ReportLabel* c2 = caption(sb, QStringLiteral("n2_caption"),
                              QStringLiteral("Notepad of default ttl sect hr is lower than bottom line or higher than optimum:  "), 0,
                              13, 150, d.pt + 1, true);
    // The second caption and its memo are placed relative to Memo1, so that they move down when
    // long notes stretch it. With fixed positions the notes would run into the caption, which
    // starts just 1.5 below the top of Memo1.
    c2->ShiftRelativeTo = m1;
    ReportMemo* m2 = memo(sb, QStringLiteral("Memo2"), 0, 16.5, 190, d.pt + 1);
    m2->ShiftRelativeTo = m1;
    r->BeforePrint = [this] { ppReport2BeforePrint(); };
    r->Detail()->BeforePrint = [this] { ppDetailBand2BeforePrint(); };
    g->Footer()->BeforePrint = [this] { ppGroupFooterBand1BeforePrint(); };
    sb->BeforePrint = [this] { ppSummaryBand2BeforePrint(); };

    // By line, summary: a line per line, the workshop totals, the average by line.
    const Shape& s = curSummaryShape();
    r = ppReport3 = build(this, QStringLiteral("ppReport3"), ppBDEPipeline1,
                          QStringLiteral("Current Workshop's Line work Calendar & CU % by line - summary"),
                          {{"Factory  ", "fty002", 14}, {"Workshop", "wks001", 16}, {"Period", "dt001", 18}, {"To", "dt002", 18}},
                          s);
    r->MarginLeft = r->MarginRight = 6.25;
    ReportGroup* w = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("TSHOP"));
    w->Header()->Height = 0;
    ReportBand* wf = w->Footer();
    wf->Height = 4.5;
    // Counts the detail rows of the workshop and starts again with the next one. As the report has
    // a row per line, this gives the number of lines, whereas the rows above show operating days.
    auto* count = wf->add<ReportDBCalc>(QStringLiteral("g_ops"), s.left("ops"), 0.5, 9.7, 3.3);
    count->DBCalcType = ReportDBCalc::Count;
    count->DataField = QStringLiteral("line");
    count->DisplayFormat = QStringLiteral("0");
    count->ResetGroup = w;
    count->Alignment = TextAlign::Right;
    count->Font.setPointSizeF(s.pt);
    count->Font.setBold(true);
    const QStringList figures{QStringLiteral("dO"), QStringLiteral("dB"), QStringLiteral("cu")};
    totalLine(wf, s, QStringLiteral("g"), QStringLiteral("TTL"), 8, 0.5, curSummed(s), figures, w);
    sb = r->Summary();
    sb->Height = 5;
    // The report averages the summed columns over its rows, one per line. The differences and the
    // CU are left out and come from a query over the whole selection in ppSummaryBand3BeforePrint.
    totalLine(sb, s, QStringLiteral("av"), QStringLiteral("Average by line"), 22, 0.5, curSummed(s), figures, nullptr,
              ReportDBCalc::Average);
    r->BeforePrint = [this] { ppReport3BeforePrint(); };
    r->Detail()->BeforePrint = [this] { ppDetailBand3BeforePrint(); };
    wf->BeforePrint = [this] { ppGroupFooterBand2BeforePrint(); };
    sb->BeforePrint = [this] { ppSummaryBand3BeforePrint(); };
}

// Differs from BitBtn1Click just in the key handed to the dialog.
void Tfrmcurrcal::BitBtn4Click()
{
    Tfrmpoption::openFor(QStringLiteral("Cur_1"));
}

void Tfrmcurrcal::BitBtn1Click()
{
    Tfrmpoption::openFor(QStringLiteral("Cur_2"));
}

// ---- by line, detail -----------------------------------------------------------------

void Tfrmcurrcal::pre_byline_dtl()
{
    WaitCursor wait;
    buildPrints();
    // Kept in a member because the summary band builds its query from it while the report is
    // printing, long after this method has read the form.
    printed_ = printFilter(Period::Detail);
    // The plant for the shift texts is read from week52's current row, so without an open calendar
    // there is nothing to print from.
    if (!week52->Active())
        return;
    fillShifts(ppReport2, ClientDataSet1, week52->FieldByName(QStringLiteral("tplant"))->AsString());
    const SqlCriteria c = printed_.criteria(3);
    // The two dates take the first two places among the bound values and the criteria's values
    // follow, which is why the criteria start at 3. The order of the list must match.
    ClientDataSet3->OpenWith(lcprint_sql::sql("curDayRows").arg(c.text()), QVariantList{printed_.from, printed_.to} + c.values());
    // The QNs of the days: the server splits the run's days; the first pass
    // needs only how many each day has, the second reads a line's rows as
    // its first day prints (while the pages before it are being drawn).
    splitByQn(printed_);
    // Must follow splitByQn, as it reads by the new runStamp. It also empties the QN rows left
    // from an earlier print.
    loadQnCounts();
    // The line footers' figures and the two notepads: from the printed rows
    // (the period and filters of their queries).
    lineFigures_.sum(ClientDataSet3);
    specialNotes_ = notesOf(ClientDataSet3, QStringLiteral("emarks"));
    boundNotes_ = notesOf(ClientDataSet3, QStringLiteral("lmemo"));
    // Looked up once per run because the day footer needs both for each day in both passes. They
    // belong to the rows just opened, so they are fetched again after each opening.
    dayLine_ = ClientDataSet3->FieldByName(QStringLiteral("line"));
    dayDate_ = ClientDataSet3->FieldByName(QStringLiteral("date1"));
    set(ppReport2, QStringLiteral("date01"), dateText(ui->DateEdit1));
    set(ppReport2, QStringLiteral("date02"), dateText(ui->DateEdit2));
    set(ppReport2, QStringLiteral("tst01"), FormHost::testMode() ? QStringLiteral("- Test") : QString());
    set(ppReport2, QStringLiteral("fty001"), ClientDataSet3->IsEmpty() ? QString() : ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString());
    set(ppReport2, QStringLiteral("tshop01"), ClientDataSet3->IsEmpty() ? QString() : ClientDataSet3->FieldByName(QStringLiteral("tshop"))->AsString());
    set(ppReport2, QStringLiteral("line01"), ui->ComboBox3->currentText());
    ppReport2->Print();
}

// Reads how many QN rows each line and day of the run has. The first pass uses these numbers to
// work out the pages without loading the rows themselves.
void Tfrmcurrcal::loadQnCounts()
{
    qnCounts_.clear();
    qnRows_.clear();
    // Without this, a run starting with the line that the last run ended on would find its name
    // still here and print the old rows.
    qnLine_.clear();
    ClientDataSet4->OpenWith(lcprint_sql::sql("runQnCounts"), {runStamp});
    Field* line = ClientDataSet4->FieldByName(QStringLiteral("line"));
    Field* date = ClientDataSet4->FieldByName(QStringLiteral("date1"));
    Field* count = ClientDataSet4->FieldByName(QStringLiteral("qns"));
    // The date is keyed as a Julian day number, the same way the day footer looks it up. A second
    // row for the same line and day would replace the first count, so the query has to return one
    // row for each pair.
    for (ClientDataSet4->First(); !ClientDataSet4->Eof(); ClientDataSet4->Next())
        qnCounts_.insert({line->AsString(), date->AsDate().toJulianDay()}, count->AsInteger());
    ClientDataSet4->Close();
}

// Loads the QN rows of one line and sorts them by day, replacing those of the line before. Holding
// a single line keeps memory small, and costs one query per line as long as the printed rows stay
// grouped by line.
void Tfrmcurrcal::loadQnRows(const QString& line)
{
    qnRows_.clear();
    qnLine_ = line;
    ClientDataSet4->OpenWith(lcprint_sql::sql("runQnRows"), {runStamp, line});
    Field* date = ClientDataSet4->FieldByName(QStringLiteral("date1"));
    std::vector<Field*> cells{ClientDataSet4->FieldByName(QStringLiteral("secto"))};
    // The differences get a null pointer, so the list keeps one entry per cell and positions do
    // not shift.
    for (const QnCell& cell : qnCells())
        cells.push_back(cell.field ? ClientDataSet4->FieldByName(QLatin1String(cell.field)) : nullptr);
    for (ClientDataSet4->First(); !ClientDataSet4->Eof(); ClientDataSet4->Next()) {
        QVariantList row;
        row.reserve(qsizetype(cells.size()));
        // A blank holds the place of a cell without a field. With "secto" at 0, "csect" lands at 3
        // and the blank for "dO" at 4.
        for (Field* f : cells)
            row << (f ? f->Value() : QVariant());
        // The first row of a day creates its list and later ones are appended, so the QNs print in
        // the order the query returns them.
        qnRows_[date->AsDate().toJulianDay()] << row;
    }
    ClientDataSet4->Close();
}

void Tfrmcurrcal::ppReport2BeforePrint()
{
    bands_->reset();
    // The "osect" column is hidden for plant KB. The empty check comes first because without rows
    // there is no plant to read; the column then stays visible.
    showColumn(ppReport2, QStringLiteral("osect"),
               ClientDataSet3->IsEmpty() || ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString() != QLatin1String("KB"));
}

// The first of the two passes only counts pages: the handlers that set
// nothing but cell texts (no band's height depends on them) wait for the
// second, and so do their queries.
void Tfrmcurrcal::ppDetailBand2BeforePrint()
{
    if (!ppReport2->SecondPass())
        return;
    // Without default hours a CU has no base, so 0 is shown whatever "dcu" holds.
    const bool sections = ClientDataSet3->FieldByName(QStringLiteral("csect"))->AsFloat() > 0;
    set(ppReport2, QStringLiteral("d_cu"), two(sections ? ClientDataSet3->FieldByName(QStringLiteral("dcu"))->AsFloat() : 0.0));
    set(ppReport2, QStringLiteral("d_dO"), sect(0.0));
    set(ppReport2, QStringLiteral("d_dB"), sect(0.0));
}

// Fills the sub-report's pipeline for the day that has just printed. Pipeline and qnDay_ are
// emptied together and, in the second pass, filled with the same rows, since
// ppDetailBand4BeforePrint uses the position in one as the index into the other.
void Tfrmcurrcal::ppGroupFooterBand3BeforePrint()
{
    ppBDEPipeline2->clearRows();
    qnDay_.clear();
    const QString line = dayLine_->AsString();
    const qint64 day = dayDate_->AsDate().toJulianDay();
    if (!ppReport2->SecondPass()) {   // the lines' count only
        // Blank rows are enough to take up the right height: three QNs give three bands of 3, so
        // 9. A day missing from the hash counts as 0. The number must equal the rows added in the
        // second pass, or the page count would no longer fit.
        for (int i = qnCounts_.value({line, day}); i > 0; --i)
            ppBDEPipeline2->addRow({});
        return;
    }
    // The rows change only when another line begins; the remaining days of that line are served
    // from memory.
    if (line != qnLine_)
        loadQnRows(line);
    // A day without QNs yields an empty list, and so no rows.
    qnDay_ = qnRows_.value(day);
    for (const QVariantList& row : std::as_const(qnDay_))
        ppBDEPipeline2->addRow(row);
}

void Tfrmcurrcal::ppDetailBand4BeforePrint()
{
    // More than a saving of time: in the first pass the pipeline holds blank rows while qnDay_ is
    // empty, so the indexing below would go out of range.
    if (!ppReport2->SecondPass())
        return;
    // The pipeline was created with the sub-report as its parent, which makes this cast valid.
    auto* q = static_cast<Report*>(ppBDEPipeline2->parent());   // the sub-report
    // The labels are searched by name once and then kept, as this handler runs for each QN of each
    // day. They outlive a run because the report is built once.
    if (qnLabels_.empty()) {
        qnLabels_.push_back(q->Component<ReportLabel>(QStringLiteral("q_secto")));
        for (const QnCell& cell : qnCells())
            qnLabels_.push_back(q->Component<ReportLabel>(QStringLiteral("q_") + QLatin1String(cell.key)));
    }
    const QVariantList& row = qnDay_.at(ppBDEPipeline2->Position());
    qnLabels_[0]->Caption = FormatFloat(QStringLiteral("#0;-#0"), row.value(0).toDouble());
    const std::vector<QnCell>& cells = qnCells();
    // Cell numbers do not count "secto", which sits at 0 in the row, hence the shift by one: cell
    // 2, "csect", is read from position 3.
    auto v = [&](int cell) { return row.value(cell + 1); };
    for (int i = 0; i < int(cells.size()); ++i) {
        const QVariant x = v(i);
        QString t;
        switch (cells[size_t(i)].text) {
        case QnCell::Against:
            // Worked out from two other cells of the same row. For "dO", cells 2 and 0 mean
            // positions 3 and 1, the default against the optimum.
            t = diffOf(v(cells[size_t(i)].a), v(cells[size_t(i)].b));
            break;
        case QnCell::Cu:
            t = FormatFloat(QStringLiteral("#,0.00;-#,0.00"), x.toDouble());
            break;
        case QnCell::Plain:
            t = x.toString();
            break;
        case QnCell::Sect:
            t = sect(x);
            break;
        }
        qnLabels_[size_t(i) + 1]->Caption = t;
    }
}

// Fills the footer of a line from lineFigures_, which pre_byline_dtl summed from the printed rows,
// so no query runs here.
void Tfrmcurrcal::ppGroupFooterBand1BeforePrint()
{
    if (!ppReport2->SecondPass())
        return;
    const QString line = ClientDataSet3->FieldByName(QStringLiteral("line"))->AsString();
    DayTypeStyle st;
    st.current = true;
    st.emptyCu = QStringLiteral("0.00");
    dayTypeLines(ppReport2, [&](const QString& wday) { return lineFigures_.of(line, wday, false); }, "cnt", st);
    // Two sets of figures are mixed on purpose in the last row: the day count and the CU come from
    // the operating days, the differences from the figures taken without that restriction.
    const Figures o = lineFigures_.of(line, QString(), true);
    set(ppReport2, QStringLiteral("fo_cnt"), QString::number(o.count("cnt")));
    const Figures f = lineFigures_.of(line, QString(), false);
    set(ppReport2, QStringLiteral("fo_dO"), f.diffOf("n3", "n1"));
    set(ppReport2, QStringLiteral("fo_dB"), f.diffOf("n3", "n2"));
    set(ppReport2, QStringLiteral("fo_cu"), cuOf(o));
}

void Tfrmcurrcal::ppSummaryBand2BeforePrint()
{
    if (ppReport2->SecondPass()) {
        SqlCriteria c = printed_.criteria(3);
        // Rows without a workshop are left out of the totals.
        c.addFixed(QStringLiteral("tshop>''"));
        const Figures f = bands_->week(printed_.from, printed_.to, c);
        set(ppReport2, QStringLiteral("tt_dO"), f.diffOf("n3", "n1"));
        set(ppReport2, QStringLiteral("tt_dB"), f.diffOf("n3", "n2"));
        QStringList codes;
        // Lists the codes that have hours, joined by commas. If "a2" and "c2" are above 0, the
        // cell reads 2A(...),2C(...) with the hours in the brackets; a code at 0 is skipped.
        for (const char* k : {"a2", "b2", "c2", "d2", "e2", "f2", "g2", "h2"})
            if (f.n(k) > 0)
                codes << QStringLiteral("2%1(%2)").arg(QChar(k[0]).toUpper(), sect(f.n(k)));
        set(ppReport2, QStringLiteral("tt_flag"), codes.join(QLatin1Char(',')));
        set(ppReport2, QStringLiteral("wa_cu"), two(f.n("opdcu")));
    }
    // The notes stretch their memos: both passes.
    ppReport2->Component<ReportMemo>(QStringLiteral("Memo1"))->Lines = specialNotes_;
    ppReport2->Component<ReportMemo>(QStringLiteral("Memo2"))->Lines = boundNotes_;
}

// ---- by line, summary ------------------------------------------------------------------

void Tfrmcurrcal::pre_byline_sum()
{
    WaitCursor wait;
    buildPrints();
    // The cut-off at today is part of this period, and the next line writes the resulting end back
    // to the form, so the date box shows what was really printed.
    printed_ = printFilter(Period::Summary);
    ui->DateEdit2->setDate2(printed_.to);
    // The heading labels below read the first row without checking for one, so the method has to
    // leave here when openRows reports failure.
    if (!openRows(ClientDataSet3, lcprint_sql::sql("lineRows"), printed_.from, printed_.to, printed_.criteria(3)))
        return;
    set(ppReport3, QStringLiteral("wks001"), ClientDataSet3->FieldByName(QStringLiteral("tshop"))->AsString());
    set(ppReport3, QStringLiteral("fty002"), ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString());
    set(ppReport3, QStringLiteral("dt001"), FormatDateTime(QStringLiteral("yyyy/MM/dd"), printed_.from));
    set(ppReport3, QStringLiteral("dt002"), FormatDateTime(QStringLiteral("yyyy/MM/dd"), printed_.to));
    ppReport3->Print();
}

void Tfrmcurrcal::ppReport3BeforePrint()
{
    bands_->reset();
    // Unlike the detail report, whose rows are single days that can be summed in memory, this one
    // has rows already totalled per line, so the figures are loaded by a query of their own.
    lineFigures_.load(ClientDataSet1, printed_.from, printed_.to, printed_.criteria(3));
    showColumn(ppReport3, QStringLiteral("osect"), ClientDataSet3->FieldByName(QStringLiteral("tplant"))->AsString() != QLatin1String("KB"));
}

// Sets the texts of a line's row that no field supplies. The CU is net hours over default hours:
// 45 of 50 gives 90. A line without default hours shows "--", which also avoids dividing by zero.
void Tfrmcurrcal::ppDetailBand3BeforePrint()
{
    const double csect = ClientDataSet3->FieldByName(QStringLiteral("csect"))->AsFloat();
    set(ppReport3, QStringLiteral("d_cu"),
        csect > 0 ? two(ClientDataSet3->FieldByName(QStringLiteral("ttl"))->AsFloat() * 100 / csect) : QStringLiteral("--"));
    auto field = [this](const char* f) { return ClientDataSet3->FieldByName(QLatin1String(f))->Value(); };
    set(ppReport3, QStringLiteral("d_dO"), diffOf(field("csect"), field("ottl")));
    set(ppReport3, QStringLiteral("d_dB"), diffOf(field("csect"), field("workero")));
    const QString line = ClientDataSet3->FieldByName(QStringLiteral("line"))->AsString();
    set(ppReport3, QStringLiteral("d_ops"), QString::number(lineFigures_.of(line, QString(), true).count("cnt")));
}

void Tfrmcurrcal::ppGroupFooterBand2BeforePrint()
{
    SqlCriteria c = printed_.criteria(3);
    // Narrows the selection to the workshop being closed. The name is taken from the current row,
    // so that row must still belong to the group when this footer prints.
    c.add(QStringLiteral("tshop="), ClientDataSet3->FieldByName(QStringLiteral("tshop"))->AsString());
    const Figures f = bands_->week(printed_.from, printed_.to, c);
    set(ppReport3, QStringLiteral("g_dO"), f.diffOf("n3", "n1"));
    set(ppReport3, QStringLiteral("g_dB"), f.diffOf("n3", "n2"));
    set(ppReport3, QStringLiteral("g_cu"), two(f.n("opdcu")));
}

void Tfrmcurrcal::ppSummaryBand3BeforePrint()
{
    SqlCriteria c = printed_.criteria(3);
    c.addFixed(QStringLiteral("tshop>''"));
    const Figures f = bands_->week(printed_.from, printed_.to, c);
    set(ppReport3, QStringLiteral("av_dO"), f.diffOf("n3", "n1"));
    set(ppReport3, QStringLiteral("av_dB"), f.diffOf("n3", "n2"));
    set(ppReport3, QStringLiteral("av_cu"), two(f.n("opdcu")));
}

// ---- by workshop and by QN -------------------------------------------------------------

void Tfrmcurrcal::pre_bywks_dtl()
{
    if (plantText().isEmpty() || !week52->Active())
        return;
    WaitCursor wait;
    Tfrmcurrcal_sum* s = CreateForm(frmcurrcal_sum, FormOwner::None, ShowAs::None);
    Filter f = printFilter(Period::Summary);
    const QDate nextYearEnd(QDate::currentDate().year() + 1, 12, 31);
    // Replaces the end set by printFilter, since this print may look ahead: an entered date is
    // taken without the cut at today, and a blank one runs to 31 December of next year. A blank
    // start still means 1 January 2006.
    f.to = ui->DateEdit2->isEmpty() ? nextYearEnd : ui->DateEdit2->Date();
    s->filter = f;
    s->printShopDays(dateText(ui->DateEdit1), dateText(ui->DateEdit2));
}

void Tfrmcurrcal::pre_bywks_sum()
{
    WaitCursor wait;
    Filter f = printFilter(Period::Summary);
    ui->DateEdit2->setDate2(f.to);
    // The print covers the workshops as a whole, so a shop or line chosen on the form must not
    // narrow it.
    f.shop.clear();
    f.line.clear();
    Tfrmcurrcal_sum* s = CreateForm(frmcurrcal_sum, FormOwner::None, ShowAs::None);
    s->filter = f;
    SqlCriteria c = f.criteria(3, false, true, false);
    // Restricts the rows to lines marked active in their own plant. The condition names week52
    // directly, so the statement it is added to must use that table under that name.
    c.addFixed(QStringLiteral("line in (select pline from tblline where lactive=1 and week52.tplant=tblline.tplant)"));
    s->printShopPeriod(c, QStringLiteral("fty002"), QStringLiteral("dt001"), QStringLiteral("dt002"));
}

void Tfrmcurrcal::BitBtn3Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    const Filter f = printFilter(Period::ByQn);
    // The rows opened below are picked by this stamp alone; the period and the selection already
    // took effect in the split.
    const QDateTime stamp = splitByQn(f);
    Tfrmdailyqn* s = CreateForm(frmdailyqn, FormOwner::None, ShowAs::None);
    s->filter = f;
    s->runStamp = stamp;
    s->ClientDataSet3->OpenWith(lcprint_sql::sql("runRows"), {stamp});
    // Nothing is printed when the run gave no rows or when its first row has no date.
    if (s->ClientDataSet3->IsEmpty() || s->ClientDataSet3->FieldByName(QStringLiteral("date1"))->IsNull())
        return;
    set(s->ppReport2, QStringLiteral("date01"), dateText(ui->DateEdit1));
    set(s->ppReport2, QStringLiteral("date02"), dateText(ui->DateEdit2));
    set(s->ppReport2, QStringLiteral("line01"), ui->ComboBox3->currentText());
    set(s->ppReport2, QStringLiteral("tshop01"), ui->ComboBox2->currentText());
    set(s->ppReport2, QStringLiteral("tst01"), FormHost::testMode() ? QStringLiteral("- Test") : QString());
    s->ppReport2->Print();
}
