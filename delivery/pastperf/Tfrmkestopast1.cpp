/*
 * Lays out and fills the by-customer version of the past performance report. The constructor makes
 * the datasets and build() creates the bands. While printing, the BeforePrint handlers work out
 * the figures that no dataset field holds. Query1 supplies the detail rows and is not opened here,
 * so it must hold the run's rows, with their tm stamp, tplant and cust, before the report runs.
 * Query2 holds the server's sums for the current customer, and Query3 is a scratch set for grade
 * counts and ledger figures. The grading basis and the period come from the hub form, and without
 * it the grade falls back to the ratio alone and the ledgers keep their defaults.
 */
#include "delivery/pastperf/Tfrmkestopast1.h"

#include "delivery/dashboard/kestograde.h"
#include "delivery/pastperf/Tfrmkestopast.h"
#include "delivery/pastperf/pastperf_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

#include <QDate>
#include <QLabel>
#include <QSpinBox>

FormVar<Tfrmkestopast1> frmkestopast1;

namespace {

// Column positions in the report. The order must match both the BandColumns list and the heading
// captions in build(), because the values are used as indexes into them and as the numbers in
// label names such as "bd2" for the grade.
enum ByCustCol { BWk, BKesto, BGrade, BSqty, BT4, BSp, BWo, BLst, BShort, BHold, BSwing };

// Fields totalled in the footers, in the same order as the "at" array in build(), which gives the
// column of each. "diff" must stay last: it is summed for the grade only, and the index test there
// hides it.
const char* const kByCustFields[] = {"sqty", "t4qty", "spqty", "writeoff", "lstqty", "hqty", "swing", "diff"};

// The ratio grade of notice quantity s and difference d: empty when s is 0.
QString byCustRatio(double d, double s) { return s == 0 ? QString() : kestograde::pastGrade(d, s > 0 ? s : -s); }

// The hub's grading basis; any other text counts as "Ex-fty Qty".
QString byCustBasis()
{
    // With no hub form the basis is empty, which matches neither "Kesto Qty" nor "Both", so
    // callers show the ratio grade alone.
    Tfrmkestopast* hub = frmkestopast.get();
    return hub ? hub->Label10->text() : QString();
}

} // namespace

