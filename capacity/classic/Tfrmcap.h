#pragma once
// The launcher of the classic capacity-planning module: a column of buttons
// opening its forms, and its use in the usage log.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmcap; }

class Tfrmcap : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcap(QWidget* parent = nullptr);
    ~Tfrmcap() override;
    Ui::Tfrmcap* ui;
    // The number of this form's line within the usage-log session.
    int dseq() const { return dseq_; }

    void BitBtn6Click();
    void BitBtn9Click();
    void BitBtn8Click();
    void BitBtn1Click();
    void BitBtn7Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void FormClose(CloseAction& action) override;

private:
    int dseq_ = 0;
};

extern FormVar<Tfrmcap> frmcap;
