/*
 * Lays out and fills the weekly group report and holds the date-kind helpers of the forms that run
 * it. The constructor builds the bands once; print sets the header captions and starts the output.
 * During printing, the detail line and the two footers call back into WeekReport, which gathers
 * the sums, asks the band rules for the computed cells and writes them into labels. Labels and
 * sums are found again by name, so the names in build and in the callbacks must agree.
 */
#include "capacity/classic/weekreport.h"

#include "capacity/classic/classicforms.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"

#include <QRadioButton>
#include "platform/report/report.h"

#include <tuple>

namespace classic {

namespace {
struct Column {
    const char* field; // work-table field, or the name of a computed cell
    const char* title1;
    const char* title2;
    double width;
    bool computed;
};
constexpr double kRow = 4.5;
const QString kQty = QStringLiteral("#0;-#0");

// Chooses the figure columns from left to right, as build places them. The group plan with SAH
// takes 75 for quantities, 14 for DIFF, 31 for SAH and W/Ave and 75 for the LBU and CT columns;
// with 84 for the keys, dates and week that makes 279 across the page.
std::vector<Column> columnsOf(const WeekBandMember& m)
{
    std::vector<Column> c;
    if (m.kind == WeekBandMember::Kind::GroupPlan) {
        c = {{"qty1", "QTY (DZ)", "(Requisition)", 17, false}, {"qty01", "", "(Booking)", 15, false},
             {"qty3", "", "(OE)", 14, false},                   {"qty2", "", "(SOE)", 14, false},
             {"qty", "", "(SO Cfm)", 15, false}};
    } else {
        c = {{"qty1", "QTY (DZ)", "(Requisition)", 17, false}, {"qty", "", "(Shipped)", 15, false}};
    }
    c.push_back({"diff", "DIFF", "", 14, true});
    const bool perf = m.kind == WeekBandMember::Kind::GroupPerformance;
    // Only the performance without SAH drops these two columns. The plan without SAH keeps them,
    // and build makes its W/Ave cells invisible.
    if (m.withSah || !perf)
        c.push_back({"sah", "SAH", "", 16, false});
    if (m.withSah || !perf)
        c.push_back({"av", "W/Ave", "", 15, true});
    c.push_back({"lbu1", "LBU %", "(Off-Std)", 15, false});
    c.push_back({"lbu", "", "(Default)", 16, false});
    c.push_back({"lbu2", "", perf ? "(Actual)" : "(Curr)", 14, false});
    c.push_back({"ct", "", "(Default)", 16, false});
    c.push_back({"ct1", "", perf ? "(Actual)" : "(Curr)", 14, false});
    return c;
}
} // namespace

// member is kept by reference and read again in the callbacks, so it must outlive the report, as
// the namespace constants do. report_ has to be set before build, which adds its bands and groups
// there.
WeekReport::WeekReport(QObject* parent, const QString& name, const WeekBandMember& member, ClientDataSet* main,
                       ClientDataSet* bands)
    : member_(member), main_(main), bands_(bands)
{
    pipeline_ = new DataPipeline(parent, name + QStringLiteral("Pipeline"));
    pipeline_->setDataSet(main_);
    report_ = newReport(parent, name, QPageLayout::Landscape);
    report_->setPipeline(pipeline_);
    build(member.kind == WeekBandMember::Kind::GroupPlan ? QStringLiteral("Capacity Planning")
                                                          : QStringLiteral("Capacity Performance"));
}

int checkedKind(const DateKinds& kinds)
{
    for (int k = 1; k <= 4; ++k)
        if (kinds[size_t(k - 1)].radio->isChecked())
            return k;
    return 3;
}

namespace {
// Indexed by kind less 1, so k must be 1 to 4. Kind 2 gives the suffix "- WO Ex-fty Date" and the
// caption "WO Ex-fty Date From".
const char* const kKindNames[4] = {"SO Delivery Date", "WO Ex-fty Date", "RWO Ex-fty Date", "QN Ex-fty Date"};
}

QString kindSuffix(int k) { return QStringLiteral("- ") + QLatin1String(kKindNames[k - 1]); }

QString kindRange(int k) { return QLatin1String(kKindNames[k - 1]) + QStringLiteral(" From"); }

void enableKind(const DateKinds& kinds, int k)
{
    if (!kinds[size_t(k - 1)].radio->isChecked())
        return;
    for (int i = 1; i <= 4; ++i) {
        kinds[size_t(i - 1)].from->setEnabled(i == k);
        kinds[size_t(i - 1)].to->setEnabled(i == k);
    }
}

// Each connection holds its own copy of click, as the caller's function may be gone when a radio
// is clicked. The clicked signal is not sent by setChecked, so code that checks a radio itself has
// to call the handler.
void wireDateKinds(TForm* form, const DateKinds& kinds, const std::function<void(int)>& click)
{
    for (int k = 1; k <= 4; ++k)
        QObject::connect(kinds[size_t(k - 1)].radio, &QRadioButton::clicked, form,
                         [form, k, click] { guarded(form, [k, &click] { click(k); }); });
}

std::pair<QDate, QDate> runWindow(const DateEdit* from, const DateEdit* to)
{
    return {from->isEmpty() ? QDate(2006, 1, 1) : from->Date(),
            to->isEmpty() ? QDate(QDate::currentDate().year() + 1, 12, 31) : to->Date()};
}

KindWindow checkedWindow(const DateKinds& kinds)
{
    const int k = checkedKind(kinds);
    const DateKind& boxes = kinds[size_t(k - 1)];
    const auto [from, to] = runWindow(boxes.from, boxes.to);
    return {k, boxes, from, to};
}

QString dateText(const DateEdit* d) { return d->isEmpty() ? QString() : d->text(); }

// Only the values given become criteria. The stamp is bound first and the criteria values follow
// in the order they were added, so the statement has to use them in that order too.
bool openRun(ClientDataSet* main, const SqlText& text, const QDateTime& stamp, const QString& plant,
             const QString& team, const QString& cust)
{
    SqlCriteria c(2);
    for (auto [column, v] : {std::pair{"tplant=", plant}, std::pair{"grp=", team}, std::pair{"cust=", cust}})
        if (!v.isEmpty())
            c.add(QLatin1String(column), v);
    main->Close();
    main->OpenWith(text.arg(c.text()), QVariantList{stamp} + c.values());
    // A first row without a plant counts as no rows too, since a statement that aggregates can
    // return one row of nulls when nothing matches.
    return !main->IsEmpty() && !main->FieldByName(QStringLiteral("tplant"))->IsNull();
}

void WeekReport::print(const QString& suffix, const QString& range, const QString& from, const QString& to)
{
    report_->Component<ReportLabel>(QStringLiteral("title002"))->Caption = suffix;
    report_->Component<ReportLabel>(QStringLiteral("title003"))->Caption = range;
    report_->Component<ReportLabel>(QStringLiteral("dt001"))->Caption = from;
    report_->Component<ReportLabel>(QStringLiteral("dt002"))->Caption = to;
    report_->Print();
}

double WeekReport::sum(const char* name) const
{
    return report_->Component<ReportDBCalc>(QString::fromLatin1(name))->Value();
}

// The colour is set in both cases because the same label serves line after line; otherwise one red
// difference would colour those after it.
void setDiff(ReportLabel* l, const DiffCell& d)
{
    l->Caption = d.text;
    l->FontColor = d.red ? QColor(Qt::red) : QColor(Qt::black);
}

// x is the running left edge for headings, detail cells and footers alike, so each heading stands
// over its figures. Most cells made with an empty text are filled later by print or the callbacks.
void WeekReport::build(const QString& title)
{
    Report* r = report_;
    ReportBand* h = r->Header();
    h->Height = 24;
    // The suffix follows the title.
    const double titleWidth = member_.kind == WeekBandMember::Kind::GroupPlan ? 27 : 33;
    label(h, QStringLiteral("title001"), title, 0, 0, titleWidth, true);
    label(h, QStringLiteral("title002"), QString(), titleWidth, 0, 60, true);
    label(h, QStringLiteral("title003"), QString(), 0, 5, 45);
    label(h, QStringLiteral("dt001"), QString(), 45, 5, 20);
    label(h, QStringLiteral("ppLabelTo"), QStringLiteral("To"), 66, 5, 6);
    label(h, QStringLiteral("dt002"), QString(), 72, 5, 20);
    printedOnAndPage(h, 0);

    // Key columns, then the figures.
    const struct {
        const char* field;
        const char* title1;
        const char* title2;
        double width;
    } keys[] = {{"tplant", "FTY", "", 9}, {"grp", "Team", "", 9}, {"cust", "Cust", "Code", 11}, {"f6", "Prod", "Code", 9}};
    ReportGroup* plant = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("tplant"));
    plant->NewPage = true;
    r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("grp"));
    r->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("cust"));
    ReportGroup* month = r->addGroup(QStringLiteral("ppGroup4"), QStringLiteral("ny"));
    month->KeepTogether = true;
    ReportGroup* product = r->addGroup(QStringLiteral("ppGroup5"), QStringLiteral("f6"));

    ReportBand* d = r->Detail();
    d->Height = kRow;
    double x = 0;
    for (const auto& k : keys) {
        label(h, QStringLiteral("hd_") + QLatin1String(k.field), QLatin1String(k.title1), x, 12, k.width);
        label(h, QStringLiteral("hd2_") + QLatin1String(k.field), QLatin1String(k.title2), x, 16, k.width);
        ReportDBText* t = text(d, QStringLiteral("ppDB_") + QLatin1String(k.field), QLatin1String(k.field), x, 0, k.width);
        // A key stays blank while it repeats, but the month group resets this, so each month
        // starts with its keys printed.
        t->SuppressRepeatedValues = true;
        t->SuppressResetGroup = month;
        x += k.width;
    }
    label(h, QStringLiteral("hd_range"), QStringLiteral("RWO Ex-fty Date"), x, 12, 36);
    if (member_.kind == WeekBandMember::Kind::GroupPerformance)
        report_->Component<ReportLabel>(QStringLiteral("hd_range"))->Caption = QStringLiteral("Actual Ex-fty Date");
    label(d, QStringLiteral("dt003"), QString(), x, 0, 16);
    label(d, QStringLiteral("ppLabelDash"), QStringLiteral(" - "), x + 16, 0, 4);
    label(d, QStringLiteral("dt004"), QString(), x + 20, 0, 16);
    x += 36;
    label(h, QStringLiteral("hd_wk"), QStringLiteral("Week #"), x, 12, 10);
    ReportDBText* wk = text(d, QStringLiteral("ppDB_wk"), QStringLiteral("wk"), x, 0, 10);
    wk->SuppressRepeatedValues = true;
    wk->SuppressResetGroup = month;
    x += 10;

    ReportBand* pf = product->Footer();
    pf->Height = kRow;
    ReportBand* mf = month->Footer();
    // Five status rows and the total row, plus a margin: 6 * 4.5 + 1 = 28.
    mf->Height = 6 * kRow + 1;
    const char* const captions[5] = {"Shipped", "Wait for SHPT", "WIP Halt", "WIP", "Outstanding"};
    label(mf, QStringLiteral("ttl001"), QString(), 0, 0, 60);
    for (int i = 0; i < 5; ++i)
        label(mf, QStringLiteral("st%1").arg(i + 1), QLatin1String(captions[i]), 62, i * kRow, 25);
    label(pf, QStringLiteral("ppLabelSub"), QStringLiteral("Sub-Total:"), 62, 0, 25);
    label(mf, QStringLiteral("ppLabelTtl"), QStringLiteral("TTL:"), 62, 5 * kRow, 25);

    const bool hideAv = !member_.withSah;
    for (const Column& c : columnsOf(member_)) {
        const QString f = QLatin1String(c.field);
        label(h, QStringLiteral("hd_") + f, QLatin1String(c.title1), x, 12, c.width, false, TextAlign::Right);
        label(h, QStringLiteral("hd2_") + f, QLatin1String(c.title2), x, 16, c.width, false, TextAlign::Right);
        // No data field holds the difference, so its cells are labels. In the month footer this
        // column also carries the shares p001 to p005 above the month's difference.
        if (f == QLatin1String("diff")) {
            label(d, QStringLiteral("diff01"), QString(), x, 0, c.width, false, TextAlign::Right);
            label(pf, QStringLiteral("diff02"), QString(), x, 0, c.width, false, TextAlign::Right);
            label(mf, QStringLiteral("diff03"), QString(), x, 5 * kRow, c.width, true, TextAlign::Right);
            for (int i = 0; i < 5; ++i)
                label(mf, QStringLiteral("p%1").arg(i + 1, 3, 10, QLatin1Char('0')), QString(), x, i * kRow, c.width,
                      false, TextAlign::Right);
        } else if (f == QLatin1String("av")) {
            // Without SAH these labels exist but are invisible, so the callbacks can still set
            // them. The performance without SAH has no such column at all, which is why the
            // callbacks look these labels up with findChild and test the result.
            label(d, QStringLiteral("av001"), QString(), x, 0, c.width, false, TextAlign::Right)->Visible = !hideAv;
            label(pf, QStringLiteral("av002"), QString(), x, 0, c.width, false, TextAlign::Right)->Visible = !hideAv;
            label(mf, QStringLiteral("wavg01"), QString(), x, 5 * kRow, c.width, true, TextAlign::Right)->Visible = !hideAv;
        } else {
            // Ratios print with two decimals. Neither they nor the ct days get running sums, as
            // adding them over the weeks would give no meaningful total.
            const bool ratio = f.startsWith(QLatin1String("lbu"));
            // The performance prints SAH with separators.
            const QString fmt = (f == QLatin1String("sah") && member_.kind == WeekBandMember::Kind::GroupPerformance)
                                    ? QStringLiteral("#,0;-#,0")
                                    : kQty;
            text(d, QStringLiteral("ppDB_") + f, f, x, 0, c.width, TextAlign::Right, ratio ? QStringLiteral("0.00") : fmt);
            if (!ratio && !f.startsWith(QLatin1String("ct"))) {
                // Makes one sum per product and one per month, each reset by its own group. Prefix
                // plus field is the name groupSums asks for, such as ps_qty1 or ms_sah, so a
                // changed prefix has to be changed there as well.
                for (auto [band, grp, prefix, top] : {std::tuple{pf, product, "ps_", 0.0}, std::tuple{mf, month, "ms_", 5 * kRow}}) {
                    auto* s = band->add<ReportDBCalc>(QLatin1String(prefix) + f, x, top, c.width, kRow);
                    s->DataField = f;
                    s->DisplayFormat = fmt;
                    s->ResetGroup = grp;
                    s->Alignment = TextAlign::Right;
                    s->Font.setPointSize(8);
                }
            }
            // The status rows print their quantities here as q001 to q005 and their SAH under the
            // sah column as s001 to s005, if there is one.
            if (f == QLatin1String("qty"))
                for (int i = 0; i < 5; ++i)
                    label(mf, QStringLiteral("q%1").arg(i + 1, 3, 10, QLatin1Char('0')), QString(), x, i * kRow, c.width,
                          false, TextAlign::Right);
            if (f == QLatin1String("sah"))
                for (int i = 0; i < 5; ++i)
                    label(mf, QStringLiteral("s%1").arg(i + 1, 3, 10, QLatin1Char('0')), QString(), x, i * kRow, c.width,
                          false, TextAlign::Right);
        }
        // Titles over two columns: "RWO" "On-Std Eff %" and "Work CT (day)".
        if (f == QLatin1String("lbu")) {
            // The width of 30 covers this column and the next, 16 + 14. Both have an empty first
            // title, so the shared heading has that row to itself.
            label(h, QStringLiteral("hd0_lbu"), QStringLiteral("RWO"), x, 8, 30, false, TextAlign::Center);
            label(h, QStringLiteral("hd1_lbu"), QStringLiteral("On-Std Eff %"), x, 12, 30, false, TextAlign::Center);
        } else if (f == QLatin1String("ct")) {
            label(h, QStringLiteral("hd1_ct"), QStringLiteral("Work CT (day)"), x, 12, 30, false, TextAlign::Center);
        }
        x += c.width;
    }

    // The callbacks hold this, so the WeekReport must live for as long as its report can print.
    d->BeforePrint = [this] { detail(); };
    pf->BeforePrint = [this] { productFooter(); };
    mf->BeforePrint = [this] { monthFooter(); };
}

