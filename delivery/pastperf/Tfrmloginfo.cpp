/*
 * Lists logistic costs in a grid and prints two landscape reports for the period, factory and
 * customer set on the hub form. The constructor builds both reports once; a Preview button then
 * opens the row query, fills the captions and prints. The summaries are nested reports whose
 * queries are opened by the BeforePrint handler of the band that holds them, so data arrives level
 * by level during printing. Both reports share Query5, Query6 and Query7, so one preview replaces
 * the rows of the other. Without the hub neither preview does anything.
 */
#include "delivery/pastperf/Tfrmloginfo.h"
#include "delivery/pastperf/pastperf_sql.h"

#include "delivery/pastperf/Tfrmkestopast.h"
#include "delivery/pastperf/logcolumns.h"
#include "platform/data/clientdataset.h"
#include "platform/format/currency.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

FormVar<Tfrmloginfo> frmloginfo;

namespace {

// The second section formats negative amounts: -1234.5 shows as -1,234.50.
const QString kLogInfoMoney = QStringLiteral("#,0.00;-#,0.00");

// Rounds for display only and sets no thousands separator: 666.6667 prints as 666.67.
QString logInfoFixed(Currency c) { return FormatFloat(QStringLiteral("#0.00"), c.toDouble()); }

// Pieces per carton and the three per-1,000-piece figures of pieces q,
// cartons c, weight w and volume v, in four-decimal steps; "0.00" when the
// divisor is not above 0.
QStringList logInfoRatios(double q, double c, double w, double v)
{
    QStringList out;
    // The four results come in the order pieces per carton, scaled volume, weight, volume, and the
    // callers fill the columns IXBox, IVol, IXWght and IXCbm by this position. With 500 pieces, 25
    // cartons, weight 100 and volume 2 they are 20.00, 666.67, 200.00 and 4.00.
    out << (c > 0 ? logInfoFixed(Currency::fromDouble(q) / c) : QStringLiteral("0.00"));
    if (q > 0) {
        // Volume 2 for 500 pieces is 4 per 1,000, which times 1000000 / 6000 gives 666.67.
        // Multiplying first matters in four-decimal steps: 4 / 6000 would round to 0.0007 and end
        // as 700.00.
        out << logInfoFixed(Currency::product(v, 1000) / q * 1000000 / 6000);
        out << logInfoFixed(Currency::product(w, 1000) / q);
        out << logInfoFixed(Currency::product(v, 1000) / q);
    } else {
        out << QStringLiteral("0.00") << QStringLiteral("0.00") << QStringLiteral("0.00");
    }
    return out;
}

} // namespace

