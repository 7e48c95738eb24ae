// The reports kept in the past-performance hub: the grade report, Diff 1
// against Diff 2, the overall grading marks and the write-off and hold list.
#include "delivery/pastperf/Tfrmkestopast.h"

#include "delivery/dashboard/kestograde.h"
#include "delivery/pastperf/pastperf_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QLabel>
#include <QSpinBox>

namespace {

// Columns of the grade report.
enum GradeCol { GWk, GKesto, GGrade, GSqty, GT4, GSp, GWo, GLst, GShort, GHold, GSwing, GPost };
// Field names double as component-name suffixes: the sums are created as prefix plus field and
// read back the same way. The order is paired by position with the column array in
// buildGradeReport, so a field added here needs a column there and a larger loop count. The last
// entry, diff, feeds the grade and is not shown as a figure.
const char* const kGradeSumFields[] = {"sqty", "t4qty", "spqty", "writeoff", "lstqty", "hqty", "swing", "post_c", "diff"};

// Adds a system variable in a fixed 30 by 4 box and returns it for further styling. Without a
// format argument DisplayFormat is set to an empty string, as for the page number.
ReportSystemVariable* kestopastSysVar(ReportBand* b, const QString& name, ReportSystemVariable::VarKind kind, double left,
                                      double top, const QString& format = QString())
{
    auto* v = b->add<ReportSystemVariable>(name, left, top, 30, 4);
    v->VarType = kind;
    v->DisplayFormat = format;
    return v;
}

// Printed On / Page n of m at the top right of a header.
void kestopastStamp(ReportBand* h, const QString& prefix, double left, double top)
{
    // Component names are built from the prefix, so one call adds four distinct names to a header.
    // Offsets run from left: with left at 112 the date sits at 130, the page caption at 154 and
    // the page number at 164.
    h->addLabel(prefix + QStringLiteral("_lp"), QStringLiteral("Printed On "), left, top, 18, 4);
    kestopastSysVar(h, prefix + QStringLiteral("_pd"), ReportSystemVariable::PrintDate, left + 18, top, QStringLiteral("yyyy-MM-dd"));
    h->addLabel(prefix + QStringLiteral("_lg"), QStringLiteral("Page  "), left + 42, top, 10, 4);
    kestopastSysVar(h, prefix + QStringLiteral("_pg"), ReportSystemVariable::PageNo, left + 52, top);
}

// Scaling to percent happens here, before formatting: 5 against a base of 200 hands 2.5 to
// FormatFloat. The base must not be zero; the grand total footer tests for that before calling.
QString kestopastPct(double v, double base) { return FormatFloat(QStringLiteral("#0.00%"), v * 100 / base); }

// The grade cell of a customer or plant line: the quantity grade, with the
// weighted letter by the grading basis.
QString kestopastCell(const QString& basis, const QString& qtyGrade, const QString& weighted)
{
    // With a quantity grade of A and a weighted letter of B this gives "A / B".
    if (basis == QLatin1String("Both"))
        return qtyGrade + QStringLiteral(" / ") + weighted;
    // The weighted letter replaces the quantity grade altogether here, while any basis other than
    // these two falls through to the quantity grade alone.
    if (basis == QLatin1String("Kesto Qty"))
        return weighted;
    return qtyGrade;
}

} // namespace

// Counts the grades stored for one customer, or for the plant, and lets kestograde turn the counts
// into a letter. The choice rests on isNull, not isEmpty: QString() selects the plant query,
// whereas an empty but non-null string still runs the customer query. Query1 must stand on a row
// of the wanted data, because tm is read from it, and whatever Query3 held before is replaced.
QString Tfrmkestopast::weightedGrade(const QString& cust)
{
    const QDateTime tm = Query1->FieldByName(QStringLiteral("tm"))->AsDateTime();
    if (cust.isNull())
        Query3->OpenWith(QLatin1String(pastperf_sql::kPlantGradeCounts), {tm});
    else
        Query3->OpenWith(QLatin1String(pastperf_sql::kGradeCounts), {tm, cust});
    QList<kestograde::GradeCount> counts;
    for (Query3->First(); !Query3->Eof(); Query3->Next()) {
        Field* g = Query3->FieldByName(QStringLiteral("grd"));
        // The third value tells whether a grade was present at all, a difference that the trimmed
        // text alone may not carry. An empty result leaves the list empty and weightedLetter
        // decides what to return.
        counts.append({g->AsString().trimmed(), Query3->FieldByName(QStringLiteral("cnt"))->AsInteger(), !g->IsNull()});
        // Lets the window handle events during the count. Other handlers can therefore run between
        // two rows, while Query3 is still being walked, so they must not reopen or move it.
        QApplication::processEvents();
    }
    return kestograde::weightedLetter(counts);
}