Tfrmkestopast1::Tfrmkestopast1(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmkestopast1"));
    setCaption(QStringLiteral("Kesto Past Performance Analysis Report"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    DataSource2 = FormKit::dataSource(this, "DataSource2", Query2);
    // Comes last because build() attaches the pipelines to DataSource1 and DataSource2, and
    // setHeader() later finds its labels by the names given there.
    build();
}

// Puts the plant and period texts into the page heading. It looks the labels up by name, so "f001"
// and "w001" must keep their names in build().
void Tfrmkestopast1::setHeader(const QString& factory, const QString& period)
{
    ppReport1->Component<ReportLabel>(QStringLiteral("f001"))->Caption = factory;
    ppReport1->Component<ReportLabel>(QStringLiteral("w001"))->Caption = period;
    // build() adds the week group last, so this takes the weekly total line off the printout.
    // Adding another group after ppGroup1 would hide that group's footer instead.
    ppReport1->Groups().back()->Footer()->Visible = false;
}

// Creates the whole report once. Handlers that run later capture pointers by value, while the
// helpers capturing by reference are called only inside this method. Keep that split, as the local
// column and font objects are gone by the time anything prints.
void Tfrmkestopast1::build()
{
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    ppDBPipeline1->setDataSource(DataSource1);
    ppDBPipeline2 = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    ppDBPipeline2->setDataSource(DataSource2);
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->setPipeline(ppDBPipeline1);
    r->setMargins(6.35);
    // One entry per ByCustCol value. The two entries with an empty field, grade and short
    // shipment, have no source field, so BeforePrint handlers write their text.
    const BandColumns cols({{"wk", 14, "", false},
                            {"kesto", 24, "", false},
                            {"", 16, "", false},
                            {"sqty", 18, "#0", true},
                            {"t4qty", 18, "#0", true},
                            {"spqty", 16, "#0", true},
                            {"writeoff", 16, "#0", true},
                            {"lstqty", 16, "#0", true},
                            {"", 20, "", true},
                            {"hqty", 16, "#0", true},
                            {"swing", 18, "#0", true}},
                           r->contentWidth());
    ColumnLook look;
    look.pointSize = 7;
    ColumnLook bold = look;
    bold.bold = true;

    // Groups go from outer to inner. The outer two both break on cust: ppGroup3 carries the page
    // heading and the grand total block, and ppGroup2 carries only the sub-total line. A customer
    // change therefore closes week, sub-total and total.
    ReportGroup* g3 = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("cust"));
    g3->NewPage = true;
    ReportGroup* g2 = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("cust"));
    ReportGroup* g1 = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("wk"));
    // These two groups exist for their footers only, so their headers take no space.
    g2->Header()->Height = 0;
    g1->Header()->Height = 0;

    ReportBand* h = g3->Header();
    h->setObjectName(QStringLiteral("ppGroupHeaderBand3"));
    h->Height = 28;
    auto* t = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Kesto Past Performance Analysis Report"), 0, 0, 120, 8);
    t->Font.setPointSize(18);
    t->Font.setBold(true);
    h->addLabel(QStringLiteral("title002"), QString(), 125, 2, 60, 5)->Font.setBold(true);
    h->addLabel(QStringLiteral("f001"), QString(), 0, 10, 40, 4);
    h->addLabel(QStringLiteral("w001"), QString(), 40, 10, 70, 4);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Printed On"), 112, 10, 18, 4);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 130, 10, 25, 4)->VarType = ReportSystemVariable::PrintDate;
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Page"), 160, 10, 10, 4);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 170, 10, 25, 4)->VarType = ReportSystemVariable::PageSetDesc;   // "n of m" after the "Page" label
    auto* frame = h->add<ReportShape>(QStringLiteral("ppShape1"), 0, 16, r->contentWidth(), 11);
    frame->BrushColor = QColor(235, 235, 235);
    const char* up[] = {"Week", "Kesto #", "Grade", "Kesto Ttl Qty", "Ex-fty Qty", "(Sample Qty", "Defect Qty", "Lost Qty",
                        "= Short Ship Qty)", "Hold Qty", "Delay"};
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addLabel(h, i, QStringLiteral("bh%1").arg(i), QLatin1String(up[i]), 17, bold);
    // Second heading line for the last column, which reads "Delay" at 17 and "Shpt Qty" at 21.5
    // beneath it.
    cols.addLabel(h, BSwing, QStringLiteral("bh_shpt"), QStringLiteral("Shpt Qty"), 21.5, bold);
    // The customer in the title is read from Query1's current row at print time, so it changes
    // with the group although the label is made only once.
    h->BeforePrint = [this, r] {
        r->Component<ReportLabel>(QStringLiteral("title002"))->Caption =
            QStringLiteral("  -  ") + Query1->FieldByName(QStringLiteral("cust"))->AsString();
    };

    ReportBand* d = r->Detail();
    d->setObjectName(QStringLiteral("ppDetailBand1"));
    d->Height = 4;
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(d, i, QStringLiteral("bd%1").arg(i), look);
    // Fills the two columns without a field from the current row. The short shipment is the sum of
    // sample, defect and lost quantity: 12, 3 and 5 print as 20. The cast to qint64 drops any
    // fraction. The row's grade is the ratio grade whatever the hub's basis is.
    d->BeforePrint = [this, r] {
        auto v = [this](const char* f) { return Query1->FieldByName(QLatin1String(f))->AsFloat(); };
        r->Component<ReportLabel>(QStringLiteral("bd%1").arg(BGrade))->Caption = byCustRatio(v("diff"), v("sqty"));
        r->Component<ReportLabel>(QStringLiteral("bd%1").arg(BShort))->Caption =
            QString::number(qint64(v("spqty") + v("writeoff") + v("lstqty")));
    };

    // Adds one line of totals to a footer. The prefix ("wf_" for week, "ct_" for customer) keeps
    // component names distinct, and the BeforePrint handlers build the same names to read the
    // totals back, so both sides must change together.
    auto sums = [&](ReportBand* b, const QString& prefix, ReportGroup* reset, double top) {
        const int at[] = {BSqty, BT4, BSp, BWo, BLst, BHold, BSwing, BGrade};
        for (int i = 0; i < 8; ++i) {
            auto* c = b->add<ReportDBCalc>(prefix + QLatin1String(kByCustFields[i]), cols.left(size_t(at[i])), top,
                                           cols.width(size_t(at[i])), 4);
            c->DataField = QLatin1String(kByCustFields[i]);
            // The total starts again with the given group, which lets the same field be summed per
            // week and per customer at once.
            c->ResetGroup = reset;
            c->Alignment = TextAlign::Right;
            c->DisplayFormat = QStringLiteral("#0");
            c->Font.setPointSizeF(7);
            c->Font.setBold(true);
            // Index 7 is "diff". It lies hidden under the grade label and is kept because the
            // grade needs the summed difference.
            c->Visible = i < 7;
        }
        cols.addLabel(b, BGrade, prefix + QStringLiteral("grade"), QString(), top, bold, TextAlign::Center);
        cols.addLabel(b, BShort, prefix + QStringLiteral("short"), QString(), top, bold, TextAlign::Right);
    };
    auto sumOf = [r](const QString& prefix, const char* f) { return r->Component<ReportDBCalc>(prefix + QLatin1String(f))->Value(); };

    ReportBand* wf = g1->Footer();
    wf->setObjectName(QStringLiteral("ppGroupFooterBand1"));
    wf->Height = 5;
    wf->addDBText(QStringLiteral("wf_wk"), QStringLiteral("wk"), 0, 0.5, cols.width(BWk), 4)->Font.setBold(true);
    sums(wf, QStringLiteral("wf_"), g1, 0.5);
    // The week's grade comes from the summed difference and summed quantity, not from averaging
    // the row grades, so large notices weigh more than small ones.
    wf->BeforePrint = [r, sumOf] {
        const QString p = QStringLiteral("wf_");
        r->Component<ReportLabel>(p + QStringLiteral("grade"))->Caption = byCustRatio(sumOf(p, "diff"), sumOf(p, "sqty"));
        r->Component<ReportLabel>(p + QStringLiteral("short"))->Caption =
            QString::number(qint64(sumOf(p, "spqty") + sumOf(p, "writeoff") + sumOf(p, "lstqty")));
    };

    // Sub-total line from the server's sums of the customer.
    ReportBand* sf = g2->Footer();
    sf->setObjectName(QStringLiteral("ppGroupFooterBand2"));
    sf->Height = 10;
    sf->addLabel(QStringLiteral("ppLabelSub"), QStringLiteral("Sub-total (by customer) : -"), 0, 0.5, 60, 4)->Font.setBold(true);
    auto* sub = sf->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 5, r->contentWidth(), 4);
    Report& sr = *sub->SubReport();
    sr.setPipeline(ppDBPipeline2);
    ReportBand* sd = sr.Detail();
    sd->setObjectName(QStringLiteral("ppDetailBand2"));
    sd->Height = 4;
    // The customer name spans the week and kesto columns, which mean nothing on a sub-total, so
    // the column loop below starts at the grade.
    sd->addDBText(QStringLiteral("sd_cust"), QStringLiteral("cust"), 0, 0, cols.width(BWk) + cols.width(BKesto), 4)
        ->Font.setPointSizeF(7);
    for (size_t i = BGrade; i < cols.size(); ++i)
        cols.addText(sd, i, QStringLiteral("sd%1").arg(i), look);
    // Query2 has to be reopened for the customer just finished before the sub-report walks it,
    // otherwise the line would show the previous customer's sums.
    sf->BeforePrint = [this] { ppGroupFooterBand2BeforePrint(); };
    // The reference capture binds to the sub-report object itself rather than to the local name,
    // so it still holds after build() returns as long as the sub-report lives.
    sd->BeforePrint = [this, &sr = sr] {
        // Covers the case where this band is reached before the footer handler has opened Query2.
        if (!Query2->Active())
            ppGroupFooterBand2BeforePrint();
        auto v = [this](const char* f) { return Query2->FieldByName(QLatin1String(f))->AsFloat(); };
        const QString ratio = byCustRatio(v("diff"), v("sqty"));
        QString cell = ratio;
        const QString basis = byCustBasis();
        // For these two bases the grade is also averaged over notices. Query3 gives a count per
        // grade, and each count weighs that grade's mark. With the marks printed in the remarks,
        // two notices of A and one of C give (2*4 + 1*2) / 3 = 3.33, which averageLetter turns
        // into a letter. "Both" prints the ratio grade, a slash and that letter; "Kesto Qty"
        // prints the letter alone.
        if (basis == QLatin1String("Kesto Qty") || basis == QLatin1String("Both")) {
            Query3->OpenWith(pastperf_sql::sql("custGrades"),
                             {Query1->FieldByName(QStringLiteral("tm"))->AsDateTime(),
                              Query1->FieldByName(QStringLiteral("cust"))->AsString()});
            double n = 0, m = 0;
            for (Query3->First(); !Query3->Eof(); Query3->Next()) {
                const int cnt = Query3->FieldByName(QStringLiteral("cnt"))->AsInteger();
                n += cnt;
                m += double(cnt) * kestograde::gradeMark(Query3->FieldByName(QStringLiteral("grd"))->AsString().trimmed());
            }
            // With no graded notices n stays 0, and 0 is passed on instead of dividing by zero.
            const QString letter = kestograde::averageLetter(n > 0 ? m / n : 0);
            cell = basis == QLatin1String("Both") ? ratio + QStringLiteral(" / ") + letter : letter;
        }
        sr.Component<ReportLabel>(QStringLiteral("sd%1").arg(BGrade))->Caption = cell;
        sr.Component<ReportLabel>(QStringLiteral("sd%1").arg(BShort))->Caption =
            QString::number(qint64(v("spqty") + v("writeoff") + v("lstqty")));
    };

    // Customer total block: total, percentages, ledgers, remarks.
    ReportBand* cf = g3->Footer();
    cf->setObjectName(QStringLiteral("ppGroupFooterBand3"));
    cf->Height = 62;
    cf->addLabel(QStringLiteral("ppLabelGt"), QStringLiteral("Grand Total"), 0, 0.5, 30, 4)->Font.setBold(true);
    sums(cf, QStringLiteral("ct_"), g3, 0.5);
    cf->addLabel(QStringLiteral("ppLabelPct"), QStringLiteral("(% Vs Ex-fty Qty)"), 0, 5.5, 40, 4)->Font.setBold(true);
    // Columns of the labels cp1 to cp7. The figures array in ppGroupFooterBand3BeforePrint() must
    // keep this order, or percentages land under the wrong heading.
    const int pctCols[] = {BT4, BSp, BWo, BLst, BShort, BHold, BSwing};
    for (int i = 0; i < 7; ++i)
        cols.addLabel(cf, size_t(pctCols[i]), QStringLiteral("cp%1").arg(i + 1), QString(), 5.5, bold, TextAlign::Right);
    // Ledger 1 (left) and ledger 2 (right).
    auto boxLabel = [cf](const char* name, const QString& caption, double x, double y, double w, bool b = false) {
        auto* l = cf->addLabel(QLatin1String(name), caption, x, y, w, 4);
        l->Font.setPointSizeF(7);
        l->Font.setBold(b);
        return l;
    };
    auto* f1 = cf->add<ReportShape>(QStringLiteral("ppShapeL1"), 0, 12, 98, 26);
    f1->BrushColor = Qt::transparent;
    auto* f2 = cf->add<ReportShape>(QStringLiteral("ppShapeL2"), 100, 12, 96, 26);
    f2->BrushColor = Qt::transparent;
    boxLabel("ppLabelL1", QStringLiteral("Hold Qty - Stock Ledger 1"), 1, 13, 45, true);
    boxLabel("ppLabelL1a", QStringLiteral("as at"), 46, 13, 10);
    cf->add<ReportSystemVariable>(QStringLiteral("ppSystemVariableL1"), 56, 13, 20, 4)->VarType = ReportSystemVariable::PrintDate;
    boxLabel("ppLabelL1w", QStringLiteral("week"), 78, 13, 10);
    boxLabel("wk01", QString(), 88, 13, 9);
    boxLabel("ppLabelP1", QStringLiteral("Particular"), 1, 18, 38, true);
    boxLabel("ppLabelDr1", QStringLiteral("Dr"), 40, 18, 14, true);
    boxLabel("ppLabelCr1", QStringLiteral("Cr"), 55, 18, 14, true);
    boxLabel("ppLabelBal", QStringLiteral("Balance"), 70, 16, 26, true);
    boxLabel("ppLabelGr", QStringLiteral("Gr"), 70, 20, 13, true);
    boxLabel("ppLabelNet", QStringLiteral("Net"), 84, 20, 13, true);
    boxLabel("ppLabelAcc", QStringLiteral("Accumlated Qty"), 1, 24, 38);
    boxLabel("ha001", QString(), 40, 24, 14);
    boxLabel("ppLabelRel", QStringLiteral("1)Released & Swung Qty"), 1, 28, 38);
    boxLabel("hr001", QString(), 55, 28, 14);
    boxLabel("hr002", QString(), 70, 28, 13);
    boxLabel("ppLabelEx", QStringLiteral("2)Ex-fty Qty"), 1, 32, 38);
    boxLabel("he001", QString(), 55, 32, 14);
    boxLabel("he002", QString(), 84, 32, 13);
    boxLabel("ppLabelL2", QStringLiteral("Hold Qty - Stock Ledger 2"), 101, 13, 45, true);
    boxLabel("ppLabelL2a", QStringLiteral("as at"), 146, 13, 10);
    cf->add<ReportSystemVariable>(QStringLiteral("ppSystemVariableL2"), 156, 13, 20, 4)->VarType = ReportSystemVariable::PrintDate;
    boxLabel("ppLabelL2w", QStringLiteral("week"), 177, 13, 10);
    boxLabel("wk02", QString(), 187, 13, 9);
    boxLabel("ppLabelP2", QStringLiteral("Particular"), 101, 18, 38, true);
    boxLabel("ppLabelDr2", QStringLiteral("Dr"), 140, 18, 14, true);
    boxLabel("ppLabelCr2", QStringLiteral("Cr"), 155, 18, 14, true);
    boxLabel("ppLabelNn", QStringLiteral("Net Net Balance"), 170, 18, 26, true);
    boxLabel("ppLabelNb", QStringLiteral("Net Balance Qty"), 101, 24, 38);
    boxLabel("hn001", QString(), 140, 24, 14);
    boxLabel("ppLabelTw", QStringLiteral("Transferred to Write-off"), 101, 28, 38);
    boxLabel("ht001", QString(), 155, 28, 14);
    boxLabel("ht002", QString(), 170, 28, 26);
    cf->addLabel(QStringLiteral("ppLabelRm"), QStringLiteral("Remarks:"), 0, 41, 20, 4);
    // Fixed text that repeats the grade limits and marks. The grades themselves come from
    // kestograde, so a change there has to be carried over here by hand.
    const char* remarks[] = {
        "If there are 2 figure at grade column, the 1st one is based on Ex-fty Qty, the 2nd one is is the W/Ave of Ex-fty Qty grading marks within selected period (week)",
        "based on Ex-fty Qty : A >=99% or <=101%     B >=98% or <=102%     C >=97% or <=103%     D >=96% or <=104%     F >=95% or <=105%     U <95% or >105%",
        "based on W/Ave of Ex-fty Qty garding marks : A (Excellent) = 4      B (Commendable) = 3     C (Good) = 2     D (Pass) = 1    F (Failure) = 0     U (Un-classified) = -4"};
    // The lines sit at 46, 51 and 56, so the last ends at 60, inside the band height of 62. A
    // fourth line would need a taller band.
    for (int i = 0; i < 3; ++i)
        cf->addLabel(QStringLiteral("ppLabelRm%1").arg(i + 1), QLatin1String(remarks[i]), 0, 46 + 5 * i, r->contentWidth(), 4)
            ->Font.setPointSizeF(6);
    cf->BeforePrint = [this] { ppGroupFooterBand3BeforePrint(); };
}