// The values follow the order in which WeekSums declares its members, here and in groupSums, so a
// new or moved member needs both changed. A field the dataset lacks counts as 0.
WeekSums lineSums(const ClientDataSet* q)
{
    auto v = [q](const char* f) {
        Field* x = q->FindField(QString::fromLatin1(f));
        return x ? x->AsFloat() : 0.0;
    };
    return {v("qty"), v("qty1"), v("qty01"), v("qty2"), v("qty3"), v("qty5"), v("sah")};
}

// Reads the running sums made in build. The group plan has all but qty5, the performance only qty,
// qty1 and, with SAH, sah; the others come back as 0.
WeekSums groupSums(const Report* r, const QString& prefix)
{
    auto v = [r, &prefix](const char* f) {
        auto* c = r->findChild<ReportDBCalc*>(prefix + QLatin1String(f));
        return c ? c->Value() : 0.0;
    };
    return {v("qty"), v("qty1"), v("qty01"), v("qty2"), v("qty3"), v("qty5"), v("sah")};
}

// Null is kept apart from an empty string because only null keys are left out of the week's
// filter. monthFooter turns null into an empty string.
QVariant keyOf(const ClientDataSet* q, const char* f)
{
    Field* x = q->FindField(QString::fromLatin1(f));
    return !x || x->IsNull() ? QVariant() : QVariant(x->AsString());
}