// Lays out the grade report and hangs the calculated cells on BeforePrint handlers. Nothing is
// queried while building: the handlers read Query1 and the running sums at print time. Bands find
// their cells by component name, so a name changed in the layout must also change in the handler
// that looks it up.
void Tfrmkestopast::buildGradeReport()
{
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->setPipeline(ppDBPipeline1);
    r->setMargins(6.35);
    // The entries follow the order of GradeCol, whose values serve as indexes into this list. The
    // two entries without a field, grade and short quantity, are calculated, so their cells are
    // fetched later as plain labels and given a caption. Moving a column means moving its enum
    // value and both heading arrays too.
    const BandColumns cols({{"wk", 10, "", false},
                            {"kesto", 22, "", false},
                            {"", 16, "", false},
                            {"sqty", 16, "#0", true},
                            {"t4qty", 16, "#0", true},
                            {"spqty", 15, "#0", true},
                            {"writeoff", 15, "#0", true},
                            {"lstqty", 18, "#0", true},
                            {"", 17, "", true},
                            {"hqty", 14, "#0", true},
                            {"swing", 14, "#0", true},
                            {"post_c", 18, "#0", true}},
                           r->contentWidth());
    ColumnLook look;
    look.pointSize = 7;
    ColumnLook bold = look;
    bold.bold = true;

    ReportBand* h = r->Header();
    h->Height = 30;
    auto* t = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Kesto Past Performance Analysis Report "), 0, 0, 110, 7);
    t->Font.setPointSize(14);
    t->Font.setBold(true);
    // This label and the next two start with no text. Their names are the handle for setting the
    // captions before printing.
    h->addLabel(QStringLiteral("title002"), QString(), 112, 1, 80, 5)->Font.setBold(true);
    h->addLabel(QStringLiteral("f001"), QString(), 0, 9, 40, 4);
    h->addLabel(QStringLiteral("w001"), QString(), 40, 9, 70, 4);
    kestopastStamp(h, QStringLiteral("h1"), 112, 9);
    // Headings take two lines, at 16 and 21, and are read by column index, so both arrays need an
    // entry for each of the twelve columns. The brackets and the equals sign spell out the sum
    // printed below them: sample, defect and lost quantity make up the short shipment.
    const char* up[] = {"Week ", "Kesto # ", "Grade  ", "Kesto Ttl Qty ", "Ex-fty Qty   ", "(Sample Qty ", "Defect Qty   ",
                        "Lost Qty ", "= Short Ship Qty) ", "Hold Qty ", "Delay  ", "Postponed "};
    const char* low[] = {"", "", "", "", "", "", "", "(Brand Protection) ", "", "", "Shpt Qty ", "by Customer "};
    for (size_t i = 0; i < cols.size(); ++i) {
        cols.addLabel(h, i, QStringLiteral("gh%1").arg(i), QLatin1String(up[i]), 16, bold);
        cols.addLabel(h, i, QStringLiteral("gl%1").arg(i), QLatin1String(low[i]), 21, bold);
    }
    h->add<ReportLine>(QStringLiteral("ppLine1"), 0, 27, r->contentWidth(), 1);

    ReportBand* d = r->Detail();
    d->Height = 4;
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(d, i, QStringLiteral("gd%1").arg(i), look);
    // Runs for the row about to print, so Query1 already stands on it. The report pointer is
    // captured by value because the handler outlives this method.
    d->BeforePrint = [this, r] {
        auto v = [this](const char* f) { return Query1->FieldByName(QLatin1String(f))->AsFloat(); };
        // GGrade is 2, so the cell is found as "gd2", the name the loop above gave it.
        r->Component<ReportLabel>(QStringLiteral("gd%1").arg(GGrade))->Caption = kestograde::pastGrade(v("diff"), v("sqty"));
        // Sample 3, defect 2 and lost 4 print as 9. The cast to an integer cuts off a fraction
        // rather than rounding it.
        r->Component<ReportLabel>(QStringLiteral("gd%1").arg(GShort))->Caption =
            QString::number(qint64(v("spqty") + v("writeoff") + v("lstqty")));
    };

    // Two groups break on the same field to give the plant two separate footers: the inner one
    // carries the customer sub-totals, the outer one the grand total. The week group is nested
    // inside both.
    ReportGroup* outer = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("tplant"));
    ReportGroup* inner = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("tplant"));
    ReportGroup* week = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("wk"));
    // These groups exist for their footers, so the headers take no space.
    for (ReportGroup* g : {outer, inner, week})
        g->Header()->Height = 0;

    // Sums of a footer, reset by its group: one calc per figure (diff hidden).
    auto sums = [&](ReportBand* b, const QString& prefix, ReportGroup* reset) {
        // Positions pair with kGradeSumFields: sqty goes under GSqty, t4qty under GT4, and so on.
        // The ninth, diff, shares the grade column, which is harmless as it stays hidden. The
        // enclosing lambda captures by reference and so may be called only while this method runs,
        // unlike the print handlers.
        const int at[] = {GSqty, GT4, GSp, GWo, GLst, GHold, GSwing, GPost, GGrade};
        for (int i = 0; i < 9; ++i) {
            auto* c = b->add<ReportDBCalc>(prefix + QLatin1String(kGradeSumFields[i]), cols.left(size_t(at[i])), 0.5,
                                           cols.width(size_t(at[i])), 4);
            c->DataField = QLatin1String(kGradeSumFields[i]);
            // Restarts the sum with the given group. Week and plant footers sum the same fields
            // and differ by this reset and by their name prefix.
            c->ResetGroup = reset;
            c->Alignment = TextAlign::Right;
            c->DisplayFormat = QStringLiteral("#0");
            c->Font.setPointSizeF(7);
            c->Font.setBold(true);
            // Hides index 8, diff. The calc must still exist, since the footers read its value to
            // work out the grade.
            c->Visible = i < 8;
        }
        // Grade and short quantity cannot be summed from a field, so they are empty labels that
        // the footer's BeforePrint fills from the sums.
        cols.addLabel(b, GGrade, prefix + QStringLiteral("grade"), QString(), 0.5, bold, TextAlign::Center);
        cols.addLabel(b, GShort, prefix + QStringLiteral("short"), QString(), 0.5, bold, TextAlign::Right);
    };
    // Looks a sum up by name, so the prefix must be one that was passed to sums: "wkf_" or "gt_".
    // It captures the pointer by value and is copied into the handlers.
    auto sumOf = [r](const QString& prefix, const char* f) {
        return r->Component<ReportDBCalc>(prefix + QLatin1String(f))->Value();
    };

    // Week footer: the week's sums and their grade.
    ReportBand* wf = week->Footer();
    wf->setObjectName(QStringLiteral("ppGroupFooterBand1"));
    wf->Height = 5;
    auto* wk = wf->addDBText(QStringLiteral("wkf_wk"), QStringLiteral("wk"), 0, 0.5, cols.width(GWk), 4);
    wk->Font.setBold(true);
    wk->Font.setPointSizeF(7);
    sums(wf, QStringLiteral("wkf_"), week);
    // The week's grade comes from the summed diff and quantity, not from averaging the grades of
    // its rows. A large order therefore weighs more than a small one.
    wf->BeforePrint = [r, sumOf] {
        const QString p = QStringLiteral("wkf_");
        r->Component<ReportLabel>(p + QStringLiteral("grade"))->Caption =
            kestograde::pastGrade(sumOf(p, "diff"), sumOf(p, "sqty"));
        r->Component<ReportLabel>(p + QStringLiteral("short"))->Caption =
            QString::number(qint64(sumOf(p, "spqty") + sumOf(p, "writeoff") + sumOf(p, "lstqty")));
    };

    // Customer sub-totals of the plant.
    ReportBand* cf = inner->Footer();
    cf->Height = 10;
    cf->addLabel(QStringLiteral("ppLabelSub"), QStringLiteral("Sub-total (by customer) : - "), 0, 1, 60, 4)->Font.setBold(true);
    // The sub-report lists the customers, one line per row of Query2, using the same column
    // positions as the main report so that the figures line up underneath.
    auto* sub = cf->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 5.5, r->contentWidth(), 4);
    Report& sr = *sub->SubReport();
    sr.setPipeline(ppDBPipeline2);
    sr.Detail()->Height = 4;
    for (size_t i = 0; i < cols.size(); ++i) {
        // The week column shows the customer instead. Its text is widened by 20 over the Kesto #
        // column, which is left out in the branch below to make room.
        if (i == GWk)
            sr.Detail()->addDBText(QStringLiteral("sd_cust"), QStringLiteral("cust"), cols.left(i), 0, cols.width(i) + 20, 4)
                ->Font.setPointSizeF(7);
        else if (i != GKesto)
            cols.addText(sr.Detail(), i, QStringLiteral("sd%1").arg(i), look);
    }
    // Opens the customer sums for the plant and tm of the current Query1 row just before the
    // sub-report prints. It has to happen here, since each plant needs its own result set.
    cf->BeforePrint = [this] {
        const QString plantCode = Query1->FieldByName(QStringLiteral("tplant"))->AsString();
        const QDateTime tm = Query1->FieldByName(QStringLiteral("tm"))->AsDateTime();
        const QString c = customer();
        QString sql = QLatin1String(pastperf_sql::kCustSums) + QStringLiteral("and tplant=:x2 ");
        QVariantList args{tm, plantCode};
        // Real customer codes have at most four characters, so the length test keeps choices such
        // as "ALL CUSTS" and "CUST BY CUST" out of the filter. With these, or with no choice, the
        // plant's customers are all listed.
        if (!c.isEmpty() && c.size() <= 4) {
            sql += QStringLiteral("and cust=:x3 ");
            args << c;
        }
        // The tail is added last so that the optional customer condition falls between the two
        // fixed parts of the statement. The arguments are appended in the same order as their
        // conditions.
        Query2->OpenWith(sql + QLatin1String(pastperf_sql::kCustSumsTail), args);
    };
    // The init-capture refers to the sub-report object itself, not to the local reference, so it
    // stays usable after this method returns as long as the report exists.
    sr.Detail()->BeforePrint = [this, &sr = sr] {
        auto v = [this](const char* f) { return Query2->FieldByName(QLatin1String(f))->AsFloat(); };
        const QString basis = Label10->text();
        QString cell = kestograde::pastGrade(v("diff"), v("sqty"));
        // The weighted letter costs a query for each customer line, so it is fetched just for the
        // two bases that show it. It runs on Query3 and leaves Query2 on the line being printed.
        if (basis == QLatin1String("Both") || basis == QLatin1String("Kesto Qty"))
            cell = kestopastCell(basis, cell, weightedGrade(Query2->FieldByName(QStringLiteral("cust"))->AsString()));
        sr.Component<ReportLabel>(QStringLiteral("sd%1").arg(GGrade))->Caption = cell;
        sr.Component<ReportLabel>(QStringLiteral("sd%1").arg(GShort))->Caption =
            QString::number(qint64(v("spqty") + v("writeoff") + v("lstqty")));
    };

    // Grand total of the plant with its percentages and remarks.
    ReportBand* gf = outer->Footer();
    gf->Height = 40;
    gf->addLabel(QStringLiteral("ppLabelGt"), QStringLiteral("Grand Total  "), 0, 0.5, 30, 4)->Font.setBold(true);
    // Same set of sums as the week footer, but reset by the outer plant group and named with
    // "gt_".
    sums(gf, QStringLiteral("gt_"), outer);
    gf->addLabel(QStringLiteral("ppLabelPct"), QStringLiteral("(% Vs Ex-fty Qty)  "), 0, 5.5, 40, 4)->Font.setBold(true);
    // The order must match the figures array in the footer's handler: pct1 lies under GT4 and
    // receives the t4qty share, pct5 lies under GShort and receives the short quantity.
    const int pctCols[] = {GT4, GSp, GWo, GLst, GShort, GHold, GSwing, GPost};
    for (int i = 0; i < 8; ++i)
        cols.addLabel(gf, size_t(pctCols[i]), QStringLiteral("pct%1").arg(i + 1), QString(), 5.5, bold, TextAlign::Right);
    gf->addLabel(QStringLiteral("ppLabelDelay"), QStringLiteral("Actual Delay by Quorin: "), 0, 11, 40, 4)->Font.setBold(true);
    gf->addLabel(QStringLiteral("delay001"), QString(), 40, 11, 20, 4)->Font.setBold(true);
    gf->addLabel(QStringLiteral("ppLabelRm"), QStringLiteral("Remarks: "), 0, 17, 20, 4);
    const char* remarks[] = {
        "If there are 2 figure at grade column, the 1st one is based on Ex-fty Qty, the 2nd one is is the W/Ave of Ex-fty Qty grading marks within selected period (week)",
        "based on Ex-fty Qty : A >=99% or <=101%     B >=98% or <=102%     C >=97% or <=103%     D >=96% or <=104%     F >=95% or <=105%     U <95% or >105%",
        "based on W/Ave of Ex-fty Qty garding marks : A (Excellent) = 4      B (Commendable) =3     C (Good) =2     D (Pass) =1    F (Failure) =0     U (Un-classified) =-4"};
    for (int i = 0; i < 3; ++i) {
        auto* l = gf->addLabel(QStringLiteral("ppLabelRm%1").arg(i + 1), QLatin1String(remarks[i]), 0, 22 + 5 * i,
                               r->contentWidth(), 4);
        l->Font.setPointSizeF(6);
    }
    // Reads the plant's finished sums, then fills the short quantity, grade, percentages and
    // delay.
    gf->BeforePrint = [this, r, sumOf] {
        const QString p = QStringLiteral("gt_");
        const double s = sumOf(p, "sqty");
        const double shortSum = sumOf(p, "spqty") + sumOf(p, "writeoff") + sumOf(p, "lstqty");
        r->Component<ReportLabel>(p + QStringLiteral("short"))->Caption = QString::number(qint64(shortSum));
        const QString basis = Label10->text();
        QString cell = kestograde::pastGrade(sumOf(p, "diff"), s);
        // The null string makes weightedGrade count the grades of the plant rather than of one
        // customer.
        if (basis == QLatin1String("Both") || basis == QLatin1String("Kesto Qty"))
            cell = kestopastCell(basis, cell, weightedGrade(QString()));
        auto* g = r->Component<ReportLabel>(p + QStringLiteral("grade"));
        g->Caption = cell;
        const QString c = customer();
        // The overall grade is shown when the report covers several customers and hidden when one
        // is chosen. With an empty selection the label keeps the visibility it already has.
        if (c == QLatin1String("ALL CUSTS") || c == QLatin1String("CUST BY CUST"))
            g->Visible = true;
        else if (!c.isEmpty())
            g->Visible = false;
        const double figures[] = {sumOf(p, "t4qty"), sumOf(p, "spqty"), sumOf(p, "writeoff"), sumOf(p, "lstqty"),
                                  shortSum, sumOf(p, "hqty"), sumOf(p, "swing"), sumOf(p, "post_c")};
        // A zero or negative quantity prints "na", which also avoids dividing by zero. With a
        // quantity of 2000, a hold of 50 prints as 2.50%.
        for (int i = 0; i < 8; ++i)
            r->Component<ReportLabel>(QStringLiteral("pct%1").arg(i + 1))->Caption =
                s > 0 ? kestopastPct(figures[i], s) : QStringLiteral("na");
        // Held plus swung quantity, less what the customer postponed: 120 held, 30 swung and 50
        // postponed leave a delay of 100.
        if (s > 0)
            r->Component<ReportLabel>(QStringLiteral("delay001"))->Caption =
                FormatFloat(QStringLiteral("#0"), sumOf(p, "hqty") + sumOf(p, "swing") - sumOf(p, "post_c"));
    };
}

