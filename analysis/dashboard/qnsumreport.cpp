/*
 * Lays out the delivery dashboard and fills it with figures. The constructor calls build() once,
 * which creates the bands, groups and two nested sub-reports and attaches their BeforePrint
 * handlers. Before each print, prepare() reads the row texts, footer totals, slot use and style
 * texts into members. The handlers take their texts from those members and from the pipelines and
 * run no look-ups themselves. Row texts are matched to the main data set by record position, style
 * texts to the style rows by customer code, so the data sets must not be reordered or reopened
 * between prepare() and printing.
 */
#include "analysis/dashboard/qnsumreport.h"

#include "achievement/reportlabels.h"
#include "analysis/dashboard/qnsum_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/colors.h"

#include <QCoreApplication>

using achreport::arial;
using achreport::label;

namespace {
const QColor kRed = TColorToQColor(TColors::clRed);
const QColor kGreen = TColorToQColor(TColors::clGreen);
const QColor kBlack = TColorToQColor(TColors::clBlack);

// Columns of a row: heading (lines split by '\n'), width in mm before scaling, alignment.
constexpr TextAlign L = TextAlign::Left, R = TextAlign::Right, C = TextAlign::Center;
struct Col {
    const char* heading;
    double width;
    TextAlign align;
};
// build() addresses these columns by index, for example 4 for the quantity and 16 for the
// efficiency column that it splits in three, so inserting a column means renumbering the later
// uses. A heading that starts with '\n' leaves its first line empty and so lines up with the
// second line of its neighbour.
const Col kCols[] = {
    {"Line", 9, L},
    {"Project", 16, L},
    {"Cust Style", 20, L},
    {"QN #", 22, L},
    {"QN Qty", 13, R},
    {"Clr\nCode", 7, C},
    {"RWO\nFty\nstart date", 14, C},
    {"Ex-fty Date\nCurr Diff", 9, R},
    {"\nLocked Diff", 10, R},
    {"\nQN Org.", 15, C},
    {"\nRWO", 15, C},
    {"Past Gr\nSect Hr\nDiff", 10, R},
    {"Curr last sect\nend time/date", 22, C},
    {"Zoda day QN GA\nDefault O/P\n(GA)", 13, R},
    {"\nProjected\nO/P (GC)", 12, R},
    {"\nProjected Used\nCsT Sect Hr", 22, R},
    {"Opt %\nDefault  Curr\n[As at date]", 22, R},
    {"Sewing CT\n(Working\nDays)", 11, R},
};
constexpr int kColCount = int(std::size(kCols));

// Null and invalid values give the fallback text, while a real zero is formatted by the pattern.
// Callers that must show a figure pass "0.00" or the like as the fallback.
QString num(const char* pattern, const QVariant& v, const QString& empty = QString())
{
    return v.isNull() || !v.isValid() ? empty : FormatFloat(QString::fromLatin1(pattern), v.toDouble());
}
// Null and empty dates both give an empty string, which callers test to print "--" or to try
// another field.
QString day(const char* pattern, const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return QString();
    const QDate d = v.toDate();
    return IsEmptyDate(d) ? QString() : FormatDateTime(QString::fromLatin1(pattern), d);
}
double printed(const QString& s) { return s.trimmed().remove(QLatin1Char(',')).toDouble(); }

// One row of a look-up (empty map when none).
QVariantMap lookUp(ClientDataSet& q, const SqlText& sql, const QVariantList& values, const QString& fill = QString())
{
    // A null fill, the default, takes the text as it stands. A fill that is empty but not null
    // still goes through arg(), so the placeholder is replaced.
    q.OpenWith(fill.isNull() ? sql.str() : sql.arg(fill), values);
    QVariantMap m;
    // Takes the first record alone. Keys are lower-cased so that callers can ask for "s1" or
    // "cfmd" in whatever case the server reports its column names.
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i) m.insert(q.Fields(i)->FieldName().toLower(), q.Fields(i)->Value());
    q.Close();
    return m;
}
// Keeps the values in parameter order: the text's own first, then those of the criteria.
QVariantList joined(QVariantList a, const QVariantList& b)
{
    a += b;
    return a;
}
} // namespace

// An empty field adds no condition, so an empty selection restricts nothing. The order of the
// calls fixes the parameter numbers: with first 3 and just plant and style set, plant is :x3 and
// style :x4. The plant and shop columns take one prefix and the rest another, because footLinkage
// filters the first two on the ledger table and the others on the schedule table.
SqlCriteria DashboardSelection::criteria(int first, const QString& qualify, const QString& qualifyRest) const
{
    SqlCriteria c(first);
    if (!plant.isEmpty()) c.add(qualify + QStringLiteral("tplant="), plant);
    if (!shop.isEmpty()) c.add(qualify + QStringLiteral("tshop="), shop);
    // The customer is matched as a prefix of the project number: "AB12" also finds "AB12007".
    if (!cust.isEmpty()) c.add(qualifyRest + QStringLiteral("j_no starting with "), cust);
    if (!style.isEmpty()) c.add(qualifyRest + QStringLiteral("cstyle="), style);
    if (!colour.isEmpty()) c.add(qualifyRest + QStringLiteral("acol="), colour);
    return c;
}

// The data sets are borrowed and must outlive the report. The initializers store them before
// build() runs, which hands them to the pipelines.
QnSumReport::QnSumReport(ClientDataSet* rows, ClientDataSet* kesto, ClientDataSet* styles, QObject* parent)
    : QObject(parent), data_(rows), kesto_(kesto), styles_(styles)
{
    build();
}

// Callers must handle null first: they print it in black, whereas a null converted to 0 could not
// be told from a real zero.
QColor QnSumReport::diffColor(double v) { return v < 0 ? kRed : v > 0 ? kGreen : kBlack; }

// Compares the texts as printed, and a tie is green. The footer and style totals differ here: they
// print a tie in black.
QColor QnSumReport::effColor(const QString& def, const QString& cur) { return printed(cur) >= printed(def) ? kGreen : kRed; }

