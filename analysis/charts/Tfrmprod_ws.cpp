/*
 * Prints three efficiency figures per workshop or line as a chart over a grid. The button starts a
 * date run, which picks the procedure by whether a workshop is chosen and stores the rows under a
 * new stamp. The grid query returns one figure per row, so the header band's handler turns the
 * rows into a cross-tab: seq gives the column and typ the row.
 */
#include "analysis/charts/Tfrmprod_ws.h"
#include "ui_Tfrmprod_ws.h"

#include "analysis/charts/anachart_sql.h"
#include "platform/data/clientdataset.h"

#include <QCoreApplication>

FormVar<Tfrmprod_ws> frmprod_ws;

namespace {
// The prefixes differ only in their zeros, yet the names stay apart because the column always has
// three digits: column 1 gives x001, x0001 and x00001.
const AnalysisGrid kProdWsGrid{{{QStringLiteral("t001"), QStringLiteral("Workshop "), QStringLiteral("ws")},
                          {QString(), QStringLiteral("Opt Perf Eff % "), QStringLiteral("x"), TextAlign::Right},
                          {QString(), QStringLiteral("DCU %  "), QStringLiteral("x0"), TextAlign::Right},
                          {QString(), QStringLiteral("Prod. Eff % "), QStringLiteral("x00"), TextAlign::Right}},
                         11};
}

Tfrmprod_ws::Tfrmprod_ws(QWidget* parent) : AnalysisForm(parent, QStringLiteral("frmprod_ws"), true)
{
    ui = new Ui::Tfrmprod_ws;
    ui->setupUi(this);
    DBChart1->resize(737, 289);
    buildReport();
    setUpCriteria();
}

Tfrmprod_ws::~Tfrmprod_ws() { delete ui; }

void Tfrmprod_ws::buildReport()
{
    double below = 0;
    ReportBand* h = BuildAnalysisPage(ppReport1, QStringLiteral("Opt Perf Eff, CU and PE (by Ws) "), 162, QSizeF(238, 96), below);
    AddAnalysisGrid(h, below, kProdWsGrid);
    h->BeforePrint = [this] { ppHeaderBand1BeforePrint(); };
}

void Tfrmprod_ws::BitBtn1Click()
{
    runByDates({anachart_sql::sql("prodWs"), anachart_sql::sql("prodWsLines"), anachart_sql::sql("prodRows"),
                QStringLiteral("< SL & KB & FJ >"), true},
               {QStringLiteral("typ"), QStringLiteral("ws"), QStringLiteral("eff"), QSize(737, 289), QStringLiteral("addrpt6")});
}

// Each value goes to the column of its seq (1 to 11) and the row its typ names.
void Tfrmprod_ws::ppHeaderBand1BeforePrint()
{
    // Emptying the grid first matters, since a figure with no row in this run would otherwise keep
    // the text of the run before.
    ClearAnalysisGrid(ppReport1, kProdWsGrid);
    Query3->Close();
    Query3->OpenWith(anachart_sql::sql("prodGrid"), {stamp_});
    for (Query3->First(); !Query3->Eof(); Query3->Next()) {
        const double seq = Query3->FieldByName(QStringLiteral("seq"))->AsFloat();
        const int n = int(seq);
        // Only whole numbers within the grid are taken: a seq of 3 fills column 3, while 2.5
        // becomes 2 in n, no longer equals seq and is skipped.
        if (double(n) == seq && n >= 1 && n <= kProdWsGrid.columns) {
            AnalysisCell(ppReport1, QStringLiteral("ws"), n)->Caption = Query3->FieldByName(QStringLiteral("ws"))->AsString();
            const QString typ = Query3->FieldByName(QStringLiteral("typ"))->AsString();
            // These texts must match the stored typ exactly, and they differ from the printed
            // captions: "On-std Eff%" fills the row headed "Opt Perf Eff % ". With an unknown typ
            // the prefix is empty, so the column gets its head but no figure.
            const QString prefix = typ == QLatin1String("On-std Eff%") ? QStringLiteral("x")
                                   : typ == QLatin1String("DCU %")     ? QStringLiteral("x0")
                                   : typ == QLatin1String("Prod. Eff%") ? QStringLiteral("x00")
                                                                       : QString();
            if (!prefix.isEmpty())
                AnalysisCell(ppReport1, prefix, n)->Caption =
                    AnalysisFigure(Query3->FieldByName(QStringLiteral("eff")), QStringLiteral("0.00"));
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    Query3->Close();
}

void Tfrmprod_ws::applySetUp(const ChartDatesSetUp& s)
{
    SetBoxText(*ui->ComboBox1, s.factory);
    ui->DateEdit1->setDate2(s.from);
    ui->DateEdit2->setDate2(s.to);
}
