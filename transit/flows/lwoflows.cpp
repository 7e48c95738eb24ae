// The QN summary's transit flows: the four flow buttons and their runs, the
// Flow 1 sheet, the print entry points of the flow sheets (the sheets of
// Flows 2 to 4 are printed by their own report forms, reached by class
// name), and the transit summary.
#include "transit/lwo/Tfrmlwo.h"

#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"
#include "transit/flows/FlowSheet.h"
#include "transit/flows/flowpreview.h"
#include "transit/flows/flowsopen.h"
#include "transit/flows/Tfrmlwosum1.h"
#include "transit/flows/flows_sql.h"
#include "transit/stages/stages_sql.h"
#include "transit/flows/qnidentity.h"
#include "platform/data/runstamp.h"
#include "transit/flows/sheetkit.h"
#include "transit/lwo/flowstate.h"

#include <QDateTimeEdit>
#include <QWidget>

using namespace sheetkit;

namespace {
// The view names serve both as FormRegistry ids and as values of this property, which lets
// PreviewFlowView tell the two views apart. It reads the property under the literal name
// "flowView", so the two spellings must stay equal.
const QString kFlowViewProperty = QStringLiteral("flowView");
const QString kFlowView = QStringLiteral("Tfrmtransitflow");
const QString kFlowView2 = QStringLiteral("Tfrmtransitflow2");
// Date columns on the Flow 1 sheet. The build loops and the print handlers all run to this number,
// and the queries must supply fields such as dt, tq and ttq for each column up to it.
constexpr int kSheetColumns = 13;
} // namespace

// ---- run stamp ----------------------------------------------------------------------------

QDateTime Tfrmlwo::runStamp() const { return findChild<QDateTimeEdit*>(QStringLiteral("DateTimePicker1"))->dateTime(); }

// Keeps both holders of the stamp in step: runStamp() reads the picker, while flow1Header and
// flow1Totals read stamp_.
void Tfrmlwo::setRunStamp(const QDateTime& stamp)
{
    stamp_ = stamp;
    findChild<QDateTimeEdit*>(QStringLiteral("DateTimePicker1"))->setDateTime(stamp);
}

// An invalid stamp means the run shown in the picker. The result is also stored in stamp_, so call
// this before printing the Flow 1 sheet, whose handlers query by stamp_. The picker itself is not
// moved.
QDateTime Tfrmlwo::printStamp(const QDateTime& given)
{
    stamp_ = given.isValid() ? given : runStamp();
    return stamp_;
}

// Loads the rows of one run, which is identified by line, seq, stamp and flow type together.
void Tfrmlwo::openRun(ClientDataSet& q, const QDateTime& stamp, const QString& typ)
{
    q.Close();
    q.OpenWith(flows_sql::sql("runRows"), {line(), seq(), stamp, typ});
}

// ---- flow buttons ------------------------------------------------------------------------

void Tfrmlwo::flowRun(const QString& typ, const SqlText& procedure, const QString& view, const QString& caption)
{
    // One new stamp ties the whole run together: the procedure receives it, the view's query
    // selects by it, and the view keeps it as a property so that a later print finds the same run.
    WaitCursor wait(CursorKind::SQLWait);
    BitBtn1Click();
    const QDateTime tm = NewRunStamp();
    setRunStamp(tm);
    if (!hasLedger())
        return;
    // Executed before the form check, so the procedure runs even when the view is not built.
    Query9->ExecuteWith(procedure, {line(), seq(), typ, tm});
    if (!FormRegistry::built(view, caption))
        return;
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = ShowAs::Show;
    // Read before the view opens, so the callback's query does not depend on what line() and seq()
    // return while the form is being set up.
    const QString l = line();
    const int s = seq();
    FormRegistry::open(view, o, [&](TForm& v) {
        // PreviewFlowView compares this title with "Flow 1" to "Flow 4" to choose the sheet;
        // changing a caption here means changing it there too.
        v.setCaption(caption);
        v.setProperty(kRunStampProperty, tm);
        v.setProperty(kFlowViewProperty.toLatin1().constData(), view);
        ClientDataSet& rows = Member<ClientDataSet>(v, QStringLiteral("Query1"));
        rows.Close();
        rows.OpenWith(flows_sql::sql("runRows"), {l, s, tm, typ});
    });
}

namespace {
// Flows 1 and 3 use calcTrans whatever the grid shows. Flows 2 and 4 switch between it and an AQL
// variant.
const SqlText& kCalcTrans = flows_sql::sql("calcTrans");
const SqlText& kCalcTransAql = flows_sql::sql("calcTransAql");
const SqlText& kCalcTransAqlT4 = flows_sql::sql("calcTransAqlT4");
} // namespace

void Tfrmlwo::BitBtn4Click() { flowRun(QStringLiteral("1"), kCalcTrans, kFlowView, QStringLiteral("Flow 1")); }

void Tfrmlwo::BitBtn5Click()
{
    // With the second grid shown, AQL belongs to Flow 2.
    if (!findChild<QWidget*>(QStringLiteral("DBGridEh2"))->isHidden())
        flowRun(QStringLiteral("2"), kCalcTransAql, kFlowView2, QStringLiteral("Flow 2"));
    else
        flowRun(QStringLiteral("2"), kCalcTrans, kFlowView, QStringLiteral("Flow 2"));
}