// Reopens Query2 with the sums of one customer. Run stamp, plant and customer are bound in that
// order from Query1's current row, and the stamp keeps rows of other runs out of the sums.
void Tfrmkestopast1::ppGroupFooterBand2BeforePrint()
{
    Query2->Close();
    Query2->OpenWith(QLatin1String(pastperf_sql::kCustSums) + QStringLiteral("and tplant=:x2 and cust=:x3 ")
                         + QLatin1String(pastperf_sql::kCustSumsTail),
                     {Query1->FieldByName(QStringLiteral("tm"))->AsDateTime(),
                      Query1->FieldByName(QStringLiteral("tplant"))->AsString(),
                      Query1->FieldByName(QStringLiteral("cust"))->AsString()});
}

// Fills the customer's total block: short shipment, grade, percentages and both hold ledgers.
// Totals are read from the report's own "ct_" calculations, unlike the sub-total line, which uses
// the server's sums. The labels are reused for the next customer, so every path has to write them.
void Tfrmkestopast1::ppGroupFooterBand3BeforePrint()
{
    Report* r = ppReport1;
    const QString p = QStringLiteral("ct_");
    auto sum = [r, &p](const char* f) { return r->Component<ReportDBCalc>(p + QLatin1String(f))->Value(); };
    auto label = [r](const QString& n) { return r->Component<ReportLabel>(n); };
    const double s = sum("sqty");
    const double shortSum = sum("spqty") + sum("writeoff") + sum("lstqty");
    label(p + QStringLiteral("short"))->Caption = QString::number(qint64(shortSum));
    // The grade cell of the total line as on the sub-total line.
    const QString ratio = byCustRatio(sum("diff"), s);
    const QString basis = byCustBasis();
    QString cell = ratio;
    // Repeats the averaging done in the sub-total's detail handler. Change both together, or the
    // two lines can show different letters for the same customer.
    if (basis == QLatin1String("Kesto Qty") || basis == QLatin1String("Both")) {
        Query3->OpenWith(pastperf_sql::sql("custGrades"),
                         {Query1->FieldByName(QStringLiteral("tm"))->AsDateTime(),
                          Query1->FieldByName(QStringLiteral("cust"))->AsString()});
        double n = 0, m = 0;
        for (Query3->First(); !Query3->Eof(); Query3->Next()) {
            const int cnt = Query3->FieldByName(QStringLiteral("cnt"))->AsInteger();
            n += cnt;
            m += double(cnt) * kestograde::gradeMark(Query3->FieldByName(QStringLiteral("grd"))->AsString().trimmed());
        }
        const QString letter = kestograde::averageLetter(n > 0 ? m / n : 0);
        cell = basis == QLatin1String("Both") ? ratio + QStringLiteral(" / ") + letter : letter;
    }
    label(p + QStringLiteral("grade"))->Caption = cell;
    const double figures[] = {sum("t4qty"), sum("spqty"), sum("writeoff"), sum("lstqty"), shortSum, sum("hqty"), sum("swing")};
    // Each figure is shown as a share of the customer's sqty total: 25 out of 1000 prints as
    // 2.50%. A total of zero or below prints "na", which also avoids the division.
    for (int i = 0; i < 7; ++i)
        label(QStringLiteral("cp%1").arg(i + 1))->Caption =
            s > 0 ? FormatFloat(QStringLiteral("#0.00%"), figures[i] * 100 / s) : QStringLiteral("na");

    // Hold ledgers over the notices of the customer's letter code in the hub's period.
    const QString cust = Query1->FieldByName(QStringLiteral("cust"))->AsString().trimmed();
    const QString plantCode = Query1->FieldByName(QStringLiteral("tplant"))->AsString();
    // The last two characters of the trimmed customer select the notices by the ending of their
    // kesto number. "SL" also takes in "AF". An empty customer adds no condition, so the ledger
    // then covers the whole plant.
    const QString c = cust.right(2);
    QString f;
    QVariantList fargs;
    if (c == QLatin1String("SL"))
        f = QStringLiteral(" and f_right(rtrim(kesto),2) in ('SL','AF')");
    else if (!c.isEmpty()) {
        // The value is bound as :x4, so fargs must follow exactly three other arguments in each
        // query below. The text begins with " and", so it can only be appended to a statement that
        // ends inside its where clause.
        f = QStringLiteral(" and f_right(rtrim(kesto),2)=:x4");
        fargs << c;
    }
    const double a = sum("hqty");
    label(QStringLiteral("ha001"))->Caption = QString::number(qint64(a));
    // Starting values, which assume nothing was released: 0 released and the full hold quantity as
    // balance. They stand when the hub, either date or the released sum is missing, and they
    // overwrite the figures of the previous customer.
    label(QStringLiteral("hr001"))->Caption = QStringLiteral("0");
    label(QStringLiteral("hr002"))->Caption = QString::number(qint64(a));
    Tfrmkestopast* hub = frmkestopast.get();
    if (hub) {
        // Turns the hub's from and to periods into real dates for this plant: the first ex-factory
        // date of the start period and the last one of the end period.
        QVariantList a1{hub->SpinEdit1->value(), hub->SpinEdit2->value(), plantCode};
        Query3->OpenWith(pastperf_sql::sql("firstExfty").str() + f,
                         a1 + fargs);
        // The date is copied out at once because Query3 is reopened for the other end of the
        // range.
        const QVariant e1 = Query3->FieldByName(QStringLiteral("d1"))->Value();
        QVariantList a2{hub->SpinEdit3->value(), hub->SpinEdit4->value(), plantCode};
        Query3->OpenWith(pastperf_sql::sql("lastExfty").str() + f,
                         a2 + fargs);
        const QVariant e2 = Query3->FieldByName(QStringLiteral("d1"))->Value();
        if (!e1.isNull() && !e2.isNull()) {
            QString fb = f;
            // The same condition is reused on a statement that knows the notices as b, so
            // "rtrim(kesto)" becomes "rtrim(b.kesto)". The replacement looks for "(kesto)" with
            // its brackets, so the conditions above must keep that spelling.
            fb.replace(QStringLiteral("(kesto)"), QStringLiteral("(b.kesto)"));
            Query3->OpenWith(pastperf_sql::sql("releasedWriteoff").str()
                                 + fb,
                             QVariantList{e1.toDate(), e2.toDate(), plantCode} + fargs);
            // A null sum means nothing was found for the range, and the starting values remain.
            if (!Query3->FieldByName(QStringLiteral("r1"))->IsNull()) {
                const double rel = Query3->FieldByName(QStringLiteral("r1"))->AsFloat();
                label(QStringLiteral("hr001"))->Caption = QString::number(qint64(rel));
                label(QStringLiteral("hr002"))->Caption = QString::number(qint64(a - rel));
            }
        }
    }
    label(QStringLiteral("he001"))->Caption = QStringLiteral("0");
    // The balance is carried from label to label, so this must follow the last write to "hr002".
    // With 500 on hold and 120 released, "hr002" shows 380, and "he002", "hn001" and "ht002"
    // repeat it because the entries between them are 0.
    label(QStringLiteral("he002"))->Caption = label(QStringLiteral("hr002"))->Caption;
    label(QStringLiteral("hn001"))->Caption = label(QStringLiteral("he002"))->Caption;
    label(QStringLiteral("ht001"))->Caption = QStringLiteral("0");
    label(QStringLiteral("ht002"))->Caption = label(QStringLiteral("he002"))->Caption;
    // Qt's weekNumber() gives the ISO week of today, matching the print date beside it and not the
    // period of the report. The first days of January can therefore show week 52 or 53.
    const QString wk = QString::number(QDate::currentDate().weekNumber());
    label(QStringLiteral("wk01"))->Caption = wk;
    label(QStringLiteral("wk02"))->Caption = wk;
}
