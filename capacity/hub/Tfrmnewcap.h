#pragma once
// The capacity-planning hub: a column of buttons opening the module's forms
// (five shown, the others hidden), its pop-up menu, and its usage-log line.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmnewcap; }
class ClientDataSet;
class QAction;
class QMenu;

class Tfrmnewcap : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap(QWidget* parent = nullptr);
    ~Tfrmnewcap() override;
    Ui::Tfrmnewcap* ui;
    ClientDataSet* ClientDataSet2 = nullptr;
    QMenu* pm1 = nullptr;
    QAction* WOlistwithoutSAH1 = nullptr;
    QAction* CustStyleswithSAHQty1 = nullptr;
    // The number of this form within the usage-log session.
    int dseq() const { return dseq_; }

    void BitBtn13Click();
    void BitBtn9Click();
    void BitBtn21Click();
    void BitBtn15Click();
    void BitBtn22Click();
    void BitBtn4Click();
    void BitBtn16Click();
    void BitBtn18Click();
    void BitBtn19Click();
    void BitBtn17Click();
    void BitBtn20Click();
    void BitBtn8Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn5Click();
    void BitBtn1Click();
    void BitBtn12Click();
    void BitBtn11Click();
    void BitBtn14Click();
    void BitBtn23Click();
    void WOlistwithoutSAH1Click();
    void CustStyleswithSAHQty1Click();

protected:
    void FormClose(CloseAction& action) override;

private:
    int dseq_ = 0;
};

extern FormVar<Tfrmnewcap> frmnewcap;
