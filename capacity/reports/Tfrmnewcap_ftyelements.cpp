/*
 * Runs the factory elements analysis for a date range and style class and prints it in one of two
 * layouts. The constructor builds both reports once on a pipeline over Query1. A print button then
 * calls run, which takes a new run stamp, has the server procedure fill rows under it, opens the
 * wanted rows in Query1, sets the header labels and prints. During printing the BeforePrint
 * handlers colour cells from Query1's current row and fetch plant averages through Query2.
 * runStamp links the two phases, so it must not change before printing ends. Handlers find report
 * components by name, so names given while building must match those looked up later.
 */
#include "capacity/reports/Tfrmnewcap_ftyelements.h"
#include "ui_Tfrmnewcap_ftyelements.h"

#include "capacity/reports/reports_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/colors.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <array>

FormVar<Tfrmnewcap_ftyelements> frmnewcap_ftyelements;

// Both limits are exclusive: 2.00 and -2.00 are still green, 2.01 is red and -2.01 blue. Detail
// rows of both reports and the averages in the plant footer share this rule.
QColor WorkforceDiffColour(double bwf)
{
    if (bwf > 2)
        return TColorToQColor(TColors::clRed);
    if (bwf < -2)
        return TColorToQColor(TColors::clBlue);
    return TColorToQColor(TColors::clGreen);
}

namespace {
const ColumnLook kHead{0, 3.5, 6.5, true, false, 0};
const ColumnLook kCell{0.5, 3.5, 6.5, false, false, 0};
// Also gives position, height and size to the calculated sums and the rank texts, which are added
// to the band directly and not through BandColumns.
const ColumnLook kSum{1, 3.5, 6.5, true, false, 0};

// The averages rows B, K, U: lines, WF LB3, WF LB6, WF diff, SAH LB3, Opt
// Perf LB6, Opt Perf as LB3, GAI.
constexpr const char* kAverages[3][8] = {{"lb01", "wfb01", "wfb02", "wfb03", "sb01", "eb01", "pb01", "gb01"},
                                         {"lk01", "wfk01", "wfk02", "wfk03", "sk01", "ek01", "pk01", "gk01"},
                                         {"lu01", "wfu01", "wfu02", "wfu03", "su01", "eu01", "pu01", "gu01"}};

// The height follows the point size: 11 points give 11 / 2 + 1.5 = 7. The width is fixed at 150,
// whatever the caption.
ReportLabel* headLabel(ReportBand* b, const QString& name, const QString& caption, double left, double top,
                       double pointSize, bool bold)
{
    ReportLabel* l = b->addLabel(name, caption, left, top, 150, pointSize / 2 + 1.5);
    l->Font.setPointSizeF(pointSize);
    l->Font.setBold(bold);
    return l;
}

// The page header of both reports: title, "- Customer Dependent ", the
// subtitle and date line the command fills (<name><n>), the page.
ReportBand* reportHead(Report* r, const QString& n, const QString& title)
{
    ReportBand* h = r->Header();
    // The 32 leaves room for the column headings, which both reports start at 17 and close with a
    // rule at 28.
    h->Height = 32;
    headLabel(h, QStringLiteral("title") + n, title, 0, 0, 11, true);
    headLabel(h, QStringLiteral("cd") + n, QStringLiteral("- Customer Dependent "), 0, 6, 9, true);
    // Left empty here; run finds this label and the date line by name and fills them before
    // printing, so the suffix n has to be the one run uses.
    headLabel(h, QStringLiteral("subtitle") + n, QString(), 40, 6, 9, true);
    headLabel(h, QStringLiteral("dt") + n, QString(), 0, 11, 8, false);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("page") + n, 160, 11, 37, 4);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->Alignment = TextAlign::Right;
    return h;
}