void Tfrmlwo::BitBtn6Click() { flowRun(QStringLiteral("3"), kCalcTrans, kFlowView, QStringLiteral("Flow 3")); }

// The reverse of BitBtn5Click: with the second grid hidden, AQL belongs to Flow 4, which then
// takes its own procedure and the second view. isHidden() asks about the grid's own state, while
// isVisible() would also be false when a parent is not on screen.
void Tfrmlwo::BitBtn7Click()
{
    if (!findChild<QWidget*>(QStringLiteral("DBGridEh2"))->isHidden())
        flowRun(QStringLiteral("4"), kCalcTrans, kFlowView, QStringLiteral("Flow 4"));
    else
        flowRun(QStringLiteral("4"), kCalcTransAqlT4, kFlowView2, QStringLiteral("Flow 4"));
}

// Leads from an open flow view back to the sheet that prints it, using the title, the stamp and
// the view name that flowRun stored on the view. The stamp comes from the view, but the preview
// methods take line and seq from the QN form.
void PreviewFlowView(TForm& view)
{
    // The preview methods belong to the QN form, so without it there is nothing to print from.
    Tfrmlwo* f = frmlwo.get();
    if (!f)
        return;
    const QString caption = view.windowTitle();
    const QDateTime tm = view.property(kRunStampProperty).toDateTime();
    const bool second = view.property("flowView").toString() == kFlowView2;
    // Only Flows 2 and 4 are opened in the second view, so a title other than "Flow 2" means the
    // AQL sheet of Flow 4.
    if (second) {
        if (caption == QLatin1String("Flow 2"))
            f->previewT_2AQL(tm);
        else
            f->previewT_4_AQL(tm);
        return;
    }
    if (caption == QLatin1String("Flow 1"))
        f->previewT1(tm);
    else if (caption == QLatin1String("Flow 2"))
        f->previewT_2(tm);
    else if (caption == QLatin1String("Flow 3"))
        f->previewT_3(tm);
    else if (caption == QLatin1String("Flow 4"))
        f->previewT_4(tm);
}

// ---- entry points ------------------------------------------------------------------------

void Tfrmlwo::fillFlow1Identity()
{
    const QnIdentity id = ReadQnIdentity(line(), seq());
    fillIdentity(*ppReport2, id, false);
}

// Prints the Flow 1 sheet with the flow's state word, taken from flag4, beside the title. It reads
// the identity itself instead of calling fillFlow1Identity because it needs flag4 as well.
void Tfrmlwo::previewT1(const QDateTime& stamp)
{
    if (!hasLedger())
        return;
    WaitCursor wait(CursorKind::SQLWait);
    // Must come before Print(), because the header and the Total row select their data by the
    // stamp_ set here.
    const QDateTime tm = printStamp(stamp);
    const QnIdentity id = ReadQnIdentity(line(), seq());
    fillIdentity(*ppReport2, id, false);
    // The report's pipeline reads Query7, so the rows have to be loaded before printing starts.
    openRun(*Query7, tm, QStringLiteral("1"));
    ppReport2->Component<ReportLabel>(QStringLiteral("title001"))->Caption = FlowStateWord(id.flag4, 1);
    ppReport2->Print();
}

// Prints the same sheet as previewT1 but does not write the state word into title001.
void Tfrmlwo::previewT_1(const QDateTime& stamp)
{
    if (!hasLedger())
        return;
    WaitCursor wait(CursorKind::SQLWait);
    const QDateTime tm = printStamp(stamp);
    fillFlow1Identity();
    openRun(*Query7, tm, QStringLiteral("1"));
    ppReport2->Print();
}

// Prints a flow sheet for the form's current QN without naming a first date, so PrintFlowSheet
// uses its default. previewT_2 calls PrintFlowSheet directly where a page has to start at a later
// date.
void Tfrmlwo::printHolder(const QString& id, const QString& caption, const QDateTime& stamp, const QString& typ,
                          int flow)
{
    Q_UNUSED(typ);
    PrintFlowSheet(id, caption, line(), seq(), stamp, flow);
}

// The first page holds run dates 1 to 10; a second page of 13 follows from
// date 11, and another from date 24, so that every date prints once.
void Tfrmlwo::previewT_2(const QDateTime& stamp)
{
    if (!hasLedger())
        return;
    WaitCursor wait(CursorKind::SQLWait);
    const QDateTime tm = printStamp(stamp);
    // The header row of the run has one dt column per run date, which shows how many pages are
    // needed.
    Query9->OpenWith(flows_sql::sql("runHeaderTyp"), {tm, line(), seq(), QStringLiteral("2")});
    // A missing header row counts as undated, so in that case only the first page is printed.
    auto dated = [this](int n) { return !Query9->IsEmpty() && !Query9->FieldByName(QStringLiteral("dt") + two(n))->IsNull(); };
    // Both answers are taken before anything prints, so the page choice does not rely on Query9
    // keeping this row. With 15 run dates dt11 is filled and dt24 is null, giving two pages; with
    // 25 dates all three are printed.
    const bool second = dated(11), third = dated(24);
    printHolder(QStringLiteral("TfrmdailyT2"), QStringLiteral("QN Flow 2"), tm, QStringLiteral("2"), 2);
    if (second)
        PrintFlowSheet(QStringLiteral("TfrmdailyT2_1"), QStringLiteral("QN Flow 2"), line(), seq(), tm, 2, 11);
    if (third)
        PrintFlowSheet(QStringLiteral("TfrmdailyT2_1"), QStringLiteral("QN Flow 2"), line(), seq(), tm, 2, 24);
}

