/*
 * Prints a table of months against workshops or lines, without a chart. The button's month run
 * opens the month rows in Query2, and the detail band prints one line for each of them through a
 * pipeline. The column heads come from a separate query, run when the header band prints. Heads
 * and figures meet only by position, so both must keep the same order of columns.
 */
#include "analysis/charts/Tfrmprodc_ws.h"
#include "ui_Tfrmprodc_ws.h"

#include "analysis/charts/anachart_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/formkit.h"

#include <QCoreApplication>

FormVar<Tfrmprodc_ws> frmprodc_ws;

namespace {
const AnalysisGrid kProdcWsHeads{{AnalysisGridRow{QStringLiteral("t001"), QStringLiteral("Month  "), QStringLiteral("ws")}}, 11};
}

Tfrmprodc_ws::Tfrmprodc_ws(QWidget* parent) : AnalysisForm(parent, QStringLiteral("frmprodc_ws"), false)
{
    ui = new Ui::Tfrmprodc_ws;
    ui->setupUi(this);
    buildReport();
    setUpCriteria();
}

Tfrmprodc_ws::~Tfrmprodc_ws() { delete ui; }

void Tfrmprodc_ws::buildReport()
{
    double below = 0;
    ReportBand* h = BuildAnalysisPage(ppReport1, QStringLiteral("Productivity Eff% in "), 42, QSizeF(), below);
    // The head row sits at the very bottom of the header band, so that the first month line
    // follows it without a gap.
    AddAnalysisGrid(h, h->Height - kProdcWsHeads.rowHeight, kProdcWsHeads);
    h->BeforePrint = [this] { ppHeaderBand1BeforePrint(); };

    auto* pipe = new DataPipeline(ppReport1, QStringLiteral("ppDBPipeline1"));
    // The pipeline reads Query2, the query that run() opens with the rows, so it has to stay open
    // while the report prints.
    pipe->setDataSource(FormKit::dataSource(this, "DataSource1", Query2));
    ppReport1->setPipeline(pipe);
    ReportBand* d = ppReport1->Detail();
    const double rowH = kProdcWsHeads.rowHeight;
    d->Height = rowH;
    // The detail cells share out the width the caption column leaves. On A4 landscape that is 297
    // - 2 * 6.35 = 284.3 mm, less 36, over 11 columns: about 22.6 mm each.
    const double cw = (ppReport1->contentWidth() - kProdcWsHeads.captionWidth) / kProdcWsHeads.columns;
    auto text = [d, rowH](const QString& field, double x, double w, TextAlign align, const QString& format) {
        auto* t = d->addDBText(field, field, x, 0.5, w, rowH - 1, format);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(10);
        t->Font = f;
        t->Alignment = align;
        return t;
    };
    d->add<ReportShape>(QStringLiteral("f_month"), 0, 0, kProdcWsHeads.captionWidth, rowH);
    // Year, dash and month together make up the caption cell: the year is set right up to 13 mm
    // and the month left from 18 mm, so both stand close to the dash.
    text(QStringLiteral("yr"), 1, 12, TextAlign::Right, QString());
    auto* dash = d->addLabel(QStringLiteral("ppLabel2"), QStringLiteral(" - "), 13, 0.5, 5, rowH - 1);
    dash->Font = QFont(QStringLiteral("Arial"), 10);
    text(QStringLiteral("mn"), 18, 8, TextAlign::Left, QString());
    for (int k = 1; k <= kProdcWsHeads.columns; ++k) {
        const double x = kProdcWsHeads.captionWidth + (k - 1) * cw;
        d->add<ReportShape>(QStringLiteral("f_pe%1").arg(k), x, 0, cw, rowH);
        // Column k shows field pe1 to pe11 by number, under the k-th label found by the header's
        // handler.
        text(QStringLiteral("pe%1").arg(k), x + 0.8, cw - 1.6, TextAlign::Right, QStringLiteral("#,0.00;-#,0.00"));
    }
}

void Tfrmprodc_ws::BitBtn1Click()
{
    // no chart: the month rows feed the report
    runByMonths({anachart_sql::sql("prodcWs"), anachart_sql::sql("prodcWsLines"), anachart_sql::sql("prodcRows"),
                 QStringLiteral("< SL & KB & FJ >"), false},
                AnalysisChart(), QStringLiteral("[  %1/%2  -  %3/%4  ]"));
}

// The column heads: the run's labels in ascending order, the first eleven.
void Tfrmprodc_ws::ppHeaderBand1BeforePrint()
{
    ClearAnalysisGrid(ppReport1, kProdcWsHeads);
    Query3->Close();
    // Uses Query3 because Query2 is feeding the detail band at this moment. The labels come from
    // another table than the figures, so the ascending order of ws must agree with the numbering
    // of the pe fields.
    Query3->OpenWith(anachart_sql::sql("prodcHeads"), {stamp_});
    int n = 0;
    for (Query3->First(); !Query3->Eof(); Query3->Next()) {
        if (++n <= kProdcWsHeads.columns)
            AnalysisCell(ppReport1, QStringLiteral("ws"), n)->Caption = Query3->FieldByName(QStringLiteral("ws"))->AsString();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    Query3->Close();
}

void Tfrmprodc_ws::applySetUp(const ChartMonthsSetUp& s)
{
    SetBoxText(*ui->ComboBox1, s.factory);
    ui->SpinEdit1->setValue2(s.yearFrom);
    ui->SpinEdit3->setValue2(s.yearTo);
    ui->SpinEdit2->setValue2(s.monthFrom);
    ui->SpinEdit4->setValue2(s.monthTo);
}