// Heading lines over each column: up to three texts per column.
void columnHeadings(ReportBand* b, const BandColumns& cols, const std::vector<std::array<const char*, 3>>& heads,
                    double top)
{
    // heads is indexed by column, so it needs at least as many entries as cols has columns. An
    // empty text adds no label but keeps its line free, which lets a second text such as "SAH"
    // line up beside "QTY".
    for (size_t i = 0; i < cols.size(); ++i)
        for (int line = 0; line < 3; ++line)
            if (heads[i][line][0] != '\0')
                cols.addLabel(b, i, QStringLiteral("h%1_%2").arg(i).arg(line), QString::fromUtf8(heads[i][line]),
                              top + line * 3.5, kHead, cols.column(i).number ? TextAlign::Right : TextAlign::Left);
    // Drawn from the left edge to the right end of the last column. With top 17 the three text
    // lines start at 17, 20.5 and 24, and the rule lies at 28.
    auto* rule = b->add<ReportLine>(QStringLiteral("headRule"), 0, top + 11, cols.left(cols.size() - 1) + cols.width(cols.size() - 1), 0.3);
    rule->LinePosition = ReportLine::TopEdge;
}

// Sizes the band from the number of lines: two tips give 4 + 9 = 13, with the texts at 3 and 7.5.
// A further tip therefore needs no layout change.
void tips(ReportBand* b, const QStringList& lines)
{
    b->Height = 4 + 4.5 * lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        ReportLabel* l = b->addLabel(QStringLiteral("tip%1").arg(i + 1), lines[i], 0, 3 + 4.5 * i, 190, 4);
        l->Font.setPointSizeF(7);
    }
}

// Shared by both reports; the comparison appends its own example. The formulas are printed as
// text, while the figures come ready from the rows.
QStringList elementTips()
{
    return {QStringLiteral("Opt Perf % (as LB3 dWF) Ref only = Opt Perf % (LB6) x (1+WF diff below %)       "),
            QStringLiteral("GAI % = Opt Perf % (LB6) ÷ Opt Perf % aDef * 100 %      ")};
}

// Adds a running sum that starts again with group g, placed under column i and taking that
// column's field and number format. The component is returned so that a caller can read its value
// while printing, as the plant footer does with the SAH total.
ReportDBCalc* sumOf(ReportBand* b, const BandColumns& cols, size_t i, const QString& name, ReportGroup* g)
{
    auto* c = b->add<ReportDBCalc>(name, cols.left(i), kSum.top, cols.width(i), kSum.height);
    c->DataField = cols.column(i).field;
    c->DisplayFormat = cols.column(i).format;
    c->ResetGroup = g;
    c->Alignment = TextAlign::Right;
    c->Font.setPointSizeF(kSum.pointSize);
    c->Font.setBold(true);
    return c;
}
} // namespace

// Both reports are built here, once, and reused by later print commands. They take ppDBPipeline1
// as their source, so the pipeline has to exist before the build calls.
Tfrmnewcap_ftyelements::Tfrmnewcap_ftyelements(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_ftyelements)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    ppDBPipeline1 = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    // The pipeline reads Query1 alone. Query2 can therefore be reopened in the middle of a print
    // without moving the report's position.
    ppDBPipeline1->setDataSet(Query1);
    // "ALL" is the text run compares with to leave out the plant filter, so the form starts with
    // the rows of all plants.
    ui->ComboBox1->setEditText(QStringLiteral("ALL"));
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_ftyelements::BitBtn1Click},
                         {"BitBtn2", &Tfrmnewcap_ftyelements::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    buildElementsReport();
    buildComparisonReport();
}

Tfrmnewcap_ftyelements::~Tfrmnewcap_ftyelements() { delete ui; }

// Both dates start at today, so the period is a single day until the user changes it.
void Tfrmnewcap_ftyelements::FormShow()
{
    ui->DateEdit1->setDate2(QDate::currentDate());
    ui->DateEdit2->setDate2(QDate::currentDate());
}

void Tfrmnewcap_ftyelements::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_ftyelements::BitBtn1Click() { run(false); }
void Tfrmnewcap_ftyelements::BitBtn2Click() { run(true); }

