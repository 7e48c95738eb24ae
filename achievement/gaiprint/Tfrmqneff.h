#pragma once
// "Line Eff% by QN": the default and current line efficiency of one QN over
// its live ledger days, weighted by their sections. The opener sets the
// properties line and seq.
#include "platform/ui/forms.h"

class QLabel;
namespace Ui { class Tfrmqneff; }

class Tfrmqneff : public TForm {
    Q_OBJECT
public:
    explicit Tfrmqneff(QWidget* parent = nullptr);
    ~Tfrmqneff() override;

    QLabel* Label2;   // default
    QLabel* Label4;   // current

protected:
    void FormClose(CloseAction& action) override;
    bool event(QEvent* e) override;

private:
    void fill();
    Ui::Tfrmqneff* ui;
};

extern FormVar<Tfrmqneff> frmqneff;