void Tfrmlwo::previewT_3(const QDateTime& stamp)
{
    if (!hasLedger())
        return;
    WaitCursor wait(CursorKind::SQLWait);
    printHolder(QStringLiteral("TfrmdailyT3"), QStringLiteral("QN Flow 3"), printStamp(stamp), QStringLiteral("3"), 3);
}

void Tfrmlwo::previewT_4(const QDateTime& stamp)
{
    if (!hasLedger())
        return;
    WaitCursor wait(CursorKind::SQLWait);
    printHolder(QStringLiteral("TfrmdailyT4"), QStringLiteral("QN Flow 4"), printStamp(stamp), QStringLiteral("4"), 4);
}

// Differs from previewT_4 only in the report form; the flow type and flow number stay the same.
void Tfrmlwo::previewT_4_AQL(const QDateTime& stamp)
{
    if (!hasLedger())
        return;
    WaitCursor wait(CursorKind::SQLWait);
    printHolder(QStringLiteral("Tfrmdailyt4_1"), QStringLiteral("QN Flow 4"), printStamp(stamp), QStringLiteral("4"), 4);
}

// The AQL sheet of Flow 2 is a single report form, without the follow-on pages that previewT_2
// adds.
void Tfrmlwo::previewT_2AQL(const QDateTime& stamp)
{
    if (!hasLedger())
        return;
    WaitCursor wait(CursorKind::SQLWait);
    printHolder(QStringLiteral("Tfrmflow2report1"), QStringLiteral("QN Flow 2"), printStamp(stamp),
                QStringLiteral("2"), 2);
}

// ---- the reports -------------------------------------------------------------------------

void Tfrmlwo::buildFlowReports()
{
    // Created before the sheets, since their print handlers run their queries through Query9.
    Query9 = FormKit::dataSet(this, "Query9");
    // Shown to the millisecond because the picker's value is the key by which runStamp() finds a
    // run.
    findChild<QDateTimeEdit*>(QStringLiteral("DateTimePicker1"))->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    buildFlow1Sheet();
    buildSummarySheet();
}

namespace {
// Flow 1 sheet columns (mm from the left margin).
constexpr double kSize = 0, kP = 14, kC = 24, kDates = 34, kSub = 7.3, kSum = 11;
// Each block starts where the one before ends. Thirteen pairs of 7.3 mm columns take 189.8 mm, so
// kTotal is 223.8, kDiff 245.8 and kTicks 267.8.
constexpr double kTotal = kDates + 2 * kSub * kSheetColumns, kDiff = kTotal + 2 * kSum, kTicks = kDiff + 2 * kSum;
// Left edge of a date cell: `k` counts from 1, and `side` is 0 for picked and 1 for T1. dateX(2,
// 1) is 34 + 14.6 + 7.3 = 55.9, and the last cell, dateX(13, 1), starts at 216.5 and ends exactly
// at kTotal.
double dateX(int k, int side) { return kDates + (k - 1) * 2 * kSub + side * kSub; }
} // namespace

