/*
 * Builds the report that the summary's layouts share and supplies the lookups that fill it. The
 * constructor places the bands and creates labels under fixed names; while printing, the
 * BeforePrint handlers query the run and write the results into those labels. Single values are
 * read through the first dataset and multi-row results through the fourth, so a lookup overwrites
 * the result of the one before it on the same dataset. The run stamp and plant come from the
 * current main row, which means the main rows must be open before anything prints. The layouts add
 * their own blocks with divisionBlock and summaryRows.
 */
#include "capacity/custsum/custsumreport.h"

#include "capacity/custsum/custsum_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"

namespace {
// The part after the semicolon formats negatives: 1234 prints as 1,234 and -1234 as -1,234.
const QString kCustSumQty = QStringLiteral("#,0;-#,0");

QFont custSumFont(double pt, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

// The order must agree with kMonth1, kSubTotal, kTotal and kShare, which index this list. The
// widths add up to 284.2, so widening one column pushes those after it to the right. The last two
// columns have no field because the footers fill them.
std::vector<BandColumn> custSumColumns()
{
    std::vector<BandColumn> c{{QStringLiteral("GRP"), 8, {}, false},
                              {QStringLiteral("CUST1"), 14.2, {}, false},
                              {QStringLiteral("FLAG6"), 8, {}, false}};
    for (int k = 1; k <= 12; ++k)
        c.push_back({QStringLiteral("M%1").arg(k), 17.2, kCustSumQty, true});
    c.push_back({QStringLiteral("TTL"), 17, kCustSumQty, true});
    c.push_back({QString(), 17, kCustSumQty, true});
    c.push_back({QString(), 13.6, {}, true});
    return c;
}

// The height follows from the font size: 12 points give 7 and 6 points give 4. AutoSize is off so
// that the label keeps its width when a caption is set later, which the centred title needs.
ReportLabel* custSumText(ReportBand* b, const QString& name, const QString& caption, double left, double top, double width,
                  double pt, bool bold = false, TextAlign align = TextAlign::Left)
{
    ReportLabel* l = b->addLabel(name, caption, left, top, width, pt / 2 + 1);
    l->Font = custSumFont(pt, bold);
    l->Alignment = align;
    l->AutoSize = false;
    return l;
}
} // namespace

QString CustSumQty(double v) { return FormatFloat(QStringLiteral("#,0"), v); }

// Spaces and letter case do not matter, so " all " counts as all divisions, as does an empty text.
bool CustSumOptions::allDivisions() const
{
    const QString d = division.trimmed().toUpper();
    return d.isEmpty() || d == QLatin1String("ALL");
}

// The result is meant for texts that compare with like. In one that compares with = the "%" would
// match no ordinary plant name.
QString CustSumOptions::plantPattern() const { return plant.isEmpty() ? QStringLiteral("%") : plant; }

// The datasets are borrowed and must stay alive as long as the report is used. The handlers set
// below capture this object, so it has to outlive printing as well.
CustSumReport::CustSumReport(QObject* owner, ClientDataSet* q1, ClientDataSet* q2, ClientDataSet* q3,
                             ClientDataSet* q5, bool tmGroup)
    : cols(custSumColumns()), q1_(q1), q2_(q2), q3_(q3), q5_(q5)
{
    report = new Report(owner, QStringLiteral("ppReport1"));
    report->Orientation = QPageLayout::Landscape;
    report->setMargins(6.35);
    // The page label shows "%1 of %2", and the number of pages is known only after a first pass.
    // Handlers may therefore run more than once and must give the same result each time.
    report->Passes = PassSetting::TwoPass;
    report->OnPreviewFormCreate = [](ReportPreviewForm& p) {
        p.showMaximized();
        p.setZoomPercent(100);
    };
    pipe2 = new DataPipeline(owner, QStringLiteral("ppDBPipeline1"));
    pipe2->setDataSet(q2);
    report->setPipeline(pipe2);
    const double width = report->contentWidth();
    const ColumnLook look{0.3, 3.5, 6, false, true, 0.6};

    // Page header: titles and the boxed column strip.
    ReportBand* h = report->Header();
    h->Height = 19.8;
    custSumText(h, QStringLiteral("title001"), QString(), 0, 0, 80, 12, true);
    custSumText(h, QStringLiteral("title004"), QString(), 80, 1.5, 40, 9, true);
    custSumText(h, QStringLiteral("title002"), QString(), 0, 7, 140, 7, true);
    custSumText(h, QStringLiteral("title003"), QString(), 140, 7, 30, 7, true);
    custSumText(h, QStringLiteral("lbl001"), QString(), 60, 10.8, 160, 7, true, TextAlign::Center);
    custSumText(h, QStringLiteral("yr001"), QString(), 0, 10.8, 30, 7, true);
    custSumText(h, QStringLiteral("ppLabel1"), QStringLiteral("Printed On "), width - 70, 1, 16, 6);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), width - 54, 1, 24, 4);
    date->VarType = ReportSystemVariable::PrintDate;
    date->DisplayFormat = QStringLiteral("yyyy/MM/dd");
    date->Font = custSumFont(6);
    custSumText(h, QStringLiteral("ppLabel2"), QStringLiteral("Page  "), width - 30, 1, 9, 6);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), width - 21, 1, 21, 4);
    page->VarType = ReportSystemVariable::PageNoDesc;
    page->DisplayFormat = QStringLiteral("%1 of %2");
    page->Font = custSumFont(6);
    auto* strip = h->add<ReportShape>(QStringLiteral("ppShape1"), 0, 14.8, width, 4.8);
    strip->BrushColor = Qt::transparent;
    static const char* const monthNames[12] = {"January", "February", "March", "April", "May", "June",
                                               "July", "August", "September", "October", "November", "December"};
    const ColumnLook headLook{15.4, 3.5, 6, true, true, 0.6};
    cols.addLabel(h, 0, QStringLiteral("ppLabel3"), QStringLiteral("Div "), headLook.top, headLook);
    cols.addLabel(h, 1, QStringLiteral("ppLabel4"), QStringLiteral("Customer "), headLook.top, headLook);
    cols.addLabel(h, 2, QStringLiteral("ppLabel5"), QStringLiteral("Prod "), headLook.top, headLook);
    for (int k = 0; k < 12; ++k)
        cols.addLabel(h, kMonth1 + k, QStringLiteral("ppLabelM%1").arg(k + 1), QLatin1String(monthNames[k]),
                      headLook.top, headLook, TextAlign::Right);
    cols.addLabel(h, kSubTotal, QStringLiteral("ppLabel6"), QStringLiteral("Sub-total"), headLook.top, headLook, TextAlign::Right);
    cols.addLabel(h, kTotal, QStringLiteral("ppLabel7"), QStringLiteral("Total"), headLook.top, headLook, TextAlign::Right);
    cols.addLabel(h, kShare, QStringLiteral("ppLabel8"), QStringLiteral("%"), headLook.top, headLook, TextAlign::Right);

    // Groups: division > customer > plant.
    ReportGroup* gDiv = report->addGroup(QStringLiteral("ppGroup4"), QStringLiteral("GRP"));
    // Groups nest in the order they are added, the outermost first, and break when the value
    // changes between neighbouring rows. They depend on the main rows arriving sorted.
    ReportGroup* gCust = report->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("CUST"));
    ReportGroup* gPlant = report->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("TPLANT"));
    gCust->KeepTogether = true;
    gDiv->Header()->Height = 0;
    gPlant->Header()->Height = 0;
    gCust->Header()->Height = 0.6;
    gCust->Header()->add<ReportLine>(QStringLiteral("ppLine1"), 0, 0.2, width, 0.2);
    gPlant->Footer()->Height = 0.6;
    gPlant->Footer()->add<ReportLine>(QStringLiteral("ppLine2"), cols.left(2), 0.2, width - cols.left(2), 0.2);
    gDiv->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand4"));
    gCust->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand1"));
    gPlant->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand2"));
    custFooter = gCust->Footer();
    divFooter = gDiv->Footer();

    // Detail.
    report->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    ReportBand* d = report->Detail();
    d->Height = 4.5;
    // Stops at the sub-total column, since the total and share columns belong to the footers. The
    // division shows again for each new customer and the product for each new plant, although
    // repeated values are otherwise left out.
    for (size_t i = 0; i <= kSubTotal; ++i) {
        auto* t = static_cast<ReportDBText*>(cols.addText(d, i, QStringLiteral("ppDBText%1").arg(i + 1), look));
        if (i == 0) {
            t->SuppressRepeatedValues = true;
            t->SuppressResetGroup = gCust;
        } else if (i == 1) {
            t->SuppressRepeatedValues = true;
        } else if (i == 2) {
            t->SuppressRepeatedValues = true;
            t->SuppressResetGroup = gPlant;
        }
    }

    // Customer footer: the month sums, customer total and share.
    custFooter->Height = 4.5;
    cell(custFooter, QStringLiteral("ppLabel9"), 2, look.top, QStringLiteral("Total "), false);
    // Numbers the calculated fields ppDBCalc1 to ppDBCalc13, the last being the ttl sum.
    sums(custFooter, look.top, 1, gCust, pipe2, kSubTotal);
    // That last sum is hidden because lbl002 shows the customer's total in the total column
    // instead.
    report->Component<ReportDBCalc>(QStringLiteral("ppDBCalc13"))->Visible = false;
    cell(custFooter, QStringLiteral("lbl002"), kTotal, look.top);
    cell(custFooter, QStringLiteral("lbl003"), kShare, look.top);
    // The customer's total is for the plant of the current row, and the share is taken of that
    // plant's total, not of the run. A customer with 150 of a plant's 1200 has 12.5 percent. No
    // total at all prints as zeros.
    custFooter->BeforePrint = [this] {
        const double t = plantTotal(rowPlant());
        const QVariant k = single(custsum_sql::sql("custTotal"), {stamp(), q2_->FieldByName(QStringLiteral("cust"))->AsString(), rowPlant()});
        setCell(QStringLiteral("lbl002"), k.isNull() ? QStringLiteral("0") : CustSumQty(k.toDouble()));
        setCell(QStringLiteral("lbl003"), k.isNull() ? QStringLiteral("0.00") : share(k.toDouble(), t));
    };

    // Division footer: a box, the division, its sums and share.
    divFooter->Height = 6.61;
    auto* box = divFooter->add<ReportShape>(QStringLiteral("ppShape2"), 0, 0.4, width, 4.6);
    box->BrushColor = Qt::transparent;
    cols.addText(divFooter, 0, QStringLiteral("ppDBText20"), ColumnLook{1, 3.5, 6, true, true, 0.6});
    sums(divFooter, 1, 40, gDiv, pipe2, kTotal);
    cell(divFooter, QStringLiteral("pt001"), kShare, 1);
    // Works like the customer footer, with the division's total in the same plant as the part.
    divFooter->BeforePrint = [this] {
        const double t = plantTotal(rowPlant());
        const QVariant g = single(custsum_sql::sql("divTotal"), {stamp(), q2_->FieldByName(QStringLiteral("grp"))->AsString(), rowPlant()});
        setCell(QStringLiteral("pt001"), g.isNull() ? QStringLiteral("0.00") : share(g.toDouble(), t));
    };

    // Summary: the plant list of the run.
    report->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand1"));
    ReportBand* s = report->Summary();
    s->Height = 5;
    auto* sr = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 0, width, 5);
    sub = sr->SubReport();
    sub->setObjectName(QStringLiteral("ppChildReport1"));
    pipe3 = new DataPipeline(owner, QStringLiteral("ppDBPipeline2"));
    pipe3->setDataSet(q3);
    sub->setPipeline(pipe3);
    // The run group has to be added before the plant group to enclose it. The layouts rely on this
    // order when they take the first or the last group of the sub-report.
    ReportGroup* gTm = tmGroup ? sub->addGroup(QStringLiteral("ppGroup5"), QStringLiteral("TM")) : nullptr;
    ReportGroup* gSub = sub->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("TPLANT"));
    gSub->KeepTogether = true;
    gSub->Header()->Height = 0.6;
    gSub->Header()->add<ReportLine>(QStringLiteral("ppLine3"), 0, 0.2, width, 0.2);
    gSub->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand3"));
    plantFooter = gSub->Footer();
    if (gTm) {
        // the plant rows are of one run: the group closes after the last of them
        gTm->BreakValue = [] { return QVariant(1); };
        gTm->Header()->Height = 0;
        gTm->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand5"));
        tmFooter = gTm->Footer();
    }
    sub->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand2"));
    ReportBand* d2 = sub->Detail();
    d2->Height = 4.5;
    static const char* const subFields[15] = {"TPLANT", "FLAG6", "M1", "M2", "M3", "M4", "M5", "M6",
                                              "M7", "M8", "M9", "M10", "M11", "M12", "TTL"};
    for (int i = 0; i < 15; ++i) {
        // The plant list has no customer, so from the second field on the column index is one
        // higher: FLAG6 goes to column 2, M1 to column 3 and TTL to column 15, in line with the
        // main rows above.
        const size_t col = i == 0 ? 0 : size_t(i + 1);
        auto* t = d2->addDBText(QStringLiteral("ppDBText%1").arg(30 + i), QLatin1String(subFields[i]), cols.left(col),
                                look.top, cols.width(col) - look.inset, look.height, i >= 2 ? kCustSumQty : QString());
        t->DataPipeline = pipe3;
        t->Font = custSumFont(6);
        t->Alignment = i >= 2 ? TextAlign::Right : TextAlign::Left;
        t->SuppressRepeatedValues = i < 2 || i == 14;
    }
    plantFooter->Height = 4.5;
    cell(plantFooter, QStringLiteral("ppLabel10"), 1, look.top, QStringLiteral("Total "), false);
    sums(plantFooter, look.top, 14, gSub, pipe3, kTotal);
    cell(plantFooter, QStringLiteral("pt002"), kShare, look.top);
    // A layout that sets its own handler on this footer replaces this one and has to call
    // plantShare itself.
    plantFooter->BeforePrint = [this] { plantShare(); };
    sub->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand2"));
    subSummary = sub->Summary();
}

