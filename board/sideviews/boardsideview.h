#pragma once
// A small stay-on-top view of the planning board's own QN rows: a banded grid
// on the rows of the board that opened it, so it shows the rows the board holds (with the
// board's filter) and its current row follows the board's. What is edited in
// it is written back by the board.
#include "board/boardcontext.h"
#include "platform/ui/bandedview.h"
#include "platform/ui/forms.h"

class QHBoxLayout;

class BoardSideView : public TForm, public BoardBound {
    Q_OBJECT
public:
    explicit BoardSideView(QWidget* parent = nullptr);
    BandedView* cxView1 = nullptr;

protected:
    void qnBound() override;
    // The columns by band path; every column read-only.
    void setColumns(const std::vector<BandPath>& columns);
    QHBoxLayout* buttons = nullptr;   // the bottom panel
};
