/*
 * Builds a landscape report whose columns come from one table, and fills in the figures that are
 * computed rather than read from a field. BuildManifestColourLayout turns the table into headings,
 * row texts and footer sums, and gives fixed object names to the components that are looked up
 * later. The other functions that take the report find those components by name, so the layout has
 * to be built first. ManifestRowFigures and ManifestTransitMode read the current row of the
 * dataset, while ManifestTotals reads the footer sums and so belongs after a manifest's rows have
 * been added up.
 */
#include "delivery/manifestreport/manifestcolour.h"

#include "delivery/manifestreport/manifestreport_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"

#include <cmath>

namespace {

// One column: field (empty: a label the handlers fill), upper and lower heading,
// width, summed in the manifest footer, the names of its heading, text and total.
struct McCol {
    // Not unique: "qty" serves two columns, so a column cannot be told apart by its field alone.
    const char* field;
    const char* upper;
    const char* lower;
    double width;
    // Also makes the column print as a whole number, right-aligned, in the detail band.
    bool sum;
    // When null, the component is named after the column's position ("hl3", "db3"), which is
    // enough for parts that no other function looks up.
    const char* head;
    const char* text;
    // With sum false, a name here still puts an empty label in the footer for ManifestTotals to
    // fill; null then leaves the footer blank under the column.
    const char* total;
};
// The order of the rows is the print order. The first "qty" column is not summed, which keeps a
// single sum per field, as mcCalc expects. Names made from the position shift when the BDC column
// is left out: "shpqty" is column 22 with it and 21 without it. Parts that are changed later
// therefore carry fixed names.
const McCol kColourCols[] = {
    {"j_no", "Project # ", "", 16, false, nullptr, nullptr, nullptr},
    {"j2_job", "WO # ", "", 10, false, nullptr, nullptr, nullptr},
    {"rwo", "RWO ", "", 10, false, nullptr, nullptr, nullptr},
    {"cstyle", "Cust Style ", "", 18, false, nullptr, nullptr, nullptr},
    {"acol", "Style Color", "Code ", 8, false, nullptr, nullptr, nullptr},
    {"qty", "WO Qty (by color)", "- for ref ", 10, false, nullptr, "db_woqty", nullptr},
    {"sqty", "Kesto Ttl", "Qty ", 9, true, nullptr, nullptr, nullptr},
    {"qty", "RWO", "Qty ", 9, true, nullptr, nullptr, nullptr},
    {"pqty", "Picked", "Qty ", 9, true, nullptr, nullptr, nullptr},
    {"t1qty", "T1", "Qty ", 9, true, nullptr, nullptr, nullptr},
    {"sqtysl", "Sewn Qty ", "SL+GG", 9, true, "ppLabel152", nullptr, nullptr},
    {"sqtysc", "", "SC ", 9, true, "ppLabel153", "ppDBText23", "ppDBCalc7"},
    {"tsqty", "RWO Flow ", "Ttl ", 9, true, nullptr, nullptr, nullptr},
    {"t2qtysl", "T2 Qty ", "SL", 9, true, "ppLabel131", nullptr, nullptr},
    {"t2qtygg", "TP", "GG", 9, true, "ppLabel145", "ppDBText26", "ppDBCalc10"},
    {"t2qtysc", "TP ", "SC", 9, true, "ppLabel146", "ppDBText27", "ppDBCalc11"},
    {"tt2qty", "", "Ttl ", 9, true, nullptr, nullptr, nullptr},
    {"t3qty", "T3", "Qty ", 9, true, nullptr, nullptr, nullptr},
    {"aqqty", "Pass", "Qty ", 9, true, nullptr, nullptr, nullptr},
    {"t4qty", "Ex-fty Bulk", "Shpt ", 9, true, nullptr, nullptr, nullptr},
    {"custpo", "This Kesto Shipping figure ", "Cust PO# ", 16, false, nullptr, nullptr, nullptr},
    {"bdc", "", "BDC # ", 12, false, nullptr, nullptr, nullptr},
    {"shpqty", "", "Shipped Qty ", 10, true, nullptr, nullptr, nullptr},
    {"spqty", "Extra", "Smpl ", 8, true, nullptr, nullptr, nullptr},
    {"writeoff", "Short Shpt Qty ", "Defect ", 8, true, nullptr, nullptr, nullptr},
    {"lstqty", "", "Lost ", 8, true, nullptr, nullptr, nullptr},
    {"", "", "Ttl ", 8, false, nullptr, "short001", "shortttl001"},
    {"bal", "Non Shpt Qty (RWO Qty)", "Outstanding Shpt ", 12, true, nullptr, nullptr, nullptr},
    {"diff", "Kesto GA vs", "Ex-fty Qty ", 10, true, nullptr, nullptr, nullptr},
    {"", "", "(% ) ", 11, false, nullptr, "pct001", "pctttl001"},
};

QString nameOr(const char* given, const QString& fallback) { return given ? QString::fromLatin1(given) : fallback; }

} // namespace

