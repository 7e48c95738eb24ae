#pragma once
// Split QN, divided logs: the QN the window was opened for (shown in it) moved
// whole or in part to another line, given back to the waiting list, or
// transferred; its size breakdown ("SKU B/D"). The board's cursor may move
// meanwhile: the window acts on its own QN.
#include "board/boardcontext.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmxgsl; }
class TsiLang;
class ClientDataSet;

class Tfrmxgsl : public TForm, public BoardBound {
    Q_OBJECT
public:
    explicit Tfrmxgsl(QWidget* parent = nullptr);
    ~Tfrmxgsl() override;
    Ui::Tfrmxgsl* ui;
    TsiLang* siLang1 = nullptr;   // English, Traditional Chinese
    ClientDataSet* ClientDataSet1 = nullptr;

    void ComboBox1Enter();   // the list of lines, refilled on each entry
    void BitBtn1Click();     // OK
    void BitBtn3Click();     // Transfer to another line
    void SpeedButton1Click();   // SKU B/D
    void SpinEdit1Change(int qty);   // Split Qty typed: a breakdown that differs is dropped

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void backToWaiting(const QString& line, int seq, int qty);
    bool lineChosen(const QString& chosen);
};

extern FormVar<Tfrmxgsl> frmxgsl;
