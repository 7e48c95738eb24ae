// The hub's land-logistics reports: the gain or loss of one plant against the
// budget of the default transit mode, and the regional comparison of a plant
// group's cost per piece, printed for the default and for changed modes.
#include "delivery/pastperf/Tfrmkestopast.h"
#include "delivery/pastperf/logcolumns.h"

#include "delivery/pastperf/pastperf_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QSpinBox>

namespace {

// The order matters: the values are column indices into the PlantCost layout, and they also form
// the label names cd0 to cd18. CBudget is 17, so its cell is cd17. CAirP, CSeaP and CInlP must
// stay next to each other, because the detail band reaches them as CAirP + i.
enum CostCol { CCust, CProd, CQty, CUnit, CBox, CWght, CCbm, CEa, CAir, CSea, CInl, CAirP, CSeaP, CInlP, CTotal, CTerm,
               CMode, CBudget, CDiff };

// Fill for alternate customer blocks, used by both reports below.
const QColor kCostGrey(0xEE, 0xEE, 0xEE);

QString costMoney(double v) { return FormatFloat(QStringLiteral("0.00"), v); }

} // namespace

// Lays out the bands once and hangs the row logic on BeforePrint handlers, which run during
// printing and read the current row of Query1. The handlers find their labels by name, so a
// renamed label must be renamed in the lookups too.
void Tfrmkestopast::buildCostReport()
{
    Report* r = ppReport5 = new Report(this, QStringLiteral("ppReport5"));
    r->setPipeline(ppDBPipeline1);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    // The column widths are worked out from contentWidth, so the orientation and margins have to
    // be set before this point.
    const logcolumns::Layout layout(logcolumns::Print::PlantCost, r->contentWidth());
    const BandColumns& cols = layout.columns();
    ColumnLook look;
    look.pointSize = 6.5;
    ColumnLook bold = look;
    bold.bold = true;
    ReportBand* h = r->Header();
    h->Height = 32;
    auto* t = h->addLabel(QStringLiteral("ppLabel1"),
                          QStringLiteral("Summary of Logistics Info for our land logistics cost analysis (past performance) - "
                                         "Logistics cost (gain or loss)  "),
                          0, 0, 270, 6);
    t->Font.setPointSize(11);
    t->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Factory :  "), 0, 8, 16, 4);
    // Created with an empty caption, like pkm001 and wkno001 below. These three stay blank unless
    // they are filled by name before printing.
    h->addLabel(QStringLiteral("fty003"), QString(), 16, 8, 30, 4);
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Packing method :  "), 50, 8, 28, 4);
    h->addLabel(QStringLiteral("pkm001"), QString(), 78, 8, 20, 4);
    h->addLabel(QStringLiteral("wkno001"), QString(), 100, 8, 70, 4);
    h->addLabel(QStringLiteral("ppLabel4"), QStringLiteral("Printed On "), 190, 8, 18, 4);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 208, 8, 25, 4);
    pd->VarType = ReportSystemVariable::PrintDate;
    h->addLabel(QStringLiteral("ppLabel5"), QStringLiteral("Page "), 240, 8, 10, 4);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 250, 8, 20, 4)->VarType = ReportSystemVariable::PageNo;
    h->addLabel(QStringLiteral("ppLabelAc1"), QStringLiteral("Actual Logistics Cost "), cols.left(CAir), 13, 40, 4);
    h->addLabel(QStringLiteral("ppLabelAc2"), QStringLiteral("Actual Logistics Cost "), cols.left(CAirP), 13, 36, 4);
    const char* const names[] = {"ch1_%1", "ch2_%1", "ch3_%1"};
    const double tops[] = {17, 21, 25};
    layout.addHeadings(h, names, tops, bold);
    // The 17 in the name is the value of CBudget. This extra heading line sits below the three
    // that the layout adds.
    h->addLabel(QStringLiteral("ch4_17"), QStringLiteral("Transit Mode"), cols.left(CBudget), 28.5, cols.width(CBudget), 3.5)
        ->Font.setPointSizeF(6.5);

    ReportBand* d = r->Detail();
    d->Height = 4.2;
    auto* shade = d->add<ReportShape>(QStringLiteral("ppShape1"), 0, 0, r->contentWidth(), 4.2);
    shade->Pen = false;
    shade->BrushColor = Qt::white;
    layout.addTexts(d, "cd%1", look);
    // The unit and term columns hold the same text on every row, so they are set once here and the
    // row handler leaves them alone.
    r->Component<ReportLabel>(QStringLiteral("cd%1").arg(CUnit))->Caption = QStringLiteral("EA");
    r->Component<ReportLabel>(QStringLiteral("cd%1").arg(CTerm))->Caption = QStringLiteral("FOB ");
    // Fills the calculated cells of one row and adds the row to the footer totals. The totals are
    // only added to here, so they must be zero when a print starts, and running this twice for one
    // row would count it twice.
    d->BeforePrint = [this, r, shade] {
        auto v = [this](const char* f) { return Query1->FieldByName(QLatin1String(f))->AsFloat(); };
        auto cell = [r](int c) { return r->Component<ReportLabel>(QStringLiteral("cd%1").arg(c)); };
        // A label keeps its caption and colour from the row before. Without this reset, a row with
        // no budget would show the mode, budget and difference of an earlier row.
        for (int c : {CMode, CBudget, CDiff}) {
            cell(c)->Caption = QStringLiteral("-");
            cell(c)->FontColor = Qt::black;
        }
        const double qty = v("t4qty"), box = v("box");
        // Pieces per carton, guarded against division by zero: 240 pieces in 12 cartons give
        // 20.00, and a row with no cartons gives 0.00.
        cell(CEa)->Caption = box > 0 ? FormatFloat(QStringLiteral("#0.00"), qty / box) : QStringLiteral("0.00");
        const char* perPiece[] = {"acost1", "bcost1", "ocost1"};
        // Puts the three per-piece fields into CAirP, CSeaP and CInlP in that order. A row without
        // pieces gets dashes instead of figures.
        for (int i = 0; i < 3; ++i)
            cell(CAirP + i)->Caption = qty > 0 ? FormatFloat(QStringLiteral("#0.00"), v(perPiece[i])) : QStringLiteral("-");
        double b = 0;
        QString mode;
        // A row counts only if a budget is found and its transit mode is not empty. Otherwise the
        // three cells keep their dashes and the row stays out of the footer averages.
        if (budgetOf(plant(), Query1->FieldByName(QStringLiteral("cust1"))->AsString(),
                     Query1->FieldByName(QStringLiteral("flag6"))->AsString(), true, b, &mode)
            && !mode.isEmpty()) {
            cell(CMode)->Caption = mode;
            cell(CBudget)->Caption = costMoney(b);
            costQty_ += qint64(qty);
            // The budget is weighted by pieces so that the footer can divide by costQty_ and get a
            // true average per piece instead of an average of rows.
            costBudget_ += b * qty;
            // The budget's mode decides which actual cost it is compared with: acost2 if the text
            // contains AIR in capitals, bcost2 for any other mode. The piece count used as weight
            // below follows the same choice.
            const bool air = mode.contains(QLatin1String("AIR"));
            const double actual = air ? v("acost2") : v("bcost2");
            // Positive means cheaper than budget, so a gain. A budget of 0.50 against an actual
            // cost of 0.42 gives 0.08 in green; 0.55 would give -0.05 in red, and equal figures
            // stay black.
            const double dd = b - actual;
            costDiff_ += dd * (air ? v("at4qty") : v("bt4qty"));
            cell(CDiff)->Caption = costMoney(dd);
            cell(CDiff)->FontColor = b > actual ? QColor(0, 128, 0) : b < actual ? QColor(Qt::red) : QColor(Qt::black);
        }
        const QString c = Query1->FieldByName(QStringLiteral("cust"))->AsString();
        // The shade flips when the customer changes, so a customer's rows share one colour as long
        // as they arrive together. A null prevCust_ marks the first row, which must not flip.
        if (!prevCust_.isNull() && c != prevCust_)
            grey_ = !grey_;
        prevCust_ = c;
        shade->BrushColor = grey_ ? kCostGrey : QColor(Qt::white);
    };

    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("tplant"));
    g->Header()->Height = 0;
    ReportBand* f = g->Footer();
    f->Height = 6;
    // Pairs a column with the Query1 field summed under it. The field name also goes into the
    // component name, such as cf_t4qty.
    const std::pair<int, const char*> sums[] = {{CQty, "t4qty"}, {CBox, "box"}, {CWght, "wght"}, {CCbm, "cbm"}, {CTotal, "tcost"}};
    for (const auto& [c, field] : sums) {
        auto* calc = f->add<ReportDBCalc>(QStringLiteral("cf_") + QLatin1String(field), cols.left(size_t(c)), 1,
                                          cols.width(size_t(c)), 4);
        calc->DataField = QLatin1String(field);
        // Ties the sum to the plant group, so it starts again for the next tplant value.
        calc->ResetGroup = g;
        calc->Alignment = TextAlign::Right;
        calc->Font.setPointSizeF(6.5);
        calc->Font.setBold(true);
        calc->DisplayFormat = c == CBox ? QStringLiteral("#,0") : c == CTotal ? QStringLiteral("#,0.00;-#,0.00")
                                                                              : QStringLiteral("#,0;-#,0");
    }
    cols.addLabel(f, CBudget, QStringLiteral("cf_budget"), QString(), 1, bold, TextAlign::Right);
    cols.addLabel(f, CDiff, QStringLiteral("cf_diff"), QString(), 1, bold, TextAlign::Right);
    // Turns the totals gathered by the detail handler into averages per piece. For 100 pieces
    // budgeted at 0.50 and 300 at 0.30, costBudget_ is 140, and 140 / 400 prints 0.35.
    f->BeforePrint = [this, r] {
        auto* b = r->Component<ReportLabel>(QStringLiteral("cf_budget"));
        auto* d = r->Component<ReportLabel>(QStringLiteral("cf_diff"));
        d->FontColor = Qt::black;
        // With no budgeted pieces there is nothing to divide by, so both cells show a dash.
        if (costQty_ < 1) {
            b->Caption = d->Caption = QStringLiteral("-");
            return;
        }
        b->Caption = FormatFloat(QStringLiteral("#0.00"), costBudget_ / double(costQty_));
        const double dd = costDiff_ / double(costQty_);
        d->Caption = FormatFloat(QStringLiteral("#0.00"), dd);
        d->FontColor = dd > 0 ? QColor(0, 128, 0) : dd < 0 ? QColor(Qt::red) : QColor(Qt::black);
    };

    // Gain or loss per customer and product, then per customer.
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline3"));
    // The subreport gets its own pipeline, but its handlers still read Query1 directly. The
    // printed codes and the calculated gain agree only while this data source walks Query1.
    pipe->setDataSource(DataSource1);
    ReportBand* s = r->Summary();
    s->Height = 12;
    auto* sub = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 2, 120, 8);
    Report& sr = *sub->SubReport();
    sr.setPipeline(pipe);
    ReportBand* st = sr.Title();
    st->Height = 5;
    st->addLabel(QStringLiteral("ppLabelS1"), QStringLiteral("Kesto Code"), 0, 0.5, 20, 4)->Font.setBold(true);
    st->addLabel(QStringLiteral("ppLabelS2"), QStringLiteral("Prod Code"), 22, 0.5, 20, 4)->Font.setBold(true);
    st->addLabel(QStringLiteral("ppLabelS3"), QStringLiteral("Gain or Loss "), 44, 0.5, 30, 4)->Font.setBold(true);
    ReportBand* sd = sr.Detail();
    sd->Height = 4;
    sd->addDBText(QStringLiteral("gs_cust"), QStringLiteral("cust"), 0, 0, 20, 4);
    sd->addDBText(QStringLiteral("gs_prod"), QStringLiteral("flag6"), 22, 0, 20, 4);
    auto* gain = sd->addLabel(QStringLiteral("gain001"), QString(), 44, 0, 30, 4);
    gain->Alignment = TextAlign::Right;
    // Gain for the whole row, not per piece: budget times pieces minus total cost. A budget of
    // 0.50 for 1000 pieces with a cost of 450 gives 50.00. A row without a budget prints 0.00.
    // Unlike the main detail band, this accepts a budget whose mode is empty.
    sd->BeforePrint = [this, gain] {
        double b = 0;
        QString mode;
        gain->Caption = QStringLiteral("0.00");
        if (budgetOf(plant(), Query1->FieldByName(QStringLiteral("cust1"))->AsString(),
                     Query1->FieldByName(QStringLiteral("flag6"))->AsString(), true, b, &mode))
            gain->Caption = costMoney(b * Query1->FieldByName(QStringLiteral("t4qty"))->AsFloat()
                                      - Query1->FieldByName(QStringLiteral("tcost"))->AsFloat());
    };
    ReportGroup* sg = sr.addGroup(QStringLiteral("ppGroupS1"), QStringLiteral("cust"));
    sg->Header()->Height = 0;
    ReportBand* sf = sg->Footer();
    sf->Height = 5;
    sf->addLabel(QStringLiteral("ppLabelS4"), QStringLiteral("Overall "), 22, 0.5, 20, 4)->Font.setBold(true);
    auto* overall = sf->addLabel(QStringLiteral("gain002"), QString(), 44, 0.5, 30, 4);
    overall->Alignment = TextAlign::Right;
    overall->Font.setBold(true);
    // Computes the customer's total afresh from its own query instead of adding up the printed
    // lines. It rounds once at the end, so it can differ slightly from them: three gains of 0.004
    // each print as 0.00, but their total prints as 0.01.
    sf->BeforePrint = [this, overall] {
        ClientDataSet* rows = Query3;
        rows->OpenWith(QLatin1String(pastperf_sql::kCostCustRows),
                       {Query1->FieldByName(QStringLiteral("tm"))->AsDateTime(),
                        Query1->FieldByName(QStringLiteral("cust"))->AsString()});
        double total = 0;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            double b = 0;
            // This lookup runs in the middle of the walk through Query3, so budgetOf must not
            // reopen or move that query. Rows without a budget add nothing, and their cost is left
            // out as well.
            if (budgetOf(plant(), rows->FieldByName(QStringLiteral("cust1"))->AsString(),
                         rows->FieldByName(QStringLiteral("flag6"))->AsString(), true, b))
                total += b * rows->FieldByName(QStringLiteral("t4qty"))->AsFloat()
                         - rows->FieldByName(QStringLiteral("tcost"))->AsFloat();
            // Handles pending window events so that the form keeps responding during a long loop.
            QApplication::processEvents();
        }
        overall->Caption = costMoney(total);
    };
}

