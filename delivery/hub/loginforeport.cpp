// The hub's own report: logistic information for cost analysis, one line per
// manifest, project and customer PO, with manifest and notice totals and the
// weighted figures (ratios of the sums).
#include "delivery/hub/Tfrmkestoprint.h"

#include "delivery/pastperf/logcolumns.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"

namespace {

// Two decimals with thousands separators, and a leading minus for negative sums; used for the
// weight and cbm totals.
const QString kLogMoney = QStringLiteral("#,0.00;-#,0.00");

// Column positions of the layout.
enum Col { Proj, Po, Cat, Style, Qty, Unit, Box, Wght, Cbm, XBox, XVol, XWght, XCbm, Mode, Dest, Kesto, Bcn, Exfty };

QString logFixed2(double v) { return QString::number(v, 'f', 2); }

// The four weighted figures of sums (0.00 when the divisor is not above 0).
void logWeighted(Report* r, const QString& prefix, double qty, double box, double wght, double cbm)
{
    // Quantity 500 in 20 boxes with weight 150 and cbm 1.2 gives _xbox 25.00, _xvol 400.00, _xwght
    // 300.00 and _xcbm 2.40. The factor 1000 comes before the division, so the last three are per
    // piece in a unit a thousand times smaller.
    r->Component<ReportLabel>(prefix + QStringLiteral("_xbox"))->Caption = logFixed2(box > 0 ? qty / box : 0);
    r->Component<ReportLabel>(prefix + QStringLiteral("_xvol"))->Caption =
        logFixed2(qty > 0 ? cbm * 1000 / qty * 1000000 / 6000 : 0);
    r->Component<ReportLabel>(prefix + QStringLiteral("_xwght"))->Caption = logFixed2(qty > 0 ? wght * 1000 / qty : 0);
    r->Component<ReportLabel>(prefix + QStringLiteral("_xcbm"))->Caption = logFixed2(qty > 0 ? cbm * 1000 / qty : 0);
}

} // namespace