// Runs before each detail line. The date range is looked up through bands_, so main_ stays on the
// row being printed.
void WeekReport::detail()
{
    const WeekSums s = lineSums(main_);
    const auto range = weekRange(member_, *bands_,
                                 {main_->FieldByName(QStringLiteral("dt"))->AsDateTime(), keyOf(main_, "grp"),
                                  keyOf(main_, "cust"), keyOf(main_, "ny"), keyOf(main_, "f6"),
                                  main_->FieldByName(QStringLiteral("wk"))->AsInteger()});
    report_->Component<ReportLabel>(QStringLiteral("dt003"))->Caption = range.first;
    report_->Component<ReportLabel>(QStringLiteral("dt004"))->Caption = range.second;
    setDiff(report_->Component<ReportLabel>(QStringLiteral("diff01")), weekDiff(member_, BandLevel::Line, s));
    if (ReportLabel* av = report_->findChild<ReportLabel*>(QStringLiteral("av001")))
        av->Caption = weekAverage(s.sah, s.qty);
}

// W/Ave comes from the product's summed SAH and quantity, not from averaging the lines' own
// figures, so a large week weighs more than a small one.
void WeekReport::productFooter()
{
    const WeekSums s = groupSums(report_, QStringLiteral("ps_"));
    setDiff(report_->Component<ReportLabel>(QStringLiteral("diff02")), weekDiff(member_, BandLevel::SubTotal, s));
    if (ReportLabel* av = report_->findChild<ReportLabel*>(QStringLiteral("av002")))
        av->Caption = weekAverage(s.sah, s.qty);
}