// Builds one layout that serves both the default and the changed transit modes. The texts that
// differ are left empty here and set by printcomparisonreport, while the detail handler follows
// compareMode_.
void Tfrmkestopast::buildRegionReport()
{
    Report* r = ppReport6 = new Report(this, QStringLiteral("ppReport6"));
    r->setPipeline(ppDBPipeline1);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    ReportBand* h = r->Header();
    h->Height = 30;
    auto* t = h->addLabel(QStringLiteral("ppLabel1"),
                          QStringLiteral("Summary of Logistics Info for our land logistics cost comparison (past performance) "),
                          0, 0, 160, 6);
    t->Font.setPointSize(11);
    t->Font.setBold(true);
    h->addLabel(QStringLiteral("c_title001"), QString(), 160, 0, 110, 6)->Font.setBold(true);
    h->addLabel(QStringLiteral("c_period001"), QString(), 0, 8, 100, 4);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Printed on: "), 190, 8, 18, 4);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 208, 8, 25, 4)->VarType = ReportSystemVariable::PrintDate;
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Page: "), 240, 8, 10, 4);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 250, 8, 20, 4)->VarType = ReportSystemVariable::PageNo;
    // x, top and mid are parallel arrays of ten columns, so a column added to one needs an entry
    // in the others and a new loop limit.
    const double x[] = {0, 20, 38, 56, 90, 120, 150, 180, 210, 240};
    const char* top[] = {"Kesto ", "Prod ", "Incoterm ", "", "Budgeted Logistic Land Cost ", "Our Land Cost (per piece)  ",
                         "", "", "", "Actual "};
    const char* mid[] = {"Code ", "Code ", "", "", "Curr ", "Curr ", "China Region ", "", "", "Diff "};
    for (int i = 0; i < 10; ++i) {
        h->addLabel(QStringLiteral("rh1_%1").arg(i), QLatin1String(top[i]), x[i], 15, 60, 4)->Font.setBold(true);
        h->addLabel(QStringLiteral("rh2_%1").arg(i), QLatin1String(mid[i]), x[i], 19, 30, 4)->Font.setBold(true);
    }
    // Fills the heading that is blank at index 3 of both arrays, since its text depends on the
    // mode.
    h->addLabel(QStringLiteral("c_head001"), QString(), x[3], 15, 34, 4)->Font.setBold(true);
    h->addLabel(QStringLiteral("rh_hkd1"), QStringLiteral("HKD "), x[4] + 10, 19, 10, 4);
    h->addLabel(QStringLiteral("rh_cr"), QStringLiteral("China "), x[4], 23, 20, 4);
    h->addLabel(QStringLiteral("rh_cr2"), QStringLiteral("Region"), x[4] + 12, 23, 20, 4);
    const char* plants[] = {"SL * ", "CS ", "GG  ", "RX ", "W/A "};
    // The step of 24 from 120 has to match the cell positions in cx below: the fifth heading lands
    // at 120 + 96 = 216, right above r_wa.
    for (int i = 0; i < 5; ++i)
        h->addLabel(QStringLiteral("rh_p%1").arg(i), QLatin1String(plants[i]), 120 + 24 * i, 23, 22, 4)->Font.setBold(true);
    h->addLabel(QStringLiteral("rh_hkd2"), QStringLiteral("HKD "), 140, 19, 10, 4);

    ReportBand* d = r->Detail();
    d->Height = 4.2;
    auto* shade = d->add<ReportShape>(QStringLiteral("ppShape2"), 0, 0, r->contentWidth(), 4.2);
    shade->Pen = false;
    shade->BrushColor = Qt::white;
    d->addDBText(QStringLiteral("r_cust"), QStringLiteral("cust"), 0, 0, 18, 4);
    d->addDBText(QStringLiteral("r_prod"), QStringLiteral("flag60"), 20, 0, 16, 4);
    d->addLabel(QStringLiteral("r_fob"), QStringLiteral("FOB"), 38, 0, 16, 4);
    const char* cells[] = {"r_mode", "r_budget", "r_sl", "r_cs", "r_gg", "r_rx", "r_wa", "r_diff"};
    const double cx[] = {56, 90, 120, 144, 168, 192, 216, 240};
    for (int i = 0; i < 8; ++i)
        d->addLabel(QLatin1String(cells[i]), QString(), cx[i], 0, i == 0 ? 32 : 24, 4);
    // Runs up to three queries per row, all through Query3, so each result must be read before the
    // next OpenWith replaces it.
    d->BeforePrint = [this, r, shade] {
        auto cell = [r](const char* n) { return r->Component<ReportLabel>(QLatin1String(n)); };
        const bool changed = compareMode_ == QLatin1String("1");
        // Becomes part of the SQL text of all three queries below, so that the averages cover the
        // same choice of shipments, changed or default mode, as the row itself.
        const QString m = changed ? QStringLiteral("shpm<>dshpm") : QStringLiteral("shpm=dshpm");
        cell("r_budget")->Caption = QStringLiteral("0.00");
        for (const char* n : {"r_sl", "r_cs", "r_gg", "r_rx", "r_wa", "r_diff"})
            cell(n)->Caption = QStringLiteral("-");
        cell("r_mode")->Caption = changed ? Query1->FieldByName(QStringLiteral("shpm"))->AsString() : QStringLiteral("OCEAN");
        const QString c = Query1->FieldByName(QStringLiteral("cust"))->AsString();
        const QString p = Query1->FieldByName(QStringLiteral("flag60"))->AsString();
        double b = 0;
        QString mode;
        // The budget is looked up for plant SL whatever plants have shipped, so one figure serves
        // the whole row. In default mode the budget's own transit mode replaces the OCEAN
        // fallback; in changed mode the row's shpm stays.
        if (budgetOf(QStringLiteral("SL"), Query1->FieldByName(QStringLiteral("cust1"))->AsString(), p, false, b, &mode)) {
            if (!changed)
                cell("r_mode")->Caption = mode;
            cell("r_budget")->Caption = costMoney(b);
        }
        const QDateTime tm = Query1->FieldByName(QStringLiteral("tm"))->AsDateTime();
        Query3->OpenWith(QString::fromLatin1(pastperf_sql::kRegionAverage).arg(m), {tm, c, p});
        // A null average leaves both cells as dashes, while an average of zero is printed as a
        // real figure.
        if (!Query3->FieldByName(QStringLiteral("x1"))->IsNull()) {
            const double wa = Query3->FieldByName(QStringLiteral("x1"))->AsFloat();
            cell("r_wa")->Caption = costMoney(wa);
            // Uses the budget as printed, already rounded, so a budget of 0.444 counts as 0.44;
            // against an average of 0.398 the difference is 0.042 and prints 0.04. Without a
            // budget the caption is 0.00 and the result is the negative average.
            cell("r_diff")->Caption = costMoney(cell("r_budget")->Caption.toDouble() - wa);
        }
        // SL has to be read before the other plants, because their cells show the distance from
        // it.
        Query3->OpenWith(QString::fromLatin1(pastperf_sql::kRegionPlants).arg(m, QStringLiteral("in ('SL')")), {tm, c, p});
        double sl = 0;
        if (!Query3->IsEmpty()) {
            sl = Query3->FieldByName(QStringLiteral("x1"))->AsFloat();
            cell("r_sl")->Caption = costMoney(sl);
        }
        Query3->OpenWith(QString::fromLatin1(pastperf_sql::kRegionPlants).arg(m, QStringLiteral("not in ('SL')")), {tm, c, p});
        for (Query3->First(); !Query3->Eof(); Query3->Next()) {
            const QString pl = Query3->FieldByName(QStringLiteral("tplant"))->AsString().trimmed();
            const double v = Query3->FieldByName(QStringLiteral("x1"))->AsFloat();
            // Maps the plant code to its cell; code CL goes under the CS heading. Plants outside
            // these three have no column and are skipped, though they may still have a row in the
            // result.
            const char* n = pl == QLatin1String("RX") ? "r_rx" : pl == QLatin1String("GG") ? "r_gg"
                            : pl == QLatin1String("CL") ? "r_cs" : nullptr;
            if (n)
                cell(n)->Caption = costMoney(v) + QStringLiteral(" (") + costMoney(sl - v) + QStringLiteral(")  ");
            QApplication::processEvents();
        }
        if (!prevCust_.isNull() && c != prevCust_)
            grey_ = !grey_;
        prevCust_ = c;
        shade->BrushColor = grey_ ? kCostGrey : QColor(Qt::white);
    };
}

