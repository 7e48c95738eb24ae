/*
 * Collects a factory, year, month, customer and class, then either opens the CWO detail list for
 * one of five kinds or prints the aT3 sheet. BitBtn1Click decides by the index of rg1: the sixth
 * option loads qry_at3 and prints ppReport2 from it, the others go through CwoDrill::opening to
 * OpenCwoDetail. The constructor creates both datasets before it builds the report, because the
 * report's pipeline is bound to qry_at3. The percentages under the sheet's totals are worked out
 * during printing, from sums over the same rows.
 */
#include "capacity/cwodetail/Tfrmnewcap_rwodetail1.h"
#include "ui_Tfrmnewcap_rwodetail1.h"

#include "app/capacity/capacityopen.h"
#include "capacity/cwodetail/cwodetail_sql.h"
#include "capacity/cwodetail/cwodetailforms.h"
#include "capacity/style/cwodrill.h"
#include "capacity/style/scopetree.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QDate>
#include <QSignalBlocker>

FormVar<Tfrmnewcap_rwodetail1> frmnewcap_rwodetail1;

namespace cwodetail_options {
// Two sections, for positive and for negative figures, so a negative quantity keeps its minus sign
// along with the thousands separators.
const QString kFigure = QStringLiteral("#,0;-#,0");
// The first five names are in the order of the labels p0001 to p0005, which
// ppSummaryBand2BeforePrint fills by index.
const char* const kSums[] = {"wk1", "wk2", "wk3", "wk4", "wk5", "wk", "wkn"};
constexpr int kAt3Sheet = 5;   // the sixth option
} // namespace cwodetail_options
using namespace cwodetail_options;