// Lays out ppReport2 once. Many labels start empty and are filled by the BeforePrint handlers,
// which look them up by name, so a name changed here must be changed in the handler too.
void Tfrmlwo::buildFlow1Sheet()
{
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    // Detail rows come from Query7, which previewT1 and previewT_1 open through openRun.
    pipe->setDataSet(Query7);
    Report* r = new Report(this, QStringLiteral("ppReport2"));
    ppReport2 = r;
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    r->Passes = PassSetting::TwoPass;
    r->setPipeline(pipe);
    r->setBandName(BandKind::Header, QStringLiteral("ppHeaderBand2"));
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand2"));
    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand2"));

    ReportBand* h = r->Header();
    h->Height = 36;
    label(h, QStringLiteral("title"), QStringLiteral("QN Flow 1/ (Picked - > Transit 1 ) "), 0, 0, 110, 7, 14, true);
    // Built empty; previewT1 writes the state word here.
    label(h, QStringLiteral("title001"), QString(), 110, 0, 50, 7, 14, true);
    identityLines(h, false);
    const double y1 = 21, y2 = 25.5, y3 = 30;
    label(h, QStringLiteral("h_seq"), QStringLiteral("SEQ  "), kSize, y1, 14);
    label(h, QStringLiteral("h_size"), QStringLiteral("Size  "), kSize, y2, 14);
    label(h, QStringLiteral("h_qnqty"), QStringLiteral("QN Qty"), kP, y2, 20);
    label(h, QStringLiteral("h_p"), QStringLiteral("(p) "), kP, y3, 10, 4, 7, false, TextAlign::Right);
    label(h, QStringLiteral("h_c"), QStringLiteral("(C) "), kC, y3, 10, 4, 7, false, TextAlign::Right);
    // Two labels side by side for each run date, with the date spanning both. Names are a stem
    // plus the column number: column 11 has seq11 and seq1101 for the counts, dt11 for the date,
    // and x011 and y011 for the headings.
    for (int k = 1; k <= kSheetColumns; ++k) {
        const QString n = two(k);
        label(h, QStringLiteral("seq") + n, QString(), dateX(k, 0), y1, kSub, 4, 7, false, TextAlign::Right);
        label(h, QStringLiteral("seq") + n + QStringLiteral("01"), QString(), dateX(k, 1), y1, kSub, 4, 7, false,
              TextAlign::Right);
        label(h, QStringLiteral("dt") + n, QString(), dateX(k, 0), y2, 2 * kSub, 4, 7, false, TextAlign::Center);
        // The x0 and y0 captions are fixed here; flow1Header only shows or hides them, while it
        // writes the seq and dt captions anew.
        label(h, QStringLiteral("x0") + n, k == 1 ? QStringLiteral("Picked ") : QStringLiteral("Picked"),
              dateX(k, 0), y3, kSub, 4, 6, false, TextAlign::Right);
        label(h, QStringLiteral("y0") + n, QStringLiteral("T1 "), dateX(k, 1), y3, kSub, 4, 6, false, TextAlign::Right);
    }
    label(h, QStringLiteral("h_total"), QStringLiteral("Total"), kTotal, y1, 2 * kSum, 4, 7, false, TextAlign::Center);
    label(h, QStringLiteral("h_tpicked"), QStringLiteral("Picked"), kTotal, y2, kSum, 4, 7, false, TextAlign::Right);
    label(h, QStringLiteral("h_tt1"), QStringLiteral("T1"), kTotal + kSum, y2, kSum, 4, 7, false, TextAlign::Right);
    label(h, QStringLiteral("h_fdiff"), QStringLiteral("Flow Diff"), kDiff, y1, 2 * kSum, 4, 7, false, TextAlign::Center);
    label(h, QStringLiteral("h_lwo"), QStringLiteral("LWO Qty"), kDiff, y2, kSum, 4, 7, false, TextAlign::Right);
    label(h, QStringLiteral("h_picked2"), QStringLiteral("Picked "), kDiff + kSum, y2, kSum, 4, 7, false, TextAlign::Right);
    label(h, QStringLiteral("h_dpicked"), QStringLiteral("Picked"), kDiff, y3, kSum, 4, 7, false, TextAlign::Right);
    label(h, QStringLiteral("h_dt1"), QStringLiteral("T1"), kDiff + kSum, y3, kSum, 4, 7, false, TextAlign::Right);
    // This handler decides which date columns are in use. flow1Detail and flow1Totals both test
    // the dt captions it leaves, so it has to run before them.
    h->BeforePrint = [this] { flow1Header(); };

    // Grouping by seq provides the footer that holds the Total row; the total() calls there take
    // this group.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("seq"));
    ReportBand* d = r->Detail();
    d->Height = 4.5;
    field(d, QStringLiteral("db_psiz"), QStringLiteral("psiz"), kSize, 0, 14, pipe, TextAlign::Left);
    field(d, QStringLiteral("db_pqty"), QStringLiteral("pqty"), kP, 0, 10, pipe);
    field(d, QStringLiteral("db_tqn"), QStringLiteral("tqn"), kC, 0, 10, pipe);
    // Plain labels instead of bound fields, because flow1Detail leaves undated columns blank and
    // sets positive quantities in bold.
    for (int k = 1; k <= kSheetColumns; ++k) {
        label(d, QStringLiteral("p") + two(k), QString(), dateX(k, 0), 0, kSub, 4, 7, false, TextAlign::Right);
        label(d, QStringLiteral("t") + two(k), QString(), dateX(k, 1), 0, kSub, 4, 7, false, TextAlign::Right);
    }
    field(d, QStringLiteral("db_tqty"), QStringLiteral("tqty"), kTotal, 0, kSum, pipe);
    field(d, QStringLiteral("db_ttqty"), QStringLiteral("ttqty"), kTotal + kSum, 0, kSum, pipe);
    field(d, QStringLiteral("db_diff"), QStringLiteral("diff"), kDiff, 0, kSum, pipe);
    field(d, QStringLiteral("db_diff1"), QStringLiteral("diff1"), kDiff + kSum, 0, kSum, pipe);
    // The two ticks stand 6 mm apart, and the state marks b02 and e02 in the footer use the same
    // positions to line up below them.
    tick(d, QStringLiteral("cb_cmp"), QStringLiteral("cmp"), kTicks, 0, pipe);
    tick(d, QStringLiteral("cb_cmp1"), QStringLiteral("cmp1"), kTicks + 6, 0, pipe);
    d->BeforePrint = [this] { flow1Detail(); };

    ReportBand* f = g->Footer();
    f->Height = 5;
    label(f, QStringLiteral("g_total"), QStringLiteral("Total"), kSize, 0.5, 14, 4, 7, true);
    total(f, QStringLiteral("s_pqty"), QStringLiteral("pqty"), kP, 0.5, 10, pipe, g);
    total(f, QStringLiteral("s_tqn"), QStringLiteral("tqn"), kC, 0.5, 10, pipe, g);
    // These totals come from the runTotals query through flow1Totals, unlike the neighbouring
    // columns, which are summed by total().
    for (int k = 1; k <= kSheetColumns; ++k) {
        label(f, QStringLiteral("sp") + two(k), QString(), dateX(k, 0), 0.5, kSub, 4, 7, true, TextAlign::Right);
        label(f, QStringLiteral("st") + two(k), QString(), dateX(k, 1), 0.5, kSub, 4, 7, true, TextAlign::Right);
    }
    total(f, QStringLiteral("s_tqty"), QStringLiteral("tqty"), kTotal, 0.5, kSum, pipe, g);
    total(f, QStringLiteral("s_ttqty"), QStringLiteral("ttqty"), kTotal + kSum, 0.5, kSum, pipe, g);
    total(f, QStringLiteral("s_diff"), QStringLiteral("diff"), kDiff, 0.5, kSum, pipe, g);
    total(f, QStringLiteral("s_diff1"), QStringLiteral("diff1"), kDiff + kSum, 0.5, kSum, pipe, g);
    label(f, QStringLiteral("b02"), QString(), kTicks, 0.5, 6, 4, 7, true, TextAlign::Center);
    label(f, QStringLiteral("e02"), QString(), kTicks + 6, 0.5, 6, 4, 7, true, TextAlign::Center);
    f->BeforePrint = [this] { flow1Totals(); };

    ReportBand* s = r->Summary();
    s->Height = 34;
    dateBlock(s, false);
    label(s, QStringLiteral("l_period"), QStringLiteral("Flow Period : "), 0, 12, 22);
    label(s, QStringLiteral("l_pic"), QStringLiteral("Picked Date : - "), 22, 12, 24);
    label(s, QStringLiteral("l_pic01"), QStringLiteral("Start"), 46, 12, 8);
    label(s, QStringLiteral("pic01"), QString(), 54, 12, 14);
    label(s, QStringLiteral("l_pic02"), QStringLiteral("Finish"), 68, 12, 9);
    label(s, QStringLiteral("pic02"), QString(), 77, 12, 14);
    label(s, QStringLiteral("l_trs"), QStringLiteral("Transit 1 Date : - "), 95, 12, 26);
    label(s, QStringLiteral("l_trs01"), QStringLiteral("Start"), 121, 12, 8);
    label(s, QStringLiteral("trs01"), QString(), 129, 12, 14);
    label(s, QStringLiteral("l_trs02"), QStringLiteral("Finish"), 143, 12, 9);
    label(s, QStringLiteral("trs02"), QString(), 152, 12, 14);
    label(s, QStringLiteral("l_notepad"), QStringLiteral("Notepad for flow diff : -  "), 0, 18, 40);
    auto* memo = s->add<ReportMemo>(QStringLiteral("ppMemo1"), 40, 18, 140, 8);
    memo->Font = QFont(QStringLiteral("Arial"), 7);
    memo->Stretch = true;
    tipMemo(s, 190, 18);
    legend(s, 190, 28);
    s->BeforePrint = [this] { flow1Summary(); };
}

