#pragma once
// Scheduling: a new start date and start section for the board's current QN,
// written back, then the line re-scheduled by the board.
#include "board/boardcontext.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmcalcschedule; }

class Tfrmcalcschedule : public TForm, public BoardBound {
    Q_OBJECT
public:
    explicit Tfrmcalcschedule(QWidget* parent = nullptr);
    ~Tfrmcalcschedule() override;
    Ui::Tfrmcalcschedule* ui;

    void BitBtn1Click();   // Submit

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmcalcschedule> frmcalcschedule;
