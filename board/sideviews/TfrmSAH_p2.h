#pragma once
// How to calculate Ttl sect hr of diff Ws: how each QN's total section hours
// are made up per workshop (B, F, AL, E). The workforce columns AWF and EWF
// are editable with the right r_cls1; "Export" writes the grid to a workbook.
#include "board/sideviews/boardsideview.h"

class TfrmSAH_p2 : public BoardSideView {
    Q_OBJECT
public:
    explicit TfrmSAH_p2(QWidget* parent = nullptr);
    void BitBtn1Click();   // Export

protected:
    void FormShow() override;
};

extern FormVar<TfrmSAH_p2> frmSAH_p2;