// Mode "1" prints the changed transit modes and any other value the default ones. The mode is
// stored first because the detail handler reads it while Print runs.
void Tfrmkestopast::printcomparisonreport(const QString& mode)
{
    compareMode_ = mode;
    const bool changed = mode == QLatin1String("1");
    Query1->OpenWith(QLatin1String(changed ? pastperf_sql::kRegionChanged : pastperf_sql::kRegionDefault), {pasttm});
    // With no rows the method ends without printing and without a message.
    if (Query1->IsEmpty())
        return;
    Report* r = ppReport6;
    // The same report object is reused for both modes, so these captions must be set on each call
    // or the previous title would remain.
    r->Component<ReportLabel>(QStringLiteral("c_title001"))->Caption =
        changed ? QStringLiteral(" - Transit Mode Change / China & Off-shore figure  ")
                : QStringLiteral(" - Default Transit Mode / China & Off-shore figure  ");
    r->Component<ReportLabel>(QStringLiteral("c_head001"))->Caption =
        changed ? QStringLiteral("Transit Mode Change ") : QStringLiteral("Default Transit Mode ");
    // The period text comes from the spin boxes, but the rows were chosen by pasttm, so the two
    // must describe the same run for the heading to be right.
    r->Component<ReportLabel>(QStringLiteral("c_period001"))->Caption =
        QStringLiteral("(from %1 week %2 to %3 week %4)")
            .arg(SpinEdit1->value())
            .arg(SpinEdit2->value())
            .arg(SpinEdit3->value())
            .arg(SpinEdit4->value());
    // The cost report shares this shading state. Clearing it makes the first row start on white
    // whatever was printed before.
    prevCust_ = QString();
    grey_ = false;
    r->Print();
}