// Builds twelve pairs of columns from numbered names, one pair for each possible title. The header
// handler loads the titles, and the detail and summary handlers then read the captions back to
// decide which pairs to show, so the header has to print first.
void Tfrmkestopast::buildDiffReport()
{
    Report* r = ppReport2 = new Report(this, QStringLiteral("ppReport2"));
    r->setPipeline(ppDBPipeline1);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    // The week column takes 14 and the rest is split into twelve pairs. A content width of 266
    // gives 21 per pair, 10.5 for each of its two figures.
    const double w0 = 14, wPair = (r->contentWidth() - w0) / 12;
    ReportBand* h = r->Header();
    h->Height = 32;
    auto* t = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Tracking Diff1 Vs Diff2 Discrepancy        "), 0, 0, 120, 7);
    t->Font.setPointSize(14);
    t->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Factory "), 0, 9, 14, 4);
    h->addLabel(QStringLiteral("fty001"), QString(), 14, 9, 30, 4);
    h->addLabel(QStringLiteral("yr001"), QString(), 46, 9, 24, 4);
    h->addLabel(QStringLiteral("week001"), QString(), 72, 9, 70, 4);
    kestopastStamp(h, QStringLiteral("h2"), 180, 9);
    // The team headings span 3, 2 and 7 pairs, twelve together. Changing one span means shifting
    // the start of the next.
    h->addLabel(QStringLiteral("ppLabelTa"), QStringLiteral("Team [A] "), w0, 15, 3 * wPair, 4)->Alignment = TextAlign::Center;
    h->addLabel(QStringLiteral("ppLabelTb"), QStringLiteral("Team [B] "), w0 + 3 * wPair, 15, 2 * wPair, 4)->Alignment =
        TextAlign::Center;
    h->addLabel(QStringLiteral("ppLabelTc"), QStringLiteral("Team [C] "), w0 + 5 * wPair, 15, 7 * wPair, 4)->Alignment =
        TextAlign::Center;
    h->addLabel(QStringLiteral("ppLabelWk"), QStringLiteral("Week  "), 0, 25, w0, 4);
    ReportBand* d = r->Detail();
    d->Height = 3.5;
    d->addDBText(QStringLiteral("dwk"), QStringLiteral("wk"), 0, 0, w0, 3.5)->Font.setPointSizeF(6);
    ReportBand* s = r->Summary();
    s->Height = 22;
    s->addLabel(QStringLiteral("ppLabelTotal"), QStringLiteral("Total  "), 0, 0.5, w0, 4)->Font.setBold(true);
    for (int n = 1; n <= 12; ++n) {
        // The number is padded to two digits because it becomes part of field and component names:
        // 3 turns into "03", giving the title "c03".
        const QString pair = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const double x = w0 + (n - 1) * wPair;
        auto* title = h->addLabel(QStringLiteral("c") + pair, QString(), x, 20, wPair, 4);
        title->Alignment = TextAlign::Center;
        title->Font.setBold(true);
        h->addLabel(QStringLiteral("dh1_") + pair, QStringLiteral("Diff1  "), x, 25, wPair / 2, 4)->Alignment = TextAlign::Right;
        h->addLabel(QStringLiteral("dh2_") + pair, QStringLiteral("Diff2  "), x + wPair / 2, 25, wPair / 2, 4)->Alignment =
            TextAlign::Right;
        for (int k = 1; k <= 2; ++k) {
            // Pair 3 with k = 2 gives "d0302", used as both the field and the component name. The
            // matching total is "sd0302".
            const QString f = QStringLiteral("d%1%2").arg(pair).arg(k, 2, 10, QLatin1Char('0'));
            auto* cell = d->addDBText(f, f, x + (k - 1) * wPair / 2, 0, wPair / 2, 3.5, QStringLiteral("#0"));
            cell->Alignment = TextAlign::Right;
            cell->Font.setPointSizeF(6);
            // No reset group is set, as the totals stand in the summary and belong to the whole
            // report, not to a group.
            auto* sum = s->add<ReportDBCalc>(QStringLiteral("s") + f, x + (k - 1) * wPair / 2, 0.5, wPair / 2, 4);
            sum->DataField = f;
            sum->DisplayFormat = QStringLiteral("#0");
            sum->Alignment = TextAlign::Right;
            sum->Font.setPointSizeF(6);
            sum->Font.setBold(true);
        }
    }
    s->addLabel(QStringLiteral("ppLabelTip1"), QStringLiteral("TIP"), 0, 7, 20, 4)->Font.setBold(true);
    s->addLabel(QStringLiteral("ppLabelTip2"), QStringLiteral("\u2022 Diff 1 = Ex-fty Qty - Kesto Ttl Qty"), 6, 11, 120, 4);
    s->addLabel(QStringLiteral("ppLabelTip3"),
                QStringLiteral("Diff 2 = Negative of (Other Ttl Qty + Hold Qty + Swung Qty) and should be equal to diff1"), 6,
                15, 200, 4);
    // Red when Diff 1 is greater than Diff 2, green when it is smaller, black when they are
    // exactly equal. With -5 against -8 the result is red.
    auto diffColour = [](double d1, double d2) {
        return d1 > d2 ? QColor(Qt::red) : d1 < d2 ? QColor(0, 128, 0) : QColor(Qt::black);
    };
    // Fetches the titles for the tm of the current Query1 row. When no title row is found the
    // captions are cleared, which in turn hides the detail pairs.
    h->BeforePrint = [this, r] {
        Query2->OpenWith(QLatin1String(pastperf_sql::kDiffTitles), {Query1->FieldByName(QStringLiteral("tm"))->AsDateTime()});
        for (int n = 1; n <= 12; ++n) {
            const QString c = QStringLiteral("c%1").arg(n, 2, 10, QLatin1Char('0'));
            r->Component<ReportLabel>(c)->Caption = Query2->IsEmpty() ? QString() : Query2->FieldByName(c)->AsString();
        }
    };
    auto titled = [r](int n) {
        return !r->Component<ReportLabel>(QStringLiteral("c%1").arg(n, 2, 10, QLatin1Char('0')))->Caption.isEmpty();
    };
    d->BeforePrint = [this, r, titled, diffColour] {
        for (int n = 1; n <= 12; ++n) {
            const QString pair = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            auto* a = r->Component<ReportDBText>(QStringLiteral("d") + pair + QStringLiteral("01"));
            auto* b = r->Component<ReportDBText>(QStringLiteral("d") + pair + QStringLiteral("02"));
            // Both figures of a pair appear or vanish together.
            a->Visible = b->Visible = titled(n);
            // The comparison uses the field values rather than the printed text, so rounding in
            // the "#0" format cannot hide a difference. The colour goes on the second figure
            // alone.
            b->FontColor = diffColour(Query1->FieldByName(a->DataField)->AsFloat(), Query1->FieldByName(b->DataField)->AsFloat());
        }
    };
    s->BeforePrint = [r, titled, diffColour] {
        for (int n = 1; n <= 12; ++n) {
            const QString pair = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            auto* a = r->Component<ReportDBCalc>(QStringLiteral("sd") + pair + QStringLiteral("01"));
            auto* b = r->Component<ReportDBCalc>(QStringLiteral("sd") + pair + QStringLiteral("02"));
            // Totals of pairs 1 to 8 print even without a title, whereas pairs 9 to 12 need one.
            // The detail cells have no such exception.
            a->Visible = b->Visible = n <= 8 || titled(n);
            // Coloured by comparing the two totals, so a column with red and green rows can still
            // end in black when the differences cancel out.
            b->FontColor = diffColour(a->Value(), b->Value());
        }
    };
}

