/*
 * Builds and fills an air-freight cost report: detail rows with manifest sums, then summaries by
 * month, customer and reason. The constructor lays out the report and attaches handlers, open()
 * loads the datasets for one time stamp and an optional customer, and setHeader() sets the texts
 * that depend on the factory. While printing, the handlers compute net costs and ask the database
 * for claims. They share query6, so each handler has to finish with its result before the next
 * query replaces it. The summaries are nested sub-reports, each sitting in the closing band of the
 * one before, which fixes their print order.
 */
#include "delivery/pastperf/Tfrmairsummary.h"
#include "delivery/pastperf/pastperf_sql.h"

#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

#include <QLabel>

FormVar<Tfrmairsummary> frmairsummary;

namespace {

// The part after the semicolon is the format for negative amounts, so both signs get a thousands
// separator and two decimals.
const QString kAirMoney = QStringLiteral("#,0.00;-#,0.00");

// The values are column positions. They have to match the order of the column table and heading
// arrays in build(), and they give the detail labels their names: ANet is 11, so its label is
// "ad11".
enum AirCol { AKesto, AAr, AManifest, AProject, AStyle, ASoDate, ADepart, ADelay, AQty, AAir, ASea, ANet, AOther, ATotal,
              AReason, ADebit };

// 1234.5 becomes "1,234.50".
QString airMoney(double v) { return FormatFloat(QStringLiteral("#,0.00"), v); }

// The printed tags differ from the parameter names: fj is shown as GG and kb as RX. Amounts 10,
// 2.5 and 0 give "(SL: 10.00  GG: 2.50  RX: 0.00)".
QString airSplit(double sl, double fj, double kb)
{
    return QStringLiteral("(SL: ") + FormatFloat(QStringLiteral("0.00"), sl) + QStringLiteral("  GG: ")
           + FormatFloat(QStringLiteral("0.00"), fj) + QStringLiteral("  RX: ") + FormatFloat(QStringLiteral("0.00"), kb)
           + QStringLiteral(")");
}

// A summary's row layout: first column(s), then the six amount columns.
struct AirSummaryCells {
    const char* cells[5];   // customer, factory, supplier, loss, split
    const char* loss;       // the loss cell's HK$ label
};

} // namespace