// Fills the date columns of the run in stamp_. A column whose date is missing stays blank, and so
// do its cells in the rows and in the Total row.
void Tfrmlwo::flow1Header()
{
    Report& r = *ppReport2;
    // Everything is reset first, as the labels keep their state between prints. If the run has no
    // header row, the early return then leaves an empty heading and not the dates of an earlier
    // run.
    for (int k = 1; k <= kSheetColumns; ++k) {
        r.Component<ReportLabel>(QStringLiteral("seq") + two(k))->Caption.clear();
        r.Component<ReportLabel>(QStringLiteral("seq") + two(k) + QStringLiteral("01"))->Caption.clear();
        r.Component<ReportLabel>(QStringLiteral("x0") + two(k))->Visible = false;
        r.Component<ReportLabel>(QStringLiteral("y0") + two(k))->Visible = false;
        r.Component<ReportLabel>(QStringLiteral("dt") + two(k))->Caption.clear();
    }
    Query9->OpenWith(flows_sql::sql("runHeader"), {stamp_, line(), seq()});
    if (Query9->IsEmpty())
        return;
    // A data set of its own, because Query9 must stay on the header row while the loop goes on
    // reading its dt columns.
    ClientDataSet seqs;
    for (int k = 1; k <= kSheetColumns; ++k) {
        Field* dt = Query9->FieldByName(QStringLiteral("dt") + two(k));
        // Skips this column only, so a gap in the dates does not hide the columns after it.
        if (dt->IsNull())
            continue;
        r.Component<ReportLabel>(QStringLiteral("dt") + two(k))->Caption =
            FormatDateTime(QStringLiteral("yy/MM/dd"), dt->AsDateTime().date());
        r.Component<ReportLabel>(QStringLiteral("x0") + two(k))->Visible = true;
        r.Component<ReportLabel>(QStringLiteral("y0") + two(k))->Visible = true;
        // Selects by stamp and column number alone; line and seq are not part of this lookup.
        seqs.OpenWith(flows_sql::sql("runSeq"), {stamp_, k});
        // A dated column without a count shows "0" and not a blank, so it still reads as a column
        // in use.
        auto count = [&seqs](const char* f) {
            return seqs.IsEmpty() || seqs.FieldByName(QString::fromLatin1(f))->IsNull()
                       ? QStringLiteral("0")
                       : seqs.FieldByName(QString::fromLatin1(f))->AsString();
        };
        r.Component<ReportLabel>(QStringLiteral("seq") + two(k))->Caption = count("o_cnt");
        r.Component<ReportLabel>(QStringLiteral("seq") + two(k) + QStringLiteral("01"))->Caption = count("o_cnt1");
    }
}