// The options must be set before this call, because the year is written from them here and is not
// refreshed later.
void CustSumReport::setTitles(const QString& title001, const QString& title004, const QString& title002,
                              const QString& title003, const QString& lbl001)
{
    setCell(QStringLiteral("title001"), title001);
    setCell(QStringLiteral("title004"), title004);
    setCell(QStringLiteral("title002"), title002);
    setCell(QStringLiteral("title003"), title003);
    setCell(QStringLiteral("lbl001"), lbl001);
    setCell(QStringLiteral("yr001"), QStringLiteral("Year %1").arg(options.year));
}

// Taking the stamp from the printed rows ties the lookups to the run on the page. It needs a
// current row in the main dataset.
QDateTime CustSumReport::stamp() const { return q2_->FieldByName(QStringLiteral("tm"))->AsDateTime(); }

QString CustSumReport::rowPlant() const { return q2_->FieldByName(QStringLiteral("tplant"))->AsString(); }

// The fraction is cut off, not rounded: 1234.9 becomes 1234. A run without rows gives 0, which
// share turns into "0.00".
double CustSumReport::plantTotal(const QString& plant) const
{
    const QVariant t = single(custsum_sql::sql("plantTotal"), {stamp(), plant});
    return t.isNull() ? 0 : double(qint64(t.toDouble()));
}

