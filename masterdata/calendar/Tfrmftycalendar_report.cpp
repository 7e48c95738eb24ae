/*
 * Lays out and prints the factory calendar, with two page columns of days on an A4 page.
 * printCalendar starts it: it settles an open edit, has buildReport make the layout once,
 * refreshes the heading texts and runs the report. While the report runs, band handlers fill in
 * what depends on the row: the detail band colours the day status, the week footer names its week,
 * and the month footer calls monthSummary. monthSummary reads its own totals through Query3 and
 * writes them into labels found by name, so component names tie the three methods together.
 */
#include "masterdata/calendar/Tfrmftycalendar.h"
#include "ui_Tfrmftycalendar.h"

#include "masterdata/calendar/calendar_sql.h"
#include "masterdata/calendar/calendarrules.h"
#include "masterdata/common/mdreport.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"

// Two-column calendar: a line per day, weekly subtotals, and after each month
// the working-day totals with a summary of days, hours and holiday loss.
namespace {
// The columns of one page column: field, left, width (mm).
struct PrintCol {
    // Suffix of the component names made from this column: Wday gives the detail text dWday, and
    // N1 gives the week sum wN1 and the month label mN1. Renaming an entry breaks the lookups by
    // name in buildReport and monthSummary.
    const char* name;
    const char* field;
    double left, width;
    // Right-aligns the column and picks it for the week and month totals. Wkno is a number too,
    // but is left out there by name, as a sum of week numbers means nothing.
    bool number;
};
// Drives the detail texts, the week sums and the month labels. Each left after the first is the
// previous left plus width, such as Date at 7 and 15 wide, then Wkday at 22. The headings in
// buildReport repeat these positions as plain numbers, so a moved column has to be moved there as
// well.
const PrintCol kCols[] = {
    {"Tplant", "tplant", 0, 7, false},    {"Date", "date1", 7, 15, false},     {"Wkday", "wkday", 22, 8, false},
    {"Wday", "wday", 30, 8, false},       {"Shift", "shift_i", 38, 7, false},  {"Wkno", "wkno", 45, 7, true},
    {"Default", "secto", 52, 8, true},    {"N1", "sectt", 60, 7.5, true},      {"N2", "sectt1", 67.5, 7.5, true},
    {"OT1", "sectc", 75, 7.5, true},      {"OT2", "osect", 82.5, 7.5, true},   {"TTL", "secto", 90, 8, true},
};
// Two of these make 197.378 mm, within the 210 mm of A4 portrait. The fields end at 98 mm, which
// leaves a narrow gap before the second page column.
const double kColumn = 98.689;   // width of a page column
const double kPt = 6.5;
} // namespace

