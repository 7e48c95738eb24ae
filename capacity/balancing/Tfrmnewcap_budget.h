#pragma once
// Capacity Planning - Budget: the budget step's small hub. Only "Factory
// Capacity - Budget" acts: it opens the setup on four key elements.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmnewcap_budget; }

class Tfrmnewcap_budget : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_budget(QWidget* parent = nullptr);
    ~Tfrmnewcap_budget() override;
    Ui::Tfrmnewcap_budget* ui;

    void BitBtn1Click();

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_budget> frmnewcap_budget;