// Returns an invalid variant when there is no value, so callers can tell a missing total from a
// real zero. The text must name its result x1.
QVariant CustSumReport::single(const SqlText& text, const QVariantList& args) const
{
    q1_->OpenWith(text.str().contains(QLatin1String("%1")) ? text.arg(table) : text.str(), args);
    if (q1_->IsEmpty())
        return {};
    const Field* f = q1_->FieldByName(QStringLiteral("x1"));
    // A sum without group by returns one row even when nothing matches, with null in it, so the
    // check for an empty result above is not enough.
    return f->IsNull() ? QVariant() : QVariant(f->AsFloat());
}

// Leaves the result in the shared dataset for the caller to walk. An empty onTable means the
// report's own table; naming another reads the same figures from a comparison table for that one
// call.
void CustSumReport::open(const SqlText& text, const QVariantList& args, const QString& onTable) const
{
    const QString t = onTable.isEmpty() ? table : onTable;
    q5_->OpenWith(text.str().contains(QLatin1String("%1")) ? text.arg(t) : text.str(), args);
}

// The 0.6 taken off the width keeps a gap to the next column. The label is returned so that the
// caller can widen it for a caption that runs over several columns.
ReportLabel* CustSumReport::cell(ReportBand* b, const QString& name, size_t col, double top, const QString& caption,
                                 bool number) const
{
    ReportLabel* l = b->addLabel(name, caption, cols.left(col), top, cols.width(col) - 0.6, 3.5);
    l->Font = custSumFont(6);
    l->AutoSize = false;
    l->Alignment = number ? TextAlign::Right : TextAlign::Left;
    return l;
}

