#pragma once
// QN Qty with Flow 1 & 2: each QN's quantity against its picked, sewn and T2
// quantities, read-only.
#include "board/sideviews/boardsideview.h"

class Tfrmqnqty_detail : public BoardSideView {
    Q_OBJECT
public:
    explicit Tfrmqnqty_detail(QWidget* parent = nullptr);
};

extern FormVar<Tfrmqnqty_detail> frmqnqty_detail;
