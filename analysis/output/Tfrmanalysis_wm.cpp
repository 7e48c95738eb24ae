/*
 * Prints one month's report in three stacked blocks. The constructor lays out empty cells once;
 * BitBtn2Click then opens Query1 for the chosen month and starts ppReport1, and the BeforePrint
 * handlers run their own queries and write the captions while the report prints. Query3 is opened
 * by the third block's handler, and its current row supplies the keys for the monthly cells.
 * Query2 is a scratch reader shared by the handlers, so each use closes it before the next one
 * opens it. Layout and handlers meet through cell names, so a renamed cell has to change in both
 * places.
 */
#include "analysis/output/Tfrmanalysis_wm.h"
#include "ui_Tfrmanalysis_wm.h"

#include "analysis/analysisrun.h"
#include "analysis/output/output_sql.h"
#include "analysis/output/outputform.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"


FormVar<Tfrmanalysis_wm> frmanalysis_wm;

namespace {
// Name prefixes of the project columns in block 2, from left to right. buildReport creates the
// cells with them and ppGroupHeaderBand2BeforePrint finds them again in the same order.
const char* const kWmJnoColumns[] = {"a", "e", "h", "l", "m", "w"};


QString wmShare(double part, double whole, const QString& format)
{
    return FormatFloat(whole > 0 ? format : QStringLiteral("0.00"), whole > 0 ? part * 100 / whole : 0.0);
}
} // namespace

Tfrmanalysis_wm::Tfrmanalysis_wm(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setObjectName(QStringLiteral("frmanalysis_wm"));
    Query1 = FormKit::dataSet(this, "Query1");
    Query2 = FormKit::dataSet(this, "Query2");
    Query3 = FormKit::dataSet(this, "Query3");
    ppReport1 = new Report(this, QStringLiteral("ppReport1"));
    ui = new Ui::Tfrmanalysis_wm;
    ui->setupUi(this);
    const int year = QDate::currentDate().year();
    for (SpinEdit* e : {ui->Edit1, ui->Edit3, ui->Edit5, ui->Edit7}) SetAnalysisBox(*e, 2006, year);
    for (SpinEdit* e : {ui->Edit2, ui->Edit4}) SetAnalysisBox(*e, 1, 53);
    for (SpinEdit* e : {ui->Edit6, ui->Edit8}) SetAnalysisMonthBox(*e);
    FillUpperBox(ui->ComboBox1, {"SL", "KB", "FJ", "GG", "RX", "CG"});
    connect(ui->xh2, &QRadioButton::clicked, this, [this] { xh2Click(); });
    connect(ui->xh3, &QRadioButton::clicked, this, [this] { xh3Click(); });
    buildReport();
    FormKit::wire(this, {{"BitBtn2", &Tfrmanalysis_wm::BitBtn2Click}});
    FormKit::wireClose(this, "BitBtn3");
    CentreOnMainWindow(this);
}

Tfrmanalysis_wm::~Tfrmanalysis_wm() { delete ui; }

void Tfrmanalysis_wm::xh2Click()
{
    for (SpinEdit* e : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4}) e->setEnabled(true);
    for (SpinEdit* e : {ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8}) e->setEnabled(false);
}

void Tfrmanalysis_wm::xh3Click()
{
    for (SpinEdit* e : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4}) e->setEnabled(false);
    for (SpinEdit* e : {ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8}) e->setEnabled(true);
}

void Tfrmanalysis_wm::FormShow()
{
    const QDate today = QDate::currentDate();
    for (SpinEdit* e : {ui->Edit1, ui->Edit3, ui->Edit5, ui->Edit7}) e->setValue2(today.year());
    for (SpinEdit* e : {ui->Edit2, ui->Edit4}) e->setValue2(today.weekNumber());
    for (SpinEdit* e : {ui->Edit6, ui->Edit8}) e->setValue2(today.month());
    ui->xh3->setChecked(true);
    // setChecked does not emit clicked, the signal that xh3Click is connected to, so the boxes are
    // switched by a direct call.
    xh3Click();
}

// The other two date helpers derive from this one, so a change here moves all three blocks.
QDate Tfrmanalysis_wm::monthFirst() const { return QDate(AnalysisSpinValue(*ui->Edit7), AnalysisSpinValue(*ui->Edit8), 1); }

