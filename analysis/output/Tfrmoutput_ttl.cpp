/*
 * Compares the output of two years in one of two reports. With a factory, BitBtn1Click goes
 * through the inherited run, and ppReport1 shows the chart with a month table that
 * ppHeaderBand1BeforePrint fills from the run's rows, found by stamp_. Without a factory it prints
 * ppReport2 directly, and ppHeaderBand2BeforePrint queries the figures of SL and KB itself. Both
 * layouts are built once in the constructor with empty cells, which the handlers look up by name
 * and fill at print time.
 */
#include "analysis/output/Tfrmoutput_ttl.h"
#include "ui_Tfrmoutput_ttl.h"

#include "platform/ui/centred.h"
#include "analysis/output/output_sql.h"
#include "analysis/output/outputform.h"
#include "platform/chart/dbchart.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"


FormVar<Tfrmoutput_ttl> frmoutput_ttl;

namespace {
// Name prefixes of the month table's rows from top to bottom: the first two for the first year,
// the last two for the second. The index is worked out as 2 * year + series.
const char* const kTtlTableRows[] = {"r", "s", "t", "u"};

} // namespace

Tfrmoutput_ttl::Tfrmoutput_ttl(QWidget* parent) : AnalysisForm(parent, QStringLiteral("frmoutput_ttl"), true)
{
    ui = new Ui::Tfrmoutput_ttl;
    ui->setupUi(this);
    // ppReport2 belongs to this form, not to the base class, so it has to be created before
    // buildReport2 lays it out.
    ppReport2 = new Report(this, QStringLiteral("ppReport2"));
    DBChart1->resize(737, 313);
    FillUpperBox(ui->ComboBox1, {"SL", "KB", "FJ", "GG", "RX", "CG"});
    SetAnalysisYearBox(*ui->SpinEdit1);
    SetAnalysisYearBox(*ui->SpinEdit2);
    ui->SpinEdit1->setValue2(QDate::currentDate().year());
    ui->SpinEdit2->setValue2(QDate::currentDate().year());
    buildReport1();
    buildReport2();
    FormKit::wire<AnalysisForm>(this, {{"BitBtn1", &AnalysisForm::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
    centreOnDesktop(this);
}

Tfrmoutput_ttl::~Tfrmoutput_ttl() { delete ui; }

int Tfrmoutput_ttl::year1() const { return spinValue("SpinEdit1"); }

int Tfrmoutput_ttl::year2() const { return spinValue("SpinEdit2"); }

void Tfrmoutput_ttl::BitBtn1Click()
{
    const QString fty = factory();
    const int y1 = year1(), y2 = year2();
    // The comparison needs no run, since the report's header handler reads its own figures; the
    // return keeps the chart branch from following.
    if (fty.isEmpty()) {
        WaitCursor wait(CursorKind::SQLWait);
        ppReport2->Component<ReportLabel>(QStringLiteral("sub3"))->Caption = QStringLiteral("< SL & KB >");
        ppReport2->Component<ReportLabel>(QStringLiteral("sub4"))->Caption =
            QStringLiteral("[ Year %1 Vs Year %2 ]").arg(y1).arg(y2);
        ppReport2->Component<ReportLabel>(QStringLiteral("a001"))->Caption = QString::number(y1);
        ppReport2->Component<ReportLabel>(QStringLiteral("a002"))->Caption = QString::number(y2);
        ppReport2->Component<ReportLabel>(QStringLiteral("a003"))->Caption = QStringLiteral("%1 ttl - %2 ttl").arg(y1).arg(y2);
        ppReport2->Print();
        return;
    }
    AnalysisRunSteps s;
    s.procedure = output_sql::sql("ttlRun");
    s.criteria = {y1, y2, fty};
    s.rows = output_sql::sql("ttlRows");
    s.chartSpec = {QStringLiteral("typ"), QStringLiteral("mn"), QStringLiteral("act"), QSize(737, 313), QStringLiteral("addrpt9"), false};
    s.subTitles = [&] {
        ppReport1->Component<ReportLabel>(QStringLiteral("sub1"))->Caption = fty + QStringLiteral(" Factory - ");
        ppReport1->Component<ReportLabel>(QStringLiteral("sub2"))->Caption = QStringLiteral(" in %1 and %2").arg(y1).arg(y2);
    };
    run(s);
}

void Tfrmoutput_ttl::buildReport1()
{
    Report* r = ppReport1;
    r->Orientation = QPageLayout::Landscape;
    ReportBand* h = OutputReport(r, nullptr);
    const double page = r->contentWidth();
    h->Height = 150;
    // sub1, "Total Output ", sub2 on one line
    AnalysisLabel(h, QStringLiteral("sub1"), QString(), 0, 0, page * 0.4, 8, 16, true, TextAlign::Right);
    AnalysisLabel(h, QStringLiteral("ppLabel1"), QStringLiteral("Total Output "), page * 0.4, 0, 40, 8, 16, true, TextAlign::Center);
    AnalysisLabel(h, QStringLiteral("sub2"), QString(), page * 0.4 + 40, 0, page * 0.6 - 40, 8, 16, true);
    auto* im = h->add<ReportImage>(QStringLiteral("ppImage1"), (page - 215.6) / 2, 10, 215.6, 96.8);
    im->Stretch = true;
    im->MaintainAspectRatio = false;
    // the month table
    const double top = 110, cap = 47, row = 6, cw = (page - cap) / 13;
    // Thirteen equal columns follow the 47 wide caption: twelve months and the total, which starts
    // at 47 + 12 * cw. One heading row and four data rows of 6 end at 110 + 30 = 140, inside the
    // band's 150.
    for (int c = 0; c < 13; ++c) {
        const double x = cap + c * cw;
        OutputBox(h, QStringLiteral("f_head%1").arg(c + 1), x, top, cw, row);
        AnalysisLabel(h, QStringLiteral("head%1").arg(c + 1), c < 12 ? QString::fromLatin1(kOutputMonths[c]) : QStringLiteral("Total"), x, top + 1,
                    cw, row - 2, 8, false, TextAlign::Center);
    }
    for (int k = 0; k < 4; ++k) {
        const double y = top + (k + 1) * row;
        OutputBox(h, QStringLiteral("f_yt0%1").arg(k + 1), 0, y, cap, row);
        AnalysisLabel(h, QStringLiteral("yt0%1").arg(k + 1), QString(), 1, y + 1, cap - 2, row - 2, 8);
        for (int c = 1; c <= 13; ++c) {
            const QString name = AnalysisCellName(QString::fromLatin1(kTtlTableRows[k]), c);
            OutputBox(h, QStringLiteral("f_") + name, cap + (c - 1) * cw, y, cw, row);
            AnalysisLabel(h, name, QString(), cap + (c - 1) * cw + 0.5, y + 1, cw - 1, row - 2, 8, false, TextAlign::Center);
        }
    }
    h->BeforePrint = [this] { ppHeaderBand1BeforePrint(); };
}

// The month table from the run's rows: per year the series with "Total" in
// its caption on the year's first row, the other on its second; cells by the
// month's name.
void Tfrmoutput_ttl::ppHeaderBand1BeforePrint()
{
    Report* r = ppReport1;
    for (const char* k : kTtlTableRows)
        for (int c = 1; c <= 13; ++c) OutputCell(r, AnalysisCellName(QString::fromLatin1(k), c))->Caption.clear();
    for (int k = 1; k <= 4; ++k) OutputCell(r, QStringLiteral("yt0%1").arg(k))->Caption.clear();
    const QString f = QStringLiteral("#0");
    for (int y = 0; y < 2; ++y) {
        Query3->Close();
        Query3->OpenWith(y == 0 ? output_sql::sql("ttlFirstYear") : output_sql::sql("ttlSecondYear"), {stamp_});
        int n = 0;
        // Two series per year fit the table, so a third row is ignored. n counts the rows read and
        // places them: the second series of the second year gets 2 * 1 + 1 = 3, row "u".
        for (Query3->First(); !Query3->Eof() && n < 2; Query3->Next(), ++n) {
            // This row comes from the descending sort of typ, while the month cells below find
            // theirs by the word "Total"; the two agree as long as the caption with "Total" comes
            // first in that sort.
            const int row = 2 * y + n;
            OutputCell(r, QStringLiteral("yt0%1").arg(row + 1))->Caption = Query3->FieldByName(QStringLiteral("typ"))->AsString();
            OutputCell(r, AnalysisCellName(QString::fromLatin1(kTtlTableRows[row]), 13))->Caption =
                FormatFloat(f, Query3->FieldByName(QStringLiteral("t1"))->AsFloat());
            OutputProcessEvents();
        }
    }
    Query3->Close();
    Query3->OpenWith(output_sql::sql("ttlRows"), {stamp_});
    for (Query3->First(); !Query3->Eof(); Query3->Next()) {
        const int seq = Query3->FieldByName(QStringLiteral("seq"))->AsInteger();
        const bool total = Query3->FieldByName(QStringLiteral("typ"))->AsString().contains(QStringLiteral("Total"));
        // A seq below 25 is the first year, the same limit as in ttlFirstYear and ttlSecondYear. A
        // seq of 30 without "Total" in its caption gives 2 + 1 = 3, the last row.
        const int row = (seq < 25 ? 0 : 2) + (total ? 0 : 1);
        const QString mn = Query3->FieldByName(QStringLiteral("mn"))->AsString();
        // A month is matched by exact text against kOutputMonths; a name not in it writes no cell.
        // If several rows meet in one cell, the last one stays.
        for (int c = 0; c < 12; ++c)
            if (mn == QLatin1String(kOutputMonths[c]))
                OutputCell(r, AnalysisCellName(QString::fromLatin1(kTtlTableRows[row]), c + 1))->Caption =
                    FormatFloat(f, Query3->FieldByName(QStringLiteral("act"))->AsFloat());
        OutputProcessEvents();
    }
    Query3->Close();
}

void Tfrmoutput_ttl::buildReport2()
{
    Report* r = ppReport2;
    double below = 0;
    ReportBand* h = BuildAnalysisPage(r, QStringLiteral("Total Output :  "), 150, QSizeF(), below, QPageLayout::Portrait);
    r->setBandName(BandKind::Header, QStringLiteral("ppHeaderBand2"));
    // this report's sub-titles are sub3 and sub4
    r->Component<ReportLabel>(QStringLiteral("sub1"))->setObjectName(QStringLiteral("sub3"));
    // BuildAnalysisPage made both labels under the names sub1 and sub2, so the renaming has to
    // follow it; BitBtn1Click looks for the new names.
    r->Component<ReportLabel>(QStringLiteral("sub2"))->setObjectName(QStringLiteral("sub4"));
    BuildPlantTable(h, below + 5, 2, true);
    h->BeforePrint = [this] { ppHeaderBand2BeforePrint(); };
}

// Both plants' blocks of both years, their differences and the totals of SL
// and KB; a year without output shows "0.00" and shares of "0.00%".
void Tfrmoutput_ttl::ppHeaderBand2BeforePrint()
{
    Report* r = ppReport2;
    ClearPlantTable(r, 2, true);
    const QString whole = QStringLiteral("#,0");
    // Totals are added up over both plants, which relies on PlantYear starting at zero.
    PlantYear all[2];   // per year: both plants
    double out[2][2] = {};
    for (int b = 0; b < 2; ++b) {
        Query1->Close();
        Query1->OpenWith(output_sql::sql("ttlSmv"), {b == 0 ? QStringLiteral("SL") : QStringLiteral("KB"), year1(), year2()});
        auto v = [&](const char* name) { return Query1->IsEmpty() ? 0.0 : Query1->FieldByName(QString::fromLatin1(name))->AsFloat(); };
        // y[0] is the first year and y[1] the second. Each lists hours, output and SMV hours, for
        // normal and then chase-back work, in PlantYear's order.
        const PlantYear y[2] = {{v("o_sect01"), v("o_diff01"), v("o_sect001"), v("o_sect02"), v("o_diff02"), v("o_sect002")},
                                {v("o_sect11"), v("o_diff11"), v("o_sect011"), v("o_sect12"), v("o_diff12"), v("o_sect012")}};
        Query1->Close();
        for (int k = 0; k < 2; ++k) {
            FillPlantBlock(r, k == 0 ? QStringLiteral("x") : QStringLiteral("y"), b, y[k]);
            all[k].sect += y[k].sect + y[k].csect;
            all[k].smvSect += y[k].smvSect + y[k].csmvSect;
            all[k].qty += y[k].qty + y[k].cqty;
            out[k][b] = y[k].qty + y[k].cqty;
        }
        // Differences are first year minus second: 1200 against 1000 gives 200, and a rise shows
        // as negative.
        const double d[] = {y[0].sect - y[1].sect, y[0].qty - y[1].qty, y[0].csect - y[1].csect, y[0].cqty - y[1].cqty,
                            y[0].qty + y[0].cqty - y[1].qty - y[1].cqty};
        // Each plant owns five cells, SL 1 to 5 and KB 6 to 10; KB's normal output, i = 1, goes to
        // 5 + 1 + 1 = 7.
        for (int i = 0; i < 5; ++i) OutputCell(r, AnalysisCellName(QStringLiteral("d"), 5 * b + i + 1))->Caption = FormatFloat(whole, d[i]);
    }
    for (int k = 0; k < 2; ++k) {
        const QString col = k == 0 ? QStringLiteral("x") : QStringLiteral("y");
        OutputCell(r, AnalysisCellName(col, 14))->Caption = FormatFloat(whole, all[k].sect);
        // The SMV of both plants comes from the summed SMV hours and pieces, not from an average
        // of the two plants' ratios, so the larger plant weighs more.
        OutputCell(r, AnalysisCellName(col + QLatin1Char('0'), 5))->Caption =
            FormatFloat(QStringLiteral("0.00"), OutputSmv(all[k].smvSect, all[k].qty));
        FillPlantShares(r, col, out[k][0], out[k][1]);
    }
    OutputCell(r, QStringLiteral("d012"))->Caption = FormatFloat(whole, all[0].sect - all[1].sect);
    OutputCell(r, QStringLiteral("d011"))->Caption = FormatFloat(whole, all[0].qty - all[1].qty);
}

void Tfrmoutput_ttl::applySetUp(const OutputYearSetUp& s)
{
    SetBoxText(*ui->ComboBox1, s.factory);
    ui->SpinEdit1->setValue2(s.year);
    ui->SpinEdit2->setValue2(s.year);
}