// Fills the date cells of the current Query7 row. The labels are shared by all rows, so each one
// is cleared before the date test; otherwise an undated column could keep old text.
void Tfrmlwo::flow1Detail()
{
    Report& r = *ppReport2;
    for (int k = 1; k <= kSheetColumns; ++k) {
        ReportLabel* p = r.Component<ReportLabel>(QStringLiteral("p") + two(k));
        ReportLabel* t = r.Component<ReportLabel>(QStringLiteral("t") + two(k));
        p->Caption.clear();
        t->Caption.clear();
        if (r.Component<ReportLabel>(QStringLiteral("dt") + two(k))->Caption.isEmpty())
            continue;
        // Picked quantities are in the tq fields and T1 quantities in the ttq fields, so column 11
        // reads tq11 and ttq11.
        const std::pair<ReportLabel*, QString> cells[] = {{p, QStringLiteral("tq") + two(k)},
                                                          {t, QStringLiteral("ttq") + two(k)}};
        for (const auto& [cell, name] : cells) {
            Field* f = Query7->FieldByName(name);
            cell->Caption = f->AsString();
            // Set on every dated cell, not just switched on, because the same label prints the
            // next row: a 12 prints bold, and a following 0, negative or null value turns bold off
            // again.
            cell->Font.setBold(!f->IsNull() && f->AsInteger() > 0);
        }
    }
}

// The Total row's per-column totals and the state marks, read before the row prints.
void Tfrmlwo::flow1Totals()
{
    Report& r = *ppReport2;
    // Here the stamp binds last, while runHeader takes it first; the order has to follow each
    // statement's placeholders.
    Query9->OpenWith(flows_sql::sql("runTotals"), {line(), seq(), stamp_});
    for (int k = 1; k <= kSheetColumns; ++k) {
        ReportLabel* sp = r.Component<ReportLabel>(QStringLiteral("sp") + two(k));
        ReportLabel* st = r.Component<ReportLabel>(QStringLiteral("st") + two(k));
        sp->Caption.clear();
        st->Caption.clear();
        // The header's caption decides whether the column is in use, which keeps the Total row
        // blank under the same columns as the detail rows.
        if (r.Component<ReportLabel>(QStringLiteral("dt") + two(k))->Caption.isEmpty() || Query9->IsEmpty())
            continue;
        // The field numbers are not padded, so the extra zero tells the two series apart: for
        // column 1, q1 is the picked total and q01 the T1 total; for column 11 they are q11 and
        // q011.
        sp->Caption = Query9->FieldByName(QStringLiteral("q%1").arg(k))->AsString();
        st->Caption = Query9->FieldByName(QStringLiteral("q0%1").arg(k))->AsString();   // q01 .. q09, q010 .. q013
    }
    // Reopened only after the loop, which needed the totals row still in Query9.
    Query9->OpenWith(flows_sql::sql("flag4"), {line(), seq()});
    const QString flag4 = Query9->IsEmpty() ? QString() : Query9->FieldByName(QStringLiteral("flag4"))->AsString();
    // Both marks are blank when the flag is missing or its marks are not to be shown, which also
    // removes marks left by an earlier print.
    const auto marks = FlowStateMarksShown(flag4) ? FlowStateMarks(flag4, 1) : std::pair<QString, QString>();
    r.Component<ReportLabel>(QStringLiteral("b02"))->Caption = marks.first;
    r.Component<ReportLabel>(QStringLiteral("e02"))->Caption = marks.second;
}

// Fills the flow period line and the notepad. It reuses Query9 for each step, so every result is
// copied out before the next statement is opened.
void Tfrmlwo::flow1Summary()
{
    Report& r = *ppReport2;
    // The period calculation gets a stamp of its own, separate from the run's stamp_. The
    // procedure and the reads below must share this value to meet on the same rows.
    const QDateTime tm = NewRunStamp();
    Query9->ExecuteWith(flows_sql::sql("calcDt"), {line(), seq(), tm, QStringLiteral("1")});
    // Reads the first and last date within a code range of this calculation, as caption texts.
    auto read = [&](int lo, int hi) {
        Query9->OpenWith(flows_sql::sql("period"), {line(), seq(), tm, kZeroDate, lo, hi, QStringLiteral("1")});
        return period(*Query9);
    };
    const auto picked = read(101, 110);
    const auto t1 = read(201, 210);
    Query9->OpenWith(flows_sql::sql("openCmp"), {line(), seq()});
    // The query returns rows that are still open, so an empty result means picking is finished; T1
    // is judged the same way below.
    const bool pickedDone = Query9->IsEmpty();
    Query9->OpenWith(flows_sql::sql("openCmp1"), {line(), seq()});
    const bool t1Done = Query9->IsEmpty();
    // A start date is printed as soon as there is one, but the finish only when nothing is open.
    // If picking ran from the 1st to the 9th and one row is still open, Start shows the 1st and
    // Finish stays blank.
    r.Component<ReportLabel>(QStringLiteral("pic01"))->Caption = picked.first;
    r.Component<ReportLabel>(QStringLiteral("pic02"))->Caption = pickedDone ? picked.second : QString();
    r.Component<ReportLabel>(QStringLiteral("trs01"))->Caption = t1.first;
    r.Component<ReportLabel>(QStringLiteral("trs02"))->Caption = t1Done ? t1.second : QString();
    auto* memo = r.Component<ReportMemo>(QStringLiteral("ppMemo1"));
    // Cleared before the lookup, so a QN without remarks does not print the notes of the one
    // before.
    memo->Lines.clear();
    Query9->OpenWith(flows_sql::sql("notes"), {line(), seq()});
    if (!Query9->IsEmpty() && !Query9->FieldByName(QStringLiteral("remarks"))->IsNull())
        memo->Lines = Query9->FieldByName(QStringLiteral("remarks"))->AsString().split(QLatin1Char('\n'));
}