Tfrmnewcap_rwodetail1::Tfrmnewcap_rwodetail1(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmnewcap_rwodetail1)
{
    ui->setupUi(this);
    // Both datasets have to exist before buildReport, which hands qry_at3 to the pipeline.
    qry_at3 = FormKit::dataSet(this, "qry_at3");
    Query1 = FormKit::dataSet(this, "Query1");
    buildReport();
    // The customers are read on entering the box, not at start, so the list follows the factory
    // entered by then.
    ScopeTree::onEnter(this, ui->ComboBox2, [this] { ComboBox2Enter(); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmnewcap_rwodetail1::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

Tfrmnewcap_rwodetail1::~Tfrmnewcap_rwodetail1() { delete ui; }

// Sets the starting choices at each show: the current year and month, and the first option, which
// is kind 1 (delivery).
void Tfrmnewcap_rwodetail1::FormShow()
{
    const QDate today = QDate::currentDate();
    ui->ComboBox1->setText(QStringLiteral("SL"));
    ui->SpinEdit1->setValue2(today.year());
    ui->SpinEdit2->setValue2(today.month());
    ui->ComboBox2->setText(QStringLiteral("ETAA"));
    ui->ComboBox3->setText(QStringLiteral("B"));
    ui->rg1->setItemIndex(0);
}

// Free destroys the form on closing, so no choice is carried over to the next opening.
void Tfrmnewcap_rwodetail1::FormClose(CloseAction& action) { action = CloseAction::Free; }

void Tfrmnewcap_rwodetail1::ComboBox2Enter()
{
    // Clearing and refilling would otherwise send change signals for values the user did not pick.
    const QSignalBlocker block(ui->ComboBox2);
    // Kept because clear() empties the box. It is put back at the end even when the new list does
    // not contain it.
    const QString text = ui->ComboBox2->Text();
    ui->ComboBox2->clear();
    // The criterion supplies both the text for %1 and the bound value, so text and values have to
    // come from the same object. With an empty factory nothing is added and the statement keeps
    // only act=1.
    SqlCriteria c;
    if (!ui->ComboBox1->Text().isEmpty())
        c.add(QStringLiteral("tplant="), ui->ComboBox1->Text());
    Query1->OpenWith(cwodetail_sql::sql("customers").arg(c.text()), c.values());
    for (Query1->First(); !Query1->Eof(); Query1->Next())
        ui->ComboBox2->addItem(Query1->FieldByName(QStringLiteral("cust"))->AsString());
    Query1->Close();
    ui->ComboBox2->setText(text);
}

// The aT3 sheet is handled first and returns; the remaining options share one call, since they
// differ only in the kind number.
void Tfrmnewcap_rwodetail1::BitBtn1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    const int year = ui->SpinEdit1->Value();
    const int month = ui->SpinEdit2->Value();
    const QString fty = ui->ComboBox1->Text();
    const int option = ui->rg1->ItemIndex();
    if (option == kAt3Sheet) {
        // The procedure gets the first day of the month and the first day of the next one. For
        // 2024 and 12 these are 2024-12-01 and 2025-01-01, so the year change needs no special
        // case.
        const QDate first = CwoDrill::firstDay(year, month);
        qry_at3->OpenWith(cwodetail_sql::sql("at3Sheet"), {fty, first, first.addMonths(1)});
        // A first row without a customer counts as no data, just like an empty result: nothing is
        // printed.
        if (qry_at3->IsEmpty() || qry_at3->FieldByName(QStringLiteral("cust"))->AsString().isEmpty())
            return;
        // Captions are fixed texts, not data fields, so they have to be set before each Print.
        ppReport2->Component<ReportLabel>(QStringLiteral("fty0001"))->Caption = fty;
        ppReport2->Component<ReportLabel>(QStringLiteral("yr0001"))->Caption =
            QString::number(year) + QStringLiteral(" - ") + QString::number(month);
        ppReport2->Print();
        return;
    }
    // ItemIndex is negative when no option is chosen; option + 1 would then give a kind below 1.
    if (option < 0)
        return;
    // Options 0 to 4 become kinds 1 to 5, so the order of the items in rg1 has to match the order
    // of the kinds. The third option, index 2, opens kind 3 (aT3).
    OpenCwoDetail(CwoDrill::opening(fty, year, month, CwoDrill::AllStyles, option + 1,
                                    {ui->ComboBox2->Text(), ui->ComboBox3->Text(), QString()}));
}

QString Tfrmnewcap_rwodetail1::share(double part, double total)
{
    // The factor 100 is applied here and the format only adds the sign: 30 of 120 gives
    // "(25.00%)". The test on total also avoids a division by zero.
    return QStringLiteral("(") + FormatFloat(QStringLiteral("0.00%"), total > 0 ? part * 100 / total : 0.0)
           + QStringLiteral(")");
}

// Runs from the summary band's BeforePrint, so the captions are ready when the band is laid out.
// The statement defines wk as wk1 + wk2 + wk3 + wk4 + wk5, which is why its sum serves as the
// total of the five shares; wkn is not part of it.
void Tfrmnewcap_rwodetail1::ppSummaryBand2BeforePrint()
{
    const double total = qry_at3->sumAt(qry_at3->FieldByName(QStringLiteral("wk"))->Index());
    for (int i = 0; i < 5; ++i)
        ppReport2->Component<ReportLabel>(QStringLiteral("p000%1").arg(i + 1))->Caption =
            share(qry_at3->sumAt(qry_at3->FieldByName(QLatin1String(kSums[i]))->Index()), total);
}

void Tfrmnewcap_rwodetail1::buildReport()
{
    ppReport2 = new Report(this, QStringLiteral("ppReport2"));
    Report* r = ppReport2;
    auto* pipe = new DataPipeline(this, QStringLiteral("ppBDEPipeline2"));
    pipe->setDataSet(qry_at3);
    r->setPipeline(pipe);
    const double right = r->contentWidth();
    ColumnLook look;
    look.pointSize = 8;
    look.inset = 1.5;
    ColumnLook bold = look;
    bold.bold = true;
    // Heads, detail texts and totals all take their place from this list. Later code addresses it
    // by position: 0 and 1 are texts, 2 to 6 the week frames, 7 their total and 8 the negative
    // quantity. A column that is moved or inserted needs those numbers and the two head arrays
    // changed as well.
    const BandColumns cols({{"cust", 22, "", false},
                            {"flag60", 14, "", false},
                            {"wk1", 20, kFigure, true},
                            {"wk2", 20, kFigure, true},
                            {"wk3", 20, kFigure, true},
                            {"wk4", 20, kFigure, true},
                            {"wk5", 20, kFigure, true},
                            {"wk", 22, kFigure, true},
                            {"wkn", 20, kFigure, true}},
                           right);

    ReportBand* h = r->Header();
    h->Height = 40;
    CwoReportLabel(h, QStringLiteral("ppLabel1"), QStringLiteral("Detail Information of RWOs    "), 0, 0, 90, 12, true);
    CwoReportLabel(h, QStringLiteral("ppLabel2"), QStringLiteral("Supplement Sheet  "), 0, 7, 60, 10, true);
    CwoReportLabel(h, QStringLiteral("ppLabel3"), QStringLiteral("Country origin: "), 0, 14, 24, 8);
    CwoReportLabel(h, QStringLiteral("fty0001"), QString(), 24, 14, 40, 8);
    CwoReportLabel(h, QStringLiteral("ppLabel4"), QStringLiteral("Month:  "), 0, 19, 24, 8);
    CwoReportLabel(h, QStringLiteral("yr0001"), QString(), 24, 19, 40, 8);
    CwoReportLabel(h, QStringLiteral("ppLabel5"), QStringLiteral("Printed on: "), right - 50, 14, 18, 8);
    auto* date = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), right - 32, 14, 32, 4.5);
    date->VarType = ReportSystemVariable::PrintDate;
    date->DisplayFormat = QStringLiteral("yyyy-MM-dd");
    date->Font.setPointSize(8);
    CwoReportLabel(h, QStringLiteral("ppLabel6"), QStringLiteral("Page: "), right - 50, 19, 18, 8);
    auto* page = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), right - 32, 19, 32, 4.5);
    page->VarType = ReportSystemVariable::PageNo;
    page->Font.setPointSize(8);
    // Runs from the left edge of wk1 to the left edge of wk, so the heading is centred over the
    // five week frames only.
    ReportLabel* frame = CwoReportLabel(h, QStringLiteral("ppLabel7"), QStringLiteral("aT3 Quantity (excl. manually aT3) with time frame "),
                               cols.left(2), 25, cols.left(7) - cols.left(2), 8, true);
    frame->Alignment = TextAlign::Center;
    const char* top[] = {"Customer ", "Prod. ", "within 1 week ", "more than 1 week ", "more than 2 weeks ",
                         "more than 3 weeks ", "more than 4 weeks ", "Total aT3 Qty ", "Negative  "};
    const char* second[] = {"", "Code ", "", "within 2 weeks ", "within 3 weeks ", "Within 4 weeks ", "", "",
                            "aT3 Qty "};
    for (size_t i = 0; i < cols.size(); ++i) {
        const TextAlign a = i > 1 ? TextAlign::Right : TextAlign::Left;
        cols.addLabel(h, i, QStringLiteral("ppHead%1").arg(i), QLatin1String(top[i]), 30, bold, a);
        // Columns with a one-line head have an empty string here and get no second label.
        if (*second[i])
            cols.addLabel(h, i, QStringLiteral("ppHead2_%1").arg(i), QLatin1String(second[i]), 34.5, bold, a);
    }
    h->add<ReportLine>(QStringLiteral("ppLine1"), 0, 39.5, right, 1);

    r->Detail()->Height = 5;
    for (size_t i = 0; i < cols.size(); ++i)
        cols.addText(r->Detail(), i, QStringLiteral("ppDBText%1").arg(i + 1), look);

    ReportBand* s = r->Summary();
    s->Height = 12;
    s->add<ReportLine>(QStringLiteral("ppLine2"), 0, 0, right, 1);
    CwoReportLabel(s, QStringLiteral("ppLabel8"), QStringLiteral("Total: "), 0, 1, 20, 8, true);
    // Starts at 2 because customer and product code have no sum. The names count from i - 1, which
    // gives ppDBCalc1 for wk1 and ppDBCalc7 for wkn.
    for (size_t i = 2; i < cols.size(); ++i) {
        auto* c = s->add<ReportDBCalc>(QStringLiteral("ppDBCalc%1").arg(i - 1), cols.left(i), 1, cols.width(i), 4.5);
        c->DataField = cols.column(i).field;
        c->DisplayFormat = kFigure;
        c->Alignment = TextAlign::Right;
        c->Font.setPointSize(8);
        c->Font.setBold(true);
        // Only the five week frames get a share label under their sum. i from 2 to 6 gives p0001
        // to p0005, the names ppSummaryBand2BeforePrint looks up.
        if (i < 7) {
            ReportLabel* p = CwoReportLabel(s, QStringLiteral("p000%1").arg(i - 1), QString(), cols.left(i), 6, cols.width(i), 8);
            p->Alignment = TextAlign::Right;
        }
    }
    s->BeforePrint = [this] { ppSummaryBand2BeforePrint(); };
}
