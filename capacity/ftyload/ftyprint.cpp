// The print of factory loading: the rows on screen with totals and weighted
// averages, then the summaries by customer and by workshop.
#include "capacity/ftyload/Tfrmftydefault.h"
#include "ui_Tfrmftydefault.h"

#include "capacity/ftyload/ftyload_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"

#include <QTreeWidget>

namespace {
// The formats fix the decimals of the computed figures: an SAH of 0.65 prints as 0.6500, a
// percentage of 65 as 65.00.
const QString kSah = QStringLiteral("0.0000");
const QString kPct = QStringLiteral("0.00");
const QString kWf = QStringLiteral("0.0");

// A weighted average as printed: the format's zero text when there was none.
QString figure(const QVariant& v, const QString& format)
{
    return FormatFloat(format, v.isValid() && !v.isNull() ? v.toDouble() : 0.0);
}

// Adds a small text of fixed height to a band. AutoSize is off so that the given width holds and
// right-aligned figures end at the edge of their column. The name matters: the print handlers find
// the label by it later and set its caption.
ReportLabel* label(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                   TextAlign align = TextAlign::Left)
{
    ReportLabel* l = b->addLabel(name, caption, left, top, width, 4);
    l->Font.setPointSize(7);
    l->Alignment = align;
    l->AutoSize = false;
    return l;
}

// Adds one running total for each pair of column position and field name; the position gives the
// place, width and number format. The prefix keeps the component names apart, because BQTY, PCAP
// and others are totalled in more than one band.
void sums(ReportBand* b, const BandColumns& cols, std::initializer_list<std::pair<size_t, const char*>> fields,
          double top, ReportPipeline* p, const QString& prefix)
{
    for (auto [i, f] : fields) {
        auto* c = b->add<ReportDBCalc>(prefix + QLatin1String(f), cols.left(i), top, cols.width(i), 4);
        c->DataField = QLatin1String(f);
        c->DataPipeline = p;
        c->DisplayFormat = cols.column(i).format;
        c->Alignment = TextAlign::Right;
        c->Font.setPointSize(7);
    }
}

// The shares of B, K and U in the total capacity of a summary's rows.
void shares(ClientDataSet& q, ReportLabel* b, ReportLabel* k, ReportLabel* u)
{
    // With pcap adding up to 500 and bqty to 300, the share of B is 300 * 100 / 500 = 60.00. A
    // total of 0 skips the division and prints 0.00.
    const double total = q.sumAt(q.FieldByName(QStringLiteral("pcap"))->Index());
    for (auto [l, f] : {std::pair{b, "bqty"}, std::pair{k, "kqty"}, std::pair{u, "uqty"}})
        l->Caption = total > 0 ? FormatFloat(kPct, q.sumAt(q.FieldByName(QLatin1String(f))->Index()) * 100 / total)
                               : QStringLiteral("0.00");
}
}

// At most one of printWorkshop and printLine has text, since the node has one level. With the
// factory or no node chosen both are empty, and the queries run over the whole factory.
QString Tfrmftydefault::printWorkshop() const { return nodeLevel() == 1 ? nodeText() : QString(); }
QString Tfrmftydefault::printLine() const { return nodeLevel() == 2 ? nodeText() : QString(); }

// A print query over the factory, year and week range, then the extra
// values, then the workshop (or, where asked, the line) selected in the tree.
void Tfrmftydefault::openBand(ClientDataSet* q, const SqlText& text, const QVariantList& extra, bool lineToo)
{
    // The first four parameters are the range and the extra values follow, so the criterion is
    // numbered after both: with a flag and a customer as extras it starts at 5 + 2 = :x7, as
    // printCustomerSah expects.
    SqlCriteria c(5 + int(extra.size()));
    if (!printWorkshop().isEmpty())
        c.add(QStringLiteral("tshop="), printWorkshop());
    else if (lineToo && !printLine().isEmpty())
        c.add(QStringLiteral("pline="), printLine());
    // The values have to follow the parameter numbers: range first, extras next, criterion last.
    q->OpenWith(text.arg(c.text()), QVariantList{factory(), year(), weekFrom(), weekTo()} + extra + c.values());
}