// Pads the number with zeros: prefix "m", 3 and three digits give "m003", while "tx", 3 and two
// digits give "tx03". The code that creates a cell and the code that fills it must use the same
// digits, or the name will not be found.
QString CustSumReport::cellName(const QString& prefix, int k, int digits)
{
    return prefix + QStringLiteral("%1").arg(k, digits, 10, QLatin1Char('0'));
}

// A col13 of 0 leaves out cells 13 and 14. Column 0 is the division column, so it is never needed
// as a place for a total.
void CustSumReport::cellRow(ReportBand* b, const QString& prefix, int digits, double top, size_t col13) const
{
    for (int k = 1; k <= 12; ++k)
        cell(b, cellName(prefix, k, digits), kMonth1 + size_t(k - 1), top);
    if (col13) {
        cell(b, cellName(prefix, 13, digits), col13, top);
        cell(b, cellName(prefix, 14, digits), kShare, top);
    }
}

ReportLabel* CustSumReport::label(const QString& name) const { return report->Component<ReportLabel>(name); }

// The name must be one created while building the bands, as the label found is used directly. The
// caption stays until the next call, so cells that are not always filled need clearing.
void CustSumReport::setCell(const QString& name, const QString& text) const { label(name)->Caption = text; }

// A total below 1 gives "0.00" and avoids dividing by zero. Otherwise 30 of 120 gives 25 percent
// in the given pattern.
QString CustSumReport::share(double part, double total, const QString& pattern)
{
    return total < 1 ? QStringLiteral("0.00") : FormatFloat(pattern, part * 100 / total);
}

