/*
 * Builds the grid and button row shared by the board's side views, and ties the grid to the
 * board's rows once a board is bound.
 */
#include "board/sideviews/boardsideview.h"


#include <QHBoxLayout>
#include <QVBoxLayout>

BoardSideView::BoardSideView(QWidget* parent) : TForm(parent, FormStyle::StayOnTop)
{
    auto* layout = new QVBoxLayout(this);
    cxView1 = new BandedView(this);
    cxView1->setObjectName(QStringLiteral("cxView1"));
    layout->addWidget(cxView1, 1);
    buttons = new QHBoxLayout;
    buttons->addStretch(1);
    layout->addLayout(buttons);
    resize(1000, 500);
}

// Uses the board's own source, not a copy, so board() must already be set.
void BoardSideView::qnBound() { cxView1->setDataSource(board()->rowsSource()); }

void BoardSideView::setColumns(const std::vector<BandPath>& columns)
{
    cxView1->beginUpdate();
    cxView1->addBandPaths(columns);
    // Locks every column; a derived form unlocks what may be edited afterwards.
    for (int i = 0; i < cxView1->columnCount(); ++i) cxView1->column(i).setReadOnly(true);
    cxView1->endUpdate();
}