void Tfrmftycalendar::buildReport()
{
    // Tells whether the report still needs its layout. A report that already has its bands and
    // handlers must not get them a second time, hence the early return.
    bool fresh = false;
    Report* r = mdr::makeReport(this, QStringLiteral("ppReport1"), QPageSize::A4, QPageLayout::Portrait, DataSource1, &fresh);
    ppReport1 = r;
    if (!fresh)
        return;
    r->Passes = PassSetting::TwoPass;
    r->Columns = 2;
    r->ColumnSpacing = 0;

    ReportBand* h = r->Header();
    h->Height = 33;
    mdr::label(h, QStringLiteral("title"), QString(), 0, 0, 150, 12, true);
    mdr::label(h, QStringLiteral("subTitle"), QString(), 0, 7, 20, 8, true);
    mdr::label(h, QStringLiteral("plantText"), QString(), 21, 7, 30, 8, true);
    mdr::label(h, QStringLiteral("fromCaption"), QStringLiteral("Date From"), 0, 12, 18);
    mdr::label(h, QStringLiteral("fromText"), QString(), 18, 12, 25);
    mdr::label(h, QStringLiteral("toCaption"), QStringLiteral("To"), 45, 12, 6);
    mdr::label(h, QStringLiteral("toText"), QString(), 52, 12, 25);
    mdr::printedAndPage(h, 197.3, 7, QStringLiteral("Printed on"), QStringLiteral("Page"));
    // Above "Printed on", clear of the second page column's titles.
    mdr::label(h, QStringLiteral("version"), QStringLiteral("Version: 2.6.0"), 159.3, 1, 38);
    // Column headings over both page columns.
    for (int c = 0; c < 2; ++c) {
        // The second pass shifts the headings by one page column: hDate1 stands at 98.689 + 7 =
        // 105.689 mm. The pass number ends each name, which is how printCalendar finds hPlant0 and
        // hPlant1.
        const double x = c * kColumn;
        const QString s = QString::number(c);
        auto head = [&](const QString& n, const QString& t, double l, double top, double w, TextAlign a = TextAlign::Left) {
            mdr::label(h, n + s, t, x + l, top, w, kPt, true, a);
        };
        head(QStringLiteral("hPlant"), QString(), 0, 25, 7);
        head(QStringLiteral("hDate"), QStringLiteral("Date"), 7, 25, 15);
        head(QStringLiteral("hWkday1"), QStringLiteral("Week "), 22, 22, 8);
        head(QStringLiteral("hWkday2"), QStringLiteral("Day "), 22, 25, 8);
        head(QStringLiteral("hStatus"), QStringLiteral("Status"), 30, 25, 8);
        head(QStringLiteral("hShift"), QStringLiteral("Shifted "), 38, 25, 7);
        head(QStringLiteral("hWeek1"), QStringLiteral("Week"), 45, 22, 7);
        head(QStringLiteral("hWeek2"), QStringLiteral("  #  "), 45, 25, 7);
        head(QStringLiteral("hWsh"), QStringLiteral("Work Section Hr"), 52, 19, 46, TextAlign::Center);
        head(QStringLiteral("hDefault"), QStringLiteral("Default"), 52, 25, 8, TextAlign::Right);
        head(QStringLiteral("hCurrent"), QStringLiteral("Current"), 60, 22, 38, TextAlign::Center);
        head(QStringLiteral("hN1"), QStringLiteral("N1"), 60, 25, 7.5, TextAlign::Right);
        head(QStringLiteral("hN2"), QStringLiteral("N2"), 67.5, 25, 7.5, TextAlign::Right);
        head(QStringLiteral("hOT1"), QStringLiteral("OT1"), 75, 25, 7.5, TextAlign::Right);
        head(QStringLiteral("hOT2"), QStringLiteral("OT2"), 82.5, 25, 7.5, TextAlign::Right);
        head(QStringLiteral("hTTL"), QStringLiteral("TTL"), 90, 25, 8, TextAlign::Right);
        // One millimetre short of the page column, so the rules of the two columns do not touch.
        auto* line = h->add<ReportLine>(QStringLiteral("hLine") + s, x, 29.5, kColumn - 1, 0.3);
        line->LinePosition = ReportLine::TopEdge;
    }

    // Added before the week group, which puts weeks inside months. Both group headers have no
    // height, so the groups show through their footers alone.
    ReportGroup* month = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("m1"));
    month->KeepTogether = true;
    month->Header()->Height = 0;
    ReportGroup* week = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("wkno"));
    week->Header()->Height = 0;

    ReportBand* d = r->Detail();
    d->Height = 3.6;
    for (const PrintCol& c : kCols)
        mdr::text(d, QStringLiteral("d") + QLatin1String(c.name), QLatin1String(c.field), c.left, 0, c.width,
                  QString::fromLatin1(c.field) == QLatin1String("date1") ? QStringLiteral("yyyy-MM-dd") : QString(),
                  c.number ? TextAlign::Right : TextAlign::Left, kPt);
    ReportDBText* status = r->Component<ReportDBText>(QStringLiteral("dWday"));
    // One text control serves all the days, so both cases set weight and colour; without the plain
    // case, the days after a holiday would stay red and bold. The status comes from the row Query1
    // stands on while the report moves through it.
    d->BeforePrint = [this, status] {
        const QString w = Query1->FieldByName(QStringLiteral("wday"))->AsString();
        const bool mark = w == QLatin1String("R") || w == QLatin1String("H");
        status->Font.setBold(mark);
        status->FontColor = mark ? QColor(Qt::red) : QColor(Qt::black);
    };

    // Week footer: sums of every day of the week.
    ReportBand* wf = week->Footer();
    wf->Height = 4.2;
    // Hidden helper that carries the week number into the footer. The rows of a group share one
    // wkno, so the maximum is that number.
    auto* wkCalc = wf->add<ReportDBCalc>(QStringLiteral("wkNo"), 0, 0, 0, 0);
    wkCalc->DBCalcType = ReportDBCalc::Maximum;
    wkCalc->DataField = QStringLiteral("wkno");
    wkCalc->ResetGroup = week;
    wkCalc->Visible = false;
    ReportLabel* wkLabel = mdr::label(wf, QStringLiteral("wkLabel"), QString(), 0, 0.3, 52, kPt, true);
    // The sums stand under the columns they add, since left and width come from the same table.
    // ResetGroup starts them again for the next week.
    for (const PrintCol& c : kCols) {
        if (!c.number || QLatin1String(c.name) == QLatin1String("Wkno"))
            continue;
        auto* s = wf->add<ReportDBCalc>(QStringLiteral("w") + QLatin1String(c.name), c.left, 0.3, c.width, 3.5);
        s->DBCalcType = ReportDBCalc::Sum;
        s->DataField = QLatin1String(c.field);
        s->ResetGroup = week;
        s->DisplayFormat = QStringLiteral("#0");
        s->Alignment = TextAlign::Right;
        s->Font = QFont(QStringLiteral("Arial"));
        s->Font.setPointSizeF(kPt);
        s->Font.setBold(true);
    }
    auto* wline = wf->add<ReportLine>(QStringLiteral("wLine"), 52, 0, 46, 0.3);
    wline->LinePosition = ReportLine::TopEdge;
    // Runs just before the footer prints, when the maximum is known. The value is a floating
    // number, so qRound turns 23.0 into 23 for the caption.
    wf->BeforePrint = [wkLabel, wkCalc] {
        wkLabel->Caption = QStringLiteral("Sub-total (week: ") + QString::number(qRound(wkCalc->Value())) + QStringLiteral(")  ");
    };

    // Month footer: working-day totals, summary and remarks.
    ReportBand* mf = month->Footer();
    mf->Height = 40;
    // The same hidden device for the month; monthSummary looks it up as monthNo to learn which
    // month is closing.
    auto* mCalc = mf->add<ReportDBCalc>(QStringLiteral("monthNo"), 0, 0, 0, 0);
    mCalc->DBCalcType = ReportDBCalc::Maximum;
    mCalc->DataField = QStringLiteral("m1");
    mCalc->ResetGroup = month;
    mCalc->Visible = false;
    mdr::label(mf, QStringLiteral("mTtlCaption"), QStringLiteral("Ttl Work Section Hr  "), 0, 0.5, 50, kPt, true);
    // Plain labels instead of running sums, because the month totals leave out the days that are
    // not worked; monthSummary fills them from its own query.
    for (const PrintCol& c : kCols)
        if (c.number && QLatin1String(c.name) != QLatin1String("Wkno"))
            mdr::label(mf, QStringLiteral("m") + QLatin1String(c.name), QString(), c.left, 0.5, c.width, kPt, true, TextAlign::Right);
    // Makes a caption and a value label side by side: for mLoss the caption takes 0 to 66 mm and
    // the value label starts at 66. The value label bears the bare name that monthSummary sets.
    auto line = [&](const QString& n, const QString& caption, double top, double capW, double x = 0) {
        mdr::label(mf, n + QStringLiteral("Caption"), caption, x, top, capW, kPt);
        mdr::label(mf, n, QString(), x + capW, top, 40, kPt);
    };
    mdr::label(mf, QStringLiteral("mSummary"), QStringLiteral("Summary :- "), 0, 5, 30, kPt, true);
    line(QStringLiteral("mDays"), QStringLiteral("Ttl days of this month: "), 9, 45);
    line(QStringLiteral("mWorking"), QStringLiteral("Ttl working days (WD): "), 12.5, 45);
    line(QStringLiteral("mNonWorking"), QStringLiteral("Ttl non-working days (H + RD): "), 16, 45);
    line(QStringLiteral("mHolidays"), QStringLiteral("(i) Ttl legal holidays (H): "), 19.5, 36);
    line(QStringLiteral("mRest"), QStringLiteral("(ii) Ttl weekly rest days (RD): "), 19.5, 38, 52);
    line(QStringLiteral("mLoss"), QStringLiteral("Capacity loss due to official holiday [H/(WD+H) %]: "), 23, 66);
    line(QStringLiteral("mHours"), QStringLiteral("Ttl working hrs =   "), 26.5, 24);
    line(QStringLiteral("mAverage"), QStringLiteral("/ Weighted Average of working hrs/working day =   "), 26.5, 58, 40);
    auto* memo = mf->add<ReportMemo>(QStringLiteral("mRemarks"), 0, 31, kColumn - 2, 4);
    // Remarks can need several lines, so the memo comes last in the band and may grow past its 4
    // mm.
    memo->Stretch = true;
    memo->Font = QFont(QStringLiteral("Arial"));
    memo->Font.setPointSizeF(kPt);
    mf->BeforePrint = [this] { monthSummary(); };
}

