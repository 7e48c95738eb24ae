#pragma once
// Choose Specific Materials: the specific item codes (label, pad print,
// shoulder straps, hook-and-eye tape, ribbons) and their number, written into
// the board row of the QN the picker was opened for.
#include "board/boardcontext.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmspecmat; }

class Tfrmspecmat : public TForm, public BoardBound {
    Q_OBJECT
public:
    explicit Tfrmspecmat(QWidget* parent = nullptr);
    ~Tfrmspecmat() override;
    Ui::Tfrmspecmat* ui;

    // The QN that "Confirm" writes to.
    QString line() const { return line_; }
    int seq() const { return seq_; }

    // The codes of the checked boxes in the order L, P, SS, T, R, joined with ",".
    QString codes(int* count = nullptr) const;

    void BitBtn1Click();   // Confirm

protected:
    void qnBound() override;
    void FormClose(CloseAction& action) override;

private:
    QString line_;
    int seq_ = 0;
};

extern FormVar<Tfrmspecmat> frmspecmat;

class Tworksheet1;
// The board's ITEM_NO button: the picker, for the board's current QN.
void OpenSpecmat(BoardContext& board);