// The server fills the run; its rows (of one factory unless "ALL") print
// with the class and the period's weeks of the reference line.
void Tfrmnewcap_ftyelements::run(bool comparison)
{
    // The procedure gets this stamp and the row queries select on it, which keeps the rows of
    // earlier runs out. It is a member, not a local, because the plant footer queries with it
    // again during printing.
    runStamp = NewRunStamp();
    WaitCursor wait(CursorKind::SQLWait);
    const QDate d1 = ui->DateEdit1->Date();
    const QDate d2 = ui->DateEdit2->Date();
    // Index 1 asks for both classes and passes "ALL"; any other index, including no choice, passes
    // "NOT". The subtitle below is chosen by the same flag.
    const bool withCst = ui->rg01->ItemIndex() == 1;
    // Must come before the row queries below, which read what the procedure has stored under this
    // stamp.
    Query2->ExecuteWith(cpreports_sql::sql("elementsRun"),
                        {runStamp, withCst ? QStringLiteral("ALL") : QStringLiteral("NOT"), d1, d2});
    Query2->OpenWith(cpreports_sql::sql("weekCount"), {d1, d2});
    const Field* s1 = Query2->FieldByName(QStringLiteral("s1"));
    // Used for the date line only. An empty or null result prints 1, while a count of 0 is printed
    // as 0. The value is copied here because Query2 is opened again in the plant footer.
    const int weeks = Query2->IsEmpty() || s1->IsNull() ? 1 : s1->AsInteger();
    const QString fty = ui->ComboBox1->currentText();
    // The match is exact and case-sensitive. Any other text, typed or picked, is passed on as a
    // plant code, and one without rows ends at the empty check below.
    if (fty == QLatin1String("ALL"))
        Query1->OpenWith(comparison ? cpreports_sql::sql("comparisonRows") : cpreports_sql::sql("elementRows"), {runStamp});
    else
        Query1->OpenWith(comparison ? cpreports_sql::sql("comparisonRowsOfPlant") : cpreports_sql::sql("elementRowsOfPlant"),
                         {runStamp, fty});
    // With no rows the command ends here and no report is printed.
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tm"))->IsNull())
        return;
    Report* r = comparison ? ppReport2 : ppReport1;
    // The suffix matches the one given to reportHead for the same report: subtitle001 and dt001
    // belong to ppReport1, subtitle002 and dt002 to ppReport2.
    const QString n = comparison ? QStringLiteral("002") : QStringLiteral("001");
    r->Component<ReportLabel>(QStringLiteral("subtitle") + n)->Caption =
        QStringLiteral("(") + (withCst ? QStringLiteral("NoT + CsT") : QStringLiteral("NoT")) + QStringLiteral(")");
    r->Component<ReportLabel>(QStringLiteral("dt") + n)->Caption =
        QStringLiteral("Date from %1 to %2 (# of week: %3)")
            .arg(d1.toString(QStringLiteral("yyyy-MM-dd")), d2.toString(QStringLiteral("yyyy-MM-dd")))
            .arg(weeks);
    // The BeforePrint handlers run from here and still need Query1's rows and runStamp.
    r->Print();
}

