/*
 * Takes a season, customer and plant and runs either an order-summary generator or a report laid
 * out in code. The layout is built once, in the constructor; perSeason then opens Query1, stores
 * the season in season_, fills the header captions and prints. During printing the detail band's
 * handler combines Query1's current customer with season_ to look up the last three columns
 * through Query3. A user's change of customer or plant rebuilds the season list, and closing lets
 * go of the forms held in five other form variables.
 */
#include "analysis/order_summary/Tfrmordersummary.h"
#include "ui_Tfrmordersummary.h"

#include "platform/ui/centred.h"
#include "analysis/order_summary/Tfrmordersummary1.h"
#include "analysis/order_summary/Tfrmordersummary2.h"
#include "analysis/order_summary/Tfrmordersummary_01.h"
#include "analysis/order_summary/Tfrmordersummary_02.h"
#include "analysis/order_summary/Tfrmordersummary_03.h"
#include "analysis/order_summary/ordsum_sql.h"
#include "analysis/order_summary/seasoncodes.h"
#include "analysis/order_summary/summaryreport.h"
#include "app/analysis/analysisopen.h"
#include "app/usagelog/usagelog.h"
#include "platform/data/clientdataset.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

FormVar<Tfrmordersummary> frmordersummary;

namespace {
const QStringList kPlants = {"ALL", "SL", "KB", "FJ", "GG", "RX", "CG"};

// The per-season report's columns, left to right; out001..out003 are filled
// by the detail handler.
const BandColumns kColumns({{"grp", 16, {}, false},
                            {"cust", 20, {}, false},
                            {"range", 14, {}, true},
                            {"style1", 17, {}, true},
                            {"style2", 17, {}, true},
                            {"tstyle", 17, {}, true},
                            {"color1", 17, {}, true},
                            {"color2", 17, {}, true},
                            {"tcolor", 17, {}, true},
                            {"qty1", 17, {}, true},
                            {"qty2", 17, {}, true},
                            {"tqty", 17, {}, true},
                            {"tprc", 26, "#,0.00;-#,0.00", true},
                            {{}, 17, {}, true},
                            {{}, 17, {}, true},
                            {{}, 17, {}, true}});
// Columns 0 to 12 carry a field name, columns 13 to 15 none. Inserting a column before these means
// moving this index as well.
constexpr size_t kOut = 13;   // first order-out column

// A null gives blank text, whereas a stored 0 prints as "0".
QString integerText(const Field* f) { return f->IsNull() ? QString() : QString::number(f->AsInteger()); }
} // namespace