// Prints the grade, mark, round and score rows of each customer, with totals per customer and for
// the factory. The totals do not come from report calcs: the handlers query them through Query3
// and Query4, leaving Query1 to drive the rows.
void Tfrmkestopast::buildMarksReport()
{
    Report* r = ppReport3 = new Report(this, QStringLiteral("ppReport3"));
    r->setPipeline(ppDBPipeline1);
    r->setMargins(6.35);
    ReportBand* h = r->Header();
    h->Height = 16;
    auto* t = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Overall Grading Marks of Kesto        "), 0, 0, 120, 7);
    t->Font.setPointSize(14);
    t->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Factory "), 0, 9, 14, 4);
    h->addLabel(QStringLiteral("fty002"), QString(), 14, 9, 30, 4);
    h->addLabel(QStringLiteral("yr002"), QString(), 46, 9, 24, 4);
    h->addLabel(QStringLiteral("week002"), QString(), 72, 9, 60, 4);
    kestopastStamp(h, QStringLiteral("h3"), 125, 9);
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("ocust"));
    ReportBand* gh = g->Header();
    gh->Height = 12;
    gh->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Customer Code  "), 0, 1, 26, 4);
    gh->addDBText(QStringLiteral("ocust"), QStringLiteral("ocust"), 26, 1, 20, 4)->Font.setBold(true);
    gh->addLabel(QStringLiteral("scust001"), QString(), 48, 1, 12, 4);
    gh->addLabel(QStringLiteral("eqty001"), QString(), 70, 1, 70, 4);
    // Titles and fields are paired by position and share one loop, which puts them at 20, 45, 70
    // and 95.
    const char* titles[] = {"Grade", "Mark", "Round", "Score"};
    const char* fields[] = {"ogrd", "omark", "oround", "oscore"};
    ReportBand* d = r->Detail();
    d->Height = 4;
    for (int i = 0; i < 4; ++i) {
        auto* l = gh->addLabel(QStringLiteral("ppLabelT%1").arg(i), QLatin1String(titles[i]), 20 + 25 * i, 7, 20, 4);
        l->Font.setUnderline(true);
        l->Alignment = TextAlign::Right;
        d->addDBText(QLatin1String(fields[i]) + QStringLiteral("_t"), QLatin1String(fields[i]), 20 + 25 * i, 0, 20, 4)->Alignment =
            TextAlign::Right;
    }
    ReportBand* gf = g->Footer();
    gf->Height = 7;
    for (const char* n : {"grade001", "round001", "score001"}) {
        // The first letter of the name picks the slot, so grade, round and score land at 20, 80
        // and 140. A new name starting with another letter would fall on the score slot.
        const int i = n[0] == 'g' ? 0 : n[0] == 'r' ? 1 : 2;
        gf->addLabel(QLatin1String(n), QString(), 20 + 60 * i, 1, 58, 4)->Font.setBold(true);
    }
    ReportBand* s = r->Summary();
    s->Height = 14;
    s->addLabel(QStringLiteral("eqty002"), QString(), 20, 1, 170, 4)->Font.setBold(true);
    for (const char* n : {"grade002", "round002", "score002"}) {
        const int i = n[0] == 'g' ? 0 : n[0] == 'r' ? 1 : 2;
        s->addLabel(QLatin1String(n), QString(), 20 + 60 * i, 7, 58, 4)->Font.setBold(true);
    }
    // Collects the plant and the four spin box values when called, so a handler sees the settings
    // at print time. Callers append the customer as the sixth argument, and the order must agree
    // with the statements.
    auto period = [this] {
        return QVariantList{plant(), SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value(), SpinEdit4->value()};
    };
    // Shared by the customer footer and the summary: the suffix, "001" or "002", selects which
    // three labels are filled. The query must already be open and return rounds as x1 and score as
    // x2.
    auto roundsLine = [r](ClientDataSet* q, const QString& suffix, const QString& gradeLead) {
        // A null count is taken as zero rounds, which the division below relies on.
        const int rounds = q->FieldByName(QStringLiteral("x1"))->IsNull() ? 0 : q->FieldByName(QStringLiteral("x1"))->AsInteger();
        const double score = q->FieldByName(QStringLiteral("x2"))->AsFloat();
        r->Component<ReportLabel>(QStringLiteral("round") + suffix)->Caption = QStringLiteral("TTL # of Round = ") + QString::number(rounds);
        r->Component<ReportLabel>(QStringLiteral("score") + suffix)->Caption =
            QStringLiteral("TTL Score = ") + FormatFloat(QStringLiteral("#0"), score);
        // The letter is based on the score per round: 36 over 12 rounds passes 3. With no rounds
        // it passes 0 instead of dividing by zero.
        r->Component<ReportLabel>(QStringLiteral("grade") + suffix)->Caption =
            gradeLead + kestograde::averageLetter(rounds < 1 ? 0 : score / rounds);
    };
    gh->BeforePrint = [this, r, period] {
        // Short codes shown beside the customer code. The table is static, so it is built once and
        // not again for each group. A customer not listed gets an empty label.
        static const QHash<QString, QString> two = {
            {"SALL", "(SL)"}, {"REVA", "(SA)"}, {"RAZI", "(TM)"}, {"TAIL", "(TL)"}, {"ESSE", "(ES)"}, {"ZEZO", "(ET)"},
            {"WARN", "(WN)"}, {"GAPA", "(GP)"}, {"MAST", "(MA)"}, {"DORU", "(MO)"}, {"MEXX", "(MX)"}, {"DAXO", "(DA)"},
            {"ZODA", "(NE)"}, {"DIRI", "(CA)"}, {"ZORO", "(LA)"}, {"TORD", "(TD)"}, {"CMYR", "(CM)"}, {"CALD", "(CL)"},
            {"PLST", "(PL)"}, {"PLPS", "(PS)"}, {"PLPK", "(PK)"}, {"PLPZ", "(PZ)"}, {"BALE", "(BA)"}, {"CANN", "(CN)"},
            {"MASC", "(MC)"}, {"HBIB", "(HB)"}, {"ZIRI", "(HU)"}, {"HBIA", "(HA)"}, {"HBIP", "(HP)"}, {"HBIC", "(HC)"},
            {"EBIM", "(EB)"}, {"MNSU", "(MU)"}, {"ELLO", "(WE)"}, {"AFGD", "(GD)"}, {"AFGH", "(GH)"}, {"QVCP", "(QV)"},
            {"SAPH", "(SP)"}, {"CNAP", "(CP)"}, {"AGPO", "(AG)"}, {"BEBD", "(BD)"}, {"BEBS", "(BS)"}, {"BEBZ", "(BZ)"}};
        // Trimmed so that a padded field value still matches the four-letter keys and the query
        // argument.
        const QString c = Query1->FieldByName(QStringLiteral("ocust"))->AsString().trimmed();
        r->Component<ReportLabel>(QStringLiteral("scust001"))->Caption = two.value(c);
        QVariantList args = period();
        args << c;
        Query4->OpenWith(QLatin1String(pastperf_sql::kEqty), args);
        r->Component<ReportLabel>(QStringLiteral("eqty001"))->Caption =
            QStringLiteral("Total Ex-fty Qty  ") + Query4->FieldByName(QStringLiteral("eqty"))->AsString();
    };
    // Opens the round and score totals for the customer of the group just ended, then hands Query3
    // to roundsLine.
    gf->BeforePrint = [this, roundsLine] {
        Query3->OpenWith(QLatin1String(pastperf_sql::kCustRounds),
                         {Query1->FieldByName(QStringLiteral("tm"))->AsDateTime(),
                          Query1->FieldByName(QStringLiteral("ocust"))->AsString()});
        roundsLine(Query3, QStringLiteral("001"), QStringLiteral("Overall Grading Marks : "));
    };
    s->BeforePrint = [this, r, period, roundsLine] {
        // The factory totals are selected by the form's pasttm, not by the current row of Query1
        // as in the customer footer.
        Query3->OpenWith(QLatin1String(pastperf_sql::kAllRounds), {pasttm});
        roundsLine(Query3, QStringLiteral("002"), QStringLiteral("Overall Grading Marks by fty : "));
        QVariantList args = period();
        // The summary is not tied to one customer, but the statement still expects a value in that
        // place, so the list keeps its six entries.
        args << QString();
        // Both statements take the same arguments and must return eqty and sqty, since the lines
        // below read these whichever one ran.
        Query4->OpenWith(QLatin1String(lblcust->text() == QLatin1String("CUST") ? pastperf_sql::kEqtyN : pastperf_sql::kEqty),
                         args);
        const double eqty = Query4->FieldByName(QStringLiteral("eqty"))->AsFloat();
        const double sqty = Query4->FieldByName(QStringLiteral("sqty"))->AsFloat();
        // Without a notice quantity there is no percentage to grade: "na".
        const QString grade = sqty > 0 ? kestograde::exftyGrade(eqty * 100 / sqty) : QStringLiteral("na");
        // Shipping 980 of 1000 gives 98, the same figure that is passed to exftyGrade, so the
        // letter and the percentage printed beside it agree.
        const QString pct = sqty > 0 ? FormatFloat(QStringLiteral("0.00%"), eqty * 100 / sqty) : QStringLiteral("na");
        r->Component<ReportLabel>(QStringLiteral("eqty002"))->Caption =
            QStringLiteral("Total Ex-fty Qty  ") + Query4->FieldByName(QStringLiteral("eqty"))->AsString()
            + QStringLiteral("       Grade: ") + grade + QStringLiteral(" (") + pct + QStringLiteral(")");
    };
}