// ---- the transit summary -----------------------------------------------------------------

namespace {
// Columns in print order. The number in a d_ name is the column's position counted from 0, so
// ttqty, the sixth column, has d_5; inserting a column shifts the numbers after it. T2 and iPacked
// share the field tpqty, and cPacked and T3 share tfqty.
constexpr SummaryColumn kSumCols[] = {
    {"qty", "CWO  |Qty ", nullptr},          {"pqty", "QN Qty  |(p) ", nullptr},    {"tqn", "|(C) ", nullptr},
    {"aqty", "Picked |Qty | (+/-)  ", nullptr}, {"tqty", "Picked | Qty", nullptr},  {"ttqty", "T1 Qty ", "d_5"},
    {"t1b", "Served |Qty  ", "d_6"},         {"tsqty", "Sewn  |Qty  ", "d_7"},       {"tpqty", "T2  Qty ", "d_8"},
    {"tpqty", " iPacked |Qty ", "d_9"},      {"tfqty", "cPacked |Qty ", "d_10"},     {"tfqty", "T3  Qty ", "d_11"},
    {"taql", "AQL |Qty ", "d_12"},           {"teqty", "Ex-fty |Qty ", "d_13"},      {"tiqty", "Invoiced|Qty ", "d_14"},
};
// T2 and iP share the flag cmp2, and cP and T3 share cmp3, matching the quantity columns that
// share a field.
constexpr SummaryTick kSumTicksCols[] = {
    {"cmp", "Picked"}, {"cmp1", "T1 "},   {"cmpt1b", "Served "}, {"cmps", "Sewn "},  {"cmp2", "T2 "}, {"cmp2", "iP "},
    {"cmp3", "cP "},   {"cmp3", "T3 "},   {"cmpaql", "AQL "},    {"cmp4", "Ex-fty "}, {"cmpi", "Invoiced "}};
constexpr SummaryFlow kSumFlows[] = {{4, "  Flow 1 "}, {7, "  Flow 2 "}, {9, "  Flow 3 "}, {13, "  Flow 4 "}};
// The flow periods: caption and label stem, in print order (three lines).
constexpr SummaryPeriod kPeriods[] = {
    {"Picked Date : - ", "pic"},  {"Transit 1 Date : - ", "trs"}, {"Served Date : - ", "srv"}, {"Sewn Date : - ", "sew"},
    {"Transit 2 Date : - ", "tt2"}, {"iPacked Date : - ", "ipk"}, {"cPacked Date : - ", "cpk"}, {"Transit 3 Date : - ", "tt3"},
    {"AQL Date : - ", "aql"},     {"Ex-fty Date : - ", "exf"},    {"Invoiced Date : - ", "inv"}};
// The sheet is built and its differences are filled from this same layout, which keeps the
// component names of both steps in agreement.
constexpr SummaryLayout kSummary{kSumCols, kSumTicksCols, kSumFlows, kPeriods};
} // namespace

// Builds ppReport1 on Query8, which BitBtn3Click opens before printing. The differences are filled
// as the footer prints, and the periods and notes as the summary band prints.
void Tfrmlwo::buildSummarySheet()
{
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    pipe->setDataSet(Query8);
    Report* r = new Report(this, QStringLiteral("ppReport1"));
    ppReport1 = r;
    const SummaryBands b = transitSummary(*r, pipe, kSummary, QStringLiteral("ppMemo2"));
    identityLines(b.header, true);
    dateBlock(b.summary, true);
    b.footer->BeforePrint = [this] { summaryDiff(); };
    b.summary->BeforePrint = [this] { summaryPeriods(); };
}

void Tfrmlwo::summaryDiff() { summaryDiffs(*ppReport1, kSummary); }