// The capacity-weighted Eff% and CU% of the selection into two labels.
void Tfrmftydefault::effCu(const char* effLabel, const char* cuLabel)
{
    // Query6 is the shared work query of the print. Its users here open it, read one row and close
    // it before the next one needs it.
    openBand(Query6, ftyload_sql::sql("printEffCu"));
    ppReport1->Component<ReportLabel>(QLatin1String(effLabel))->Caption = figure(Query6->FieldByName(QStringLiteral("eff1"))->Value(), kPct);
    ppReport1->Component<ReportLabel>(QLatin1String(cuLabel))->Caption = figure(Query6->FieldByName(QStringLiteral("cu1"))->Value(), kPct);
    Query6->Close();
}

// Lays out the report and leaves the figures to print time. The main report lists the rows of
// Query1; its summary band holds the customers' subreport, whose own summary holds the workshops'
// subreport, so the parts print in that order. Labels that need a query start empty and are filled
// by the BeforePrint handlers of their bands, while BitBtn3Click fills the header and opens query4
// and Query5. The handlers find labels by name, so a name changed here has to be changed there
// too.
void Tfrmftydefault::buildReport()
{
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report* r = ppReport1;
    r->Orientation = QPageLayout::Landscape;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline1"));
    // The detail comes from the rows already loaded for the grid, so rows with a pcap of 0 are
    // listed too, although the averages and summaries leave them out.
    pipe->setDataSet(Query1);
    r->setPipeline(pipe);
    const ColumnLook look;
    ColumnLook bold;
    bold.bold = true;

    // A column is given by field, width, format and whether it is a number. Its position counts:
    // the heads, group titles, totals and averages below refer to columns by index, such as 8 for
    // REFWF and 20 for PCAP, so a column put in or moved shifts them.
    const BandColumns cols({{"TPLANT", 10, "", false},
                            {"TSHOP", 12, "", false},
                            {"PLINE", 11, "", false},
                            {"CUST", 11, "", false},
                            {"FLAG6", 7, "", false},
                            {"ADPT", 15, "#,0.00", true},
                            {"REFDT1", 13, "yy/MM/dd", false},
                            {"REFDT2", 13, "yy/MM/dd", false},
                            {"REFWF", 11, "#,0.0", true},
                            {"REFSAH", 13, "#,0.0000", true},
                            {"REFSAH1", 13, "#,0.0000", true},
                            {"REFLST", 13, "#,0.00", true},
                            {"REFEFF", 12, "#,0.00", true},
                            {"SECT", 10, "#0", true},
                            {"YR", 9, "", true},
                            {"WK", 7, "", true},
                            {"WF", 9, "#0", true},
                            {"PSAH", 13, "#,0.0000", true},
                            {"PLST", 14, "#,0.00", true},
                            {"PEFF", 12, "#,0.00", true},
                            {"PCAP", 13, "#0", true}},
                           r->contentWidth());

    // Header.
    ReportBand* h = r->Header();
    h->Height = 30;
    ReportLabel* title = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Capacity Planning - Factory Loading"), 0, 0, 120, 7);
    title->Font.setPointSize(14);
    title->Font.setBold(true);
    label(h, QStringLiteral("ppLabel2"), QStringLiteral("Factory"), 0, 9, 14);
    label(h, QStringLiteral("fty001"), QString(), 14, 9, 16);
    label(h, QStringLiteral("ppLabel3"), QStringLiteral("Workshop"), 32, 9, 16);
    label(h, QStringLiteral("tshop001"), QString(), 48, 9, 16);
    label(h, QStringLiteral("ppLabel4"), QStringLiteral("Year"), 66, 9, 10);
    label(h, QStringLiteral("yr001"), QString(), 76, 9, 12);
    label(h, QStringLiteral("ppLabel5"), QStringLiteral("Week from"), 90, 9, 16);
    label(h, QStringLiteral("wk001"), QString(), 106, 9, 8);
    label(h, QStringLiteral("ppLabel6"), QStringLiteral("to"), 116, 9, 6);
    label(h, QStringLiteral("wk002"), QString(), 122, 9, 8);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), r->contentWidth() - 60, 9, 30, 4);
    date->VarType = ReportSystemVariable::PrintDate;
    date->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    date->Font.setPointSize(7);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), r->contentWidth() - 25, 9, 25, 4);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->Font.setPointSize(7);
    // Titles: the reference and default columns under their group heads.
    label(h, QStringLiteral("ppLabelRef"), QStringLiteral("Reference"), cols.left(6), 16,
          cols.left(13) - cols.left(6), TextAlign::Center);
    // Spans columns 14 (YR) to 19 (PEFF), because the width ends at the left edge of column 20.
    // The Reference head covers 6 (REFDT1) to 12 (REFEFF) in the same way, which leaves SECT and
    // PCAP outside both.
    label(h, QStringLiteral("ppLabelDef"), QStringLiteral("Default"), cols.left(14), 16,
          cols.left(20) - cols.left(14), TextAlign::Center);
    // Needs one text for each column of cols, in the same order; the loop runs to cols.size(), and
    // a shorter list would be read past its end.
    const char* heads[] = {"Factory", "Workshop", "Line", "Customer", "Prod", "Adaptability", "From", "To", "WF",
                           "GSD SAH", "Actual SAH", "Cap Lost %", "Eff%", "Sect Hrs", "Year", "Week", "WF", "SAH",
                           "Cap Util %", "Eff%", "Output (pcs)"};
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addLabel(h, i, QStringLiteral("ppHead%1").arg(i), QLatin1String(heads[i]), 21, bold,
                      cols.column(i).number ? TextAlign::Right : TextAlign::Left);
    auto* line = h->add<ReportLine>(QStringLiteral("ppLine1"), 0, 26, r->contentWidth(), 1);
    line->LinePosition = ReportLine::TopEdge;

    // Detail.
    r->Detail()->Height = 4;
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(r->Detail(), i, QStringLiteral("ppDBText%1").arg(i + 1), look);

    // Summary: totals, weighted averages, then the customers.
    ReportBand* s = r->Summary();
    // Room for the totals at 1, the averages at 6 and the subreport at 12 with its height of 2.
    s->Height = 14;
    label(s, QStringLiteral("ppLabelTotal"), QStringLiteral("Total: - "), 0, 1, 30);
    // Only amounts that can be added are totalled here; SAH and percentages appear in the row of
    // weighted averages instead.
    sums(s, cols, {{8, "REFWF"}, {13, "SECT"}, {16, "WF"}, {20, "PCAP"}}, 1, nullptr, QStringLiteral("ppDBCalc_"));
    label(s, QStringLiteral("ppLabelAve"), QStringLiteral("W/Ave: - "), 0, 6, 30);
    // Empty for now, these labels stand under the columns they average; the handler of this band
    // fills them by name.
    for (auto [i, n] : {std::pair{size_t(8), "rwf001"}, {size_t(9), "rsah001"}, {size_t(10), "rsah002"},
                        {size_t(11), "rlst001"}, {size_t(12), "reff001"}, {size_t(16), "wf001"},
                        {size_t(17), "sah0001"}, {size_t(18), "cu0001"}, {size_t(19), "eff0001"}})
        label(s, QLatin1String(n), QString(), cols.left(i), 6, cols.width(i), TextAlign::Right);
    // Runs while printing, so it uses the node chosen at that time, a line included. The averages
    // are weighted by output: 100 pieces at psah 0.5 and 300 at 0.7 give (50 + 210) / 400 =
    // 0.6500, not the plain mean of 0.6000.
    s->BeforePrint = [this] {
        openBand(Query6, ftyload_sql::sql("printAverages"), {}, true);
        auto set = [this](const char* lbl, const char* fld, const QString& fmt) {
            ppReport1->Component<ReportLabel>(QLatin1String(lbl))->Caption =
                figure(Query6->FieldByName(QLatin1String(fld))->Value(), fmt);
        };
        set("eff0001", "eff1", kPct);
        set("cu0001", "cu1", kPct);
        set("sah0001", "sah1", kSah);
        set("rwf001", "rwf", kWf);
        set("rsah001", "rsah", kSah);
        set("rsah002", "rsah1", kSah);
        set("rlst001", "rlst", kPct);
        set("reff001", "reff", kPct);
        set("wf001", "wf", kWf);
        Query6->Close();
    };

    // Customers.
    auto* sub1 = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 12, r->contentWidth(), 2);
    Report& c1 = *sub1->SubReport();
    c1.setObjectName(QStringLiteral("ppChildReport1"));
    auto* custPipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline2"));
    // query4 has no rows until BitBtn3Click opens it with printCustomers.
    custPipe->setDataSet(query4);
    c1.setPipeline(custPipe);
    // Columns 2, 4 and 6 have no field, since printCustomers returns one SAH over the products
    // together. Their values per product come from separate queries made for the customer being
    // printed.
    const BandColumns cc({{"CUST", 18, "", false},
                          {"BQTY", 16, "#0", true},
                          {"", 16, "", true},
                          {"KQTY", 16, "#0", true},
                          {"", 16, "", true},
                          {"UQTY", 16, "#0", true},
                          {"", 16, "", true},
                          {"PCAP", 18, "#0", true},
                          {"SECT", 18, "#0", true},
                          {"PEFF", 14, "#0.00", true},
                          {"PLST", 14, "#0.00", true}});
    ReportBand* t1 = c1.Title();
    t1->Height = 10;
    label(t1, QStringLiteral("ppLabelCust"), QStringLiteral("Total number of customers: "), 0, 0, 40);
    label(t1, QStringLiteral("cust003"), QString(), 40, 0, 20);
    const char* custHeads[] = {"Customer", "B", "SAH", "K", "SAH", "U", "SAH", "Total Qty", "Total Sect Hrs", "EFF %", "CU%"};
    for (size_t i = 0; i < cc.size(); ++i)
        cc.addLabel(t1, i, QStringLiteral("ppCustHead%1").arg(i), QLatin1String(custHeads[i]), 5, bold,
                    i ? TextAlign::Right : TextAlign::Left);
    // Counts the customers with a query of its own, over the same factory, range and workshop as
    // the list below it. A missing or null count prints as 0.
    t1->BeforePrint = [this] {
        openBand(Query6, ftyload_sql::sql("printCustomerCount"));
        ppReport1->Component<ReportLabel>(QStringLiteral("cust003"))->Caption =
            Query6->IsEmpty() || Query6->Fields(0)->IsNull() ? QStringLiteral("0") : Query6->Fields(0)->AsString();
        Query6->Close();
    };
    c1.Detail()->Height = 4;
    for (size_t i = 0; i < cc.size(); ++i) {
        // The three SAH texts get names of their own because the detail handler sets them by name;
        // the other columns are filled from their fields and only need distinct names.
        const QString n = i == 2 ? QStringLiteral("xsah1") : i == 4 ? QStringLiteral("xsah2") : i == 6 ? QStringLiteral("xsah3")
                                                                                                       : QStringLiteral("ppCustText%1").arg(i);
        cc.addText(c1.Detail(), i, n, look, custPipe);
    }
    // Gives the weighted SAH of one product as text, for one customer or, with an empty cust, over
    // the customers together. Where the product has no rows the average is null and the text is
    // 0.0000. The handlers below keep a copy of this lambda, because they run after buildReport
    // has returned and its locals are gone.
    auto sahOf = [this](const QString& flag, const QString& cust) {
        if (cust.isEmpty())
            openBand(Query6, ftyload_sql::sql("printSah"), {flag});
        else
            openBand(Query6, ftyload_sql::sql("printCustomerSah"), {flag, cust});
        const QString t = figure(Query6->FieldByName(QStringLiteral("sah1"))->Value(), kSah);
        Query6->Close();
        return t;
    };
    // Relies on query4 standing on the row being printed. It makes three queries for a customer,
    // one per product, so the time to print grows with the number of customers.
    c1.Detail()->BeforePrint = [this, sahOf] {
        const QString cust = query4->FieldByName(QStringLiteral("cust"))->AsString();
        ppReport1->Component<ReportLabel>(QStringLiteral("xsah1"))->Caption = sahOf(QStringLiteral("B"), cust);
        ppReport1->Component<ReportLabel>(QStringLiteral("xsah2"))->Caption = sahOf(QStringLiteral("K"), cust);
        ppReport1->Component<ReportLabel>(QStringLiteral("xsah3"))->Caption = sahOf(QStringLiteral("U"), cust);
    };
    ReportBand* s1 = c1.Summary();
    s1->Height = 14;
    label(s1, QStringLiteral("ppLabelCustTotal"), QStringLiteral("Total: "), 0, 1, 18);
    // The positions skip the SAH columns, so K is at 3 and U at 5 here, unlike in the workshop
    // table.
    sums(s1, cc, {{1, "BQTY"}, {3, "KQTY"}, {5, "UQTY"}, {7, "PCAP"}, {8, "SECT"}}, 1, custPipe, QStringLiteral("ppCustCalc_"));
    for (auto [i, n] : {std::pair{size_t(2), "sah001"}, {size_t(4), "sah002"}, {size_t(6), "sah003"},
                        {size_t(9), "eff001"}, {size_t(10), "cu001"}})
        label(s1, QLatin1String(n), QString(), cc.left(i), 1, cc.width(i), TextAlign::Right);
    label(s1, QStringLiteral("ppLabelCustPct"), QStringLiteral("%: "), 0, 6, 18);
    // The share of a product goes under its quantity column, one row below the totals.
    for (auto [i, n] : {std::pair{size_t(1), "b001"}, {size_t(3), "k001"}, {size_t(5), "u001"}})
        label(s1, QLatin1String(n), QString(), cc.left(i), 6, cc.width(i), TextAlign::Right);
    // The overall Eff% and CU% are queried afresh, since averaging the customers' own percentages
    // would ignore their size: 100 pieces at 80 and 300 at 60 give 65, not 70. The shares need no
    // query, as they are added up from the rows of query4.
    s1->BeforePrint = [this, sahOf] {
        effCu("eff001", "cu001");
        ppReport1->Component<ReportLabel>(QStringLiteral("sah001"))->Caption = sahOf(QStringLiteral("B"), QString());
        ppReport1->Component<ReportLabel>(QStringLiteral("sah002"))->Caption = sahOf(QStringLiteral("K"), QString());
        ppReport1->Component<ReportLabel>(QStringLiteral("sah003"))->Caption = sahOf(QStringLiteral("U"), QString());
        shares(*query4, ppReport1->Component<ReportLabel>(QStringLiteral("b001")),
               ppReport1->Component<ReportLabel>(QStringLiteral("k001")), ppReport1->Component<ReportLabel>(QStringLiteral("u001")));
    };

    // Workshops, inside the customers' summary.
    auto* sub2 = s1->add<ReportSubReport>(QStringLiteral("ppSubReport2"), 0, 12, r->contentWidth(), 2);
    Report& c2 = *sub2->SubReport();
    c2.setObjectName(QStringLiteral("ppChildReport2"));
    auto* wsPipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline3"));
    // Opened by BitBtn3Click with printWorkshops, just before printing.
    wsPipe->setDataSet(Query5);
    c2.setPipeline(wsPipe);
    // This table has no SAH columns, so B, K and U are at 1, 2 and 3, and PEFF and PLST at 6 and
    // 7; the totals and labels below use these positions.
    const BandColumns wc({{"TSHOP", 18, "", false},
                          {"BQTY", 16, "#0", true},
                          {"KQTY", 16, "#0", true},
                          {"UQTY", 16, "#0", true},
                          {"PCAP", 18, "#0", true},
                          {"SECT", 18, "#0", true},
                          {"PEFF", 14, "#0.00", true},
                          {"PLST", 14, "#0.00", true}});
    ReportBand* t2 = c2.Title();
    t2->Height = 10;
    label(t2, QStringLiteral("ppLabelWs"), QStringLiteral("Total number of workshop: "), 0, 0, 40);
    label(t2, QStringLiteral("wks001"), QString(), 40, 0, 20);
    const char* wsHeads[] = {"Workshop", "B", "K", "U", "Total Qty", "Total Sect Hrs", "EFF %", "CU%"};
    for (size_t i = 0; i < wc.size(); ++i)
        wc.addLabel(t2, i, QStringLiteral("ppWsHead%1").arg(i), QLatin1String(wsHeads[i]), 5, bold,
                    i ? TextAlign::Right : TextAlign::Left);
    // When a workshop is chosen the count covers that workshop alone, as openBand adds it to the
    // query.
    t2->BeforePrint = [this] {
        openBand(Query6, ftyload_sql::sql("printWorkshopCount"));
        ppReport1->Component<ReportLabel>(QStringLiteral("wks001"))->Caption =
            Query6->IsEmpty() || Query6->Fields(0)->IsNull() ? QStringLiteral("0") : Query6->Fields(0)->AsString();
        Query6->Close();
    };
    c2.Detail()->Height = 4;
    for (size_t i = 0; i < wc.size(); ++i)
        wc.addText(c2.Detail(), i, QStringLiteral("ppWsText%1").arg(i), look, wsPipe);
    ReportBand* s2 = c2.Summary();
    // Holds only the totals at 1 and the shares at 6, with no further subreport, and so is lower
    // than the customers' summary.
    s2->Height = 11;
    label(s2, QStringLiteral("ppLabelWsTotal"), QStringLiteral("Total: "), 0, 1, 18);
    sums(s2, wc, {{1, "BQTY"}, {2, "KQTY"}, {3, "UQTY"}, {4, "PCAP"}, {5, "SECT"}}, 1, wsPipe, QStringLiteral("ppWsCalc_"));
    label(s2, QStringLiteral("eff002"), QString(), wc.left(6), 1, wc.width(6), TextAlign::Right);
    label(s2, QStringLiteral("cu002"), QString(), wc.left(7), 1, wc.width(7), TextAlign::Right);
    label(s2, QStringLiteral("ppLabelWsPct"), QStringLiteral("%: "), 0, 6, 18);
    for (auto [i, n] : {std::pair{size_t(1), "b002"}, {size_t(2), "k002"}, {size_t(3), "u002"}})
        label(s2, QLatin1String(n), QString(), wc.left(i), 6, wc.width(i), TextAlign::Right);
    // Uses the same query as the customers' summary, so both show the same overall Eff% and CU%
    // for a selection; the shares come from the rows of Query5.
    s2->BeforePrint = [this] {
        effCu("eff002", "cu002");
        shares(*Query5, ppReport1->Component<ReportLabel>(QStringLiteral("b002")),
               ppReport1->Component<ReportLabel>(QStringLiteral("k002")), ppReport1->Component<ReportLabel>(QStringLiteral("u002")));
    };
}