// Lists written-off and held quantities in two columns per page, grouped by ptyp. Apart from the
// empty header labels, the contents come straight from data fields, so no BeforePrint handler is
// needed.
void Tfrmkestopast::buildWriteoffReport()
{
    Report* r = ppReport4 = new Report(this, QStringLiteral("ppReport4"));
    r->setPipeline(ppDBPipeline1);
    r->setMargins(6.35);
    r->Columns = 2;
    r->ColumnSpacing = 4;
    // The 4 is the column spacing set above and must change with it. A content width of 194 leaves
    // 95 for each column.
    const double colWidth = (r->contentWidth() - 4) / 2;
    const BandColumns cols({{"kesto", 20, "", false},
                            {"j_no", 18, "", false},
                            {"cstyle", 20, "", false},
                            {"acol", 10, "", false},
                            {"psiz", 10, "", false},
                            {"qty", 12, "#0", true}},
                           colWidth);
    ColumnLook look;
    look.pointSize = 7;
    ColumnLook bold = look;
    bold.bold = true;
    ReportBand* h = r->Header();
    h->Height = 20;
    auto* t = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Summary of Writeoff & Hold Quantity for Kesto  "), 0, 0,
                          130, 7);
    t->Font.setPointSize(14);
    t->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Factory  "), 0, 9, 14, 4);
    h->addLabel(QStringLiteral("fty004"), QString(), 14, 9, 30, 4);
    h->addLabel(QStringLiteral("wk004"), QString(), 46, 9, 70, 4);
    kestopastStamp(h, QStringLiteral("h4"), 120, 9);
    const char* titles[] = {"Kesto # ", "Project # ", "Cust Style ", "Color ", "Size ", "Qty "};
    for (size_t i = 0; i < cols.size(); ++i) {
        cols.addLabel(h, i, QStringLiteral("wh%1").arg(i), QLatin1String(titles[i]), 15, bold);
        // The headings are added a second time and moved right by one column plus the gap, so that
        // they stand over the second print column. With columns of 95 the shift is 99.
        cols.addLabel(h, i, QStringLiteral("wh2_%1").arg(i), QLatin1String(titles[i]), 15, bold)->Left += colWidth + 4;
    }
    // A new block starts when ptyp changes, so the rows have to arrive sorted by it; otherwise one
    // type would be split into several blocks with partial totals.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("ptyp"));
    g->Header()->Height = 5;
    auto* ph = g->Header()->addDBText(QStringLiteral("ptyp_h"), QStringLiteral("ptyp"), 0, 0.5, 50, 4);
    ph->Font.setBold(true);
    ph->Font.setUnderline(true);
    ReportBand* d = r->Detail();
    d->Height = 3.8;
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(d, i, QStringLiteral("wd%1").arg(i), look);
    ReportBand* f = g->Footer();
    f->Height = 6;
    f->addDBText(QStringLiteral("ptyp_f"), QStringLiteral("ptyp"), 0, 0.5, 30, 4)->Font.setUnderline(true);
    f->addLabel(QStringLiteral("ppLabelTot"), QStringLiteral("Total: - "), 32, 0.5, 20, 4);
    // Index 5 is the qty column, which places the total right under its figures. It must follow
    // that column if the list is reordered.
    auto* sum = f->add<ReportDBCalc>(QStringLiteral("qty_sum"), cols.left(5), 0.5, cols.width(5), 4);
    sum->DataField = QStringLiteral("qty");
    // Restarts the total for each ptyp; without it the second type would include the quantity of
    // the first.
    sum->ResetGroup = g;
    sum->DisplayFormat = QStringLiteral("#0");
    sum->Alignment = TextAlign::Right;
    sum->Font.setBold(true);
}