// Reads the plant list's current row, unlike rowPlant, which reads the main rows.
QString CustSumReport::groupPlant() const { return q3_->FieldByName(QStringLiteral("tplant"))->AsString(); }

// With plants of 600 and 400 in the run, the footers show 60 and 40 percent. The stamp still comes
// from the main dataset, even though the plant list is printing.
void CustSumReport::plantShare() const
{
    // each plant's share of the run's rows that print (every plant of the run
    // when none was chosen; 100.00 for the one chosen)
    const QVariant g = single(custsum_sql::sql("plantTotal"), {stamp(), groupPlant()});
    setCell(QStringLiteral("pt002"), g.isNull() ? QStringLiteral("0.00") : share(g.toDouble(), plantTotal(options.plantPattern())));
}

// Month k goes to slot k - 1, so m3 lands in slot 2. Slot 12 holds ttl when asked for and is zero
// otherwise; asking needs a query that returns a ttl column.
std::array<double, 13> CustSumReport::months(const ClientDataSet* q, const char* prefix, bool withTtl)
{
    std::array<double, 13> v{};
    for (int k = 1; k <= 12; ++k)
        v[size_t(k - 1)] = q->FieldByName(QLatin1String(prefix) + QString::number(k))->AsFloat();
    if (withTtl)
        v[12] = q->FieldByName(QStringLiteral("ttl"))->AsFloat();
    return v;
}

// Compares exactly, with no trimming or change of case. The index also selects the division's cell
// prefix, so the two lists must keep the same order, and callers have to skip -1.
int CustSumReport::divisionIndex(const QString& grp)
{
    for (size_t d = 0; d < kCustSumDivisions.size(); ++d)
        if (grp == QLatin1String(kCustSumDivisions[d]))
            return int(d);
    return -1;
}

// Takes thirteen numbers from first onwards: the customer footer uses 1 to 13, the plant footer 14
// to 26, the division block 27 to 39 and the division footer 40 to 52. A new row of sums needs a
// range of its own, since components are found by name.
void CustSumReport::sums(ReportBand* b, double top, int first, ReportGroup* reset, DataPipeline* pipe, size_t ttlCol) const
{
    for (int k = 0; k <= 12; ++k) {
        const size_t col = k < 12 ? kMonth1 + size_t(k) : ttlCol;
        auto* c = b->add<ReportDBCalc>(QStringLiteral("ppDBCalc%1").arg(first + k), cols.left(col), top, cols.width(col) - 0.6, 3.5);
        c->DataField = k < 12 ? QStringLiteral("M%1").arg(k + 1) : QStringLiteral("TTL");
        c->DisplayFormat = kCustSumQty;
        c->DataPipeline = pipe;
        c->ResetGroup = reset;
        c->Font = custSumFont(6);
        c->Alignment = TextAlign::Right;
    }
}