void Tfrmnewcap_ftyelements::buildElementsReport()
{
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    Report* r = ppReport1;
    r->setPipeline(ppDBPipeline1);
    const QString two = QStringLiteral("#0.00");
    // The column order is a contract: sums, rules and averages below address columns by index,
    // with 3 to 6 for quantities and SAH, 7 to 14 for line to gai, and 16 as the last. Inserting a
    // column shifts those numbers and the headings list.
    const BandColumns cols({{"tplant", 9, {}, false}, {"cust", 10, {}, false}, {"flag6", 8, {}, false},
                            {"qty", 12, "#0", true}, {"sah", 12, "#0.0", true},
                            {"rqty", 11, two, true}, {"rsah", 11, two, true}, {"line", 10, two, true}, {"wf1", 10, two, true},
                            {"wf", 10, two, true}, {"bwf", 11, two, true}, {"gsd", 12, "#0.0000", true},
                            {"eff1", 11, two, true}, {"peff", 13, two, true}, {"gai", 11, two, true},
                            {"sect", 11, two, true}, {"cu", 10, two, true}},
                           r->contentWidth());
    ReportBand* h = reportHead(
        r, QStringLiteral("001"), QStringLiteral("Elements for Factory Capacity Planning Analysis Report (Opt Perf & GAI) "));
    columnHeadings(h, cols,
                   {{"Fty", "", ""}, {"Cust", "", ""}, {"Prod", "Code", ""}, {"Sewn Ttl", "(T2)", "QTY"},
                    {"", "", "SAH"}, {"Capacity", "Ratio %", "QTY"}, {"", "", "SAH"}, {"# of", "Line", "(LB6)"},
                    {"# of  WF", "LB3", ""}, {"", "LB6", "(WFC)"}, {"WF diff", "below %", ""}, {"SAH", "(LB3)", ""},
                    {"Opt Perf %", "(LB6)", ""}, {"Opt Perf %", "(as LB3 dWF)", "Ref only"}, {"GAI %", "", ""},
                    {"Working Hrs", "/ Week", "/ Line"}, {"CU %", "", ""}},
                   17);

    ReportBand* d = r->Detail();
    d->Height = 4.5;
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(d, i, QStringLiteral("d_") + cols.column(i).field, kCell);
    // The handler finds its cell as "d_bwf", the name made here from the prefix and the field.
    d->BeforePrint = [this] { ppDetailBand1BeforePrint(); };

    // The plant is the outer group and grp the inner one. Group breaks depend on the row order,
    // and the element queries sort by tplant, then grp, to match. Both headers get height 0, so
    // the groups show through their footers.
    ReportGroup* plant = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("tplant"));
    ReportGroup* grp = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("grp"));
    plant->Header()->Height = 0;
    grp->Header()->Height = 0;

    // Group: the summed pieces and SAH with the rank of each, the shares.
    ReportBand* gf = grp->Footer();
    gf->Height = 5.5;
    // Starts at column 3 and ends where column 7 begins, so it spans just the four summed columns.
    gf->add<ReportLine>(QStringLiteral("grpRule"), cols.left(3), 0.3, cols.left(7) - cols.left(3), 0.3);
    sumOf(gf, cols, 3, QStringLiteral("grpqty"), grp);
    sumOf(gf, cols, 4, QStringLiteral("grpsah"), grp);
    sumOf(gf, cols, 5, QStringLiteral("grprqty"), grp);
    sumOf(gf, cols, 6, QStringLiteral("grprsah"), grp);
    // rk1 stands right-aligned just before the quantity sum, and rk2 just after the SAH ratio sum,
    // in the line column. The left passed to addDBText is provisional; the last statement of the
    // loop sets the final one.
    for (const auto& [name, field, col] : {std::tuple{"rk1001", "rk1", size_t(2)}, std::tuple{"rk2001", "rk2", size_t(7)}}) {
        auto* t = gf->addDBText(QString::fromLatin1(name), QString::fromLatin1(field), cols.left(col), kSum.top, 8, kSum.height);
        t->Font.setPointSizeF(kSum.pointSize);
        t->Alignment = col == 2 ? TextAlign::Right : TextAlign::Left;
        t->Left = col == 2 ? cols.left(3) - 8 : cols.left(col) + 1;
    }

    // Plant: the sums and the SAH-weighted averages per product code.
    ReportBand* pf = plant->Footer();
    pf->Height = 21;
    pf->add<ReportLine>(QStringLiteral("plantRule"), 0, 0.3, cols.left(16) + cols.width(16), 0.3);
    cols.addLabel(pf, 0, QStringLiteral("ttl001"), QStringLiteral("Total"), kSum.top, kSum);
    sumOf(pf, cols, 3, QStringLiteral("ttlqty001"), plant);
    // Kept in a member because the footer handler divides by it to get the average number of
    // lines.
    ttlsah001 = sumOf(pf, cols, 4, QStringLiteral("ttlsah001"), plant);
    const char* codes[] = {"B", "K", "U"};
    // Pairs each entry of a kAverages row with its column. The same order holds for s1 to s8 of
    // the weightedAverages query, so the three have to change together.
    const size_t at[8] = {7, 8, 9, 10, 11, 12, 13, 14};   // line .. gai
    for (int k = 0; k < 3; ++k) {
        // The rows start at 5.5, 10.5 and 15.5, below the totals and within the band height of 21.
        const double top = 5.5 + 5 * k;
        ReportLabel* l = pf->addLabel(QStringLiteral("wa%1").arg(QLatin1String(codes[k])),
                                      QStringLiteral("W/A (%1):  ").arg(QLatin1String(codes[k])), cols.left(1), top,
                                      cols.left(3) - cols.left(1), 4);
        l->Font.setPointSizeF(kSum.pointSize);
        l->Font.setBold(true);
        for (int c = 0; c < 8; ++c) {
            ReportLabel* v = cols.addLabel(pf, at[c], QString::fromLatin1(kAverages[k][c]), QString(), top, kCell, TextAlign::Right);
            // The caption is empty now and set during printing; a fixed width keeps the figure
            // right-aligned under its column.
            v->AutoSize = false;
        }
    }
    pf->BeforePrint = [this] { ppGroupFooterBand1BeforePrint(); };

    tips(r->Summary(), elementTips());
}

