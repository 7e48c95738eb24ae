/*
 * Runs an on-hold time analysis for a period given as dates, weeks or months and prints it by
 * workshop and line. FormShow resets the controls and refills the customer list, and the radio
 * buttons decide which period group can be edited. BitBtn1Click executes a statement under a fresh
 * run stamp through Query2, then reads the rows of that stamp into Query1 and prints them. The
 * layout is built once in the constructor, with subtotals and grand totals that the report sums
 * itself.
 */
#include "analysis/output/Tfrmonhold.h"
#include "ui_Tfrmonhold.h"

#include "platform/ui/centred.h"
#include "analysis/output/output_sql.h"
#include "analysis/output/outputform.h"
#include "platform/data/clientdataset.h"
#include "platform/data/runstamp.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QRadioButton>

FormVar<Tfrmonhold> frmonhold;

Tfrmonhold::Tfrmonhold(QWidget* parent) : AnalysisForm(parent, QStringLiteral("frmonhold"), false)
{
    ui = new Ui::Tfrmonhold;
    ui->setupUi(this);
    FillUpperBox(ui->ComboBox1, {"SL", "KB", "FJ", "GG", "RX", "CG"});
    FillUpperBox(ui->ComboBox2, {"3A", "3B", "3D", "4A", "4B", "4C", "4D", "KB1A", "KB1B", "KB2"});
    for (SpinEdit* e : {ui->SpinEdit1, ui->SpinEdit3, ui->SpinEdit5, ui->SpinEdit7}) SetAnalysisYearBox(*e);
    for (SpinEdit* e : {ui->SpinEdit2, ui->SpinEdit4}) SetAnalysisBox(*e, 1, 53);
    for (SpinEdit* e : {ui->SpinEdit6, ui->SpinEdit8}) SetAnalysisMonthBox(*e);
    // toggled fires for the button that goes off as well as the one that goes on, so a change can
    // call xh1Click twice. It copies all three states each time, so the last call leaves the
    // groups right.
    for (QRadioButton* b : {ui->xh1, ui->xh2, ui->xh3}) connect(b, &QRadioButton::toggled, this, [this] { xh1Click(); });
    buildReport();
    FormKit::wire<AnalysisForm>(this, {{"BitBtn1", &AnalysisForm::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    centreOnDesktop(this);
}

Tfrmonhold::~Tfrmonhold() { delete ui; }

void Tfrmonhold::xh1Click()
{
    ui->rg1->setEnabled(ui->xh1->isChecked());
    ui->rg2->setEnabled(ui->xh2->isChecked());
    ui->rg3->setEnabled(ui->xh3->isChecked());
}

void Tfrmonhold::FormShow()
{
    RefillUpperBox(ui->ComboBox3, *Query2, output_sql::sql("onholdCustomers"));
    const QDate today = QDate::currentDate();
    ui->ComboBox1->setEditText(QStringLiteral("SL"));
    ui->ComboBox2->setEditText(QStringLiteral("4B"));
    ui->xh1->setChecked(true);
    // If xh1 was already checked, setChecked emits no toggled, so the groups are set by a direct
    // call.
    xh1Click();
    ui->DateEdit1->setDate2(today);
    ui->DateEdit2->setDate2(today);
    for (SpinEdit* e : {ui->SpinEdit1, ui->SpinEdit3, ui->SpinEdit5, ui->SpinEdit7}) e->setValue2(today.year());
    for (SpinEdit* e : {ui->SpinEdit2, ui->SpinEdit4}) e->setValue2(today.weekNumber());
    for (SpinEdit* e : {ui->SpinEdit6, ui->SpinEdit8}) e->setValue2(today.month());
}

void Tfrmonhold::BitBtn1Click()
{
    WaitCursor wait;
    // The stamp is bound first in the run and is the only key when the rows are read back, so it
    // ties the printed rows to this click.
    stamp_ = NewRunStamp();
    const QString cust = ui->ComboBox3->Text();
    auto v = [this](const char* name) { return spinValue(name); };
    // The run takes its values in a fixed order: stamp, factory, workshop, two dates, from year,
    // from week, to year, to week, from month, to month. The dates are bound in every mode, and
    // numbers the chosen mode does not use are 0. Each of the three branches must add six values.
    QVariantList values{stamp_, factory(), workshop(), ui->DateEdit1->Date(), ui->DateEdit2->Date()};
    QString from, to;
    if (ui->xh2->isChecked()) {
        values << v("SpinEdit1") << v("SpinEdit2") << v("SpinEdit3") << v("SpinEdit4") << 0 << 0;
        from = QStringLiteral("%1-%2").arg(v("SpinEdit1")).arg(v("SpinEdit2"));
        to = QStringLiteral("%1-%2").arg(v("SpinEdit3")).arg(v("SpinEdit4"));
    } else if (ui->xh3->isChecked()) {
        // Month mode puts 0 in both week places and the months at the end: January to March 2024
        // adds 2024, 0, 2024, 0, 1, 3.
        values << v("SpinEdit5") << 0 << v("SpinEdit7") << 0 << v("SpinEdit6") << v("SpinEdit8");
        from = QStringLiteral("%1-%2").arg(v("SpinEdit5")).arg(v("SpinEdit6"));
        to = QStringLiteral("%1-%2").arg(v("SpinEdit7")).arg(v("SpinEdit8"));
    } else {
        values << 0 << 0 << 0 << 0 << 0 << 0;
        from = ui->DateEdit1->text();
        to = ui->DateEdit2->text();
    }
    // The customer is bound last, as a twelfth value. The choice of statement below tests the same
    // string, so the extra value and onholdRunCust go together.
    if (!cust.isEmpty()) values << cust;
    Query2->Close();
    Query2->ExecuteWith(cust.isEmpty() ? output_sql::sql("onholdRun") : output_sql::sql("onholdRunCust"), values);
    Query1->Close();
    Query1->OpenWith(output_sql::sql("onholdRows"), {stamp_});
    // A first row without a factory is treated like an empty result, and the report is not
    // printed.
    if (Query1->IsEmpty() || Query1->FieldByName(QStringLiteral("tplant"))->AsString().isEmpty()) return;
    Report* r = ppReport1;
    OutputCell(r, QStringLiteral("fty001"))->Caption = Query1->FieldByName(QStringLiteral("tplant"))->AsString();
    OutputCell(r, QStringLiteral("ws001"))->Caption = workshop();
    OutputCell(r, QStringLiteral("dt001"))->Caption = from;
    OutputCell(r, QStringLiteral("dt002"))->Caption = to;
    OutputCell(r, QStringLiteral("title001"))->Caption = cust.isEmpty() ? QString() : QStringLiteral("- ") + cust;
    r->Print();
}

void Tfrmonhold::buildReport()
{
    Report* r = ppReport1;
    r->PaperSize = QPageSize::Letter;
    ReportBand* h = OutputReport(r, Query1);
    h->Height = 32;
    AnalysisLabel(h, QStringLiteral("ppLabel1"), QStringLiteral("On-hold Time Analysis Report  "), 0, 0, 95, 7, 14, true);
    AnalysisLabel(h, QStringLiteral("title001"), QString(), 95, 0, 80, 7, 14, true);
    AnalysisLabel(h, QStringLiteral("ppLabel2"), QStringLiteral("Factory: "), 0, 9, 15, 4, 8, true);
    AnalysisLabel(h, QStringLiteral("fty001"), QString(), 15, 9, 14, 4, 8, true);
    AnalysisLabel(h, QStringLiteral("ppLabel3"), QStringLiteral("Workshop: "), 30, 9, 17, 4, 8, true);
    AnalysisLabel(h, QStringLiteral("ws001"), QString(), 47, 9, 14, 4, 8, true);
    AnalysisLabel(h, QStringLiteral("ppLabel4"), QStringLiteral("Period From : "), 62, 9, 22, 4, 8, true);
    AnalysisLabel(h, QStringLiteral("dt001"), QString(), 84, 9, 22, 4, 8, true);
    AnalysisLabel(h, QStringLiteral("ppLabel5"), QStringLiteral("To : "), 106, 9, 8, 4, 8, true);
    AnalysisLabel(h, QStringLiteral("dt002"), QString(), 114, 9, 22, 4, 8, true);
    OutputPrintedAndPages(h, 14, QStringLiteral("Printed on "), ReportSystemVariable::PrintDateTime, QStringLiteral("yyyy/MM/dd hh:nn"),
                          QStringLiteral("Page "));
    // columns: workshop, line, gross, on-hold, 2A .. 2H
    const QStringList heads{QStringLiteral("Workshop "), QStringLiteral("Line  "), QStringLiteral("Ttl Gross "), QStringLiteral("Ttl On-hold  "),
                            QStringLiteral("2A   "), QStringLiteral("2B   "), QStringLiteral("2C   "), QStringLiteral("2D   "),
                            QStringLiteral("2E   "), QStringLiteral("2F   "), QStringLiteral("2G   "), QStringLiteral("2H   ")};
    // Parallel to heads and fields: entry i of all three describes one column. The running sum
    // puts Line at 20, gross at 38, on-hold at 58 and 2A at 80, and x ends at 192, the width of
    // the frame.
    const double widths[] = {20, 18, 20, 22, 14, 14, 14, 14, 14, 14, 14, 14};
    double xs[12];
    double x = 0;
    for (int i = 0; i < 12; ++i) {
        xs[i] = x;
        x += widths[i];
    }
    OutputBox(h, QStringLiteral("ppShape1"), 0, 25, x, 6);
    for (int i = 0; i < 12; ++i)
        AnalysisLabel(h, QStringLiteral("head%1").arg(i + 1), heads[i], xs[i], 26, widths[i], 4, 8, true, i < 2 ? TextAlign::Left : TextAlign::Right);
    // the rows, grouped by workshop
    ReportGroup* g = r->addGroup(QStringLiteral("ppGroup1"), QStringLiteral("TSHOP"));
    g->Header()->Height = 0;
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    ReportBand* d = r->Detail();
    d->Height = 4.5;
    const char* const fields[] = {"TSHOP", "LINE", "CSECT", "LSECT", "A2", "B2", "C2", "D2", "E2", "F2", "G2", "H2"};
    for (int i = 0; i < 12; ++i) {
        auto* t = d->addDBText(QStringLiteral("d_%1").arg(QLatin1String(fields[i])), QString::fromLatin1(fields[i]), xs[i], 0.3, widths[i], 4,
                               i < 3 ? QString() : QStringLiteral("0.0"));
        t->Font = AnalysisFont(8);
        t->Alignment = i < 2 ? TextAlign::Left : TextAlign::Right;
    }
    // Adds one row of sums to a band. The sums start at column 2 because the first two columns
    // identify the row; the caption takes their place, 20 + 18 = 38 wide. The prefix keeps the
    // names apart, such as sub_LSECT and ttl_LSECT.
    auto totals = [&](ReportBand* b, const QString& prefix, const QString& caption, ReportGroup* reset) {
        b->Height = 6;
        AnalysisLabel(b, prefix + QStringLiteral("cap"), caption, xs[0], 1, widths[0] + widths[1], 4, 8, true);
        for (int i = 2; i < 12; ++i) {
            auto* c = b->add<ReportDBCalc>(prefix + QString::fromLatin1(fields[i]), xs[i], 1, widths[i], 4);
            c->DataField = QString::fromLatin1(fields[i]);
            c->DisplayFormat = i < 3 ? QString() : QStringLiteral("0.0");
            // With g the sums start over for each workshop group; with nullptr no group resets
            // them, so they cover the whole report.
            c->ResetGroup = reset;
            c->Font = AnalysisFont(8, true);
            c->Alignment = TextAlign::Right;
        }
    };
    g->Footer()->setObjectName(QStringLiteral("ppGroupFooterBand1"));
    totals(g->Footer(), QStringLiteral("sub_"), QStringLiteral("Sub-total  "), g);
    r->setBandName(BandKind::Summary, QStringLiteral("ppSummaryBand1"));
    totals(r->Summary(), QStringLiteral("ttl_"), QStringLiteral("Grand-total  "), nullptr);
}