// The sign of the difference is kept: -5 on 200 gives "(-2.50)". The test on sqty also keeps a
// zero quantity from being divided by.
QString ManifestDiffPercent(double diff, double sqty)
{
    const double p = sqty > 0 ? diff * 100.0 / sqty : 0.0;
    return QStringLiteral("(") + QString::number(p, 'f', 2) + QStringLiteral(")");
}

ManifestColourLayout BuildManifestColourLayout(Report* r, ClientDataSet* rows, bool withBdc)
{
    ManifestColourLayout out;
    out.report = r;
    out.pipeline = new DataPipeline(r, QStringLiteral("ppDBPipeline5"));
    out.pipeline->setDataSet(rows);
    r->setPipeline(out.pipeline);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    // Points into the constant table, so later loops can reach the names and flags of the columns
    // in use. Its index i is the same one BandColumns uses, because spec is filled from it in the
    // same order.
    std::vector<const McCol*> cols;
    for (const McCol& c : kColourCols)
        if (withBdc || qstrcmp(c.field, "bdc") != 0)
            cols.push_back(&c);
    std::vector<BandColumn> spec;
    // Figures are right-aligned, those the handlers fill (short total, %) too.
    for (const McCol* c : cols)
        spec.push_back({QString::fromLatin1(c->field), c->width, c->sum || qstrcmp(c->field, "qty") == 0 ? QStringLiteral("#0") : QString(),
                        c->sum || qstrcmp(c->field, "qty") == 0 || c->total != nullptr});
    const BandColumns bc(spec, r->contentWidth());
    ColumnLook look;
    look.pointSize = 6;
    ColumnLook bold = look;
    bold.bold = true;

    ReportBand* h = r->Header();
    h->Height = 22;
    auto* t1 = h->addLabel(QStringLiteral("title001"), QString(), 120, 0, 164, 6);
    t1->Font.setPointSize(11);
    t1->Font.setBold(true);
    t1->Alignment = TextAlign::Right;
    auto* t2 = h->addLabel(QStringLiteral("title002"), QString(), 0, 0, 118, 6);
    t2->Font.setPointSize(10);
    t2->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Ex-fty Date  "), 0, 8, 18, 4);
    // "From" and "To" start hidden, while the two date labels beside them start visible but empty.
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("From   "), 18, 8, 10, 4)->Visible = false;
    h->addLabel(QStringLiteral("exfty001"), QString(), 28, 8, 20, 4);
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("To   "), 50, 8, 8, 4)->Visible = false;
    h->addLabel(QStringLiteral("exfty002"), QString(), 58, 8, 20, 4);
    h->addLabel(QStringLiteral("ppLabel4"), QStringLiteral("Week "), 80, 8, 10, 4);
    h->addLabel(QStringLiteral("week01"), QString(), 90, 8, 10, 4);
    h->addLabel(QStringLiteral("ppLabel5"), QStringLiteral("Factory   "), 102, 8, 14, 4);
    h->addLabel(QStringLiteral("fty001"), QString(), 116, 8, 14, 4);
    h->addLabel(QStringLiteral("ppLabel6"), QStringLiteral("Version "), 132, 8, 12, 4);
    h->addLabel(QStringLiteral("ver001"), QString(), 144, 8, 14, 4);
    h->addLabel(QStringLiteral("ppLabel7"), QStringLiteral("Printed On "), 170, 8, 16, 4);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 186, 8, 34, 4);
    pd->VarType = ReportSystemVariable::PrintDateTime;
    pd->DisplayFormat = QStringLiteral("yyyy/MM/dd hh:nn:ss");
    h->addLabel(QStringLiteral("ppLabel8"), QStringLiteral("Page "), 240, 8, 8, 4);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 248, 8, 30, 4)->VarType =
        ReportSystemVariable::PageSetDesc;   // "n of m" after the "Page" label

    // Groups are added outermost first: seq breaks per notice, and seq1 per manifest within it.
    // The notepads go in the notice footer, the sums in the manifest footer.
    out.notice = r->addGroup(QStringLiteral("ppGroup4"), QStringLiteral("seq"));
    out.manifest = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("seq1"));
    out.manifest->KeepTogether = true;
    ReportBand* gh = out.manifest->Header();
    gh->Height = 24;
    auto* flow = gh->addLabel(QStringLiteral("ppLabel20"), QStringLiteral("Transit flow Summary : - "), 0, 0, 50, 5);
    flow->FontColor = Qt::blue;
    flow->Font.setBold(true);
    gh->addLabel(QStringLiteral("ppLabel21"), QStringLiteral("Kesto "), 52, 0, 10, 4);
    gh->addDBText(QStringLiteral("ppDBText1"), QStringLiteral("kesto"), 62, 0, 24, 4);
    gh->addLabel(QStringLiteral("ppLabel22"), QStringLiteral("Manifest "), 88, 0, 14, 4);
    gh->addDBText(QStringLiteral("ppDBText2"), QStringLiteral("voyn"), 102, 0, 16, 4);
    gh->addLabel(QStringLiteral("ppLabel23"), QStringLiteral("Transit Mode "), 120, 0, 20, 4);
    gh->addLabel(QStringLiteral("shpm001"), QString(), 140, 0, 20, 4);
    gh->addLabel(QStringLiteral("ppLabel24"), QStringLiteral("Ex-fty Date /Time "), 162, 0, 26, 4);
    gh->addLabel(QStringLiteral("exftytm001"), QString(), 188, 0, 30, 4);
    gh->addLabel(QStringLiteral("ppLabel25"), QStringLiteral("Closing Date /Time "), 220, 0, 28, 4);
    gh->addLabel(QStringLiteral("cls001"), QString(), 248, 0, 30, 4);
    for (size_t i = 0; i < cols.size(); ++i) {
        const McCol* c = cols[i];
        bc.addLabel(gh, i, QStringLiteral("hu%1").arg(i), QString::fromLatin1(c->upper), 12, bold);
        bc.addLabel(gh, i, nameOr(c->head, QStringLiteral("hl%1").arg(i)), QString::fromLatin1(c->lower), 17, bold);
    }
    // The "TP" over GG and SC are the hub's ppLabel70 and ppLabel112.
    for (size_t i = 0; i < cols.size(); ++i) {
        // The upper headings were named by position in the loop above. They are renamed here so
        // that SetManifestPlantColumns can find them whether or not the BDC column is present;
        // after this, "hu" plus the position no longer finds these two.
        if (qstrcmp(cols[i]->field, "t2qtygg") == 0)
            r->Component<ReportLabel>(QStringLiteral("hu%1").arg(i))->setObjectName(QStringLiteral("ppLabel70"));
        if (qstrcmp(cols[i]->field, "t2qtysc") == 0)
            r->Component<ReportLabel>(QStringLiteral("hu%1").arg(i))->setObjectName(QStringLiteral("ppLabel112"));
    }

    ReportBand* d = r->Detail();
    d->Height = 4;
    for (size_t i = 0; i < cols.size(); ++i)
        bc.addText(d, i, nameOr(cols[i]->text, QStringLiteral("db%1").arg(i)), look);

    ReportBand* gf = out.manifest->Footer();
    gf->Height = 14;
    auto* grand = gf->addLabel(QStringLiteral("ppLabel30"), QStringLiteral("Grand total: "), 0, 0, 30, 4);
    grand->FontColor = Qt::blue;
    grand->Font.setBold(true);
    for (size_t i = 0; i < cols.size(); ++i) {
        const McCol* c = cols[i];
        // A summed column gets a calculated total. A column with only a total name gets a plain
        // label in the same place and style, because its figure is worked out from other sums.
        if (c->sum) {
            auto* s = gf->add<ReportDBCalc>(nameOr(c->total, QStringLiteral("sum%1").arg(i)), bc.left(i), 0, bc.width(i), 4);
            s->DataField = QString::fromLatin1(c->field);
            s->DisplayFormat = QStringLiteral("#0");
            // Restarts the sum for each manifest; without it the figures would run on from one
            // manifest to the next.
            s->ResetGroup = out.manifest;
            s->Alignment = TextAlign::Right;
            s->Font.setPointSize(6);
            s->Font.setBold(true);
        } else if (c->total) {
            auto* l = gf->addLabel(QString::fromLatin1(c->total), QString(), bc.left(i), 0, bc.width(i), 4);
            l->Alignment = TextAlign::Right;
            l->Font.setPointSize(6);
            l->Font.setBold(true);
        }
    }
    // Both labels start empty on the line below the sums; ManifestTotals clears the first one
    // again on each call.
    gf->addLabel(QStringLiteral("ttl001"), QString(), 0, 5, 30, 4);
    gf->addLabel(QStringLiteral("cnt001"), QString(), 30, 5, 240, 4)->Font.setPointSize(7);

    ReportBand* nf = out.notice->Footer();
    nf->Height = 12;
    nf->addLabel(QStringLiteral("ppLabel40"), QStringLiteral("Notepad: - <Fty> "), 0, 0, 30, 4);
    auto* m1 = nf->add<ReportMemo>(QStringLiteral("ppMemo1"), 30, 0, 240, 4);
    // Lets the memo grow with its text instead of cutting it off at the height given.
    m1->Stretch = true;
    nf->addLabel(QStringLiteral("ppLabel41"), QStringLiteral("Notepad: - <Head office> "), 0, 6, 30, 4);
    auto* m2 = nf->add<ReportMemo>(QStringLiteral("ppMemo2"), 30, 6, 240, 4);
    m2->Stretch = true;
    return out;
}

