#pragma once
// CP - analysis reports for SC meeting: two report buttons that print nothing yet, and Exit.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmnewcap_screport; }

class Tfrmnewcap_screport : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_screport(QWidget* parent = nullptr);
    ~Tfrmnewcap_screport() override;
    Ui::Tfrmnewcap_screport* ui;

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_screport> frmnewcap_screport;