// Finds the last slot with a positive share, paints the earlier ones red and colours that one by
// comparing the running sum with qty; later slots stay black. For qty 100, shares 30 and 50 sum to
// 80, so both are red; 60 and 50 sum to 110, so the second is green; 60 and 40 meet it exactly, so
// the second is black. Without a positive share all five are black.
std::array<QColor, 5> QnSumReport::slotColors(const std::array<QVariant, 5>& sqty, int qty)
{
    std::array<QColor, 5> c;
    c.fill(kBlack);
    int k = -1;
    for (int i = 4; i >= 0 && k < 0; --i)
        if (sqty[size_t(i)].toInt() > 0) k = i;
    if (k < 0) return c;
    // Wider than the int shares, so adding five of them cannot overflow.
    long long s = 0;
    for (int i = 0; i <= k; ++i) s += sqty[size_t(i)].toInt();   // a null share counts 0
    for (int i = 0; i < k; ++i) c[size_t(i)] = kRed;
    c[size_t(k)] = s < qty ? kRed : s > qty ? kGreen : kBlack;
    return c;
}

// Runs once per object. Labels are later reached either through pointers captured by the handlers
// or by their names, so a name used in a Component() call must stay the same in both places.
void QnSumReport::build()
{
    report_ = achreport::newReport(this, QStringLiteral("ppReport1"), data_, QPageLayout::Landscape);
    report_->setMargins(6.35);
    // "Page 1 of 5" needs the page count, which is known only after a first pass over the whole
    // report. Handlers may therefore run more than once for a band and must give the same result
    // each time.
    report_->Passes = PassSetting::TwoPass;
    // The cast relies on newReport having made a DataPipeline for data_; the detail handler needs
    // its Position() and Value().
    pipe_ = static_cast<DataPipeline*>(report_->Pipeline());
    const double page = report_->contentWidth();
    double total = 0;
    for (const Col& c : kCols) total += c.width;
    std::vector<double> left, width;
    for (double x = 0; const Col& c : kCols) {
        left.push_back(x);
        // Scales the relative widths, which add up to 262, to the printable width: with 280 mm, a
        // column of 22 becomes 22 * 280 / 262 = 23.5 mm.
        width.push_back(c.width * page / total);
        x += width.back();
    }

    // page header
    ReportBand* h = report_->Header();
    h->Height = 16;
    // Left empty here, as are wks001, date001 and wk01: Tfrmqnsum::setLabels finds these four by
    // name and fills them before printing.
    label(h, QStringLiteral("rpttitle"), QString(), 0, 0, page, 12, true, TextAlign::Center)->Height = 6;
    label(h, QStringLiteral("c_printed"), QStringLiteral("Printed On"), page - 60, 7, 15, 7);
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("printed"), page - 45, 7, 20, 4.5);
    when->VarType = ReportSystemVariable::PrintDate;
    when->DisplayFormat = QStringLiteral("yyyy/mm/dd");
    when->Font = arial(7);
    auto* pg = h->add<ReportSystemVariable>(QStringLiteral("page"), page - 25, 7, 25, 4.5);
    pg->VarType = ReportSystemVariable::PageNoDesc;
    pg->DisplayFormat = QStringLiteral("Page %1 of %2");
    pg->Font = arial(7);
    label(h, QStringLiteral("c_fty"), QStringLiteral("Factory "), 0, 11, 13, 8, true);
    auto* fty = h->addDBText(QStringLiteral("fty001"), QStringLiteral("tplant"), 13, 11, 15, 5);
    fty->Font = arial(8, true);
    label(h, QStringLiteral("wks001"), QString(), 32, 11, 45, 8, true);
    label(h, QStringLiteral("c_date"), QStringLiteral("As at Date "), 80, 11, 18, 8, true);
    label(h, QStringLiteral("date001"), QString(), 98, 11, 22, 8, true);
    label(h, QStringLiteral("c_week"), QStringLiteral("Week  "), 122, 11, 11, 8, true);
    label(h, QStringLiteral("wk01"), QString(), 133, 11, 10, 8, true);

    // groups: factory (headings, totals), line, QN
    ReportGroup* gPlant = report_->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("tplant"));
    ReportBand* gh = gPlant->Header();
    gh->Height = 11;
    gh->add<ReportLine>(QStringLiteral("headTop"), 0, 0.3, page, 0.1);
    for (int i = 0; i < kColCount; ++i) {
        ReportLabel* l = label(gh, QStringLiteral("h%1").arg(i), QString::fromLatin1(kCols[i].heading), left[size_t(i)], 0.6,
                               width[size_t(i)] - 0.4, 5, false, TextAlign::Center);
        l->WordWrap = true;
        l->Height = 10;
    }
    gh->add<ReportLine>(QStringLiteral("headBottom"), 0, 10.7, page, 0.1);
    ReportGroup* gLine = report_->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("pline"));
    gLine->Header()->Height = 0;
    gLine->Footer()->Height = 0;
    ReportGroup* gQn = report_->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("seq"));
    gQn->Header()->Height = 0;
    gQn->Header()->Visible = false;
    gQn->Footer()->Height = 0;

    // detail: one ledger row
    ReportBand* d = report_->Detail();
    d->Height = 3.6;
    // Places a label in a numbered column with that column's alignment; the 0.4 mm taken off the
    // width keeps neighbouring texts apart.
    auto cell = [&](const char* name, int col, bool bold = false) {
        return label(d, QString::fromLatin1(name), QString(), left[size_t(col)], 0.2, width[size_t(col)] - 0.4, 6, bold,
                     kCols[col].align);
    };
    struct Fixed {
        const char* name;
        int col;
    };
    for (const Fixed& f : {Fixed{"pline001", 0}, Fixed{"jno001", 1}, Fixed{"style001", 2}, Fixed{"qn001", 3}}) cell(f.name, f.col, true);
    // The letter and the quantity share column 4: 3 mm on the left for the letter, the rest less
    // the 0.4 mm gap for the right-aligned number.
    ReportLabel* letter = label(d, QStringLiteral("title001"), QString(), left[4], 0.2, 3, 6);
    ReportLabel* qty = label(d, QStringLiteral("title002"), QString(), left[4] + 3, 0.2, width[4] - 3.4, 6, false, TextAlign::Right);
    // Column 16 carries the phase, the default and the current efficiency side by side. At 22.4 mm
    // wide, each gets (22.4 - 0.4) / 3 = 7.3 mm. The footer averages reuse these offsets to stand
    // under the last two.
    const double third = (width[16] - 0.4) / 3;
    ReportLabel* phase = label(d, QStringLiteral("phase001"), QString(), left[16], 0.2, third, 6, false, TextAlign::Right);
    ReportLabel* def = label(d, QStringLiteral("avg007"), QString(), left[16] + third, 0.2, third, 6, false, TextAlign::Right);
    ReportLabel* cur = label(d, QStringLiteral("avg008"), QString(), left[16] + 2 * third, 0.2, third, 6, false, TextAlign::Right);
    // The order here must match the texts[] array in the handler below, which fills cells[i] from
    // texts[i]. Index 2, chase004, is the current difference and is coloured as well.
    const std::vector<ReportLabel*> cells = {cell("acol001", 5),  cell("start001", 6), cell("chase004", 7), cell("chase005", 8),
                                             cell("qnorg001", 9), cell("rwo001", 10),  cell("chase006", 11), cell("chase003", 12),
                                             cell("zoda001", 13), cell("zoda002", 14), cell("zoda004", 15), cell("ct001", 17)};
    d->BeforePrint = [this, letter, qty, phase, def, cur, cells] {
        const int at = pipe_->Position();
        // Without a prepared row for this record the handler leaves the labels alone. This is the
        // case when prepare() found the data set closed.
        if (at < 0 || at >= int(rows_.size())) return;
        const RowTexts& r = rows_[size_t(at)];
        auto v = [this](const char* f) { return pipe_->Value(QString::fromLatin1(f)).toString(); };
        report_->Component<ReportLabel>(QStringLiteral("pline001"))->Caption = v("pline");
        report_->Component<ReportLabel>(QStringLiteral("jno001"))->Caption = v("j_no");
        report_->Component<ReportLabel>(QStringLiteral("style001"))->Caption = v("flag6") + v("cstyle");
        report_->Component<ReportLabel>(QStringLiteral("qn001"))->Caption =
            v("j2_job") + QStringLiteral(" - ") + v("rwo") + QStringLiteral(" - ") + v("fccs");
        letter->Caption = r.letter;
        qty->Caption = r.qty;
        const QString texts[] = {r.colour, r.start, r.currDiff, r.locked, r.qnOrg, r.rwo, r.past, r.last, r.ga, r.gc, r.cst, r.ct};
        for (size_t i = 0; i < cells.size(); ++i) cells[i]->Caption = texts[i];
        cells[2]->FontColor = r.currDiffColor;
        phase->Caption = r.phase;
        def->Caption = r.def;
        cur->Caption = r.cur;
        cur->FontColor = r.curColor;
    };

    // factory footer: totals and the notepad
    ReportBand* f = gPlant->Footer();
    f->Height = 20;
    f->add<ReportShape>(QStringLiteral("footFrame"), 0, 0.3, page, 12.5);
    label(f, QStringLiteral("c_total"), QStringLiteral("Total:  "), 1, 1, 12, 7, true);
    ReportLabel* total001 = label(f, QStringLiteral("total001"), QString(), 13, 1, page - 14, 7, true);
    label(f, QStringLiteral("c_wave"), QStringLiteral("W/Ave:  "), 1, 4.8, 12, 7, true);
    ReportLabel* x002 = label(f, QStringLiteral("x002"), QString(), left[16] + third, 4.8, third, 6, true, TextAlign::Right);
    ReportLabel* x003 = label(f, QStringLiteral("x003"), QString(), left[16] + 2 * third, 4.8, third, 6, true, TextAlign::Right);
    ReportLabel* peff = label(f, QStringLiteral("peff001"), QString(), 1, 8.6, 45, 6, true);
    ReportLabel* ttl = label(f, QStringLiteral("ttl002"), QString(), 46, 8.6, page - 47, 6, true);
    auto* memo = f->add<ReportMemo>(QStringLiteral("ppMemo3"), 1, 14, page - 2, 4);
    // Stretching lets the notepad grow with the remarks, and without KeepTogether a long one may
    // run on to the next page.
    memo->Stretch = true;
    memo->KeepTogether = false;
    memo->Font = arial(7);
    // These texts are read once for the whole selection, so they do not change from one factory
    // group to the next.
    f->BeforePrint = [this, total001, x002, x003, peff, ttl, memo] {
        total001->Caption = totals_;
        x002->Caption = x002_;
        x003->Caption = x003_;
        x003->FontColor = x003Color_;
        peff->Caption = peff_;
        ttl->Caption = ttl_;
        memo->Lines = notepad_;
    };

    // summary: the Kesto block, its tip and the customer style block
    ReportBand* s = report_->Summary();
    s->Height = 8;
    auto* sub1 = s->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 2, page, 5);
    Report* kr = sub1->SubReport();
    kestoPipe_ = new DataPipeline(kr, QStringLiteral("ppDBPipeline5"));
    // The sub-report has a pipeline of its own, so stepping through the Kesto rows does not move
    // the main report's record.
    kestoPipe_->setDataSet(kesto_);
    kr->setPipeline(kestoPipe_);
    const double fixedW[] = {9, 16, 22, 24, 9, 9};
    const char* fixedHead[] = {"Line", "Project", "Cust Style", "QN #", "Com-\ning\nBal", "Kesto\nQty\nBal"};
    std::vector<double> kl;
    double x = 0;
    for (double w : fixedW) { kl.push_back(x); x += w; }
    // The fixed columns take 89 mm unscaled and the five slots share what is left: on a 284 mm
    // page, (284 - 89) / 5 = 39 mm each.
    const double slotW = (page - x) / 5;
    // The Kesto rows are selected by one stamp, so grouping on tm makes the whole block a single
    // group under one heading.
    ReportGroup* gTm = kr->addGroup(QStringLiteral("ppGroup6"), QStringLiteral("tm"));
    gTm->KeepTogether = true;
    ReportBand* kh = gTm->Header();
    kh->Height = 16;
    kh->setObjectName(QStringLiteral("ppGroupHeaderBand6"));
    label(kh, QStringLiteral("c_kesto"), QStringLiteral("Kesto information : - "), 0, 0.5, 60, 8, true);
    kh->add<ReportLine>(QStringLiteral("kHeadTop"), 0, 5, page, 0.1);
    for (size_t i = 0; i < std::size(fixedW); ++i) {
        ReportLabel* l = label(kh, QStringLiteral("kh%1").arg(i), QString::fromLatin1(fixedHead[i]), kl[i], 5.4, fixedW[i] - 0.4, 5,
                               false, TextAlign::Center);
        l->WordWrap = true;
        l->Height = 10;
    }
    // The three shares must add up to 1, or a slot would run into the next: 39 mm splits into 14.8
    // for the number, 16.4 for date and time and 7.8 for the quantity.
    const double numW = slotW * 0.38, dateW = slotW * 0.42, qtyW = slotW * 0.2;
    for (int k = 1; k <= 5; ++k) {
        const double sx = x + (k - 1) * slotW;
        const QString n = QString::number(k);
        label(kh, QStringLiteral("sh%1a").arg(n), QStringLiteral("Kesto"), sx, 5.4, numW, 5, false, TextAlign::Center);
        label(kh, QStringLiteral("sh%1b").arg(n), QStringLiteral("Manifest #"), sx, 8.4, numW, 5, false, TextAlign::Center);
        label(kh, QStringLiteral("sh%1c").arg(n), QStringLiteral("Ex-fty date/time"), sx + numW, 6.9, dateW, 5, false, TextAlign::Center);
        label(kh, QStringLiteral("sh%1d").arg(n), QStringLiteral("Kesto"), sx + numW + dateW, 5.4, qtyW, 5, false, TextAlign::Center);
        label(kh, QStringLiteral("sh%1e").arg(n), QStringLiteral("Qty"), sx + numW + dateW, 8.4, qtyW, 5, false, TextAlign::Center);
        label(kh, QStringLiteral("sh%1f").arg(n), QStringLiteral("(Swung*)"), sx + numW + dateW, 11.4, qtyW, 5, false, TextAlign::Center);
    }
    kh->add<ReportLine>(QStringLiteral("kHeadBottom"), 0, 15.6, page, 0.1);
    // Hides the headings of slots that no row of the run uses. The letters a to f must match the
    // six labels made per slot above; slots count from 1, slotUsed_ from 0.
    kh->BeforePrint = [this, kr] {
        for (int k = 1; k <= 5; ++k)
            for (const char part : {'a', 'b', 'c', 'd', 'e', 'f'})
                kr->Component<ReportLabel>(QStringLiteral("sh%1%2").arg(k).arg(QLatin1Char(part)))->Visible = slotUsed_[size_t(k - 1)];
    };
    for (const char* g : {"pline", "seq"}) {
        ReportGroup* kg = kr->addGroup(QStringLiteral("ppGroup_k") + QString::fromLatin1(g), QString::fromLatin1(g));
        kg->Header()->Height = 0;
        kg->Footer()->Height = 0;
    }
    ReportBand* kd = kr->Detail();
    kd->Height = 3.4;
    kd->setObjectName(QStringLiteral("ppDetailBand2"));
    const char* fixedName[] = {"kpline", "kjno", "kstyle", "kqn", "kbal2", "kbal"};
    for (size_t i = 0; i < std::size(fixedW); ++i)
        label(kd, QString::fromLatin1(fixedName[i]), QString(), kl[i], 0.2, fixedW[i] - 0.6, 6, true,
              i >= 4 ? TextAlign::Right : TextAlign::Left);
    for (int k = 1; k <= 5; ++k) {
        const double sx = x + (k - 1) * slotW;
        label(kd, QStringLiteral("kesto%1").arg(k), QString(), sx + 0.5, 0.2, numW - 0.5, 6, true);
        label(kd, QStringLiteral("exfty%1").arg(k), QString(), sx + numW, 0.2, dateW * 0.5, 6, true, TextAlign::Right);
        label(kd, QStringLiteral("sep%1").arg(k), QStringLiteral(" / "), sx + numW + dateW * 0.5, 0.2, dateW * 0.15, 6, true,
              TextAlign::Center);
        label(kd, QStringLiteral("extm%1").arg(k), QString(), sx + numW + dateW * 0.65, 0.2, dateW * 0.35, 6, true);
        label(kd, QStringLiteral("sqty%1").arg(k), QString(), sx + numW + dateW, 0.2, qtyW - 0.5, 6, true, TextAlign::Right);
    }
    kd->BeforePrint = [this, kr] {
        auto v = [this](const QString& f) { return kestoPipe_->Value(f); };
        auto set = [kr](const QString& name, const QString& text) { kr->Component<ReportLabel>(name)->Caption = text; };
        set(QStringLiteral("kpline"), v(QStringLiteral("pline")).toString());
        set(QStringLiteral("kjno"), v(QStringLiteral("j_no")).toString());
        set(QStringLiteral("kstyle"), v(QStringLiteral("flag6")).toString() + v(QStringLiteral("cstyle")).toString());
        set(QStringLiteral("kqn"), v(QStringLiteral("j2_job")).toString() + QStringLiteral(" - ") + v(QStringLiteral("rwo")).toString()
                                       + QStringLiteral(" - ") + v(QStringLiteral("fccs")).toString());
        set(QStringLiteral("kbal2"), v(QStringLiteral("bal2")).toString());
        set(QStringLiteral("kbal"), v(QStringLiteral("bal")).toString());
        // Gathers the five shares first, because a slot's colour depends on the others and on the
        // row's qty. The colours are therefore set in a second loop.
        std::array<QVariant, 5> sq;
        for (int k = 1; k <= 5; ++k) {
            const QString n = QString::number(k);
            const QVariant kesto = v(QStringLiteral("kesto") + n);
            set(QStringLiteral("kesto") + n, kesto.toString());
            set(QStringLiteral("exfty") + n, day("yy-MM-dd", v(QStringLiteral("exfty") + n)));
            // The slash has a fixed caption, so it is switched through its visibility; without
            // this, unused slots would show a lone " / ".
            kr->Component<ReportLabel>(QStringLiteral("sep") + n)->Visible = !kesto.isNull();
            const QVariant tmv = v(QStringLiteral("extm") + n);
            set(QStringLiteral("extm") + n, tmv.isNull() ? QString() : FormatTime(QStringLiteral("hh:nn"), tmv.toTime()));
            // The raw value is kept for the colours even where a zero or null share prints as
            // blank.
            sq[size_t(k - 1)] = v(QStringLiteral("sqty") + n);
            set(QStringLiteral("sqty") + n, sq[size_t(k - 1)].toInt() == 0 ? QString() : sq[size_t(k - 1)].toString());
        }
        const std::array<QColor, 5> c = slotColors(sq, v(QStringLiteral("qty")).toInt());
        for (int k = 1; k <= 5; ++k) kr->Component<ReportLabel>(QStringLiteral("sqty%1").arg(k))->FontColor = c[size_t(k - 1)];
    };
    ReportBand* ks = kr->Summary();
    ks->Height = 14;
    ks->add<ReportShape>(QStringLiteral("tipFrame"), 0, 1, 110, 8);
    label(ks, QStringLiteral("c_tip"), QStringLiteral("TIP"), 1, 1.5, 10, 7, true);
    label(ks, QStringLiteral("tip"), QStringLiteral("Kesto Qty (swung*) is included the qty swung from previous Kestos"), 1, 5, 108, 6);

    // the customer style block
    auto* sub2 = ks->add<ReportSubReport>(QStringLiteral("ppSubReport2"), 0, 10, page, 4);
    Report* sr = sub2->SubReport();
    stylePipe_ = new DataPipeline(sr, QStringLiteral("ppDBPipeline6"));
    stylePipe_->setDataSet(styles_);
    sr->setPipeline(stylePipe_);
    // These widths are plain millimetres and are not scaled. They add up to 196, the value sx
    // holds after the loop below, from which the two total efficiencies are placed at 168 and 182,
    // under the last two columns.
    const struct {
        const char* name;
        const char* head;
        double w;
    } sc[] = {{"sjno", "Cust Code", 14},  {"sstyle", "Cust Style", 28}, {"sqty", "Sewn Qty", 14},  {"a0004", "Curr Diff\nfrom", 12},
              {"a0005", "\nto", 12},       {"a0006", "Locked Diff\nfrom", 12}, {"a0007", "\nto", 12}, {"a0008", "QN Org.\nfrom", 16},
              {"a0009", "\nto", 16},       {"a0010", "RWO\nfrom", 16},  {"a0011", "\nto", 16},     {"a0002", "Opt %\nDefault", 14},
              {"a0003", "[As at date]\nCurr", 14}};
    ReportBand* st = sr->Title();
    st->Height = 15;
    label(st, QStringLiteral("c_style"), QStringLiteral("Style Sewed Qty / eff (style dependent) : -  "), 0, 0.5, 90, 8, true);
    // Spans the four 12 mm difference columns, which run from 14 + 28 + 14 = 56 to 104 mm.
    label(st, QStringLiteral("c_exfty"), QStringLiteral("Ex-fty Date"), 56, 4.5, 48, 6, false, TextAlign::Center);
    ReportBand* sd = sr->Detail();
    sd->Height = 3.6;
    double sx = 0;
    for (const auto& c : sc) {
        const QString n = QString::fromLatin1(c.name);
        ReportLabel* hl = label(st, QStringLiteral("h_") + n, QString::fromLatin1(c.head), sx, 7.5, c.w - 0.4, 5.5, false, TextAlign::Center);
        hl->WordWrap = true;
        hl->Height = 7;
        label(sd, n, QString(), sx, 0.2, c.w - 0.6, 6, false, n == QLatin1String("sjno") || n == QLatin1String("sstyle") ? TextAlign::Left : TextAlign::Right);
        sx += c.w;
    }
    sd->setObjectName(QStringLiteral("ppDetailBand3"));
    sd->BeforePrint = [this, sr] {
        // The default colour matters: a label keeps its FontColor, so setting black each time
        // clears the red or green of the previous row.
        auto set = [sr](const char* name, const QString& text, const QColor& colour = kBlack) {
            ReportLabel* l = sr->Component<ReportLabel>(QString::fromLatin1(name));
            l->Caption = text;
            l->FontColor = colour;
        };
        const QString code = stylePipe_->Value(QStringLiteral("j_no")).toString();
        set("sjno", code);
        set("sstyle", stylePipe_->Value(QStringLiteral("flag6")).toString() + stylePipe_->Value(QStringLiteral("cstyle")).toString());
        set("sqty", num("#0,0", stylePipe_->Value(QStringLiteral("qty"))));
        // Figures are stored per customer code, so two styles of one code show the same ranges and
        // efficiencies. An unknown code gives a default StyleTexts instead of an error.
        const StyleTexts t = styleTexts_.value(code);
        set("a0004", t.ranges[0], t.diffColors[0]);
        set("a0005", t.ranges[1], t.diffColors[1]);
        // Maps ranges[2] to ranges[7] on to a0006 to a0011; the first two were set above because
        // they carry colours.
        const char* rest[] = {"a0006", "a0007", "a0008", "a0009", "a0010", "a0011"};
        for (int i = 0; i < 6; ++i) set(rest[i], t.ranges[i + 2]);
        set("a0002", t.def);
        set("a0003", t.cur, t.curColor);
    };
    ReportBand* ss = sr->Summary();
    ss->Height = 5;
    ReportLabel* b1 = label(ss, QStringLiteral("b0001"), QString(), 0, 1, 54, 6, true);
    ReportLabel* ttlQty = label(ss, QStringLiteral("sumqty"), QString(), 28, 1, 28, 6, true, TextAlign::Right);
    ReportLabel* b2 = label(ss, QStringLiteral("b0002"), QString(), sx - 28, 1, 13.4, 6, true, TextAlign::Right);
    ReportLabel* b3 = label(ss, QStringLiteral("b0003"), QString(), sx - 14, 1, 13.4, 6, true, TextAlign::Right);
    ss->setObjectName(QStringLiteral("ppSummaryBand3"));
    // Adds up the quantities by moving the pipeline through all its records, which leaves it on
    // the last one. That suits a summary band, whose detail rows are already done.
    ss->BeforePrint = [this, b1, ttlQty, b2, b3] {
        double sum = 0;
        for (int i = 0; i < stylePipe_->RecordCount(); ++i) {
            stylePipe_->MoveTo(i);
            sum += stylePipe_->Value(QStringLiteral("qty")).toDouble();
        }
        b1->Caption = b0001_;
        ttlQty->Caption = QStringLiteral("TTL =   ") + FormatFloat(QStringLiteral("#0,0"), sum);
        b2->Caption = b0002_;
        b3->Caption = b0003_;
        b3->FontColor = b0003Color_;
    };
}