namespace {
// Rounds to the nearest whole number, halves away from zero: 12.5 gives "13" and -2.5 gives "-3".
QString mcWhole(double v) { return QString::number(qint64(std::llround(v))); }
// Finds a footer sum by its field, because the names of most sums depend on the column position
// and so on whether the BDC column is there. A field without a sum counts as 0.
double mcCalc(Report* r, const QString& field)
{
    for (ReportDBCalc* c : r->findChildren<ReportDBCalc*>())
        if (c->DataField == field)
            return c->Value();
    return 0;
}
} // namespace

// Has to run for each detail row while that row is current in the dataset, or the labels keep the
// previous row's figures. With 2 extra samples, 1 defect and 4 lost, the short total is 7.
void ManifestRowFigures(Report* r, ClientDataSet* rows)
{
    auto f = [rows](const char* n) { return rows->FieldByName(QLatin1String(n))->AsFloat(); };
    r->Component<ReportLabel>(QStringLiteral("short001"))->Caption = mcWhole(f("spqty") + f("writeoff") + f("lstqty"));
    r->Component<ReportLabel>(QStringLiteral("pct001"))->Caption = ManifestDiffPercent(f("diff"), f("sqty"));
}

// The percentage is worked out from the summed difference and quantity, not by averaging the rows.
// Two rows with differences 10 of 100 and 0 of 300 give 10 × 100 ÷ 400, so "(2.50)", where an
// average would give 5.00.
void ManifestTotals(Report* r)
{
    r->Component<ReportLabel>(QStringLiteral("shortttl001"))->Caption =
        mcWhole(mcCalc(r, QStringLiteral("spqty")) + mcCalc(r, QStringLiteral("writeoff")) + mcCalc(r, QStringLiteral("lstqty")));
    r->Component<ReportLabel>(QStringLiteral("pctttl001"))->Caption =
        ManifestDiffPercent(mcCalc(r, QStringLiteral("diff")), mcCalc(r, QStringLiteral("sqty")));
    r->Component<ReportLabel>(QStringLiteral("ttl001"))->Caption.clear();
}