Tfrmloginfo::Tfrmloginfo(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Logistics Info for our land cost analysis "));
    resize(900, 500);
    // The data sets must exist before the reports are built at the end, because the pipelines take
    // the pointers then. Query5 holds the rows of either report, Query6 and Query7 the two summary
    // levels, Query2 the stamped run or the budget rows, and Query4 and Query8 averages and
    // product costs.
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query4 = FormKit::dataSet(this, "Query4");
    Query5 = FormKit::dataSet(this, "Query5");
    Query6 = FormKit::dataSet(this, "Query6");
    Query7 = FormKit::dataSet(this, "Query7");
    Query8 = FormKit::dataSet(this, "Query8");
    DataSource1 = FormKit::dataSource(this, "DataSource1", Query1);
    auto* v = new QVBoxLayout(this);
    DBGridEh1 = new DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(DataSource1);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->beginUpdate();
    // Field, heading and display format; with an empty format no display format is set on the
    // column.
    const char* cols[][3] = {{"tplant", "Factory", ""},
                             {"cust", "Customer", ""},
                             {"curr", "Currency", ""},
                             {"lcost", "Local Delivery (per carton)", "0.00"},
                             {"acost", "By Air (per carton)", "0.00"},
                             {"bcost", "By Boat (per carton)", "0.00"},
                             {"yr", "Past Performance", ""},
                             {"udt", "Last Updated on", ""}};
    for (const auto& c : cols) {
        GridColumn& col = DBGridEh1->addColumn(QLatin1String(c[0]), QLatin1String(c[1]));
        if (*c[2])
            col.setDisplayFormat(QLatin1String(c[2]));
    }
    DBGridEh1->endUpdate();
    v->addWidget(DBGridEh1, 1);
    auto* row = new QHBoxLayout;
    auto* l = new QLabel(QStringLiteral("Packing Method "), this);
    l->setObjectName(QStringLiteral("Label1"));
    row->addWidget(l);
    auto* box = new UpperComboBox(this);
    box->setObjectName(QStringLiteral("ComboBox1"));
    // The text can be typed as well as picked, so a code outside the list reaches the queries too.
    // In the first report ALL turns the packing condition off; the second passes it to its
    // statements as a value.
    box->setEditable(true);
    box->addItems({"ALL", "SSF1", "AAF1", "SAF1", "ASF1", "SSFA", "SSH1", "AAH1", "SAH1", "ASH1", "SSHA", "SSB1", "AAB1",
                   "SAB1", "ASB1", "SSBA", "SMF1", "SMH1", "SMB1"});
    box->setEditText(QStringLiteral("ALL"));
    ComboBox1 = box;
    row->addWidget(ComboBox1);
    chk2 = new QCheckBox(QStringLiteral("Without Brand Code"), this);
    chk2->setObjectName(QStringLiteral("chk2"));
    chk2->setChecked(true);
    row->addWidget(chk2);
    for (const auto& [name, caption] : {std::pair{"BitBtn1", "Preview (cbm, actual weight and volume weight)"},
                                        std::pair{"BitBtn2", "Preview (past performance by carton)"},
                                        std::pair{"BitBtn3", "Exit"}}) {
        auto* b = new QPushButton(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        row->addWidget(b);
    }
    v->addLayout(row);
    FormKit::wire(this, {{"BitBtn1", &Tfrmloginfo::BitBtn1Click}, {"BitBtn2", &Tfrmloginfo::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    // The report objects are reused by later previews, so whatever depends on the user's choices
    // is set before Print or in a BeforePrint handler, not while building.
    buildInfoReport();
    buildCostReport();
}

// Query1 serves the grid alone, so the previews leave its rows as they are.
void Tfrmloginfo::FormShow() { Query1->OpenWith(pastperf_sql::sql("logisticCost")); }

// Free releases the form on closing instead of hiding it, so the packing and brand choices start
// again from the constructor's defaults.
void Tfrmloginfo::FormClose(CloseAction& action) { action = CloseAction::Free; }

// Trimmed here so that the test for ALL and the query parameter see the same text, even when
// blanks were typed.
QString Tfrmloginfo::packing() const { return ComboBox1->currentText().trimmed(); }

// Gives the query parameters by position: factory, from year, from week, to year, to week, then
// customer and packing when asked for. Callers append further values behind these, such as the
// stamp or a product, so a changed order would shift the parameters of several statements. The
// list is empty when there is no hub.
QVariantList Tfrmloginfo::hubArgs(bool withCustomer) const
{
    Tfrmkestopast* hub = frmkestopast.get();
    if (!hub)
        return {};
    QVariantList a{hub->ComboBox1->currentText().trimmed(), hub->SpinEdit1->value(), hub->SpinEdit2->value(),
                   hub->SpinEdit3->value(), hub->SpinEdit4->value()};
    if (withCustomer)
        a << hub->ComboBox2->currentText().trimmed() << packing();
    return a;
}

// First preview: the logistic information of the period under a new stamp.
void Tfrmloginfo::BitBtn1Click()
{
    Tfrmkestopast* hub = frmkestopast.get();
    if (!hub)
        return;
    WaitCursor wait;
    // One stamp serves both steps: the statement run on Query2 gets it, then Query5 selects by it.
    // A second reading of the clock could differ and not match the rows of this run.
    const QDateTime tm = QDateTime::currentDateTime();
    QVariantList a = hubArgs(false);
    const QString cust = hub->ComboBox2->currentText().trimmed();
    // Here the stamp is sixth and the customer seventh, which is why hubArgs(true) does not fit:
    // it would put the customer sixth and the packing seventh.
    a << tm << cust;
    Query2->ExecuteWith(pastperf_sql::sql("logInfoAll"), a);
    const QString pkm = packing();
    if (pkm == QLatin1String("ALL"))
        Query5->OpenWith(pastperf_sql::sql("logInfoRows"), {tm});
    else
        Query5->OpenWith(pastperf_sql::sql("logInfoRowsOfPacking"),
                         {tm, pkm});
    // Without rows nothing is printed, unlike in the second preview. The summary handlers count on
    // this, as they read tm from Query5.
    if (Query5->IsEmpty())
        return;
    Report* r = ppReport1;
    QString title = cust == QLatin1String("RAZI")   ? QStringLiteral("- M&S (Dispatch Plan)")
                    : cust == QLatin1String("REVA") ? QStringLiteral("- HANS (Vendor Booking)")
                                                    : QStringLiteral("- ") + cust + QStringLiteral(" (Dispatch plan)");
    r->Component<ReportLabel>(QStringLiteral("title002"))->Caption = title + QStringLiteral("   - ") + pkm;
    r->Component<ReportLabel>(QStringLiteral("kesto001"))->Caption = hub->ComboBox1->currentText().trimmed();
    static const QHash<QString, QString> packs = {{"HP", "Hanging Pack"}, {"BoxP", "Box Pack"}, {"CRP", "Customers Ready Pack"},
                                                  {"BP", "Bulk Pack"}, {"FP", "Flat Pack"}};
    // A code not in the table prints as it stands, so SSF1 stays SSF1 while HP prints as Hanging
    // Pack.
    r->Component<ReportLabel>(QStringLiteral("pack001"))->Caption = packs.value(pkm, pkm);
    const bool noBrand = chk2->isChecked();
    r->Component<ReportLabel>(QStringLiteral("subject001"))->Caption =
        noBrand ? QStringLiteral("By Prod Category: -  ") : QStringLiteral("By Brand Code & Prod Category: -  ");
    r->Component<ReportLabel>(QStringLiteral("subject002"))->Caption =
        noBrand ? QStringLiteral("By Prod Code: -  ") : QStringLiteral("By Brand Code & Prod Code: -  ");
    // The brand fields and subject labels sit in the nested summaries but are looked up through
    // the outer report, so their names must stay unique within it. Visible is set for both choices
    // because the reused report would otherwise keep the last one.
    r->Component<ReportDBText>(QStringLiteral("sdiv001"))->Visible = !noBrand;
    r->Component<ReportDBText>(QStringLiteral("sdiv002"))->Visible = !noBrand;
    r->Print();
}

// Second preview: the cost rows of the period, printed also without rows.
void Tfrmloginfo::BitBtn2Click()
{
    Tfrmkestopast* hub = frmkestopast.get();
    if (!hub)
        return;
    WaitCursor wait;
    Query5->OpenWith(pastperf_sql::sql("logCostRows"), hubArgs(true));
    QString code;
    // Only the first row decides the customer code in the title. cust1 is tested before cust: AFGD
    // gives AFGH even when cust is BD, while cust ET with another cust1 gives ETAA/ZEZO. No rows
    // or a null cust1 leave the brackets empty.
    if (!Query5->IsEmpty() && !Query5->FieldByName(QStringLiteral("cust1"))->IsNull()) {
        const QString c1 = Query5->FieldByName(QStringLiteral("cust1"))->AsString().trimmed();
        const QString c = Query5->FieldByName(QStringLiteral("cust"))->AsString().trimmed();
        if (c1 == QLatin1String("AFGD"))
            code = QStringLiteral("AFGH");
        else if (c == QLatin1String("BD") || c == QLatin1String("BS") || c == QLatin1String("BZ"))
            code = QStringLiteral("BEND/BEMI/PLST/BDBS");
        else if (c == QLatin1String("ET"))
            code = QStringLiteral("ETAA/ZEZO");
        else
            code = c1;
    }
    Report* r = ppReport2;
    r->Component<ReportLabel>(QStringLiteral("title001"))->Caption = QStringLiteral(" - Kesto Code (")
                                                                     + hub->ComboBox2->currentText().trimmed()
                                                                     + QStringLiteral(")  -  Customer Code (") + code
                                                                     + QStringLiteral(")");
    r->Component<ReportLabel>(QStringLiteral("fty001"))->Caption = hub->ComboBox1->currentText().trimmed();
    r->Component<ReportLabel>(QStringLiteral("pkm001"))->Caption = packing();
    r->Component<ReportLabel>(QStringLiteral("wkno001"))->Caption = QStringLiteral("(from %1 week %2 to %3 week %4)")
                                                                       .arg(hub->SpinEdit1->value())
                                                                       .arg(hub->SpinEdit2->value())
                                                                       .arg(hub->SpinEdit3->value())
                                                                       .arg(hub->SpinEdit4->value());
    // The handlers ask the hub for the period again during printing, so rows and summaries agree
    // only while its entries stay unchanged.
    r->Print();
}

// Builds the first report as a chain: the main summary band holds the category summary, whose own
// summary band holds the product summary, whose summary band holds the legend. The nesting sets
// the order of work, since the first two levels open the query for the next one.
void Tfrmloginfo::buildInfoReport()
{
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1"));
    pipe->setDataSet(Query5);
    Report* r = ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    r->setPipeline(pipe);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    const logcolumns::Layout layout(logcolumns::Print::PastInfo, r->contentWidth());
    const BandColumns& cols = layout.columns();
    // Column numbers of the PastInfo layout. Footers and nested summaries take their left edge and
    // width from these to stand under the detail columns, so a change in that layout must be
    // matched here.
    enum { IQty = 4, IBox = 6, IWght = 7, ICbm = 8, IXBox = 9, IVol = 10, IXWght = 11, IXCbm = 12, IPkm = 13 };
    ColumnLook head;
    head.pointSize = 7;
    head.bold = true;
    ColumnLook body;
    body.pointSize = 7;
    ReportBand* h = r->Header();
    h->Height = 30;
    auto* t1 = h->addLabel(QStringLiteral("ppLabel1"),
                           QStringLiteral("Logistic Info for cost analysis (cbm, actual weight and volume weight)  "), 0, 0,
                           160, 6);
    t1->Font.setPointSize(12);
    t1->Font.setBold(true);
    h->addLabel(QStringLiteral("title002"), QString(), 162, 0.5, 110, 5)->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Factory:   "), 0, 8, 16, 4)->Font.setBold(true);
    h->addLabel(QStringLiteral("kesto001"), QString(), 16, 8, 30, 4)->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Packing Method:    "), 50, 8, 28, 4)->Font.setBold(true);
    h->addLabel(QStringLiteral("pack001"), QString(), 78, 8, 40, 4)->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel4"), QStringLiteral("Printed On "), 170, 8, 18, 4);
    auto* pd = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 188, 8, 40, 4);
    pd->VarType = ReportSystemVariable::PrintDateTime;
    h->addLabel(QStringLiteral("ppLabel5"), QStringLiteral("Page "), 235, 8, 10, 4);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 245, 8, 30, 4)->VarType = ReportSystemVariable::PageSetDesc;   // "n of m" after the "Page" label
    const char* const names[] = {"ih%1", "il%1"};
    const double tops[] = {16, 22};
    layout.addHeadings(h, names, tops, head);
    ReportBand* d = r->Detail();
    d->Height = 4;
    layout.addTexts(d, "id%1", body);
    // Column 5 is a plain label, so the text set here stays for the whole report.
    r->Component<ReportLabel>(QStringLiteral("id5"))->Caption = QStringLiteral("EA  ");
    // From here on the label is found as v001 and no longer as id10; the detail handler below uses
    // the new name.
    r->Component<ReportLabel>(QStringLiteral("id%1").arg(IVol))->setObjectName(QStringLiteral("v001"));
    // Groups nest in the order they are added: kesto outside, bcn inside. The rows must arrive
    // sorted that way, or a group would split and print its footer more than once.
    ReportGroup* gk = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("kesto"));
    ReportGroup* gm = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("bcn"));
    gm->KeepTogether = true;
    gk->Header()->Height = 0;
    gm->Header()->Height = 0;
    for (const char* n : {"id16", "id17"})
        r->Component<ReportDBText>(QLatin1String(n))->SuppressRepeatedValues = true;
    // These two columns reset with the manifest group, so a value equal to the one above is
    // printed again when a new bcn starts; id16 and id17 have no such reset.
    for (const char* n : {"id18", "id14"}) {
        auto* t = r->Component<ReportDBText>(QLatin1String(n));
        t->SuppressRepeatedValues = true;
        t->SuppressResetGroup = gm;
    }
    // xcbm gets the same scaling as in logInfoRatios, here from the current row of Query5: 4
    // becomes 666.67.
    d->BeforePrint = [this, r] {
        r->Component<ReportLabel>(QStringLiteral("v001"))->Caption =
            logInfoFixed(Currency::product(Query5->FieldByName(QStringLiteral("xcbm"))->AsFloat(), 1000000) / 6000);
    };
    // A totals band: sums of its scope and their four ratios.
    auto totals = [&](ReportBand* b, const QString& prefix, const QString& caption, const QString& wcaption,
                      ReportGroup* reset, const QColor& shade) {
        // Fits the two caption lines and the shade. A caller that needs more room must raise the
        // height afterwards, as the grand total does.
        b->Height = 10;
        // Added before the texts so that the filled box lies behind them.
        auto* box = b->add<ReportShape>(prefix + QStringLiteral("_box"), 0, 0, r->contentWidth(), 9.5);
        box->Pen = false;
        box->BrushColor = shade;
        b->addLabel(prefix + QStringLiteral("_cap"), caption, 0, 0.5, 60, 4)->Font.setBold(true);
        b->addLabel(prefix + QStringLiteral("_wcap"), wcaption, 0, 5, 60, 4)->Font.setBold(true);
        // The field name is also the end of the calc's name, and the handler below finds the sums
        // by it.
        const std::pair<int, const char*> sums[] = {{IQty, "t4qty"}, {IBox, "box"}, {IWght, "wght"}, {ICbm, "cbm"}};
        for (const auto& [c, field] : sums) {
            auto* calc = b->add<ReportDBCalc>(prefix + QStringLiteral("_") + QLatin1String(field), cols.left(size_t(c)), 0.5,
                                              cols.width(size_t(c)), 4);
            calc->DataField = QLatin1String(field);
            // A null group, as passed for the grand total, lets the sum run to the end of the
            // report.
            calc->ResetGroup = reset;
            calc->Alignment = TextAlign::Right;
            calc->Font.setPointSizeF(7);
            calc->Font.setBold(true);
            calc->DisplayFormat = c == IWght || c == ICbm ? kLogInfoMoney : QStringLiteral("#0.##");
        }
        const int ratioCols[] = {IXBox, IVol, IXWght, IXCbm};
        for (int i = 0; i < 4; ++i) {
            ColumnLook look = body;
            look.bold = true;
            cols.addLabel(b, size_t(ratioCols[i]), prefix + QString::number(i + 1), QString(), 5, look, TextAlign::Right);
        }
        // The averages are worked out from the sums and not from the row ratios, which makes them
        // weighted: 100 pieces in 10 cartons plus 100 in 5 give 200 / 15 = 13.33, not the 15.00
        // midway between 10 and 20. The handler copies r and prefix because it runs after this
        // function's locals are gone.
        b->BeforePrint = [r, prefix] {
            auto v = [&](const char* f) { return r->Component<ReportDBCalc>(prefix + QStringLiteral("_") + QLatin1String(f))->Value(); };
            const QStringList out = logInfoRatios(v("t4qty"), v("box"), v("wght"), v("cbm"));
            for (int i = 0; i < 4; ++i)
                r->Component<ReportLabel>(prefix + QString::number(i + 1))->Caption = out[i];
        };
    };
    // Labels x001..x004 (manifest), y001..y004 (notice), z001..z004 (period).
    totals(gm->Footer(), QStringLiteral("x00"), QStringLiteral("Sub-Ttl (by manifest): -  "),
           QStringLiteral("Weighted Ave (by manifest): -  "), gm, QColor(145, 244, 152));
    totals(gk->Footer(), QStringLiteral("y00"), QStringLiteral("Total (by Kesto): -  "),
           QStringLiteral("Weighted Ave (by Kesto): -  "), gk, QColor(254, 197, 202));
    ReportBand* s = r->Summary();
    totals(s, QStringLiteral("z00"), QStringLiteral("Grand Total: -  "), QStringLiteral("Weighted Ave: -  "), nullptr,
           Qt::white);
    // Must follow totals, which sets the band to 10, and precede summary, which places the nested
    // report by this height.
    s->Height = 24;
    s->addLabel(QStringLiteral("ppLabelSum"), QStringLiteral("Summary: -  "), 0, 11, 20, 4)->Font.setBold(true);
    s->addLabel(QStringLiteral("prd001"), QString(), 20, 11, 80, 4);
    // totals has already put its handler on this band and the assignment below replaces it, so a
    // copy is kept and called first. Without it z001 to z004 would stay empty.
    auto zTotals = s->BeforePrint;
    s->BeforePrint = [this, r, zTotals] {
        zTotals();
        Tfrmkestopast* hub = frmkestopast.get();
        if (hub)
            r->Component<ReportLabel>(QStringLiteral("prd001"))->Caption =
                QStringLiteral("(from %1 week%2   to %3 week%4)")
                    .arg(hub->SpinEdit1->value())
                    .arg(hub->SpinEdit2->value())
                    .arg(hub->SpinEdit3->value())
                    .arg(hub->SpinEdit4->value());
        const QString pkm = packing();
        // The condition and its value go together: for SSF1 the text goes in at %1 and the list
        // holds tm and SSF1; for ALL both are left out, so placeholders and values keep matching.
        const QString m = pkm == QLatin1String("ALL") ? QString() : QStringLiteral(" and pkm=:x11");
        // The stamp is read back from the printed rows, so the summaries select the same run
        // without the form having to store it.
        QVariantList a{Query5->FieldByName(QStringLiteral("tm"))->AsDateTime()};
        if (!m.isEmpty())
            a << pkm;
        const bool noBrand = chk2->isChecked();
        // Opened just before the band prints, ahead of the nested report in it that reads Query6.
        Query6->OpenWith((noBrand ? pastperf_sql::sql("logSumByCategory") : pastperf_sql::sql("logSumByBrandCategory")).arg(m), a);
    };
    // The two summaries: by category (Query6) and by product code (Query7).
    auto summary = [&](ReportBand* holder, ClientDataSet* ds, const QString& name, const char* sdiv, const char* field,
                       const QString& prefix, const char* subject) {
        auto* pipeN = new DataPipeline(this, name);
        pipeN->setDataSet(ds);
        // The position depends on the holder's height at this moment, so that must be set before
        // the call: 24 gives 18 and 10 gives 4.
        auto* sub = holder->add<ReportSubReport>(QStringLiteral("ppSub_") + prefix, 0, holder->Height - 6,
                                                 r->contentWidth(), 4);
        Report& sr = *sub->SubReport();
        sr.setPipeline(pipeN);
        sr.Title()->Height = 5;
        // Stays empty here; BitBtn1Click writes the subject, as its wording depends on the brand
        // choice.
        sr.Title()->addLabel(QLatin1String(subject), QString(), 0, 0.5, 80, 4)->Font.setBold(true);
        ReportBand* sd = sr.Detail();
        sd->Height = 4;
        auto* br = sd->addDBText(QLatin1String(sdiv), QStringLiteral("sdiv35"), cols.left(0), 0, cols.width(0), 4);
        br->SuppressRepeatedValues = true;
        br->Font.setPointSizeF(7);
        sd->addDBText(prefix + QStringLiteral("_cat"), QLatin1String(field), cols.left(2), 0, cols.width(2), 4)->Font.setPointSizeF(7);
        const std::pair<int, const char*> f[] = {{IQty, "t4qty"}, {IBox, "box"}, {IWght, "wght"}, {ICbm, "cbm"}, {IPkm, "pkm"}};
        for (const auto& [c, fld] : f) {
            auto* t = sd->addDBText(prefix + QStringLiteral("_") + QLatin1String(fld), QLatin1String(fld), cols.left(size_t(c)), 0,
                                    cols.width(size_t(c)), 4,
                                    c == IWght || c == ICbm ? kLogInfoMoney : QString());
            t->Font.setPointSizeF(7);
            t->Alignment = c == IPkm ? TextAlign::Left : TextAlign::Right;
        }
        const int ratioCols[] = {IXBox, IVol, IXWght, IXCbm};
        for (int i = 0; i < 4; ++i)
            cols.addLabel(sd, size_t(ratioCols[i]), prefix + QString::number(i + 1), QString(), 0, body, TextAlign::Right);
        // sr is bound to the nested report itself, not to this function's local reference, so it
        // stays usable at print time. Values come from the current row of ds, and the prefix keeps
        // the labels of the two summaries apart: w001 against b001.
        sd->BeforePrint = [ds, &sr = sr, prefix] {
            auto v = [ds](const char* n) { return ds->FieldByName(QLatin1String(n))->AsFloat(); };
            const QStringList out = logInfoRatios(v("t4qty"), v("box"), v("wght"), v("cbm"));
            for (int i = 0; i < 4; ++i)
                sr.Component<ReportLabel>(prefix + QString::number(i + 1))->Caption = out[i];
        };
        return &sr;
    };
    Report* s1 = summary(s, Query6, QStringLiteral("ppDBPipeline2"), "sdiv001", "flag6", QStringLiteral("w00"), "subject001");
    ReportBand* s1s = s1->Summary();
    s1s->Height = 10;
    // Runs when the category lines are done and opens the product lines with the same stamp,
    // packing condition and brand choice as Query6. The second summary sits in this band, so
    // Query7 must be open before the band prints.
    s1s->BeforePrint = [this] {
        const QString pkm = packing();
        const QString m = pkm == QLatin1String("ALL") ? QString() : QStringLiteral(" and pkm=:x11");
        QVariantList a{Query5->FieldByName(QStringLiteral("tm"))->AsDateTime()};
        if (!m.isEmpty())
            a << pkm;
        const bool noBrand = chk2->isChecked();
        Query7->OpenWith((noBrand ? pastperf_sql::sql("logSumByProduct") : pastperf_sql::sql("logSumByBrandProduct")).arg(m), a);
    };
    Report* s2 = summary(s1s, Query7, QStringLiteral("ppDBPipeline3"), "sdiv002", "flag60", QStringLiteral("b00"), "subject002");
    // The packing-method legend.
    ReportBand* legend = s2->Summary();
    // The legend belongs to the summary of the innermost report, so it follows the product lines.
    legend->Height = 30;
    legend->addLabel(QStringLiteral("ppLabelTips"), QStringLiteral("Tips: - "), 0, 1, 20, 4);
    auto red = [legend](const QString& n, const QString& t, double x, double y, bool underline = false) {
        auto* l = legend->addLabel(n, t, x, y, 40, 4);
        l->FontColor = Qt::red;
        l->Font.setPointSizeF(7);
        l->Font.setUnderline(underline);
        return l;
    };
    red(QStringLiteral("lg_pm"), QStringLiteral("Packing method  "), 0, 6);
    red(QStringLiteral("lg_mx"), QStringLiteral("matrix: - "), 0, 10);
    const char* rowsT[] = {"Flat Pack", "Hanger Pack", "Box Pack"};
    for (int i = 0; i < 3; ++i)
        legend->addLabel(QStringLiteral("lg_r%1").arg(i), QLatin1String(rowsT[i]), 0, 15 + 4 * i, 30, 4)->Font.setUnderline(true);
    // heads and codes are read by the same index, so the columns run 1, 5, 6, 2, 3, 4 in both and
    // must be reordered together. For c = 2 and rr = 1 the code SMH1 lands at x 116, y 19, under
    // heading 6 in the Hanger Pack row.
    const char* heads[][2] = {{"1.) Solid Clr / Solid SZ  ", "(Style dependent) "},
                              {"5.) Solid Clr / Solid SZ  ", "(Assorted Styles) "},
                              {"6.) Solid Clr / Mulit SZ  ", "(Assorted Styles) "},
                              {"2.) Assorted Clr / Assorted SZ  ", "(Style dependent) "},
                              {"3.) Solid Clr / Assorted SZ  ", "(Style dependent) "},
                              {"4.) Assorted Clr / Solid SZ  ", "(Style dependent) "}};
    const char* codes[][3] = {{"SSF1", "SSH1", "SSB1"}, {"SSFA", "SSHA", "SSBA"}, {"SMF1", "SMH1", "SMB1"},
                              {"AAF1", "AAH1", "AAB1"}, {"SAF1", "SAH1", "SAB1"}, {"ASF1", "ASH1", "ASB1"}};
    for (int c = 0; c < 6; ++c) {
        const double x = 40 + 38 * c;
        auto* h1 = legend->addLabel(QStringLiteral("lg_h%1").arg(c), QLatin1String(heads[c][0]), x, 6, 38, 4);
        auto* h2 = legend->addLabel(QStringLiteral("lg_s%1").arg(c), QLatin1String(heads[c][1]), x, 10, 38, 4);
        for (ReportLabel* l : {h1, h2}) {
            l->Font.setUnderline(true);
            l->Font.setPointSizeF(7);
        }
        // By index these are headings 5, 6 and 4. The second line turns blue for 5 and 6 only, the
        // two Assorted Styles columns.
        if (c == 1 || c == 2 || c == 5)
            h1->FontColor = Qt::blue;
        if (c == 1 || c == 2)
            h2->FontColor = Qt::blue;
        for (int rr = 0; rr < 3; ++rr)
            red(QStringLiteral("lg_c%1_%2").arg(c).arg(rr), QLatin1String(codes[c][rr]), x, 15 + 4 * rr);
    }
}