// Stepping to the next month and back one day gets the month length right without a table: for
// February 2024 this goes 1 February, 1 March, 29 February.
QDate Tfrmanalysis_wm::monthLast() const { return monthFirst().addMonths(1).addDays(-1); }

// Five months back plus the report month itself makes six. For March 2024 the window starts on 1
// October 2023.
QDate Tfrmanalysis_wm::windowFirst() const { return monthFirst().addMonths(-5); }

// By Month only: a weekly report is not defined, so By Week prints nothing.
void Tfrmanalysis_wm::BitBtn2Click()
{
    WaitCursor wait;
    if (!ui->xh3->isChecked()) return;
    Query1->Close();
    // Query1 is opened before Print because the first block reads its rows through a pipeline and
    // has no handler that would open it.
    Query1->OpenWith(output_sql::sql("wmOnhold"), {monthFirst(), monthLast()});
    ppReport1->Print();
}

// Builds the layout without reading data. Cells inside the subreports are also looked up later
// through ppReport1 by name alone, so cell names must stay unique across the whole report.
void Tfrmanalysis_wm::buildReport()
{
    Report* r = ppReport1;
    OutputReport(r, Query1);
    r->Header()->Height = 0;
    r->Passes = PassSetting::OnePass;
    const double page = r->contentWidth();
    // three groups that break on a constant: their headers print once
    ReportGroup* g[3];
    for (int i = 0; i < 3; ++i) {
        g[i] = r->addGroup(QStringLiteral("ppGroup%1").arg(i + 1), QString());
        g[i]->BreakValue = [] { return QVariant(1); };
        g[i]->Header()->setObjectName(QStringLiteral("ppGroupHeaderBand%1").arg(i + 1));
        g[i]->Footer()->Height = 0;
    }
    r->setBandName(BandKind::Detail, QStringLiteral("ppDetailBand1"));
    r->Detail()->Height = 0;
    r->Detail()->addLabel(QStringLiteral("ppLabel0"), QStringLiteral("1"), 0, 0, 1, 0)->Visible = false;

    // block 1: on-hold hours by reason code per factory
    const double cw = 18;
    ReportBand* h1 = g[0]->Header();
    h1->Height = 8;
    AnalysisLabel(h1, QStringLiteral("ppLabel1"), QStringLiteral("Reasons for On-hold time: - "), 0, 0, 80, 4, 8, true);
    auto* sub1 = h1->add<ReportSubReport>(QStringLiteral("ppSubReport1"), 0, 5, page, 3);
    Report& s1 = *sub1->SubReport();
    auto* p1 = new DataPipeline(this, QStringLiteral("ppDBPipeline2"));
    p1->setDataSet(Query1);
    s1.setPipeline(p1);
    const QStringList heads1{QStringLiteral("Fty "), QStringLiteral("2A "), QStringLiteral("2B "), QStringLiteral("2C "), QStringLiteral("2D "),
                             QStringLiteral("2E "), QStringLiteral("2F "), QStringLiteral("2G "), QStringLiteral("2H "), QStringLiteral("Total ")};
    // Runs parallel to heads1: entry i of both belongs to the column at i * 18. The fourth column,
    // 2C, therefore starts at 54 and reads C2.
    const char* const fields1[] = {"TPLANT", "A2", "B2", "C2", "D2", "E2", "F2", "G2", "H2", "TTL"};
    ReportBand* st = s1.Title();
    st->Height = 6;
    OutputBox(st, QStringLiteral("ppShape1"), 0, 0, 10 * cw, 6);
    for (int i = 0; i < 10; ++i)
        AnalysisLabel(st, QStringLiteral("ppLabel1%1").arg(i), heads1[i], i * cw, 1, cw - 1, 4, 8, true, TextAlign::Right);
    ReportBand* sd = s1.Detail();
    sd->Height = 4.5;
    for (int i = 0; i < 10; ++i) {
        auto* t = sd->addDBText(QStringLiteral("ppDBText1%1").arg(i), QString::fromLatin1(fields1[i]), i * cw, 0.3, cw - 1, 4,
                                i ? QStringLiteral("#,0.0;-#,0.0") : QString());
        t->Font = AnalysisFont(8);
        t->Alignment = TextAlign::Right;
    }

    // block 2: output and section hours of the six largest projects
    ReportBand* h2 = g[1]->Header();
    h2->Height = 40;
    AnalysisLabel(h2, QStringLiteral("ppLabel2"), QStringLiteral("O/P vs Capacity (Sect Hr): - "), 0, 4, 80, 4, 8, true);
    // Eight columns of 21 after a caption column of 24 make a width of 192. Row k starts at 10 +
    // (k + 1) * 5, so the last one spans 30 to 35 and fits the band height of 40.
    const double cap = 24, vw = 21, top = 10, row = 5;
    const char* const rows2[] = {"O/P ", "O/P % ", "Sect Hr ", "Sect Hr % "};
    QStringList cols2;
    for (const char* c : kWmJnoColumns) cols2 << QString::fromLatin1(c);
    cols2 << QStringLiteral("o") << QStringLiteral("t");
    for (int c = 0; c < 8; ++c) {
        const double x = cap + c * vw;
        OutputBox(h2, QStringLiteral("f_head2_%1").arg(c), x, top, vw, row);
        AnalysisLabel(h2, c < 6 ? AnalysisCellName(QStringLiteral("lbl"), c + 1) : QStringLiteral("ppLabel2%1").arg(c),
                    c == 6 ? QStringLiteral("Others ") : c == 7 ? QStringLiteral("Total ") : QString(), x, top + 0.5, vw, row - 1, 8, true,
                    TextAlign::Center);
    }
    for (int k = 0; k < 4; ++k) {
        const double y = top + (k + 1) * row;
        OutputBox(h2, QStringLiteral("f_row2_%1").arg(k), 0, y, cap, row);
        AnalysisLabel(h2, QStringLiteral("ppLabel3%1").arg(k), QString::fromLatin1(rows2[k]), 1, y + 0.5, cap - 2, row - 1, 8, true);
        for (int c = 0; c < 8; ++c) {
            // The letter picks the column and the number the row: c = 0 and k = 1 give a002, the
            // output share of the first project.
            const QString name = AnalysisCellName(cols2[c], k + 1);
            OutputBox(h2, QStringLiteral("f_") + name, cap + c * vw, y, vw, row);
            AnalysisLabel(h2, name, QString(), cap + c * vw + 0.5, y + 0.5, vw - 1, row - 1, 8, false, TextAlign::Right);
        }
    }
    h2->BeforePrint = [this] { ppGroupHeaderBand2BeforePrint(); };

    // block 3: output of the past six months per workshop and factory
    ReportBand* h3 = g[2]->Header();
    h3->Height = 12;
    AnalysisLabel(h3, QStringLiteral("ppLabel4"), QStringLiteral("Output of the past 6 months: - "), 0, 4, 80, 4, 8, true);
    auto* sub3 = h3->add<ReportSubReport>(QStringLiteral("ppSubReport3"), 0, 9, page, 3);
    Report& s3 = *sub3->SubReport();
    auto* p3 = new DataPipeline(this, QStringLiteral("ppDBPipeline3"));
    p3->setDataSet(Query3);
    s3.setPipeline(p3);
    // The group ends when TPLANT changes from one row to the next, so Query3 has to deliver the
    // rows of a factory together to get one footer for it.
    ReportGroup* gp = s3.addGroup(QStringLiteral("ppGroup8"), QStringLiteral("TPLANT"));
    ReportBand* gh = gp->Header();
    gh->Height = 11;
    const double cap3 = 24, vw3 = 24;
    for (int c = 1; c <= 6; ++c) {
        const double x = cap3 + (c - 1) * vw3;
        OutputBox(gh, QStringLiteral("f_dt%1").arg(c), x, 1, vw3, 5);
        AnalysisLabel(gh, AnalysisCellName(QStringLiteral("dt"), c), QString(), x, 1.5, vw3, 4, 8, true, TextAlign::Center);
    }
    OutputBox(gh, QStringLiteral("f_output"), cap3, 6, 6 * vw3, 5);
    AnalysisLabel(gh, QStringLiteral("ppLabel5"), QStringLiteral("Output "), cap3, 6.5, 6 * vw3, 4, 8, true, TextAlign::Center);
    ReportBand* d3 = s3.Detail();
    d3->setObjectName(QStringLiteral("ppDetailBand3"));
    d3->Height = 5;
    auto* shop = d3->addDBText(QStringLiteral("ppDBText3"), QStringLiteral("Tshop"), 1, 0.5, cap3 - 2, 4);
    shop->Font = AnalysisFont(8);
    ReportBand* f3 = gp->Footer();
    f3->setObjectName(QStringLiteral("ppGroupFooterBand8"));
    f3->Height = 6;
    auto* plant = f3->addDBText(QStringLiteral("ppDBText4"), QStringLiteral("TPLANT"), 1, 1, cap3 - 2, 4);
    plant->Font = AnalysisFont(8, true);
    // Detail and footer use the same month columns as the dt heads, so the figures line up. The ws
    // and ft prefixes are the ones passed to fillMonths.
    for (int c = 1; c <= 6; ++c) {
        const double x = cap3 + (c - 1) * vw3;
        OutputBox(d3, QStringLiteral("f_ws%1").arg(c), x, 0, vw3, 5);
        AnalysisLabel(d3, AnalysisCellName(QStringLiteral("ws"), c), QString(), x + 0.5, 0.5, vw3 - 1, 4, 8, false, TextAlign::Right);
        OutputBox(f3, QStringLiteral("f_ft%1").arg(c), x, 0.5, vw3, 5);
        AnalysisLabel(f3, AnalysisCellName(QStringLiteral("ft"), c), QString(), x + 0.5, 1, vw3 - 1, 4, 8, true, TextAlign::Right);
    }
    h3->BeforePrint = [this] { ppGroupHeaderBand3BeforePrint(); };
    d3->BeforePrint = [this] { ppDetailBand3BeforePrint(); };
    f3->BeforePrint = [this] { ppGroupFooterBand8BeforePrint(); };
}

