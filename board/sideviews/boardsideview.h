#pragma once
// A small stay-on-top view of the planning board's own QN rows: a banded grid
// on the board's DataSource1, so it shows the rows the board holds (with the
// board's filter) and its current row follows the board's. What is edited in
// it is written back by the board.
#include "platform/ui/bandedview.h"
#include "platform/ui/forms.h"

class QHBoxLayout;

class BoardSideView : public TForm {
    Q_OBJECT
public:
    explicit BoardSideView(QWidget* parent = nullptr);
    BandedView* cxView1 = nullptr;

protected:
    // The columns by band path; every column read-only.
    void setColumns(const std::vector<BandPath>& columns);
    QHBoxLayout* buttons = nullptr;   // the bottom panel
};