void ManifestTransitMode(Report* r, ClientDataSet* rows, ClientDataSet* scratch)
{
    // Reopens the caller's scratch dataset with the current row's key, replacing what it held. It
    // has to be a different dataset from rows, which is still being printed.
    scratch->OpenWith(manifestreport_sql::sql("manifest"), {rows->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                                            rows->FieldByName(QStringLiteral("seq1"))->AsInteger()});
    r->Component<ReportLabel>(QStringLiteral("shpm001"))->Caption =
        scratch->IsEmpty() ? QString() : scratch->FieldByName(QStringLiteral("shpm"))->AsString();
    const QDate ex = rows->FieldByName(QStringLiteral("exfty"))->AsDate();
    const Field* tm = rows->FieldByName(QStringLiteral("extm"));
    // Date and time are handled separately, so either can be missing while the " / " stays. The
    // hour has no leading zero, as in "9:05".
    r->Component<ReportLabel>(QStringLiteral("exftytm001"))->Caption =
        (ex.isValid() ? ex.toString(QStringLiteral("yyyy-MM-dd")) : QString()) + QStringLiteral(" / ")
        + (tm->IsNull() ? QString() : tm->AsDateTime().time().toString(QStringLiteral("h:mm")));
}

// Sets captions and visibility for both values of cl, so the same report can be switched back and
// forth. Hidden columns keep their space, because the widths were fixed when the layout was built.
void SetManifestPlantColumns(Report* r, bool cl)
{
    if (auto* l = r->findChild<ReportLabel*>(QStringLiteral("ppLabel131")))
        l->Caption = cl ? QStringLiteral("CL") : QStringLiteral("SL");
    if (auto* l = r->findChild<ReportLabel*>(QStringLiteral("ppLabel152")))
        l->Caption = cl ? QStringLiteral("  CL ") : QStringLiteral("SL+GG");
    // Heading, text and total of each dropped column are hidden together: sewn SC, then the T2
    // columns GG and SC with their upper "TP". The sewn SC column has an empty upper heading, so
    // that one needs no entry.
    for (const char* n : {"ppLabel153", "ppLabel70", "ppLabel145", "ppLabel112", "ppLabel146", "ppDBText23", "ppDBText26",
                          "ppDBText27", "ppDBCalc7", "ppDBCalc10", "ppDBCalc11"})
        if (auto* c = r->findChild<ReportComponent*>(QLatin1String(n)))
            c->Visible = !cl;
}
