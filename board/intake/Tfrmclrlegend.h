#pragma once
// Color Legend: what the waiting list's font colours mean.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmclrlegend; }

class Tfrmclrlegend : public TForm {
    Q_OBJECT
public:
    explicit Tfrmclrlegend(QWidget* parent = nullptr);
    ~Tfrmclrlegend() override;
    Ui::Tfrmclrlegend* ui;
protected:
    void FormClose(CloseAction& action) override { action = CloseAction::Free; }
};

extern FormVar<Tfrmclrlegend> frmclrlegend;