Tfrmairsummary::Tfrmairsummary(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmairsummary"));
    setCaption(QStringLiteral("Summary of Air-freight Prepaid"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    query6 = FormKit::dataSet(this, "query6");
    query7 = FormKit::dataSet(this, "query7");
    // Never shown; its text works as a switch. claimBack prints group figures when it reads
    // "Quorin". setHeader has its own group flag for the headings, so the two have to agree.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    // Runs last because the layout ties its pipelines to the datasets created above.
    build();
}

void Tfrmairsummary::open(const QDateTime& tm, const QString& cust)
{
    // Kept because claimBack's queries run later, during printing, and need the same selection as
    // the lists opened here.
    tm_ = tm;
    cust_ = cust;
    // Only this fixed condition is put into the SQL text; the customer itself is passed as a bound
    // value. An empty customer gives neither condition nor second argument, so the text and the
    // argument list stay in step.
    const QString filter = cust.isEmpty() ? QString() : QStringLiteral("and cust=:x2 ");
    QVariantList args{tm};
    if (!cust.isEmpty())
        args << cust;
    Query2->OpenWith(pastperf_sql::sql("airByMonth").arg(filter), args);
    Query3->OpenWith(pastperf_sql::sql("airByCust").arg(filter), args);
    Query4->OpenWith(pastperf_sql::sql("airByReason").arg(filter), args);
    Query5->OpenWith(pastperf_sql::sql("airReasons").arg(filter), args);
    Query1->OpenWith(pastperf_sql::sql("airRows").arg(filter), args);
}

// Works on components made by build(). The group flag renames the "Factory" headings of the three
// summaries and hides both lines of their loss headings; claimBack hides the matching amounts.
void Tfrmairsummary::setHeader(const QString& factory, const QString& period, bool group)
{
    Report* r = ppReport1;
    r->Component<ReportLabel>(QStringLiteral("f001"))->Caption = factory;
    r->Component<ReportLabel>(QStringLiteral("w001"))->Caption = period;
    r->Component<ReportLabel>(QStringLiteral("w0002"))->Caption = QStringLiteral("(") + period + QStringLiteral(")");
    for (const char* n : {"ppLabel107", "ppLabel59", "ppLabel83"})
        r->Component<ReportLabel>(QLatin1String(n))->Caption = group ? QStringLiteral("Quorin Group") : QStringLiteral("Factory");
    for (const char* n : {"ppLabel39", "ppLabel40", "ppLabel125", "ppLabel126", "ppLabel129", "ppLabel130"})
        r->Component<ReportLabel>(QLatin1String(n))->Visible = !group;
}

// Fills one summary row or total. The caller gives the condition, its arguments in :x order and
// the net cost of the same selection; the claims are added up here. Cells are customer, factory,
// supplier, loss and split, in that order. On return query6 is still open on the claims, which the
// by-reason total relies on.
void Tfrmairsummary::claimBack(Report& r, const QString& scope, const QVariantList& args, double net,
                               const char* const cells[5], const char* lossLabel)
{
    query6->OpenWith(pastperf_sql::sql("airClaims").str() + scope, args);
    // Starting from zero means a selection without claims prints 0.00, and the loss then equals
    // the net cost.
    double f = 0, s = 0, b = 0, sl = 0, fj = 0, kb = 0;
    for (query6->First(); !query6->Eof(); query6->Next()) {
        auto v = [this](const char* n) { return query6->FieldByName(QLatin1String(n))->AsFloat(); };
        f += v("factory_actcost");
        s += v("supplier_actcost");
        b += v("buyer_actcost");
        sl += v("sl02");
        fj += v("fj02");
        kb += v("kb02");
    }
    const bool group = Label1->text() == QLatin1String("Quorin");
    r.Component<ReportLabel>(QLatin1String(cells[0]))->Caption = airMoney(b);
    // In group mode the factory cell takes all that customer and supplier do not cover. With net
    // 1000, factory 300, supplier 200 and customer 100 it shows 700 for the group; otherwise it
    // shows 300, and the loss cell shows 400.
    r.Component<ReportLabel>(QLatin1String(cells[1]))->Caption = airMoney(group ? net - s - b : f);
    r.Component<ReportLabel>(QLatin1String(cells[2]))->Caption = airMoney(s);
    auto* loss = r.Component<ReportLabel>(QLatin1String(cells[3]));
    loss->Caption = airMoney(net - f - s - b);
    // The group's factory cell already contains the loss, so the loss amount and its HK$ label are
    // hidden to avoid showing it twice.
    loss->Visible = !group;
    r.Component<ReportLabel>(QLatin1String(lossLabel))->Visible = !group;
    r.Component<ReportLabel>(QLatin1String(cells[4]))->Caption = airSplit(sl, fj, kb);
}

void Tfrmairsummary::build()
{
    auto* p1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    p1->setDataSet(Query1);
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->setPipeline(p1);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    // A column with an empty field becomes a plain label in the detail band. Some of these labels
    // are filled by the detail handler; reason and debit note stay blank there and print in the
    // manifest footer instead.
    const BandColumns cols({{"kesto", 16, "", false},
                            {"afrno", 16, "", false},
                            {"voyn", 12, "", false},
                            {"j_no", 16, "", false},
                            {"cstyle", 18, "", false},
                            {"", 13, "", false},
                            {"", 13, "", false},
                            {"", 10, "", true},
                            {"t4qty", 13, "#,0", true},
                            {"ttlcost", 18, kAirMoney, true},
                            {"bcost", 18, kAirMoney, true},
                            {"", 18, "", true},
                            {"ocost", 15, "#0.00;-#0.00", true},
                            {"", 18, "", true},
                            {"", 12, "", false},
                            {"", 18, "", false}},
                           r->contentWidth());
    ColumnLook look;
    look.pointSize = 6.5;
    ColumnLook bold = look;
    bold.bold = true;
    ReportBand* h = r->Header();
    h->Height = 30;
    auto* t = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Summary of Air-freight Prepaid"), 0, 0, 110, 8);
    t->Font.setPointSize(18);
    t->Font.setBold(true);
    auto* st = h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("-  Cost and Delivery Performance Analysis Report"), 112,
                           2, 110, 6);
    st->Font.setPointSize(12);
    st->Font.setBold(true);
    h->addLabel(QStringLiteral("f001"), QString(), 0, 10, 50, 4);
    h->addLabel(QStringLiteral("w001"), QString(), 52, 10, 80, 4);
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Printed On"), 190, 10, 18, 4);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 208, 10, 25, 4)->VarType = ReportSystemVariable::PrintDate;
    h->addLabel(QStringLiteral("ppLabel4"), QStringLiteral("Page"), 240, 10, 10, 4);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 250, 10, 25, 4)->VarType = ReportSystemVariable::PageSetDesc;   // "n of m" after the "Page" label
    // Upper and lower heading lines, matched to the columns by position. The loop below runs over
    // the column count, so both arrays need an entry for every column, even an empty one.
    const char* up[] = {"Kesto #", "AR #", "Manifest #", "Project #", "Cust Style", "SO Delivery", "Departure", "Days of",
                        "Shipped", "Air Freight Cost", "Sea Freight", "Air Freight Cost", "Other Handling",
                        "Total Air Freight", "Reason", "Debit Note #"};
    const char* low[] = {"", "", "", "", "", "Date", "Date", "delay", "Qty", "", "Deduction(if any)", "(Net Cost)", "Cost",
                         "Cost", "Code", ""};
    for (size_t i = 0; i < cols.size(); ++i) {
        cols.addLabel(h, i, QStringLiteral("ah%1").arg(i), QLatin1String(up[i]), 18, bold);
        cols.addLabel(h, i, QStringLiteral("al%1").arg(i), QLatin1String(low[i]), 23, bold);
    }
    // Added outermost first: customer, notice, manifest. The seq group prints nothing, but it
    // separates two notices whose manifests carry the same seq1.
    ReportGroup* gc = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("cust"));
    ReportGroup* gs = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("seq"));
    ReportGroup* gm = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("seq1"));
    gc->Header()->Height = 5;
    gc->Header()->addLabel(QStringLiteral("ppLabelCust"), QStringLiteral("Customer :"), 0, 0.5, 18, 4);
    gc->Header()->addDBText(QStringLiteral("cust_h"), QStringLiteral("cust"), 18, 0.5, 20, 4)->Font.setBold(true);
    gc->Footer()->Height = 2;
    gc->Footer()->add<ReportLine>(QStringLiteral("ppLineCust"), 0, 1, r->contentWidth(), 1);
    gs->Header()->Height = 0;
    gs->Footer()->Height = 0;
    gm->Header()->Height = 0;

    ReportBand* d = r->Detail();
    d->Height = 4;
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(d, i, QStringLiteral("ad%1").arg(i), look);
    // Runs before each detail row and fills the labels that have no field, from the current row of
    // Query1 and two lookups.
    d->BeforePrint = [this, r] {
        auto cell = [r](int c) { return r->Component<ReportLabel>(QStringLiteral("ad%1").arg(c)); };
        const double ttl = Query1->FieldByName(QStringLiteral("ttlcost"))->AsFloat();
        const double sea = Query1->FieldByName(QStringLiteral("bcost"))->AsFloat();
        const double other = Query1->FieldByName(QStringLiteral("ocost"))->AsFloat();
        // Net is freight cost less the sea freight deduction, and the total adds the other
        // handling cost: 1000 less 200 is 800, and with 50 more the total is 850.
        cell(ANet)->Caption = airMoney(ttl - sea);
        cell(ATotal)->Caption = airMoney(ttl - sea + other);
        query6->OpenWith(pastperf_sql::sql("departure"),
                         {Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                          Query1->FieldByName(QStringLiteral("seq1"))->AsInteger()});
        // Copied out now, because query6 is reopened for another query just below.
        const QDate depart = query6->IsEmpty() ? QDate() : query6->FieldByName(QStringLiteral("ondt"))->AsDateTime().date();
        const QVariantList key{Query1->FieldByName(QStringLiteral("j_no"))->AsString(),
                               Query1->FieldByName(QStringLiteral("cstyle"))->AsString()};
        query6->OpenWith(pastperf_sql::sql("soDateOfColour"),
                         key);
        QDate so = query6->FieldByName(QStringLiteral("ondt"))->AsDateTime().date();
        // If the first lookup gives no usable date, the second one is asked with the same project
        // and style. It uses query7.
        if (!so.isValid()) {
            query7->OpenWith(pastperf_sql::sql("soDateOfStyle"), key);
            so = query7->FieldByName(QStringLiteral("ondt"))->AsDateTime().date();
        }
        cell(ADepart)->Caption = IsEmptyDate(depart) ? QString() : FormatDateTime(QStringLiteral("yy-MM-dd"), depart);
        cell(ASoDate)->Caption = IsEmptyDate(so) ? QString() : FormatDateTime(QStringLiteral("yy-MM-dd"), so);
        // Counts from the order date to the departure: leaving 3 days after it gives "3.0", 2 days
        // before gives "-2.0". If either date is unknown the cell stays blank instead of showing a
        // false 0.
        cell(ADelay)->Caption = (IsEmptyDate(depart) || IsEmptyDate(so))
                                    ? QString()
                                    : FormatFloat(QStringLiteral("0.0"), double(so.daysTo(depart)));
    };

    // Manifest footer: sums, the party box and the loss.
    ReportBand* mf = gm->Footer();
    mf->Height = 24;
    // Pairs a column with its field. The same list makes the manifest sums and the report totals,
    // named with "mf_" or "rt_" before the field; the handlers read the sums by those names.
    const std::pair<int, const char*> sums[] = {{AQty, "t4qty"}, {AAir, "ttlcost"}, {ASea, "bcost"}, {AOther, "ocost"}};
    for (const auto& [c, field] : sums) {
        auto* calc = mf->add<ReportDBCalc>(QStringLiteral("mf_") + QLatin1String(field), cols.left(size_t(c)), 0.5,
                                           cols.width(size_t(c)), 4);
        calc->DataField = QLatin1String(field);
        // Starts the sums again for each manifest. The "rt_" totals further down have no reset
        // group, because they run over the whole report.
        calc->ResetGroup = gm;
        calc->Alignment = TextAlign::Right;
        calc->DisplayFormat = c == AQty ? QStringLiteral("#,0") : c == AOther ? QStringLiteral("#0.00;-#0.00") : kAirMoney;
        calc->Font.setPointSizeF(6.5);
        calc->Font.setBold(true);
    }
    // Net and total are plain labels filled by the footer's handler, since they combine several
    // sums.
    cols.addLabel(mf, ANet, QStringLiteral("mf_net"), QString(), 0.5, bold, TextAlign::Right);
    cols.addLabel(mf, ATotal, QStringLiteral("mf_total"), QString(), 0.5, bold, TextAlign::Right);
    mf->addDBText(QStringLiteral("mf_rcode"), QStringLiteral("rcode"), cols.left(AReason), 0.5, cols.width(AReason), 4)
        ->Font.setPointSizeF(6.5);
    mf->addDBText(QStringLiteral("mf_debit"), QStringLiteral("debit_no"), cols.left(ADebit), 0.5, cols.width(ADebit), 4)
        ->Font.setPointSizeF(6.5);
    // The box is placed relative to the net cost column, so it moves along when the column widths
    // change.
    const double bx = cols.left(ANet) - 20;
    mf->add<ReportShape>(QStringLiteral("ppShapeBox"), bx, 5, 150, 18.5)->BrushColor = Qt::transparent;
    const char* boxCaps[] = {"Customer Share / Refund", "Claim back Factory", "Claim back Supplier",
                             "Air Freight Loss in Quorin - HK"};
    const char* boxCells[] = {"mf_buyer", "mf_factory", "mf_supplier", "mf_loss"};
    // Four lines, 4.5 apart, start at 5.5, 10, 14.5 and 19. The last one ends at 23, inside the
    // box that ends at 23.5 and the band height of 24; a fifth line would need both enlarged.
    for (int i = 0; i < 4; ++i) {
        mf->addLabel(QStringLiteral("mf_hk%1").arg(i), QStringLiteral("HK$"), bx + 1, 5.5 + 4.5 * i, 8, 4);
        auto* v = mf->addLabel(QLatin1String(boxCells[i]), QString(), bx + 9, 5.5 + 4.5 * i, 24, 4);
        v->Alignment = TextAlign::Right;
        mf->addLabel(QStringLiteral("mf_cap%1").arg(i), QLatin1String(boxCaps[i]), bx + 36, 5.5 + 4.5 * i, 50, 4);
    }
    // At 10 from the top it shares the line of "Claim back Factory", whose amount it breaks down.
    mf->addLabel(QStringLiteral("mf_split"), QString(), bx + 80, 10, 70, 4);
    mf->BeforePrint = [this, r] {
        auto calc = [r](const char* n) { return r->Component<ReportDBCalc>(QLatin1String(n))->Value(); };
        // Taken from the manifest's sums, not from the current row, so it covers all of the
        // manifest's lines.
        const double net = calc("mf_ttlcost") - calc("mf_bcost");
        r->Component<ReportLabel>(QStringLiteral("mf_net"))->Caption = airMoney(net);
        r->Component<ReportLabel>(QStringLiteral("mf_total"))->Caption = airMoney(net + calc("mf_ocost"));
        query6->OpenWith(pastperf_sql::sql("airClaimOfManifest"),
                         {Query1->FieldByName(QStringLiteral("tm"))->AsDateTime(),
                          Query1->FieldByName(QStringLiteral("seq"))->AsInteger(),
                          Query1->FieldByName(QStringLiteral("seq1"))->AsInteger()});
        // Without a claim row each amount counts as 0, so the box prints 0.00 and the loss equals
        // the full net cost.
        auto v = [this](const char* n) { return query6->IsEmpty() ? 0.0 : query6->FieldByName(QLatin1String(n))->AsFloat(); };
        r->Component<ReportLabel>(QStringLiteral("mf_buyer"))->Caption = airMoney(v("buyer_actcost"));
        r->Component<ReportLabel>(QStringLiteral("mf_factory"))->Caption = airMoney(v("factory_actcost"));
        r->Component<ReportLabel>(QStringLiteral("mf_supplier"))->Caption = airMoney(v("supplier_actcost"));
        r->Component<ReportLabel>(QStringLiteral("mf_loss"))->Caption =
            airMoney(net - v("factory_actcost") - v("supplier_actcost") - v("buyer_actcost"));
        r->Component<ReportLabel>(QStringLiteral("mf_split"))->Caption = airSplit(v("sl02"), v("fj02"), v("kb02"));
    };

    // Report total, then the three summaries.
    ReportBand* s = r->Summary();
    s->Height = 14;
    s->addLabel(QStringLiteral("ppLabelTotal"), QStringLiteral("Total:"), 0, 0.5, 20, 4)->Font.setBold(true);
    for (const auto& [c, field] : sums) {
        auto* calc = s->add<ReportDBCalc>(QStringLiteral("rt_") + QLatin1String(field), cols.left(size_t(c)), 0.5,
                                          cols.width(size_t(c)), 4);
        calc->DataField = QLatin1String(field);
        calc->Alignment = TextAlign::Right;
        calc->DisplayFormat = c == AQty ? QStringLiteral("#,0") : c == AOther ? QStringLiteral("#0.00;-#0.00") : kAirMoney;
        calc->Font.setPointSizeF(6.5);
        calc->Font.setBold(true);
    }
    cols.addLabel(s, ANet, QStringLiteral("rt_net"), QString(), 0.5, bold, TextAlign::Right);
    cols.addLabel(s, ATotal, QStringLiteral("rt_total"), QString(), 0.5, bold, TextAlign::Right);
    s->addLabel(QStringLiteral("ppLabelSummary"), QStringLiteral("SUMMARY"), 0, 6, 20, 4)->Font.setBold(true);
    s->addLabel(QStringLiteral("w0002"), QString(), 22, 6, 100, 4);
    // Net cost of the whole report, reused by the summary handlers as the base for their total
    // rows. The handlers keep a copy of this lambda, because they run after build() has returned.
    auto reportNet = [r] {
        return r->Component<ReportDBCalc>(QStringLiteral("rt_ttlcost"))->Value()
               - r->Component<ReportDBCalc>(QStringLiteral("rt_bcost"))->Value();
    };
    // The net and the grand total come from the finished report sums, so they agree with the
    // columns printed beside them.
    s->BeforePrint = [r, reportNet] {
        const double net = reportNet();
        r->Component<ReportLabel>(QStringLiteral("rt_net"))->Caption = airMoney(net);
        r->Component<ReportLabel>(QStringLiteral("rt_total"))->Caption =
            airMoney(net + r->Component<ReportDBCalc>(QStringLiteral("rt_ocost"))->Value());
    };

    // The six amount columns of a summary, from x = 50.
    const double sx[] = {50, 80, 110, 140, 170, 200};
    // Prints the two heading lines of a summary. The prefix keeps the names of the summaries
    // apart. The factory and loss headings get the exact names passed in instead, because
    // setHeader changes them by name.
    auto summaryHeads = [&](ReportBand* b, const QString& prefix, const char* first, const char* second,
                            const char* factoryName, const char* lossNames[2]) {
        b->Height = 12;
        b->addLabel(prefix + QStringLiteral("_h0"), QLatin1String(first), 0, 0.5, 30, 4)->Font.setBold(true);
        if (second)
            b->addLabel(prefix + QStringLiteral("_h1"), QLatin1String(second), 26, 0.5, 20, 4)->Font.setBold(true);
        const char* h1[] = {"Air Freight Cost", "Sea Freight", "Customer", "Claim back", "Claim back", "Air Freight Loss"};
        const char* h2[] = {"", "Deduction(if any)", "Share / Refund", "", "Supplier", "in Quorin - HK"};
        for (int i = 0; i < 6; ++i) {
            QString n1 = prefix + QStringLiteral("_t%1").arg(i);
            QString n2 = prefix + QStringLiteral("_u%1").arg(i);
            // The last column is the loss; both of its lines take the given names so that they can
            // be hidden.
            if (i == 5) {
                n1 = QLatin1String(lossNames[0]);
                n2 = QLatin1String(lossNames[1]);
            }
            b->addLabel(n1, QLatin1String(h1[i]), sx[i], 0.5, 30, 4)->Font.setBold(true);
            // The second line of this column is its own label, which is why its entry in h2 is
            // empty.
            if (i == 3)
                b->addLabel(QLatin1String(factoryName), QStringLiteral("Factory"), sx[i], 4.5, 30, 4)->Font.setBold(true);
            else
                b->addLabel(n2, QLatin1String(h2[i]), sx[i], 4.5, 30, 4)->Font.setBold(true);
        }
    };
    // Lays out the cells that claimBack fills. With amounts true it also prints freight cost and
    // deduction from the row's fields; total rows leave those two out. It sets the band height to
    // 9, so a band that needs more has to be enlarged after the call.
    auto summaryRow = [&](ReportBand* b, const char* const cells[5], const char* lossLabel, const QString& prefix,
                          bool amounts) {
        b->Height = 9;
        if (amounts) {
            b->addLabel(prefix + QStringLiteral("_hk0"), QStringLiteral("HK$"), sx[0], 0.5, 7, 4);
            b->addDBText(prefix + QStringLiteral("_ttl"), QStringLiteral("ttlcost"), sx[0] + 6, 0.5, 22, 4, kAirMoney)
                ->Alignment = TextAlign::Right;
            b->addDBText(prefix + QStringLiteral("_sea"), QStringLiteral("bcost"), sx[1], 0.5, 26, 4, kAirMoney)->Alignment =
                TextAlign::Right;
        }
        // Maps the first four cells to columns 2 to 5: cell 1, the factory, goes to column 3 at x
        // = 140. The loss label gets its given name, since claimBack hides it by that name.
        const int at[] = {2, 3, 4, 5};
        for (int i = 0; i < 4; ++i) {
            auto* hk = b->addLabel(i == 3 ? QLatin1String(lossLabel) : prefix + QStringLiteral("_hk%1").arg(at[i]),
                                   QStringLiteral("HK$"), sx[at[i]], 0.5, 7, 4);
            hk->Font.setPointSizeF(7);
            b->addLabel(QLatin1String(cells[i]), QString(), sx[at[i]] + 6, 0.5, 22, 4)->Alignment = TextAlign::Right;
        }
        // The fifth cell, the split, goes on a second line below the factory amount.
        auto* split = b->addLabel(QLatin1String(cells[4]), QString(), sx[3], 4.5, 60, 4);
        split->Font.setPointSizeF(6);
    };

    // By month.
    auto* sub1 = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 10, r->contentWidth(), 4);
    Report& r1 = *sub1->SubReport();
    auto* p2 = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    p2->setDataSet(Query2);
    r1.setPipeline(p2);
    const char* loss1[] = {"ppLabel39", "ppLabel40"};
    summaryHeads(r1.Title(), QStringLiteral("m"), "Group By Month", "Customer", "ppLabel107", loss1);
    // Static, so the handler can still use the names after build() has returned; the arrays of the
    // other summaries are static for the same reason.
    static const char* const c1[] = {"sa007", "sa001", "sa002", "sa003", "ftycost002"};
    ReportBand* d1 = r1.Detail();
    summaryRow(d1, c1, "ppLabel45", QStringLiteral("m"), false);
    d1->addDBText(QStringLiteral("m_mth"), QStringLiteral("mth"), 0, 0.5, 24, 4);
    d1->addDBText(QStringLiteral("m_cust"), QStringLiteral("cust"), 26, 0.5, 20, 4);
    d1->addLabel(QStringLiteral("m_hk0"), QStringLiteral("HK$"), sx[0], 0.5, 7, 4);
    d1->addDBText(QStringLiteral("m_sea"), QStringLiteral("bcost"), sx[1], 0.5, 26, 4, QStringLiteral("#0.00;-#0.00"))->Alignment =
        TextAlign::Right;
    // Claims are looked up for the row's customer and month, with :x2 and :x3 following the time
    // stamp. The captured reference is to the sub-report itself, not to the local variable.
    d1->BeforePrint = [this, &r1 = r1] {
        const QString c = Query2->FieldByName(QStringLiteral("cust"))->AsString();
        const QString m = Query2->FieldByName(QStringLiteral("mth"))->AsString();
        claimBack(r1, QStringLiteral(" and cust=:x2 and mth=:x3"), {tm_, c, m},
                  Query2->FieldByName(QStringLiteral("ttlcost"))->AsFloat() - Query2->FieldByName(QStringLiteral("bcost"))->AsFloat(),
                  c1, "ppLabel45");
    };
    static const char* const c1t[] = {"sa008", "sa004", "sa005", "sa006", "ftycost0002"};
    ReportBand* s1 = r1.Summary();
    summaryRow(s1, c1t, "ppLabel55", QStringLiteral("mt"), false);
    // Raised from the 9 set by summaryRow to make room for the by-customer sub-report, which
    // starts at 10.
    s1->Height = 14;
    s1->addLabel(QStringLiteral("mt_total"), QStringLiteral("Total:"), 0, 0.5, 20, 4)->Font.setBold(true);
    // Gives a total the same selection as open(): the time stamp alone, or with the customer as
    // :x2. The scope is left untouched when no customer was chosen, so callers pass in an empty
    // string.
    auto custScope = [this](QString& scope, QVariantList& args) {
        args = {tm_};
        if (!cust_.isEmpty()) {
            scope = QStringLiteral(" and cust=:x2 ");
            args << cust_;
        }
    };
    // The claims come from the database for the whole selection and the net cost from the main
    // report's totals, so no month rows have to be added up here.
    s1->BeforePrint = [this, &r1 = r1, reportNet, custScope] {
        QString scope;
        QVariantList args;
        custScope(scope, args);
        claimBack(r1, scope, args, reportNet(), c1t, "ppLabel55");
    };

    // By customer, in the month summary's band.
    auto* sub2 = s1->add<ReportSubReport>(QStringLiteral("ppSubReport2"), 0, 10, r->contentWidth(), 4);
    Report& r2 = *sub2->SubReport();
    auto* p3 = new DataPipeline(this, QStringLiteral("ppDBPipeline3"));
    p3->setDataSet(Query3);
    r2.setPipeline(p3);
    const char* loss2[] = {"ppLabel125", "ppLabel126"};
    summaryHeads(r2.Title(), QStringLiteral("c"), "Group By Customer", nullptr, "ppLabel59", loss2);
    static const char* const c2[] = {"sb007", "sb001", "sb002", "sb003", "ftycost003"};
    ReportBand* d2 = r2.Detail();
    summaryRow(d2, c2, "ppLabel65", QStringLiteral("c"), true);
    d2->addDBText(QStringLiteral("c_cust"), QStringLiteral("cust"), 0, 0.5, 24, 4);
    // The customer comes from the row, so this works the same whether or not the report was opened
    // for one customer.
    d2->BeforePrint = [this, &r2 = r2] {
        claimBack(r2, QStringLiteral(" and cust=:x2"), {tm_, Query3->FieldByName(QStringLiteral("cust"))->AsString()},
                  Query3->FieldByName(QStringLiteral("ttlcost"))->AsFloat() - Query3->FieldByName(QStringLiteral("bcost"))->AsFloat(),
                  c2, "ppLabel65");
    };
    // The group has no visible header. Its footer carries the customer total and, below it, the
    // by-reason sub-report.
    ReportGroup* g2 = r2.addGroup(QStringLiteral("ppGroupTm"), QStringLiteral("tm"));
    g2->Header()->Height = 0;
    static const char* const c2t[] = {"sb008", "sb004", "sb005", "sb006", "ftycost0003"};
    ReportBand* f2 = g2->Footer();
    summaryRow(f2, c2t, "ppLabel77", QStringLiteral("ct"), false);
    // Again enlarged after summaryRow, for the sub-report placed at 10.
    f2->Height = 14;
    f2->addLabel(QStringLiteral("ct_total"), QStringLiteral("Total:"), 0, 0.5, 20, 4)->Font.setBold(true);
    f2->BeforePrint = [this, &r2 = r2, reportNet, custScope] {
        QString scope;
        QVariantList args;
        custScope(scope, args);
        claimBack(r2, scope, args, reportNet(), c2t, "ppLabel77");
    };

    // By reason, on a new page, with the shares and the reason list.
    auto* sub3 = f2->add<ReportSubReport>(QStringLiteral("ppSubReport3"), 0, 10, r->contentWidth(), 4);
    sub3->NewPage = true;
    Report& r3 = *sub3->SubReport();
    auto* p4 = new DataPipeline(this, QStringLiteral("ppDBPipeline4"));
    p4->setDataSet(Query4);
    r3.setPipeline(p4);
    const char* loss3[] = {"ppLabel129", "ppLabel130"};
    summaryHeads(r3.Title(), QStringLiteral("r"), "Group By Reason Code", nullptr, "ppLabel83", loss3);
    static const char* const c3[] = {"sc007", "sc001", "sc002", "sc003", "ftycost004"};
    ReportBand* d3 = r3.Detail();
    summaryRow(d3, c3, "ppLabel89", QStringLiteral("r"), true);
    d3->addDBText(QStringLiteral("r_rcode"), QStringLiteral("rcode"), 0, 0.5, 24, 4);
    d3->BeforePrint = [this, &r3 = r3, custScope] {
        QString scope;
        QVariantList args;
        custScope(scope, args);
        // The reason becomes :x2, so the customer moves to :x3 in both the list and the text. For
        // reason "R1" and customer "ABC" the condition is "and rcode=:x2 and cust=:x3" with time
        // stamp, "R1" and "ABC". Without a customer the replacement finds nothing, and two
        // arguments remain.
        args.insert(1, Query4->FieldByName(QStringLiteral("rcode"))->AsString());
        scope.replace(QStringLiteral(":x2"), QStringLiteral(":x3"));
        claimBack(r3, QStringLiteral(" and rcode=:x2") + scope, args,
                  Query4->FieldByName(QStringLiteral("ttlcost"))->AsFloat() - Query4->FieldByName(QStringLiteral("bcost"))->AsFloat(),
                  c3, "ppLabel89");
    };
    static const char* const c3t[] = {"sc008", "sc004", "sc005", "sc006", "ftycost0004"};
    ReportBand* s3 = r3.Summary();
    summaryRow(s3, c3t, "ppLabel101", QStringLiteral("rt"), false);
    // Has to hold the share line at 9, the list headings at 14 and the reason list from 19 to 23.
    s3->Height = 24;
    s3->addLabel(QStringLiteral("rt_total2"), QStringLiteral("Total:"), 0, 0.5, 20, 4)->Font.setBold(true);
    s3->addLabel(QStringLiteral("ppLabelShare"), QStringLiteral("Air Cost Share (%):"), 0, 9, 40, 4)->Font.setBold(true);
    // The shares stand in the factory, supplier and loss columns, with the same offset and width
    // as the amounts above them.
    s3->addLabel(QStringLiteral("sd004"), QString(), sx[3] + 6, 9, 22, 4)->Alignment = TextAlign::Right;
    s3->addLabel(QStringLiteral("sd005"), QString(), sx[4] + 6, 9, 22, 4)->Alignment = TextAlign::Right;
    s3->addLabel(QStringLiteral("sd006"), QString(), sx[5] + 6, 9, 22, 4)->Alignment = TextAlign::Right;
    s3->addLabel(QStringLiteral("ppLabelRc1"), QStringLiteral("By Reason Code"), 0, 14, 40, 4)->Font.setUnderline(true);
    s3->addLabel(QStringLiteral("ppLabelRc2"), QStringLiteral("(Reason Code & Explanation)"), 40, 14, 60, 4)->Font.setUnderline(true);
    s3->BeforePrint = [this, &r3 = r3, reportNet, custScope] {
        QString scope;
        QVariantList args;
        custScope(scope, args);
        const double net = reportNet();
        // Has to come before the loop below, which reads the claims this call leaves open in
        // query6.
        claimBack(r3, scope, args, net, c3t, "ppLabel101");
        double f = 0, sp = 0, b = 0;
        // claimBack has already read to the end, so the dataset is moved back to its first row
        // before it is added up again.
        for (query6->First(); !query6->Eof(); query6->Next()) {
            f += query6->FieldByName(QStringLiteral("factory_actcost"))->AsFloat();
            sp += query6->FieldByName(QStringLiteral("supplier_actcost"))->AsFloat();
            b += query6->FieldByName(QStringLiteral("buyer_actcost"))->AsFloat();
        }
        // The shares are measured against the cost left after the customer's part. With net 1000,
        // customer 100, factory 300 and supplier 200 the base is 900, and the shares are 33.33,
        // 22.22 and 44.44, the last one being the remaining 400.
        const double dd = net - b;
        // A base of zero or less prints "0.00", which avoids a division by zero and shares with a
        // misleading sign.
        auto share = [dd](double v) { return dd > 0 ? FormatFloat(QStringLiteral("#0.00"), v * 100 / dd) : QStringLiteral("0.00"); };
        r3.Component<ReportLabel>(QStringLiteral("sd004"))->Caption = share(f);
        r3.Component<ReportLabel>(QStringLiteral("sd005"))->Caption = share(sp);
        r3.Component<ReportLabel>(QStringLiteral("sd006"))->Caption = share(net - f - sp - b);
    };
    // Lists each reason code with its explanation, from Query5.
    auto* sub4 = s3->add<ReportSubReport>(QStringLiteral("ppSubReport4"), 0, 19, r->contentWidth(), 4);
    Report& r4 = *sub4->SubReport();
    auto* p5 = new DataPipeline(this, QStringLiteral("ppDBPipeline5"));
    p5->setDataSet(Query5);
    r4.setPipeline(p5);
    ReportBand* d4 = r4.Detail();
    d4->Height = 4.5;
    d4->addDBText(QStringLiteral("rs_rcode"), QStringLiteral("rcode"), 0, 0, 16, 4);
    d4->addLabel(QStringLiteral("rs_eq"), QStringLiteral("  =  "), 16, 0, 8, 4);
    auto* desc = d4->add<ReportDBMemo>(QStringLiteral("rs_rdesc"), 24, 0, r->contentWidth() - 24, 4);
    desc->DataField = QStringLiteral("rdesc");
    // A long explanation makes its row grow, so the text is not cut off at one line.
    desc->Stretch = true;
}