// Builds the second report: headings per customer, rows, a sub-total per kesto, then a category
// summary that holds a product-code summary that ends in the budget table. The rows come from
// Query5; the nested parts read Query6 and Query7, opened by the band that holds each of them.
void Tfrmloginfo::buildCostReport()
{
    // Needs a name of its own, as both reports' pipelines belong to this form, though they read
    // the same Query5.
    auto* pipe = new DataPipeline(this, QStringLiteral("ppDBPipeline1c"));
    pipe->setDataSet(Query5);
    Report* r = ppReport2 = new Report(this, QStringLiteral("ppReport2"));
    r->setPipeline(pipe);
    r->Orientation = QPageLayout::Landscape;
    r->setMargins(6.35);
    const logcolumns::Layout layout(logcolumns::Print::NoticeCost, r->contentWidth());
    const BandColumns& cols = layout.columns();
    // CA to CA + 2 are the per-carton costs in columns 12 to 14, CAp to CAp + 2 the per-piece
    // costs in 15 to 17, both in the order acost, bcost, ocost. The loops below count on each
    // three being adjacent.
    enum { CQ = 4, CB = 6, CW = 7, CC = 8, CEa = 9, CA = 12, CAp = 15, CT = 18 };
    ColumnLook head;
    head.pointSize = 6.5;
    head.bold = true;
    ColumnLook body;
    body.pointSize = 6.5;
    ReportBand* h = r->Header();
    h->Height = 18;
    h->addLabel(QStringLiteral("ppLabel1"),
                QStringLiteral("Logistics Info for our land logistics cost analysis (past performance by carton)  & "
                               "Logistics cost diff. (gain or loss) "),
                0, 0, 270, 5)
        ->Font.setBold(true);
    auto* t = h->addLabel(QStringLiteral("title001"), QString(), 0, 5, r->contentWidth(), 4);
    t->Alignment = TextAlign::Center;
    t->Font.setBold(true);
    h->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Factory :  "), 0, 10, 16, 4);
    h->addLabel(QStringLiteral("fty001"), QString(), 16, 10, 20, 4);
    h->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Packing method :  "), 40, 10, 26, 4);
    h->addLabel(QStringLiteral("pkm001"), QString(), 66, 10, 20, 4);
    h->addLabel(QStringLiteral("wkno001"), QString(), 90, 10, 70, 4);
    h->addLabel(QStringLiteral("ppLabel4"), QStringLiteral("Printed On "), 170, 10, 18, 4);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 188, 10, 40, 4)->VarType = ReportSystemVariable::PrintDateTime;
    h->addLabel(QStringLiteral("ppLabel5"), QStringLiteral("Page "), 235, 10, 10, 4);
    h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 245, 10, 30, 4)->VarType = ReportSystemVariable::PageSetDesc;   // "n of m" after the "Page" label
    ReportGroup* gc = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("cust"));
    // The column headings stand in this group header and not in the page header, so it has to be
    // repeated when a customer runs over to a new page, or the columns there would have no titles.
    gc->ReprintOnSubsequentPage = true;
    ReportBand* ch = gc->Header();
    ch->Height = 12;
    ch->add<ReportShape>(QStringLiteral("ppShapeHead"), 0, 0, r->contentWidth(), 11.5)->BrushColor = QColor(184, 228, 169);
    const char* const names[] = {"kh%1", "kl%1"};
    const double tops[] = {3, 7};
    layout.addHeadings(ch, names, tops, head);
    ReportBand* d = r->Detail();
    d->Height = 4;
    layout.addTexts(d, "kd%1", body);
    r->Component<ReportLabel>(QStringLiteral("kd5"))->Caption = QStringLiteral("EA");
    r->Component<ReportDBText>(QStringLiteral("kd0"))->SuppressRepeatedValues = true;
    auto cx = [r](int i) { return r->Component<ReportLabel>(QStringLiteral("kd%1").arg(i)); };
    // Pieces per carton is worked out here: 120 pieces in 10 cartons give 12.00, no cartons give
    // 0.00. The per-piece costs come ready from the row and print as "-" without pieces, which
    // keeps them apart from a cost of zero.
    d->BeforePrint = [this, cx] {
        auto v = [this](const char* n) { return Query5->FieldByName(QLatin1String(n))->AsFloat(); };
        const double q = v("t4qty"), b = v("box");
        cx(CEa)->Caption = b > 0 ? logInfoFixed(Currency::fromDouble(q) / b) : QStringLiteral("0.00");
        const char* pp[] = {"acost1", "bcost1", "ocost1"};
        for (int i = 0; i < 3; ++i)
            cx(CAp + i)->Caption = q > 0 ? FormatFloat(QStringLiteral("#0.00"), v(pp[i])) : QStringLiteral("-");
    };
    // Added second, so it lies inside the customer group: sub-totals start again when the kesto
    // changes, and the rows must be sorted by cust and then kesto.
    ReportGroup* gk = r->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("kesto"));
    gk->Header()->Height = 0;
    ReportBand* kf = gk->Footer();
    kf->Height = 5;
    kf->addLabel(QStringLiteral("ppLabelSub"), QStringLiteral("Sub-total -  "), 0, 0.5, 30, 4)->Font.setBold(true);
    const std::pair<int, const char*> sums[] = {{CQ, "t4qty"}, {CB, "box"}, {CW, "wght"}, {CC, "cbm"}, {CT, "tcost"}};
    for (const auto& [c, f] : sums) {
        auto* calc = kf->add<ReportDBCalc>(QStringLiteral("ks_") + QLatin1String(f), cols.left(size_t(c)), 0.5,
                                           cols.width(size_t(c)), 4);
        calc->DataField = QLatin1String(f);
        calc->ResetGroup = gk;
        calc->Alignment = TextAlign::Right;
        calc->Font.setPointSizeF(6.5);
        calc->Font.setBold(true);
        // Only tcost keeps decimals: a weight of 12.6 shows as 13, a cost of 12.6 as 12.60.
        calc->DisplayFormat = c == CB ? QStringLiteral("#,0") : c == CT ? QStringLiteral("#,0.00;-#,0.00") : QStringLiteral("#,0;-#,0");
    }

    // Both texts are read once and copied into the handlers. grouped takes the grouping column at
    // %1, flag6 or flag60; base must end where a where clause can follow, since averages appends
    // one.
    const QString grouped = pastperf_sql::sql("logCostGrouped");
    const QString base = pastperf_sql::sql("logCostTotals");
    ReportBand* s = r->Summary();
    s->Height = 6;
    // hubArgs is called at print time and not while building, so period, customer and packing are
    // those of the running preview.
    s->BeforePrint = [this, grouped] { Query6->OpenWith(grouped.arg(QStringLiteral("flag6")), hubArgs(true)); };

    // A grouped summary with its overall averages.
    auto groupedSub = [&](ReportBand* holder, ClientDataSet* ds, const QString& pipeName, const QString& p, const QString& w) {
        auto* pn = new DataPipeline(this, pipeName);
        pn->setDataSet(ds);
        // Placed by the holder's height, which must be set first: 6 gives 1 and 12 gives 7.
        auto* sub = holder->add<ReportSubReport>(QStringLiteral("ppSub_") + p, 0, holder->Height - 5, r->contentWidth(), 4);
        Report& sr = *sub->SubReport();
        sr.setPipeline(pn);
        ReportBand* sd = sr.Detail();
        sd->Height = 4;
        // Both uses read the group value from a field named flag6, so the statement has to return
        // flag60 groups under this name too.
        const std::pair<int, const char*> f[] = {{2, "flag6"}, {CQ, "t4qty"}, {CB, "box"}, {CW, "wght"}, {CC, "cbm"},
                                                 {10, "shpm"}, {11, "pkm"}};
        for (const auto& [c, fld] : f) {
            auto* t = sd->addDBText(p + QStringLiteral("_") + QLatin1String(fld), QLatin1String(fld), cols.left(size_t(c)), 0,
                                    cols.width(size_t(c)), 4,
                                    c == CW || c == CC ? QStringLiteral("#,0.00;-#,0.00")
                                    : c == CQ          ? QStringLiteral("#,0;-#,0")
                                    : c == CB          ? QStringLiteral("#,0")
                                                       : QString());
            t->Font.setPointSizeF(6.5);
            if (c == CQ || c == CB || c == CW || c == CC)
                t->Alignment = TextAlign::Right;
        }
        cols.addLabel(sd, 5, p + QStringLiteral("_ea"), QStringLiteral("EA"), 0, body);
        // y001 pieces per carton; y002-y004 per piece; y005-y007 per carton.
        const int at[] = {CEa, CAp, CAp + 1, CAp + 2, CA, CA + 1, CA + 2};
        // Label i + 1 goes into column at[i]: label 3 lands in column 16 and label 6 in column 13,
        // the per-piece and the per-carton figure of bcost.
        for (int i = 0; i < 7; ++i)
            cols.addLabel(sd, size_t(at[i]), p + QStringLiteral("00%1").arg(i + 1), QString(), 0, body, TextAlign::Right);
        sd->BeforePrint = [ds, &sr = sr, p] {
            auto v = [ds](const char* n) { return ds->FieldByName(QLatin1String(n))->AsFloat(); };
            auto cell = [&](int i) { return sr.Component<ReportLabel>(p + QStringLiteral("00%1").arg(i)); };
            const double q = v("t4qty"), b = v("box");
            cell(1)->Caption = b > 0 ? logInfoFixed(Currency::fromDouble(q) / b) : QStringLiteral("0.00");
            const char* pc[] = {"acost", "bcost", "ocost"};
            const char* pp[] = {"acost1", "bcost1", "ocost1"};
            // i picks the same cost in both tables: 1 puts bcost into cell 6 and bcost1 into cell
            // 3. The per-carton cost prints even without pieces.
            for (int i = 0; i < 3; ++i) {
                cell(5 + i)->Caption = FormatFloat(QStringLiteral("#0.00"), v(pc[i]));
                cell(2 + i)->Caption = q > 0 ? FormatFloat(QStringLiteral("#0.00"), v(pp[i])) : QStringLiteral("-");
            }
        };
        ReportBand* ss = sr.Summary();
        ss->Height = 6;
        for (const auto& [c, fld] : {std::pair{int(CQ), "t4qty"}, std::pair{int(CB), "box"}, std::pair{int(CW), "wght"},
                                     std::pair{int(CC), "cbm"}}) {
            // No reset group is set, so the sums run over the whole nested report.
            auto* calc = ss->add<ReportDBCalc>(w + QStringLiteral("_") + QLatin1String(fld), cols.left(size_t(c)), 0.5,
                                               cols.width(size_t(c)), 4);
            calc->DataField = QLatin1String(fld);
            calc->Alignment = TextAlign::Right;
            calc->Font.setPointSizeF(6.5);
            calc->Font.setBold(true);
            calc->DisplayFormat = c == CB ? QStringLiteral("#,0") : QStringLiteral("#,0;-#,0");
        }
        // Numbering starts at 002 because the total line has no pieces-per-carton cell. From there
        // the numbers match those of the detail cells, and averages relies on them.
        const int wat[] = {CAp, CAp + 1, CAp + 2, CA, CA + 1, CA + 2};
        for (int i = 0; i < 6; ++i)
            cols.addLabel(ss, size_t(wat[i]), w + QStringLiteral("00%1").arg(i + 2), QString(), 0.5, head, TextAlign::Right);
        return &sr;
    };
    // The overall averages of the period into <w>002 .. <w>007.
    auto averages = [this, base](Report& sr, const QString& w) {
        auto cell = [&](int i) { return sr.Component<ReportLabel>(w + QStringLiteral("00%1").arg(i)); };
        // A null average prints as "-", since 0.00 would read as a real cost.
        auto money = [](Field* f) { return f->IsNull() ? QStringLiteral("-") : FormatFloat(QStringLiteral("0.00"), f->AsFloat()); };
        const QVariantList a = hubArgs(true);
        // Query4 is opened three times, so the cells of one pass must be filled before the next
        // opening replaces its row. This pass has no filter and serves ocost alone, in cells 7 and
        // 4.
        Query4->OpenWith(base, a);
        cell(7)->Caption = money(Query4->FieldByName(QStringLiteral("ocost")));
        cell(4)->Caption = Query4->FieldByName(QStringLiteral("t4qty"))->AsFloat() > 0
                               ? FormatFloat(QStringLiteral("#0.00"), Query4->FieldByName(QStringLiteral("ocost1"))->AsFloat())
                               : QStringLiteral("-");
        // Leaves out rows without an air cost, so their zeros do not pull the average down. The
        // added condition has no parameter, so the same argument list fits.
        Query4->OpenWith(base + QStringLiteral(" where acost>0"), a);
        cell(5)->Caption = money(Query4->FieldByName(QStringLiteral("acost")));
        cell(2)->Caption = Query4->FieldByName(QStringLiteral("t4qty"))->AsFloat() > 0
                               ? FormatFloat(QStringLiteral("#0.00"), Query4->FieldByName(QStringLiteral("acost1"))->AsFloat())
                               : QStringLiteral("-");
        // The same for the boat cost, into cells 6 and 3.
        Query4->OpenWith(base + QStringLiteral(" where bcost>0"), a);
        cell(6)->Caption = money(Query4->FieldByName(QStringLiteral("bcost")));
        cell(3)->Caption = Query4->FieldByName(QStringLiteral("t4qty"))->AsFloat() > 0
                               ? FormatFloat(QStringLiteral("#0.00"), Query4->FieldByName(QStringLiteral("bcost1"))->AsFloat())
                               : QStringLiteral("-");
    };
    // The prefixes give cy001 to cy007 for the lines and cw002 to cw007 for the averages; the
    // product level uses dy and dw.
    Report* r1 = groupedSub(s, Query6, QStringLiteral("ppDBPipeline2c"), QStringLiteral("cy"), QStringLiteral("cw"));
    r1->Title()->Height = 5;
    r1->Title()->addLabel(QStringLiteral("ppLabelSm"), QStringLiteral("Summary: -  "), 0, 0.5, 20, 4)->Font.setBold(true);
    r1->Title()->addLabel(QStringLiteral("subtitle001"), QString(), 20, 0.5, 80, 4);
    r1->Title()->addLabel(QStringLiteral("ppLabelPc"), QStringLiteral("Prod Cat.  "), cols.left(2), 0.5, 20, 4)->Font.setBold(true);
    r1->Title()->BeforePrint = [this, r1] {
        Tfrmkestopast* hub = frmkestopast.get();
        if (hub)
            r1->Component<ReportLabel>(QStringLiteral("subtitle001"))->Caption =
                QStringLiteral("(from %1 week %2 to %3 week %4)")
                    .arg(hub->SpinEdit1->value())
                    .arg(hub->SpinEdit2->value())
                    .arg(hub->SpinEdit3->value())
                    .arg(hub->SpinEdit4->value());
    };
    ReportBand* r1s = r1->Summary();
    // Raised from the 6 that groupedSub sets, to make room for the Prod Code label and the nested
    // report at 7. It must come before the next groupedSub call.
    r1s->Height = 12;
    r1s->addLabel(QStringLiteral("ppLabelPcode"), QStringLiteral("Prod Code  "), 0, 6, 20, 4)->Font.setBold(true);
    // Fills the average line of this band, then opens the product-code rows for the report nested
    // in it. averages works on Query4, so the rows of Query6 stay untouched.
    r1s->BeforePrint = [this, r1, averages, grouped] {
        averages(*r1, QStringLiteral("cw"));
        Query7->OpenWith(grouped.arg(QStringLiteral("flag60")), hubArgs(true));
    };
    Report* r2 = groupedSub(r1s, Query7, QStringLiteral("ppDBPipeline3c"), QStringLiteral("dy"), QStringLiteral("dw"));
    // The budget table.
    ReportBand* r2s = r2->Summary();
    r2s->Height = 30;
    // The two heading lines share an index with bx. An empty text leaves its line blank, as in
    // column 4, which continues the budget heading of column 3.
    const char* bh[] = {"Prod Code ", "Incoterm ", "Default Transit Mode ", "Budgeted Logistic Cost (pcs) ", "",
                        "Diff (Budgeted vs Actual) ", ""};
    const char* bs[] = {"", "", "", "on Def Transit Mode ", "Extra Inland Cost ", "Default Transit Mode ",
                        "Actual Transit Mode "};
    const double bx[] = {0, 18, 36, 70, 110, 150, 190};
    for (int i = 0; i < 7; ++i) {
        r2s->addLabel(QStringLiteral("bt_h%1").arg(i), QLatin1String(bh[i]), bx[i], 7, 50, 4)->Font.setBold(true);
        r2s->addLabel(QStringLiteral("bt_s%1").arg(i), QLatin1String(bs[i]), bx[i], 11, 40, 4)->Font.setBold(true);
    }
    const char* rowsP[] = {"pb", "pk", "pu"};
    // The empty suffix marks the Incoterm column, which shows FOB once in the first row and has no
    // cell per product. Other cells are named by product and suffix: rr = 1 and i = 4 make pk0031
    // at x 110, y 19.5.
    const char* suffix[] = {"001", "", "002", "003", "0031", "004", "0041"};
    for (int rr = 0; rr < 3; ++rr)
        for (int i = 0; i < 7; ++i) {
            if (i == 1) {
                if (rr == 0)
                    r2s->addLabel(QStringLiteral("bt_fob"), QStringLiteral("FOB "), bx[i], 15, 16, 4);
                continue;
            }
            r2s->addLabel(QLatin1String(rowsP[rr]) + QLatin1String(suffix[i]), QString(), bx[i], 15 + 4.5 * rr, 38, 4);
        }
    r2s->BeforePrint = [this, r2, averages] {
        averages(*r2, QStringLiteral("dw"));
        auto lab = [r2](const QString& n) { return r2->Component<ReportLabel>(n); };
        // The report is reused, so the captions of the last preview are wiped first; a product
        // without a budget row then stays blank.
        for (const char* p : {"pb", "pk", "pu"})
            for (const char* sfx : {"001", "002", "003", "0031", "004", "0041"})
                lab(QLatin1String(p) + QLatin1String(sfx))->Caption.clear();
        Tfrmkestopast* hub = frmkestopast.get();
        if (!hub)
            return;
        // With no rows the customer code is empty and the budget query still runs.
        const QString cust1 = Query5->IsEmpty() ? QString() : Query5->FieldByName(QStringLiteral("cust1"))->AsString();
        Query2->OpenWith(pastperf_sql::sql("logisticBudget"),
                         {hub->ComboBox1->currentText().trimmed(), cust1});
        // One slot per year: (year - 2012) mod 4 for every year.
        const int slot = (((hub->SpinEdit1->value() - 2012) % 4) + 4) % 4;
        // Adding 4 keeps the slot between 0 and 3 for years before 2012 too: 2011 gives 3, 2014
        // gives 2, 2016 gives 0. Slot 0 reads budge and tbudget without a number but b0 with one;
        // 2014 reads budge2, b2 and tbudget2. The year is the first of the period, even if the
        // period ends in a later one.
        const QString k = slot == 0 ? QString() : QString::number(slot);
        const QVariantList a = hubArgs(true);
        for (Query2->First(); !Query2->Eof(); Query2->Next()) {
            const QString prod = Query2->FieldByName(QStringLiteral("prod"))->AsString().trimmed();
            const QString mode = Query2->FieldByName(QStringLiteral("defshpm"))->AsString();
            // The test is case-sensitive: a mode without AIR in capitals takes the sea statement
            // and bcost2.
            const bool air = mode.contains(QLatin1String("AIR"));
            const QString p = prod == QLatin1String("B") ? QStringLiteral("pb")
                              : prod == QLatin1String("K") ? QStringLiteral("pk")
                              : prod == QLatin1String("U") ? QStringLiteral("pu")
                                                           : QString();
            // The table has rows for B, K and U only; other products are skipped before their
            // queries open.
            if (p.isEmpty())
                continue;
            // The product follows the seven hub values as the eighth parameter. Query4 can be used
            // again because averages has already copied its figures into the labels.
            Query4->OpenWith(air ? pastperf_sql::sql("logCostOfProductAir") : pastperf_sql::sql("logCostOfProductSea"),
                             a + QVariantList{prod});
            Query8->OpenWith(pastperf_sql::sql("logCostPerPiece"),
                             a + QVariantList{prod});
            lab(p + QStringLiteral("001"))->Caption = prod + QLatin1Char(' ');
            lab(p + QStringLiteral("002"))->Caption = mode;
            const double budget = Query2->FieldByName(QStringLiteral("budge") + k)->AsFloat();
            const double extra = Query2->FieldByName(QStringLiteral("b") + QString::number(slot))->AsFloat();
            const double total = Query2->FieldByName(QStringLiteral("tbudget") + k)->AsFloat();
            lab(p + QStringLiteral("003"))->Caption = QStringLiteral("HKD ") + FormatFloat(QStringLiteral("0.00"), budget);
            lab(p + QStringLiteral("0031"))->Caption = QStringLiteral("HKD ") + FormatFloat(QStringLiteral("0.00"), extra);
            // The difference is the total budget less the cost in the default mode: 5.00 against
            // 3.50 gives HKD 1.50, and against 6.00 gives HKD -1.00, so a negative figure means
            // over budget.
            if (!Query4->FieldByName(QStringLiteral("acost"))->IsNull())
                lab(p + QStringLiteral("004"))->Caption =
                    QStringLiteral("HKD ")
                    + FormatFloat(QStringLiteral("0.00"),
                                  total - Query4->FieldByName(air ? QStringLiteral("acost2") : QStringLiteral("bcost2"))->AsFloat());
            // The same total against the cost from Query8, for the Actual Transit Mode column. A
            // null cost leaves the cell blank instead of showing the whole budget as a gain.
            if (!Query8->FieldByName(QStringLiteral("tcost"))->IsNull())
                lab(p + QStringLiteral("0041"))->Caption =
                    QStringLiteral("HKD ") + FormatFloat(QStringLiteral("0.00"), total - Query8->FieldByName(QStringLiteral("tcost"))->AsFloat());
            // Each product handled opens two more queries, so waiting window events are processed
            // in between.
            QApplication::processEvents();
        }
    };
}