Tfrmordersummary::Tfrmordersummary(QWidget* parent) : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmordersummary)
{
    ui->setupUi(this);
    Query1 = FormKit::dataSet(this, "Query1");
    Query3 = FormKit::dataSet(this, "Query3");
    Query3->KeepPrepared = true;   // once per printed line and pass
    ui->ComboBox3->addItems(kPlants);
    ui->ComboBox3->setEditText(QStringLiteral("SL"));
    ui->ComboBox2->addItems(ordsum::customerCodes());
    // Set after the items, because the first one added to an empty box becomes current. While the
    // customer stays blank, Preview runs the per-season report.
    ui->ComboBox2->setEditText(QString());
    ordsum::setSeasonList(*ui->ComboBox1, ordsum::seasonCodes());
    ui->ComboBox1->setEditText(QString());
    // the season list follows what the user picks or types in either box
    for (QComboBox* box : {ui->ComboBox2, ui->ComboBox3})
        ordsum::onUserChange(box, this, [this] { ComboBox2Change(); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmordersummary::BitBtn1Click}, {"BitBtn2", &Tfrmordersummary::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    // Needs Query1 to exist already, as the report is created on it.
    buildReport();
    centreOnDesktop(this);
    // No log line of its own: the session's next line number, the authority
    // record, the line's end stamped when the form goes.
    UsageLog::attachEndOnly(this);
    UsageLog::writeAuthority(QStringLiteral("Talvex - Order Summary"));
}

Tfrmordersummary::~Tfrmordersummary() { delete ui; }

// The forms this one drove are forgotten: the next Preview or Overall Summary
// makes new ones. Those not on screen are freed; a shown overall summary stays.
void Tfrmordersummary::FormClose(CloseAction& action)
{
    action = CloseAction::Free;
    for (FormVarBase* var : std::initializer_list<FormVarBase*>{&frmordersummary1, &frmordersummary2, &frmordersummary_02,
                                                                 &frmordersummary_01, &frmordersummary_03}) {
        // An empty variable takes the else branch too, as does one whose form is visible.
        if (var->widget() && !var->widget()->isVisible())
            var->release();
        else
            var->clear();
    }
}

// Serves both the customer and the plant box, so it reads the two afresh instead of relying on
// which one changed.
void Tfrmordersummary::ComboBox2Change()
{
    const QString cust = ui->ComboBox2->currentText();
    // Both conditions must hold: "REVA" with plant "SL" gives true, "REVA" with "ALL" gives false,
    // and so does another customer with "SL".
    const bool months = (cust == QLatin1String("REVA") || cust == QLatin1String("ZIRI"))
                        && ui->ComboBox3->currentText() != QLatin1String("ALL");
    ordsum::setSeasonList(*ui->ComboBox1, ordsum::seasonCodes(months));
}

// Preview: the customer's generator, or with no customer the per-season report.
void Tfrmordersummary::BitBtn1Click()
{
    WaitCursor wait;
    const QString cust = ui->ComboBox2->currentText();
    // The choices are copied once here, so the generator and the per-season report work from the
    // same set of values.
    const OrderSummaryOptions o{ui->ComboBox1->currentText(), cust, ui->ComboBox3->currentText(),
                                ui->rg01->ItemIndex(), ui->xh1->ItemIndex()};
    // "SALL" and "AFGH" share one generator, and another code such as "REVA" goes to the
    // single-customer one. "SALL1" passes none of the three tests, so nothing runs for it.
    if (cust == QLatin1String("SALL") || cust == QLatin1String("AFGH"))
        RunOrderSummary(OrderSummaryGenerator::SallAfgh, o);
    else if (!cust.isEmpty() && cust != QLatin1String("SALL1"))
        RunOrderSummary(OrderSummaryGenerator::Single, o);
    else if (cust.isEmpty())
        perSeason(o.plant, o.season);
}

// Overall Summary: customer "SALL" over the whole season list.
void Tfrmordersummary::BitBtn2Click() { OpenOverallOrderSummary(QStringLiteral("SALL")); }

void Tfrmordersummary::perSeason(const QString& plant, const QString& season)
{
    Query1->OpenWith(ordsum_sql::sql("perSeasonLines"), {plant, season});
    // No row, or a first row without a plant, counts as nothing to print. The method then returns
    // without a message, leaving season_ and the captions as they were.
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tplant"))->IsNull())
        return;
    // Must be set before Print, since the detail handler reads it while the report is printing.
    season_ = season;
    ppReport2->Component<ReportLabel>(QStringLiteral("fty001"))->Caption = plant;
    ppReport2->Component<ReportLabel>(QStringLiteral("season001"))->Caption = season;
    ppReport2->Print();
}

// The customer's order-out figures of the season, of any plant.
void Tfrmordersummary::ppDetailBand3BeforePrint()
{
    Query3->OpenWith(ordsum_sql::sql("perSeasonOut"), {Query1->FieldByName(QStringLiteral("cust"))->AsString(), season_});
    // A null qty1 stands for a missing result and turns all three labels into "0". If only qty2 is
    // null, as in 12, null, 12, the labels read "12", blank and "12".
    const bool none = Query3->IsEmpty() || Query3->FieldByName(QStringLiteral("qty1"))->IsNull();
    const char* fields[] = {"qty1", "qty2", "tqty"};
    const char* labels[] = {"out001", "out002", "out003"};
    // The two arrays are paired by position, so qty1 goes to out001 and tqty to out003.
    for (int i = 0; i < 3; ++i)
        ppReport2->Component<ReportLabel>(QString::fromLatin1(labels[i]))->Caption =
            none ? QStringLiteral("0") : integerText(Query3->FieldByName(QString::fromLatin1(fields[i])));
}

void Tfrmordersummary::buildReport()
{
    Report* r = ppReport2 = ordsum::landscapeReport(this, "ppReport2", Query1);

    ReportBand* h = r->Header();
    h->Height = 26;
    auto* title = h->addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Order Summary - Per Season by Customer"), 0, 0,
                              r->contentWidth(), 8);
    // Fixed at the full content width so that centring places the title in the middle of the page.
    title->AutoSize = false;
    title->Alignment = TextAlign::Center;
    title->Font.setPointSize(16);
    title->Font.setBold(true);
    const struct {
        const char* name;
        const char* caption;
        double left;
    } line[] = {{"ppLabel2", "Factory:", 0}, {"fty001", "", 14}, {"ppLabel3", "Season Code:", 40},
                {"season001", "", 60}, {"ppLabel4", "Printed On:", 190}, {"ppLabel5", "Page:", 240}};
    // The labels fty001 and season001 start empty; perSeason finds them by these names and fills
    // them before printing.
    for (const auto& l : line)
        h->addLabel(QString::fromLatin1(l.name), QString::fromLatin1(l.caption), l.left, 10, 20, 4)->Font.setPointSize(8);
    auto* printed = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 208, 10, 28, 4);
    printed->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    printed->Font.setPointSize(8);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 250, 10, 30, 4);
    page->VarType = ReportSystemVariable::PageSetDesc;
    page->Font.setPointSize(8);

    // the shaded block of column titles: a heading over each group of three
    auto* shade = h->add<ReportShape>(QStringLiteral("ppShape1"), 0, 16, kColumns.left(kColumns.size() - 1)
                                                                            + kColumns.width(kColumns.size() - 1), 9.5);
    shade->BrushColor = QColor(192, 192, 192);
    const ColumnLook look{17, 4, 8, true, false, 1};
    const char* singles[] = {"Team", "Customer", "Range"};
    for (size_t i = 0; i < 3; ++i)
        kColumns.addLabel(h, i, QStringLiteral("hd%1").arg(i + 1), QString::fromLatin1(singles[i]), 18.5, look,
                          i == 2 ? TextAlign::Right : TextAlign::Left);
    // The hd names count from 1 while columns count from 0, so column 12 is hd13. It stands apart
    // because it belongs to no group of three.
    kColumns.addLabel(h, 12, QStringLiteral("hd13"), QStringLiteral("Turn Over"), 18.5, look, TextAlign::Right);
    const struct {
        size_t first;
        const char* caption;
    } groups[] = {{3, "Style"}, {6, "Color"}, {9, "Quantity"}, {kOut, "Order Out"}};
    const char* subs[] = {"Flow", "Initial", "Total"};
    int n = 0;
    for (const auto& g : groups) {
        // The heading spans three times the width of the group's first column, which fits only
        // while the three are equally wide: Style covers columns 3 to 5, 3 x 17 = 51.
        auto* top = h->addLabel(QStringLiteral("gh%1").arg(++n), QString::fromLatin1(g.caption), kColumns.left(g.first), 16.5,
                                3 * kColumns.width(g.first), 4);
        top->AutoSize = false;
        top->Alignment = TextAlign::Center;
        top->Font.setPointSize(8);
        top->Font.setBold(true);
        for (size_t k = 0; k < 3; ++k)
            kColumns.addLabel(h, g.first + k, QStringLiteral("sh%1").arg(g.first + k), QString::fromLatin1(subs[k]), 20.5,
                              look, TextAlign::Right);
    }

    ReportBand* d = r->Detail();
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand3"));
    d->Height = 4.5;
    const ColumnLook text{0.3, 4, 8, false, false, 1};
    // Names the cells by position: column 0 becomes ppDBText1 and column 12 ppDBText13, then
    // column 13 becomes out001 and column 15 out003. The detail handler depends on the out names.
    for (size_t i = 0; i < kColumns.size(); ++i)
        kColumns.addText(d, i, i < kOut ? QStringLiteral("ppDBText%1").arg(i + 1) : QStringLiteral("out%1").arg(i - kOut + 1, 3, 10, QLatin1Char('0')),
                         text);
    // Runs ahead of each detail line, so the order-out labels are refreshed for the customer about
    // to be printed.
    d->BeforePrint = [this] { ppDetailBand3BeforePrint(); };
}
