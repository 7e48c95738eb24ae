/*
 * Lays out and drives a printed report of label size quantities and ratios. The constructor binds
 * the row set to a pipeline and builds each band once; setRun then fills in the texts and switches
 * of one print. During printing the bands' BeforePrint handlers read the current row, choose
 * between two alternative header and footer pairs, write the size captions and colour the key
 * sizes. The handlers find their components by object name, so the names given in build() are a
 * contract with setRun and the handlers.
 */
#include "masterdata/customer/sizeratioreport.h"

#include "masterdata/common/mdreport.h"
#include "masterdata/customer/customer_sql.h"
#include "masterdata/customer/sizeratio.h"
#include "platform/data/clientdataset.h"

namespace customer {

namespace {

// The three sections are for positive, negative and zero values; the empty quotes in the last one
// leave a zero quantity blank.
const char kSrQty[] = "#0;-#0;''";
// Same three sections for ratios. The block sums keep this format, while setRun replaces it on the
// ratio texts of the lines.
const char kSrRatio[] = "#,0.00;-#,0.00;''";

// Column lefts (mm): the line's key, then ten sizes, "=", the total.
const double kSrKeyX[] = {0, 14, 32, 42, 66, 78};
// Each left edge follows from the one before: 86 + 10 * 9 puts "=" at 176, the total starts at 179
// and ends at 192, where the percent sign begins. A change of kSrSizeW moves everything to the
// right of the sizes.
const double kSrSizeX = 86, kSrSizeW = 9, kSrEqX = kSrSizeX + 10 * kSrSizeW, kSrTotX = kSrEqX + 3, kSrTotW = 13;

// Gives the two-digit suffix used in both field and component names: 1 becomes "01", so "q" +
// srTwo(1) is the field q01, and 10 stays "10".
QString srTwo(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Both block headers carry these headings, so the prefix ("g16" or "g17") keeps their component
// names apart.
void srHeadingRow(ReportBand* b, const QString& prefix)
{
    const char* heads[] = {"Customer", "Product\nType", "Brand\nCode", "Brand Name", "Product\nCategory", "Cups"};
    // A heading is as wide as the gap to the next column: the first gets 14 - 0 = 14 mm, and the
    // last runs up to the sizes, 86 - 78 = 8 mm.
    for (int i = 0; i < 6; ++i)
        sah::headingCell(b, prefix + QStringLiteral("h%1").arg(i), QLatin1String(heads[i]), kSrKeyX[i], 4,
                         (i < 5 ? kSrKeyX[i + 1] : kSrSizeX) - kSrKeyX[i], 6, true, TextAlign::Left);
    sah::headingCell(b, prefix + QStringLiteral("hq"), QStringLiteral("Qty"), kSrTotX, 4, kSrTotW, 6, true);
    mdr::label(b, prefix + QStringLiteral("pct"), QStringLiteral(" % "), kSrTotX + kSrTotW, 8, 6, 6, true);
}

// Sums of the quantities and ratios of a block.
void srBlockSums(ReportBand* f, ReportGroup* g, const QString& prefix)
{
    // Two lines of sums fit in this height: quantities at 0.5 mm and ratios 3.5 mm lower, at 4.0
    // mm.
    f->Height = 8;
    // Indexes 0 to 9 are the sizes 01 to 10 and index 10 is the total, whose fields end in 21. The
    // same convention runs through the detail band, setRun and the key marking.
    for (int i = 0; i <= 10; ++i) {
        const QString q = i < 10 ? QStringLiteral("q") + srTwo(i + 1) : QStringLiteral("q21");
        const QString t = i < 10 ? QStringLiteral("t") + srTwo(i + 1) : QStringLiteral("t21");
        const double x = i < 10 ? kSrSizeX + i * kSrSizeW : kSrTotX;
        const double w = i < 10 ? kSrSizeW : kSrTotW;
        for (int line = 0; line < 2; ++line) {
            auto* c = f->add<ReportDBCalc>(prefix + (line ? t : q), x, 0.5 + 3.5 * line, w - 0.5, 3);
            c->DataField = line ? t : q;
            c->DisplayFormat = QLatin1String(line ? kSrRatio : kSrQty);
            // The sum starts again with each group g, so it covers one size block. It must be the
            // group that owns this footer.
            c->ResetGroup = g;
            c->Alignment = TextAlign::Right;
            c->Font = QFont(QStringLiteral("Arial"));
            c->Font.setPointSizeF(6);
            c->Font.setBold(true);
        }
    }
}

} // namespace

SizeRatioReport::SizeRatioReport(QObject* owner, ClientDataSet* rows, ClientDataSet* keys, ClientDataSet* sku,
                                 std::function<bool()> onlyRatio)
    : BuiltReport(owner), rows_(rows), keys_(keys), sku_(sku), onlyRatio_(std::move(onlyRatio))
{
    // The pipeline has to exist before the report that reads through it, and report_ has to be set
    // before build(), which works on it.
    auto* p = new DataPipeline(owner, QStringLiteral("ppDBPipeline1"));
    p->setDataSet(rows_);
    report_ = mdr::lineReport(owner, QStringLiteral("ppReport5"), QPageLayout::Portrait, PassSetting::TwoPass, p);
    build();
}

void SizeRatioReport::build()
{
    Report* r = report_;
    const double width = r->contentWidth();
    ReportBand* h = r->Header();
    h->Height = 22;
    mdr::label(h, QStringLiteral("ppLabel1"), QStringLiteral("Customer Profile - Label Size Ratio "), 0, 0, 70, 11, true);
    mdr::label(h, QStringLiteral("ppLabel2"), QStringLiteral("/ Product Category & Brand dependent"), 70, 1, 60, 8);
    mdr::label(h, QStringLiteral("ppLabel3"), QStringLiteral("(Weighted average)"), 0, 5.5, 40, 8, true);
    mdr::printedAndPage(h, width, 0, QStringLiteral("Printed On"), QStringLiteral("Page"));
    mdr::label(h, QStringLiteral("ppLabel4"), QStringLiteral("Version   2.6.0"), width - 60, 10, 40, 8);
    mdr::label(h, QStringLiteral("ppLabel5"), QStringLiteral("Country of destination: "), 0, 11, 36, 8);
    mdr::label(h, QStringLiteral("country001"), QString(), 36, 11, 40, 8, true);
    mdr::label(h, QStringLiteral("ppLabel6"), QStringLiteral("Factory  "), 80, 11, 14, 8);
    mdr::label(h, QStringLiteral("fty002"), QString(), 94, 11, 20, 8, true);
    mdr::label(h, QStringLiteral("ppLabel7"), QStringLiteral("Customer  "), 0, 16, 16, 8);
    mdr::label(h, QStringLiteral("cust05"), QString(), 16, 16, 80, 8, true);
    mdr::label(h, QStringLiteral("dtrange1"), QString(), 100, 16, 90, 8);

    // The order of adding sets the nesting, with the customer outermost. These five groups print
    // nothing themselves, hence the zero heights; they only make the blocks break when one of
    // their fields changes.
    for (const char* f : {"cust", "ptyp", "lst2", "flag6", "lst2d"}) {
        ReportGroup* g = r->addGroup(QStringLiteral("ppGroup_") + QLatin1String(f), QLatin1String(f));
        g->Header()->Height = 0;
        g->Footer()->Height = 0;
    }
    // A block is one seq and blk together. The bar keeps different pairs apart: seq 1 with blk 12
    // gives "1|12" and seq 11 with blk 2 gives "11|2", which would both be "112" without it.
    auto blockKey = [this] {
        return QVariant(rows_->FieldByName(QStringLiteral("seq"))->AsString() + QLatin1Char('|')
                        + rows_->FieldByName(QStringLiteral("blk"))->AsString());
    };
    ReportGroup* g16 = r->addGroup(QStringLiteral("ppGroup16"), QStringLiteral("seq"));
    ReportGroup* g17 = r->addGroup(QStringLiteral("ppGroup17"), QStringLiteral("seq"));
    // Both groups break at the same rows because they share the key; DataSource3DataChange then
    // lets only one of the two pairs be visible.
    for (ReportGroup* g : {g16, g17}) {
        g->BreakValue = blockKey;
        g->KeepTogether = true;
    }
    // Plain block header: the size-system title over the block's sizes.
    ReportBand* h16 = g16->Header();
    h16->setObjectName(QStringLiteral("ppGroupHeaderBand16"));
    h16->Height = 13;
    srHeadingRow(h16, QStringLiteral("g16"));
    mdr::label(h16, QStringLiteral("xtitle001"), QString(), kSrSizeX, 1, 10 * kSrSizeW, 7, true);
    // The plain header prints the size codes straight from the fields s01 to s10.
    for (int i = 0; i < 10; ++i)
        mdr::text(h16, QStringLiteral("s") + srTwo(i + 1), QStringLiteral("s") + srTwo(i + 1), kSrSizeX + i * kSrSizeW, 8,
                  kSrSizeW - 0.5, QString(), TextAlign::Right, 6.5);
    h16->BeforePrint = [this] { ppGroupHeaderBand16BeforePrint(); };
    // Reference block header: the converted sizes.
    ReportBand* h17 = g17->Header();
    h17->setObjectName(QStringLiteral("ppGroupHeaderBand17"));
    h17->Height = 13;
    srHeadingRow(h17, QStringLiteral("g17"));
    mdr::label(h17, QStringLiteral("xtitle0001"), QString(), kSrSizeX, 1, 10 * kSrSizeW, 7, true);
    mdr::label(h17, QStringLiteral("xtitle0002"), QString(), kSrSizeX, 4, 10 * kSrSizeW, 6)->Visible = false;
    // Each size has two components at the same place: a label a0001 to a0010 that
    // ppGroupHeaderBand17BeforePrint fills, and the raw field text, kept hidden so that the two do
    // not print over each other. The raw texts are named r17s01 onwards because s01 is taken in
    // the other header.
    for (int i = 0; i < 10; ++i) {
        ReportLabel* a = mdr::label(h17, QStringLiteral("a00") + srTwo(i + 1), QString(), kSrSizeX + i * kSrSizeW, 8,
                                    kSrSizeW - 0.5, 6.5, false, TextAlign::Right);
        // A fixed width keeps the right-aligned label in line with its column whatever the length
        // of its caption.
        a->AutoSize = false;
        mdr::text(h17, QStringLiteral("r17s") + srTwo(i + 1), QStringLiteral("s") + srTwo(i + 1), kSrSizeX + i * kSrSizeW, 8,
                  kSrSizeW - 0.5, QString(), TextAlign::Right, 6.5)
            ->Visible = false;
    }
    h17->BeforePrint = [this] { ppGroupHeaderBand17BeforePrint(); };
    g16->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand16"));
    g17->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand17"));
    srBlockSums(g16->Footer(), g16, QStringLiteral("f16_"));
    srBlockSums(g17->Footer(), g17, QStringLiteral("f17_"));
    // The footers run the same choice as the headers, so that a block's sums belong to the header
    // pair in force for the current row.
    g16->Footer()->BeforePrint = [this] { DataSource3DataChange(); };
    g17->Footer()->BeforePrint = [this] { DataSource3DataChange(); };

    // A cup line: quantities, then ratios.
    ReportBand* d = r->Detail();
    d->setObjectName(QStringLiteral("ppDetailBand5"));
    d->Height = 7.5;
    const char* keys[] = {"cust", "ptyp", "lst2", "lst2d", "flag6", "pfit"};
    for (int i = 0; i < 6; ++i)
        mdr::text(d, QStringLiteral("d_") + QLatin1String(keys[i]), QLatin1String(keys[i]), kSrKeyX[i], 0.3,
                  (i < 5 ? kSrKeyX[i + 1] : kSrSizeX) - kSrKeyX[i] - 0.5, QString(), TextAlign::Left, 6.5);
    // Names made here are looked up later: d_q01 to d_q10 and d_q21 for quantities, p001 to p010
    // and p021 for ratios. The ratio text sits 3.5 mm under its quantity.
    for (int i = 0; i <= 10; ++i) {
        const double x = i < 10 ? kSrSizeX + i * kSrSizeW : kSrTotX;
        const double w = (i < 10 ? kSrSizeW : kSrTotW) - 0.5;
        const QString q = i < 10 ? QStringLiteral("q") + srTwo(i + 1) : QStringLiteral("q21");
        const QString t = i < 10 ? QStringLiteral("t") + srTwo(i + 1) : QStringLiteral("t21");
        const QString p = i < 10 ? QStringLiteral("p0") + srTwo(i + 1) : QStringLiteral("p021");
        mdr::text(d, QStringLiteral("d_") + q, q, x, 0.3, w, QLatin1String(kSrQty), TextAlign::Right, 6.5);
        mdr::text(d, p, t, x, 3.8, w, QLatin1String(kSrRatio), TextAlign::Right, 6.5);
    }
    mdr::label(d, QStringLiteral("eq1"), QStringLiteral("="), kSrEqX, 0.3, 3, 6.5);
    mdr::label(d, QStringLiteral("eq2"), QStringLiteral("="), kSrEqX, 3.8, 3, 6.5);
    mdr::label(d, QStringLiteral("pc2"), QStringLiteral("%"), kSrTotX + kSrTotW, 3.8, 4, 6.5);
    d->BeforePrint = [this] { ppDetailBand5BeforePrint(); };

    ReportBand* s = r->Summary();
    s->setObjectName(QStringLiteral("ppSummaryBand3"));
    s->Height = 8;
    // The names passed here include sz001, the label that ppDetailBand8BeforePrint writes to.
    sah::skuSummary(s, 1, sku_, QStringLiteral("ppDetailBand8"), QStringLiteral("sz001"),
                    [this] { ppDetailBand8BeforePrint(); });
}

// Changes components that stay in place between prints, so each switch is written for both values
// of onlyRatio; otherwise a setting of the last print would remain. The block footers are left to
// DataSource3DataChange, which asks onlyRatio_ itself while printing.
void SizeRatioReport::setRun(const QString& cust, const QString& dateRange, const QString& country,
                             const QString& factory, bool onlyRatio)
{
    component<ReportLabel>(QStringLiteral("cust05"))->Caption = cust;
    component<ReportLabel>(QStringLiteral("dtrange1"))->Caption = dateRange;
    component<ReportLabel>(QStringLiteral("country001"))->Caption = country;
    component<ReportLabel>(QStringLiteral("fty002"))->Caption = factory;
    component<ReportBand>(QStringLiteral("ppSummaryBand3"))->Visible = !onlyRatio;
    // Ratio only mode hides the quantity texts and shows the ratios as whole numbers: 25 prints as
    // "25" there and as "25.00" otherwise.
    for (int i = 0; i <= 10; ++i) {
        const QString n = i < 10 ? srTwo(i + 1) : QStringLiteral("21");
        component<ReportDBText>(QStringLiteral("d_q") + n)->Visible = !onlyRatio;
        component<ReportDBText>(i < 10 ? QStringLiteral("p0") + n : QStringLiteral("p021"))->DisplayFormat =
            onlyRatio ? QStringLiteral("#0;-#0") : QStringLiteral("#0.00;-#0.00");
    }
    // Only the "=" of the quantity line goes; eq2 belongs to the ratio line and stays.
    component<ReportLabel>(QStringLiteral("eq1"))->Visible = !onlyRatio;
}

void SizeRatioReport::DataSource3DataChange()
{
    // Without a current row there is nothing to decide on, and the bands keep the visibility they
    // had.
    if (!rows_->Active() || rows_->IsEmpty())
        return;
    const bool ref = sizeratio::referenceHeader(rows_->FieldByName(QStringLiteral("cust"))->AsString(),
                                                rows_->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                                rows_->FieldByName(QStringLiteral("flag6"))->AsString());
    component<ReportBand>(QStringLiteral("ppGroupHeaderBand17"))->Visible = ref;
    component<ReportBand>(QStringLiteral("ppGroupFooterBand17"))->Visible = ref;
    component<ReportBand>(QStringLiteral("ppGroupHeaderBand16"))->Visible = !ref;
    component<ReportBand>(QStringLiteral("ppGroupFooterBand16"))->Visible = !ref;
    // This comes last because it overrides the choice above for the footers; the headers are
    // unaffected. An unset onlyRatio_ counts as not ticked.
    if (onlyRatio_ && onlyRatio_()) {
        component<ReportBand>(QStringLiteral("ppGroupFooterBand16"))->Visible = false;
        component<ReportBand>(QStringLiteral("ppGroupFooterBand17"))->Visible = false;
    }
}

void SizeRatioReport::ppGroupHeaderBand16BeforePrint()
{
    DataSource3DataChange();
    // The title depends on the first size code of the block (s01) besides the customer, seq and
    // flag6.
    const std::optional<QString> t = sizeratio::sizeTitle(rows_->FieldByName(QStringLiteral("cust"))->AsString(),
                                                          rows_->FieldByName(QStringLiteral("seq"))->AsInteger(),
                                                          rows_->FieldByName(QStringLiteral("flag6"))->AsString(),
                                                          rows_->FieldByName(QStringLiteral("s01"))->AsString());
    if (t)
        component<ReportLabel>(QStringLiteral("xtitle001"))->Caption = *t;
}

void SizeRatioReport::ppGroupHeaderBand17BeforePrint()
{
    DataSource3DataChange();
    // All ten size codes go to the rules in column order, so that label i of the answer belongs to
    // column i + 1.
    QStringList sizes;
    for (int i = 1; i <= 10; ++i)
        sizes << rows_->FieldByName(QStringLiteral("s") + srTwo(i))->AsString();
    const std::optional<sizeratio::ReferenceRow> row = sizeratio::referenceRow(
        rows_->FieldByName(QStringLiteral("cust"))->AsString(), rows_->FieldByName(QStringLiteral("seq"))->AsInteger(),
        rows_->FieldByName(QStringLiteral("flag6"))->AsString(), sizes);
    if (!row)
        return;
    component<ReportLabel>(QStringLiteral("xtitle0001"))->Caption = row->title1;
    component<ReportLabel>(QStringLiteral("xtitle0002"))->Caption = row->title2;
    // An empty label list writes nothing, and entries past the tenth are ignored since only ten
    // labels exist.
    for (int i = 0; i < row->labels.size() && i < 10; ++i)
        component<ReportLabel>(QStringLiteral("a00") + srTwo(i + 1))->Caption = row->labels[i];
}

// Runs for every line and reads the block's maxima again with the full block key: the five group
// fields, then seq and blk. The order of the values must match the parameters of the statement.
void SizeRatioReport::ppDetailBand5BeforePrint()
{
    auto text = [this](const char* f) { return rows_->FieldByName(QLatin1String(f))->AsString(); };
    keys_->OpenWith(customer_sql::sql("sizeKeyMax"),
                    {text("cust"), text("ptyp"), text("lst2"), text("flag6"), text("lst2d"),
                     rows_->FieldByName(QStringLiteral("seq"))->AsInteger(),
                     rows_->FieldByName(QStringLiteral("blk"))->AsInteger()});
    // Starting from 0 means that a negative maximum is never taken as the largest quantity.
    long long largest = 0;
    for (int i = 1; i <= 12; ++i)
        largest = std::max(largest, qint64(keys_->FieldByName(QStringLiteral("x%1").arg(i))->AsFloat()));
    const long long largestTotal = qint64(keys_->FieldByName(QStringLiteral("x21"))->AsFloat());
    keys_->Close();
    std::array<long long, 10> q{};
    for (int i = 0; i < 10; ++i)
        q[size_t(i)] = rows_->FieldByName(QStringLiteral("q") + srTwo(i + 1))->AsInteger();
    const std::array<bool, 11> red =
        sizeratio::keyMarks(q, rows_->FieldByName(QStringLiteral("q21"))->AsInteger(), largest, largestTotal);
    // The colour goes on the ratio, not the quantity, so the marking survives when quantities are
    // hidden. With a largest quantity of 60, a line with 40 and 60 in its first two sizes gets
    // p001 black and p002 red. Black has to be written too, because the same components print the
    // next line.
    for (int i = 0; i <= 10; ++i)
        component<ReportDBText>(i < 10 ? QStringLiteral("p0") + srTwo(i + 1) : QStringLiteral("p021"))->FontColor =
            red[size_t(i)] ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

void SizeRatioReport::ppDetailBand8BeforePrint()
{
    component<ReportLabel>(QStringLiteral("sz001"))->Caption = sah::singleOrDual(sku_);
}

} // namespace customer