// Draws four divisions and a grand total, three lines each, moving down by kLine before each line,
// and returns top plus fifteen lines plus 4.5 as the band height. letterLine picks the line that
// carries the division's name. The cells are only created here; the layouts fill them while
// printing.
double CustSumReport::divisionBlock(ReportBand* b, double top, int letterLine, ReportGroup* reset) const
{
    cell(b, QStringLiteral("ppLabel14"), 1, top, QStringLiteral("Sub-total by Division: - "), false)->Width = 40;
    static const char* const captions[3] = {"SP O/S ", "CWO ", "Total "};
    static const char* const names[3] = {"ppLabelSp", "ppLabelCwo", "ppLabelTtl"};
    for (size_t d = 0; d <= 4; ++d) {
        const QString p = d < 4 ? QLatin1String(kCustSumCellPrefix[d]) : QString();
        for (int line = 0; line < 3; ++line) {
            top += kLine;
            cell(b, QLatin1String(names[line]) + QString::number(d), 2, top, QLatin1String(captions[line]), false)->Width = 12;
            if (line == letterLine)
                cell(b, QStringLiteral("ppLabelDiv%1").arg(d), 0, top,
                     d < 4 ? QLatin1String(kCustSumDivisions[d]) + QStringLiteral("   ") : QStringLiteral("Grand Total * : - "),
                     false)
                    ->Width = cols.left(2) - 0.6;
            // The two split lines get twelve cells with two-digit numbers. A division's total line
            // gets three-digit numbers and also cells 13 and 14 for the sum and the share.
            if (d < 4)
                cellRow(b, line == 0 ? p + QLatin1Char('x') : line == 1 ? p + QLatin1Char('y') : p, line < 2 ? 2 : 3, top,
                        line < 2 ? 0 : kSubTotal);
            else if (line < 2)
                cellRow(b, line == 0 ? QStringLiteral("tx") : QStringLiteral("ty"), 2, top);
        }
    }
    // After the loop, top is at the grand total's last line, which got no cells above. The sums
    // come straight from the plant rows and restart with the given group; the share is fixed
    // because this line is the whole.
    sums(b, top, 27, reset, pipe3, kTotal);
    cell(b, QStringLiteral("ppLabel24"), kShare, top, QStringLiteral("100.00"));
    return top + 4.5;
}

// Creates the captions empty, for the layouts to fill, and returns the height that the band needs.
double CustSumReport::summaryRows(ReportBand* b, std::initializer_list<SummaryRow> rows) const
{
    cell(b, QStringLiteral("ppLabel17"), 0, 1, QStringLiteral("Other data summary: - "), false)->Width = 40;
    double y = 1;
    double next = 1 + kLine;
    for (const SummaryRow& row : rows) {
        // a caption too long for its column wraps onto a second line, kept
        // in the row's box (its figures stay on its first line, the rows
        // below in their places)
        y = next;
        // A row with figures takes two lines and a heading one, so the next row starts clear of a
        // wrapped caption.
        next += row.prefix ? 2 * kLine : kLine;
        ReportLabel* c = cell(b, QLatin1String(row.caption), 0, y, QString(), false);
        c->Width = cols.left(kMonth1);
        c->Height = next - y - 0.2;
        if (!row.prefix) {
            c->Font.setUnderline(true);
            c->Width = 120;
        } else {
            cellRow(b, QLatin1String(row.prefix), 3, y, kTotal);
        }
    }
    return next + 2;
}

// The shift moves the projection back: with 1, the projection of February stands in slot 0 against
// January's outstanding, the one of January falls out of range and is dropped, and December has
// none.
void CustSumReport::projectionShares(const SqlText& text, int shift, const std::array<double, 12>& outstanding) const
{
    std::array<double, 12> proj{};
    open(text, {options.year, options.plantPattern()});
    for (; !q5_->Eof(); q5_->Next()) {
        const int k = q5_->FieldByName(QStringLiteral("m1"))->AsInteger() - shift;
        if (k >= 1 && k <= 12)
            proj[size_t(k - 1)] = q5_->FieldByName(QStringLiteral("x1"))->AsFloat();
    }
    double projSum = 0, outSum = 0;
    for (size_t k = 0; k < 12; ++k) {
        projSum += proj[k];
        outSum += outstanding[k];
        // A month without a projection is skipped, so its cell keeps what the caller put there;
        // the layouts blank the z cells beforehand. An outstanding of 50 against a projection of
        // 200 prints 25.00.
        if (proj[k] > 0)
            setCell(cellName(QStringLiteral("z"), int(k) + 1, 3), FormatFloat(QStringLiteral("#0.00"), outstanding[k] * 100 / proj[k]));
    }
    // The year's figure divides the two sums and is not an average of the monthly percentages.
    if (projSum > 0)
        setCell(QStringLiteral("z014"), FormatFloat(QStringLiteral("#0.00"), outSum * 100 / projSum));
}