// Call it after the data sets are opened and before Print(). sel_ must be stored first, because
// readFooter() and readStyles() build their criteria from it.
void QnSumReport::prepare(const DashboardSelection& sel, const QDateTime& tm, bool styleBlock)
{
    sel_ = sel;
    report_->Component<ReportSubReport>(QStringLiteral("ppSubReport2"))->Visible = styleBlock;
    readRows(tm);
    readFooter();
    ClientDataSet q;
    for (int k = 1; k <= 5; ++k) {
        // The slot number replaces both placeholders: for k = 3 the query selects and tests
        // kesto3.
        q.OpenWith(qnsum_sql::sql("slotUsed").arg(k), {tm});
        slotUsed_[size_t(k - 1)] = !q.IsEmpty();
        q.Close();
    }
    // Cleared even when no style block is wanted, so that texts of an earlier customer's run do
    // not linger.
    styleTexts_.clear();
    if (styleBlock) readStyles();
}

// Builds one RowTexts per ledger row in data set order. What belongs to the QN is looked up once
// per line and seq and kept in qns; efficiency, start, finish and past difference are looked up
// for each row.
void QnSumReport::readRows(const QDateTime& tm)
{
    rows_.clear();
    if (!data_->Active()) return;
    ClientDataSet q;
    struct QnTexts {
        QString letter, qty, colour, currDiff, locked, qnOrg, rwo, ct;
        QColor currDiffColor = kBlack;
        QVariantMap next;
    };
    QHash<QString, QnTexts> qns;
    // The pipeline reads this same data set, so the record number is noted before the walk and set
    // again at the end.
    const int keep = data_->RecNo();
    for (data_->First(); !data_->Eof(); data_->Next()) {
        const QString line = data_->FieldByName(QStringLiteral("pline"))->AsString();
        const int seq = data_->FieldByName(QStringLiteral("seq"))->AsInteger();
        const QVariantList key = {line, seq};
        // The separator keeps keys apart: line "A1" with seq 12 and line "A11" with seq 2 would
        // otherwise both give "A112".
        const QString id = line + QLatin1Char('|') + QString::number(seq);
        if (!qns.contains(id)) {
            QnTexts t;
            const QVariantMap mark = lookUp(q, qnsum_sql::sql("qnConfirmed"), key);
            const bool confirmed = mark.value(QStringLiteral("cfmd")).toInt() == 1;
            double q2 = 0, q3 = 0;
            // The sums are needed for a confirmed QN alone; for others q2 stays 0, which leads to
            // the "p" branch below.
            if (confirmed) {
                const QVariantMap sums = lookUp(q, qnsum_sql::sql("qnTotals"), key);
                q2 = sums.value(QStringLiteral("q2")).toDouble();
                q3 = sums.value(QStringLiteral("q3")).toDouble();
            }
            const QVariantMap qn = lookUp(q, qnsum_sql::sql("qnRow"), key);
            // "C" needs both the confirmation and a positive tqty sum. A confirmed QN with q2 = 0
            // and q3 = 1200 prints "p" and 1,200; an unconfirmed one prints "p" and the schedule's
            // scqty.
            if (q2 > 0) {
                t.letter = QStringLiteral("C");
                t.qty = FormatFloat(QStringLiteral("0,0"), q2);
            } else {
                t.letter = QStringLiteral("p");
                t.qty = FormatFloat(QStringLiteral("0,0"), confirmed ? q3 : qn.value(QStringLiteral("scqty")).toDouble());
            }
            t.colour = qn.value(QStringLiteral("acol")).toString();
            const QVariant rqxc = qn.value(QStringLiteral("rqxc"));
            t.currDiff = rqxc.isNull() ? QStringLiteral("--") : QString::number(rqxc.toInt());
            t.currDiffColor = rqxc.isNull() ? kBlack : diffColor(rqxc.toDouble());
            const QVariant qrxc = qn.value(QStringLiteral("qrxc"));
            const QString flag5 = qn.value(QStringLiteral("flag5")).toString();
            // The order of the tests matters. With a flag the value prints whatever its sign, so
            // flag "A" and -3 give "A -3"; without one, zero and negative values print "--".
            t.locked = qrxc.isNull()        ? QStringLiteral("--")
                       : !flag5.isEmpty()   ? flag5 + QLatin1Char(' ') + FloatToStr(qrxc.toDouble())
                       : qrxc.toDouble() > 0 ? FloatToStr(qrxc.toDouble())
                                             : QStringLiteral("--");
            // A missing date also drops the text that belongs to it, so "--" stands alone.
            auto dated = [&qn](const char* d, const char* w) {
                const QString s = day("yy/MM/dd", qn.value(QString::fromLatin1(d)));
                return s.isEmpty() ? QStringLiteral("--") : s + QLatin1Char(' ') + qn.value(QString::fromLatin1(w)).toString();
            };
            t.qnOrg = dated("tzlcrq", "tz_w");
            t.rwo = dated("yqlcrq", "yq_w");
            const QDate from = qn.value(QStringLiteral("cfksrq")).toDate(), to = qn.value(QStringLiteral("cfwcrq")).toDate();
            // Both end days count, hence the + 1: from the 3rd to the 7th gives 5.0. The test for
            // empty dates comes first, since a span from an empty date has no meaning.
            t.ct = IsEmptyDate(from) || IsEmptyDate(to) ? QStringLiteral("--")
                                                        : FormatFloat(QStringLiteral("0.0"), double(from.daysTo(to) + 1));
            // the next day's goal, once per QN under its own stamp
            const QDateTime stamp = tm.addMSecs(qns.size() + 1);
            // The QN is not yet in qns, so the first gets tm + 1 ms, the second tm + 2 ms and so
            // on. The procedure must run before the look-up, which finds the result by line, seq
            // and this stamp.
            q.ExecuteWith(qnsum_sql::sql("nextGa"), {line, seq, stamp});
            t.next = lookUp(q, qnsum_sql::sql("nextGaRow"), {line, seq, stamp});
            qns.insert(id, t);
        }
        // The reference stays valid for the rest of this pass because nothing is inserted into the
        // hash until the next record.
        const QnTexts& t = qns[id];
        RowTexts r;
        r.letter = t.letter;
        r.qty = t.qty;
        r.colour = t.colour;
        r.currDiff = t.currDiff;
        r.currDiffColor = t.currDiffColor;
        r.locked = t.locked;
        r.qnOrg = t.qnOrg;
        r.rwo = t.rwo;
        r.ct = t.ct;
        // Narrowed to the row's own day, unlike the QN figures above. If nothing matches, both
        // efficiencies print 0.00, a tie that effColor paints green.
        const QVariantMap eff = lookUp(q, qnsum_sql::sql("rowEff"), {line, seq, data_->FieldByName(QStringLiteral("dt1"))->AsDate()});
        r.def = num("0.00", eff.value(QStringLiteral("s5")), QStringLiteral("0.00"));
        r.cur = num("0.00", eff.value(QStringLiteral("s6")), QStringLiteral("0.00"));
        r.curColor = effColor(r.def, r.cur);
        const QVariantMap qn = lookUp(q, qnsum_sql::sql("rowQn"), key);
        r.start = day("yyyy-MM-dd", qn.value(QStringLiteral("cplan")));
        // cplan goes first; plan_date steps in when cplan is missing.
        if (r.start.isEmpty()) r.start = day("yyyy-MM-dd", qn.value(QStringLiteral("plan_date")));
        const QString finish = day("yy/MM/dd", qn.value(QStringLiteral("cfwcrq")));
        // A finish date is required for the whole text. With flag3 starting with 'x' and cfwcjs
        // 14.5 it reads "x  14.5  /  " and then the date; any other flag3 gives "c".
        r.last = finish.isEmpty() ? QStringLiteral("--")
                                  : (qn.value(QStringLiteral("flag3")).toString().startsWith(QLatin1Char('x')) ? QStringLiteral("x  ")
                                                                                                              : QStringLiteral("c  "))
                                        + num("0.0", qn.value(QStringLiteral("cfwcjs")), QStringLiteral("0.0")) + QStringLiteral("  /  ")
                                        + finish;
        // Sums psect less csect over the QN's ledger rows without a date limit, so rows of one QN
        // show the same figure.
        r.past = num("0.0", lookUp(q, qnsum_sql::sql("rowPastDiff"), key).value(QStringLiteral("st")), QStringLiteral("0.0"));
        // Without a goal row the three texts stay blank, which sets "no goal" apart from a goal of
        // 0.00.
        if (!t.next.isEmpty()) {
            r.ga = num("0.00", t.next.value(QStringLiteral("pqty")), QStringLiteral("0.00"));
            r.gc = num("0.00", t.next.value(QStringLiteral("aqty1")), QStringLiteral("0.00"));
            r.cst = num("0.00", t.next.value(QStringLiteral("ct2")), QStringLiteral("0.00")) + QLatin1Char('(')
                    + num("0.00 %", t.next.value(QStringLiteral("eff1")), QStringLiteral("0.00 %")) + QLatin1Char(')');
        }
        r.phase = data_->FieldByName(QStringLiteral("lflag"))->AsString();
        // One entry per record, without exception: the detail handler uses the record position as
        // the index into rows_.
        rows_.push_back(r);
    }
    if (keep > 0) data_->setRecNo(keep);
}

