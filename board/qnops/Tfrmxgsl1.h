#pragma once
// QN Split (SQN): at a halt the unsewn part of the QN the workshop dialog was
// opened for is split off into an SQN on another line (by default "SB" + plant).
#include "board/boardcontext.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmxgsl1; }
class TsiLang;
class ClientDataSet;

class Tfrmxgsl1 : public TForm, public BoardBound {
    Q_OBJECT
public:
    explicit Tfrmxgsl1(QWidget* parent = nullptr);
    ~Tfrmxgsl1() override;
    Ui::Tfrmxgsl1* ui;
    TsiLang* siLang1 = nullptr;   // English, Traditional Chinese
    ClientDataSet* ClientDataSet1 = nullptr;

    void SpeedButton1Click();   // Size B/down Reorganize
    void BitBtn1Click();        // Submit

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmxgsl1> frmxgsl1;