void Tfrmnewcap_ftyelements::buildComparisonReport()
{
    ppReport2 = new Report(this, QStringLiteral("ppReport2"));
    Report* r = ppReport2;
    r->setPipeline(ppDBPipeline1);
    const QString two = QStringLiteral("#0.00");
    // be3 stands before be2 on purpose, so that the headings read 1 vs 2, 1 vs 3, 2 vs 3. The
    // closing rule in the group footer uses index 15, the last column.
    const BandColumns cols({{"tplant", 10, {}, false}, {"cust", 10, {}, false}, {"flag6", 8, {}, false},
                            {"rqty", 14, two, true}, {"rsah", 14, two, true},
                            {"wf1", 12, two, true}, {"wf", 12, two, true}, {"bwf", 12, two, true},
                            {"gsd", 13, "#0.0000", true}, {"eff1", 12, two, true}, {"peff", 13, two, true},
                            {"gai", 12, two, true}, {"rk3", 9, QString(), true}, {"be1", 12, two, true},
                            {"be3", 12, two, true}, {"be2", 12, two, true}},
                           r->contentWidth());
    ReportBand* h = reportHead(
        r, QStringLiteral("002"), QStringLiteral("Factory Performance Comparison Analysis Report (Opt Perf & GAI) "));
    columnHeadings(h, cols,
                   {{"Fty", "", ""}, {"Cust", "", ""}, {"Prod", "Code", ""}, {"Capacity Ratio %  ", "(Partial)   ", "QTY"},
                    {"", "", "SAH"}, {"# of  WF", "LB3", ""}, {"", "LB6", "(WFC)"}, {"WF diff", "below %", ""},
                    {"SAH", "(LB3)", ""}, {"Opt Perf %", "(LB6)", ""}, {"Opt Perf %", "(as LB3 dWF)", "Ref only"},
                    {"GAI %", "", ""}, {"Rank ", "", ""}, {"Opt Perf Below %  ", "1 vs 2   ", ""}, {"", "1 vs 3   ", ""},
                    {"", "2 vs 3   ", ""}},
                   17);
    ReportBand* d = r->Detail();
    d->Height = 4.5;
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(d, i, QStringLiteral("c_") + cols.column(i).field, kCell);
    d->BeforePrint = [this] { ppDetailBand2BeforePrint(); };
    // The comparison queries sort by grp first, so the plants compared with one another stay
    // together and the footer rule closes each set.
    ReportGroup* grp = r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("grp"));
    grp->Header()->Height = 0;
    grp->Footer()->Height = 2;
    grp->Footer()->add<ReportLine>(QStringLiteral("cmpRule"), 0, 0.5, cols.left(15) + cols.width(15), 0.3);
    tips(r->Summary(), elementTips()
                           << QStringLiteral("One example: 1 vs 2 = (opt perf%(LB6) of rank 1 - opt perf% (LB6) of rank 2) "
                                             "÷ (opt perf% (LB6) of rank 2) * 100 %       "));
}