// The month summary of the month group being closed.
void Tfrmftycalendar::monthSummary()
{
    Report* r = ppReport1;
    // Expects the label to exist, so the names used below must match those given in buildReport.
    auto set = [r](const QString& n, const QString& t) { r->Component<ReportLabel>(n)->Caption = t; };
    const int m1 = qRound(r->Component<ReportDBCalc>(QStringLiteral("monthNo"))->Value());
    // One argument list serves the four statements below, so each of them takes plant, from, to,
    // option and month in this order.
    const QVariantList args{plantCode(), fromDate(), toDate(), chosenOption(), m1};

    QStringList remarks;
    Query3->OpenWith(calendar_sql::sql("monthRemarks"), args);
    for (Query3->First(); !Query3->Eof(); Query3->Next())
        remarks << Query3->Fields(0)->AsString();
    // Joined into a single entry, so remarks A and B read "A; B". With no rows the memo gets one
    // empty line, which clears the text of the month before.
    r->Component<ReportMemo>(QStringLiteral("mRemarks"))->Lines = QStringList{remarks.join(QStringLiteral("; "))};

    calrules::MonthFigures f;
    Query3->OpenWith(calendar_sql::sql("monthDays"), args);
    f.days = Query3->Fields(0)->AsInteger();
    Query3->OpenWith(calendar_sql::sql("monthStatuses"), args);
    for (Query3->First(); !Query3->Eof(); Query3->Next()) {
        const QString w = Query3->FieldByName(QStringLiteral("wday"))->AsString();
        const int n = Query3->FieldByName(QStringLiteral("cnt"))->AsInteger();
        // Compares two letters so that RDF and RDS both count as rest: RDF 4, RDS 4 and H 1 give
        // rest 8 and holidays 1. Other statuses are passed over, as the working days come from the
        // next query.
        if (w.left(2) == QLatin1String("RD"))
            f.rest += n;
        else if (w == QLatin1String("H"))
            f.holidays += n;
    }
    Query3->OpenWith(calendar_sql::sql("monthWorkingDays"), args);
    f.working = Query3->FieldByName(QStringLiteral("cnt"))->AsInteger();
    f.sections = Query3->FieldByName(QStringLiteral("s1"))->AsFloat();
    // Copied out before Query3 closes, since its fields have no row to read afterwards. s1 is read
    // twice: as a number for monthTexts and as text for the labels.
    const QString sums[] = {Query3->FieldByName(QStringLiteral("s1"))->AsString(), Query3->FieldByName(QStringLiteral("s2"))->AsString(),
                            Query3->FieldByName(QStringLiteral("s3"))->AsString(), Query3->FieldByName(QStringLiteral("s4"))->AsString(),
                            Query3->FieldByName(QStringLiteral("s5"))->AsString()};
    Query3->Close();
    set(QStringLiteral("mDefault"), sums[0]);
    set(QStringLiteral("mN1"), sums[1]);
    set(QStringLiteral("mN2"), sums[2]);
    set(QStringLiteral("mOT1"), sums[3]);
    set(QStringLiteral("mOT2"), sums[4]);
    set(QStringLiteral("mTTL"), sums[0]);

    const calrules::MonthTexts t = calrules::monthTexts(f);
    set(QStringLiteral("mDays"), t.days);
    set(QStringLiteral("mWorking"), t.working);
    set(QStringLiteral("mNonWorking"), t.nonWorking);
    set(QStringLiteral("mHolidays"), t.holidays);
    set(QStringLiteral("mRest"), t.rest);
    set(QStringLiteral("mLoss"), t.holidayLoss);
    set(QStringLiteral("mHours"), t.hours);
    set(QStringLiteral("mAverage"), t.average);
}

