/*
 * Prints on-hold hours as a chart with one line per flag over a grid of hours and shares. The
 * button starts a date run that stores its rows under a new stamp. When the header band prints
 * during the preview, the handler sums up that stamp's rows through a query of its own and writes
 * them into the cells. The grid must therefore exist before the first run, which the constructor
 * sees to.
 */
#include "analysis/charts/Tfrmonhold_ws.h"
#include "ui_Tfrmonhold_ws.h"

#include "analysis/charts/anachart_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"

#include <QCoreApplication>

FormVar<Tfrmonhold_ws> frmonhold_ws;

namespace {
// Column numbers have three digits, so the prefixes x and x0 never collide: column 1 gives x001
// and x0001.
const AnalysisGrid kOnholdWsGrid{{{QStringLiteral("t001"), QStringLiteral("Workshop "), QStringLiteral("ws")},
                          {QString(), QStringLiteral("On-hold time "), QStringLiteral("x"), TextAlign::Right},
                          {QString(), QStringLiteral("% to default  \nworking time "), QStringLiteral("x0"), TextAlign::Right}},
                         11};
}

Tfrmonhold_ws::Tfrmonhold_ws(QWidget* parent) : AnalysisForm(parent, QStringLiteral("frmonhold_ws"), true)
{
    ui = new Ui::Tfrmonhold_ws;
    ui->setupUi(this);
    DBChart1->resize(737, 289);
    buildReport();
    setUpCriteria();
}

Tfrmonhold_ws::~Tfrmonhold_ws() { delete ui; }

void Tfrmonhold_ws::buildReport()
{
    double below = 0;
    ReportBand* h = BuildAnalysisPage(ppReport1, QStringLiteral("On-hold Time Analysis (by Ws) "), 150, QSizeF(237.6, 97.1), below);
    AddAnalysisGrid(h, below, kOnholdWsGrid);
    h->BeforePrint = [this] { ppHeaderBand1BeforePrint(); };
}

void Tfrmonhold_ws::BitBtn1Click()
{
    // the plain hourglass; the left axis scales itself
    runByDates({anachart_sql::sql("onhold"), anachart_sql::sql("onholdLines"), anachart_sql::sql("onholdRows"),
                QStringLiteral("< SL & KB & FJ >"), true},
               {QStringLiteral("ws"), QStringLiteral("flag"), QStringLiteral("onhold"), QSize(737, 289), QStringLiteral("addrpt3"), false},
               true);
}

// A row fills the column of its seq (1 to 11); a later row of the same seq
// overwrites it. No default working time prints a share of 0.
void Tfrmonhold_ws::ppHeaderBand1BeforePrint()
{
    // Cells are emptied first because a run may fill fewer columns than the one before, and the
    // old figures would stay on the page.
    ClearAnalysisGrid(ppReport1, kOnholdWsGrid);
    Query3->Close();
    // The query groups by csect as well as seq and ws, so one seq can return several rows when its
    // csect differs.
    Query3->OpenWith(anachart_sql::sql("onholdGrid"), {stamp_});
    for (Query3->First(); !Query3->Eof(); Query3->Next()) {
        const int n = Query3->FieldByName(QStringLiteral("seq"))->AsInteger();
        if (n >= 1 && n <= kOnholdWsGrid.columns) {
            const Field* s1 = Query3->FieldByName(QStringLiteral("s1"));
            const Field* csect = Query3->FieldByName(QStringLiteral("csect"));
            AnalysisCell(ppReport1, QStringLiteral("ws"), n)->Caption = Query3->FieldByName(QStringLiteral("ws"))->AsString();
            AnalysisCell(ppReport1, QStringLiteral("x"), n)->Caption = AnalysisFigure(s1, QStringLiteral("0.0"));
            QString share;
            // A null s1 leaves the share empty like the hours. Otherwise the ratio is scaled to
            // percent here: s1 of 12 with csect of 480 gives 12 * 100 / 480, printed as 2.50 %.
            if (!s1->IsNull())
                share = FormatFloat(QStringLiteral("0.00 %"),
                                    !csect->IsNull() && csect->AsFloat() > 0 ? s1->AsFloat() * 100 / csect->AsFloat() : 0.0);
            AnalysisCell(ppReport1, QStringLiteral("x0"), n)->Caption = share;
        }
        // Lets the window repaint between rows but holds back clicks and keys, so that the button
        // cannot start another run and change stamp_ in the middle of the loop.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    Query3->Close();
}

void Tfrmonhold_ws::applySetUp(const ChartDatesSetUp& s)
{
    SetBoxText(*ui->ComboBox1, s.factory);
    ui->DateEdit1->setDate2(s.from);
    ui->DateEdit2->setDate2(s.to);
}