// One component serves all detail rows, so its colour is set again for each row; otherwise it
// would keep that of the row before.
void Tfrmnewcap_ftyelements::ppDetailBand1BeforePrint()
{
    ppReport1->Component<ReportDBText>(QStringLiteral("d_bwf"))->FontColor =
        WorkforceDiffColour(Query1->FieldByName(QStringLiteral("bwf"))->AsFloat());
}

// Besides the colour: rank 2 shows 1 vs 2, rank 3 the two others, any other row none.
void Tfrmnewcap_ftyelements::ppDetailBand2BeforePrint()
{
    ppReport2->Component<ReportDBText>(QStringLiteral("c_bwf"))->FontColor =
        WorkforceDiffColour(Query1->FieldByName(QStringLiteral("bwf"))->AsFloat());
    const Field* rk = Query1->FieldByName(QStringLiteral("rk3"));
    // A null rank becomes 0, which matches neither test below and hides all three comparisons.
    const int rank = rk->IsNull() ? 0 : rk->AsInteger();
    // Visible is assigned for both outcomes, because the component keeps its state from row to
    // row. A rank 2 row shows be1 alone, a rank 3 row be2 and be3.
    ppReport2->Component<ReportDBText>(QStringLiteral("c_be1"))->Visible = rank == 2;
    ppReport2->Component<ReportDBText>(QStringLiteral("c_be2"))->Visible = rank == 3;
    ppReport2->Component<ReportDBText>(QStringLiteral("c_be3"))->Visible = rank == 3;
}

// The plant's SAH-weighted averages per product code B, K and U.
void Tfrmnewcap_ftyelements::ppGroupFooterBand1BeforePrint()
{
    auto label = [this](const char* n) { return ppReport1->Component<ReportLabel>(QString::fromLatin1(n)); };
    // The labels keep their text between plants. Without clearing, a plant that has no rows for
    // code K would print the K averages of the plant before it.
    for (const auto& row : kAverages)
        for (const char* n : row)
            label(n)->Caption.clear();
    // Reads the rows of the same run by its stamp, for the plant of Query1's current row. Query2
    // is free for this, since run has already taken the week count from it.
    Query2->OpenWith(cpreports_sql::sql("weightedAverages"), {runStamp, Query1->FieldByName(QStringLiteral("tplant"))->AsString()});
    const double totalSah = ttlsah001->Value();
    for (; !Query2->Eof(); Query2->Next()) {
        // The position in "BKU" is the row of kAverages: B is 0, K is 1, U is 2. indexOf also
        // finds an empty text or "BK" at 0, so the length test below is needed to keep those out
        // of row B.
        const int k = QStringLiteral("BKU").indexOf(Query2->FieldByName(QStringLiteral("flag6"))->AsString());
        if (Query2->FieldByName(QStringLiteral("flag6"))->AsString().size() != 1 || k < 0)
            continue;
        const Field* s1 = Query2->FieldByName(QStringLiteral("s1"));
        // The line figure is divided by the SAH of the whole plant, unlike the others, which the
        // query divides by the SAH of their own code. If code B has 2 lines at SAH 30 and the
        // plant total is 100, it shows 60 / 100 = 0.60. A zero total leaves the label blank.
        if (!s1->IsNull() && totalSah != 0)
            label(kAverages[k][0])->Caption = FormatFloat(QStringLiteral("0.00"), s1->AsFloat() / totalSah);
        // c + 1 gives the query column: c = 3 reads s4, the workforce difference, which is also
        // coloured, and c = 4 reads s5, the SAH figure with four decimals. A null, which the query
        // returns when a code's SAH sums to zero, leaves the label blank.
        for (int c = 1; c < 8; ++c) {
            const Field* s = Query2->FieldByName(QStringLiteral("s%1").arg(c + 1));
            if (s->IsNull())
                continue;
            ReportLabel* l = label(kAverages[k][c]);
            l->Caption = FormatFloat(c == 4 ? QStringLiteral("0.0000") : QStringLiteral("0.00"), s->AsFloat());
            if (c == 3)
                l->FontColor = WorkforceDiffColour(s->AsFloat());
        }
    }
}