// The month's output and section hours: the six largest projects, the
// others and the total; a share of a month without output or hours prints
// "0.00".
void Tfrmanalysis_wm::ppGroupHeaderBand2BeforePrint()
{
    Report* r = ppReport1;
    OutputCell(r, QStringLiteral("t002"))->Caption = QStringLiteral("100.00");
    OutputCell(r, QStringLiteral("t004"))->Caption = QStringLiteral("100.00");
    // Blanks the project cells first: with fewer than six projects the loop below leaves the
    // remaining columns untouched, and they would keep the captions of the previous print.
    for (int c = 0; c < 6; ++c) {
        OutputCell(r, AnalysisCellName(QStringLiteral("lbl"), c + 1))->Caption.clear();
        for (int k = 1; k <= 4; ++k) OutputCell(r, AnalysisCellName(QString::fromLatin1(kWmJnoColumns[c]), k))->Caption.clear();
    }
    const QVariantList month{monthFirst(), monthLast()};
    Query2->Close();
    Query2->OpenWith(output_sql::sql("wmTotals"), month);
    // The totals are copied into locals because Query2 is reused for the projects straight away.
    // An empty result counts as 0, which makes wmShare return 0.00.
    const double T = Query2->IsEmpty() ? 0 : Query2->FieldByName(QStringLiteral("t1"))->AsFloat();
    const double S = Query2->IsEmpty() ? 0 : Query2->FieldByName(QStringLiteral("sect1"))->AsFloat();
    Query2->Close();
    Query2->OpenWith(output_sql::sql("wmProjects"), month);
    double T6 = 0, S6 = 0;
    int k = 0;
    const QString whole = QStringLiteral("#0"), two = QStringLiteral("#0.00");
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        // The first six rows fill the columns, so the query's row order decides which projects are
        // shown. Later rows are not added up; they fall into Others, which is the total minus T6
        // or S6. With T = 1000 and T6 = 850, Others gets 150 and 15.00.
        if (++k <= 6) {
            const double t1 = Query2->FieldByName(QStringLiteral("t1"))->AsFloat();
            const double s1 = Query2->FieldByName(QStringLiteral("sect1"))->AsFloat();
            T6 += t1;
            S6 += s1;
            const QString c = QString::fromLatin1(kWmJnoColumns[k - 1]);
            OutputCell(r, AnalysisCellName(QStringLiteral("lbl"), k))->Caption = Query2->FieldByName(QStringLiteral("j_no"))->AsString();
            OutputCell(r, AnalysisCellName(c, 1))->Caption = FormatFloat(whole, t1);
            OutputCell(r, AnalysisCellName(c, 2))->Caption = wmShare(t1, T, two);
            OutputCell(r, AnalysisCellName(c, 3))->Caption = FormatFloat(whole, s1);
            OutputCell(r, AnalysisCellName(c, 4))->Caption = wmShare(s1, S, two);
        }
        OutputProcessEvents();
    }
    Query2->Close();
    OutputCell(r, QStringLiteral("t001"))->Caption = FormatFloat(whole, T);
    OutputCell(r, QStringLiteral("t003"))->Caption = FormatFloat(whole, S);
    OutputCell(r, QStringLiteral("o001"))->Caption = FormatFloat(whole, T - T6);
    OutputCell(r, QStringLiteral("o002"))->Caption = wmShare(T - T6, T, two);
    OutputCell(r, QStringLiteral("o003"))->Caption = FormatFloat(whole, S - S6);
    OutputCell(r, QStringLiteral("o004"))->Caption = wmShare(S - S6, S, QStringLiteral("0.00"));
}