// Reads the footer texts from the database by the stored selection, not from the rows already
// loaded. It overwrites the members of the previous run.
void QnSumReport::readFooter()
{
    ClientDataSet q;
    const QVariantList dates = {sel_.d1, sel_.d2};
    const SqlCriteria c = sel_.criteria(3);
    // Binds d1 and d2 ahead of the criteria values, so it fits the texts whose first two
    // parameters are the dates.
    auto read = [&](const SqlText& sql, const SqlCriteria& crit) { return lookUp(q, sql, joined(dates, crit.values()), crit.text()); };

    const QVariantMap n = read(qnsum_sql::sql("footCounts"), c);
    totals_.clear();
    const struct {
        const char* caption;
        const char* field;
    } counts[] = {{"project :  ", "p2"}, {"cust style :  ", "c1"}, {"line :  ", "p1"}, {"QN :  ", "s4"}, {"Clr :  ", "s5"}};
    // A caption is added when its count came back, so a failed look-up leaves the line empty
    // rather than printing captions without numbers.
    for (const auto& k : counts)
        if (!n.value(QString::fromLatin1(k.field)).isNull())
            totals_ += QString::fromLatin1(k.caption) + n.value(QString::fromLatin1(k.field)).toString() + QStringLiteral("    ");

    const QVariantMap avg = read(qnsum_sql::sql("footAverages"), c);
    x002_ = num("0.00", avg.value(QStringLiteral("s1")), QStringLiteral("0.00"));
    x003_ = num("0.00", avg.value(QStringLiteral("s2")), QStringLiteral("0.00"));
    // Red when the current average prints below the default, green when above, black when the two
    // texts show the same number.
    x003Color_ = printed(x002_) > printed(x003_) ? kRed : printed(x002_) < printed(x003_) ? kGreen : kBlack;

    const double linkage =
        read(qnsum_sql::sql("footLinkage"), sel_.criteria(3, QStringLiteral("b."), QStringLiteral("a."))).value(QStringLiteral("ltc_d1")).toDouble();
    const QVariantMap act = read(qnsum_sql::sql("footActual"), c);
    const double e = act.value(QStringLiteral("s1")).toDouble(), cs = act.value(QStringLiteral("s2")).toDouble();
    const double onHold = read(qnsum_sql::sql("footOnHold"), c).value(QStringLiteral("s2")).toDouble();
    // The default hours and the remarks are narrowed by plant and workshop alone. For a customer's
    // run the divisor d therefore remains the calendar hours of the whole workshop.
    DashboardSelection shopOnly;
    shopOnly.plant = sel_.plant;
    shopOnly.shop = sel_.shop;
    const SqlCriteria cs3 = shopOnly.criteria(3);
    q.OpenWith(qnsum_sql::sql("footDefault").arg(cs3.text()), joined(dates, cs3.values()));
    double d = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        d += q.FieldByName(QStringLiteral("csect"))->AsFloat();
        // Handles pending events between rows, so the window keeps responding during a long read.
        QCoreApplication::processEvents();
    }
    q.Close();
    // Relates the hours worked, weighted by efficiency, to the calendar's default hours: 80 % over
    // 50 hours against 100 default hours gives 80 * 50 / 100 = 40.00. Capacity utilization below
    // leaves efficiency out and gives 50.00. Both print 0.00 when d is not positive, which avoids
    // a division by zero.
    peff_ = QStringLiteral("Productivity eff %: ") + FormatFloat(QStringLiteral("0.00"), d > 0 ? e * cs / d : 0.0);
    ttl_ = QStringLiteral("Total on-hold sect hr = ") + FormatFloat(QStringLiteral("0.0"), onHold) + QStringLiteral("    Total Linkage Time = ")
           + FormatFloat(QStringLiteral("0.0"), linkage) + QStringLiteral("    Default ttl sect hr from current line work calendar = ")
           + FormatFloat(QStringLiteral("0.0"), d) + QStringLiteral("    Capacity Utilization %:  ")
           + FormatFloat(QStringLiteral("0.00"), d > 0 ? cs * 100 / d : 0.0);
    const double phase = read(qnsum_sql::sql("footPhase"), c).value(QStringLiteral("s1")).toDouble();
    // The phase is cut to its whole part before it is weighted by hours: 2.6 over 10 hours and 4.0
    // over 30 give (2 * 10 + 4 * 30) / 40 = 3.5.
    ttl_ += QStringLiteral("    Current phase of line efficiency: ") + FormatFloat(QStringLiteral("0.0"), phase);

    // The assignment drops the notes of the previous run; the heading prints even when no remarks
    // follow.
    notepad_ = {QStringLiteral("General Manager - Operations' Notepad : - ")};
    // Remarks are read just for a chosen workshop, so a run across workshops shows the heading
    // alone.
    if (!sel_.shop.isEmpty()) {
        q.OpenWith(qnsum_sql::sql("footRemarks").arg(cs3.text()), joined(dates, cs3.values()));
        for (q.First(); !q.Eof(); q.Next()) {
            if (!q.FieldByName(QStringLiteral("remarks"))->IsNull())
                notepad_ << q.FieldByName(QStringLiteral("tshop"))->AsString() + QStringLiteral(" :  ")
                                + q.FieldByName(QStringLiteral("remarks"))->AsString();
            QCoreApplication::processEvents();
        }
        q.Close();
    }
    notepad_ << QString();
}