// Prepares and prints the report that buildReport has laid out, so ppReport1 must exist by now.
// The header labels are set from the present choice, then the summary queries are opened, and
// printing comes last because the subreports read those queries and the handlers run during it.
void Tfrmftydefault::BitBtn3Click()
{
    // Comes before the checks and queries: the detail prints from Query1, but the averages and
    // summaries read tbl_cap_fty themselves.
    FormKit::postRow(*Query1);
    // Nothing is printed without an open result, without rows, or when the current row has no seq.
    if (!Query1->Active() || Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("seq"))->IsNull())
        return;
    ppReport1->Component<ReportLabel>(QStringLiteral("fty001"))->Caption = factory();
    ppReport1->Component<ReportLabel>(QStringLiteral("tshop001"))->Caption = printWorkshop();
    ppReport1->Component<ReportLabel>(QStringLiteral("yr001"))->Caption = QString::number(year());
    ppReport1->Component<ReportLabel>(QStringLiteral("wk001"))->Caption = QString::number(weekFrom());
    ppReport1->Component<ReportLabel>(QStringLiteral("wk002"))->Caption = QString::number(weekTo());
    auto* sub = ppReport1->Component<ReportSubReport>(QStringLiteral("ppSubReport1"));
    if (!printLine().isEmpty()) {
        // For a single line the summaries are left out: printCustomers and printWorkshops are not
        // narrowed to a line, so they would show the whole factory. The workshops' subreport lies
        // inside this one and goes with it.
        sub->Visible = false;
    } else {
        openBand(query4, ftyload_sql::sql("printCustomers"));
        openBand(Query5, ftyload_sql::sql("printWorkshops"));
        // The report object is used again for the next print, so a subreport hidden for a line has
        // to be switched back on.
        sub->Visible = true;
    }
    ppReport1->Print();
}
