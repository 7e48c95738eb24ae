/*
 * Opens the QN operation windows for callers elsewhere: a null QN opens no split window, and
 * otherwise the window is bound to its QN before the quantity is filled in.
 */
#include "board/qnops/qnopsopen.h"

#include "board/qnops/Tfrmsellws.h"
#include "board/qnops/Tfrmxgsl.h"
#include "ui_Tfrmxgsl.h"

TForm* OpenQnSplit(BoardContext& board, const QnRef& qn, const QString& qty)
{
    if (qn.isNull()) return nullptr;
    OpenOptions o;
    o.owner = FormOwner::MainWindow;
    o.show = ShowAs::Show;
    o.testMark = true;
    return OpenRegistered<Tfrmxgsl>(QStringLiteral("Tfrmxgsl"), o, [&](Tfrmxgsl& f) {
        f.bindQn(board, qn);
        f.ui->Edit1->setText(qty);
    });
}

void OpenWorkshopProcess(BoardContext& board, bool haltOnly) { Tfrmsellws::open(board, haltOnly); }