// main_ must be on a row of the month being closed, because the lookup keys are read from it. The
// sums come first, as the status shares are measured against s.qty. rows holds finished strings,
// so bands_ can be used again for the left cell.
void WeekReport::monthFooter()
{
    const WeekSums s = groupSums(report_, QStringLiteral("ms_"));
    const MonthKeys keys{main_->FieldByName(QStringLiteral("dt"))->AsDateTime(), keyOf(main_, "tplant").toString(),
                         keyOf(main_, "grp").toString(), keyOf(main_, "cust").toString(), keyOf(main_, "ny").toString()};
    const auto rows = monthStatus(member_, *bands_, keys, s.qty);
    for (int i = 0; i < 5; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        report_->Component<ReportLabel>(QStringLiteral("q") + n)->Caption = rows[size_t(i)].qty;
        report_->Component<ReportLabel>(QStringLiteral("p") + n)->Caption = rows[size_t(i)].share;
        if (ReportLabel* sah = report_->findChild<ReportLabel*>(QStringLiteral("s") + n))
            sah->Caption = rows[size_t(i)].sah;
    }
    if (ReportLabel* av = report_->findChild<ReportLabel*>(QStringLiteral("wavg01")))
        av->Caption = weekAverage(s.sah, s.qty);
    report_->Component<ReportLabel>(QStringLiteral("ttl001"))->Caption = monthLeftCell(member_, *bands_, keys);
    setDiff(report_->Component<ReportLabel>(QStringLiteral("diff03")), weekDiff(member_, BandLevel::Month, s));
}

WeekReportHolder::WeekReportHolder(QWidget* parent, const QString& name, const WeekBandMember& member)
    : TForm(parent, FormStyle::Normal)
{
    setObjectName(name);
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    ppReport1 = new WeekReport(this, QStringLiteral("ppReport1"), member, Query1, Query2);
}

// WeekReport is not a QObject, so the form would not delete it along with its children.
WeekReportHolder::~WeekReportHolder() { delete ppReport1; }

} // namespace classic