// Prints the days Query1 holds; with the query closed it returns without a report. pdfFile goes on
// to mdr::run unchanged.
void Tfrmftycalendar::printCalendar(const QString& pdfFile)
{
    if (!Query1->Active())
        return;
    // Ends an edit still open on the current row before the report starts moving through Query1.
    Query1->CheckBrowseMode();
    buildReport();
    Report* r = ppReport1;
    // The layout is kept between prints while plant and dates may change, so these texts are set
    // anew on each run.
    const bool hk = ui->ComboBox1->currentText() == QLatin1String("HK");
    r->Component<ReportLabel>(QStringLiteral("title"))->Caption =
        hk ? QStringLiteral("HK Office Calendar - Logistic Purpose (ISO 8601)") : QStringLiteral("Factory Operation Calendar (ISO 8601)");
    const QString sub = hk ? QStringLiteral("HK Office") : QStringLiteral("Fty");
    r->Component<ReportLabel>(QStringLiteral("subTitle"))->Caption = sub;
    r->Component<ReportLabel>(QStringLiteral("hPlant0"))->Caption = sub;
    r->Component<ReportLabel>(QStringLiteral("hPlant1"))->Caption = sub;
    r->Component<ReportLabel>(QStringLiteral("plantText"))->Caption = ui->ComboBox1->currentText();
    r->Component<ReportLabel>(QStringLiteral("fromText"))->Caption = ui->DateTimePicker1->isEmpty() ? QString() : ui->DateTimePicker1->text();
    r->Component<ReportLabel>(QStringLiteral("toText"))->Caption = ui->DateTimePicker2->isEmpty() ? QString() : ui->DateTimePicker2->text();
    mdr::run(r, pdfFile);
}