// Called once from the constructor, after Query5 and DataSource5 exist, because the pipeline is
// tied to them here. BitBtn9Click later fills Query5, sets title002 and kesto001 by name and
// prints this same report.
void Tfrmkestoprint::buildLogInfoReport()
{
    ppBDEPipeline1 = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    ppBDEPipeline1->setDataSource(DataSource5);
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->setPipeline(ppBDEPipeline1);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);

    const logcolumns::Layout layout(logcolumns::Print::HubInfo, r->contentWidth());
    const BandColumns& cols = layout.columns();
    ColumnLook head;
    head.pointSize = 7;
    head.bold = true;
    ColumnLook body;
    body.pointSize = 7;

    ReportBand* h = r->Header();
    // The frame below runs from 14 to 29 and so ends inside this height; a taller heading needs
    // both raised.
    h->Height = 30;
    auto* t1 = h->addLabel(QStringLiteral("title001"),
                           QStringLiteral("Logistic Info for cost analysis (cbm, actual weight and volume weight)  "), 0,
                           0, 150, 6);
    t1->Font.setPointSize(11);
    t1->Font.setBold(true);
    auto* t2 = h->addLabel(QStringLiteral("title002"), QStringLiteral("- HANS (Vendor Booking)  "), 150, 0, 70, 6);
    t2->Font.setPointSize(11);
    t2->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Kesto  "), 0, 8, 12, 4);
    h->addLabel(QStringLiteral("kesto001"), QString(), 12, 8, 40, 4);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Printed On "), 150, 8, 18, 4);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 168, 8, 40, 4);
    pd->VarType = ReportSystemVariable::PrintDateTime;
    pd->DisplayFormat = QStringLiteral("yyyy/MM/dd hh:nn:ss");
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Page "), 230, 8, 10, 4);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 240, 8, 30, 4);
    pg->VarType = ReportSystemVariable::PageNo;
    auto* frame = h->add<ReportShape>(QStringLiteral("ppShape1"), 0, 14, r->contentWidth(), 15);
    frame->BrushColor = QColor(235, 235, 235);
    // Names and tops are paired by index: the hu labels sit at 16 and the hl labels at 22.
    const char* const names[] = {"hu%1", "hl%1"};
    const double tops[] = {16, 22};
    layout.addHeadings(h, names, tops, head);

    ReportBand* d = r->Detail();
    d->Height = 4.5;
    // The components are named d plus the column number of the Col enum, so d5 is Unit and d10 is
    // XVol. The lookups below count on it, so the enum has to match the layout.
    layout.addTexts(d, "d%1", body);
    r->Component<ReportLabel>(QStringLiteral("d5"))->Caption = QStringLiteral("EA  ");
    // The group breaks when BCN changes from one row to the next. Rows of one manifest therefore
    // have to arrive together, which the sort by seq1 in logInfoRows provides.
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("BCN"));
    g->Header()->Height = 0;
    for (int c : {Kesto, Bcn}) {
        auto* t = r->Component<ReportDBText>(QStringLiteral("d%1").arg(c));
        t->SuppressRepeatedValues = true;
    }
    // These two also name the group as their reset, so the value shows again at the start of a new
    // group even when it equals the one above.
    for (int c : {Exfty, Mode}) {
        auto* t = r->Component<ReportDBText>(QStringLiteral("d%1").arg(c));
        t->SuppressRepeatedValues = true;
        t->SuppressResetGroup = g;
    }
    // The volume figure is worked out for each row from the XCBM field: 2.4 gives 400.00. This is
    // the same formula as in logWeighted, so change both together.
    d->BeforePrint = [this, r] {
        const double xcbm = Query5->FieldByName(QStringLiteral("XCBM"))->AsFloat();
        r->Component<ReportLabel>(QStringLiteral("d%1").arg(XVol))->Caption = logFixed2(xcbm * 1000000 / 6000);
    };

    // Manifest totals and the notice's, each with its weighted figures.
    auto totals = [&](ReportBand* b, const QString& prefix, const QString& caption, ReportGroup* reset) {
        b->Height = 10;
        ColumnLook look = body;
        look.bold = true;
        b->addLabel(prefix + QStringLiteral("_caption"), caption, 0, 0.5, 60, 4)->Font.setBold(true);
        b->addLabel(prefix + QStringLiteral("_wcaption"), caption.startsWith(QLatin1String("Sub"))
                                                              ? QStringLiteral("Weighted Ave (by manifest): -  ")
                                                              : QStringLiteral("Weighted Ave (by Kesto): -  "),
                    0, 5, 60, 4)
            ->Font.setBold(true);
        const std::pair<int, const char*> sums[] = {{Qty, "T4QTY"}, {Box, "BOX"}, {Wght, "WGHT"}, {Cbm, "CBM"}};
        for (const auto& [c, field] : sums) {
            // The name is the prefix and the field in lower case, such as gf_t4qty. BeforePrint
            // below finds the sums by these names, so a renamed field has to be changed there as
            // well.
            auto* calc = b->add<ReportDBCalc>(prefix + QStringLiteral("_") + QString::fromLatin1(field).toLower(),
                                              cols.left(size_t(c)), 0.5, cols.width(size_t(c)), 4);
            calc->DataField = QLatin1String(field);
            calc->DBCalcType = ReportDBCalc::Sum;
            // The group for the manifest line, so its sums start again with each manifest; null
            // for the notice line.
            calc->ResetGroup = reset;
            calc->Alignment = TextAlign::Right;
            calc->Font.setPointSizeF(7);
            calc->Font.setBold(true);
            calc->DisplayFormat = c == Wght || c == Cbm ? kLogMoney : QStringLiteral("#,0.##");
        }
        const std::pair<int, const char*> ratios[] = {{XBox, "_xbox"}, {XVol, "_xvol"}, {XWght, "_xwght"}, {XCbm, "_xcbm"}};
        for (const auto& [c, suffix] : ratios)
            cols.addLabel(b, size_t(c), prefix + QLatin1String(suffix), QString(), 5, look, TextAlign::Right);
        // The ratios are taken from the finished sums just before the band prints. Manifests of
        // 100 pieces in 4 boxes and 300 in 6 give 400 / 10 = 40.00, not the mean of 25 and 50. The
        // prefix is captured by value because this handler outlives the function.
        b->BeforePrint = [r, prefix] {
            auto v = [&](const char* f) { return r->Component<ReportDBCalc>(prefix + QLatin1String(f))->Value(); };
            logWeighted(r, prefix, v("_t4qty"), v("_box"), v("_wght"), v("_cbm"));
        };
    };
    totals(g->Footer(), QStringLiteral("gf"), QStringLiteral("Sub-Ttl (by manifest): -  "), g);
    totals(r->Summary(), QStringLiteral("sm"), QStringLiteral("Total (by Kesto): -  "), nullptr);
}