// Opens Query3 here so that its rows are there when the subreport in this band prints. The month
// heads are counted from windowFirst, the same origin fillMonths uses, so a head and the figures
// under it mean the same month.
void Tfrmanalysis_wm::ppGroupHeaderBand3BeforePrint()
{
    const QDate first = windowFirst();
    for (int c = 1; c <= 6; ++c) {
        const QDate m = first.addMonths(c - 1);
        OutputCell(ppReport1, AnalysisCellName(QStringLiteral("dt"), c))->Caption = QStringLiteral("%1 - %2").arg(m.year()).arg(m.month());
    }
    Query3->Close();
    Query3->OpenWith(output_sql::sql("wmShops"), {first, monthLast()});
}

// The window dates are bound first and the caller's keys after them, so the SQL has to take its
// parameters in that order. A caption is assigned, not summed, so a second row for the same month
// would replace the first.
void Tfrmanalysis_wm::fillMonths(const QString& prefix, const QString& sql, const QVariantList& keys)
{
    // A month without a row keeps this 0, and no value from the previous workshop or factory is
    // left behind.
    for (int c = 1; c <= 6; ++c) OutputCell(ppReport1, AnalysisCellName(prefix, c))->Caption = QStringLiteral("0");
    const QDate first = windowFirst();
    Query2->Close();
    Query2->OpenWith(sql, QVariantList{first, monthLast()} + keys);
    for (Query2->First(); !Query2->Eof(); Query2->Next()) {
        // the cell of the row's own month
        const QDate m(Query2->FieldByName(QStringLiteral("yr"))->AsInteger(), Query2->FieldByName(QStringLiteral("mn"))->AsInteger(), 1);
        // Months since the window start, counted from 1 across the year end. With a window from
        // October 2023, January 2024 gives 12 + 1 - 10 + 1 = 4 and March 2024 gives 6.
        const int c = (m.year() - first.year()) * 12 + m.month() - first.month() + 1;
        if (c >= 1 && c <= 6)
            OutputCell(ppReport1, AnalysisCellName(prefix, c))->Caption =
                FormatFloat(QStringLiteral("#0"), Query2->FieldByName(QStringLiteral("q"))->AsFloat());
        OutputProcessEvents();
    }
    Query2->Close();
}

// The current row of Query3 gives the keys, factory first and workshop second. Query3 must stay
// open on that row, which is why the monthly figures are read through Query2.
void Tfrmanalysis_wm::ppDetailBand3BeforePrint()
{
    fillMonths(QStringLiteral("ws"), output_sql::sql("wmShopMonths"),
               {Query3->FieldByName(QStringLiteral("tplant"))->AsString(), Query3->FieldByName(QStringLiteral("tshop"))->AsString()});
}

// Asks the database for the factory's months instead of adding up the ws cells, whose captions are
// already formatted as whole numbers.
void Tfrmanalysis_wm::ppGroupFooterBand8BeforePrint()
{
    fillMonths(QStringLiteral("ft"), output_sql::sql("wmPlantMonths"), {Query3->FieldByName(QStringLiteral("tplant"))->AsString()});
}