// Fills the flow periods and the notes of the summary sheet. Each period needs its calculation run
// first under the same stamp, and all steps share Query9, so their order matters.
void Tfrmlwo::summaryPeriods()
{
    Report& r = *ppReport1;
    // Prefers the QN of the rows being printed and falls back on the form's current QN when Query8
    // is closed or empty, so periods and rows belong to the same QN.
    const QString l = Query8->Active() && !Query8->IsEmpty() ? Query8->FieldByName(QStringLiteral("pline"))->AsString() : line();
    const int s = Query8->Active() && !Query8->IsEmpty() ? Query8->FieldByName(QStringLiteral("seq"))->AsInteger() : seq();
    // One stamp serves all the calculations below; the kind keeps their results apart when they
    // are read back.
    const QDateTime tm = NewRunStamp();
    auto range = [&](const QString& kind, int lo, int hi) {
        Query9->OpenWith(flows_sql::sql("period"), {l, s, tm, kZeroDate, lo, hi, kind});
        return period(*Query9);
    };
    auto calc = [&](const QString& kind) { Query9->ExecuteWith(flows_sql::sql("calcDt"), {l, s, tm, kind}); };
    // One calculation of kind 1 yields two periods: the codes 101 to 110 give the picked dates and
    // 201 to 210 the T1 dates.
    calc(QStringLiteral("1"));
    const auto picked = range(QStringLiteral("1"), 101, 110);
    const auto t1 = range(QStringLiteral("1"), 201, 210);
    // Sewing has its own procedure and its own period query instead of calcDt and a code range.
    Query9->ExecuteWith(stages_sql::sql("calcSewDays"), {l, s, tm});
    Query9->OpenWith(flows_sql::sql("sewPeriod"), {l, s, tm});
    auto sewn = period(*Query9);
    // A last sewing date of today or later is not taken as the finish, so it is blanked: a dt2 of
    // yesterday prints, one of today does not. Query9 must still hold the sewPeriod row here.
    if (!Query9->FieldByName(QStringLiteral("dt2"))->IsNull() &&
        Query9->FieldByName(QStringLiteral("dt2"))->AsDateTime().date() >= QDate::currentDate())
        sewn.second.clear();
    calc(QStringLiteral("2"));
    const auto t2 = range(QStringLiteral("2"), 301, 320);
    calc(QStringLiteral("3"));
    const auto packed = range(QStringLiteral("3"), 401, 405);
    calc(QStringLiteral("4"));
    const auto exfty = range(QStringLiteral("4"), 501, 505);
    calc(QStringLiteral("5"));
    const auto aql = range(QStringLiteral("5"), 601, 606);
    // A stage is complete when its query finds no open row for the QN.
    auto complete = [&](const SqlText& text) {
        Query9->OpenWith(text, {l, s});
        return Query9->IsEmpty();
    };
    const bool pickedDone = complete(flows_sql::sql("openCmp"));
    const bool t1Done = complete(flows_sql::sql("openCmp1"));
    const bool t2Done = complete(flows_sql::sql("openCmp2"));
    const bool packedDone = complete(flows_sql::sql("openCmp3"));
    const bool exDone = complete(flows_sql::sql("openCmp4"));
    // Writes the pair of labels of one period, the start under stem 01 and the finish under 02, so
    // "pic" fills pic01 and pic02. An unfinished stage gets a blank finish, which also clears an
    // older text.
    auto put = [&r](const char* stem, const std::pair<QString, QString>& p, bool finished) {
        r.Component<ReportLabel>(QString::fromLatin1(stem) + QStringLiteral("01"))->Caption = p.first;
        r.Component<ReportLabel>(QString::fromLatin1(stem) + QStringLiteral("02"))->Caption =
            finished ? p.second : QString();
    };
    put("pic", picked, pickedDone);
    put("trs", t1, t1Done);
    // Passed as finished because the date check above has already blanked a finish that is not yet
    // past.
    put("sew", sewn, true);
    // T2 and iPacked print the same period, and so do cPacked and T3 below, just as they share
    // their quantity fields.
    put("tt2", t2, t2Done);
    put("ipk", t2, t2Done);
    put("cpk", packed, packedDone);
    put("tt3", packed, packedDone);
    // AQL has no completeness query here, so its finish prints whenever the period has one.
    put("aql", aql, true);
    put("exf", exfty, exDone);

    auto* notes = r.Component<ReportMemo>(QStringLiteral("ppMemo2"));
    // Cleared before the early return below, so a QN without a notes row gets an empty memo.
    notes->Lines.clear();
    Query9->OpenWith(flows_sql::sql("notes"), {l, s});
    if (Query9->IsEmpty())
        return;
    const std::pair<const char*, const char*> parts[] = {{"Picked diff: ", "remarks"}, {"Sewn diff: ", "smemo"},
                                                         {"AQL diff: ", "aqlmemo"},    {"T2 diff: ", "t2memo"},
                                                         {"cPack diff: ", "pmemo"}};
    QString text;
    // Joins the memos that are not null, each after its caption and closed by a carriage return. A
    // null memo leaves out its caption too, while an empty one still prints it.
    for (const auto& [caption, memo] : parts) {
        Field* m = Query9->FieldByName(QString::fromLatin1(memo));
        if (!m->IsNull())
            text += QString::fromLatin1(caption) + m->AsString() + QLatin1Char('\r');
    }
    // Splitting the joined text also breaks up memos that contain carriage returns and drops blank
    // lines: remarks "late" and smemo "a\rb" become "Picked diff: late", "Sewn diff: a" and "b".
    for (const QString& line : text.split(QLatin1Char('\r'), Qt::SkipEmptyParts))
        notes->Lines << line;
}

// Prints the transit summary on one of two sheets, chosen by the project name: this form's
// ppReport1, or that of Tfrmlwosum1 for projects containing "RAZI".
void Tfrmlwo::BitBtn3Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    BitBtn1Click();
    if (!hasLedger())
        return;
    const QString l = line();
    const int s = seq();
    const QnIdentity id = ReadQnIdentity(l, s);
    if (!id.project.contains(QLatin1String("RAZI"))) {
        // Reloaded before Print(), because the pipeline takes its rows from Query8 and
        // summaryPeriods takes the QN from it.
        Query8->Close();
        Query8->OpenWith(flows_sql::sql("summaryRows"), {l, s});
        fillIdentity(*ppReport1, id, true);
        ppReport1->Print();
        return;
    }
    // The opener has already loaded the rows and set the labels; it gives nullptr when the form is
    // not built, and then nothing is printed here.
    if (Tfrmlwosum1* sum = OpenRaziTransitSummary(l, s, id))
        sum->ppReport1->Print();
}