// Fills styleTexts_ for the detail rows and the b000x members for the summary line. The summary
// figures are read even when the style data set is closed.
void QnSumReport::readStyles()
{
    ClientDataSet q;
    const QVariantList dates = {sel_.d1, sel_.d2};
    if (styles_->Active()) {
        const int keep = styles_->RecNo();
        for (styles_->First(); !styles_->Eof(); styles_->Next()) {
            const QString code = styles_->FieldByName(QStringLiteral("j_no"))->AsString();
            // The data set has one row per code, flag and style, so a code can come up several
            // times; its figures need one look-up.
            if (styleTexts_.contains(code)) continue;
            StyleTexts t;
            // Numbered from 4, because the code takes :x1 and the dates :x2 and :x3.
            const SqlCriteria c = sel_.criteria(4);
            const QVariantMap eff = lookUp(q, qnsum_sql::sql("styleEff"), joined({code, sel_.d1, sel_.d2}, c.values()), c.text());
            t.def = num("0.00", eff.value(QStringLiteral("s5")), QStringLiteral("0.00"));
            t.cur = num("0.00", eff.value(QStringLiteral("s6")), QStringLiteral("0.00"));
            t.curColor = effColor(t.def, t.cur);
            // Every condition takes the alias a, since styleRanges joins two tables and filters
            // the selection on the schedule side.
            const SqlCriteria ca = sel_.criteria(4, QStringLiteral("a."), QStringLiteral("a."));
            const QVariantMap r = lookUp(q, qnsum_sql::sql("styleRanges"), joined({code, sel_.d1, sel_.d2}, ca.values()), ca.text());
            // a1 and a2 are the smallest and largest current difference. Missing values stay blank
            // here, where the ledger rows print "--".
            for (int i = 0; i < 2; ++i) {
                const QVariant v = r.value(QStringLiteral("a%1").arg(i + 1));
                t.ranges[i] = v.isNull() ? QString() : QString::number(v.toInt());
                t.diffColors[i] = v.isNull() ? kBlack : diffColor(v.toDouble());
            }
            // Locked differences print when positive; null, zero and negative ones become "--". No
            // flag is put in front, unlike in the ledger rows.
            for (int i = 2; i < 4; ++i) {
                const QVariant v = r.value(QStringLiteral("a%1").arg(i + 1));
                t.ranges[i] = !v.isNull() && v.toDouble() > 0 ? FloatToStr(v.toDouble()) : QStringLiteral("--");
            }
            // The field number is one above the index: ranges[4] takes a5 and ranges[7] takes a8.
            for (int i = 4; i < 8; ++i) t.ranges[i] = day("yy/MM/dd", r.value(QStringLiteral("a%1").arg(i + 1)));
            styleTexts_.insert(code, t);
        }
        if (keep > 0) styles_->setRecNo(keep);
    }
    // Back to numbering from 3: the two summary texts bind the dates alone and cover all codes of
    // the selection.
    const SqlCriteria c = sel_.criteria(3);
    const QVariantMap eff = lookUp(q, qnsum_sql::sql("styleSumEff"), joined(dates, c.values()), c.text());
    b0002_ = num("0.00", eff.value(QStringLiteral("s1")), QStringLiteral("0.00"));
    b0003_ = num("0.00", eff.value(QStringLiteral("s2")), QStringLiteral("0.00"));
    // Works on the printed texts like the factory footer, so averages that round to the same
    // number are black.
    b0003Color_ = printed(b0002_) > printed(b0003_) ? kRed : printed(b0002_) < printed(b0003_) ? kGreen : kBlack;
    const QVariantMap n = lookUp(q, qnsum_sql::sql("styleSumCounts"), joined(dates, c.values()), c.text());
    b0001_ = QStringLiteral("project :  ") + n.value(QStringLiteral("p2")).toString() + QStringLiteral("    ") + QStringLiteral("cust style :  ")
             + n.value(QStringLiteral("c1")).toString();
}
